// Printing one, two or four report pages a sheet: placements, sheets, the
// progress lines, failure steps and cancelling, through a fake printer
// object; direct printing with its progress window; and a four-up job
// through a PDF-mode QPrinter, read back with poppler's tools.
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/program_state.h"
#include "tests/support/test_paths.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "report/direct_print.h"
#include "report/print_layout.h"
#include "tests/support/temp_folder.h"
#include "tests/report/fake_printer.h"

using namespace zel;
using namespace zel::report;

// Lets QtTest keep this type in a data column and hand it back through QFETCH. The type is spelled
// out because the Sheets alias comes later; an alias names the same type, so addColumn<Sheets>
// finds this registration.
Q_DECLARE_METATYPE(std::vector<std::vector<FakePrinter::Placed>>)

namespace {

// 1440 twips make an inch, so 11906 is 210 mm and 16838 is 297 mm.
constexpr double W = 11906, H = 16838;  // A4 portrait in twips

using Sheets = std::vector<std::vector<FakePrinter::Placed>>;

// Each edge may differ by less than one twip, so fractions from dividing a sheet do not fail a
// row, while a page put in the wrong half, thousands of twips away, does.
bool Near(const SheetRect& a, const SheetRect& b) {
  return std::abs(a.Left - b.Left) < 1 && std::abs(a.Top - b.Top) < 1 && std::abs(a.Width - b.Width) < 1 &&
         std::abs(a.Height - b.Height) < 1;
}

// Text for a failed comparison: one bracket pair a sheet, and in it the zero-based page with left,
// top, width and height, such as [0:(0,0,11906,16838) ].
QString Describe(const Sheets& sheets) {
  QString out;
  for (const auto& sheet : sheets) {
    out += QLatin1Char('[');
    for (const auto& p : sheet) {
      out += QStringLiteral("%1:(%2,%3,%4,%5) ")
                 .arg(p.page)
                 .arg(p.rect.Left)
                 .arg(p.rect.Top)
                 .arg(p.rect.Width)
                 .arg(p.rect.Height);
    }
    out += QLatin1Char(']');
  }
  return out;
}

// The shell's "command -v" exits with 0 when it can resolve the name. Its output is thrown away,
// so just the exit status counts. The name goes into the command unquoted and must be a plain
// word.
bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// QtTest runs the private slots in declaration order, and a slot ending in _data supplies the rows
// for the slot of the same name. Each test builds its own printer object, so call counts and
// recorded sheets do not carry over.
class PrintLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void placements_data();
  void placements();
  void onePageIsOneSheetInEveryLayout();
  void progressTexts();
  void failureSteps_data();
  void failureSteps();
  void cancelledJobIsNotEnded();
  void layoutOutsideTheListPrintsNothing();
  void directPrintAppliesTheSettingsAndCloses();
  void directPrintFailureMessage();
  void directPrintCancelledJob();
  void progressCancelStopsTheJob();
  void fourUpColumnOrderPdf();
  void noPrinterFailsAtTheSheetSize();
};

// Expected sheets for five pages. Page numbers count from 0 and the inner order is the drawing
// order, which the test checks as well as the rectangles.
void PrintLayoutTest::placements_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("orientation");
  QTest::addColumn<Sheets>("expected");
  // A sideways sheet swaps the sides, so each half in the two-up row is 8419 wide and 11906 high.
  const double LW = H, LH = W;  // landscape sheet
  QTest::newRow("one a sheet") << 0 << 1
                               << Sheets{{{0, {0, 0, W, H}}},
                                         {{1, {0, 0, W, H}}},
                                         {{2, {0, 0, W, H}}},
                                         {{3, {0, 0, W, H}}},
                                         {{4, {0, 0, W, H}}}};
  // Five pages fill two sheets and leave page 4 alone on the left half of a third, with no entry
  // for the empty right half.
  QTest::newRow("two a sheet") << 1 << 2
                               << Sheets{{{0, {0, 0, LW / 2, LH}}, {1, {LW / 2, 0, LW / 2, LH}}},
                                         {{2, {0, 0, LW / 2, LH}}, {3, {LW / 2, 0, LW / 2, LH}}},
                                         {{4, {0, 0, LW / 2, LH}}}};
  // The second page goes below the first, at top 8419, before the right column starts at left
  // 5953.
  QTest::newRow("four, column order")
      << 2 << 1
      << Sheets{{{0, {0, 0, W / 2, H / 2}},
                 {1, {0, H / 2, W / 2, H / 2}},
                 {2, {W / 2, 0, W / 2, H / 2}},
                 {3, {W / 2, H / 2, W / 2, H / 2}}},
                {{4, {0, 0, W / 2, H / 2}}}};
  // Differs from column order just in pages 1 and 2, which trade places: page 1 is now top right
  // and page 2 bottom left.
  QTest::newRow("four, row order")
      << 3 << 1
      << Sheets{{{0, {0, 0, W / 2, H / 2}},
                 {1, {W / 2, 0, W / 2, H / 2}},
                 {2, {0, H / 2, W / 2, H / 2}},
                 {3, {W / 2, H / 2, W / 2, H / 2}}},
                {{4, {0, 0, W / 2, H / 2}}}};
}

