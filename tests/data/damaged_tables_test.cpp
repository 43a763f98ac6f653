// Every shipped table damaged the ways a table is damaged on its way, each
// read by its own reader: a line end lost after each heading and after each
// line of the data, a separator lost, a byte that is no character inside a
// number, a stray first byte before each character of a field whose text
// chooses a formula or a part. A data file names a table row by its place
// and a calculation takes a choosing text as it stands, so no such table is
// read as other rows or other texts: each is refused, naming the line that
// refused it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/table_fields.h"
#include "tests/data/table_readers.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

using namespace testing_tables;

// The fields of a CP932 line: where each begins and ends.
struct Span {
  size_t begin, end;
};
std::vector<Span> Fields(const std::string& line) {
  std::vector<Span> spans;
  size_t begin = 0;
  for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', begin)) {
    spans.push_back({begin, comma});
    begin = comma + 1;
  }
  spans.push_back({begin, line.size()});
  return spans;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

enum class Why { Refused, SizesRunTogether };
struct Damage {
  std::string how;
  std::vector<std::string> lines;  // the table's lines after it
  int line;                        // the line that refuses the table
  Why why = Why::Refused;
};

// True when line `i` (from 0) of a one-number-a-line list run together with
// the line after it reads as a number rising from the line before and to
// the line after the two.
bool RunsTogetherAsARisingSize(const std::vector<std::string>& table, size_t i, size_t headings) {
  const std::optional<double> joined = TableNumber(table[i] + table[i + 1]);
  if (!joined) return false;
  const bool fromBefore = i == headings || *joined > TableNumber(table[i - 1]).value_or(*joined);
  const bool toAfter = i + 2 >= table.size() || *joined < TableNumber(table[i + 2]).value_or(*joined);
  return fromBefore && toAfter;
}

// The damages of one table: `table` its lines, the reader's layout.
std::vector<Damage> DamagesOf(const std::vector<std::string>& table, const TableReader& r) {
  std::vector<Damage> damages;
  const size_t headings = static_cast<size_t>(r.headings);
  const auto joinedAfter = [&](size_t i) {  // line i + 1 (from 1) without its line end
    std::vector<std::string> lines = table;
    lines[i] += lines[i + 1];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return lines;
  };
  // After a heading, a row stands in a heading's place or after a heading.
  for (size_t h = 0; h < headings; ++h) {
    damages.push_back({"line end lost after heading " + std::to_string(h + 1), joinedAfter(h), r.headings});
  }
  for (size_t i = headings; i + 1 < table.size(); ++i) {
    const bool oneNumber = r.texts.empty() && Fields(table[i]).size() == 1;
    damages.push_back({"line end lost after line " + std::to_string(i + 1), joinedAfter(i), static_cast<int>(i) + 1,
                       oneNumber && RunsTogetherAsARisingSize(table, i, headings) ? Why::SizesRunTogether
                                                                                    : Why::Refused});
  }
  // Each separator of a data line lost once, and a stray byte inside each
  // number field once, spread over the data lines.
  const size_t dataLines = table.size() - headings;
  const size_t fieldCount = Fields(table[headings]).size();
  for (size_t f = 0; f < fieldCount; ++f) {
    const size_t i = headings + f % dataLines;
    const std::vector<Span> spans = Fields(table[i]);
    std::vector<std::string> lines = table;
    if (f + 1 < spans.size()) {
      lines[i].erase(spans[f].end, 1);
      damages.push_back({"separator " + std::to_string(f + 1) + " of line " + std::to_string(i + 1) + " lost", lines,
                         static_cast<int>(i) + 1});
    }
    const Span field = spans[f];
    const std::string text = table[i].substr(field.begin, field.end - field.begin);
    if (r.texts.count(static_cast<int>(f) + 1) || !TableNumber(text)) continue;
    lines = table;
    lines[i].insert(field.begin + 1, "\xFF");
    damages.push_back({"0xFF inside number field " + std::to_string(f + 1) + " of line " + std::to_string(i + 1), lines,
                       static_cast<int>(i) + 1});
  }
  // A stray first byte before each character of every choosing field.
  for (size_t i = headings; i < table.size(); ++i) {
    const std::vector<Span> spans = Fields(table[i]);
    for (const int f : r.choosing) {
      const Span field = spans[static_cast<size_t>(f) - 1];
      for (size_t c = field.begin; c < field.end; c += IsLeadByte(static_cast<unsigned char>(table[i][c])) ? 2 : 1) {
        for (const char* lead : {"\x81", "\x83", "\x9F", "\xE0", "\xFC"}) {
          std::vector<std::string> lines = table;
          lines[i].insert(c, lead);
          damages.push_back({"lead byte before byte " + std::to_string(c - field.begin + 1) + " of field " +
                                 std::to_string(f) + " of line " + std::to_string(i + 1),
                             lines, static_cast<int>(i) + 1});
        }
      }
    }
  }
  return damages;
}

TEST(DamagedTables, EveryDamageRefusesTheTableNamingItsLine) {
  TempFolder dir;
  int cases = 0;
  for (const std::string& path : ShippedTables()) {
    const std::string name = std::filesystem::path(path).filename().string();
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << name;
    const std::vector<std::string> table = BytesLines(*bytes);
    for (const TableReader& r : Readers()) {
      if (!r.own.count(name)) continue;
      ASSERT_GT(table.size(), static_cast<size_t>(r.headings) + 1) << name;
      WriteBytes(dir.path() + name, *bytes);
      TableNotes shipped;
      ASSERT_FALSE(r.rows(dir.path(), name, &shipped).empty()) << name;
      ASSERT_EQ(shipped.SpoiltLine, 0) << name;
      for (const Damage& d : DamagesOf(table, r)) {
        SCOPED_TRACE(std::string(r.reader) + " reading " + name + ", " + d.how);
        WriteBytes(dir.path() + name, Joined(d.lines));
        TableNotes notes;
        const std::string rows = r.rows(dir.path(), name, &notes);
        // Two sizes of the wire list run together that read as one size
        // between its neighbours ("0.9" and "1" as 0.91, "10" and "12" as
        // 1012 at the end) cannot be told from a size typed: the list takes
        // it in place of the two.
        if (d.why == Why::SizesRunTogether) {
          EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), static_cast<long>(table.size()) - 2) << rows;
          continue;
        }
        EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 0) << rows;
        EXPECT_EQ(notes.SpoiltLine, d.line);
        EXPECT_EQ(EmptyTableProblem(notes), TableProblem::Unreadable);
        ++cases;
      }
    }
  }
  EXPECT_GE(cases, 1200);
}

}  // namespace
}  // namespace zel
