// Every program's report between wide side margins, set as a user sets
// them: the window is opened on the program's sample (or its fresh data,
// with a few inputs typed, where none ships) and calculated, "PD&F" is
// pressed, and in the report window beside its settings the left and right
// margins are typed in, 10, 58 and 70 mm, with a comment holding numbers,
// and the report refreshed; margins of 100 mm are refused, naming the width
// they leave too little of; last, between margins of 80 mm (the least
// width), a title of 233 characters and a comment longer than a page, with
// the bitmap and with the line drawing, and the bitmap at the left margin
// between margins of 58 mm. Each report is written as a PDF and read back
// with poppler's pdftotext: every text of a cell or label reads back whole
// inside its box, at no less than half the report's font size and at one
// size in a column (every box of the same place and font on a page), no
// number of the comment or the date is broken over two lines and no line
// begins with a closing mark, every box and the bitmap lie between the
// margins, the file-name and date line keeps the end of the name, and
// nothing but the page number stands in the page footer's row.
// The GD² part dialog's report (its own tables and picture) and the cams'
// timing chart report are swept as well.
//
// Run with the program's name to sweep that program only, as ctest does;
// with ZEL_SHOW_TRACE set, every fault is listed. The PDFs stay in the build
// tree for looking at.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cam/app/cam_window.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "report/preview.h"
#include "report/report_parts.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "screw_bearing/common/ui/calc_window.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/click_and_type.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::testing_window;
using zel::tutorials::ProgramEntry;
using zel::tutorials::ProgramFolder;

namespace {

namespace fs = std::filesystem;

// 233 characters, nearly all of them full width.
const std::string kLongTitle =
    "減速機中間軸の強度計算書：出力側軸受間スパン見直し案の比較検討結果報告（第２版）承認用控え一式。"
    "入力側は既存の軸受を流用し、出力側の歯車位置を十二ミリ移動した場合の曲げ応力とたわみ、ねじり応力、"
    "危険断面の安全率を現行案と比較する。軸材は機械構造用炭素鋼のまま、熱処理は焼入焼戻しとし、"
    "はめあいは軸受側をｋ５、歯車側をｍ６とする。軸端の継手は既存品を流用する。結論と推奨案は第三章に記し、"
    "試作の要否は次回の設計審査で決める。部品番号ZX-9000-A03以上報告する。";

// A comment longer than a page holds between margins of 100 mm.
const std::string kLongComment = [] {
  std::string text;
  for (int i = 1; i <= 8; ++i) {
    text += "第" + std::to_string(i) + "案：出力側軸受間スパンを見直し、歯車位置の移動による曲げ応力とたわみを現行案と比べる。";
  }
  return text;
}();

// A comment as users write one, with numbers and units half and full width:
// each of kWholeInComment must print on one line.
const std::string kNumberComment =
    "出力側軸受間スパンを見直した中間軸の強度確認。荷重 3000 N を歯車位置で受け、"
    "曲げ応力は許容応力の８０％以下、たわみは１０ｍｍ以内とする。軸受は6208を流用する．";
const char* const kWholeInComment[] = {"3000", "８０％", "１０ｍｍ", "6208"};

// pdftotext gives a word of the report's gothic a box this many twips high
// a point of its size.
constexpr double kWordTwipsPerPoint = 20;

// The text without blanks (half or full width) and line ends: pdftotext
// spaces out words and breaks lines where the painter wrapped. The report
// font draws the half-width middle dot with the glyph of "·", which is the
// character pdftotext gives back for it.
std::string Compact(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\u3000") == 0) {
      i += 2;
    } else if (text.compare(i, 3, "\uFF65") == 0) {
      out += "\u00B7";
      i += 2;
    } else if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' && text[i] != '\f') {
      out += text[i];
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    for (const auto& [from, to] : kEntities) {
      if (s.compare(i, std::strlen(from), from) == 0) {
        out += to;
        i += std::strlen(from);
        done = true;
        break;
      }
    }
    if (!done) out += s[i++];
  }
  return out;
}