// Five pages: which page lands on which sheet in which rectangle.
void PrintLayoutTest::placements() {
  QFETCH(int, layout);
  QFETCH(int, orientation);
  QFETCH(Sheets, expected);
  FakePrinter printer;
  printer.orientation = orientation;
  const FinishedReport report = NumberedReport(5);
  // The run holds a pointer to the report, so the report must outlive the PrintSheets call. The
  // fourth member is the progress callback, left empty here, which printing has to accept.
  PrintRun run{&report, layout, "Korvanaゼルヴァ・軸の応力計算", {}, {}};
  int step = -1;
  QCOMPARE(PrintSheets(printer, run, step), PrintOutcome::Done);
  // SheetCount must agree with what is really printed: 5, 3, 2 and 2 sheets for layouts 0 to 3.
  QCOMPARE(SheetCount(layout, 5), static_cast<int>(expected.size()));
  // This has to pass before the loop below, which indexes the printed sheets by the expected
  // count. QCOMPARE leaves the test on a mismatch.
  QCOMPARE(printer.sheets.size(), expected.size());
  bool same = true;
  for (size_t s = 0; s < expected.size(); ++s) {
    // The page counts are compared first, and the inner loop runs just while they match, so a
    // sheet with too few pages is never read past its end.
    same = same && printer.sheets[s].size() == expected[s].size();
    for (size_t i = 0; same && i < expected[s].size(); ++i) {
      same = printer.sheets[s][i].page == expected[s][i].page && Near(printer.sheets[s][i].rect, expected[s][i].rect);
    }
  }
  QVERIFY2(same, qPrintable(Describe(printer.sheets) + QStringLiteral(" expected ") + Describe(expected)));
  // One name in the list means that all the sheets went into a single job.
  QCOMPARE(printer.docNames, std::vector<std::string>{"Korvanaゼルヴァ・軸の応力計算"});
  QCOMPARE(printer.jobsEnded, 1);
  QVERIFY(!printer.sheetOpen);
}

// A lone page must not bring an extra blank sheet in the layouts that have room for two or four. A
// new printer for each layout keeps the counts to one run.
void PrintLayoutTest::onePageIsOneSheetInEveryLayout() {
  const FinishedReport report = NumberedReport(1);
  for (int layout = 0; layout <= 3; ++layout) {
    FakePrinter printer;
    int step = 0;
    QCOMPARE(PrintSheets(printer, {&report, layout, "doc", {}, {}}, step), PrintOutcome::Done);
    QCOMPARE(printer.sheets.size(), size_t{1});
    QVERIFY(!printer.sheetOpen);
    QCOMPARE(printer.jobsEnded, 1);
  }
}

void PrintLayoutTest::progressTexts() {
  // The preparing line takes just the total and names page 1 itself. The two spaces before the
  // total are part of the expected text.
  QCOMPARE(Q(PreparingText(3)), QStringLiteral("現在 1 /  3 を準備中です。"));
  QCOMPARE(Q(PrintFailureText(7)), QStringLiteral("印刷に失敗しました.err= 7"));
  FakePrinter printer;
  const FinishedReport report = NumberedReport(3);
  std::vector<std::string> lines;
  PrintRun run{&report, 0, "doc", [&](const std::string& s) { lines.push_back(s); }, {}};
  int step = 0;
  PrintSheets(printer, run, step);
  // One line a page, in page order, with the page counted from 1.
  QCOMPARE(lines, (std::vector<std::string>{"現在 1 /  3 を印刷中です。", "現在 2 /  3 を印刷中です。",
                                            "現在 3 /  3 を印刷中です。"}));
  // A finished one-up job leaves the step at 11, beyond the 9 it stops at when ending the job
  // fails.
  QCOMPARE(step, 11);
}

