#ifndef TINTARA_COLOUR_FILLOPERATIONS_H
#define TINTARA_COLOUR_FILLOPERATIONS_H

#include "colour/ColourValues.h"

#endif
