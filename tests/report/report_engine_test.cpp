// The engine on small designs of its own: bands, growth, subreports, page
// breaks, page numbers, the canvas and the painting of a page.
#include "report/report_engine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "report/page_paint.h"
#include "tests/report/report_ops.h"

namespace zel::report {
namespace {

std::vector<TextOp> Texts(const ReportPage& page) {
  std::vector<TextOp> out;
  for (const PageOp& op : page.Ops) {
    if (auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
  }
  return out;
}

const TextOp* FindText(const ReportPage& page, const std::string& text) {
  for (const PageOp& op : page.Ops) {
    if (auto* t = std::get_if<TextOp>(&op); t && t->Text == text) return t;
  }
  return nullptr;
}

// A list of numbered rows with a heading, a group footer and page numbers.
class RowsReport : public Report {
 public:
  explicit RowsReport(int rows) : rows_(rows) {
    Margins = {567, 567, 567, 567};
    TextControl& head = ReportHeader.AddLabel("Head");
    head.Top = 0;
    head.Width = 3000;
    head.Height = 300;
    head.Caption = "見出し";
    TextControl& cell = Detail.AddField("Cell");
    cell.Width = 2000;
    cell.Height = 1000;
    TextControl& end = GroupFooter.AddLabel("End");
    end.Width = 2000;
    end.Height = 400;
    end.Caption = "以上";
    TextControl& no = PageFooter.AddField("No");
    no.Width = 500;
    no.Height = 283;
    no.summary = TextControl::Summary::PageNumber;
    TextControl& of = PageFooter.AddField("Of");
    of.Left = 600;
    of.Width = 500;
    of.Height = 283;
    of.summary = TextControl::Summary::PageCount;
    PageFooter.Height = 283;
  }
  std::vector<std::string> calls;

 protected:
  void ReportStart() override { calls.push_back("start"); }
  void DataInitialize() override { calls.push_back("init"); }
  void PageStart() override { calls.push_back("page"); }
  void ReportHeaderFormat() override { calls.push_back("header"); }
  bool FetchData() override {
    if (next_ > rows_) return true;
    Fields["Cell"] = "行" + std::to_string(next_++);
    return false;
  }

 private:
  int rows_;
  int next_ = 1;
};

TEST(ReportEngine, RowsFlowOverPagesAndEveryPageKnowsItsNumberAndTheCount) {
  RowsReport r(30);
  r.Run();
  const FinishedReport& doc = r.Document();
  // Body per page: 16838 - 2 × 567 - 283 = 15421 twips; the header takes 300,
  // so page 1 holds 15 rows of 1000 and later pages 15 each.
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"start", "init", "page", "header", "page"}));
  EXPECT_TRUE(FindText(doc.Pages[0], "行15"));
  EXPECT_FALSE(FindText(doc.Pages[0], "行16"));
  const TextOp* first = FindText(doc.Pages[1], "行16");
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->Top, 567);  // a new page starts at the top margin
  EXPECT_DOUBLE_EQ(first->Left, 567);
  EXPECT_TRUE(FindText(doc.Pages[1], "以上"));  // group footer after the last row
  for (int p = 0; p < 2; ++p) {
    const auto texts = Texts(doc.Pages[p]);
    // The footer stands at the bottom margin: 16838 - 567 - 283.
    const TextOp* no = FindText(doc.Pages[p], std::to_string(p + 1));
    ASSERT_TRUE(no) << p;
    EXPECT_DOUBLE_EQ(no->Top, 15988);
    EXPECT_TRUE(FindText(doc.Pages[p], "2"));
  }
}

TEST(ReportEngine, AGroupFooterPrintsAlsoWithoutRows) {
  RowsReport r(0);
  r.Run();
  ASSERT_EQ(r.Document().PageCount(), 1);
  const TextOp* end = FindText(r.Document().Pages[0], "以上");
  ASSERT_TRUE(end);
  EXPECT_DOUBLE_EQ(end->Top, 567 + 300);
}

// Records the order in which its instances run.
class OrderSub : public Report {
 public:
  OrderSub(std::vector<int>& log, int id, int rows) : log_(log), id_(id), rows_(rows) {
    TextControl& f = Detail.AddField("F");
    f.Width = 1000;
    f.Height = 200;
  }

 protected:
  void DataInitialize() override { log_.push_back(id_); }
  bool FetchData() override {
    if (done_ == rows_) {
      log_.push_back(-id_);  // the end of this instance
      return true;
    }
    Fields["F"] = std::to_string(id_) + "-" + std::to_string(++done_);
    return false;
  }

 private:
  std::vector<int>& log_;
  int id_, rows_, done_ = 0;
};