// failAt picks which call of failOp fails, counted from 1. One-up printing has its own step for
// each stage (5, 7, 8, 9), while two-up reports 12 and four-up 13 whichever stage fails in the
// rows here.
void PrintLayoutTest::failureSteps_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<QString>("failOp");
  QTest::addColumn<int>("failAt");
  QTest::addColumn<int>("step");
  QTest::newRow("sheet size") << 0 << "PageWidth" << 1 << 0;
  QTest::newRow("job begin") << 0 << "StartJob" << 1 << 2;
  QTest::newRow("1-up sheet begin") << 0 << "StartPage" << 2 << 5;
  QTest::newRow("1-up drawing page 2") << 0 << "PrintPage" << 2 << 7;
  QTest::newRow("1-up sheet end") << 0 << "EndPage" << 1 << 8;
  QTest::newRow("1-up job end") << 0 << "EndJob" << 1 << 9;
  // The third drawing call is page index 2, the first page on the second sheet.
  QTest::newRow("2-up drawing") << 1 << "PrintPage" << 3 << 12;
  QTest::newRow("2-up job end") << 1 << "EndJob" << 1 << 12;
  // With five pages the second StartPage opens the sheet that holds the last page alone.
  QTest::newRow("4-up columns sheet 2") << 2 << "StartPage" << 2 << 13;
  QTest::newRow("4-up rows last sheet end") << 3 << "EndPage" << 2 << 13;
}

void PrintLayoutTest::failureSteps() {
  QFETCH(int, layout);
  QFETCH(QString, failOp);
  QFETCH(int, failAt);
  QFETCH(int, step);
  FakePrinter printer;
  printer.failOp = S(failOp);
  printer.failAt = failAt;
  const FinishedReport report = NumberedReport(5);
  // Starts at -1 so that the row expecting step 0 passes only if PrintSheets really writes the
  // step.
  int reached = -1;
  QCOMPARE(PrintSheets(printer, {&report, layout, "doc", {}, {}}, reached), PrintOutcome::Failed);
  QCOMPARE(reached, step);
}

// Cancelling after two of five pages gives an outcome apart from Failed, and the job is not
// counted as ended.
void PrintLayoutTest::cancelledJobIsNotEnded() {
  FakePrinter printer;
  printer.cancelAfterPages = 2;
  const FinishedReport report = NumberedReport(5);
  int step = 0;
  QCOMPARE(PrintSheets(printer, {&report, 0, "doc", {}, {}}, step), PrintOutcome::Cancelled);
  QCOMPARE(printer.PagesDrawn(), 2);
  QCOMPARE(printer.jobsEnded, 0);
}

void PrintLayoutTest::layoutOutsideTheListPrintsNothing() {
  FakePrinter printer;
  const FinishedReport report = NumberedReport(2);
  int step = 0;
  // Layouts run from 0 to 3. With 7 the job is still started under its name, but no page is drawn,
  // and the outcome is Done rather than Failed.
  QCOMPARE(PrintSheets(printer, {&report, 7, "doc", {}, {}}, step), PrintOutcome::Done);
  QCOMPARE(printer.PagesDrawn(), 0);
  QCOMPARE(printer.docNames.size(), size_t{1});
  QCOMPARE(printer.aborted, 1);  // the empty job is dropped, no blank sheet
}

namespace {
// Everything a direct print needs. The window is declared last and so destroyed first, while the
// state and progress window it was built with still exist.
struct DirectFixture {
  DirectFixture() {
    st.Report.ReportSettings.PrinterName = "TestPrinter";
    st.Report.ReportSettings.PaperSize = 9;
    st.Report.ReportSettings.PaperBin = 7;
    st.Report.ReportSettings.Orientation = 1;
    st.Report.ReportSettings.PrintDocName = "Korvanaゼルヴァ・軸の応力計算";
    // A marker value: a successful print sets the result to 0, so finding 42 afterwards shows that
    // a failed or cancelled print left it alone.
    st.StartUp.DlgResult = 42;
    auto fake = std::make_unique<FakePrinter>();
    // Taken before the move, which empties fake. The window owns the printer from then on, so this
    // pointer is good only while the window lives.
    printer = fake.get();
    window = std::make_unique<DirectPrint>(ReportContextOf(st), progress, std::move(fake), nullptr);
  }
  ScopedFakePlatform fakePlatform;
  ProgramState st;
  PrintProsses progress;
  FakePrinter* printer = nullptr;
  std::unique_ptr<DirectPrint> window;
};
}  // namespace

