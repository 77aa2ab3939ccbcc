#include "colour/FillOperations.h"

#include <gtest/gtest.h>