class StackReport : public Report {
 public:
  StackReport(std::vector<int>& log, std::vector<int> rows, std::vector<double> heights) {
    Margins = {1000, 1000, 1000, 1000};
    double top = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      SubReportControl& s = Detail.AddSubReport("S" + std::to_string(i + 1));
      s.Top = top;
      s.Height = heights[i];
      s.Left = 100 * static_cast<double>(i);
      s.report = std::make_unique<OrderSub>(log, static_cast<int>(i + 1), rows[i]);
      top += heights[i];
    }
  }
};

TEST(ReportEngine, SubreportsRunInOrderEachToItsEndAndStack) {
  std::vector<int> log;
  // The second place has height 0 and no rows: it takes no room but runs.
  StackReport r(log, {2, 0, 1}, {283, 0, 284});
  r.Run();
  EXPECT_EQ(log, (std::vector<int>{1, -1, 2, -2, 3, -3}));
  const ReportPage& page = r.Document().Pages.at(0);
  const TextOp* a1 = FindText(page, "1-1");
  const TextOp* a2 = FindText(page, "1-2");
  const TextOp* c1 = FindText(page, "3-1");
  ASSERT_TRUE(a1 && a2 && c1);
  EXPECT_DOUBLE_EQ(a1->Top, 1000);
  EXPECT_DOUBLE_EQ(a2->Top, 1200);
  // The first subreport grew past its 283 twips; the third follows it at once.
  EXPECT_DOUBLE_EQ(c1->Top, 1400);
  EXPECT_DOUBLE_EQ(c1->Left, 1000 + 200);
}

TEST(ReportEngine, ASubreportShorterThanItsPlaceKeepsThePlace) {
  std::vector<int> log;
  StackReport r(log, {1, 1}, {500, 283});
  r.Run();
  const TextOp* b = FindText(r.Document().Pages.at(0), "2-1");
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->Top, 1000 + 500);
}

TEST(ReportEngine, AGrowingTextPushesDownWhatStandsBelowIt) {
  class Grow : public Report {
   public:
    Grow() {
      Margins = {0, 0, 0, 0};
      TextControl& a = ReportHeader.AddLabel("A");
      a.Width = 600;
      a.Height = 200;
      a.CanGrow = true;
      a.MultiLine = true;
      a.font.Size = 10;
      a.Caption = "長い説明の文章が折り返して何行にもなる";
      TextControl& beside = ReportHeader.AddLabel("Beside");
      beside.Left = 700;
      beside.Top = 100;
      beside.Width = 500;
      beside.Height = 200;
      beside.Caption = "横";
      TextControl& below = ReportHeader.AddLabel("Below");
      below.Top = 250;
      below.Width = 500;
      below.Height = 200;
      below.Caption = "下";
      ReportHeader.Height = 450;
    }
  } r;
  r.Run();
  const ReportPage& page = r.Document().Pages.at(0);
  const TextOp* a = FindText(page, "長い説明の文章が折り返して何行にもなる");
  ASSERT_TRUE(a);
  EXPECT_GT(a->Height, 3 * 200);  // 19 characters of 200 twips in a 600 twip box
  const double growth = a->Height - 200;
  EXPECT_DOUBLE_EQ(FindText(page, "下")->Top, 250 + growth);
  EXPECT_DOUBLE_EQ(FindText(page, "横")->Top, 100);  // not below it
}

TEST(ReportEngine, ABandTallerThanAPageStandsAloneOnItsPage) {
  class Tall : public Report {
   public:
    Tall() {
      Margins = {1000, 1000, 1000, 1000};
      ReportHeader.Height = 20000;
      TextControl& f = Detail.AddLabel("F");
      f.Width = 100;
      f.Height = 100;
      f.Caption = "x";
    }
  } r;
  r.Run();
  ASSERT_EQ(r.Document().PageCount(), 2);
  EXPECT_DOUBLE_EQ(FindText(r.Document().Pages[1], "x")->Top, 1000);
}

