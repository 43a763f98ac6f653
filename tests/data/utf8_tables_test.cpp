// Every shipped table saved in UTF-8, as today's editors save a CSV, with
// and without a byte-order mark, and with a stray byte in its heading: each
// table reader takes exactly the rows of the CP932 original, names and all,
// and names the line of the stray byte. A data row's name carries a kanji,
// so that a reader that read CP932 alone would fail even where the shipped
// table has kana or kanji in its headings only. The shipped tables
// themselves are CP932 and are never taken for UTF-8. New tables in
// data/Default join the cases by themselves (a table no reader claims fails
// the test). A line spoilt in the table's own encoding keeps the rows after
// it in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cam/core/user_curves.h"
#include "common/cam_curve_file.h"
#include "common/textio.h"
#include "tests/data/table_readers.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using namespace testing_tables;

// The table's text with a kanji after the first field of line `line` (from
// 1; 0: unchanged).
std::string WithKanjiInName(const std::string& text, int line) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  if (line > 0) at = std::min(text.find(',', at), text.find('\r', at));
  return line > 0 ? text.substr(0, at) + "用" + text.substr(at) : text;
}

// The text with `inserted` at the end of its first line.
std::string WithHeadingEnd(const std::string& text, const std::string& inserted) {
  std::string out = text;
  return out.insert(out.find('\r'), inserted);
}

TEST(TablesSavedInUtf8, EveryReaderTakesTheRowsOfTheCp932Original) {
  const std::vector<std::string> tables = ShippedTables();
  ASSERT_GE(tables.size(), 13u);
  TempFolder cp932, utf8, marked, stray, read;
  int compared = 0;
  for (const std::string& path : tables) {
    const std::string name = fs::path(path).filename().string();
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << name;
    int readers = 0;
    for (const TableReader& r : Readers()) {
      if (!r.own.count(name)) continue;
      ++readers;
      const std::string text = WithKanjiInName(Cp932ToUtf8(*bytes), r.nameLine);
      WriteBytes(cp932.path() + name, Utf8ToCp932(text));
      WriteBytes(utf8.path() + name, text);
      WriteBytes(marked.path() + name, "\xEF\xBB\xBF" + text);
      // A stray byte reads as "?": the rows of the table with "?" there
      // (the headings some readers keep show it).
      WriteBytes(stray.path() + name, WithHeadingEnd(text, "\xFF"));
      WriteBytes(read.path() + name, Utf8ToCp932(WithHeadingEnd(text, "?")));
      TableNotes notes{{-1}, 0, {}};
      const std::string rows = r.rows(cp932.path(), name, &notes);
      EXPECT_FALSE(rows.empty()) << r.reader << " reading " << name << " in CP932";
      EXPECT_TRUE(notes.BadLines.empty()) << r.reader << " reading " << name << " in CP932";
      if (r.nameLine > 0) {
        EXPECT_NE(rows.find("用"), std::string::npos) << r.reader << " reading " << name;
      }
      const struct {
        const TempFolder& folder;
        const char* form;
        std::string rows;
        std::vector<int> badLines;
      } copies[] = {{utf8, "in UTF-8", rows, {}},
                    {marked, "in UTF-8 with its mark", rows, {}},
                    {stray, "with a stray byte", r.rows(read.path(), name, &notes), {1}}};
      for (const auto& copy : copies) {
        notes = {{-1}, 0, {}};
        EXPECT_EQ(r.rows(copy.folder.path(), name, &notes), copy.rows)
            << r.reader << " reading " << name << " " << copy.form;
        EXPECT_EQ(notes.BadLines, copy.badLines) << r.reader << " reading " << name << " " << copy.form;
      }
      ++compared;
    }
    EXPECT_GE(readers, 1) << name << " has no reader here";
  }
  EXPECT_GE(compared, 13);
}

// The text with a stray byte after the first character of field `field` of
// line `line` (both from 1).
std::string WithStrayByteInField(const std::string& text, int line, int field) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = text.find('\n', at) + 1;
  for (int f = 1; f < field; ++f) at = text.find(',', at) + 1;
  return text.substr(0, at + 1) + "\xFF" + text.substr(at + 1);
}

