// Template files: shapes of the family, reading into the grid, applying to
// the section table, listing by program identifier, writing back.
#include "report/template_file.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/startup.h"
#include "common/textio.h"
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

TEST(TemplateShapeTest, FamilyShapes) {
  struct Case {
    const char* ext;
    const char* id;
    int lines, fields, sections;
  } cases[] = {{"ZSC", "ZEL8CAM", 9, 11, 4},  {"ZSL", "ZEL8LINK", 7, 6, 2}, {"zsg", "ZEL8GEAR", 7, 6, 3},
               {"ZSB", "ZEL8BELT", 5, 10, 2}, {"ZSQ", "ZEL8GD2", 11, 9, 5}, {"ZSP", "ZEL8POWER", 7, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    const auto s = TemplateShapeFor(c.ext);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ProgramId, c.id);
    EXPECT_EQ(s->Lines, c.lines);
    EXPECT_EQ(s->Fields, c.fields);
    EXPECT_EQ(s->Sections, c.sections);
    for (int k = 1; k <= c.sections; ++k) EXPECT_EQ(s->WidthLine[k], 2 * k + 1);
    for (int f : s->FlagLine) EXPECT_EQ(f, 0);
  }
  const TemplateShape j = ShaftTemplateShape();
  EXPECT_EQ(j.Lines, 25);
  EXPECT_EQ(j.Fields, 12);
  EXPECT_EQ(j.WidthLine, (std::array<int, 10>{0, 4, 7, 10, 13, 16, 19, 22, 24, 0}));
  EXPECT_EQ(j.FlagLine, (std::array<int, 10>{0, 2, 5, 8, 11, 14, 17, 20, 25, 0}));
  EXPECT_FALSE(TemplateShapeFor("TXT"));
}

TEST(TemplateShapeTest, WholeNumberOfACell) {
  const std::pair<const char*, int> cases[] = {{"020", 20}, {"", 0},  {"abc", 0}, {"2.5", 2},   {"3.5", 4},
                                               {"-1.5", -2}, {" 7", 7}, {"12mm", 12}, {"1E+9", 32767}};
  for (const auto& [text, want] : cases) EXPECT_EQ(TemplateWhole(text), want) << text;
}

class TemplateFileTest : public ::testing::Test {
 protected:
  TemplateFileTest() {
    st.WorkPath = folder.path();
    st.TemplateExt = "ZSJ";
    st.ProgramId = "ZEL8JIKU";
    MakeFolder(folder.path() + "Template");
    ShaftSections(st.ReportSections);
  }
  std::string T(const std::string& name) { return folder.path() + "Template/" + name; }
  TempFolder folder;
  CommonState st;
};

TEST_F(TemplateFileTest, ReadFillsLinesOfTheFileAndKeepsTheRest) {
  st.TemplateGrid(30, 3) = "kept";
  st.TemplateGrid(2, 14) = "overwritten";
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(ReadTemplateIntoGrid(T("A.ZSJ"), st.TemplateGrid));
  EXPECT_EQ(st.TemplateGrid(1, 2), "題名");
  EXPECT_EQ(st.TemplateGrid(3, 1), "BASE_DATA");
  EXPECT_EQ(st.TemplateGrid(24, 12), "16");
  EXPECT_EQ(st.TemplateGrid(2, 14), "");
  EXPECT_EQ(st.TemplateGrid(30, 3), "kept");
  EXPECT_EQ(st.TemplateGrid(0, 0), "");

  const TemplateCells before = st.TemplateGrid;
  EXPECT_FALSE(ReadTemplateIntoGrid(T("missing.ZSJ"), st.TemplateGrid));
  EXPECT_EQ(st.TemplateGrid.Cells, before.Cells);
}

TEST_F(TemplateFileTest, LongFileStopsAtTheGridsLastLine) {
  std::vector<std::string> lines(130, "x,1");
  WriteLines(T("Long.ZSJ"), lines);
  ASSERT_TRUE(ReadTemplateIntoGrid(T("Long.ZSJ"), st.TemplateGrid));
  EXPECT_EQ(st.TemplateGrid(120, 2), "1");
}