// A band taller than a page's body (a long comment between wide margins)
// breaks between its controls, each page's part ending above the page
// footer; a control taller than a page by itself stays whole.
TEST(ReportEngine, ABandTallerThanAPageBreaksBetweenItsControls) {
  class Lines : public Report {
   public:
    Lines(int lines, double height) {
      Margins = {1000, 1000, 1000, 1000};
      for (int i = 0; i < lines; ++i) {
        TextControl& l = GroupFooter.AddLabel("L" + std::to_string(i));
        l.Top = i * height;
        l.Width = 2000;
        l.Height = height;
        l.Caption = "行" + std::to_string(i);
      }
      TextControl& no = PageFooter.AddField("No");
      no.Width = 500;
      no.Height = 283;
      no.summary = TextControl::Summary::PageNumber;
    }
  };
  // The body: 16838 - 2 × 1000 - 283 = 14555 twips, 29 lines of 500.
  const double footerTop = 16838 - 1000 - 283;
  const struct {
    int lines;
    double height;
    std::vector<int> perPage;  // lines on each page
  } cases[] = {{60, 500, {29, 29, 2}}, {29, 500, {29}}, {1, 20000, {1}}};
  for (const auto& c : cases) {
    Lines r(c.lines, c.height);
    r.Run();
    const FinishedReport& doc = r.Document();
    ASSERT_EQ(doc.PageCount(), static_cast<int>(c.perPage.size())) << c.lines;
    int next = 0;
    for (int p = 0; p < doc.PageCount(); ++p) {
      int lines = 0;
      for (const TextOp& t : Texts(doc.Pages[static_cast<size_t>(p)])) {
        if (t.Text.rfind("行", 0) != 0) continue;
        EXPECT_EQ(t.Text, "行" + std::to_string(next++)) << c.lines;  // each once, in order
        if (lines == 0) {
          EXPECT_DOUBLE_EQ(t.Top, 1000) << c.lines << " page " << p + 1;
        }
        if (c.lines > 1) {
          EXPECT_LE(t.Top + t.Height, footerTop) << t.Text;
        }
        ++lines;
      }
      EXPECT_EQ(lines, c.perPage[static_cast<size_t>(p)]) << c.lines << " page " << p + 1;
      ASSERT_TRUE(FindText(doc.Pages[static_cast<size_t>(p)], std::to_string(p + 1)));
    }
    EXPECT_EQ(next, c.lines);
  }
}

TEST(ReportEngine, TheCanvasDrawsOnTheCurrentPageInPageTwips) {
  class Drawn : public Report {
   protected:
    void ReportHeaderFormat() override {
      Canvas.SetDrawRect(100, 200, 3000, 4000);
      Canvas.BeginDraw();
      Canvas.PenColor = kRed;
      Canvas.PenWidth = 3;
      Canvas.DrawLine(10, 20, 30, 40);
      Canvas.font.Size = 12;
      Canvas.DrawText("図", 50, 60, 680, 240);
      Canvas.EndDraw();
    }
  } r;
  r.Run();
  const auto& ops = r.Document().Pages.at(0).Ops;
  ASSERT_EQ(ops.size(), 4u);
  const auto& clip = std::get<ClipOp>(ops[0]);
  EXPECT_TRUE(clip.On);
  EXPECT_EQ(clip.Width, 3000);
  const auto& line = std::get<LineOp>(ops[1]);
  EXPECT_EQ(line.X1, 10);
  EXPECT_EQ(line.Y2, 40);
  EXPECT_EQ(line.Width, 45);
  EXPECT_EQ(line.color, kRed);
  const auto& text = std::get<TextOp>(ops[2]);
  EXPECT_EQ(text.Text, "図");
  EXPECT_EQ(text.font.Size, 12);
  EXPECT_EQ(text.ForeColor, kRed);
  EXPECT_FALSE(text.Clip);
  EXPECT_FALSE(std::get<ClipOp>(ops[3]).On);
}

TEST(PaintReportPage, MapsPageTwipsOntoTheTargetRectangle) {
  FinishedReport doc;
  doc.Pages.emplace_back();
  TextOp box;
  box.Left = 1440;  // one inch in, one inch down, one inch square, grey
  box.Top = 1440;
  box.Width = 1440;
  box.Height = 1440;
  box.Opaque = true;
  box.BackColor = Rgb(220, 220, 220);
  doc.Pages[0].Ops.push_back(box);
  doc.Pages[0].Ops.push_back(LineOp{0, 7200, 11906, 7200, kRed, 150});
  // A4 at 20 pixels an inch, drawn with an offset of (10, 5).
  QImage image(200, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    const double scale = 20.0 / 1440;
    PaintReportPage(p, doc, 0, QRectF(10, 5, doc.PageWidth * scale, doc.PageHeight * scale));
  }
  EXPECT_EQ(image.pixelColor(10 + 30, 5 + 30), QColor(220, 220, 220));
  EXPECT_EQ(image.pixelColor(10 + 15, 5 + 15), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(10 + 100, 5 + 100), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(10 + 100, 5 + 110), QColor(Qt::white));
}

using testing_ops::Ink;