// A word as pdftotext reads it, in twips from the page's top left corner,
// with the number of its line in the page's reading order.
struct Word {
  double x0, y0, x1, y1;
  int line;
  std::string text;
};

double Attribute(const std::string& tag, const char* name) {
  const size_t at = tag.find(std::string(name) + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + std::strlen(name) + 2);
}

// The words of every page of `pdf` (pdftotext -bbox-layout), by page.
std::vector<std::vector<Word>> WordsOf(const std::string& pdf, const std::string& scratch) {
  const std::string command = "pdftotext -q -bbox-layout '" + pdf + "' '" + scratch + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(scratch, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string html = ss.str();
  std::vector<std::vector<Word>> pages;
  int line = 0;
  for (size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
    const size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = html.substr(at, end - at + 1);
    if (tag.rfind("<page ", 0) == 0) {
      pages.emplace_back();
    } else if (tag.rfind("<line ", 0) == 0) {
      ++line;
    } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
      const size_t close = html.find("</word>", end);
      if (close == std::string::npos) break;
      pages.back().push_back({Attribute(tag, "xMin") * 20, Attribute(tag, "yMin") * 20, Attribute(tag, "xMax") * 20,
                              Attribute(tag, "yMax") * 20, line, Unescape(html.substr(end + 1, close - end - 1))});
      at = close;
      continue;
    }
    at = end + 1;
  }
  return pages;
}

// What pdftotext reads inside the box of `op`: the words whose middle lies
// in it, line by line.
std::string ReadBackIn(const std::vector<Word>& words, const report::TextOp& op) {
  std::vector<const Word*> inside;
  for (const Word& w : words) {
    const double x = (w.x0 + w.x1) / 2, y = (w.y0 + w.y1) / 2;
    if (x >= op.Left && x <= op.Left + op.Width && y >= op.Top && y <= op.Top + op.Height) inside.push_back(&w);
  }
  std::stable_sort(inside.begin(), inside.end(), [](const Word* a, const Word* b) {
    return a->line != b->line ? a->y0 < b->y0 : a->x0 < b->x0;
  });
  std::string text;
  for (const Word* w : inside) text += w->text;
  return Compact(text);
}

// The texts of cells and labels of page `page`.
std::vector<const report::TextOp*> TextsOf(const report::FinishedReport& doc, int page) {
  std::vector<const report::TextOp*> texts;
  for (const report::PageOp& op : doc.Pages[static_cast<size_t>(page)].Ops) {
    const auto* t = std::get_if<report::TextOp>(&op);
    if (t && t->Clip) texts.push_back(t);
  }
  return texts;
}

// The date at the end of the file-name and date line ("2026/12/16").
std::string DateOf(const std::string& fileLine) {
  size_t start = fileLine.size();
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(fileLine[start - 1])) || fileLine[start - 1] == '/')) {
    --start;
  }
  const std::string date = fileLine.substr(start);
  return date.find('/') == std::string::npos ? std::string() : date;
}

// What is wrong with the sizes of the words of page `p`: a word of a cell
// or label below `least` points, and the boxes of one place and font (a
// column of a table, the comment's lines) drawn at different sizes.
void SizeFaultsOf(const std::vector<const report::TextOp*>& texts, const std::vector<Word>& words, double least,
                  const std::string& page, std::vector<std::string>& faults) {
  struct Column {
    double low = 1e9, high = 0;
    std::string lowText, highText;
  };
  std::map<std::tuple<long, long, long, bool>, Column> columns;
  for (const report::TextOp* t : texts) {
    if (t->Text.empty()) continue;
    Column& column = columns[{std::lround(t->Left), std::lround(t->Width), std::lround(t->font.Size * 20), t->font.Bold}];
    for (const Word& w : words) {
      const double x = (w.x0 + w.x1) / 2, y = (w.y0 + w.y1) / 2;
      if (x < t->Left || x > t->Left + t->Width || y < t->Top || y > t->Top + t->Height) continue;
      const double size = (w.y1 - w.y0) / kWordTwipsPerPoint;
      if (size < least - 0.05) {
        faults.push_back(page + "\"" + w.text + "\" of \"" + t->Text + "\" at " + std::to_string(size) + " pt");
      }
      if (size < column.low) column.low = size, column.lowText = w.text;
      if (size > column.high) column.high = size, column.highText = w.text;
    }
  }
  for (const auto& [key, c] : columns) {
    if (c.high - c.low > 0.1) {
      faults.push_back(page + "one column mixes sizes: \"" + c.lowText + "\" at " + std::to_string(c.low) + " pt, \"" +
                       c.highText + "\" at " + std::to_string(c.high) + " pt");
    }
  }
}

