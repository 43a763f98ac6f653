// The heading of both report families between wide margins: a long title,
// the file-name and date line and a long caption line (a calculator that puts
// its own title into the caption) each lie within the printable width, on
// the page, and print every character, read back from a PDF with poppler's
// pdftotext cropped to the text's box. The PDFs stay in the build tree for
// looking at.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "report/fixed_list_report.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/template_report.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/report/report_ops.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::report {
namespace {

namespace fs = std::filesystem;

bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The text without blanks (half or full width) and line ends: pdftotext
// spaces out and breaks lines where the painter wrapped.
std::string Compact(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\u3000") == 0) {
      i += 2;
    } else if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' && text[i] != '\f') {
      out += text[i];
    }
  }
  return out;
}

// The text poppler reads from page 1 of `pdf` inside the box of `op`, given
// in twips (a point is 20 twips; pdftotext crops in points at 72 dpi), in
// the order it was drawn (a hyphen at a line's end is kept).
std::string PdfTextIn(const std::string& pdf, const TextOp& op, const std::string& scratch) {
  const auto pt = [](double twips) { return std::to_string(static_cast<long>(std::floor(twips / 20))); };
  const auto ptUp = [](double twips) { return std::to_string(static_cast<long>(std::ceil(twips / 20))); };
  const std::string command = "pdftotext -q -raw -r 72 -f 1 -l 1 -x " + pt(op.Left) + " -y " + pt(op.Top) + " -W " +
                              ptUp(op.Width) + " -H " + ptUp(op.Height) + " '" + pdf + "' '" + scratch + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(scratch, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return Compact(ss.str());
}

const std::string kTitle =  // 116 characters, no blank to wrap at
    "圧縮コイルばね試作第3号機の設計計算書：ばね定数・最大応力・座屈の見直し案A-B-C比較検討結果報告（第2版）承認用控え一式"
    "SWP-A線径φ2.6有効巻数7.5自由長48mm密着長21mm端部研削あり初張力なし荷重点P1-P2(改3)";
const std::string kDate = "[圧縮ばね試作3号機.Z8CS] 2026/12/16";
// A caption line that carries the calculation's title after its kind.
const std::string kCaption = "ＧＤ＾２の計算　　計算タイトル＝" + kTitle;

class ReportHeadingTest : public ::testing::Test {
 protected:
  ReportHeadingTest() {
    settings.MarginTop = settings.MarginBottom = 10;
    settings.FontSize = 9;
    settings.LineSpacing = 1;
    settings.ImgScale = 100;
  }

  // The hand-off files: the title and the line, and the picture with
  // `caption`.
  void WriteHandOff(const std::string& caption) {
    TextWriter data;
    data.Line("\"計算タイトル\",\"" + kTitle + "\",\"ファイル名，作成日付\",\"" + kDate + "\"");
    EXPECT_TRUE(data.Commit(folder.path() + kDataFileName));
    PictureFileWriter picture({caption, 1500, 3000, 0, 100, -10, 10});
    picture.Line(0, -10, 100, 10);  // the drawing's corner to corner
    EXPECT_TRUE(picture.Commit(folder.path() + kPictureFileName));
    QImage bmp(200, 100, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    EXPECT_TRUE(bmp.save(QString::fromStdString(folder.path() + kPictureBitmapName), "BMP"));
  }

  // The title, the file-name and date line and the caption line of `doc`,
  // written to `pdf`, between margins of `margin` mm left and right.
  void CheckHeading(const FinishedReport& doc, const std::string& pdf, int margin, const std::string& caption) {
    const double left = margin * kTwipsPerMm, right = kA4WidthTwips - margin * kTwipsPerMm;
    const double bottom = kA4HeightTwips - settings.MarginBottom * kTwipsPerMm;
    const std::vector<TextOp> texts = testing_ops::OpsOf<TextOp>(doc);
    const auto line = std::find_if(texts.begin(), texts.end(), [](const TextOp& t) { return t.Text.starts_with("["); });
    ASSERT_NE(line, texts.end());
    const auto kind = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) { return t.Text.starts_with(caption); });
    ASSERT_NE(kind, texts.end());
    for (const TextOp& op : {testing_ops::TextOf(doc, kTitle), *line, *kind}) {
      SCOPED_TRACE(op.Text);
      EXPECT_GE(op.Left, left - 1e-6);
      EXPECT_LE(op.Left + op.Width, right + 1e-6);
      EXPECT_LE(op.Top + op.Height, bottom);
      // Whole in its box at a size that reads, the title down to the line's 9 pt.
      if (op.MultiLine) {
        EXPECT_GE(op.font.Size, 9);
        EXPECT_LE(WrappedTextHeight(op.font, op.Text, op.Width), op.Height);
      } else {
        EXPECT_GE(FittedTextSize(op.font, op.Text, op.Width), 9);
      }
      EXPECT_EQ(PdfTextIn(pdf, op, folder.path() + "crop.txt"), Compact(op.Text));
    }
    // The picture below the caption line, however many lines it took.
    for (const ImageOp& image : testing_ops::OpsOf<ImageOp>(doc)) EXPECT_GE(image.Top, kind->Top + kind->Height - 0.5);
    for (const LineOp& l : testing_ops::OpsOf<LineOp>(doc)) EXPECT_GE(std::min(l.Y1, l.Y2), kind->Top + kind->Height - 0.5);
    // The line keeps its start, its extension and its date; only a
    // printable width too narrow for it leaves out its middle, and one too
    // narrow for those holds it whole on rows of its own.
    EXPECT_TRUE(line->Text == kDate || line->Text.find("…") != std::string::npos) << line->Text;
    EXPECT_TRUE(line->Text.ends_with(".Z8CS] 2026/12/16")) << line->Text;
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
};

TEST_F(ReportHeadingTest, TheTitleAndItsLinesPrintWholeWithinTheMargins) {
  ASSERT_TRUE(HaveTool("pdftotext")) << "is poppler-utils installed (scripts/setup.sh installs it)?";
  struct Family {
    const char* name;
    std::function<FinishedReport()> run;
  };
  const Family families[] = {
      {"template",
       [this] {
         ActRep1 r({folder.path(), &settings, &sections, ShaftHideFlags()});
         r.Run();
         return r.TakeDocument();
       }},
      {"fixed_list",
       [this] {
         fixed_list::ActRep1 r({folder.path(), &settings, &sections});
         r.Run();
         return r.TakeDocument();
       }},
      {"fixed_list_without_picture",
       [this] {
         fixed_list::ActRep1 r({folder.path(), &settings, &sections, fixed_list::DesignWithoutPicture()});
         r.Run();
         return r.TakeDocument();
       }},
  };
  fs::create_directories(testing_paths::ReportOutput());
  for (const Family& family : families) {
    for (const int imgColor : {0, 1}) {  // the bitmap, the line drawing and its scale
      for (const int margin : {10, 60, 70, 100}) {
        const std::string name =
            "heading_" + std::string(family.name) + "_" + std::to_string(imgColor) + "_" + std::to_string(margin);
        SCOPED_TRACE(name);
        settings.MarginLeft = settings.MarginRight = margin;
        settings.ImgColor = imgColor;
        sections = ReportSectionTable{};
        // Ten millimetres hold the long title, which takes most of the page
        // there, and a short caption below it.
        const std::string caption = margin < 100 ? kCaption : "ＧＤ＾２の計算";
        WriteHandOff(caption);
        const FinishedReport doc = family.run();
        const std::string pdf = testing_paths::ReportOutput() + name + ".pdf";
        ASSERT_TRUE(WriteReportPdf(doc, pdf, "heading"));
        CheckHeading(doc, pdf, margin, caption);
      }
    }
  }
}

}  // namespace
}  // namespace zel::report
