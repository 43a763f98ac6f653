// A workbook's first sheet as an outside reader takes it: Debian's
// python3-openpyxl (run by /usr/bin/python3 with tests/support/xlsx_cells.py)
// lists each cell with a value, its kind, its value and its number format.
// The setup installs that reader, so a test of the spreadsheet output fails
// without it: a skip would report a check that never ran as passed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_python.h"

namespace zel {

struct SheetReading {
  bool read = false;
  // "A1\tstr\tカムの種類" or "B5\tnum\t50" per cell with a value, in order.
  std::vector<std::string> cells;
  // Each cell's kind, value and number format by its place:
  // "B8" → "num\t-0.02\t0.000".
  std::map<std::string, std::string> byPlace;
  // Everything the reader printed, for the failure message.
  std::string output;

  // True when some cell reads `cell` ("B5\tnum\t50").
  bool Has(const std::string& cell) const {
    for (const std::string& c : cells) {
      if (c == cell) return true;
    }
    return false;
  }
  // What the cell at `at` holds, with its number format; empty for a cell
  // without a value.
  std::string At(const std::string& at) const {
    const auto found = byPlace.find(at);
    return found == byPlace.end() ? std::string() : found->second;
  }
};

inline SheetReading ReadSheetCells(const std::string& path) {
  SheetReading reading;
  const auto [output, status] = RunPythonScript("xlsx_cells.py", {path});
  reading.output = output;
  reading.read = status == 0;
  size_t start = 0;
  while (reading.read && start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    const size_t firstTab = line.find('\t');
    const size_t lastTab = line.rfind('\t');
    if (firstTab == lastTab) continue;
    reading.cells.push_back(line.substr(0, lastTab));
    reading.byPlace[line.substr(0, firstTab)] = line.substr(firstTab + 1);
  }
  return reading;
}

}  // namespace zel
