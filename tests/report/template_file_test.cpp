// Template files: shapes of the family, reading into the grid, applying to
// the section table, listing by program identifier, writing back.
#include "report/template_file.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/program_state.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/support/temp_folder.h"

namespace zel::report {
namespace {

// A shaft template in the shipped layout: uninterpreted names in field 1,
// section captions on lines 3, 6, ..., widths and flags as given.
std::vector<std::string> ShaftLines(const std::string& title, const std::string& id = "ZEL8JIKU") {
  std::vector<std::string> l = {
      "TITLE," + title + ",PROGRAM," + id + ",,,,,,,,",
      "NOTOUT1,0,,,,,,,,,,",
      "BASE_DATA,基本データ,,,,,,,,,,",
      "WIDTH1,30,30,30,30,30,,,,,,",
      "NOTOUT2,1,,,,,,,,,,",
      "NODE_DATA,節点データ,,,,,,,,,,",
      "WIDTH2,12,22,20,26,26,30,30,,,,",
      "NOTOUT3,0,,,,,,,,,,",
      "MAT_DATA,材料条件,,,,,,,,,,",
      "WIDTH3,40,30,36,36,36,,,,,,",
      "NOTOUT4,0,,,,,,,,,,",
      "ELEM_DATA,軸径・断面性能,,,,,,,,,,",
      "WIDTH4,12,18,18,24,20,22,20,24,22,,",
      "NOTOUT5,0,,,,,,,,,,",
      "MAX_DATA,最大値,,,,,,,,,,",
      "WIDTH5,45,40,50,40,,,,,,,",
      "NOTOUT6,0,,,,,,,,,,",
      "RES1_DATA,たわみ・応力,,,,,,,,,,",
      "WIDTH6,10,18,18,18,20,18,14,18,18,14,",
      "NOTOUT7,1,,,,,,,,,,",
      "MIN_DATA,ねじり関係,,,,,,,,,,",
      "WIDTH7,50,40,50,40,,,,,,,",
      "RES2_DATA,ねじり関係,,,,,,,,,,",
      "WIDTH8,10,10,16,16,16,16,16,16,14,16,16",
      "COMMENT,1,,,,,,,,,,",
  };
  return l;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  TextWriter w;
  for (const auto& l : lines) w.Line(l);
  ASSERT_TRUE(w.Commit(path));
}

void ShaftSections(ReportSectionTable& sec) {
  const int cols[] = {0, 5, 7, 5, 9, 4, 10, 4, 12};
  for (int s = 1; s <= 8; ++s) sec.ColCount[s] = cols[s];
}

// The sizes of the family's calculators without flags (cam, linkage, gear,
// belt, GD2, shaft power), and the shaft's own shape.
TEST(TemplateShapeTest, FamilyShapes) {
  struct Case {
    const char* calculator;
    int lines, fields, sections;
  } cases[] = {{"cam", 9, 11, 4}, {"linkage", 7, 6, 2}, {"gear", 7, 6, 3},
               {"belt", 5, 10, 2}, {"GD2", 11, 9, 5},   {"power", 7, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calculator);
    const TemplateShape s = PlainTemplateShape(c.lines, c.fields, c.sections);
    EXPECT_EQ(s.Lines, c.lines);
    EXPECT_EQ(s.Fields, c.fields);
    EXPECT_EQ(s.Sections, c.sections);
    for (int k = 1; k <= c.sections; ++k) EXPECT_EQ(s.WidthLine[k], 2 * k + 1);
    for (int k = c.sections + 1; k < 10; ++k) EXPECT_EQ(s.WidthLine[k], 0);
    for (int f : s.FlagLine) EXPECT_EQ(f, 0);
  }
  const TemplateShape j = ShaftTemplateShape();
  EXPECT_EQ(j.Lines, 25);
  EXPECT_EQ(j.Fields, 12);
  EXPECT_EQ(j.WidthLine, (std::array<int, 10>{0, 4, 7, 10, 13, 16, 19, 22, 24, 0}));
  EXPECT_EQ(j.FlagLine, (std::array<int, 10>{0, 2, 5, 8, 11, 14, 17, 20, 25, 0}));
}

TEST(TemplateShapeTest, WholeNumberOfACell) {
  const std::pair<const char*, int> cases[] = {{"020", 20}, {"", 0},  {"abc", 0}, {"2.5", 2},   {"3.5", 4},
                                               {"-1.5", -2}, {" 7", 7}, {"12mm", 12}, {"1E+9", 32767}};
  for (const auto& [text, want] : cases) EXPECT_EQ(TemplateWhole(text), want) << text;
}

class TemplateFileTest : public ::testing::Test {
 protected:
  TemplateFileTest() {
    st.StartUp.WorkPath = folder.path();
    st.Report.TemplateExt = "ZSJ";
    st.Report.ProgramId = "ZEL8JIKU";
    MakeFolder(folder.path() + "Template");
    ShaftSections(st.Report.ReportSections);
  }
  std::string T(const std::string& name) { return folder.path() + "Template/" + name; }
  // Reads a shaft template as every door does.
  bool Read(const std::string& path, TemplateCells& grid, TemplateFault* fault = nullptr) {
    return ReadTemplateFile(path, ShaftTemplateShape(), st.Report.ReportSections, grid, fault);
  }
  TempFolder folder;
  ProgramState st;
};

TEST_F(TemplateFileTest, ReadFillsLinesOfTheFileAndKeepsTheRest) {
  st.Report.TemplateGrid(30, 3) = "kept";
  st.Report.TemplateGrid(2, 14) = "overwritten";
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(Read(T("A.ZSJ"), st.Report.TemplateGrid));
  EXPECT_EQ(st.Report.TemplateGrid(1, 2), "題名");
  EXPECT_EQ(st.Report.TemplateGrid(3, 1), "BASE_DATA");
  EXPECT_EQ(st.Report.TemplateGrid(24, 12), "16");
  EXPECT_EQ(st.Report.TemplateGrid(2, 14), "");
  EXPECT_EQ(st.Report.TemplateGrid(30, 3), "kept");
  EXPECT_EQ(st.Report.TemplateGrid(0, 0), "");

  const TemplateCells before = st.Report.TemplateGrid;
  EXPECT_FALSE(Read(T("missing.ZSJ"), st.Report.TemplateGrid));
  EXPECT_EQ(st.Report.TemplateGrid.Cells, before.Cells);
}

// The template a start works with: the one the settings file names, else
// the default one, named, so that a name no longer there never ends the
// program; only a missing default does, after the critical message.
TEST_F(TemplateFileTest, StartTemplateFallsBackToTheDefaultNamed) {
  WriteLines(T("Default.ZSJ"), ShaftLines("既定"));
  WriteLines(T("Mine.ZSJ"), ShaftLines("自分"));
  const std::string folder = TemplateFolder(st.StartUp.WorkPath);
  const struct {
    const char* name;
    bool withDefault;
    bool read;
    const char* nameAfter;
    const char* title;    // cell (1, 2) after the read
    const char* message;  // "" for none
    int style;
  } cases[] = {
      {"Mine.ZSJ", true, true, "Mine.ZSJ", "自分", "", 0},
      {"", true, true, "Default.ZSJ", "既定", "", 0},
      {"Nai.ZSJ", true, true, "Default.ZSJ", "既定",
       "印刷テンプレートファイル(<F>Nai.ZSJ)が見つかりません．既定の印刷テンプレートファイル(Default.ZSJ)を使います．",
       vbExclamation},
      {" 2 ", true, true, "Default.ZSJ", "既定",
       "印刷テンプレートファイル(<F> 2 )が見つかりません．既定の印刷テンプレートファイル(Default.ZSJ)を使います．",
       vbExclamation},
      {"../Mine.ZSJ", true, true, "Default.ZSJ", "既定",
       "印刷テンプレートファイル(<F>../Mine.ZSJ)が見つかりません．既定の印刷テンプレートファイル(Default.ZSJ)を使います．",
       vbExclamation},
      {"Nai.ZSJ", false, false, "Default.ZSJ", "", "印刷テンプレートファイル(<F>Default.ZSJ)が見つかりません", vbCritical},
      {"Default.ZSJ", false, false, "Default.ZSJ", "", "印刷テンプレートファイル(<F>Default.ZSJ)が見つかりません",
       vbCritical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.withDefault) std::remove(T("Default.ZSJ").c_str());
    ScopedFakePlatform fake;
    std::string name = c.name;
    st.Report.TemplateGrid(1, 2) = "before";
    EXPECT_EQ(ReadStartTemplate({folder}, "ZSJ", name, ShaftTemplateShape(), st.Report.ReportSections,
                                st.Report.TemplateGrid),
              c.read);
    EXPECT_EQ(name, c.nameAfter);
    EXPECT_EQ(st.Report.TemplateGrid(1, 2), c.title);
    std::string message = c.message;
    if (const size_t at = message.find("<F>"); at != std::string::npos) message.replace(at, 3, folder);
    if (message.empty()) {
      EXPECT_TRUE(fake->messages.empty());
    } else {
      EXPECT_EQ(fake->LastMessage().prompt, message);
      EXPECT_EQ(fake->LastMessage().style, c.style);
      EXPECT_EQ(fake->LastMessage().title, kTemplateCheckTitle);
    }
  }
}

// A template's flags and widths are read as the template dialog's boxes
// hold them, by every door: a cell no box holds refuses the file by its
// line and field, and the grid stays as it was. Cells no rule applies (the
// names in field 1, a width past a section's columns) are kept as they are.
TEST_F(TemplateFileTest, AFlagOrWidthItsBoxCannotHoldRefusesTheFile) {
  const struct {
    int line;           // from 1
    const char* text;   // the whole line
    const char* why;    // nullptr: read
  } cases[] = {
      {4, "WIDTH1,30,99999,30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「99999」とあります）"},
      {4, "WIDTH1,30,abc,30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「abc」とあります）"},
      {4, "WIDTH1,30,12.5,30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「12.5」とあります）"},
      {4, "WIDTH1,30,-5,30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「-5」とあります）"},
      {24, "WIDTH8,10,10,16,16,16,16,16,16,14,16,16,32768", "13番目の項目は0から32767までの整数か空欄です（「32768」とあります）"},
      {2, "NOTOUT1,2,,,,,,,,,,", "2番目の項目は0から1までの整数か空欄です（「2」とあります）"},
      {25, "COMMENT,はい,,,,,,,,,,", "2番目の項目は0から1までの整数か空欄です（「はい」とあります）"},
      // A number after a line's values: a comma split a value written
      // without quotes, or a width the report would not print.
      {4, "WIDTH1,30,30,30,30,1,450,,,,,", "この行の値は5個までです（7番目の項目に「450」とあります）"},
      {4, "WIDTH1,30,30,30,30,30,,,,,,,,,,,9", "この行の値は5個までです（17番目の項目に「9」とあります）"},
      {24, "WIDTH8,10,10,16,16,16,16,16,16,14,16,16,16, 20 ", "この行の値は12個までです（14番目の項目に「20」とあります）"},
      {2, "NOTOUT1,0,1,,,,,,,,,", "この行の値は1個までです（3番目の項目に「1」とあります）"},
      // A quoted cell is one cell, as the CSV rule reads it.
      {4, "WIDTH1,30,\"1,450\",30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「1,450」とあります）"},
      {4, "WIDTH1,30,\"1,450,30,30,30,,,,,,", "3番目の項目は0から32767までの整数か空欄です（「\"1」とあります）"},
      {4, "WIDTH1, 30 ,,32767,0,30,,,,,,", nullptr},
      {4, "WIDTH1,\"30\", \"25\" ,=\"20\",30,30,,,,,,", nullptr},  // a spreadsheet's quotes
      {4, "WIDTH1,30,30,30,30,30,x,,,,,", nullptr},  // past the section's five columns
      {4, "WIDTH1,30,30,30,30,30,12mm,,,,,", nullptr},
      {3, "BASE_DATA,99999,abc,,,,,,,,,", nullptr},   // a caption line
      {2, "NOTOUT1,,,,,,,,,,,", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto lines = ShaftLines("題名");
    lines[static_cast<size_t>(c.line - 1)] = c.text;
    WriteLines(T("A.ZSJ"), lines);
    TemplateCells grid;
    grid(1, 2) = "before";
    TemplateFault fault;
    EXPECT_EQ(Read(T("A.ZSJ"), grid, &fault), c.why == nullptr);
    if (!c.why) {
      EXPECT_EQ(grid(1, 2), "題名");
      continue;
    }
    EXPECT_EQ(grid(1, 2), "before");
    EXPECT_EQ(fault.Line, c.line);
    EXPECT_EQ(TemplateFaultText("A.ZSJ", fault), "出力テンプレートファイル（A.ZSJ）の" + std::to_string(c.line) +
                                                     "行目が読み込めません．" + c.why + "．");
  }
}

// The start's door: a named template not read whole gives way to the
// default, its line named; a default not read whole ends the program after
// the critical message naming its line.
TEST_F(TemplateFileTest, AStartTemplateNotReadWholeIsNamedByItsLine) {
  auto bad = ShaftLines("壊れた");
  bad[6] = "WIDTH2,12,22,20,26,26,30,99999,,,,";
  WriteLines(T("Default.ZSJ"), ShaftLines("既定"));
  WriteLines(T("Bad.ZSJ"), bad);
  const std::string why = "7行目が読み込めません．8番目の項目は0から32767までの整数か空欄です（「99999」とあります）．";
  {
    ScopedFakePlatform fake;
    std::string name = "Bad.ZSJ";
    EXPECT_TRUE(ReadStartTemplate({TemplateFolder(st.StartUp.WorkPath)}, "ZSJ", name, ShaftTemplateShape(),
                                  st.Report.ReportSections, st.Report.TemplateGrid));
    EXPECT_EQ(name, "Default.ZSJ");
    EXPECT_EQ(st.Report.TemplateGrid(1, 2), "既定");
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].prompt, "出力テンプレートファイル（Bad.ZSJ）の" + why +
                                            "既定の印刷テンプレートファイル(Default.ZSJ)を使います．");
    EXPECT_EQ(fake->messages[0].style, vbExclamation);
  }
  WriteLines(T("Default.ZSJ"), bad);
  {
    ScopedFakePlatform fake;
    std::string name = "Default.ZSJ";
    EXPECT_FALSE(ReadStartTemplate({TemplateFolder(st.StartUp.WorkPath)}, "ZSJ", name, ShaftTemplateShape(),
                                   st.Report.ReportSections, st.Report.TemplateGrid));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].prompt, "出力テンプレートファイル（Default.ZSJ）の" + why);
    EXPECT_EQ(fake->messages[0].style, vbCritical);
    EXPECT_EQ(fake->messages[0].title, kTemplateCheckTitle);
  }
}

