#ifndef TINTARA_COLOUR_RANDOMOPERATIONS_H
#define TINTARA_COLOUR_RANDOMOPERATIONS_H

#include "colour/ColourValues.h"

#endif
