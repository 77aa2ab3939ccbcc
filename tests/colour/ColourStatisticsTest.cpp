#include "colour/ColourStatistics.h"

#include <gtest/gtest.h>