// A file that ends before the last line its shape reads is named by the
// first line it lacks, whatever template was read before; lines past it
// that no rule reads may be missing.
TEST_F(TemplateFileTest, AFileEndingBeforeItsShapesLastLineIsNamed) {
  for (const size_t kept : {size_t{0}, size_t{1}, size_t{3}, size_t{24}}) {
    SCOPED_TRACE(kept);
    auto lines = ShaftLines("短い");
    lines.resize(kept);
    WriteLines(T("A.ZSJ"), lines);
    TemplateCells grid;
    grid(4, 2) = "before";
    TemplateFault fault;
    EXPECT_FALSE(Read(T("A.ZSJ"), grid, &fault));
    EXPECT_EQ(grid(4, 2), "before");
    EXPECT_EQ(TemplateFaultText("A.ZSJ", fault),
              "出力テンプレートファイル（A.ZSJ）の" + std::to_string(kept + 1) + "行目から後がありません．");
  }
  // The family without flags reads up to its last width line.
  ReportSectionTable sections;
  sections.ColCount = {0, 2, 3};
  const TemplateShape shape = PlainTemplateShape(7, 6, 2);
  WriteLines(T("B.ZSL"), {"TITLE,短い,PROGRAM,ZEL8LINK", "", "W1,1,2", ""});
  TemplateCells grid;
  TemplateFault fault;
  EXPECT_FALSE(ReadTemplateFile(T("B.ZSL"), shape, sections, grid, &fault));
  EXPECT_EQ(TemplateFaultText("B.ZSL", fault), "出力テンプレートファイル（B.ZSL）の5行目から後がありません．");
  WriteLines(T("B.ZSL"), {"TITLE,短い,PROGRAM,ZEL8LINK", "", "W1,1,2", "", "W2,3,4,5"});
  EXPECT_TRUE(ReadTemplateFile(T("B.ZSL"), shape, sections, grid, &fault));
  EXPECT_EQ(grid(5, 4), "5");
}

