// The chain's outputs against golden files: the report hand-off data with a
// two-line and an empty comment, the vector picture, the CSV without the
// unnamed rows, the HTML page from the shipped templates, the drawing file
// with its second layer from entry 9 and the DXF with empty layer settings,
// which python3-ezdxf reads with a clean audit. Set ZEL_UPDATE_GOLDEN=1 to
// rewrite the golden files after a deliberate change.
#include <gtest/gtest.h>

#include <filesystem>

#include "chain/outputs/chain_outputs.h"
#include "common/output_files.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

using namespace zel;

namespace {

std::string Golden(const std::string& name) { return testing_paths::Fixture("chain/outputs/golden/" + name); }

void ExpectGolden(const std::string& name, const std::string& bytes) {
  EXPECT_EQ(test::GoldenDifference(bytes, Golden(name)), "");
}

// Rows as the selection gives them: 13, 23 and 28 without a name.
void FillRows(ChainResultRows& names, ChainResultRows& values) {
  for (int i = 1; i <= kResultRows; ++i) {
    if (i == 13 || i == 23 || i == 28) continue;
    names[i] = "項目" + std::to_string(i);
    values[i] = " " + std::to_string(i * 10);
  }
  names[1] = "伝動条件";
  values[1] = "";
}

// A small drawing: two pitch circles, four centre marks, two spans, then a
// pin circle, a plate arc and an offset side.
ChainLayout SmallLayout() {
  ChainLayout l;
  l.ImgXMin = -60;
  l.ImgXMax = 160;
  l.ImgYMin = -110;
  l.ImgYMax = 110;
  EntityList& e = l.List;
  e.AddCircle(0, 0, 34.5579);
  e.AddCircle(100, 0, 68.821);
  e.AddLine(-5, 0, 5, 0);
  e.AddLine(0, -5, 0, 5);
  e.AddLine(95, 0, 105, 0);
  e.AddLine(100, -5, 100, 5);
  e.AddLine(-1.2, 34.5, 97.6, 68.8);
  e.AddLine(-1.2, -34.5, 97.6, -68.8);
  e.AddCircle(0, 34.5579, 3.96);
  e.AddArc(2.5, 30.2, 0, 34.5579, -2.5, 30.2);
  e.AddLine(25.0063, -4.9845, 37.6276, -5.9814);
  l.PathEntries = 8;
  return l;
}

double HalfEm(const std::string& text) {
  double w = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += n == 1 ? 1.5 : 3;  // mm: a narrow measure of fixed metrics
    i += n;
  }
  return w;
}

struct Fixture {
  TempFolder dir;
  ReportState report;
  ChainResultRows names, values;
  ChainLayout layout = SmallLayout();
  ChainReportSource src;
  Fixture() {
    FillRows(names, values);
    src.BaseCaption = "チェーンの計算";
    src.WindowCaption = "チェーンの計算 - [駆動.Z8CH]";
    src.Names = &names;
    src.Values = &values;
    src.Layout = &layout;
    src.PictureHeightTwips = 6000;
    src.PictureWidthTwips = 9000;
    src.SaveBitmap = [](const std::string& path) {
      WriteBytes(path, "BM");
      return true;
    };
    src.Measure = [](double) { return report::TextWidthMm(HalfEm); };
    src.Date = {2026, 4, 5};
    report.ReportSettings.Title = "駆動チェーン";
    report.ReportSettings.MarginLeft = 10;
    report.ReportSettings.MarginRight = 10;
  }
  std::string Path(const std::string& name) const { return dir.path() + name; }
};

}  // namespace

TEST(ChainOutputs, ReportHandoffFiles) {
  Fixture f;
  f.report.ReportSettings.Comment = "一行目\r\n二行目";
  SaveChainPreViewData(f.report, f.dir.path(), f.src);
  EXPECT_EQ(f.report.ReportSections.CommentLines, 2);
  ExpectGolden("ZEL8DATA_two_lines.TMP", ReadBytes(f.Path("ZEL8DATA.TMP")));
  ExpectGolden("ZEL8IMG.TMP", ReadBytes(f.Path("ZEL8IMG.TMP")));
  f.report.ReportSettings.Comment.clear();
  SaveChainPreViewData(f.report, f.dir.path(), f.src);
  EXPECT_EQ(f.report.ReportSections.CommentLines, 0);
  ExpectGolden("ZEL8DATA_empty.TMP", ReadBytes(f.Path("ZEL8DATA.TMP")));
}

