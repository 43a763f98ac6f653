// The outputs of both windows: golden files of the CSV, the clipboard text and
// the report hand-off files (fixed date, fixed-width measurer), the comment
// cut for the report, quotes in the CSV, the CSV dialog cancelled, the input
// assistant, print settings with and without a result, and the report
// window's item and value widths.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "common/message_style.h"
#include "tests/support/test_paths.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "frame/ui/report_buttons.h"
#include "report/fixed_list_report.h"
#include "report/page_paint.h"
#include "report/picture_file.h"
#include "report/pdf_output.h"
#include "report/preview.h"
#include "report/printer.h"
#include "screw_bearing/bearing/bearing_window.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "tests/screw_bearing/app/calc_rig.h"
#include "tests/support/assistant_answer.h"
#include "tests/support/golden_file.h"
#include "tests/support/xlsx_reading.h"

using namespace zel;
namespace fs = std::filesystem;

namespace {

// Every character one millimetre wide.
report::TextWidthMm OneMmPerChar(double) {
  // QString counts UTF-16 units, so 軸 is one wide here just like x; the size of the UTF-8 string
  // itself would make it three. The font size passed to the outer function has no effect, so a
  // comment breaks at the same place whatever fonts the machine has.
  return [](const std::string& text) { return static_cast<double>(QString::fromStdString(text).size()); };
}

// Call it after Start(): the window does not exist before that, and Restart() replaces both the
// window and the report state set here.
template <class Window>
void Fix(testing_calc::Rig<Window>& rig) {
  rig.w->Measure = OneMmPerChar;
  rig.w->HeadingDate = report::HeadingDate{2024, 5, 7};
  rig.st.Report.ReportSettings.Title = "T";
}

// Compares a written file with its golden file byte for byte. With
// ZEL_UPDATE_GOLDEN set the golden file is written instead (look at it!).
void ExpectGolden(const std::string& written, const std::string& golden) {
  // QVERIFY2 leaves only this helper when it fails, so the calling test is marked as failed but
  // goes on to its next lines.
  const std::string diff =
      test::GoldenDifference(ReadBytes(written), testing_paths::Fixture("screw_bearing/app/golden/" + golden));
  QVERIFY2(diff.empty(), diff.c_str());
}

// Puts a text that never was a file, such as the clipboard's, through the same byte comparison as
// the written files. The folder must end with a slash, because the golden name is simply appended
// to it.
void ExpectGoldenText(const std::string& text, const std::string& folder, const std::string& golden) {
  const std::string path = folder + golden;
  WriteBytes(path, Utf8ToCp932(text));
  ExpectGolden(path, golden);
}

// The CSV is written in CP932, so it is turned into UTF-8 here before its lines can equal the
// Japanese literals of this source.
std::vector<std::string> Lines(const std::string& path) { return SplitLines(Cp932ToUtf8(ReadBytes(path))); }
// The lines of a report hand-off file, which the suite keeps for itself.
std::vector<std::string> OwnLines(const std::string& path) { return SplitLines(ReadOwnText(path)); }

// The report's printer is a PDF printer, whose values the saved printer
// settings then hold (the report buttons report a value a printer refuses).
template <class Window>
void UsePdfPrinter(testing_calc::Rig<Window>& rig) {
  // The window must already exist, since the printer factory is set on its report object. The
  // lambda holds its own copy of the folder name because it is called long after this function has
  // returned.
  const std::string out = rig.app + "out/";
  fs::create_directories(out);
  rig.w->Report->Seams.NewPrinter = [out] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
  ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
  // The name and the tray code are read from a printer made the same way as those the factory
  // returns, so the saved settings match what the report buttons will find. The list of paper bins
  // must not be empty for front() to be valid.
  const auto pdfPrinter = report::QtPrinterObject::ForPdf(out + "probe.pdf");
  rs.PrinterName = pdfPrinter->DeviceName();
  rs.PaperBin = pdfPrinter->PaperBins().front().code;
}

// The worked case of most bearing tests. The load rating 10000 over the load 1000 at 1000 rpm
// shows a coefficient of 3.2, and 500 × 3.2³ = 16384 hours. Carrying the unrounded coefficient on
// would give about 16667, so the expected 16384 also pins that the hours come from the rounded
// value.
void StartFirstBearingCase(testing_calc::Rig<Bearing1>& rig) {
  QVERIFY(rig.Start());
  Fix(rig);
  rig.Type(0, "10000");
  rig.Type(1, "1000");
  rig.Type(2, "1000");
}

}  // namespace

