#ifndef TINTARA_COLOUR_BLENDMODES_H
#define TINTARA_COLOUR_BLENDMODES_H

#include "colour/ColourValues.h"

#endif
