#include "colour/BlendModes.h"

#include <gtest/gtest.h>
