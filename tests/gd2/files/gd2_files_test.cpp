// The GD² data file and settings file: their line layouts, round trips with
// empty rows and awkward texts, the refusals, and the settings file's
// trailing part taken only when whole.
#include "gd2/files/gd2_data_file.h"
#include "gd2/files/gd2_settings.h"

#include <gtest/gtest.h>

#include "common/textio.h"

namespace zel::gd2 {
namespace {

Gd2Data Sample() {
  Gd2Data d;
  d.Title = "減速機, \"A\" 軸";
  d.Table[0] = {"円柱１", "軸, 本体", "100", "100", "0", "", "", "炭素鋼・合金鋼", "7.85", "1",
                "0.030826878", "0.007706719", " 785.3982", " 6.165376"};
  d.Table[7] = {"円筒", "穴", "50", "20", "100", "0", "", "任意", "7.85", "-1", "-1", "-1", "-1", "-1"};
  return d;
}

TEST(Gd2DataFile, ItsLinesAndARoundTripKeepEveryRowInItsPlace) {
  const std::string content = ComposeGd2DataFile(Sample(), "報告", "一行目\r\n二行目");
  const std::vector<std::string> lines = SplitLines(content);
  ASSERT_EQ(lines.size(), 4u + 280 + 1 + 2);
  EXPECT_EQ(lines[0], "Korvanaゼルヴァ・ＧＤ＾２の計算");
  EXPECT_EQ(lines[1], "Z8GD");
  EXPECT_EQ(lines[2], "Ver8");
  EXPECT_EQ(lines[3], "\"減速機, \"A\" 軸\"");
  EXPECT_EQ(lines[4], "円柱１");
  EXPECT_EQ(lines[4 + 14], "");  // row 1 is empty
  EXPECT_EQ(lines[4 + 7 * 14 + 9], "-1");
  EXPECT_EQ(lines[284], "報告");

  const LoadedGd2File back = ParseGd2DataFile(lines, "a.Z8GD");
  ASSERT_EQ(back.Status, DataFileStatus::Read);
  EXPECT_EQ(back.Data.Title, Sample().Title);
  EXPECT_EQ(back.Data.Table, Sample().Table);  // the name with a comma comes back whole
  EXPECT_EQ(back.Frame->Title, "報告");
  EXPECT_EQ(back.Frame->Comment, "一行目\r\n二行目");
}

TEST(Gd2DataFile, ShortFilesAndForeignFiles) {
  std::vector<std::string> lines = SplitLines(ComposeGd2DataFile(Sample(), "t", "c"));
  // Ending right after the table: taken, without a report title.
  std::vector<std::string> noReport(lines.begin(), lines.begin() + 284);
  LoadedGd2File r = ParseGd2DataFile(noReport, "a.GD1");
  ASSERT_EQ(r.Status, DataFileStatus::Read);
  EXPECT_FALSE(r.Frame->HasReport);
  EXPECT_EQ(r.Data.Table[7][0], "円筒");
  // Ending inside the table: not taken.
  std::vector<std::string> cut(lines.begin(), lines.begin() + 100);
  EXPECT_EQ(ParseGd2DataFile(cut, "a.Z8GD").Status, DataFileStatus::NotUnderstood);
  // Another calculator's file.
  lines[0] = "Korvanaゼルヴァ・軸の応力計算";
  EXPECT_EQ(ParseGd2DataFile(lines, "a.Z8GD").Status, DataFileStatus::Refused);
}

Gd2Settings SettingsSample();

// A row holding a part holds the results the totals add up. A cell of
// numbers written in quotes, as a spreadsheet writes it, is its number, which
// the totals add; a result left blank or holding a text is named at its line
// and nothing is taken, in a data file and in the settings file's last run
// alike. An empty row's results may be blank.
TEST(Gd2Files, APartsCellsOfNumbersHoldWhatTheTotalsCanAdd) {
  const struct {
    int row;
    size_t cell;
    const char* line;
    const char* kept;  // null: refused at the line
  } cases[] = {
      {0, kCellGD2, "\"0.030826878\"", "0.030826878"},
      {0, kCellGD2, " \" 0.030826878 \" ", "0.030826878"},
      {0, kCellMass, "\"6.165376\"", "6.165376"},
      {0, kCellL1, "\"100\"", "100"},
      {0, kCellVolume, " 785.3982", " 785.3982"},
      {0, kCellGD2, "", nullptr},
      {0, kCellGD2, "  ", nullptr},
      {0, kCellI, "\"\"", nullptr},
      {0, kCellMass, ".", nullptr},
      {7, kCellVolume, "", nullptr},
      {0, kCellGD2, "0.03 kgf", nullptr},
      {1, kCellGD2, "", ""},
      {1, kCellGD2, "\"\"", ""},
  };
  const Gd2Data sample = Sample();
  const std::vector<std::string> dataLines = SplitLines(ComposeGd2DataFile(sample, "t", "c"));
  const std::vector<std::string> settingsLines = SplitLines(ComposeGd2Settings(SettingsSample()));
  for (const auto& c : cases) {
    const size_t offset = static_cast<size_t>(c.row) * kCells + c.cell;
    const std::string shown = std::to_string(c.row) + "/" + std::to_string(c.cell) + " \"" + c.line + "\"";
    std::vector<std::string> data = dataLines;
    data[3 + 1 + offset] = c.line;
    const LoadedGd2File read = ParseGd2DataFile(data, "a.Z8GD");
    std::vector<std::string> settings = settingsLines;
    settings[10 + 1 + offset] = c.line;
    Gd2Settings last;
    const SettingsNotes notes = ReadGd2Settings(settings, last);
    if (!c.kept) {
      EXPECT_EQ(read.Status, DataFileStatus::NotUnderstood) << shown;
      EXPECT_EQ(read.Fault.Line, static_cast<int>(4 + 1 + offset)) << shown;
      EXPECT_EQ(read.Fault.Why.rfind("この行は数値です（", 0), 0u) << shown << " " << read.Fault.Why;
      EXPECT_EQ(notes.DamagedLine, static_cast<int>(11 + 1 + offset)) << shown;
      EXPECT_TRUE(notes.DataSetLost) << shown;
      EXPECT_EQ(last.Table, PartsTable()) << shown;
      continue;
    }
    PartsTable expected = sample.Table;
    expected[static_cast<size_t>(c.row)][c.cell] = c.kept;
    ASSERT_EQ(read.Status, DataFileStatus::Read) << shown;
    EXPECT_EQ(read.Data.Table, expected) << shown;
    EXPECT_FALSE(notes.Say()) << shown;
    EXPECT_EQ(last.Table, expected) << shown;
    // The totals add the quoted number as the window shows the row.
    const std::array<double, 4> sums = SumTotals(read.Data.Table);
    EXPECT_EQ(sums, SumTotals(expected)) << shown;
    if (c.row == 0 && c.cell == kCellGD2) EXPECT_DOUBLE_EQ(sums[0], 0.030826878 - 1) << shown;
  }
}

Gd2Settings SettingsSample() {
  Gd2Settings s;
  s.WindowLeft = 1200;
  s.WindowTop = 300;
  s.PreViewRect = {0, 0, 15000, 11000};
  s.LastDataFolder = "/w/Sample";
  s.PdfFolder = "/w/pdf";
  s.LastCsvFolder = "/w/csv";
  s.LastHtmlFolder = "/w/html";
  s.Title = "題, 名";
  s.Table = Sample().Table;
  s.FontSize = 8;
  s.MarginLeft = s.MarginRight = s.MarginTop = s.MarginBottom = 10;
  s.LineSpacing = 0.4;
  s.RowShading = 1;
  s.TemplateName = "Mine.ZSQ";
  s.ImgPos = 1;
  s.SunCadIndex = 1;
  s.SunRoundIndex = 3;
  s.SpareText = "spare";
  s.HeadingFileName = "a.Z8GD";
  s.SpareNumber = 2;
  s.FileFlag = 0;
  s.DateFlag = 1;
  s.Delims = {"<", ">", "/"};
  s.ReportTitle = "報告";
  s.Comment = "a\r\nb";
  return s;
}

TEST(Gd2SettingsFile, ItsLinesAndARoundTrip) {
  const Gd2Settings s = SettingsSample();
  const std::vector<std::string> lines = SplitLines(ComposeGd2Settings(s));
  ASSERT_EQ(lines.size(), 312u + 1);
  EXPECT_EQ(lines[10], "\"題, 名\"");
  EXPECT_EQ(lines[11], "円柱１");
  EXPECT_EQ(lines[298], "Mine.ZSQ");
  EXPECT_EQ(lines[310], "報告");
  Gd2Settings back;
  ReadGd2Settings(lines, back);
  EXPECT_TRUE(back.HasWindowPlace);
  EXPECT_EQ(back.WindowLeft, 1200);
  EXPECT_EQ(back.PreViewRect.Height, 11000);
  EXPECT_EQ(back.Title, s.Title);
  EXPECT_EQ(back.Table, s.Table);
  EXPECT_DOUBLE_EQ(back.LineSpacing, 0.4);
  EXPECT_EQ(back.TemplateName, "Mine.ZSQ");
  EXPECT_EQ(back.SunRoundIndex, 3);
  EXPECT_EQ(back.FileFlag, 0);
  EXPECT_EQ(back.Delims[2], "/");
  EXPECT_EQ(back.Comment, "a\r\nb");
}

TEST(Gd2SettingsFile, ATemplateNameWithACommaComesBackWhole) {
  Gd2Settings s = SettingsSample();
  s.TemplateName = "減速機, 軸.ZSQ";
  const std::string written = ComposeGd2Settings(s);
  Gd2Settings back;
  ReadGd2Settings(SplitLines(written), back);
  EXPECT_EQ(back.TemplateName, "減速機, 軸.ZSQ");
  EXPECT_EQ(ComposeGd2Settings(back), written);
}

// The report's look comes back in the full precision it is written in, and
// a value the report window would not show (a font size or a line spacing
// off its lists, a margin outside its boxes' range) is named by its line and
// not taken; the lines after it are.
TEST(Gd2SettingsFile, TheReportLookTakesOnlyWhatItsWindowShows) {
  Gd2Settings s = SettingsSample();
  s.MarginLeft = 12.3456789;
  s.MarginRight = 15.5;
  s.LineSpacing = 1.2;
  const std::vector<std::string> lines = SplitLines(ComposeGd2Settings(s));
  ASSERT_EQ(lines[291], " 8 ");  // the font size; the margins and the spacing follow
  Gd2Settings back;
  EXPECT_FALSE(ReadGd2Settings(lines, back).Say());
  EXPECT_EQ(back.MarginLeft, 12.3456789);
  for (const auto& [index, text] : std::vector<std::pair<size_t, std::string>>{
           {291, " 2 "}, {292, " -100 "}, {293, " 200 "}, {296, " .45 "}}) {
    std::vector<std::string> bad = lines;
    bad[index] = text;
    Gd2Settings r;
    r.FontSize = 8;
    r.MarginLeft = r.MarginRight = 10;
    r.LineSpacing = 0.4;
    EXPECT_EQ(ReadGd2Settings(bad, r).DamagedLine, static_cast<int>(index) + 1) << text;
    EXPECT_EQ(r.FontSize, index == 291 ? 8 : s.FontSize) << text;
    EXPECT_EQ(r.MarginLeft, index == 292 ? 10 : s.MarginLeft) << text;
    EXPECT_EQ(r.MarginRight, index == 293 ? 10 : s.MarginRight) << text;
    EXPECT_EQ(r.LineSpacing, index == 296 ? 0.4 : s.LineSpacing) << text;
    EXPECT_EQ(r.Table, s.Table) << text;
    EXPECT_EQ(r.ReportTitle, s.ReportTitle) << text;
  }
}

TEST(Gd2SettingsFile, AShortTailKeepsTheDefaultsAndAShortFileKeepsTheRest) {
  std::vector<std::string> lines = SplitLines(ComposeGd2Settings(SettingsSample()));
  Gd2Settings defaults;
  defaults.ReportTitle = "既定";
  // Nine lines after the fixed part: the trailing values stay.
  std::vector<std::string> shortTail(lines.begin(), lines.begin() + 302 + 9);
  Gd2Settings s = defaults;
  ReadGd2Settings(shortTail, s);
  EXPECT_EQ(s.TemplateName, "Mine.ZSQ");
  EXPECT_EQ(s.ReportTitle, "既定");
  EXPECT_EQ(s.FileFlag, 1);
  // A file that ends in the table: named; what comes before the table is
  // taken, the table (the data set) is taken whole or not at all.
  std::vector<std::string> cut(lines.begin(), lines.begin() + 20);
  s = defaults;
  const SettingsNotes notes = ReadGd2Settings(cut, s);
  EXPECT_EQ(notes.MissingLine, 21);
  EXPECT_TRUE(notes.DataSetLost);
  EXPECT_EQ(s.Table[0][0], "");
  EXPECT_EQ(s.LastDataFolder, SettingsSample().LastDataFolder);
  EXPECT_EQ(s.TemplateName, "");
  // An empty file: no window place.
  s = defaults;
  EXPECT_TRUE(ReadGd2Settings({}, s).Empty);
  EXPECT_FALSE(s.HasWindowPlace);
}

}  // namespace
}  // namespace zel::gd2