// A spreadsheet's quoted cells read whole, in the title as in a width, and
// a cell that begins with a quote is written so that it reads back so.
TEST_F(TemplateFileTest, QuotedCellsReadWholeAndComeBackAsTheyWere) {
  auto lines = ShaftLines("x");
  lines[0] = "TITLE,\"軸,\"\"標準\"\"\",PROGRAM,ZEL8JIKU,,,,,,,,";
  lines[3] = "WIDTH1,\"30\",=\"25\",30,30,30,,,,,,";
  WriteLines(T("Q.ZSJ"), lines);
  const auto header = ReadTemplateHeader(T("Q.ZSJ"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Title, "軸,\"標準\"");
  EXPECT_EQ(header->ProgramId, "ZEL8JIKU");
  ASSERT_TRUE(Read(T("Q.ZSJ"), st.Report.TemplateGrid));
  ApplyTemplateGrid(st.Report.TemplateGrid, ShaftTemplateShape(), st.Report.ReportSettings, st.Report.ReportSections);
  EXPECT_EQ(st.Report.ReportSections.ColWidth[1][1], 30);
  EXPECT_EQ(st.Report.ReportSections.ColWidth[1][2], 25);

  for (const std::string cell : {"\"引用\"", " \"a\" b", "=\"f6\"", "\"", "a\"b"}) {
    SCOPED_TRACE(cell);
    TemplateCells grid = st.Report.TemplateGrid;
    grid(1, 2) = cell;
    grid(3, 5) = cell;
    ASSERT_TRUE(WriteTemplateFile(T("R.ZSJ"), grid, ShaftTemplateShape()));
    TemplateCells back;
    ASSERT_TRUE(Read(T("R.ZSJ"), back));
    EXPECT_EQ(back(1, 2), cell);
    EXPECT_EQ(back(3, 5), cell);
    EXPECT_EQ(back(1, 4), "ZEL8JIKU");
    EXPECT_EQ(ReadTemplateHeader(T("R.ZSJ"))->Title, cell);
  }
}

TEST_F(TemplateFileTest, LongFileStopsAtTheGridsLastLine) {
  std::vector<std::string> lines(130, "x,1");
  WriteLines(T("Long.ZSJ"), lines);
  ASSERT_TRUE(Read(T("Long.ZSJ"), st.Report.TemplateGrid));
  EXPECT_EQ(st.Report.TemplateGrid(120, 2), "1");
}

TEST_F(TemplateFileTest, ApplyShaftFlagsAndWidths) {
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(Read(T("A.ZSJ"), st.Report.TemplateGrid));
  st.Report.TemplateGrid(4, 3) = "020";
  st.Report.TemplateGrid(7, 2) = "12.5";  // halves to even
  st.Report.TemplateGrid(24, 13) = "18";  // section 8's twelfth column stands in field 13
  ApplyTemplateGrid(st.Report.TemplateGrid, ShaftTemplateShape(), st.Report.ReportSettings, st.Report.ReportSections);
  const auto& sec = st.Report.ReportSections;
  EXPECT_EQ(st.Report.ReportSettings.TemplateTitle, "題名");
  EXPECT_EQ(sec.Hidden, (std::array<int, ReportSectionTable::kSections>{0, 0, 1, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(sec.ColWidth[1][2], 20);
  EXPECT_EQ(sec.ColWidth[2][1], 12);
  EXPECT_EQ(sec.ColWidth[4][9], 22);
  EXPECT_EQ(sec.ColWidth[7][4], 40);
  EXPECT_EQ(sec.ColWidth[8][1], 10);
  EXPECT_EQ(sec.ColWidth[8][11], 16);
  EXPECT_EQ(sec.ColWidth[8][12], 18);
  EXPECT_EQ(sec.ColWidth[5][5], 0);  // past the section's columns
}

TEST_F(TemplateFileTest, ApplyOtherCalculatorTakesWidthsFromOddLines) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 11; ++c) st.Report.TemplateGrid(l, c) = std::to_string(l * 100 + c);
  }
  ReportSectionTable sec;
  sec.ColCount = {0, 3, 2, 10, 1};
  sec.Hidden[2] = 7;
  ApplyTemplateGrid(st.Report.TemplateGrid, PlainTemplateShape(9, 11, 4), st.Report.ReportSettings, sec);
  EXPECT_EQ(sec.ColWidth[1][1], 302);
  EXPECT_EQ(sec.ColWidth[2][2], 503);
  EXPECT_EQ(sec.ColWidth[3][10], 711);
  EXPECT_EQ(sec.ColWidth[4][1], 902);
  EXPECT_EQ(sec.Hidden[2], 7);  // no flags in this family member
}

TEST_F(TemplateFileTest, ListFiltersByExtensionAndProgram) {
  WriteLines(T("B.ZSJ"), ShaftLines("二番"));
  WriteLines(T("A.zsj"), ShaftLines("一番"));
  WriteLines(T("Cam.ZSJ"), ShaftLines("カム", "ZEL8CAM"));
  WriteLines(T("Near.ZSJ"), ShaftLines("近い", "ZEL8JIKU2"));
  WriteLines(T("Other.ZSC"), ShaftLines("別"));
  WriteLines(T("Empty.ZSJ"), {});
  WriteLines(T("ZSJ"), ShaftLines("名前だけ"));
  const auto list = ListTemplateFiles(ReportContextOf(st));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].FileName, "A.zsj");
  EXPECT_EQ(list[0].Title, "一番");
  EXPECT_EQ(list[1].FileName, "B.ZSJ");
  EXPECT_EQ(list[1].Title, "二番");
  EXPECT_TRUE(ListTemplateFiles(folder.path() + "nowhere/", "ZSJ", "ZEL8JIKU").empty());
}

