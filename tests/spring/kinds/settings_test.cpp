// The settings file of each spring kind over the shared spring settings:
// one run's file read by the next, the tail used only whole, lines carried
// over as read, a long comment, short and damaged files, and no file at
// all.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files.h"
#include "platform/fake_platform.h"
#include "tests/spring/kinds/file_kinds.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::testing_kinds {
namespace {

// The state a start has before it reads the file (the load handler's
// defaults).
void StartDefaults(ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.FileFlag = 1;
  rs.DateFlag = 1;
  rs.Delims = {"[", "]", "-"};
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
  rs.ImgScale = 100;
  st.Report.ReportSections.ColWidth[1][1] = 40;
  st.Report.ReportSections.ColWidth[1][2] = 80;
}

template <typename Kind>
class SpringSettingsFile : public ::testing::Test {
 protected:
  SpringSettingsFile() {
    st.StartUp.WorkPath = dir.path();
    StartDefaults(st);
    // A start reads its settings beside its material table, whose rows the
    // material line names.
    std::filesystem::copy_file(testing_paths::ShippedData(std::string("Default/") + Kind::Facts.MaterialTable),
                               dir.path() + Kind::Facts.MaterialTable);
  }
  ScopedFakePlatform fake;
  TempFolder dir;
  ProgramState st;
  typename Kind::Settings settings;
  typename Kind::Data data;

  std::vector<std::string> Composed() { return SplitLines(Kind::ComposeSettings(settings, data, st)); }
};
TYPED_TEST_SUITE(SpringSettingsFile, SpringFileKinds, KindName);

TYPED_TEST(SpringSettingsFile, OneRunsFileReadByTheNextGivesTheSameState) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  auto& settings = this->settings;
  settings.Left = 1500;
  settings.Top = 750.5;
  settings.Width = 16000;
  settings.Height = 11000;
  settings.DataFolder = "/d/データ/";
  settings.BmpFolder = "/d/bmp/";
  settings.CsvFolder = "/d/csv/";
  settings.HtmlFolder = "/d/html/";
  settings.DxfFolder = "/d/dxf/";
  settings.MaterialRow = 5;
  settings.BoxTexts = BoxTextsOf(sample);
  const std::array<int, 3> slots = {1, 7, 1};
  for (size_t i = 0; i < slots.size(); ++i) *Kind::Slots(settings)[i] = slots[i];
  this->data = sample;
  this->data.*Kind::Fields.MaterialRow = 5;
  this->data.*Kind::Fields.Calculated = 1;
  // Every value away from the start's defaults.
  ProgramState& st = this->st;
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.PreViewRect = {100, 200, 12000, 9000};
  rs.PdfFolder = "/d/pdf/";
  rs.ImgColor = 1;
  rs.FontSize = 10.5;
  rs.MarginLeft = 12;
  rs.MarginRight = 13;
  rs.MarginTop = 14;
  rs.MarginBottom = 15;
  rs.LineSpacing = 0.6;
  rs.RowShading = 1;
  rs.ImgScale = 80;
  rs.ImgPos = 1;
  st.Report.ReportSections.ColWidth[1][1] = 45;
  st.Report.ReportSections.ColWidth[1][2] = 85;
  st.Assist.SunCadIndex = 1;
  st.Assist.SunRoundIndex = 3;
  rs.HeadingFileName = "ばね.Z8S2";
  rs.FileFlag = 0;
  rs.DateFlag = 0;
  rs.Delims = {"<", ">", "/"};
  st.StartUp.LayerNames[0] = "ばね";
  st.StartUp.LayerColors[0] = "3";
  rs.Title = "ばねの題";
  rs.Comment = "一行目\r\n\r\n三行目";
  ASSERT_TRUE(Kind::SaveSettings(settings, this->data, st));
  const std::vector<std::string> written = *ReadTextLines(this->dir.path() + Kind::Facts.SettingsFile);
  ASSERT_EQ(written.size(), Kind::Facts.TitleLine + 3);
  EXPECT_EQ(written[14], " 5 ");  // the material row, line 15
  EXPECT_EQ(written[Kind::Facts.FirstBoxLine - 1], settings.BoxTexts[0]);
  EXPECT_EQ(written[Kind::Facts.FirstSlotLine - 1], " 1 ");
  EXPECT_EQ(written[Kind::Facts.FirstSlotLine], " 7 ");
  EXPECT_EQ(written[Kind::Facts.TitleLine - 1], "ばねの題");