// A stray byte inside a value of a data row spoils the row. A reader that
// passed over it as a line of another layout would move every later row into
// its place, and data naming a row by its place would get another: every
// reader refuses the table instead (the rows of its heading alone), and
// names every line that held such a byte.
TEST(TablesSavedInUtf8, AStrayByteInARowsValueRefusesTheTableAndIsNamed) {
  TempFolder spoilt, heading;
  for (const std::string& path : ShippedTables()) {
    const std::string name = fs::path(path).filename().string();
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << name;
    const std::string text = Cp932ToUtf8(*bytes);
    for (const TableReader& r : Readers()) {
      if (!r.own.count(name)) continue;
      const int row = r.nameLine > 0 ? r.nameLine : 3;
      const std::string twoRows = WithStrayByteInField(WithStrayByteInField(text, row, r.valueField), row + 1,
                                                       r.valueField);
      WriteBytes(spoilt.path() + name, "\xEF\xBB\xBF" + twoRows);
      WriteBytes(heading.path() + name, "\xEF\xBB\xBF" + text.substr(0, text.find('\n') + 1));
      TableNotes notes;
      TableNotes none;
      EXPECT_EQ(r.rows(spoilt.path(), name, &notes), r.rows(heading.path(), name, &none))
          << r.reader << " reading " << name;
      EXPECT_EQ(notes.BadLines, (std::vector<int>{row, row + 1})) << r.reader << " reading " << name;
    }
  }
}

// The offset of line `line` (from 1) of a table's bytes.
size_t LineOffset(const std::string& bytes, int line) {
  size_t at = 0;
  for (int l = 1; l < line; ++l) at = bytes.find('\n', at) + 1;
  return at;
}

// A line of a table spoilt so that it reads as no row, or as a row under
// another name, in the table's own encoding (CP932): a separator replaced
// by a byte CP932 has not, a separator lost, and a stray first byte that
// CP932 pairs with the letter after it (0x81 0x4C reads "´"). No reader
// passes over the spoilt line, which would move every later row into its
// place: a line that reads as no row refuses the table (the rows of its
// heading alone), named by its unreadable byte or, when it has none, as the
// line that refused a table of rows; a field that reads as another text
// keeps its row in place under that text. CP932 text cannot tell such a
// text from one typed, so it is no fault of the table.
TEST(TablesWithASpoiltLine, NoRowIsPassedOverAndTheRowsAfterItStayInPlace) {
  TempFolder spoilt, heading;
  int cases = 0;
  for (const std::string& path : ShippedTables()) {
    const std::string name = fs::path(path).filename().string();
    const auto shipped = ReadFileBytes(path);
    ASSERT_TRUE(shipped) << name;
    const std::string& bytes = *shipped;
    WriteBytes(heading.path() + name, bytes.substr(0, LineOffset(bytes, 2)));
    for (const TableReader& r : Readers()) {
      if (!r.own.count(name)) continue;
      TableNotes none;
      const std::string headingRows = r.rows(heading.path(), name, &none);
      const std::string rows = r.rows(path.substr(0, path.size() - name.size()), name, &none);
      const int line = r.nameLine > 0 ? r.nameLine : 3;
      const size_t start = LineOffset(bytes, line);
      const size_t end = bytes.find('\r', start);
      const std::string text = bytes.substr(start, end - start);
      // The first field of the line that is ASCII and holds a letter.
      size_t letter = std::string::npos;
      for (size_t field = 0; field < text.size() && letter == std::string::npos;) {
        const size_t next = std::min(text.find(',', field), text.size());
        const std::string f = text.substr(field, next - field);
        if (std::all_of(f.begin(), f.end(), [](char c) { return (c & 0x80) == 0; })) {
          const size_t at = f.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
          if (at != std::string::npos) letter = field + at;
        }
        field = next + 1;
      }
      const size_t comma = text.find(',');
      struct Spoilt {
        const char* how;
        std::string text;
        bool row;         // still a row, under another text
        bool badByte;     // its line named as unreadable
      };
      std::vector<Spoilt> lines;
      if (comma != std::string::npos) {
        lines.push_back({"separator replaced by 0xFF", std::string(text).replace(comma, 1, "\xFF"), false, true});
        lines.push_back({"separator lost", std::string(text).erase(comma, 1), false, false});
      }
      lines.push_back({"line end lost", text + bytes.substr(end + 2, bytes.find('\r', end + 2) - end - 2), false,
                       false});
      // The tensioner's letter is its mark, which the next test spoils.
      if (letter != std::string::npos && name != kTensionerTableFile) {
        lines.push_back({"0x81 paired with a letter", std::string(text).insert(letter, "\x81"), true, false});
      }
      for (const Spoilt& c : lines) {
        SCOPED_TRACE(std::string(r.reader) + " reading " + name + " line " + std::to_string(line) + ", " + c.how);
        const size_t after = c.how == std::string("line end lost") ? bytes.find('\r', end + 2) : end;
        WriteBytes(spoilt.path() + name, bytes.substr(0, start) + c.text + bytes.substr(after));
        TableNotes notes;
        const std::string read = r.rows(spoilt.path(), name, &notes);
        if (c.row) {
          EXPECT_EQ(std::count(read.begin(), read.end(), '\n'), std::count(rows.begin(), rows.end(), '\n'));
        } else {
          EXPECT_EQ(read, headingRows);
        }
        EXPECT_EQ(notes.BadLines, c.badByte ? std::vector<int>{line} : std::vector<int>{});
        if (!c.row) {
          EXPECT_EQ(notes.SpoiltLine, line);
          EXPECT_EQ(EmptyTableProblem(notes), TableProblem::Unreadable);
        }
        ++cases;
      }
    }
  }
  EXPECT_GE(cases, 25);
}

