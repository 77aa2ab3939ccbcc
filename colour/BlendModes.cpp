#include "colour/BlendModes.h"
