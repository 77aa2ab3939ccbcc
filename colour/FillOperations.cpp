#include "colour/FillOperations.h"