// A page of cells in a row from (1000, 1000) twips, each `width` wide, with
// texts at 30 pt, painted on A4 at a tenth of a pixel a twip.
QImage PaintCells(double width, double height, const std::vector<std::string>& texts) {
  FinishedReport doc;
  doc.Pages.emplace_back();
  for (size_t i = 0; i < texts.size(); ++i) {
    TextOp cell;
    cell.Left = 1000 + width * static_cast<double>(i);
    cell.Top = 1000;
    cell.Width = width;
    cell.Height = height;
    cell.Text = texts[i];
    cell.font.Size = 30;
    doc.Pages[0].Ops.push_back(cell);
  }
  QImage image(1191, 1684, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintReportPage(p, doc, 0, QRectF(0, 0, 1190.6, 1683.8));
  p.end();
  return image;
}

// The widest run of columns without ink inside `ink` (between its first
// and last inked column): the blank between two words of a text.
int WidestInnerBlank(const QImage& image, const QRect& ink) {
  int widest = 0, run = 0;
  for (int x = ink.left(); x <= ink.right(); ++x) {
    bool inked = false;
    for (int y = ink.top(); y <= ink.bottom() && !inked; ++y) inked = qGray(image.pixel(x, y)) < 160;
    run = inked ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

// The ink of a page holding one such cell.
QRect InkOfCell(double width, double height, const std::string& text) {
  return Ink(PaintCells(width, height, {text}));
}

// A value wider than its cell is drawn smaller until it fits, on the row's
// baseline, and never cut: cut at the cell's edge, 210000 would read 2100.
TEST(PaintReportPage, ATextWiderThanItsCellIsDrawnSmallerAndWhole) {
  // The text at 30 pt is about 7500 twips wide.
  auto paint = [](double cellWidth) { return InkOfCell(cellWidth, 800, "縦弾性係数(N/mm2)= 210000"); };
  const QRect whole = paint(10000);
  ASSERT_GT(whole.width(), 700);
  for (const double width : {5000.0, 2600.0, 900.0}) {
    SCOPED_TRACE(width);
    const QRect narrow = paint(width);
    const int right = static_cast<int>(100 + width / 10);
    EXPECT_GE(narrow.left(), 100);
    EXPECT_LE(narrow.right(), right);
    EXPECT_GT(narrow.right(), right - 4 - narrow.height() * 3 / 2);  // the last digit is there
    EXPECT_LE(narrow.height(), whole.height() * width / 7000 + 2);  // smaller, not cut
    EXPECT_GT(narrow.bottom(), whole.bottom() - whole.height() / 4);  // on the baseline
  }
}

// Two long texts in cells side by side, each made smaller to fit, stay
// clearly further apart than the blank inside either, half or full width:
// the first keeps twice the widest blank of both clear of its cell's end,
// where the second begins, and at least a full character; also when only
// the second holds a blank, or a wider one.
TEST(PaintReportPage, LongTextsInNeighbouringCellsStayApart) {
  const std::string half = "機械構造用炭素鋼 焼ならし後高周波焼入れ", full = "機械構造用炭素鋼　焼ならし後高周波焼入れ",
                    other = "クロムモリブデン鋼　調質後高周波焼入れ", none = "機械構造用炭素鋼焼ならし後高周波焼入れ";
  const std::pair<std::string, std::string> pairs[] = {
      {half, half}, {full, full}, {other, other}, {none, full}, {half, full}, {none, other}};
  for (const auto& [firstName, secondName] : pairs) {
    for (const double width : {3000.0, 6000.0}) {
      SCOPED_TRACE(firstName + " | " + secondName + " in " + std::to_string(width));
      const QImage image = PaintCells(width, 800, {firstName, secondName});
      const int edge = static_cast<int>(100 + width / 10);  // where the second cell begins, in pixels
      const QRect first = Ink(image.copy(0, 0, edge, image.height()));
      QRect second = Ink(image.copy(edge, 0, image.width() - edge, image.height()));
      second.translate(edge, 0);
      ASSERT_FALSE(first.isEmpty() || second.isEmpty());
      const int blank = std::max(WidestInnerBlank(image, first), WidestInnerBlank(image, second));
      EXPECT_GE(2 * (second.left() - first.right()), 3 * blank);
    }
  }
}

// A text whose glyphs reach out of its cell is still cut at the cell: here a
// row lower than the text, which would otherwise run into the next row.
TEST(PaintReportPage, ATextReachingOutOfItsCellIsCutAtIt) {
  // The text at 30 pt is about 600 twips high.
  const QRect ink = InkOfCell(10000, 300, "縦弾性係数 gjpqy");
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), 100);
  EXPECT_LE(ink.bottom(), 130);  // the cell's bottom, 1300 twips
}

}  // namespace
}  // namespace zel::report