void PrintLayoutTest::directPrintAppliesTheSettingsAndCloses() {
  DirectFixture f;
  // An unknown printer name is skipped; the paper, source and orientation go in.
  f.st.Report.ReportSettings.PrinterName = "NoSuchPrinter";
  // These values change after the window was built, so the test passes only if the settings are
  // read later than construction.
  f.st.Report.ReportSettings.PaperSize = 8;
  f.st.Report.ReportSettings.PaperBin = 1;
  f.st.Report.ReportSettings.Orientation = 2;
  f.st.Report.ReportSettings.PrintLayout = kLayoutTwoUp;
  f.window->arv1->SetReport(NumberedReport(5));
  QStringList seen;
  // Reads the progress label at the moment a page is drawn, which shows that the text is already
  // up to date by then.
  f.printer->onPage = [&](int) { seen << f.progress.LblProsses->text(); };
  f.window->show();
  f.window->PrintOut();
  QCOMPARE(f.printer->name, std::string("TestPrinter"));
  QCOMPARE(f.printer->paper, 8);
  QCOMPARE(f.printer->bin, 1);
  QCOMPARE(f.printer->orientation, 2);
  // Two-up puts five pages on three sheets, yet the progress texts below still count pages, up to
  // 5 of 5.
  QCOMPARE(f.printer->sheets.size(), size_t{3});
  QCOMPARE(seen.first(), QStringLiteral("現在 1 /  5 を印刷中です。"));
  QCOMPARE(seen.last(), QStringLiteral("現在 5 /  5 を印刷中です。"));
  QCOMPARE(f.st.StartUp.DlgResult, 0);
  QVERIFY(!f.progress.isVisible());
  QVERIFY(!f.window->isVisible());
  QVERIFY(f.fakePlatform->messages.empty());
}

// The second drawing call fails, and the step reached, 7 as in the one-up row of failureSteps,
// ends up in the message. Both windows still close.
void PrintLayoutTest::directPrintFailureMessage() {
  DirectFixture f;
  f.printer->failOp = "PrintPage";
  f.printer->failAt = 2;
  f.window->arv1->SetReport(NumberedReport(3));
  f.window->show();
  f.window->PrintOut();
  QCOMPARE(f.fakePlatform->messages.size(), size_t{1});
  QCOMPARE(Q(f.fakePlatform->LastMessage().prompt), QStringLiteral("印刷に失敗しました.err= 7"));
  // The trailing space belongs to the expected title.
  QCOMPARE(Q(f.fakePlatform->LastMessage().title), QStringLiteral("印刷実行 "));
  QCOMPARE(f.fakePlatform->LastMessage().style, int(vbCritical));
  QVERIFY(!f.progress.isVisible());
  QVERIFY(!f.window->isVisible());
  QCOMPARE(f.st.StartUp.DlgResult, 42);
}

// A cancelled job closes both windows like a failed one but shows no message.
void PrintLayoutTest::directPrintCancelledJob() {
  DirectFixture f;
  f.printer->cancelAfterPages = 1;
  f.window->arv1->SetReport(NumberedReport(3));
  f.window->show();
  f.window->PrintOut();
  QCOMPARE(f.printer->PagesDrawn(), 1);
  QCOMPARE(f.printer->jobsEnded, 0);
  QCOMPARE(f.st.StartUp.DlgResult, 42);
  QVERIFY(!f.progress.isVisible());
  QVERIFY(!f.window->isVisible());
  QVERIFY(f.fakePlatform->messages.empty());
}

// The progress window's cancel button stops the job that prints.
void PrintLayoutTest::progressCancelStopsTheJob() {
  DirectFixture f;
  f.window->arv1->SetReport(NumberedReport(4));
  f.printer->onPage = [&](int index) {
    // The click is queued rather than made inside the drawing call. It takes effect only when
    // events are processed during printing, and the single drawn page below shows that this
    // happens before the second one.
    if (index == 0) QTimer::singleShot(0, f.progress.BtnCancel, &QPushButton::click);
  };
  f.window->PrintOut();
  QCOMPARE(f.printer->aborted, 1);
  QCOMPARE(f.printer->PagesDrawn(), 1);
  QCOMPARE(f.printer->jobsEnded, 0);
  QCOMPARE(f.st.StartUp.DlgResult, 42);
}