TEST_F(TemplateFileTest, ChooseTemplateSetsNameAndApplies) {
  ScopedFakePlatform fake;
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(ChooseTemplate(ReportContextOf(st), ShaftTemplateShape(), "A.ZSJ"));
  EXPECT_EQ(st.Report.ReportSettings.TemplateName, "A.ZSJ");
  EXPECT_EQ(st.Report.ReportSettings.TemplateTitle, "題名");
  EXPECT_EQ(st.Report.ReportSections.Hidden[2], 1);

  WriteLines(folder.path() + "Outside.ZSJ", ShaftLines("外"));
  for (const char* bad : {"", "../Outside.ZSJ", "..", "sub/A.ZSJ", "missing.ZSJ"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ChooseTemplate(ReportContextOf(st), ShaftTemplateShape(), bad));
    EXPECT_EQ(st.Report.ReportSettings.TemplateName, "A.ZSJ");
    EXPECT_EQ(st.Report.ReportSettings.TemplateTitle, "題名");
  }
  // A name that is no file of the folder says nothing; a file gone since
  // the list was made is named.
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "出力テンプレートファイル（missing.ZSJ）が読み込めません．");
  EXPECT_EQ(fake->messages[0].title, kTemplateChoiceTitle);
}

TEST_F(TemplateFileTest, WriteKeepsUninterpretedCellsByteForByte) {
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(Read(T("A.ZSJ"), st.Report.TemplateGrid));
  ASSERT_TRUE(WriteTemplateFile(T("B.ZSJ"), st.Report.TemplateGrid, ShaftTemplateShape()));
  EXPECT_EQ(ReadFileBytes(T("B.ZSJ")), ReadFileBytes(T("A.ZSJ")));
}

