#include "colour/RandomOperations.h"
