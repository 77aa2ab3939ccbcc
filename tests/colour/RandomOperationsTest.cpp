#include "colour/RandomOperations.h"

#include <gtest/gtest.h>
