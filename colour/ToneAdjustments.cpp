#include "colour/ToneAdjustments.h"
