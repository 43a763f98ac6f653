#include "fits/core/fit_tables.h"

#include <cmath>
#include <limits>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/textio.h"
#include "fits/core/fit_calc.h"

namespace zel::fits {

namespace {

// A deviation item: a number that a float holds, or empty (0).
std::optional<float> DeviationItem(const std::string& item) {
  const std::optional<double> v = TableNumberOrZero(item);
  if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*v);
}

// One record of 54 items. Nothing when the file ends inside it; `bad` is
// set when it has not the layout of a tolerance class.
std::optional<ToleranceClass> ReadRecord(TextReader& in, bool& bad) {
  try {
    ToleranceClass c;
    bool numbers = true;
    auto deviations = [&](std::array<float, kSizeRanges + 1>& into) {
      for (int r = 1; r <= kSizeRanges; ++r) {
        const std::optional<float> v = DeviationItem(in.InputItem());
        numbers = numbers && v.has_value();
        into[static_cast<size_t>(r)] = v.value_or(0.0f);
      }
    };
    c.ClassName = in.InputItem();
    c.UpperPrefix = in.InputItem();
    deviations(c.UpperDev);
    in.InputItem();  // the second line's first item carries nothing
    c.LowerPrefix = in.InputItem();
    deviations(c.LowerDev);
    bad = !numbers || !RecordHasClassLayout(c);
    return c;
  } catch (const TextReadError&) {
    return std::nullopt;
  }
}

}  // namespace

bool RecordHasClassLayout(const ToleranceClass& c) {
  if (!IsTableName(c.ClassName)) return false;
  for (size_t r = 1; r <= kSizeRanges; ++r) {
    if (LabelDeviation(c.LowerPrefix, c.LowerDev[r]) > LabelDeviation(c.UpperPrefix, c.UpperDev[r])) return false;
  }
  return true;
}

std::optional<ToleranceTable> ParseToleranceTable(std::string content) {
  TextReader in(std::move(content));
  ToleranceTable table;
  if (in.Eof()) return table;
  in.LineInput();
  while (!in.Eof() && static_cast<int>(table.Classes.size()) < kMaxClasses) {
    bool bad = false;
    std::optional<ToleranceClass> c = ReadRecord(in, bad);
    if (!c) break;
    // Records follow one another item by item: after one that is not a
    // class, nothing can be told apart any more.
    if (bad) return std::nullopt;
    table.Classes.push_back(std::move(*c));
  }
  return table;
}

TableLoad LoadToleranceTable(const std::string& folder, const std::string& name) {
  TableLoad load;
  const std::optional<std::string> path = FindFile(folder, name);
  if (!path) {
    load.Problem = TableProblem::Missing;
    return load;
  }
  std::optional<std::string> content = ReadTableFile(*path, &load.BadLines);
  if (!content) {
    load.Problem = TableProblem::Unreadable;
    return load;
  }
  std::optional<ToleranceTable> table = ParseToleranceTable(std::move(*content));
  if (!table) {
    load.Problem = TableProblem::Unreadable;
    return load;
  }
  if (table->Classes.empty()) {
    load.Problem = EmptyTableProblem({load.BadLines});
    return load;
  }
  load.Table = std::move(*table);
  return load;
}

std::string TableProblemText(const std::string& name, TableProblem problem) {
  return zel::TableProblemText(kToleranceTableNaming, name, problem);
}

}  // namespace zel::fits
