// The fixed-list report of a tension spring's hand-off files (fixtures/
// fixed_list) written as a PDF through the printer object, read back with
// poppler's tools. The PDFs and their first pages as PNG stay in the build
// tree for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/program_state.h"
#include "report/fixed_list_report.h"
#include "report/print_layout.h"
#include "report/printer.h"
#include "tests/support/temp_folder.h"
#include "tests/report/spring_report_state.h"
#include "tests/support/test_paths.h"

namespace zel::report::fixed_list {
namespace {

namespace fs = std::filesystem;

bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Compact(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string out;
  for (char c : ss.str()) {
    if (c != ' ') out += c;
  }
  return out;
}

class FixedListReportPdf : public ::testing::Test {
 protected:
  FixedListReportPdf() {
    for (const char* name : {kDataFileName, kPictureFileName, kPictureBitmapName}) {
      fs::copy_file(fs::path(testing_paths::Fixture("report/fixtures/fixed_list")) / name, fs::path(folder.path()) / name);
    }
    st.StartUp.WorkPath = folder.path();
    SetSpringReportState(st.Report);
    st.Report.ReportSettings.FontSize = 9;
    st.Report.ReportSettings.LineSpacing = 1;
    st.Report.ReportSettings.RowShading = 1;
    fs::create_directories(zel::testing_paths::ReportOutput());
  }

  // Runs the report, prints it one page a sheet into a PDF and returns the
  // text poppler reads from it, without blanks.
  std::string Render(const std::string& name) {
    const FinishedReport doc = RunReport(ReportContextOf(st));
    pages = doc.PageCount();
    const std::string pdf = zel::testing_paths::ReportOutput() + name + ".pdf";
    {
      auto printer = QtPrinterObject::ForPdf(pdf);
      PrintRun run;
      run.report = &doc;
      run.layout = kLayoutOneUp;
      run.docName = "引張コイルばね";
      int step = 0;
      EXPECT_EQ(PrintSheets(*printer, run, step), PrintOutcome::Done) << step;
    }
    if (!HaveTool("pdftotext")) return {};
    const std::string txt = folder.path() + name + ".txt";
    EXPECT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    if (HaveTool("pdftoppm")) {
      const std::string png = zel::testing_paths::ReportOutput() + name;
      EXPECT_EQ(std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
      EXPECT_TRUE(fs::exists(png + ".png"));
    }
    return Compact(txt);
  }

  TempFolder folder;
  ProgramState st;
  int pages = 0;
};

TEST_F(FixedListReportPdf, TheItemValueTableTheTextAndTheCommentUnderTheBitmap) {
  const std::string text = Render("fixed_list_report_bitmap");
  EXPECT_EQ(pages, 1);
  ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
  for (const char* expected :
       {"引張コイルばね設計例,試作1", "[ばね1.Z8TB]-2024/6/3", "引張コイルばね", "線径d(mm)1.2",
        "ばね定数k(N/mm)1.3127", "ねじり応力τ(N/mm2)346.6", "フック形状丸フック",
        "判定：ねじり応力は許容応力（0.8×引張強さ×0.45）以内です。", "試作1号。取付け穴間60mmで使用する。",
        "表面処理：なし", "1/1"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

TEST_F(FixedListReportPdf, TheLineDrawingWithItsScale) {
  st.Report.ReportSettings.ImgColor = 1;
  const std::string text = Render("fixed_list_report_drawing");
  ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
  // 46 mm of spring at 100 % with the 20 % allowance fits: scale 1.
  EXPECT_NE(text.find("引張コイルばね倍率=1"), std::string::npos);
  EXPECT_NE(text.find("L0=37.4"), std::string::npos);
  EXPECT_NE(text.find("線径d(mm)1.2"), std::string::npos);
}

}  // namespace
}  // namespace zel::report::fixed_list