// Every slot builds its own rig, and with it its own window and state, so the tests share nothing
// and can run alone or in any order.
class OutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void bearingGoldenFiles() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    Bearing1& w = *rig.w;
    const std::string csv = rig.app + "Sample/life.csv";
    fs::create_directories(rig.app + "Sample");
    // Both answers have to be in place before the click, because the file dialog and the closing
    // question run inside it. The No belongs to the question whether to open the written file.
    rig.fake->fileAnswers = {csv};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    const auto lines = Lines(csv);
    QCOMPARE(lines.size(), size_t(12));
    QCOMPARE(lines[5], std::string("\"基本動定格荷重　Ｃ(N)\",\"10000\""));
    // The leading blank is part of the result text as it is shown and is kept inside the quotes.
    QCOMPARE(lines[9], std::string("\"寿命時間　Ｌｈ(h)\",\" 16384\""));
    QCOMPARE(lines[11], std::string("\"出力コメント\",\"\""));
    // The date line stays in the CSV with an empty value while DateFlag is off, although Fix has
    // set a heading date, so the lines after it keep their positions.
    QCOMPARE(lines[2], std::string("\"作成日付\",\"\""));
    QCOMPARE(rig.fake->LastMessage().prompt, csv + " に出力が完了しました．ファイルを開きますか？");
    // One chosen path is remembered in two places: the bare file name in the report settings, and
    // the folder, with its closing slash, in the settings of the window.
    QCOMPARE(rig.st.Report.ReportSettings.OutFileName, std::string("life.csv"));
    QCOMPARE(w.Settings.CsvFolder, rig.app + "Sample/");
    ExpectGolden(csv, "bearing.csv");

    w.BtnClipCopy_Click();
    ExpectGoldenText(rig.fake->clipboard, rig.app, "bearing_clipboard.txt");

    w.SavePreViewData();
    ExpectGolden(rig.app + report::kDataFileName, "bearing_ZEL8DATA.TMP");
    QCOMPARE(OwnLines(rig.app + report::kPictureFileName), std::vector<std::string>{"ベアリングの寿命計算"});
    // An empty comment counts as no lines for the report, whereas the CSV still carries its
    // comment line with an empty value.
    QCOMPARE(rig.st.Report.ReportSections.CommentLines, 0);

    // With the date on, the date without leading zeros.
    rig.st.Report.ReportSettings.DateFlag = 1;
    w.SavePreViewData();
    QCOMPARE(OwnLines(rig.app + report::kDataFileName)[0],
             std::string("\"計算タイトル\",\"T\",\"作成日付\",\"2024/5/7\""));
  }

  // The report of the worked case as a PDF to look at
  // (tests/report_output/bearing_report.pdf).
  void bearingReportAsPdf() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
    rs.Title = "軸受寿命の試算";
    rs.DateFlag = 1;
    rs.Comment = "玉軸受、回転数 1000 rpm。\r\n" + std::string("寿命係数は表示値 3.2 から寿命時間を求めている。");
    rig.w->SavePreViewData();
    // The hand-off has to be saved before this, since the report is built from what
    // SavePreViewData leaves behind.
    const report::FinishedReport doc =
        report::fixed_list::RunReport(ReportContextOf(rig.st), report::fixed_list::DesignWithoutPicture());
    const QByteArray pdf = report::ReportPdfBytes(doc, "bearing");
    QVERIFY(!pdf.isEmpty());
    fs::create_directories(zel::testing_paths::ReportOutput());
    WriteBytes(zel::testing_paths::ReportOutput("bearing_report.pdf"), pdf.toStdString());
  }

  void boltGoldenFilesInBothModes() {
    testing_calc::Rig<Bolt1> rig;
    QVERIFY(rig.Start());
    Fix(rig);
    Bolt1& w = *rig.w;
    // findText returns -1 when the thread list has no M10, and that index would clear the
    // selection. The step therefore relies on the thread tables the rig supplies at the start.
    w.ComboNeji->setCurrentIndex(w.ComboNeji->findText(QStringLiteral("M10")));
    rig.Type(1, "100");
    rig.Type(2, "30");
    w.SavePreViewData();
    // Both modes write to the same hand-off file, so the first has to be compared before the
    // second SavePreViewData replaces it.
    ExpectGolden(rig.app + report::kDataFileName, "bolt_thread_ZEL8DATA.TMP");
    QCOMPARE(OwnLines(rig.app + report::kDataFileName)[7], std::string("\"ねじの呼び\",\"M10\""));
    w.BtnClipCopy_Click();
    ExpectGoldenText(rig.fake->clipboard, rig.app, "bolt_thread_clipboard.txt");

    w.OptClc[1]->setChecked(true);
    rig.Type(0, "7000");
    w.SavePreViewData();
    ExpectGolden(rig.app + report::kDataFileName, "bolt_load_ZEL8DATA.TMP");
    QCOMPARE(OwnLines(rig.app + report::kDataFileName)[7], std::string("\"引張り荷重　Ｗ(N)\",\"7000\""));
    const std::string csv = rig.app + "load.csv";
    rig.fake->fileAnswers = {csv};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    ExpectGolden(csv, "bolt_load.csv");
  }

  void commentIsCutForTheReport() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    Bearing1& w = *rig.w;
    ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
    rs.Comment = "一行目\r\n二行目";
    w.SavePreViewData();
    auto lines = OwnLines(rig.app + report::kDataFileName);
    // The CR LF splits the comment, and each part becomes a quoted line of its own at the very end
    // of the hand-off file.
    QCOMPARE(rig.st.Report.ReportSections.CommentLines, 2);
    QCOMPARE(lines[lines.size() - 2], std::string("\"一行目\""));
    QCOMPARE(lines.back(), std::string("\"二行目\""));

    // 210 − 10 − 10 mm: a line of 200 characters breaks where it stops fitting.
    rs.Comment = std::string(200, 'x');
    w.SavePreViewData();
    lines = OwnLines(rig.app + report::kDataFileName);
    QCOMPARE(rig.st.Report.ReportSections.CommentLines, 2);
    // At one millimetre a character the 190 mm hold 190 characters, which leaves 10 for the second
    // line. The margins are not set here, so this depends on the starting margins being 10 each.
    const auto fit = static_cast<size_t>(report::CommentWidthMm(10, 10));
    QCOMPARE(lines[lines.size() - 2], "\"" + std::string(fit, 'x') + "\"");
    QCOMPARE(lines.back(), "\"" + std::string(200 - fit, 'x') + "\"");

    // Margins that leave no line still end, one character a line.
    rs.MarginLeft = rs.MarginRight = 150;
    // The width is now 210 − 150 − 150 = −90 mm, so not even one character fits. Each line must
    // still take one, or the cutting would never get to the end; "abc" thus gives three lines.
    rs.Comment = "abc";
    w.SavePreViewData();
    QCOMPARE(rig.st.Report.ReportSections.CommentLines, 3);
  }

  // The spreadsheet keeps what the user typed as the text it is, however it
  // reads (a title of digits, a part number, a comment "1.50" or "1E3"),
  // and the inputs and results as numbers with the decimals they show.
  void spreadsheetKeepsTypedTextsAndShownNumbers() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
    // Each text would change if it were stored as a number: 0012 would lose its zeros, 1.50 its
    // last digit, 1E3 would turn into 1000, and twenty digits are more than a double can hold
    // exactly.
    rs.Title = "0012";
    rs.Comment = "1.50\r\n1E3\r\n12345678901234567890";
    rig.w->BtnExcelOut_Click();
    const std::string book = rig.st.StartUp.WorkPath + kWorkbookFileName;
    QCOMPARE(rig.fake->opened, std::vector<std::string>{book});
    QVERIFY(rig.fake->clipboard.starts_with("ベアリングの寿命計算\r\n出力タイトル\t0012\r\n"));
    const SheetReading sheet = ReadSheetCells(book);
    QVERIFY2(sheet.read, sheet.output.c_str());
    // A reading is the cell type, the value and the number format, separated by tabs. The first
    // comment line stands beside its caption in B12, and the following ones start in column A. The
    // blank before 16384 is gone because the cell holds a number.
    const struct {
      const char* at;
      const char* read;
      const char* format;
    } cases[] = {{"B2", "str\t0012", "General"},
                 {"B5", "str\t玉軸受", "General"},
                 {"B6", "num\t10000", "0"},
                 {"B10", "num\t16384", "0"},
                 {"B11", "num\t3.2", "0.0"},
                 {"B12", "str\t1.50", "General"},
                 {"A13", "str\t1E3", "General"},
                 {"A14", "str\t12345678901234567890", "General"}};
    for (const auto& c : cases) {
      QCOMPARE(QString::fromStdString(sheet.At(c.at)), QString::fromUtf8(c.read) + "\t" + c.format);
    }
  }

  void quotesAreDoubledInTheCsv() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    rig.st.Report.ReportSettings.Title = "a\"b";
    rig.st.Report.ReportSettings.Comment = "x\"y";
    const std::string csv = rig.app + "q.csv";
    rig.fake->fileAnswers = {csv};
    rig.fake->msgAnswers = {vbNo};
    rig.w->BtnCsvOut_Click();
    const auto lines = Lines(csv);
    // A quote inside a field is written twice, so a"b becomes "a""b" and a reader of the CSV does
    // not take it for the end of the field.
    QCOMPARE(lines[1], std::string("\"出力タイトル\",\"a\"\"b\""));
    QCOMPARE(lines[11], std::string("\"出力コメント\",\"x\"\"y\""));
  }

  void cancelledCsvDialogChangesNothing() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    rig.st.Report.ReportSettings.OutFileName = "last.csv";
    const std::string folder = rig.w->Settings.CsvFolder;
    rig.w->BtnCsvOut_Click();  // no answer: cancelled
    QCOMPARE(rig.st.Report.ReportSettings.OutFileName, std::string("last.csv"));
    QCOMPARE(rig.w->Settings.CsvFolder, folder);
    // Without a chosen file there is no closing question either, so the message list must stay
    // empty.
    QVERIFY(rig.fake->messages.empty());
  }

  void assistantShowsTheUnitAndAppliesAPlainNumber() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    testing_window::AssistantShown shown;
    rig.modal = {[&](QDialog& d) { shown = testing_window::AnswerAssistant(d, "OK", 1500); }};
    rig.w->BtnGetSunpou_Click(2);
    QVERIFY(QString::fromStdString(shown.title).startsWith(QStringLiteral("回転数 Ｎ(rpm)")));
    QCOMPARE(rig.Box(2), std::string("1500"));
    // The list counts from 1, so the entry at UndoCount() is the newest. It holds the 1000 that
    // the assistant's 1500 replaced, which means the change can be undone like a typed one.
    QCOMPARE(rig.w->Undo.UndoList(rig.UndoCount()).Old, std::string("1000"));
    // The 0 handed over with Cancel must not reach the box, which keeps the 1500 of the first
    // round.
    rig.modal = {[&](QDialog& d) { testing_window::AnswerAssistant(d, "Cancel", 0); }};
    rig.w->BtnGetSunpou_Click(2);
    QCOMPARE(rig.Box(2), std::string("1500"));
  }

  void printSettingsWithoutResultWritesNoHandOff() {
    testing_calc::Rig<Bearing1> rig;
    QVERIFY(rig.Start());
    UsePdfPrinter(rig);
    // A value the expected 0 cannot be confused with, so the test also fails if the dialog never
    // opens.
    int mode = -2;
    rig.modal = {[&](QDialog& d) {
      mode = rig.st.Report.DlgMode;
      d.reject();
    }};
    rig.w->BtnPrintConfig_Click();
    QCOMPARE(mode, 0);
    QVERIFY(!fs::exists(rig.app + report::kDataFileName));
    QVERIFY(rig.w->BtnPrintConfig->isEnabled());
  }

  // Every item caption either window can print, in either unit system and
  // every mode, fits the item column of a first start at the default font
  // size, as the report prints it (scaled to the printable width).
  void defaultItemColumnHoldsEveryCaption() {
    // This is 190 / 210, about 0.905, so a 40 mm column is printed about 36.2 mm wide.
    const double printable = (210.0 - 10 - 10) / 210;
    const report::TextWidthMm measure = report::CommentLineMeasure(8);
    std::string widest;
    double widestMm = 0;
    // Keeps the widest caption over all calls together with its width, so that a failure below can
    // name the caption that does not fit.
    auto check = [&](const CalcOutputRows& rows) {
      std::vector<OutputRow> all = {rows.Kind};
      all.insert(all.end(), rows.Inputs.begin(), rows.Inputs.end());
      all.insert(all.end(), rows.Results.begin(), rows.Results.end());
      all.insert(all.end(), rows.Reference.begin(), rows.Reference.end());
      for (const OutputRow& r : all) {
        const double mm = measure(r.Item);
        if (mm > widestMm) widestMm = mm, widest = r.Item;
      }
    };
    testing_calc::Rig<Bolt1> bolt;
    QVERIFY(bolt.Start());
    testing_calc::Rig<Bearing1> bearing;
    QVERIFY(bearing.Start());
    for (int unit : {0, 1}) {
      bolt.w->InitUndo();  // no question on the unit switch
      bearing.w->InitUndo();
      bolt.w->OptTanni[static_cast<size_t>(unit)]->setChecked(true);
      bearing.w->OptTanni[static_cast<size_t>(unit)]->setChecked(true);
      for (QRadioButton* mode : bolt.w->OptClc) {
        mode->setChecked(true);
        check(bolt.w->OutputRowsOf());
      }
      for (QRadioButton* mode : bearing.w->OptClc) {
        mode->setChecked(true);
        check(bearing.w->OutputRowsOf());
      }
    }
    for (auto* sec : {&bolt.st.Report.ReportSections, &bearing.st.Report.ReportSections}) {
      QCOMPARE(sec->ColWidth[1][1], kReportItemWidthMm);
      QCOMPARE(sec->ColWidth[2][1], kReportItemWidthMm);
      QCOMPARE(sec->ColWidth[1][2], 40);
    }
    QVERIFY2(widestMm > 40 * printable, widest.c_str());  // the 40 mm column cut it
    // The extra 1 keeps a millimetre free beside the widest caption.
    QVERIFY2(widestMm + 1 <= kReportItemWidthMm * printable, widest.c_str());
  }

  void reportWindowStoresWidthsOnRefreshOnly() {
    testing_calc::Rig<Bearing1> rig;
    StartFirstBearingCase(rig);
    UsePdfPrinter(rig);
    ReportSectionTable& sec = rig.st.Report.ReportSections;
    // Starts as true so that the check after the click fails if the handler never ran. The handler
    // uses isHidden(), which tells whether the widget itself was hidden, independent of its
    // parents being on screen.
    bool fileHeadingShown = true;
    rig.modal = {[&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      fileHeadingShown = !p.ChkFile->isHidden() || !p.Frame3->isHidden();
      QCOMPARE(S(p.TxtMojiPos[0]->text()), std::to_string(kReportItemWidthMm));
      p.TxtMojiPos[0]->setText(QStringLiteral("60"));
      p.TxtMojiPos[1]->setText(QStringLiteral("50"));
      p.Chkdate->setChecked(false);
      p.BtnSetOK_Click();
    }};
    rig.w->BtnPrintConfig_Click();
    QVERIFY(!fileHeadingShown);
    QCOMPARE(sec.ColWidth[1][1], kReportItemWidthMm);  // OK does not store the widths
    QCOMPARE(rig.st.Report.ReportSettings.FileDateText, std::string());

    // The same two widths as in the first round; pressing refresh before OK is what makes the
    // difference.
    rig.modal = {[&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.TxtMojiPos[0]->setText(QStringLiteral("60"));
      p.TxtMojiPos[1]->setText(QStringLiteral("50"));
      p.BtnArvRefresh_Click();
      p.BtnSetOK_Click();
    }};
    rig.w->BtnPrintConfig_Click();
    // One pair of boxes serves both tables: the first index of ColWidth is the table, the second
    // the column, 1 for the item and 2 for the value.
    QCOMPARE(sec.ColWidth[1][1], 60);
    QCOMPARE(sec.ColWidth[1][2], 50);
    QCOMPARE(sec.ColWidth[2][1], 60);
    QCOMPARE(sec.ColWidth[2][2], 50);

    // The report lays both tables out in those columns, scaled to the page.
    rig.w->SavePreViewData();
    report::FinishedReport doc =
        report::fixed_list::RunReport(ReportContextOf(rig.st), report::fixed_list::DesignWithoutPicture());
    // Finds the left edge of the first text that matches exactly, blanks included, or -1 if no
    // page has it. If both result texts were missing their distance would be 0, which the
    // comparison below rejects because value must lie right of item.
    auto leftOf = [&doc](const std::string& text) {
      for (const auto& page : doc.Pages) {
        for (const auto& op : page.Ops) {
          if (auto* t = std::get_if<report::TextOp>(&op); t && t->Text == text) return t->Left;
        }
      }
      return -1.0;
    };
    const double item = leftOf("基本動定格荷重　Ｃ(N)"), value = leftOf("10000");
    const double result = leftOf("寿命時間　Ｌｈ(h)"), resultValue = leftOf(" 16384");
    QVERIFY(item >= 0 && value > item);
    QCOMPARE(value - item, resultValue - result);
    // Twips for one millimetre of column, about 56.7 before the page factor, so 60 mm come to
    // roughly 3402 twips times WidthFactor. The tolerance of one twip leaves room for rounding.
    const double mm = report::kA4WidthTwips / 210.0 * sec.WidthFactor;
    QVERIFY(std::abs((value - item) - 60 * mm) < 1);

    // An empty box gives a column of width 0.
    rig.modal = {[&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.TxtMojiPos[1]->setText(QString());
      p.BtnArvRefresh_Click();
      p.BtnSetOK_Click();
    }};
    rig.w->BtnPrintConfig_Click();
    QCOMPARE(sec.ColWidth[2][2], 0);
  }
};

// Supplies main() with the application object the windows need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(OutputsTest)
#include "outputs_test.moc"