  ProgramState next;
  next.StartUp.WorkPath = this->dir.path();
  StartDefaults(next);
  typename Kind::Settings s2;
  typename Kind::Data d2;
  ASSERT_TRUE(Kind::ReadSettings(s2, d2, next));
  EXPECT_EQ(s2.Left, 1500);
  EXPECT_EQ(s2.Top, 750.5);
  EXPECT_EQ(s2.Width, 16000);
  EXPECT_EQ(s2.Height, 11000);
  EXPECT_EQ(s2.DataFolder, "/d/データ/");
  EXPECT_EQ(s2.DxfFolder, "/d/dxf/");
  EXPECT_EQ(next.Report.ReportSettings.PdfFolder, "/d/pdf/");
  EXPECT_EQ(s2.MaterialRow, 5);
  EXPECT_EQ(d2.*Kind::Fields.MaterialRow, 5);
  EXPECT_EQ(s2.BoxTexts, settings.BoxTexts);
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(*Kind::Slots(s2)[i], slots[i]) << i;
  EXPECT_EQ(d2.*Kind::Fields.UnitSystem, kUnitEngineering);
  EXPECT_EQ(d2.UnitFactor, 1.0);
  for (const auto& option : Kind::Options) EXPECT_EQ(d2.*option.Field, this->data.*option.Field);
  for (size_t i = 0; i < Kind::Held(sample).size(); ++i) EXPECT_EQ(*Kind::Held(d2)[i], *Kind::Held(sample)[i]) << i;
  // The values are back, but they are not the results of the inputs shown.
  EXPECT_EQ(d2.*Kind::Fields.Calculated, 0);
  const ReportSettingsRecord& r2 = next.Report.ReportSettings;
  EXPECT_EQ(r2.PreViewRect.Width, 12000);
  EXPECT_EQ(r2.FontSize, 10.5);
  EXPECT_EQ(r2.MarginBottom, 15);
  EXPECT_EQ(r2.LineSpacing, 0.6);
  EXPECT_EQ(r2.ImgScale, 80);
  EXPECT_EQ(r2.ImgPos, 1);
  EXPECT_EQ(next.Report.ReportSections.ColWidth[1][2], 85);
  EXPECT_EQ(next.Assist.SunRoundIndex, 3);
  EXPECT_EQ(r2.HeadingFileName, "ばね.Z8S2");
  EXPECT_EQ(r2.FileFlag, 0);
  EXPECT_EQ(r2.Delims[2], "/");
  EXPECT_EQ(next.StartUp.LayerNames[0], "ばね");
  EXPECT_EQ(r2.Title, "ばねの題");
  EXPECT_EQ(r2.Comment, "一行目\r\n\r\n三行目");
  // Written again, the same file.
  EXPECT_EQ(SplitLines(Kind::ComposeSettings(s2, d2, next)), written);
}

// The tail (the carried text to the title) is used only when all eleven
// lines and at least one comment line are there.
TYPED_TEST(SpringSettingsFile, ATailOfElevenLinesIsNotUsed) {
  using Kind = TypeParam;
  this->st.Report.ReportSettings.Title = "題";
  this->st.Report.ReportSettings.FileFlag = 0;
  this->st.StartUp.LayerNames[0] = "L";
  auto lines = this->Composed();
  lines.resize(Kind::Facts.TitleLine);  // the comment line missing
  ProgramState next;
  StartDefaults(next);
  typename Kind::Settings s2;
  Kind::ApplySettings(lines, s2, this->data, next);
  EXPECT_EQ(next.Report.ReportSettings.Title, "");
  EXPECT_EQ(next.Report.ReportSettings.FileFlag, 1);
  EXPECT_EQ(next.Report.ReportSettings.Delims[0], "[");
  EXPECT_EQ(next.StartUp.LayerNames[0], "");
  EXPECT_EQ(s2.ReservedNumber, 2);
  // An empty comment line counts.
  lines.push_back("");
  Kind::ApplySettings(lines, s2, this->data, next);
  EXPECT_EQ(next.Report.ReportSettings.Title, "題");
  EXPECT_EQ(next.Report.ReportSettings.FileFlag, 0);
}

TYPED_TEST(SpringSettingsFile, LinesCarriedOverAreWrittenBackAsRead) {
  using Kind = TypeParam;
  this->data = Kind::SampleSpring();
  auto lines = this->Composed();
  ASSERT_EQ(lines.size(), Kind::Facts.TitleLine + 1);
  // The second picture-option slot, the carried text (ten lines above the
  // title) and the reserved number (eight above).
  lines[Kind::Facts.FirstSlotLine] = " 7 ";
  lines[Kind::Facts.TitleLine - 11] = "何かの文字";
  lines[Kind::Facts.TitleLine - 9] = " 5 ";
  typename Kind::Settings s2;
  typename Kind::Data d2;
  Kind::ApplySettings(lines, s2, d2, this->st);
  EXPECT_EQ(*Kind::Slots(s2)[1], 7);
  EXPECT_EQ(s2.CarriedText, "何かの文字");
  EXPECT_EQ(s2.ReservedNumber, 5);
  EXPECT_EQ(SplitLines(Kind::ComposeSettings(s2, d2, this->st)), lines);
}

