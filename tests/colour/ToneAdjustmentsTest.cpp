#include "colour/ToneAdjustments.h"

#include <gtest/gtest.h>