// A stray first byte before the mark of a tensioner makes it no tensioner
// of the list's form: before the "T" of "13T" CP932 reads "13５", a number
// the chain would take for a 13 mm idler; before the "φ" of "30φ" it reads
// "30＜ﾓ". Either refuses the table, as the tensioning that data name by
// their place in the list would otherwise be another one.
TEST(TablesWithASpoiltLine, AStrayByteBeforeATensionersMarkRefusesTheTable) {
  const auto bytes = ReadFileBytes(testing_paths::ShippedData("Default/CHAIN_T.CSV"));
  ASSERT_TRUE(bytes);
  TempFolder dir;
  const std::vector<std::pair<std::string, std::string>> marks = {{"13T", "\x82"}, {"30\x83\xD3", "\x81"}};
  for (const auto& [tensioner, lead] : marks) {
    std::string spoilt = *bytes;
    const size_t at = spoilt.find(tensioner);
    ASSERT_NE(at, std::string::npos);
    spoilt.insert(at + 2, lead);
    WriteBytes(dir.path() + kTensionerTableFile, spoilt);
    TableNotes notes;
    const auto read = ReadTensionerTable(dir.path(), &notes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty()) << Cp932ToUtf8(tensioner);
    EXPECT_TRUE(notes.BadLines.empty());
    EXPECT_EQ(notes.SpoiltLine, static_cast<int>(std::count(spoilt.begin(), spoilt.begin() + at, '\n')) + 1);
  }
}

// The idler tensioners are the rows whose names carry "φ", whose UTF-8
// bytes read as CP932 gave no size.
TEST(TablesSavedInUtf8, TheChainTensionerTableKeepsItsIdlers) {
  const auto bytes = ReadFileBytes(testing_paths::ShippedData("Default/CHAIN_T.CSV"));
  ASSERT_TRUE(bytes);
  TempFolder dir;
  for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
    WriteBytes(dir.path() + "CHAIN_T.CSV", mark + Cp932ToUtf8(*bytes));
    const auto tensioners = ReadTensionerTable(dir.path());
    ASSERT_TRUE(tensioners);
    EXPECT_EQ(*tensioners,
              (TensionerTable{"13T", "15T", "17T", "19T", "21T", "30φ", "40φ", "50φ", "60φ"}))
        << (mark.empty() ? "without" : "with") << " a byte-order mark";
  }
}

