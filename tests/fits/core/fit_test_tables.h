// Small tolerance tables for the tests: classes given by their values at
// one range, written in the file layout and read back through the reader.
#pragma once

#include <string>
#include <vector>

#include "fits/core/fit_tables.h"

namespace zel::fits::testing {

struct TestClass {
  std::string name;
  std::string upper, lower;  // items as they stand in the file at `range`
  std::string upperPrefix{}, lowerPrefix{};
};

// A table file whose classes hold their values at range `range` and 0
// (empty items) elsewhere.
inline std::string TableFile(const std::vector<TestClass>& classes, int range) {
  std::string file = "heading,line\r\n";
  for (const TestClass& c : classes) {
    for (int half = 0; half < 2; ++half) {
      file += c.name + "," + (half == 0 ? c.upperPrefix : c.lowerPrefix);
      for (int r = 1; r <= kSizeRanges; ++r) file += "," + (r == range ? (half == 0 ? c.upper : c.lower) : "");
      file += "\r\n";
    }
  }
  return file;
}

// The table read from TableFile; empty when the reader refuses the file.
inline ToleranceTable Table(const std::vector<TestClass>& classes, int range) {
  return ParseToleranceTable(TableFile(classes, range)).value_or(ToleranceTable{});
}

}  // namespace zel::fits::testing
