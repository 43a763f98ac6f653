// The standard library headers that most files of the suite include, compiled
// once for every target (cmake/Zel.cmake, "Precompiled headers"). A file still
// includes what it uses: this list only saves parsing them again.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