// What is wrong with the lines of running text pdftotext reads on a page
// (the words in a box that wraps or runs across the printable width, as
// the comment's lines and the heading's do): one of `whole` broken over two
// lines, a line that begins with a closing mark.
void BreakFaultsOf(const std::vector<const report::TextOp*>& texts, const std::vector<Word>& words,
                   double printable, const std::vector<std::string>& whole, const std::string& page,
                   std::vector<std::string>& faults) {
  std::vector<std::string> lines;
  int line = -1;
  for (const Word& w : words) {
    const double x = (w.x0 + w.x1) / 2, y = (w.y0 + w.y1) / 2;
    if (std::none_of(texts.begin(), texts.end(), [&](const report::TextOp* t) {
          return (t->MultiLine || t->Width >= printable - 1) && x >= t->Left && x <= t->Left + t->Width &&
                 y >= t->Top && y <= t->Top + t->Height;
        })) {
      continue;
    }
    if (w.line != line) lines.emplace_back();
    line = w.line;
    lines.back() += w.text;
  }
  std::string joined;
  for (std::string& l : lines) {
    l = Compact(l);
    joined += l;
    for (const char* mark : {"。", "．", "、", "，", "）", "」"}) {
      if (l.rfind(mark, 0) == 0) faults.push_back(page + "a line begins with \"" + mark + "\": " + l);
    }
  }
  for (const std::string& token : whole) {
    if (token.empty() || joined.find(token) == std::string::npos) continue;
    if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(token) != std::string::npos; })) {
      faults.push_back(page + "\"" + token + "\" is broken over two lines");
    }
  }
}