// A five-page report four a sheet in column order through a PDF-mode
// QPrinter: pages 1 to 4 top left, bottom left, top right, bottom right,
// page 5 alone at the top left of the second sheet.
void PrintLayoutTest::fourUpColumnOrderPdf() {
  namespace fs = std::filesystem;
  // The output folder has to exist before the PDF is written into it.
  fs::create_directories(zel::testing_paths::ReportOutput());
  const std::string pdf = zel::testing_paths::ReportOutput("four_up_columns.pdf");
  auto printer = QtPrinterObject::ForPdf(pdf);
  QCOMPARE(printer->DeviceName(), std::string("PDF"));
  QVERIFY(printer->SetPaperSize(9));
  QVERIFY(printer->SetOrientation(1));
  const FinishedReport report = NumberedReport(5);
  int step = 0;
  QCOMPARE(PrintSheets(*printer, {&report, kLayoutFourUpColumns, "four up", {}, {}}, step), PrintOutcome::Done);
  QVERIFY(fs::exists(pdf));
  // Missing tools fail the test instead of skipping it. The check comes after printing, so a
  // printing error shows up first.
  QVERIFY2(HaveTool("pdftotext") && HaveTool("pdftoppm"), "poppler-utils are not installed (scripts/setup.sh installs them)");

  const std::string png = zel::testing_paths::ReportOutput("four_up_columns");
  QCOMPARE(std::system(("pdftoppm -png -r 50 '" + pdf + "' '" + png + "'").c_str()), 0);
  // pdftoppm adds -1, -2 and so on to the given name, so these three checks mean exactly two
  // sheets.
  QVERIFY(fs::exists(png + "-1.png") && fs::exists(png + "-2.png") && !fs::exists(png + "-3.png"));

  TempFolder folder;
  const std::string html = folder.path() + "words.html";
  // With -bbox, pdftotext writes each page with its size and each word with its box, measured from
  // the top left corner.
  QCOMPARE(std::system(("pdftotext -bbox '" + pdf + "' '" + html + "'").c_str()), 0);
  std::ifstream in(html);
  std::stringstream ss;
  ss << in.rdbuf();
  const QString text = Q(ss.str());
  // Page by page, the centre of each "頁k" in halves of the sheet.
  const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">(.*?)</page>"),
                                  QRegularExpression::DotMatchesEverythingOption);
  // Groups 1 to 4 are the word's box and group 5 the page number, a single digit, which is enough
  // for five pages.
  const QRegularExpression wordRe(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">頁(\\d)</word>"));
  QStringList places;  // "sheet:page@column,row"
  int sheet = 0;
  for (auto pages = pageRe.globalMatch(text); pages.hasNext();) {
    const auto page = pages.next();
    ++sheet;
    const double pw = page.captured(1).toDouble(), ph = page.captured(2).toDouble();
    for (auto words = wordRe.globalMatch(page.captured(3)); words.hasNext();) {
      const auto w = words.next();
      // The centre decides the half, compared with the page's own size, so the unit does not
      // matter. Page 2, left of the middle and below it, becomes "1:2@0,1".
      const double cx = (w.captured(1).toDouble() + w.captured(3).toDouble()) / 2;
      const double cy = (w.captured(2).toDouble() + w.captured(4).toDouble()) / 2;
      places << QStringLiteral("%1:%2@%3,%4").arg(sheet).arg(w.captured(5)).arg(cx < pw / 2 ? 0 : 1).arg(cy < ph / 2 ? 0 : 1);
    }
  }
  // Words come in extraction order, which need not be page order. With single digits a plain text
  // sort orders them by sheet, then by page.
  places.sort();
  QCOMPARE(places, (QStringList{"1:1@0,0", "1:2@0,1", "1:3@1,0", "1:4@1,1", "2:5@0,0"}));
}

// Without an installed printer the printer object still answers its
// settings, and printing fails at the first step that needs the sheet.
void PrintLayoutTest::noPrinterFailsAtTheSheetSize() {
  // The expectations below hold only where the system lists no printer, so the test is skipped
  // elsewhere.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed here");
  QtPrinterObject printer;
  QCOMPARE(printer.DeviceName(), std::string());
  QVERIFY(!printer.SetDeviceName("NoSuchPrinter"));
  QVERIFY(printer.PaperSizes().empty());
  const FinishedReport report = NumberedReport(2);
  int step = -1;
  QCOMPARE(PrintSheets(printer, {&report, 0, "doc", {}, {}}, step), PrintOutcome::Failed);
  // The same step as the "sheet size" row of failureSteps, reached here with the real printer
  // object.
  QCOMPARE(step, 0);
}

// Supplies main with the Qt application object that the widgets in these tests need. The moc file
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PrintLayoutTest)
#include "print_layout_test.moc"