TEST_F(TemplateFileTest, WrittenCellsCannotShiftFields) {
  st.Report.TemplateGrid(1, 2) = "a,b\r\nc";
  st.Report.TemplateGrid(1, 4) = "ZEL8JIKU";
  ASSERT_TRUE(WriteTemplateFile(T("C.ZSJ"), st.Report.TemplateGrid, ShaftTemplateShape()));
  const auto lines = ReadTextLines(T("C.ZSJ"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 25u);
  EXPECT_EQ((*lines)[0], ",a，bc,,ZEL8JIKU,,,,,,,,");
  EXPECT_EQ((*lines)[1], ",,,,,,,,,,,");
  const auto header = ReadTemplateHeader(T("C.ZSJ"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->ProgramId, "ZEL8JIKU");
}

// A title CP932 cannot hold is kept whole: such a template is written in
// the suite's own form, lists under its title and chooses as it was saved.
// So is one CP932 would write as other characters ("〜" as "～").
TEST_F(TemplateFileTest, ATitleCp932CannotHoldComesBackWhole) {
  for (const std::string title : {"PTFE® 用 Ø25", "〜−¥‖—¢£¬‾ 用"}) {
    st.Report.TemplateGrid(1, 2) = title;
    st.Report.TemplateGrid(1, 4) = "ZEL8JIKU";
    ASSERT_TRUE(WriteTemplateFile(T("E.ZSJ"), st.Report.TemplateGrid, ShaftTemplateShape()));
    EXPECT_EQ(ReadFileBytes(T("E.ZSJ")).value_or("").rfind("\xEF\xBB\xBF", 0), 0u) << title;
    const auto header = ReadTemplateHeader(T("E.ZSJ"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Title, title);
    TemplateCells grid;
    ASSERT_TRUE(Read(T("E.ZSJ"), grid));
    EXPECT_EQ(grid(1, 2), title);
  }
}

TEST_F(TemplateFileTest, WriteKeepsCellsPastTheShapesFields) {
  // Twelve columns need field 13; a filled cell past the written fields is
  // not dropped, empty ones add nothing.
  st.Report.TemplateGrid(24, 13) = "18";
  st.Report.TemplateGrid(3, 15) = "x";
  ASSERT_TRUE(WriteTemplateFile(T("D.ZSJ"), st.Report.TemplateGrid, ShaftTemplateShape()));
  const auto lines = ReadTextLines(T("D.ZSJ"));
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[23], ",,,,,,,,,,,,18");
  EXPECT_EQ((*lines)[2], ",,,,,,,,,,,,,,x");
  EXPECT_EQ((*lines)[3], ",,,,,,,,,,,");
}

TEST_F(TemplateFileTest, WriteIntoMissingFolderFails) {
  EXPECT_FALSE(WriteTemplateFile(folder.path() + "nowhere/X.ZSJ", st.Report.TemplateGrid, ShaftTemplateShape()));
}

}  // namespace
}  // namespace zel::report
