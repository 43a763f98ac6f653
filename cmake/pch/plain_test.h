// What a GoogleTest file without windows parses first: the standard headers
// and GoogleTest.
#pragma once

#include "std.h"

#include <gtest/gtest.h>