// What is wrong with `doc` between side margins of `margin` mm, read back
// from `pdf`: a text not whole in its box, smaller than half the font size
// `fontSize` or than the texts of its column, a number broken over two
// lines, a box outside the margins, and anything in the page footer's row
// but the page number.
std::vector<std::string> FaultsOf(const report::FinishedReport& doc, double margin, const std::string& fileLine,
                                  double fontSize, const std::string& pdf, const std::string& scratch) {
  std::vector<std::string> faults;
  std::vector<std::string> whole(std::begin(kWholeInComment), std::end(kWholeInComment));
  whole.push_back(DateOf(fileLine));
  // The file-name and date line keeps the end of the file's name: its
  // middle alone may be left out.
  if (!fileLine.empty()) {
    const size_t point = fileLine.rfind('.');
    const std::string tail = point == std::string::npos ? fileLine : fileLine.substr(point);
    bool kept = false;
    for (const report::TextOp* t : TextsOf(doc, 0)) {
      kept = kept || t->Text == fileLine || (t->Text.ends_with(tail) && t->Text.size() > tail.size() + 3);
    }
    if (!kept) faults.push_back("the file-name and date line loses \"" + tail + "\"");
  }
  const auto words = WordsOf(pdf, scratch);
  if (static_cast<int>(words.size()) != doc.PageCount()) {
    faults.push_back("pdftotext read " + std::to_string(words.size()) + " pages of " + std::to_string(doc.PageCount()));
    return faults;
  }
  const double left = margin * report::kTwipsPerMm, right = doc.PageWidth - margin * report::kTwipsPerMm;
  constexpr double kSlack = 1;  // twips
  for (int p = 0; p < doc.PageCount(); ++p) {
    const std::vector<report::PageOp>& ops = doc.Pages[static_cast<size_t>(p)].Ops;
    // The footer's row begins at its separator "/".
    double footer = doc.PageHeight;
    for (const report::PageOp& op : ops) {
      const auto* t = std::get_if<report::TextOp>(&op);
      if (t && t->Clip && t->Text == "/") footer = t->Top;
    }
    if (footer == doc.PageHeight) faults.push_back("page " + std::to_string(p + 1) + " has no page number");
    const std::string page = "page " + std::to_string(p + 1) + ": ";
    SizeFaultsOf(TextsOf(doc, p), words[static_cast<size_t>(p)], fontSize * report::kLeastTableScale, page, faults);
    BreakFaultsOf(TextsOf(doc, p), words[static_cast<size_t>(p)], right - left, whole, page, faults);
    for (const report::PageOp& op : ops) {
      if (const auto* t = std::get_if<report::TextOp>(&op)) {
        const bool inFooter = t->Top >= footer - kSlack;
        if (!inFooter && t->Top + t->Height > footer + kSlack && (t->Clip || !t->Text.empty())) {
          faults.push_back(page + "\"" + t->Text + "\" reaches into the page footer");
        }
        if (!t->Clip) continue;  // a text of the drawing, held to the picture's frame
        if (t->Width > 0 && (t->Left < left - kSlack || t->Left + t->Width > right + kSlack)) {
          faults.push_back(page + "the box of \"" + t->Text + "\" runs past a margin: " +
                           std::to_string(t->Left / report::kTwipsPerMm) + " to " +
                           std::to_string((t->Left + t->Width) / report::kTwipsPerMm) + " mm");
        }
        if (t->Text.empty()) continue;
        const std::string read = ReadBackIn(words[static_cast<size_t>(p)], *t);
        if (read != Compact(t->Text)) faults.push_back(page + "\"" + t->Text + "\" reads back as \"" + read + "\"");
      } else if (const auto* l = std::get_if<report::LineOp>(&op)) {
        if (std::max(l->Y1, l->Y2) > footer + kSlack) faults.push_back(page + "a line of the picture is in the footer");
      } else if (const auto* i = std::get_if<report::ImageOp>(&op)) {
        if (i->Top + i->Height > footer + kSlack) faults.push_back(page + "the picture reaches into the page footer");
        if (i->Left < left - kSlack || i->Left + i->Width > right + kSlack) {
          faults.push_back(page + "the picture runs past a margin: " + std::to_string(i->Left / report::kTwipsPerMm) +
                           " to " + std::to_string((i->Left + i->Width) / report::kTwipsPerMm) + " mm");
        }
      }
    }
  }
  return faults;
}

// Clears `box` and types `text` into it key by key.
void Retype(QLineEdit* box, const std::string& text) {
  QVERIFY(ActivateWindowOf(box));
  ClickAndRetype(box, "");
  ClickAndTypeText(box, Q(text));
  QCOMPARE(S(box->text()), text);
}

// Clears the comment box and types `text` into it key by key.
void RetypeComment(QPlainTextEdit* box, const std::string& text) {
  QVERIFY(ActivateWindowOf(box));
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (char32_t c : Q(text).toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
    QApplication::sendEvent(box, &release);
  }
  QCOMPARE(S(box->toPlainText()), text);
}

