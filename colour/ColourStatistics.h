#ifndef TINTARA_COLOUR_COLOURSTATISTICS_H
#define TINTARA_COLOUR_COLOURSTATISTICS_H

#include "colour/ColourValues.h"

#endif