// The second picture slot keeps the winding as well as what it carried: a
// left-hand spring writes 1, a right-hand one what the slot held but a 1;
// the next start reads the winding back.
TYPED_TEST(SpringSettingsFile, TheSecondPictureSlotKeepsTheWinding) {
  using Kind = TypeParam;
  const struct {
    int held, arcReverse;
    const char* written;
  } cases[] = {{0, 1, " 1 "}, {0, 0, " 0 "}, {7, 0, " 7 "}, {7, 1, " 1 "}, {1, 0, " 0 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + " held, winding " + std::to_string(c.arcReverse));
    this->data = Kind::SampleSpring();
    this->data.ArcReverse = c.arcReverse;
    *Kind::Slots(this->settings)[1] = c.held;
    const auto lines = this->Composed();
    EXPECT_EQ(lines[Kind::Facts.FirstSlotLine], c.written);
    typename Kind::Settings s2;
    typename Kind::Data d2;
    d2.ArcReverse = 1 - c.arcReverse;
    Kind::ApplySettings(lines, s2, d2, this->st);
    EXPECT_EQ(d2.ArcReverse, c.arcReverse);
    EXPECT_EQ(SplitLines(Kind::ComposeSettings(s2, d2, this->st)), lines);
  }
}

TYPED_TEST(SpringSettingsFile, ACommentOfMoreThanEightyNineLinesComesBackWhole) {
  using Kind = TypeParam;
  std::string comment;
  for (int i = 1; i <= 150; ++i) comment += (i > 1 ? "\r\n" : "") + std::to_string(i) + "行目";
  this->st.Report.ReportSettings.Comment = comment;
  const auto lines = this->Composed();
  EXPECT_EQ(lines.size(), Kind::Facts.TitleLine + 150u);
  ProgramState next;
  typename Kind::Settings s2;
  Kind::ApplySettings(lines, s2, this->data, next);
  EXPECT_EQ(next.Report.ReportSettings.Comment, comment);
}

// A short or damaged file is named; what it holds before the damage or its
// end is taken, the data set (material row to the held values) only whole,
// and nothing from a damaged line on, nor from the data set on when the
// damage comes after it began.
TYPED_TEST(SpringSettingsFile, ShortFilesAndUnreadableLinesKeepTheirValues) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  this->data = sample;
  const auto lines = this->Composed();
  const size_t firstHeld = Kind::Facts.FirstBoxLine - 1 + BoxTextsOf(sample).size();
  auto cut = [&](size_t keep) { return std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep)); };
  auto spoilt = [&](size_t index, std::string text) {
    auto bad = lines;
    bad[index] = std::move(text);
    return bad;
  };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int damaged, missing;
    bool hasPlace, hasTop;
  };
  const Case cases[] = {
      {"empty", cut(0), 0, 1, false, false},
      {"one line", cut(1), 0, 2, true, false},
      {"cut before the material row", cut(14), 0, 15, true, true},
      {"cut after the material row", cut(15), 0, 16, true, true},
      {"a text for the left", spoilt(0, "left"), 1, 0, false, false},
      {"a unit system beyond its set", spoilt(15, " 7 "), 16, 0, true, true},
      {"an option beyond its set", spoilt(Kind::Facts.OptionLine - 1, " 9 "), static_cast<int>(Kind::Facts.OptionLine), 0,
       true, true},
      {"a text for a held value", spoilt(firstHeld, "x"), static_cast<int>(firstHeld) + 1, 0, true, true},
      {"a text for a picture option", spoilt(Kind::Facts.FirstSlotLine - 1, "x"),
       static_cast<int>(Kind::Facts.FirstSlotLine), 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typename Kind::Settings s2;
    typename Kind::Data d2;
    d2.*Kind::Fields.Option = 2;
    *Kind::Held(d2)[0] = 3;
    const SettingsNotes notes = Kind::ApplySettings(c.lines, s2, d2, this->st);
    EXPECT_EQ(notes.DamagedLine, c.damaged);
    EXPECT_EQ(notes.MissingLine, c.missing);
    EXPECT_TRUE(notes.DataSetLost);
    EXPECT_EQ(s2.Left.has_value(), c.hasPlace);
    EXPECT_EQ(s2.Top.has_value(), c.hasTop);
    // The data set keeps its values: the material row of a first start, the
    // option and the held value as they were, the unit system's factor.
    EXPECT_EQ(s2.MaterialRow, 4);
    EXPECT_EQ(d2.*Kind::Fields.Option, 2);
    EXPECT_EQ(*Kind::Held(d2)[0], 3);
    EXPECT_EQ(d2.*Kind::Fields.UnitSystem, kUnitSI);
    EXPECT_EQ(d2.UnitFactor, 9.80665);
  }
}

TYPED_TEST(SpringSettingsFile, NoFileReadsNothing) {
  using Kind = TypeParam;
  EXPECT_FALSE(Kind::ReadSettings(this->settings, this->data, this->st));
  EXPECT_EQ(this->settings.MaterialRow, 4);
  EXPECT_FALSE(this->settings.Left.has_value());
}

}  // namespace
}  // namespace zel::testing_kinds