TEST_F(TemplateFileTest, ApplyShaftFlagsAndWidths) {
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(ReadTemplateIntoGrid(T("A.ZSJ"), st.TemplateGrid));
  st.TemplateGrid(4, 3) = "020";
  st.TemplateGrid(7, 2) = "12.5";  // halves to even
  st.TemplateGrid(24, 13) = "18";  // section 8's twelfth column stands in field 13
  ApplyTemplateGrid(st.TemplateGrid, ShaftTemplateShape(), st.ReportSettings, st.ReportSections);
  const auto& sec = st.ReportSections;
  EXPECT_EQ(st.ReportSettings.TemplateTitle, "題名");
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
    for (int c = 1; c <= 11; ++c) st.TemplateGrid(l, c) = std::to_string(l * 100 + c);
  }
  ReportSectionTable sec;
  sec.ColCount = {0, 3, 2, 10, 1};
  sec.Hidden[2] = 7;
  ApplyTemplateGrid(st.TemplateGrid, *TemplateShapeFor("ZSC"), st.ReportSettings, sec);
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
  const auto list = ListTemplateFiles(st);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].FileName, "A.zsj");
  EXPECT_EQ(list[0].Title, "一番");
  EXPECT_EQ(list[1].FileName, "B.ZSJ");
  EXPECT_EQ(list[1].Title, "二番");
  EXPECT_TRUE(ListTemplateFiles(folder.path() + "nowhere/", "ZSJ", "ZEL8JIKU").empty());
}

TEST_F(TemplateFileTest, ChooseTemplateSetsNameAndApplies) {
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(ChooseTemplate(st, "A.ZSJ"));
  EXPECT_EQ(st.ReportSettings.TemplateName, "A.ZSJ");
  EXPECT_EQ(st.ReportSettings.TemplateTitle, "題名");
  EXPECT_EQ(st.ReportSections.Hidden[2], 1);

  WriteLines(folder.path() + "Outside.ZSJ", ShaftLines("外"));
  for (const char* bad : {"", "../Outside.ZSJ", "..", "sub/A.ZSJ", "missing.ZSJ"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ChooseTemplate(st, bad));
    EXPECT_EQ(st.ReportSettings.TemplateName, "A.ZSJ");
    EXPECT_EQ(st.ReportSettings.TemplateTitle, "題名");
  }
}

TEST_F(TemplateFileTest, WriteKeepsUninterpretedCellsByteForByte) {
  WriteLines(T("A.ZSJ"), ShaftLines("題名"));
  ASSERT_TRUE(ReadTemplateIntoGrid(T("A.ZSJ"), st.TemplateGrid));
  ASSERT_TRUE(WriteTemplateFile(T("B.ZSJ"), st.TemplateGrid, ShaftTemplateShape()));
  EXPECT_EQ(ReadFileBytes(T("B.ZSJ")), ReadFileBytes(T("A.ZSJ")));
}

TEST_F(TemplateFileTest, WrittenCellsCannotShiftFields) {
  st.TemplateGrid(1, 2) = "a,b\r\nc";
  st.TemplateGrid(1, 4) = "ZEL8JIKU";
  ASSERT_TRUE(WriteTemplateFile(T("C.ZSJ"), st.TemplateGrid, ShaftTemplateShape()));
  const auto lines = ReadTextLines(T("C.ZSJ"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 25u);
  EXPECT_EQ((*lines)[0], ",a，bc,,ZEL8JIKU,,,,,,,,");
  EXPECT_EQ((*lines)[1], ",,,,,,,,,,,");
  const auto header = ReadTemplateHeader(T("C.ZSJ"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->ProgramId, "ZEL8JIKU");
}

TEST_F(TemplateFileTest, WriteKeepsCellsPastTheShapesFields) {
  // Twelve columns need field 13; a filled cell past the written fields is
  // not dropped, empty ones add nothing.
  st.TemplateGrid(24, 13) = "18";
  st.TemplateGrid(3, 15) = "x";
  ASSERT_TRUE(WriteTemplateFile(T("D.ZSJ"), st.TemplateGrid, ShaftTemplateShape()));
  const auto lines = ReadTextLines(T("D.ZSJ"));
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[23], ",,,,,,,,,,,,18");
  EXPECT_EQ((*lines)[2], ",,,,,,,,,,,,,,x");
  EXPECT_EQ((*lines)[3], ",,,,,,,,,,,");
}

TEST_F(TemplateFileTest, WriteIntoMissingFolderFails) {
  EXPECT_FALSE(WriteTemplateFile(folder.path() + "nowhere/X.ZSJ", st.TemplateGrid, ShaftTemplateShape()));
}

}  // namespace
}  // namespace zel::report
