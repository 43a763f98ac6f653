// Every shipped table as a spreadsheet leaves it after a user's edit, each
// read by its own reader: a row written twice (a copied row), rows added
// past the list the calculator holds, and the table saved with every field
// in double quotes or only its text cells so, a comma and a quote inside a
// quoted field, a quote left open. A data file names a table row by its
// place: a row written twice or left out would move the rows after it, so
// such a table is refused naming its line and what the line lacks; quotes
// are read as the spreadsheet wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// The fields of a shipped line (it holds no quote).
std::vector<std::string> Fields(const std::string& line) { return TableLineFields(line); }

std::string Quoted(const std::string& field) {
  std::string out = "\"";
  for (const char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// How a spreadsheet writes the cells of a line: every field quoted, the
// text cells alone quoted, or the text cells as ="…" (a number and an
// empty cell stand bare).
enum class Cells { EveryQuoted, TextsQuoted, TextsAsFormulas };

std::string QuotedLine(const std::string& line, Cells cells) {
  std::string out;
  for (const std::string& field : Fields(line)) {
    if (!out.empty()) out += ',';
    const bool text = !field.empty() && !TableNumber(field);
    if (cells == Cells::EveryQuoted || (text && cells == Cells::TextsQuoted)) {
      out += Quoted(field);
    } else {
      out += text ? "=" + Quoted(field) : field;
    }
  }
  return out;
}

// A line as a spreadsheet saves it with another separator: its fields
// parted by `separator`, the numbers written with a decimal comma when
// `decimalComma`.
std::string SeparatedLine(const std::string& line, char separator, bool decimalComma) {
  std::string out;
  for (std::string field : Fields(line)) {
    if (!out.empty()) out += separator;
    if (decimalComma && TableNumber(field)) std::replace(field.begin(), field.end(), '.', ',');
    out += field;
  }
  return out;
}

// What the tests need of a reader beyond table_readers.h: the rows its
// list holds (0: as many as the table), and the lines one row stands on.
struct Bounds {
  size_t limit = 0;
  size_t rowLines = 1;
};
Bounds BoundsOf(const TableReader& r) {
  static const std::map<std::string, Bounds> bounds = {
      {"shaft materials", {0}},         {"belt kinds", {100}},
      {"gear materials", {0}},          {"spring materials", {100}},
      {"torsion spring materials", {100}}, {"spring wires", {200}},
      {"chains", {0}},                  {"chain tensioners", {0}},
      {"GD2 materials", {0}},           {"threads", {0}},
      {"tolerance classes", {0, 2}},
  };
  return bounds.at(r.reader);
}

// Row `k` (from 1) made after the table's last row, unlike every row of it:
// a larger wire size, a tensioner's larger count of teeth, else a name of
// its own.
std::vector<std::string> MadeRow(const std::vector<std::string>& last, const TableReader& r, int k) {
  std::vector<std::string> row = last;
  for (std::string& line : row) {
    std::vector<std::string> fields = Fields(line);
    if (std::string(r.reader) == "spring wires") {
      fields[0] = NumberText(*TableNumber(fields[0]) + k);
    } else if (std::string(r.reader) == "chain tensioners") {
      fields[0] = std::to_string(200 + k) + "T";
    } else {
      fields[0] += "_" + std::to_string(k);
    }
    line.clear();
    for (size_t f = 0; f < fields.size(); ++f) line += (f > 0 ? "," : "") + fields[f];
  }
  return row;
}

struct Read {
  std::string rows;  // a line a row (a spring table's titles before them)
  TableNotes notes;
  bool NoRow() const { return rows.find('\n') == std::string::npos; }
};

class SpreadsheetTables : public ::testing::Test {
 protected:
  // Calls `each(reader, name, table lines)` for every shipped table and
  // reader of it.
  template <typename Each>
  void ForEachTable(Each each) {
    for (const std::string& path : ShippedTables()) {
      const std::string name = std::filesystem::path(path).filename().string();
      const auto bytes = ReadFileBytes(path);
      ASSERT_TRUE(bytes) << name;
      for (const TableReader& r : Readers()) {
        if (!r.own.count(name)) continue;
        SCOPED_TRACE(std::string(r.reader) + " reading " + name);
        each(r, name, BytesLines(*bytes));
      }
    }
  }
  Read ReadAs(const TableReader& r, const std::string& name, const std::vector<std::string>& lines) {
    WriteBytes(dir_.path() + name, Joined(lines));
    Read read;
    read.rows = r.rows(dir_.path(), name, &read.notes);
    return read;
  }
  TempFolder dir_;
};

TEST_F(SpreadsheetTables, ARowWrittenTwiceRefusesTheTableAtTheRepeat) {
  int cases = 0;
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    const size_t headings = static_cast<size_t>(r.headings);
    const size_t per = BoundsOf(r).rowLines;
    const auto refused = [&](const std::vector<std::string>& lines, int line, int original) {
      const Read read = ReadAs(r, name, lines);
      EXPECT_TRUE(read.NoRow()) << line;
      EXPECT_EQ(read.notes.SpoiltLine, line);
      EXPECT_EQ(read.notes.SpoiltWhy, std::to_string(original) + "行目と同じ行です");
      EXPECT_EQ(TableProblemText(kChainTableNaming, name, read.notes),
                "チェーンデータファイル（" + name + "）の" + std::to_string(line) + "行目が読み込めません．" +
                    std::to_string(original) + "行目と同じ行です．");
      ++cases;
    };
    // Each row copied right after itself, as a spreadsheet's copied row.
    for (size_t at = headings; at + per <= table.size(); at += per) {
      std::vector<std::string> lines = table;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + per), table.begin() + static_cast<std::ptrdiff_t>(at),
                   table.begin() + static_cast<std::ptrdiff_t>(at + per));
      refused(lines, static_cast<int>(at + per) + 1, static_cast<int>(at) + 1);
    }
    // The first row copied after the last.
    std::vector<std::string> lines = table;
    lines.insert(lines.end(), table.begin() + static_cast<std::ptrdiff_t>(headings),
                 table.begin() + static_cast<std::ptrdiff_t>(headings + per));
    refused(lines, static_cast<int>(table.size()) + 1, static_cast<int>(headings) + 1);
  });
  EXPECT_GE(cases, 300);
}

