#ifndef TINTARA_COLOUR_TONEADJUSTMENTS_H
#define TINTARA_COLOUR_TONEADJUSTMENTS_H

#include "colour/ColourValues.h"

#endif