TEST(ChainOutputs, CommentCutAtThePrintedWidth) {
  Fixture f;
  // 190 mm between the margins hold 63 full-width characters of 3 mm.
  std::string kanji;
  for (int i = 0; i < 100; ++i) kanji += "字";
  f.report.ReportSettings.Comment = kanji;
  SaveChainPreViewData(f.report, f.dir.path(), f.src);
  EXPECT_EQ(ChainCommentWidth(f.report.ReportSettings), 190);
  EXPECT_EQ(f.report.ReportSections.CommentLines, 2);
  // Margins wider than the page still put one character on each line, and end.
  f.report.ReportSettings.MarginLeft = 150;
  f.report.ReportSettings.MarginRight = 150;
  f.report.ReportSettings.Comment = "字字字";
  SaveChainPreViewData(f.report, f.dir.path(), f.src);
  EXPECT_EQ(f.report.ReportSections.CommentLines, 3);
}

TEST(ChainOutputs, CsvAndClipboard) {
  Fixture f;
  const ChainOutputHeading heading{"チェーンの計算", "駆動チェーン", "駆動.Z8CH 2026/4/5", "一行目\r\n\"二\"行目"};
  TextWriter csv;
  WriteChainCsv(csv, f.names, f.values, heading);
  ASSERT_TRUE(csv.Commit(f.Path("out.csv")));
  ExpectGolden("chain.csv", ReadBytes(f.Path("out.csv")));
  const std::string clip = PasteText(ChainPasteRows(f.names, f.values, {}, {"チェーンの計算", "題", "", ""}));
  EXPECT_EQ(clip.find("項目13"), std::string::npos);
  EXPECT_NE(clip.find("項目12\t 120\r\n"), std::string::npos);
  const std::string tail = "\r\n出力コメント\t\r\n";
  EXPECT_EQ(clip.substr(clip.size() - tail.size()), tail);
}

TEST(ChainOutputs, HtmlFromTheShippedTemplates) {
  Fixture f;
  const auto templates =
      ReadHtmlTemplates(testing_paths::ShippedData(), kChainHtmlPage, kChainHtmlTable, kChainHtmlKeywords);
  ASSERT_TRUE(templates);
  EXPECT_EQ(HtmlPictureName("result.html"), "result.bmp");
  for (const std::string comment : {"一行目\r\n二行目", ""}) {
    HtmlPageContent content;
    content.FileDateText = "駆動.Z8CH 2026/4/5";
    content.Title = "駆動<チェーン>";
    content.PictureName = HtmlPictureName("result.html");
    content.Keyword = [&](const std::string& line) {
      return ChainHtmlKeyword(line, f.names, f.values, comment, templates->Table);
    };
    std::string page;
    for (const std::string& line : ComposeHtmlPage(*templates, content)) page += line + "\n";
    ExpectGolden(comment.empty() ? "result_empty.html" : "result.html", page);
    EXPECT_NE(page.find("<IMG SRC=\"result.bmp\">"), std::string::npos);
    if (comment.empty()) EXPECT_NE(page.find("\n無し\n"), std::string::npos);
    else EXPECT_NE(page.find("一行目<BR>二行目"), std::string::npos);
    EXPECT_EQ(page.find("項目13"), std::string::npos);
  }
}

TEST(ChainOutputs, DrawingFileAndDxfOnTwoLayers) {
  Fixture f;
  TextWriter cad;
  WriteChainCadDrawing(cad, f.layout.List, {{"ピッチライン", "リンク形状"}, {"1", "3"}});
  ASSERT_TRUE(cad.Commit(f.Path(kCadDrawFileName)));
  const std::string drawing = ReadCp932Text(f.Path(kCadDrawFileName));
  ExpectGolden("CADDRAW.DAT", ReadBytes(f.Path(kCadDrawFileName)));
  // The second LAYER record stands after the eighth entry's record.
  const size_t second = drawing.find("LAYER", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(drawing.find("CIRCLE", drawing.rfind("LINE", second)), drawing.find("CIRCLE", second));
  EXPECT_NE(drawing.find("LAYER\r\nリンク形状\r\n3\r\nCIRCLE"), std::string::npos);

  TextWriter dxf;
  DxfStyle last{"x", "9"};
  WriteChainDxf(dxf, f.layout.List, {}, &last);
  ASSERT_TRUE(dxf.Commit(f.Path("chain.dxf")));
  ExpectGolden("chain.dxf", ReadBytes(f.Path("chain.dxf")));
  EXPECT_EQ(last.layer, "");
  const EzdxfReading r = ReadWithEzdxf(f.Path("chain.dxf"));
  EXPECT_EQ(r.status, 0) << r.output;
}