// A list that holds as many rows as the table reads them all; one bounded
// by the calculator's arrays refuses the table at the first row past them.
TEST_F(SpreadsheetTables, RowsPastTheListAreReadOrRefuseTheTable) {
  int tables = 0;
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    const Bounds b = BoundsOf(r);
    const size_t headings = static_cast<size_t>(r.headings);
    const size_t shipped = (table.size() - headings) / b.rowLines;
    const size_t wanted = b.limit > 0 ? b.limit + 1 : 320;
    ASSERT_LT(shipped, wanted);
    const std::vector<std::string> last(table.end() - static_cast<std::ptrdiff_t>(b.rowLines), table.end());
    std::vector<std::string> lines = table;
    for (size_t k = 1; shipped + k <= wanted; ++k) {
      const std::vector<std::string> made = MadeRow(last, r, static_cast<int>(k));
      lines.insert(lines.end(), made.begin(), made.end());
    }
    const Read base = ReadAs(r, name, table);
    const long perRow = std::count(base.rows.begin(), base.rows.end(), '\n') / static_cast<long>(shipped);
    const auto rowsOf = [](const Read& read) { return std::count(read.rows.begin(), read.rows.end(), '\n'); };
    const Read read = ReadAs(r, name, lines);
    if (b.limit == 0) {
      EXPECT_EQ(read.notes.SpoiltLine, 0) << read.notes.SpoiltWhy;
      EXPECT_EQ(rowsOf(read), perRow * static_cast<long>(wanted));
    } else {
      EXPECT_TRUE(read.NoRow());
      EXPECT_EQ(read.notes.SpoiltLine, static_cast<int>(headings + b.limit * b.rowLines) + 1);
      EXPECT_EQ(read.notes.SpoiltWhy, "表の行は" + std::to_string(b.limit) + "行までです");
      // The list's own bound is read whole.
      lines.resize(lines.size() - b.rowLines);
      const Read full = ReadAs(r, name, lines);
      EXPECT_EQ(full.notes.SpoiltLine, 0);
      EXPECT_EQ(rowsOf(full), perRow * static_cast<long>(b.limit));
    }
    ++tables;
  });
  EXPECT_EQ(tables, 13);
}

// Saved with every field quoted, the text cells alone, or the text cells
// as ="…" (a spreadsheet's text formula), a table reads as the shipped
// one; a comma and a doubled quote inside a quoted name are the name's.
TEST_F(SpreadsheetTables, QuotedFieldsReadAsTheSpreadsheetWroteThem) {
  int tables = 0;
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    const Read shipped = ReadAs(r, name, table);
    ASSERT_FALSE(shipped.NoRow());
    for (const Cells cells : {Cells::EveryQuoted, Cells::TextsQuoted, Cells::TextsAsFormulas}) {
      SCOPED_TRACE(cells == Cells::EveryQuoted   ? "every field quoted"
                   : cells == Cells::TextsQuoted ? "text cells quoted"
                                                 : "text cells as =\"…\"");
      std::vector<std::string> lines;
      for (const std::string& line : table) lines.push_back(QuotedLine(line, cells));
      const Read read = ReadAs(r, name, lines);
      EXPECT_EQ(read.notes.SpoiltLine, 0) << read.notes.SpoiltWhy;
      EXPECT_EQ(read.rows, shipped.rows);
    }
    const size_t first = static_cast<size_t>(r.headings);
    // (A tensioner's field is a size with its mark.)
    if (r.texts.count(1) > 0 && std::string(r.reader) != "chain tensioners") {
      std::vector<std::string> lines = table;
      std::vector<std::string> fields = Fields(lines[first]);
      const std::string named = fields[0] + ", mod \"A\"";
      fields[0] = Quoted(named);
      lines[first].clear();
      for (size_t f = 0; f < fields.size(); ++f) lines[first] += (f > 0 ? "," : "") + fields[f];
      const Read read = ReadAs(r, name, lines);
      EXPECT_EQ(read.notes.SpoiltLine, 0) << read.notes.SpoiltWhy;
      // The belt calculator shows its kinds in full-width letters.
      const size_t end = read.rows.find('\n');
      const std::string firstRow = read.rows.substr(0, end);
      EXPECT_TRUE(firstRow.find(", mod \"A\"|") != std::string::npos ||
                  firstRow.find("，　ｍｏｄ　＂Ａ＂|") != std::string::npos)
          << read.rows;
      EXPECT_EQ(std::count(read.rows.begin(), read.rows.end(), '\n'),
                std::count(shipped.rows.begin(), shipped.rows.end(), '\n'));
    }
    ++tables;
  });
  EXPECT_EQ(tables, 13);
}

