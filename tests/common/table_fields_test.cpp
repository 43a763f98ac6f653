// The row rule every table reader passes through: what each kind of field
// holds, how a heading is known and when a line in a heading's place
// refuses the table, the rows of a table one a line and of one read item by
// item, and the message that names the line that refused a table.
#include "common/table_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio.h"

namespace zel {
namespace {

TEST(TableFields, EachKindHoldsItsTexts) {
  const TableField positive = TableField::Number(0);
  const TableField ratio = TableField::NumberOrEmpty(-1, 1);
  const TableField kind = TableField::Choice({"調質歯車", "表面硬化歯車"});
  const TableField size = TableField::Marked({{"T", true, 100}, {"φ", false, 1e9}}, 0);
  const TableField chain = TableField::Label().ComparedText();
  const TableField designation = TableField::Name().ComparedText();
  const struct {
    const TableField& field;
    const char* text;
    bool holds;
  } cases[] = {
      {TableField::Text(), "", true},      {TableField::Text(), "任意?", true},
      {TableField::Label(), "25", true},   {TableField::Label(), " ", false},
      {TableField::Name(), "SS400", true}, {TableField::Name(), "25", false},
      {TableField::Name(), "", false},     {positive, " 2.5 ", true},
      {positive, "1E-05", true},           {positive, "0", false},
      {positive, "", false},               {positive, "2.5mm", false},
      {positive, "25?250", false},         {positive, "1e400", false},
      {ratio, "", true},                   {ratio, "-0.3", true},
      {ratio, "1", false},                 {kind, "調質歯車", true},
      {kind, "表面硬化歯車", true},        {kind, "調質歯車 ", false},
      {kind, "￡ｲ質歯車", false},          {kind, "", false},
      {size, "17T", true},                 {size, "17.5T", false},
      {size, "100T", false},               {size, "12.5φ", true},
      {size, "17ゝ", false},               {size, "T", false},
      {chain, "41", true},                 {chain, "?41", false},
      {chain, "4?1", false},               {designation, "浸炭焼入れ", true},
      {designation, "浸?焼入れ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TableFieldHolds(c.field, c.text), c.holds) << c.text;
}

// Name, pitch above 0, correction: the belt kinds' layout.
TableLayout KindLayout(bool headingMayBeRow) {
  TableLayout l;
  l.Headings = {{"名称,ピッチ(mm),補正値(mm)"}};
  l.HeadingMayBeRow = headingMayBeRow;
  l.Fields = {TableField::Name(), TableField::Number(0), TableField::Number()};
  return l;
}

// A heading is known by what it holds: its known text (blanks around the
// fields and trailing commas apart), or any line that holds no row, which
// an older table or a user's may have; a line in its place that holds a row,
// or a row's fields after a heading's (a line end lost), refuses the table.
// A first heading that may be a row is one when it reads as one.
TEST(TableFields, AHeadingIsKnownByWhatItHolds) {
  const std::string row = "MXL,2.032,0.762";
  const struct {
    const char* heading;
    bool mayBeRow;
    size_t rows;     // rows taken
    int spoiltLine;  // 0: none
  } cases[] = {
      {"名称,ピッチ(mm),補正値(mm)", false, 2, 0},
      {" 名称 ,ピッチ(mm), 補正値(mm),, ", false, 2, 0},
      {"Kind,Pitch,Correction", false, 2, 0},
      {"", false, 2, 0},
      {"名称,ピッチ(mm),補正値(mm)XL,5.08,1.524", false, 0, 1},
      {"Kind,Pitch,CorrectionXL,5.08,1.524", false, 0, 1},
      {"名称,ピッチ(mm),補正値(mm),XL,5.08,1.524", false, 0, 1},
      {"XL,5.08,1.524", false, 0, 1},
      {"XL,5.08,1.524", true, 3, 0},
      {"名称,ピッチ(mm),補正値(mm)XL,5.08,1.524", true, 0, 1},
      {"XL?5.08,1.524", true, 0, 1},
      {"Kind,Pitch,Correction", true, 2, 0},
  };
  for (const auto& c : cases) {
    TableNotes notes;
    const auto rows = TableRows({c.heading, row, "L,9.525,0.762"}, KindLayout(c.mayBeRow), 100, &notes);
    EXPECT_EQ(rows.size(), c.rows) << c.heading << " " << c.mayBeRow;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.heading << " " << c.mayBeRow;
  }
}

// A row holds exactly the layout's fields; empty ones after them are a
// spreadsheet's padding. Each row keeps its line and its numbers.
TEST(TableFields, ARowHoldsTheLayoutsFields) {
  const struct {
    const char* line;
    bool row;
  } cases[] = {{"XL,5.08,1.524", true},  {"XL,5.08,1.524,, ,", true}, {"XL,5.08", false},
               {"XL,5.08,1.524,x", false}, {"XL5.08,1.524", false},   {"XL,5.08,1.524XXL,31.75,9.398", false}};
  for (const auto& c : cases) {
    TableNotes notes;
    const auto rows = TableRows({"名称,ピッチ(mm),補正値(mm)", "MXL,2.032,0.762", "", c.line}, KindLayout(false), 100,
                                &notes);
    EXPECT_EQ(rows.size(), c.row ? 2u : 0u) << c.line;
    EXPECT_EQ(notes.SpoiltLine, c.row ? 0 : 4) << c.line;
    if (!c.row) continue;
    EXPECT_EQ(rows[1].Line, 4);
    EXPECT_EQ(rows[1].Text(1), "XL");
    EXPECT_EQ(rows[1].Number(3), 1.524);
  }
  // A file none of whose lines is a row is another table: no line named.
  TableNotes notes;
  EXPECT_TRUE(TableRows({"材質,密度", "炭素鋼,7.85", "銅,8.96"}, KindLayout(false), 100, &notes).empty());
  EXPECT_EQ(notes.SpoiltLine, 0);
  EXPECT_EQ(EmptyTableProblem(notes), TableProblem::Empty);
}

// A table read item by item: a record may run over lines, blank lines
// between records are passed over, and a record that is no row refuses the
// table at the line it went wrong on.
TEST(TableFields, RecordsReadItemByItemNameTheLineThatWentWrong) {
  TableLayout l;
  l.Headings = {{"呼び,ピッチ,外径"}};
  l.Fields = {TableField::Name(), TableField::Number(0), TableField::Number(0)};
  const struct {
    const char* content;
    size_t rows;
    int spoiltLine;
  } cases[] = {
      {"呼び,ピッチ,外径\r\nM8,1.25,8\r\n\r\n , ,\r\nM10,1.5\r\n10\r\n", 2, 0},
      {"h\r\nM8,1.25,8\r\nM10,1.5\r\nM12,1.75,12\r\n", 0, 3},      // a field missing
      {"h\r\nM8,1.25,8\r\nM10,1.5,10M12,1.75,12\r\n", 0, 3},       // a line end lost
      {"h\r\nM8,1.25,8\r\nM10,1.5,10\r\nM12,1.75", 0, 4},          // cut short
      {"呼び,ピッチ,外径M8,1.25,8\r\nM10,1.5,10\r\n", 0, 1},        // joined to the heading
      {"M8,1.25,8\r\nM10,1.5,10\r\n", 0, 1},                       // a row in the heading's place
      {"h\r\n25,6.35,3.3,3.1\r\n35,9.525,5.08,4.68\r\n", 0, 0},    // another table
  };
  for (const auto& c : cases) {
    TableNotes notes;
    const auto rows = TableRecords(c.content, l, 100, &notes);
    EXPECT_EQ(rows.size(), c.rows) << c.content;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.content;
  }
  const auto across = TableRecords("h\r\n\"M8\", 1.25\r\n8\r\n", l, 100);
  ASSERT_EQ(across.size(), 1u);
  EXPECT_EQ(across[0].Text(1), "M8");
  EXPECT_EQ(across[0].Number(3), 8);
}

// What a spreadsheet writes in other forms: a text cell ="…" reads as its
// text; another separator than the comma, or a number with a decimal comma,
// refuses the table at its line, also where the line would read as a row
// (a name taking the semicolon and the digit before the decimal comma). A
// tab among the blanks of a comma-separated line, or a semicolon inside a
// quoted name, is no other separator.
TEST(TableFields, AnotherFormASpreadsheetSavesIsReadOrNamed) {
  constexpr const char* kSemicolons = "項目の区切りは「,」です（「;」で区切られています）";
  constexpr const char* kTabs = "項目の区切りは「,」です（タブで区切られています）";
  const struct {
    std::vector<std::string> lines;
    int spoiltLine;  // 0: read
    const char* why;
    const char* name;  // of the last row, when read
  } byLine[] = {
      {{"名称,ピッチ(mm),補正値(mm)", "MXL,2.032,0.762", "XL;5,08;1,524"}, 3, kSemicolons, ""},
      {{"名称;ピッチ(mm);補正値(mm)", "MXL;2,032;0,762"}, 1, kSemicolons, ""},
      {{"名称,ピッチ(mm),補正値(mm)", "MXL,2.032,0.762", "XL\t5.08\t1.524"}, 3, kTabs, ""},
      {{"h", "MXL,2.032,0.762", "XL,\"5,08\",1.524"}, 3, "2番目の項目の小数点は「.」です（「5,08」とあります）", ""},
      {{"h", "MXL,2.032,0.762", "=\"XL\",5.08,=\"1.524\""}, 0, "", "XL"},
      {{"h", "MXL,2.032,0.762", " =\"X\"\"L\" ,5.08,1.524"}, 0, "", "X\"L"},
      {{"h", "MXL,2.032,0.762", "=\"XL,5.08,1.524"}, 3, "1番目の項目の「\"」が閉じていません", ""},
      {{"h", "MXL,2.032,0.762", "XL,\t5.08,\t1.524"}, 0, "", "XL"},
      {{"h", "MXL,2.032,0.762", "\"X;L\",5.08,1.524"}, 0, "", "X;L"},
  };
  for (const auto& c : byLine) {
    TableNotes notes;
    TableLayout l = KindLayout(false);
    const auto rows = TableRows(c.lines, l, 100, &notes);
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.lines.back();
    EXPECT_EQ(notes.SpoiltWhy, c.why) << c.lines.back();
    EXPECT_EQ(rows.empty(), c.spoiltLine != 0) << c.lines.back();
    if (c.spoiltLine == 0 && !rows.empty()) {
      EXPECT_EQ(rows.back().Text(1), c.name);
    }
  }
  // Read item by item, records running over lines or standing whole on
  // theirs.
  TableLayout running;
  running.Headings = {{"材質,密度"}};
  running.Fields = {TableField::Name(), TableField::Number(0)};
  TableLayout whole = running;
  whole.RecordsWholeOnLine = true;
  const struct {
    const TableLayout& layout;
    const char* content;
    int spoiltLine;
    const char* why;
  } byItems[] = {
      {whole, "材質,密度\r\n炭素鋼;7,85\r\n", 2, kSemicolons},
      {running, "材質,密度\r\n炭素鋼;7,85\r\n", 2, kSemicolons},
      {whole, "材質;密度\r\n炭素鋼;7,85\r\n", 1, kSemicolons},
      {whole, "材質,密度\r\n=\"炭素鋼\",7.85\r\n銅,\"8,96\"\r\n", 3,
       "2番目の項目の小数点は「.」です（「8,96」とあります）"},
      {running, "材質,密度\r\n銅\t8.96\r\n", 2, kTabs},
  };
  for (const auto& c : byItems) {
    TableNotes notes;
    EXPECT_TRUE(TableRecords(c.content, c.layout, 100, &notes).empty()) << c.content;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.content;
    EXPECT_EQ(notes.SpoiltWhy, c.why) << c.content;
  }
  const auto cells = TableRecords("材質,密度\r\n=\"炭素鋼\",7.85\r\n", whole, 100);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].Text(1), "炭素鋼");
}

// A table read item by item whose lines hold their records whole: a line
// holds one record or more, and one whose items are not so many is told its
// count at its line, not that a record the next line goes on with is short.
TEST(TableFields, RecordsWholeOnTheirLines) {
  TableLayout l;
  l.Headings = {{"材質,密度"}};
  l.Fields = {TableField::Name(), TableField::Number(0)};
  l.RecordsWholeOnLine = true;
  const struct {
    const char* content;
    size_t rows;
    int spoiltLine;
    const char* why;
  } cases[] = {
      {"材質,密度\r\n炭素鋼,7.85\r\n銅,8.96,,\r\n\r\n", 2, 0, ""},
      {"材質,密度\r\n炭素鋼,7.85,銅,8.96\r\n", 2, 0, ""},
      {"材質,密度\r\n炭素鋼,7.85,x\r\n銅,8.96\r\n", 0, 2, "項目は2個です（3個あります）"},
      {"材質,密度\r\n炭素鋼\r\n7.85\r\n", 0, 2, "項目は2個です（1個あります）"},
      {"材質,密度\r\n銅,8.96\r\n炭素鋼,,\r\n", 0, 3, "2番目の項目は0より大きい数値です（空欄です）"},
  };
  for (const auto& c : cases) {
    TableNotes notes;
    EXPECT_EQ(TableRecords(c.content, l, 100, &notes).size(), c.rows) << c.content;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.content;
    EXPECT_EQ(notes.SpoiltWhy, c.why) << c.content;
  }
}

// A refused line is named with what it lacks: the field and what it holds,
// the number of fields, the bound of a rising field, the row it repeats,
// the rows a list holds, a quote a spreadsheet would not write.
TEST(TableFields, ARefusalSaysWhatTheLineLacks) {
  TableLayout l;
  l.Headings = {{"名称,ピッチ,比,種別,歯数"}};
  l.Fields = {TableField::Name(), TableField::Number(0), TableField::NumberOrEmpty(-1, 1),
              TableField::Choice({"調質歯車", "表面硬化歯車"}), TableField::Marked({{"T", true, 1000}}, 0)};
  l.AscendingField = 2;
  const std::string first = "A,1,0.3,調質歯車,13T";
  const struct {
    std::vector<std::string> rows;
    int line;
    const char* why;
  } cases[] = {
      {{"25,2,0.3,調質歯車,13T"}, 3, "1番目の項目は数値でない名称です（「25」とあります）"},
      {{"B,abc,0.3,調質歯車,13T"}, 3, "2番目の項目は0より大きい数値です（「abc」とあります）"},
      {{"B,2,1.5,調質歯車,13T"}, 3, "3番目の項目は-1より大きく1より小さい数値か空欄です（「1.5」とあります）"},
      {{"B,2,0.3,調質,13T"}, 3, "4番目の項目は「調質歯車」か「表面硬化歯車」です（「調質」とあります）"},
      {{"B,2,0.3,,13T"}, 3, "4番目の項目は「調質歯車」か「表面硬化歯車」です（空欄です）"},
      {{"B,2,0.3,調質歯車,13"}, 3, "5番目の項目は整数に「T」を付けたものです（「13」とあります）"},
      {{"B,2,0.3,調質歯車"}, 3, "項目は5個です（4個あります）"},
      {{"B,2,0.3,調質歯車,13T,x"}, 3, "項目は5個です（6個あります）"},
      {{"B,0.5,0.3,調質歯車,13T"}, 3, "2番目の項目は前の行の 1 より大きい数値です（「0.5」とあります）"},
      {{"B,2,0.3,調質歯車,13T", first}, 4, "2行目と同じ行です"},
      {{"B,2,0.3,調質歯車,13T", "C,3,0.3,調質歯車,13T"}, 4, "表の行は2行までです"},
      {{"\"B,2,0.3,調質歯車,13T"}, 3, "1番目の項目の「\"」が閉じていません"},
      {{"B,\"2\"x,0.3,調質歯車,13T"}, 3, "2番目の項目の閉じる「\"」の後に文字があります"},
      {{"B,\"2\" ,\"0.3\",\"調質歯車\",\"13T\"", "\"C, \"\"c\"\"\",3,,表面硬化歯車,14T"}, 0, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{"名称,ピッチ,比,種別,歯数", first};
    lines.insert(lines.end(), c.rows.begin(), c.rows.end());
    TableNotes notes;
    const size_t maxRows = std::string(c.why).starts_with("表の行は") ? 2 : 3;
    const auto rows = TableRows(lines, l, maxRows, &notes);
    EXPECT_EQ(notes.SpoiltLine, c.line) << c.rows[0];
    EXPECT_EQ(notes.SpoiltWhy, c.why) << c.rows[0];
    if (c.line == 0) {
      ASSERT_EQ(rows.size(), 3u);
      EXPECT_EQ(rows[1].Text(2), "2");
      EXPECT_EQ(rows[2].Text(1), "C, \"c\"");
    }
  }
  const TableNaming naming{"材料ファイル", "材料", "材料ファイルチェック"};
  TableNotes notes;
  notes.SpoiltLine = 22;
  notes.SpoiltWhy = "9番目の項目は「調質歯車」か「表面硬化歯車」です（「調質」とあります）";
  EXPECT_EQ(TableProblemText(naming, "MAT_GEAR.CSV", notes),
            "材料ファイル（MAT_GEAR.CSV）の22行目が読み込めません．9番目の項目は「調質歯車」か「表面硬化歯車」です（「調質」"
            "とあります）．");
}

// A name read back from a CP932 data file names the row it was written
// from: CP932 keeps "〜" and "−" as its own "～" and "－". A character it
// lacks stays apart ("PTFE?" is not "PTFE®"), and a row of the very name
// comes before one alike in CP932 alone.
TEST(TableFields, ANameReadBackFromCp932NamesItsRow) {
  const std::vector<std::string> rows{"一般構造用鋼", "調質鋼 HB217〜255", "A−B", "PTFE®", "10～20", "10〜20"};
  const std::string readBack = Cp932ToUtf8(Utf8ToCp932(rows[1]));
  ASSERT_EQ(readBack, "調質鋼 HB217～255");
  const struct {
    std::string stored;
    int row;
  } cases[] = {{readBack, 1},   {" 調質鋼 HB217〜255 ", 1}, {"A－B", 2},    {"PTFE?", -1}, {"PTFE®", 3},
               {"10〜20", 5},   {"10～20", 4},              {"一般構造用鋼", 0}, {"調質鋼 HB217~255", -1}};
  for (const auto& c : cases) EXPECT_EQ(NamedRow(rows, c.stored), c.row) << c.stored;
}

TEST(TableFields, TheMessageNamesTheLineThatRefusedTheTable) {
  const TableNaming naming{"チェーンデータファイル", "チェーン", "チェーンデータファイルチェック"};
  TableNotes spoilt;
  spoilt.SpoiltLine = 3;
  TableNotes badByte;
  badByte.BadLines = {5};
  const struct {
    TableNotes notes;
    const char* text;
  } cases[] = {{spoilt, "チェーンデータファイル（CHAIN.CSV）の3行目が読み込めません．"},
               {badByte, "チェーンデータファイル（CHAIN.CSV）が読み込めません．"},
               {TableNotes{}, "チェーンデータファイル（CHAIN.CSV）にチェーンがありません．"}};
  for (const auto& c : cases) EXPECT_EQ(TableProblemText(naming, "CHAIN.CSV", c.notes), c.text);
  EXPECT_EQ(TableProblemText(naming, "CHAIN.CSV", TableProblem::Missing),
            "チェーンデータファイル（CHAIN.CSV）が見つかりません．");
}

}  // namespace
}  // namespace zel