// In the report window `d`: each margin in turn typed into the left and right
// margin boxes and the report refreshed, then the long title and comment
// with either picture; each report is checked, and what is wrong with it
// added to `faults`. `name` names the PDFs.
void SweepMargins(QDialog& d, const std::string& name, const std::string& fileLine, const std::string& scratch,
                  const std::vector<FakePlatform::Message>& messages, int& reports, std::string& faults) {
  auto* preview = dynamic_cast<report::PreView*>(&d);
  QVERIFY2(preview, "the report window did not open");
  const std::string out = testing_paths::ReportOutput();
  fs::create_directories(out);
  // Margins that leave less than the least width are refused, saying how
  // much they must leave; the report stays as it was.
  for (size_t box : {4, 5}) {
    QVERIFY(ActivateWindowOf(preview->TxtSheetSet[box]));
    ClickAndRetype(preview->TxtSheetSet[box], "100");
  }
  const size_t shown = messages.size();
  Click(preview->BtnArvRefresh);
  QVERIFY2(messages.size() == shown + 1 && messages.back().prompt.find("50 mm") != std::string::npos,
           (name + ": margins of 100 mm were not refused").c_str());
  QVERIFY(preview->BtnArvRefresh->isEnabled());
  QVERIFY(preview->TxtSheetSet[4]->hasFocus());
  struct Case {
    int margin;
    bool longTexts;    // the long title and comment
    bool drawing;      // the line drawing chosen, where the window offers it
    bool leftPicture;  // the bitmap at the left margin, where the window offers it
  };
  const Case cases[] = {{10, false, false, false}, {58, false, false, false}, {70, false, false, false},
                        {80, true, false, false},  {80, true, true, false},   {58, true, false, true}};
  for (const Case& c : cases) {
    if (c.drawing && !preview->OptImgColor[1]->isVisible()) continue;
    if (c.leftPicture && !preview->OptImgPos[1]->isVisible()) continue;
    const std::string label = name + "_margins_" + std::to_string(c.margin) + (c.longTexts ? "_long_texts" : "") +
                              (c.drawing ? "_drawing" : "") + (c.leftPicture ? "_left_picture" : "");
    for (size_t box : {4, 5}) {  // left, right
      QVERIFY(ActivateWindowOf(preview->TxtSheetSet[box]));
      ClickAndRetype(preview->TxtSheetSet[box], QString::number(c.margin));
    }
    if (c.longTexts) {
      Retype(preview->TxtTitle, kLongTitle);
      RetypeComment(preview->TxtComment, kLongComment);
    } else if (preview->TxtComment->isVisible()) {
      RetypeComment(preview->TxtComment, kNumberComment);
    }
    QVERIFY(preview->BtnArvRefresh->isVisible() && preview->BtnArvRefresh->isEnabled());
    if (c.drawing) {
      Click(preview->OptImgColor[1]);  // which refreshes the report
      QVERIFY(preview->OptImgColor[1]->isChecked());
    } else if (c.leftPicture) {
      // The bitmap again, then at the left margin: each click refreshes.
      if (preview->OptImgColor[0]->isVisible() && !preview->OptImgColor[0]->isChecked()) {
        Click(preview->OptImgColor[0]);
      }
      Click(preview->OptImgPos[1]);
      QVERIFY(preview->OptImgPos[1]->isChecked());
      if (preview->BtnArvRefresh->isEnabled()) Click(preview->BtnArvRefresh);
    } else {
      Click(preview->BtnArvRefresh);
    }
    QVERIFY2(!preview->BtnArvRefresh->isEnabled(), (label + ": the report was not refreshed").c_str());
    const report::FinishedReport& doc = preview->arv1->Pages();
    QVERIFY2(doc.PageCount() > 0, label.c_str());
    const std::string pdf = out + label + ".pdf";
    QVERIFY(report::WriteReportPdf(doc, pdf, label));
    const std::vector<std::string> found =
        FaultsOf(doc, c.margin, fileLine, preview->State().ReportSettings.FontSize, pdf, scratch);
    const size_t most = qEnvironmentVariableIsSet("ZEL_SHOW_TRACE") ? found.size() : 6;
    if (!found.empty()) faults += "\n" + label + ":";
    for (size_t i = 0; i < found.size() && i < most; ++i) faults += "\n  " + found[i];
    if (found.size() > most) faults += "\n  … " + std::to_string(found.size() - most) + " more";
    ++reports;
  }
  d.reject();
}

QPushButton* PdfButtonOf(QWidget& window) {
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->window() == &window && b->text() == Q("PD&F")) return b;
  }
  return nullptr;
}