// A quote left open, or a text after a closing quote, is no field a
// spreadsheet writes: the table is refused at its line.
TEST_F(SpreadsheetTables, AQuoteLeftOpenRefusesTheTable) {
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    const size_t first = static_cast<size_t>(r.headings);
    const struct {
      std::string line;
      std::string why;
    } damages[] = {
        {"\"" + table[first], "1番目の項目の「\"」が閉じていません"},
        {"\"x\"y" + table[first].substr(table[first].find(',') == std::string::npos ? table[first].size()
                                                                                       : table[first].find(',')),
         "1番目の項目の閉じる「\"」の後に文字があります"},
    };
    for (const auto& d : damages) {
      std::vector<std::string> lines = table;
      lines[first] = d.line;
      const Read read = ReadAs(r, name, lines);
      EXPECT_TRUE(read.NoRow()) << d.line;
      EXPECT_EQ(read.notes.SpoiltLine, static_cast<int>(first) + 1) << d.line;
      EXPECT_EQ(read.notes.SpoiltWhy, d.why);
    }
  });
}

// Saved with semicolons and decimal commas (a spreadsheet where the comma is
// the decimal mark), or with tabs, a table is refused at its first line so
// written, saying what separates its fields, or for a table of one number a
// line the decimal comma; a line that would read as a row all the same (a
// material "炭素鋼;7" of density 85) is no exception.
TEST_F(SpreadsheetTables, AnotherSeparatorRefusesTheTableAtItsFirstLine) {
  int refusedTables = 0;
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    const struct {
      char separator;
      bool decimalComma;
      const char* why;
    } forms[] = {{';', true, "項目の区切りは「,」です（「;」で区切られています）"},
                 {'\t', false, "項目の区切りは「,」です（タブで区切られています）"}};
    for (const auto& form : forms) {
      SCOPED_TRACE(form.why);
      std::vector<std::string> lines;
      for (const std::string& line : table) lines.push_back(SeparatedLine(line, form.separator, form.decimalComma));
      size_t first = 0;
      while (first < lines.size() && lines[first] == table[first]) ++first;
      const Read read = ReadAs(r, name, lines);
      if (first == lines.size()) {
        // A table of one text a line saves as it stands.
        EXPECT_EQ(read.notes.SpoiltLine, 0) << read.notes.SpoiltWhy;
        EXPECT_FALSE(read.NoRow());
        continue;
      }
      EXPECT_TRUE(read.NoRow()) << read.rows;
      EXPECT_EQ(read.notes.SpoiltLine, static_cast<int>(first) + 1);
      const std::string why = Fields(table[first]).size() > 1
                                  ? std::string(form.why)
                                  : "1番目の項目の小数点は「.」です（「" + lines[first] + "」とあります）";
      EXPECT_EQ(read.notes.SpoiltWhy, why);
      EXPECT_EQ(TableProblemText(kChainTableNaming, name, read.notes),
                "チェーンデータファイル（" + name + "）の" + std::to_string(first + 1) + "行目が読み込めません．" + why +
                    "．");
      ++refusedTables;
    }
  });
  EXPECT_GE(refusedTables, 20);
}

// A line one item longer than a row is told so, also in the tables whose
// records are read item by item but stand a record a line.
TEST_F(SpreadsheetTables, ALineWithAnItemTooManyIsToldItsCount) {
  ForEachTable([&](const TableReader& r, const std::string& name, const std::vector<std::string>& table) {
    if (BoundsOf(r).rowLines > 1) return;  // a class runs over two lines
    const size_t first = static_cast<size_t>(r.headings);
    std::vector<std::string> lines = table;
    lines[first] += ",x";
    const size_t n = Fields(table[first]).size();
    const Read read = ReadAs(r, name, lines);
    EXPECT_TRUE(read.NoRow());
    EXPECT_EQ(read.notes.SpoiltLine, static_cast<int>(first) + 1);
    EXPECT_EQ(read.notes.SpoiltWhy, "項目は" + std::to_string(n) + "個です（" + std::to_string(n + 1) + "個あります）");
  });
}

}  // namespace
}  // namespace zel