// The cam-curve file is a table the user may edit too: the cam calculators'
// user curves and the curve editor's rows come out the same from it in
// either encoding. (The shipped one holds no curve; this one holds curves
// with Japanese names and comments.)
TEST(TablesSavedInUtf8, TheCamCurveFileGivesTheSameCurves) {
  const auto bytes = ReadFileBytes(testing_paths::Fixture("fuzz/seeds/cam_curves/three_rows.dat"));
  ASSERT_TRUE(bytes);
  ASSERT_FALSE(IsUtf8(*bytes));
  auto read = [](const std::string& fileBytes) {
    TempFolder dir;
    WriteBytes(dir.path() + kCamCurveFileName, fileBytes);
    std::string rows;
    cam::UserCurves curves;
    EXPECT_EQ(cam::LoadUserCurves(dir.path(), curves), cam::UserCurveRead::Read);
    for (size_t k = 1; k <= static_cast<size_t>(curves.UserCurveCount); ++k) {
      const auto& t = curves.UserCurveT[k].T;
      Row(rows, curves.UserCurveLabel[k], curves.UserCurveComment[k], t[0], t[1], t[2], t[3], t[4], t[5]);
    }
    CamCurveRows editorRows;
    ReadCamCurveRows(ReadCamCurveFile(dir.path() + kCamCurveFileName).value_or(""), editorRows);
    for (const CamCurveRecord& r : editorRows) Row(rows, r.Name, r.Comment, r.Shape.T[0], r.Shape.T[5]);
    return rows;
  };
  const std::string rows = read(*bytes);
  EXPECT_NE(rows.find("台形"), std::string::npos);
  EXPECT_EQ(read(Cp932ToUtf8(*bytes)), rows);
  EXPECT_EQ(read("\xEF\xBB\xBF" + Cp932ToUtf8(*bytes)), rows);
}

// The curve editor's file is CP932 that may be well-formed UTF-8 too (a
// kanji whose second byte is 0x80-0xBF before a katakana forms a three-byte
// character): every name and comment it registers comes back as registered
// in the editor and in the cam calculators, for every character CP932
// holds, each before a half-width and a full-width katakana.
TEST(TablesSavedInUtf8, EveryRegisteredNameReadsBackInEveryReader) {
  std::vector<std::string> names = {"茉ｶ1", "蝸ア", "濶ｶ", "證カ", "蜷咲ｧｰ"};
  std::vector<std::string> comments = {"ﾎｿ", "ﾃｽ", "茉ｶ", "", "名称"};
  for (const Cp932Char& c : EveryCp932Character()) {
    names.push_back(c.utf8 + "ｶ");
    comments.push_back(c.utf8 + "ア");
  }
  TempFolder dir;
  for (size_t from = 0; from < names.size(); from += kCamCurveRows) {
    CamCurveRows rows{};
    std::string expected;
    for (size_t r = 0; r < rows.size() && from + r < names.size(); ++r) {
      rows[r] = {names[from + r], CamCurveShape{{.125, .25, .5, .5, .75, 1}}, comments[from + r]};
      Row(expected, names[from + r], comments[from + r]);
    }
    WriteBytes(dir.path() + kCamCurveFileName, Utf8ToCp932(ComposeCamCurveFile(rows)));
    CamCurveRows editorRows;
    ASSERT_EQ(ReadCamCurveRows(ReadCamCurveFile(dir.path() + kCamCurveFileName).value_or(""), editorRows),
              kCamCurveRows);
    std::string editor;
    for (const CamCurveRecord& r : editorRows) {
      if (r.HoldsCurve()) Row(editor, r.Name, r.Comment);
    }
    EXPECT_EQ(editor, expected);
    cam::UserCurves curves;
    ASSERT_EQ(cam::LoadUserCurves(dir.path(), curves), cam::UserCurveRead::Read);
    std::string calculators;
    for (size_t k = 1; k <= static_cast<size_t>(curves.UserCurveCount); ++k) {
      Row(calculators, curves.UserCurveLabel[k].substr(3), curves.UserCurveComment[k]);
    }
    EXPECT_EQ(calculators, expected);
  }
}

// A CP932 table with kana or kanji is no UTF-8, so it reads as before; one
// of ASCII alone is the same text either way.
TEST(TablesSavedInUtf8, TheShippedCp932TablesAreNotTakenForUtf8) {
  std::vector<std::string> tables = ShippedTables();
  tables.push_back(testing_paths::ShippedData(kCamCurveFileName));
  for (const std::string& path : tables) {
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << path;
    const bool ascii = std::all_of(bytes->begin(), bytes->end(), [](char c) { return (c & 0x80) == 0; });
    EXPECT_EQ(IsUtf8(*bytes), ascii) << path;
    EXPECT_EQ(TableTextToUtf8(*bytes), Cp932ToUtf8(*bytes)) << path;
  }
}

}  // namespace
}  // namespace zel