// Presses the PDF button of `window` and sweeps the margins in the report
// window it opens (which writes no PDF of its own, as it is cancelled).
void SweepReportOf(QWidget& window, ProgramFolder& folder, const std::string& name, int& reports,
                   std::string& faults) {
  QPushButton* button = PdfButtonOf(window);
  QVERIFY2(button && button->isEnabled(), (name + ": no PDF button enabled").c_str());
  QVERIFY(ActivateWindowOf(button));
  bool opened = false;
  const std::string scratch = folder.app + "words.html";
  folder.modal.push_back([&](QDialog& d) {
    opened = true;
    SweepMargins(d, name, folder.st.Report.ReportSettings.FileDateText, scratch, folder.fake->messages, reports,
                 faults);
  });
  Click(button);
  folder.modal.clear();
  QVERIFY2(opened, (name + ": the report window did not open").c_str());
}

// The inputs typed into a window that opens without a sample, so that it
// has results to report.
struct Inputs {
  const char* program;
  void (*type)(QWidget& window);
};
void TypeInto(CalcWindow& w, const std::array<const char*, 3>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (!values[i]) continue;
    QVERIFY(ActivateWindowOf(w.TxtData[i]));
    ClickAndRetype(w.TxtData[i], values[i]);
  }
}
const Inputs kInputs[] = {
    {"Zel8_Bolt",
     [](QWidget& window) {
       auto& w = static_cast<Bolt1&>(window);
       QVERIFY(ActivateWindowOf(w.ComboNeji));
       QVERIFY(ChooseEntry(w.ComboNeji, "M10"));
       TypeInto(w, {nullptr, "60", "30"});
     }},
    {"Zel8_Bearing", [](QWidget& window) { TypeInto(static_cast<CalcWindow&>(window), {"19500", "2000", "1450"}); }},
};

QStringList g_programs;  // the programs named on the command line

}  // namespace

class ReportMarginsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyValueWholeBetweenTheMargins_data() { AddProgramRows(g_programs); }

  void everyValueWholeBetweenTheMargins() {
    QVERIFY2(std::system("command -v pdftotext >/dev/null 2>&1") == 0,
             "pdftotext is missing: is poppler-utils installed (scripts/setup.sh installs it)?");
    QFETCH(QString, program);
    const ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOnSample(*entry, folder);
    QVERIFY(window);
    for (const Inputs& inputs : kInputs) {
      if (inputs.program == entry->program) inputs.type(*window);
    }
    QVERIFY(tutorials::Calculate(*entry, *window));
    int reports = 0;
    std::string faults;
    SweepReportOf(*window, folder, entry->program, reports, faults);
    if (QTest::currentTestFailed()) return;
    if (entry->program == "Zel8_GD2") {
      // The part dialog of the first row, with its own tables and picture.
      auto& w = static_cast<gd2::GD2&>(*window);
      w.ShowPartDialog = [&](gd2::GD2_Sele& d) {
        d.show();
        SweepReportOf(d, folder, entry->program + "_part", reports, faults);
        d.hide();
      };
      QVERIFY(ActivateWindowOf(w.BtnSelect[0]));
      Click(w.BtnSelect[0]);
      w.ShowPartDialog = nullptr;
      if (QTest::currentTestFailed()) return;
    }
    if (auto* cam = dynamic_cast<cam::CamWindow*>(window.get())) {
      // The timing chart's report, with the chart's tab shown.
      QTabBar* bar = cam->Tab1->tabBar();
      QVERIFY(ActivateWindowOf(bar));
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
      QCOMPARE(cam->Tab1->currentIndex(), 1);
      SweepReportOf(*window, folder, entry->program + "_chart", reports, faults);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY2(faults.empty(), faults.c_str());
    QVERIFY(reports >= 4);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Program names among the arguments pick the programs; the rest is QtTest's.
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  ReportMarginsTest test;
  return QTest::qExec(&test, args);
}

#include "report_margins_test.moc"
