// The cam report's plain parts and its designs: the timing chart's picture
// file with the bitmap and the line drawing (golden files), the picture
// caption of the cam designs (scale fitted to the page, none for the chart),
// the cam template shape and the file-name and date heading.
#include "cam/report/cam_report.h"

#include <gtest/gtest.h>


#include "report/template_report.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::cam {
namespace {

void CheckGolden(const std::string& name, const std::string& content) {
  EXPECT_EQ(test::GoldenDifference(content, testing_paths::Fixture("cam/report/golden/" + name)), "");
}

ChartPictureSource SmallChart(int imgColor) {
  ChartPictureSource s;
  s.Caption = "リンク形揺動従節板カム　タイミングチャート";
  s.HeightTwips = 3000;
  s.WidthTwips = 6000;
  s.ImgColor = imgColor;
  s.Range = 10;
  s.Step = 5;
  s.SegStart = {0, 180};
  s.SegEnd = {90, 270};
  s.SegDisp = {10, -10};
  return s;
}

TEST(CamReport, ChartPictureWithTheBitmapAndTheLineDrawing) {
  CheckGolden("chart_bitmap.tmp", ChartPictureFile(SmallChart(0)).Content());
  CheckGolden("chart_lines.tmp", ChartPictureFile(SmallChart(1)).Content());
  // With the bitmap every record stands at 0: no line survives.
  EXPECT_EQ(ChartPictureFile(SmallChart(0)).Content().find("LINE"), std::string::npos);
  const std::string lines = ChartPictureFile(SmallChart(1)).Content();
  // Header −10, −H, W, H; labels " 10" and "-10"; nothing after the last segment.
  EXPECT_NE(lines.find("\r\n-10 \r\n-40 \r\n 120 \r\n 40 \r\n"), std::string::npos);
  EXPECT_NE(lines.find("\" 10\""), std::string::npos);
  EXPECT_NE(lines.find("\"-10\""), std::string::npos);
}

TEST(CamReport, TemplateShapeAndHeading) {
  const report::TemplateShape s = CamTemplateShape();
  EXPECT_EQ(s.Lines, 9);
  EXPECT_EQ(s.Fields, 12);
  EXPECT_EQ(s.WidthLine[1], 3);
  EXPECT_EQ(s.WidthLine[4], 9);
  for (int f : s.FlagLine) EXPECT_EQ(f, 0);
  EXPECT_NO_THROW(CamReportProfile([] {}));
  EXPECT_EQ(report::FileDateHeading("a.Z8C6", 1, 1, {"[", "]", "-"}, {2024, 5, 3}), "[a.Z8C6]-2024/5/3");
  EXPECT_EQ(report::TemplateWhole("2.5"), 2);
  EXPECT_EQ(report::TemplateWhole("3.5"), 4);
}

class CamDesignTest : public ::testing::Test {
 protected:
  CamDesignTest() {
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = 10;
    settings.FontSize = 9;
    settings.ImgScale = 100;
    settings.ImgColor = 1;
    SetCamReportSections(sections);
    TextWriter w;
    w.Line("\"計算タイトル\",\"t\",\"ファイル名，作成日付\",\"\"");
    w.Line("\"COM_DATA\"");
    EXPECT_TRUE(w.Commit(folder.path() + report::kDataFileName));
    for (int k = 1; k <= 4; ++k) sections.Hidden[k] = 1;
  }
  std::string Caption(const std::string& title, double width) {
    report::PictureFileWriter pic({title, 1500, 3000, -width / 2, width / 2, -20, 20}, report::ExtentOrder::Corners);
    pic.Line(-width / 2, 0, width / 2, 0);
    EXPECT_TRUE(pic.Commit(folder.path() + report::kPictureFileName));
    const report::TemplateLayout layout = CamTemplateLayout();
    report::ActRep1 r({folder.path(), &settings, &sections, layout.HideFlags, layout.Design});
    r.Run();
    return r.ReportHeader.Text("LblDspKind").Caption;
  }
  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
};

TEST_F(CamDesignTest, CaptionScaleFitsThePage) {
  EXPECT_EQ(Caption("カム", 300), "カム  倍率=0.63");  // 190 / 300, rounded down
  EXPECT_EQ(Caption("カム", 100), "カム  倍率=1");      // no ×1.2: fits at 100 %
  EXPECT_EQ(Caption("カム　タイミングチャート", 300), "カム　タイミングチャート");
}

}  // namespace
}  // namespace zel::cam
