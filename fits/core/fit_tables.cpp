#include "fits/core/fit_tables.h"

#include <cmath>
#include <limits>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "fits/core/fit_calc.h"

namespace zel::fits {

namespace {

// A deviation: a number a float holds, or nothing (0).
TableField DeviationField() {
  const double beyond = std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), HUGE_VAL);
  return TableField::NumberOrEmpty(-beyond, beyond);
}

// The class of a record the row rule took.
ToleranceClass ClassOf(const TableRow& row) {
  ToleranceClass c;
  c.ClassName = row.Text(1);
  c.UpperPrefix = row.Text(2);
  c.LowerPrefix = row.Text(29);
  for (size_t r = 1; r <= kSizeRanges; ++r) {
    c.UpperDev[r] = static_cast<float>(row.Number(2 + r));
    c.LowerDev[r] = static_cast<float>(row.Number(29 + r));
    c.UpperBlank[r] = TrimBlanks(row.Text(2 + r)).empty();
    c.LowerBlank[r] = TrimBlanks(row.Text(29 + r)).empty();
  }
  return c;
}

// One class: its designation, the prefix and the 25 upper deviations, an
// item carrying nothing, the prefix and the 25 lower deviations. A prefix
// takes part in each deviation's value (LabelDeviation), so it is read as
// the calculation compares it.
const TableLayout& ClassLayout() {
  constexpr std::string_view kRanges =
      ",前置,0をこえ3以下,3をこえ6以下,6をこえ10以下,10をこえ14以下,14をこえ18以下,18をこえ24以下,24をこえ30以下,"
      "30をこえ40以下,40をこえ50以下,50をこえ65以下,65をこえ80以下,80をこえ100以下,100をこえ120以下,"
      "120をこえ140以下,140をこえ160以下,160をこえ180以下,180をこえ200以下,200をこえ225以下,225をこえ250以下,"
      "250をこえ280以下,280をこえ315以下,315をこえ355以下,355をこえ400以下,400をこえ450以下,450をこえ500以下";
  static const std::string shafts = "軸の公差域クラス" + std::string(kRanges);
  static const std::string holes = "穴の公差域クラス" + std::string(kRanges);
  static const TableLayout layout{
      .Headings = {{shafts, holes}},
      .Fields = FieldRuns({{TableField::Name()},
                           {TableField::Text().ComparedText()},
                           {DeviationField(), kSizeRanges},
                           {TableField::Text()},
                           {TableField::Text().ComparedText()},
                           {DeviationField(), kSizeRanges}}),
      .RowRule = [](const TableRow& row) { return RecordHasClassLayout(ClassOf(row)); },
      .RowRuleText = "下の寸法許容差が上の寸法許容差を超える寸法区分があります",
  };
  return layout;
}

}  // namespace

bool RecordHasClassLayout(const ToleranceClass& c) {
  if (!IsTableName(c.ClassName)) return false;
  for (size_t r = 1; r <= kSizeRanges; ++r) {
    // A range missing a value is refused where it is used, naming the value.
    if (c.UpperBlank[r] || c.LowerBlank[r]) continue;
    if (LabelDeviation(c.LowerPrefix, c.LowerDev[r]) > LabelDeviation(c.UpperPrefix, c.UpperDev[r])) return false;
  }
  return true;
}

std::optional<ToleranceTable> ParseToleranceTable(std::string_view content, TableNotes* notes) {
  TableNotes read;
  ToleranceTable table;
  for (const TableRow& row : TableRecords(content, ClassLayout(), kAnyRowCount, &read)) {
    table.Classes.push_back(ClassOf(row));
  }
  if (notes) {
    notes->SpoiltLine = read.SpoiltLine;
    notes->SpoiltWhy = read.SpoiltWhy;
  }
  if (read.SpoiltLine > 0) return std::nullopt;
  return table;
}

TableLoad LoadToleranceTable(const std::string& folder, const std::string& name) {
  TableLoad load;
  const std::optional<std::string> path = FindFile(folder, name);
  if (!path) {
    load.Problem = TableProblem::Missing;
    return load;
  }
  std::optional<std::string> content = ReadTableFile(*path, &load.Notes.BadLines);
  if (!content) {
    load.Problem = TableProblem::Unreadable;
    return load;
  }
  std::optional<ToleranceTable> table = ParseToleranceTable(*content, &load.Notes);
  if (!table || table->Classes.empty()) {
    load.Problem = EmptyTableProblem(load.Notes);
    return load;
  }
  load.Table = std::move(*table);
  return load;
}

std::string TableProblemText(const std::string& name, const TableLoad& load) {
  if (load.Notes.SpoiltLine > 0) return zel::TableProblemText(kToleranceTableNaming, name, load.Notes);
  return zel::TableProblemText(kToleranceTableNaming, name, load.Problem);
}

}  // namespace zel::fits
