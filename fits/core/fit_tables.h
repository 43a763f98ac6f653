// The two tolerance tables of the fit calculator, KOUSA_J.CSV (shaft
// classes) and KOUSA_A.csv (hole classes): a heading line, then up to 100
// class records of 54 items each, read item by item by the row rule
// (TableRecords: commas and line ends alike separate items), so a class may
// stand on one line or on two lines of 27 items: designation, prefix of the
// upper deviations, 25 upper deviations in micrometres, one ignored item,
// prefix of the lower deviations, 25 lower deviations. The deviations are
// kept in single precision, as the result texts are made from them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/table_fields.h"

namespace zel::fits {

inline constexpr const char* kShaftTableFile = "KOUSA_J.CSV";
inline constexpr const char* kHoleTableFile = "KOUSA_A.csv";
inline constexpr int kSizeRanges = 25;
inline constexpr int kRecordItems = 54;

struct ToleranceClass {
  std::string ClassName;
  std::string UpperPrefix;
  std::string LowerPrefix;
  // Ranges 1..25; element 0 unused. An empty item reads as 0.
  std::array<float, kSizeRanges + 1> UpperDev{};
  std::array<float, kSizeRanges + 1> LowerDev{};
  // Which items were empty. Both empty: the class has no values at the
  // range; one of the two: a value is missing, and the range of the class
  // gives no result (its 0 is no deviation).
  std::array<bool, kSizeRanges + 1> UpperBlank{};
  std::array<bool, kSizeRanges + 1> LowerBlank{};
};

// Class n (1..100) is Classes[n - 1], the n-th record of its file.
struct ToleranceTable {
  std::vector<ToleranceClass> Classes;
  // Class n, or nullptr when the table has no such class.
  const ToleranceClass* Class(int n) const {
    return n >= 1 && n <= static_cast<int>(Classes.size()) ? &Classes[static_cast<size_t>(n - 1)] : nullptr;
  }
};

// True when a record has the layout of a tolerance class: a designation that
// is a text (not a number), and in every range whose two items hold values a
// lower deviation not above the upper one as the result labels read them
// back (the prefix taking part). The reader has made sure the deviations
// were numbers or empty.
bool RecordHasClassLayout(const ToleranceClass& c);

// The records of a decoded table file: after the heading line, whole
// records until the end or until 100 were read. Nothing when a line refused
// a table of classes (a deviation item that is no number, a lower deviation
// above the upper one, a record cut short: `notes`, when given, take the
// line); a file of another layout holds no class.
std::optional<ToleranceTable> ParseToleranceTable(std::string_view content, TableNotes* notes = nullptr);

// Why a table could not be taken, as the start-up tells it and ends: a table
// refused at a line is Unreadable, one of another layout holds no class.
using zel::TableProblem;

struct TableLoad {
  std::optional<ToleranceTable> Table;
  TableProblem Problem = TableProblem::Missing;
  TableNotes Notes;  // the lines DecodeTableText names, the line that refused the table
};

// Reads `name` from `folder` (exact name first, then compared without case).
// A table without a single class counts as a problem, as nothing can be
// shown from it.
TableLoad LoadToleranceTable(const std::string& folder, const std::string& name);

// The message of a table that cannot be used, naming its file (and the line
// that refused it), and its title.
inline constexpr TableNaming kToleranceTableNaming{"公差データファイル", "公差域クラス", "公差データファイルチェック"};
std::string TableProblemText(const std::string& name, const TableLoad& load);
inline constexpr const char* kTableProblemTitle = kToleranceTableNaming.Title;

}  // namespace zel::fits
