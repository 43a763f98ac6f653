// The hand-off file pair of the shaft calculator (fixtures/shaft) through the
// master report into a PDF, read back with poppler's tools; the shipped
// template and the comment cut measured against the cells they print in
// (fixtures/shaft_si and shaft_kgf: a calculated shaft in either unit
// system). The PDFs and their first pages as PNG stay in the build tree for
// looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "common/textio.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/template_file.h"
#include "report/template_report.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::report {
namespace {

namespace fs = std::filesystem;

bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The text without blanks (the layout of pdftotext spaces things out).
std::string Compact(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Every single-line text of a cell or label that is wider than its box at
// full size, with the widths in mm.
std::vector<std::string> TextsWiderThanTheirCells(const FinishedReport& doc) {
  std::vector<std::string> out;
  for (const ReportPage& page : doc.Pages) {
    for (const PageOp& op : page.Ops) {
      const auto* t = std::get_if<TextOp>(&op);
      if (!t || !t->Clip || t->MultiLine || t->Text.empty()) continue;
      const double width = ReportTextWidth(t->font, t->Text);
      if (width > t->Width) {
        out.push_back(t->Text + ": " + std::to_string(width / kTwipsPerMm) + " mm in " +
                      std::to_string(t->Width / kTwipsPerMm));
      }
    }
  }
  return out;
}

int CountTexts(const FinishedReport& doc) {
  int n = 0;
  for (const ReportPage& page : doc.Pages) {
    for (const PageOp& op : page.Ops) n += std::holds_alternative<TextOp>(op);
  }
  return n;
}

class ShaftReportPdf : public ::testing::Test {
 protected:
  ShaftReportPdf() {
    for (const char* name : {kDataFileName, kPictureFileName, kPictureBitmapName}) {
      fs::copy_file(fs::path(testing_paths::Fixture("report/fixtures/shaft")) / name, fs::path(folder.path()) / name);
    }
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = 10;
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    settings.ImgScale = 100;
    settings.RowShading = 1;
    // The shaft calculator's sections, widths in mm as a template gives them.
    const std::vector<std::pair<const char*, std::vector<int>>> table = {
        {"BASE_DATA", {38, 38, 38, 38, 38}},
        {"NODE_DATA", {14, 20, 20, 30, 30, 38, 38}},
        {"MAT_DATA", {50, 26, 38, 38, 38}},
        {"ELEM_DATA", {14, 16, 16, 26, 22, 26, 22, 26, 22}},
        {"MAX_DATA", {50, 40, 60, 40}},
        {"RES1_DATA", {12, 20, 22, 20, 22, 20, 18, 18, 20, 18}},
        {"MIN_DATA", {60, 35, 60, 35}},
        {"RES2_DATA", {10, 10, 18, 18, 16, 18, 18, 16, 16, 18, 16, 16}},
    };
    for (size_t i = 0; i < table.size(); ++i) {
      const int s = static_cast<int>(i) + 1;
      sections.Keys[s] = table[i].first;
      sections.EndKeys[s] = std::string(table[i].first) + "_END";
      sections.ColCount[s] = static_cast<int>(table[i].second.size());
      for (size_t c = 0; c < table[i].second.size(); ++c) {
        sections.ColWidth[s][c + 1] = table[i].second[c];
      }
    }
    sections.CommentLines = 3;
    fs::create_directories(zel::testing_paths::ReportOutput());
  }

  // Another fixture's data file; its comment lines are counted.
  void UseData(const std::string& fixture) {
    const std::string to = folder.path() + kDataFileName;
    fs::copy_file(fs::path(testing_paths::Fixture("report/fixtures/" + fixture)) / kDataFileName, to,
                  fs::copy_options::overwrite_existing);
    const auto lines = ReadTextLines(to);
    ASSERT_TRUE(lines);
    const auto com = std::find(lines->begin(), lines->end(), "\"COM_DATA\"");
    ASSERT_NE(com, lines->end());
    sections.CommentLines = static_cast<int>(lines->end() - com - 1);
  }

  // The data file with its comment replaced by `comment`.
  void UseComment(const std::vector<std::string>& comment) {
    const std::string path = folder.path() + kDataFileName;
    const auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    TextWriter w;
    for (const std::string& line : *lines) {
      w.Line(line);
      if (line == "\"COM_DATA\"") break;
    }
    for (const std::string& line : comment) w.Line(HandoffQuote(line));
    ASSERT_TRUE(w.Commit(path));
    sections.CommentLines = static_cast<int>(comment.size());
  }

  // The data file with the title and the file-name and date line replaced.
  void UseHeading(const std::string& title, const std::string& date) {
    const std::string path = folder.path() + kDataFileName;
    auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines && !lines->empty());
    (*lines)[0] = "\"計算タイトル\"," + HandoffQuote(title) + ",\"ファイル名，作成日付\"," + HandoffQuote(date);
    TextWriter w;
    for (const std::string& line : *lines) w.Line(line);
    ASSERT_TRUE(w.Commit(path));
  }

  // The shipped template's flags and widths, as the calculator's start
  // applies them.
  void UseShippedTemplate() {
    auto grid = std::make_unique<TemplateCells>();
    ASSERT_TRUE(
        ReadTemplateFile(testing_paths::ShippedData("Template/Default.ZSJ"), ShaftTemplateShape(), sections, *grid));
    ApplyTemplateGrid(*grid, ShaftTemplateShape(), settings, sections);
  }

  FinishedReport Run() {
    ActRep1 report({folder.path(), &settings, &sections, zel::ShaftHideFlags()});
    report.Run();
    return report.TakeDocument();
  }

  // Runs the report, writes the PDF and returns the text poppler reads from it.
  std::string Render(const std::string& name) {
    const FinishedReport doc = Run();
    pages = doc.PageCount();
    const std::string pdf = zel::testing_paths::ReportOutput() + name + ".pdf";
    EXPECT_TRUE(WriteReportPdf(doc, pdf, "軸の応力計算"));
    if (!HaveTool("pdftotext")) return {};
    const std::string txt = folder.path() + name + ".txt";
    EXPECT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    if (HaveTool("pdftoppm")) {
      const std::string png = zel::testing_paths::ReportOutput() + name;
      EXPECT_EQ(std::system(("pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
      EXPECT_TRUE(fs::exists(png + ".png"));
    }
    return ReadAll(txt);
  }

  TempFolder folder;
  ReportSettingsRecord settings;
  ReportSectionTable sections;
  int pages = 0;
};

TEST_F(ShaftReportPdf, BitmapPictureAndEveryTable) {
  const std::string text = Render("shaft_report_bitmap");
  EXPECT_EQ(pages, 1);
  ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
  for (const char* expected :
       {"減速機 中間軸の強度計算, 第2版", "[中間軸.Z8JK]-2024/5/17", "軸の応力計算", "節点数= 6",
        "機械構造用炭素鋼", "断面２次ﾓｰﾒﾝﾄ", "最大たわみ(mm)=.03724282", "相当曲げ",
        "軸受は両端で単列深溝玉軸受, はめあいk5とする。"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  EXPECT_NE(Compact(text).find("1/1"), std::string::npos);
}

TEST_F(ShaftReportPdf, MonochromeDrawingFittedOnTheFirstPage) {
  settings.ImgColor = 1;
  const std::string text = Render("shaft_report_drawing");
  ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
  // 300 mm of shaft at 100 % with the 20 % allowance is 20412 twips, more
  // than the 10772 of the printable width: K = 10772 / 20412 cut to 0.52.
  EXPECT_NE(Compact(text).find("軸の応力計算倍率=0.52"), std::string::npos);
}

// A title of some 40 characters and the file-name and date line beside it
// both print whole and apart: the title made smaller beside a short line,
// wrapped onto a second line beside a long one. The text is read back
// without the line ends and the date line, which pdftotext puts on the
// title's first line.
TEST_F(ShaftReportPdf, ALongTitleAndTheFileNameAndDateLineBothPrint) {
  const std::string title = "減速機中間軸の強度計算書出力側軸受間スパン見直し案の比較検討結果報告（第２版）";
  const std::pair<const char*, std::string> cases[] = {
      {"shaft_report_long_title", "[中間軸.Z8JK]-2024/5/17"},
      {"shaft_report_long_title_wrapped", "[減速機中間軸出力側スパン見直し第２版.Z8JK]-2024/5/17"},
  };
  for (const auto& [name, date] : cases) {
    SCOPED_TRACE(name);
    UseHeading(title, date);
    const std::string text = Render(name);
    ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
    std::string joined;
    for (char c : Compact(text)) {
      if (c != '\n') joined += c;
    }
    const size_t at = joined.find(date);
    ASSERT_NE(at, std::string::npos);
    joined.erase(at, date.size());
    EXPECT_NE(joined.find(title), std::string::npos);
  }
}

// A part number of some 100 characters for a title prints whole, wrapped,
// beside a data-file name of 45 characters shortened in its middle, both
// at a readable size (shaft_report_part_number_title.png).
TEST_F(ShaftReportPdf, ATitleWithoutBlanksAndALongFileNamePrintReadably) {
  const std::string title =
      "ZX-9000-4471-A03-SHAFT-ASSY-OUTPUT-SIDE-INTERMEDIATE-REDUCER-GEARBOX-REV12-DRAFT7-CHECKED-2024-0517";
  UseHeading(title, "[減速機中間軸出力側軸受間スパン見直し案比較検討結果報告書第二版最終確認用控え一式.Z8JK]-2024/5/17");
  const std::string text = Render("shaft_report_part_number_title");
  ASSERT_FALSE(text.empty()) << "pdftotext gave no text: is poppler-utils installed (scripts/setup.sh installs it)?";
  std::string joined;
  for (char c : Compact(text)) {
    if (c != '\n') joined += c;
  }
  const size_t at = joined.find("[減速機");
  const size_t end = joined.find("-2024/5/17", at);
  ASSERT_NE(at, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(joined.substr(at, end - at).find("…"), std::string::npos);
  joined.erase(at, end + 10 - at);
  EXPECT_NE(joined.find(title), std::string::npos);
}

// The shipped template sizes every column for the headings and values of a
// calculated shaft in either unit system (N and N/mm2, kgf and kgf/mm2, the
// longest material name): at the default 8 pt with 10 mm margins nothing
// needs to be drawn smaller, and no table runs past the right margin.
TEST_F(ShaftReportPdf, TheShippedTemplateHoldsEveryHeadingAndValueAtFullSize) {
  UseShippedTemplate();
  for (int s = 1; s <= 8; ++s) {
    int sum = 0;
    for (int c = 1; c <= sections.ColCount[s]; ++c) sum += sections.ColWidth[s][c];
    EXPECT_LE(sum, 210) << sections.Keys[s];
  }
  for (const char* fixture : {"shaft", "shaft_si", "shaft_kgf"}) {
    UseData(fixture);
    const FinishedReport doc = Run();
    EXPECT_GT(CountTexts(doc), 300) << fixture;  // every table printed
    EXPECT_EQ(TextsWiderThanTheirCells(doc), std::vector<std::string>{}) << fixture;
  }
  // For looking at: both unit systems, and columns made too narrow on purpose,
  // whose texts are drawn smaller, never cut: each such column at the one
  // size its widest text fits at.
  UseData("shaft_si");
  Render("shaft_report_template_si");
  UseData("shaft_kgf");
  Render("shaft_report_template_kgf");
  for (int c = 3; c <= 5; ++c) sections.ColWidth[3][c] = 20;
  const FinishedReport narrow = Run();
  EXPECT_EQ(TextsWiderThanTheirCells(narrow), std::vector<std::string>{});
  std::map<std::pair<long, long>, std::set<double>> sizes;  // of the cells of each column, by its place
  for (const PageOp& op : narrow.Pages[0].Ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t && t->Clip && !t->MultiLine && !t->Text.empty() && t->font.Size < settings.FontSize) {
      sizes[{std::lround(t->Left), std::lround(t->Width)}].insert(t->font.Size);
    }
  }
  EXPECT_FALSE(sizes.empty());
  for (const auto& [place, column] : sizes) EXPECT_EQ(column.size(), 1u) << place.first;
  Render("shaft_report_narrow_columns");
}

// The shaft report's PDF clips no text that fits its cell: a clip path only
// where the page or a clip of the report asks for one, not one for each of
// its texts (each of them a graphics state and a path in the page).
TEST_F(ShaftReportPdf, TextsThatFitTheirCellsAreNotClipped) {
  ASSERT_TRUE(HaveTool("qpdf")) << "qpdf is not installed (scripts/setup.sh installs it)";
  UseShippedTemplate();
  UseData("shaft_si");
  const FinishedReport doc = Run();
  ASSERT_GT(CountTexts(doc), 300);
  int clipOps = 0;
  for (const ReportPage& page : doc.Pages) {
    for (const PageOp& op : page.Ops) clipOps += std::holds_alternative<ClipOp>(op);
  }
  const std::string pdf = folder.path() + "clips.pdf";
  const std::string plain = folder.path() + "clips_plain.pdf";
  ASSERT_TRUE(WriteReportPdf(doc, pdf, "軸の応力計算"));
  // The page contents uncompressed, one operator a line.
  ASSERT_EQ(std::system(("qpdf --qdf --object-streams=disable '" + pdf + "' '" + plain + "'").c_str()), 0);
  std::istringstream content(ReadAll(plain));
  int clips = 0;
  for (std::string line; std::getline(content, line);) clips += line == "W n" || line == "W* n";
  EXPECT_LE(clips, doc.PageCount() + clipOps);
}

// A long comment is cut where its printed line ends, the page between the
// margins in the report font: every line prints whole in its label at the
// font's size, a line is cut only when the next piece (a character, a
// number or word) would not fit, and no character but the blanks at a
// break is lost.
TEST_F(ShaftReportPdf, ALongCommentIsCutAtTheWidthItPrintsIn) {
  std::string paragraph;
  for (int i = 0; i < 6; ++i) {
    paragraph += "中間軸の強度確認。歯車A, Bの取付け位置で荷重を受け、軸受は両端で単列深溝玉軸受(6208), "
                 "はめあいはk5とする。";
  }
  const std::string comment = paragraph + "\r\n以上。";
  struct Case {
    double points, left, right;
  };
  for (const Case& c : {Case{8, 10, 10}, Case{10.5, 25, 15}, Case{6, 5, 5}}) {
    SCOPED_TRACE(c.points);
    settings.FontSize = c.points;
    settings.MarginLeft = c.left;
    settings.MarginRight = c.right;
    const TextWidthMm mm = CommentLineMeasure(c.points);
    const double widthMm = CommentWidthMm(c.left, c.right);
    const std::vector<std::string> lines = CutCommentLines(comment, widthMm, mm);
    ASSERT_GE(lines.size(), 4u);
    UseComment(lines);
    const FinishedReport doc = Run();
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i];
      bool printed = false;
      for (const PageOp& op : doc.Pages.back().Ops) {
        const auto* t = std::get_if<TextOp>(&op);
        if (!t || t->Text != lines[i]) continue;
        printed = true;
        EXPECT_NEAR(t->Width, widthMm * kTwipsPerMm, 0.01);
        EXPECT_LE(ReportTextBoxWidth(t->font, t->Text), t->Width) << lines[i];
        EXPECT_EQ(FittedTextSize(t->font, t->Text, t->Width), c.points) << lines[i];
      }
      EXPECT_TRUE(printed) << lines[i];
      // Lines of the long paragraph but its last are full: its next piece
      // would not fit (a run of Latin letters and digits, or a character
      // with the closing marks after it).
      if (i + 2 < lines.size()) {
        const std::string& after = lines[i + 1];
        size_t end = after[0] & 0x80 ? 3 : 1;
        auto word = [&](size_t at) { return at < after.size() && !(after[at] & 0x80) && after[at] != ' '; };
        if (word(0)) {
          while (word(end)) ++end;
        }
        while (after.compare(end, 3, "。") == 0 || after.compare(end, 3, "、") == 0) end += 3;
        EXPECT_GT(mm(lines[i] + " " + after.substr(0, end)), widthMm) << lines[i];
      }
    }
    auto blankless = [](std::string text) {
      std::erase(text, ' ');
      return text;
    };
    EXPECT_EQ(blankless(joined), blankless(paragraph + "以上。"));
  }
}

}  // namespace
}  // namespace zel::report
