#include "colour/ColourStatistics.h"
