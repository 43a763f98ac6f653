// The free cam curve editor's window driven through its handlers: the start
// with the cam-curve file and the start-up choices, typing breakpoints, the
// row clear and undo, registration, the data file, the settings file, the
// close question and the outputs.
#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "cam_curve/app/cam_curve1.h"
#include "tests/support/test_paths.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "common/cam_curve_file.h"
#include "common/files.h"
#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "report/printer.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

namespace fs = std::filesystem;

CamCurveRows StandardRows() {
  CamCurveRows rows{};
  for (int i = 0; i < 6; ++i) rows[static_cast<size_t>(i)] = {StandardCamCurveName(i + 1), StandardCamCurve(i + 1), "std"};
  return rows;
}

class Rig : public WindowRig {
 public:
  explicit Rig(const CamCurveRows& rows = StandardRows(), bool withFile = true) {
    if (withFile) WriteText(app + kCamCurveFileName, ComposeCamCurveFile(rows));
    Ship({"CamCurve_HTML_SET.TXT", "CamCurve_HTML_SET.TXT"});
    Ship({"CamCurve_HTML_TABLE.TXT", "CamCurve_HTML_TABLE.TXT"});
  }
  bool Start(int choice = 1, const std::string& argument = {}) {
    modal.push_back(Choose(choice));
    w = std::make_unique<CamCurve1>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(argument);
  }
  // Types Latin-1 text into a box the way a user does, key by key.
  void Type(QLineEdit* box, const char* text) { QTest::keyClicks(box, QString::fromLatin1(text)); }
  // The report prints into out/printer.pdf; the saved printer values are
  // the PDF printer's.
  void UsePdfPrinter() {
    out = app + "out/";
    fs::create_directories(out);
    w->ReportPath.NewPrinter = [this] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    const auto probe = report::QtPrinterObject::ForPdf(out + "probe.pdf");
    rs.PrinterName = probe->DeviceName();
    rs.PaperBin = probe->PaperBins().front().code;
  }
  std::unique_ptr<CamCurve1> w;
  std::string out;
};

std::string T(const QLabel* l) { return S(l->text()); }

}  // namespace

class CamCurve1Test : public QObject {
  Q_OBJECT

 private slots:
  void registeredRowsFillTheirPositions() {
    CamCurveRows rows = StandardRows();
    rows[1] = {};
    rows[4] = {};
    Rig rig(rows);
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    QCOMPARE(rig.startUpShown, 1);
    QVERIFY(w.TxtMeisho[1]->text().isEmpty() && w.TxtT[5][1]->text().isEmpty());
    QVERIFY(w.TxtMeisho[4]->text().isEmpty());
    QCOMPARE(S(w.TxtMeisho[5]->text()), std::string("変形等速度"));
    QCOMPARE(S(w.TxtT[1][0]->text()), std::string("0.5"));
    QCOMPARE(w.SelectedRow, 1);
    QVERIFY(w.TxtMeisho[0]->isEnabled() && !w.TxtMeisho[2]->isEnabled());
    QCOMPARE(T(w.LblAmax) + "/" + T(w.LblVmax), std::string(" 4.0/ 2.0"));
    QVERIFY(w.BtnTouroku->isEnabled() && w.MnuCurveOut->isEnabled());
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
    // The modified sine row.
    w.OptNo[4]->setChecked(true);
    QVERIFY(w.LblAmax->text().isEmpty());  // row 5 is empty here
    QVERIFY(!w.BtnTouroku->isEnabled() && !w.MnuCurveOut->isEnabled() && !w.BtnCsvOut->isEnabled());
  }

  void startChoicesAndAMissingCurveFile() {
    {
      Rig rig;
      rig.modal.push_back(Choose(2));  // open, cancelled: the dialog again
      rig.w = std::make_unique<CamCurve1>(rig.st);
      rig.w->StartEnv.appPath = rig.app;
      rig.modal.push_back(Choose(0));
      QVERIFY(rig.w->Form_Load());
      QCOMPARE(rig.startUpShown, 2);
      QVERIFY(rig.w->TxtMeisho[0]->text().isEmpty());
      QCOMPARE(rig.w->SelectedRow, 1);
      QVERIFY(rig.w->TxtT[0][0]->isEnabled());
      QVERIFY(!rig.w->BtnPdfOut->isEnabled());
      QCOMPARE(rig.w->DataChanged, 0);
    }
    {
      Rig rig(StandardRows(), false);
      QVERIFY(!rig.Start());
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("任意カム曲線のデータファイルが見つかりません．"));
      QCOMPARE(rig.startUpShown, 0);
    }
    {
      Rig rig;
      QVERIFY(!rig.Start(-1));
      QVERIFY(rig.w->Ended);
    }
    {  // the wire list under the file's name: named, no row taken from it
      Rig rig(StandardRows(), false);
      rig.Ship({"Default/Senkei_Bane.CSV", kCamCurveFileName});
      QVERIFY(rig.Start(0));
      QVERIFY(rig.MessageShown("任意カム曲線のデータファイル（CamCurve1.dat）の1行目が読み込めません．"));
      QCOMPARE(rig.fake->messages.front().title, std::string("データファイル読込"));
      for (int i = 0; i < kCamCurveRows; ++i) {
        QVERIFY2(rig.w->TxtMeisho[i]->text().isEmpty() && rig.w->TxtT[5][i]->text().isEmpty(),
                 std::to_string(i).c_str());
      }
      QVERIFY(!rig.w->Ended);
    }
  }

  // The editor opened on CamCurve1.dat as it writes it, whose half-width
  // katakana in pairs happen to be well-formed UTF-8, and as another editor
  // saves it in UTF-8, with and without a byte-order mark: the names show as
  // they stand, a registration writes them back in CP932 and names those
  // CP932 cannot hold, and a stray byte's line is named.
  void theCurveFileInEitherEncoding() {
    CamCurveRows rows{};
    rows[0] = {"ﾃｽ1", StandardCamCurve(3), "ﾎｿ"};
    {
      Rig rig(rows);
      const std::string before = ReadBytes(rig.app + kCamCurveFileName);
      QVERIFY(IsUtf8(before));
      QVERIFY(rig.Start(1));
      CamCurve1& w = *rig.w;
      QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("ﾃｽ1"));
      QCOMPARE(S(w.TxtCom[0]->text()), std::string("ﾎｿ"));
      rig.fake->msgAnswers = {vbOK};
      Click(w.BtnTouroku);
      QCOMPARE(rig.fake->LastMessage().prompt, rig.app + kCamCurveFileName + "にカム曲線データを登録しました．");
      QCOMPARE(rig.fake->messages.size(), size_t{2});
      QCOMPARE(ReadBytes(rig.app + kCamCurveFileName), before);
    }
    rows[0] = {"台形", StandardCamCurve(4), "やわらかい"};
    rows[1] = {"PTFE®", StandardCamCurve(3), "Ø25"};
    // CP932 would write them as others: the JIS characters as CP932's own,
    // "¥" and "‾" as "?".
    rows[2] = {"曲線〜−¥", StandardCamCurve(3), "‖—¢£¬‾ ～"};
    const std::string unheld =
        "次の名称には保存できない文字「®」「¥」があり，「?」として保存しました．\r\nPTFE®\r\n曲線〜−¥\r\n\r\n"
        "次のコメントには保存できない文字「Ø」「‾」があり，「?」として保存しました．\r\nØ25\r\n‖—¢£¬‾ ～";
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
      Rig rig(rows, false);
      WriteBytes(rig.app + kCamCurveFileName, mark + ComposeCamCurveFile(rows));
      QVERIFY(rig.Start(1));
      CamCurve1& w = *rig.w;
      QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("台形"));
      QCOMPARE(S(w.TxtCom[0]->text()), std::string("やわらかい"));
      QCOMPARE(S(w.TxtMeisho[1]->text()), std::string("PTFE®"));
      QVERIFY(rig.fake->messages.empty());
      rig.fake->msgAnswers = {vbOK};
      Click(w.BtnTouroku);
      QCOMPARE(rig.fake->messages.size(), size_t{3});
      QCOMPARE(rig.fake->messages[1].prompt, unheld);
      QCOMPARE(rig.fake->messages[1].title, std::string("カム曲線登録"));
      QCOMPARE(rig.fake->LastMessage().prompt, rig.app + kCamCurveFileName + "にカム曲線データを登録しました．");
      CamCurveRows registered;
      QCOMPARE(ReadCamCurveRows(ReadCp932Text(rig.app + kCamCurveFileName), registered), kCamCurveRows);
      QCOMPARE(registered[0], rows[0]);
      QCOMPARE(registered[1].Name, std::string("PTFE?"));
      QCOMPARE(registered[2].Name, std::string("曲線～－?"));
      QCOMPARE(registered[2].Comment, std::string("∥―￠￡￢? ～"));
      // The data file keeps them so too, and says it.
      rig.fake->messages.clear();
      rig.fake->fileAnswers = {rig.app + "u.Z8CC"};
      Click(w.BtnSave);
      QCOMPARE(rig.fake->messages.size(), size_t{2});
      QCOMPARE(rig.fake->messages[0].prompt, unheld);
      QCOMPARE(rig.fake->messages[0].title, std::string("現データ保存"));
    }
    {
      Rig rig(rows, false);
      std::string text = ComposeCamCurveFile(rows);
      text.insert(text.find("やわらかい"), "\xFF");
      WriteBytes(rig.app + kCamCurveFileName, text);
      QVERIFY(rig.Start(1));
      QVERIFY(rig.MessageShown("任意カム曲線のデータファイル（CamCurve1.dat）の8行目に読めない文字があります．"));
      QCOMPARE(S(rig.w->TxtCom[0]->text()), std::string("?やわらかい"));
      QCOMPARE(S(rig.w->TxtMeisho[1]->text()), std::string("PTFE®"));
    }
  }

  void typingABreakpointRecordsEachChange() {
    Rig rig;
    QVERIFY(rig.Start(0));
    CamCurve1& w = *rig.w;
    rig.Type(w.TxtT[0][0], "0.5");
    QCOMPARE(S(w.TxtT[0][0]->text()), std::string("0.5"));
    QCOMPARE(w.Undo.UndoCount(), 3);
    QCOMPARE(w.Undo.UndoList(1).Old, std::string(""));
    QCOMPARE(w.Undo.UndoList(2).New, std::string("0."));
    QCOMPARE(w.Undo.UndoList(3).Item, std::string("3"));
    rig.Type(w.TxtT[0][0], ".-");
    QCOMPARE(rig.fake->beeps, 2);
    QCOMPARE(S(w.TxtT[0][0]->text()), std::string("0.5"));
    QCOMPARE(w.DataChanged, 1);
    // A text set without a key press: the next entry's old text is still
    // what the box held.
    w.TxtT[0][0]->setText("0.25");
    rig.Type(w.TxtT[0][0], "1");
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("0.25"));
    // A breakpoint box refuses the paste key, and so the context menu's paste.
    const int entries = w.Undo.UndoCount();
    QVERIFY(ShowAndPaste(w.TxtT[0][0], "1e308", *rig.fake));
    QCOMPARE(S(w.TxtT[0][0]->text()), std::string("0.251"));
    QCOMPARE(w.Undo.UndoCount(), entries);
  }

  void clearingARowIsOneEntryThatUndoRestoresWhole() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    w.TxtCom[0]->setText("a;b\\c");
    const int before = w.Undo.UndoCount();
    w.BtnClr_Click(0);
    QCOMPARE(w.Undo.UndoCount(), before + 1);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("10"));
    QVERIFY(w.TxtMeisho[0]->text().isEmpty());
    QVERIFY(w.LblAmax->text().isEmpty());
    w.UndoRedo('U');
    QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("等加速度"));
    QCOMPARE(S(w.TxtCom[0]->text()), std::string("a;b\\c"));
    QCOMPARE(T(w.LblAmax), std::string(" 4.0"));
    w.UndoRedo('R');
    QVERIFY(w.TxtCom[0]->text().isEmpty());
  }

  void undoRulesOfTheEditor() {
    Rig rig;
    QVERIFY(rig.Start(0));
    CamCurve1& w = *rig.w;
    // A trailing blank is no change.
    rig.Type(w.TxtMeisho[0], "ab");
    const int afterName = w.Undo.UndoCount();
    rig.Type(w.TxtMeisho[0], " ");
    QCOMPARE(w.Undo.UndoCount(), afterName);
    // Redo after a new edit puts the undone edit back on top.
    rig.Type(w.TxtCom[0], "x");
    w.UndoRedo('U');
    QVERIFY(w.TxtCom[0]->text().isEmpty());
    rig.Type(w.TxtT[5][0], "1");
    w.UndoRedo('R');
    QCOMPARE(S(w.TxtCom[0]->text()), std::string("x"));
    w.UndoRedo('U');
    QVERIFY(w.TxtCom[0]->text().isEmpty());
    // A selection made from "0" undone leaves the selection where it is.
    w.InitUndo();
    w.RecordUndo(CamCurve1::kItemRow, "0", "1", 1);
    w.UndoRedo('U');
    QCOMPARE(w.SelectedRow, 1);
    QCOMPARE(w.Undo.RedoCount(), 1);
    // The 101st change doubles the room and keeps every entry.
    w.InitUndo();
    for (int i = 1; i <= 101; ++i) w.TxtMeisho[0]->setText(QString::number(i));
    QCOMPARE(w.Undo.UndoCount(), 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    QCOMPARE(w.Undo.UndoList(1).New, std::string("1"));
  }

  // Ctrl+Z and Ctrl+Y work wherever the focus is in the window, the picture
  // and the buttons too, and step once in a box.
  void undoKeysWorkWhereverTheFocusIs() {
    Rig rig;
    QVERIFY(rig.Start(0));
    CamCurve1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.TxtMeisho[0]));
    ClickAndType(w.TxtMeisho[0], "abc");
    QTest::keyClick(w.TxtMeisho[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("ab"));
    QTest::mouseClick(w.Pic1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Pic1));
    QTest::keyClick(w.Pic1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("a"));
    w.BtnClr[0]->setFocus();
    QTest::keyClick(w.BtnClr[0], Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("ab"));
  }

  void newDataDeselectsAndEmptiesTheUndoLists() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    rig.Type(w.TxtCom[0], "x");
    rig.fake->msgAnswers = {vbOK};
    w.BtnNew_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("現設定データを消去してもよろしいですか？"));
    QCOMPARE(w.SelectedRow, 0);
    QVERIFY(w.TxtMeisho[0]->text().isEmpty() && !w.TxtMeisho[0]->isEnabled());
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled() && !w.BtnUndoRedo[1]->isEnabled());
    QVERIFY(!w.BtnTouroku->isEnabled());
  }

  void registrationWritesEveryRowAndAFailureKeepsTheFile() {
    Rig rig(CamCurveRows{});
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    w.OptNo[2]->setChecked(true);
    w.TxtMeisho[2]->setText("cyc, \"q\"");
    const char* t[6] = {"0.25", "0.25", ".5", "0.50", "0.75", "0.75"};
    for (size_t k = 0; k < 6; ++k) w.TxtT[k][2]->setText(t[k]);
    QVERIFY(w.BtnTouroku->isEnabled());
    rig.fake->msgAnswers = {vbOK};
    w.BtnTouroku_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + kCamCurveFileName + "にカム曲線データを登録しました．");
    const auto content = ReadTextFile(rig.app + kCamCurveFileName);
    QVERIFY(content);
    CamCurveRows rows;
    QCOMPARE(ReadCamCurveRows(*content, rows), 20);
    QCOMPARE(rows[2].Name, std::string("cyc, \"q\""));
    QCOMPARE(rows[2].Shape, StandardCamCurve(3));
    QVERIFY(!rows[0].HoldsCurve() && !rows[3].HoldsCurve());
    // A write that fails keeps the file and says so.
    const std::string old = *content;
    rig.st.StartUp.WorkPath = rig.app + "gone/";
    rig.fake->msgAnswers = {vbOK};
    w.BtnTouroku_Click();
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("カム曲線データの登録に失敗しました．"));
    QCOMPARE(*ReadTextFile(rig.app + kCamCurveFileName), old);
  }

  // While the editor runs, another program registers U07 into
  // CamCurve1.dat; here U09 is typed and registered. The file keeps both,
  // the editor shows U07 and says so, and undo takes U07 out of the rows
  // again. A U09 registered elsewhere meanwhile, where this window typed
  // another U09, stops the registration by name and the file keeps it.
  void anotherProgramsCurveIsKeptByARegistration() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    const std::string file = rig.app + kCamCurveFileName;
    CamCurveRows elsewhere = StandardRows();
    elsewhere[6] = {"U7", StandardCamCurve(3), "他"};
    rig.WriteText(file, ComposeCamCurveFile(elsewhere));
    QVERIFY(ActivateWindowOf(w.TxtMeisho[8]));
    const auto typeRow = [&](size_t r, const char* name) {
      Click(w.OptNo[r]);
      ClickAndType(w.TxtMeisho[r], name);
      const char* t[6] = {"0", "0", "0.5", "0.5", "1", "1"};
      for (size_t k = 0; k < 6; ++k) ClickAndType(w.TxtT[k][r], t[k]);
    };
    typeRow(8, "mine");
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    Click(w.BtnTouroku);
    QCOMPARE(rig.fake->messages.size(), size_t{3});
    QCOMPARE(rig.fake->messages[1].prompt, cam_curve::TakenRowsText({7}));
    QCOMPARE(rig.fake->LastMessage().prompt, file + "にカム曲線データを登録しました．");
    CamCurveRows registered;
    QCOMPARE(ReadCamCurveRows(ReadCp932Text(file), registered), kCamCurveRows);
    QCOMPARE(registered[6], elsewhere[6]);
    QCOMPARE(registered[8].Name, std::string("mine"));
    QCOMPARE(registered[0], StandardRows()[0]);
    QCOMPARE(S(w.TxtMeisho[6]->text()), std::string("U7"));
    QCOMPARE(S(w.TxtCom[6]->text()), std::string("他"));
    Click(w.BtnUndoRedo[0]);
    QVERIFY(w.TxtMeisho[6]->text().isEmpty() && w.TxtT[5][6]->text().isEmpty());
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(S(w.TxtMeisho[6]->text()), std::string("U7"));

    // Both sides' U10.
    elsewhere[8] = registered[8];
    elsewhere[9] = {"theirs", StandardCamCurve(4), ""};
    rig.WriteText(file, ComposeCamCurveFile(elsewhere));
    const std::string before = ReadBytes(file);
    typeRow(9, "ours");
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    Click(w.BtnTouroku);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->LastMessage().prompt, cam_curve::ConflictRowsText({10}));
    QCOMPARE(rig.fake->LastMessage().style & 0xF0, vbExclamation);
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(S(w.TxtMeisho[9]->text()), std::string("ours"));
  }

  // A record a hand added past the twenty rows has no row to show it: the
  // start names it, and a registration keeps it after the rows it writes.
  void aRecordPastTheTwentiethIsNamedAndKeptByARegistration() {
    Rig rig(StandardRows(), false);
    const std::string u21 = "\"PTFE®曲線\"\r\n0\r\n0\r\n0.5\r\n0.5\r\n1\r\n1\r\n\"21件目\"\r\n";
    WriteBytes(rig.app + kCamCurveFileName, "\xEF\xBB\xBF" + ComposeCamCurveFile(StandardRows()) + u21);
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("任意カム曲線のデータファイル（CamCurve1.dat）の161行目から後は表示できません．"
                         "カム曲線は20件までです．登録してもそのまま残ります．"));
    QCOMPARE(rig.fake->messages[0].title, std::string("データファイル読込"));
    w.OptNo[6]->setChecked(true);
    w.TxtMeisho[6]->setText("new");
    for (size_t k = 0; k < 6; ++k) w.TxtT[k][6]->setText(k < 2 ? "0" : k < 4 ? "0.5" : "1");
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbOK};
    Click(w.BtnTouroku);
    QCOMPARE(rig.fake->messages.size(), size_t{3});
    QCOMPARE(rig.fake->messages[1].prompt,
             std::string("次の項目には保存できない文字「®」があり，「?」として保存しました．\r\n\"PTFE®曲線\""));
    CamCurveRows rows;
    CamCurveFileRest rest;
    QCOMPARE(ReadCamCurveRows(ReadCp932Text(rig.app + kCamCurveFileName), rows, nullptr, &rest), kCamCurveRows);
    QCOMPARE(rows[6].Name, std::string("new"));
    QCOMPARE(rows[0], StandardRows()[0]);
    QCOMPARE(rest.Line, 161);
    QCOMPARE(rest.Text, std::string("\"PTFE?曲線\"\r\n0\r\n0\r\n0.5\r\n0.5\r\n1\r\n1\r\n\"21件目\"\r\n"));
  }

  void dataFileSaveOpenAndCommandLine() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    rig.st.Report.ReportSettings.Title = "題";
    rig.st.Report.ReportSettings.Comment = "一\r\n二";
    w.TxtT[0][0]->setText("0.0");
    const std::string path = rig.app + "x.z8cc";
    rig.fake->fileAnswers = {path};
    w.BtnSave_Click();
    QCOMPARE(S(w.windowTitle()), std::string("任意カム曲線 - [x.z8cc]"));
    QCOMPARE(w.DataChanged, 0);
    const auto lines = ReadTextLines(path);
    QVERIFY(lines && lines->size() == 3 + 160 + 1 + 2);
    QCOMPARE((*lines)[1], std::string("Z8CC"));

    // A file refused, or one of the editor's not read whole, changes
    // nothing: the row being edited stays selected, its boxes open.
    rig.WriteText(rig.app + "other.Z8CC", "Korvanaゼルヴァ・軸\r\nZ8JK\r\n");
    rig.WriteText(rig.app + "short.Z8CC", "Korvanaゼルヴァ・任意カム曲線\r\nZ8CC\r\nVer8\r\n\"a\"\r\n0\r\n");
    QVERIFY(ActivateWindowOf(w.TxtMeisho[0]));
    ClickAndTypeText(w.TxtMeisho[0], "changed");
    const QString typed = w.TxtMeisho[0]->text();
    QVERIFY(typed.contains("changed"));
    const struct {
      const char* file;
      const char* message;
    } notTaken[] = {{"other.Z8CC", "選択したファイルは任意カム曲線のデータではありません。"},
                    {"short.Z8CC", "データ読込に失敗しました．"}};
    for (const auto& c : notTaken) {
      rig.fake->msgAnswers = {vbOK};
      rig.fake->fileAnswers = {rig.app + c.file};
      QTest::mouseClick(w.BtnRead, Qt::LeftButton);
      QVERIFY2(rig.fake->LastMessage().prompt.rfind(c.message, 0) == 0, c.file);
      QCOMPARE(w.TxtMeisho[0]->text(), typed);
      QCOMPARE(w.SelectedRow, 1);
      QVERIFY(w.OptNo[0]->isChecked());
      QVERIFY(w.TxtMeisho[0]->isEnabled() && w.TxtT[5][0]->isEnabled() && w.BtnClr[0]->isEnabled());
      QCOMPARE(S(w.windowTitle()), std::string("任意カム曲線 - [x.z8cc]"));
    }

    // A file that ends right after its title, its comment line cut off
    // with the last line end as an editor may save it, opens as every
    // calculator's file does: its rows and title, an empty comment.
    auto cut = *lines;
    cut.resize(3 + 160 + 1);
    std::string text;
    for (const std::string& l : cut) text += l + "\r\n";
    text.resize(text.size() - 2);
    rig.WriteText(rig.app + "cut.Z8CC", text);
    rig.fake->msgAnswers = {vbOK};
    rig.fake->fileAnswers = {rig.app + "cut.Z8CC"};
    w.BtnRead_Click();
    QCOMPARE(S(w.TxtMeisho[0]->text()), std::string("等加速度"));
    QCOMPARE(S(w.windowTitle()), std::string("任意カム曲線 - [cut.Z8CC]"));
    QCOMPARE(rig.st.Report.ReportSettings.Title, cut.back());
    QCOMPARE(rig.st.Report.ReportSettings.Comment, std::string());

    // The command line: a .z8cc file opens, any other is passed over.
    Rig second;
    QVERIFY(second.Start(1, path));
    QCOMPARE(second.startUpShown, 0);
    QCOMPARE(S(second.w->windowTitle()), std::string("任意カム曲線 - [x.z8cc]"));
    QCOMPARE(second.st.Report.ReportSettings.Comment, std::string("一\r\n二"));
    QVERIFY(second.w->TxtMeisho[0]->text() == Q("等加速度"));
    QCOMPARE(second.w->SelectedRow, 1);
    Rig third;
    second.WriteText(third.app + "x.txt", "x");
    QVERIFY(third.Start(1, third.app + "x.txt"));
    QCOMPARE(third.startUpShown, 1);
  }

  // A row typed before its T6 is the user's work: the save keeps it, the
  // end asks nothing since it is saved, and the next start shows it again.
  void anUnfinishedRowSurvivesSaveEndAndRestart() {
    Rig rig;
    QVERIFY(rig.Start(0));
    CamCurve1& w = *rig.w;
    QTest::mouseClick(w.OptNo[1], Qt::LeftButton);
    QCOMPARE(w.SelectedRow, 2);
    const char* typed[] = {"half", "0.1", "0.2", "0.3", "0.4", "0.5"};
    QLineEdit* boxes[] = {w.TxtMeisho[1], w.TxtT[0][1], w.TxtT[1][1], w.TxtT[2][1], w.TxtT[3][1], w.TxtT[4][1]};
    for (size_t k = 0; k < 6; ++k) {
      QTest::mouseClick(boxes[k], Qt::LeftButton);
      rig.Type(boxes[k], typed[k]);
    }
    QTest::mouseClick(w.TxtCom[1], Qt::LeftButton);
    rig.Type(w.TxtCom[1], "T6 later");
    QVERIFY(w.LblAmax->text().isEmpty());  // no curve yet
    const std::string path = rig.app + "half.Z8CC";
    rig.fake->fileAnswers = {path};
    QTest::mouseClick(w.BtnSave, Qt::LeftButton);
    QCOMPARE(rig.fake->LastMessage().prompt, path + "にデータを保存しました．");
    QCOMPARE(w.DataChanged, 0);
    const size_t before = rig.fake->messages.size();
    w.MnuEnd_Click();
    QVERIFY(w.Ended);
    QCOMPARE(rig.fake->messages.size(), before);  // no close question

    Rig again;
    QVERIFY(again.Start(1, path));
    CamCurve1& v = *again.w;
    QCOMPARE(S(v.TxtMeisho[1]->text()), std::string("half"));
    for (size_t k = 0; k < 5; ++k) QCOMPARE(S(v.TxtT[k][1]->text()), std::string(typed[k + 1]));
    QVERIFY(v.TxtT[5][1]->text().isEmpty());
    QCOMPARE(S(v.TxtCom[1]->text()), std::string("T6 later"));
    QCOMPARE(v.DataChanged, 0);
    // Registered, the row stays out of the cam programs' list.
    again.fake->msgAnswers = {vbOK};
    v.BtnTouroku_Click();
    CamCurveRows registered;
    QCOMPARE(ReadCamCurveRows(*ReadTextFile(again.app + kCamCurveFileName), registered), kCamCurveRows);
    QCOMPARE(registered[1], CamCurveRecord{});
  }

  // A zero typed into one box of an empty row is the user's input too: the
  // saved file opens with it in its box, and saving that again writes the
  // same bytes.
  void aZeroTypedIntoAnEmptyRowComesBackFromItsFile() {
    Rig rig;
    QVERIFY(rig.Start(0));
    CamCurve1& w = *rig.w;
    QTest::mouseClick(w.OptNo[7], Qt::LeftButton);
    QTest::mouseClick(w.TxtT[1][7], Qt::LeftButton);
    rig.Type(w.TxtT[1][7], "0");
    const std::string first = rig.app + "zero.Z8CC";
    rig.fake->fileAnswers = {first};
    QTest::mouseClick(w.BtnSave, Qt::LeftButton);
    QCOMPARE(rig.fake->LastMessage().prompt, first + "にデータを保存しました．");

    Rig again;
    QVERIFY(again.Start(1, first));
    CamCurve1& v = *again.w;
    for (size_t k = 0; k < 6; ++k) QCOMPARE(S(v.TxtT[k][7]->text()), std::string(k == 1 ? "0" : ""));
    const std::string second = again.app + "again.Z8CC";
    again.fake->fileAnswers = {second};
    QTest::mouseClick(v.BtnSave, Qt::LeftButton);
    QCOMPARE(again.fake->LastMessage().prompt, second + "にデータを保存しました．");
    QCOMPARE(*ReadTextFile(second), *ReadTextFile(first));
  }

  // A breakpoint of a row that holds a curve, emptied with Ctrl+A and
  // BackSpace or left with a point alone, is no number: the save and the
  // registration say so naming it and write nothing, where the blank would
  // have been written as 0.
  void aBlankBreakpointOfACurveIsNoNumber() {
    Rig rig(CamCurveRows{});
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.OptNo[1]));
    QTest::mouseClick(w.OptNo[1], Qt::LeftButton);
    const char* typed[] = {"0.25", "0.25", ".5", "0.5", "0.75", "0.75"};
    for (size_t k = 0; k < 6; ++k) {
      QTest::mouseClick(w.TxtT[k][1], Qt::LeftButton);
      rig.Type(w.TxtT[k][1], typed[k]);
    }
    const std::string registered = *ReadTextFile(rig.app + kCamCurveFileName);
    const std::string path = rig.app + "blank.Z8CC";
    struct Case {
      size_t k;
      const char* keys;  // typed after Ctrl+A and BackSpace
      const char* caption;
    } cases[] = {{0, "", "U02 Ｔ１"}, {2, "", "U02 Ｔ３"}, {4, ".", "U02 Ｔ５"}};
    for (const Case& c : cases) {
      QLineEdit* box = w.TxtT[c.k][1];
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
      rig.Type(box, c.keys);
      const std::string message = "「" + std::string(c.caption) + "」の値が数値ではありません．";
      rig.fake->fileAnswers = {path};
      QTest::mouseClick(w.BtnSave, Qt::LeftButton);
      QCOMPARE(rig.fake->LastMessage().prompt, message);
      QVERIFY(!std::filesystem::exists(path));
      rig.fake->msgAnswers = {vbOK};
      QTest::mouseClick(w.BtnTouroku, Qt::LeftButton);
      QCOMPARE(rig.fake->LastMessage().prompt, message);
      QCOMPARE(*ReadTextFile(rig.app + kCamCurveFileName), registered);
      QTest::mouseClick(box, Qt::LeftButton);
      rig.Type(box, typed[c.k]);
    }
    rig.fake->fileAnswers = {path};
    QTest::mouseClick(w.BtnSave, Qt::LeftButton);
    QCOMPARE(rig.fake->LastMessage().prompt, path + "にデータを保存しました．");
  }

  // Names longer than their box show their beginning after a file is read.
  void longNamesShowTheirBeginning() {
    Rig rig;
    rig.Ship({"Sample/標準カム曲線_例.Z8CC", "Sample/標準カム曲線_例.Z8CC"});
    QVERIFY(rig.Start(1, rig.app + "Sample/標準カム曲線_例.Z8CC"));
    CamCurve1& w = *rig.w;
    QLineEdit* name = w.TxtMeisho[2];
    QCOMPARE(S(name->text()), std::string("サイクロイド"));
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) > name->width());
    QCOMPARE(name->cursorPosition(), 0);
    for (int i = 0; i < kCamCurveRows; ++i) {
      QCOMPARE(w.TxtMeisho[static_cast<size_t>(i)]->cursorPosition(), 0);
      QCOMPARE(w.TxtCom[static_cast<size_t>(i)]->cursorPosition(), 0);
    }
  }

  // 終了 over changed data asks first: キャンセル keeps the window and
  // writes no settings file; いいえ writes it and ends without asking again.
  void endAsksBeforeItWritesTheSettings() {
    const struct {
      int answer;
      bool ends;
    } cases[] = {{vbCancel, false}, {vbNo, true}};
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.Start(1));
      CamCurve1& w = *rig.w;
      const std::string settings = rig.app + cam_curve::kSettingsFile;
      QVERIFY(!fs::exists(settings));
      QVERIFY(ActivateWindowOf(w.TxtT[5][0]));
      ClickAndRetype(w.TxtT[5][0], "0.9");
      QCOMPARE(w.DataChanged, 1);
      rig.fake->msgAnswers = {c.answer};
      const size_t before = rig.fake->messages.size();
      QVERIFY(ClickMenuItem(w.menuBar(), w.MnuFile, w.MnuEnd));
      QCOMPARE(rig.fake->messages.size(), before + 1);
      QCOMPARE(rig.fake->LastMessage().title, std::string("終了確認"));
      QCOMPARE(fs::exists(settings), c.ends);
      QCOMPARE(w.isVisible(), !c.ends);
      QCOMPARE(w.Ended, c.ends);
    }
  }

  void settingsCommentAndTheCloseQuestion() {
    Rig rig;
    QVERIFY(rig.Start(1));
    rig.st.Report.ReportSettings.Comment = "一\r\n\r\n三";
    rig.w->MnuEnd_Click();
    Rig again;
    fs::copy_file(rig.app + cam_curve::kSettingsFile, again.app + cam_curve::kSettingsFile);
    QVERIFY(again.Start(1));
    QCOMPARE(again.st.Report.ReportSettings.Comment, std::string("一\r\n\r\n三"));
    // A comment edit alone is a change the close question protects.
    again.w->TxtCom[0]->setText("note");
    QCOMPARE(again.w->DataChanged, 1);
    again.fake->msgAnswers = {vbCancel};
    QVERIFY(!again.w->close());
    QCOMPARE(again.fake->LastMessage().title, std::string("終了確認"));
  }

  void outputsListTheCurvesAndTheSelectedRow() {
    CamCurveRows rows{};
    rows[2] = {"cyc", StandardCamCurve(3), "c"};
    rows[3] = {"noT6", {}, "x"};
    Rig rig(rows);
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    w.TxtMeisho[3]->setText("named");  // a name without T6 is no curve
    w.OptNo[2]->setChecked(true);
    rig.st.Report.ReportSettings.DateFlag = 0;
    rig.st.Report.ReportSettings.Title = "t";
    w.BtnClipCopy_Click();
    QCOMPARE(rig.fake->clipboard,
             std::string("任意カム曲線\r\n出力タイトル\tt\r\n作成日付\t\r\n"
                         "カム曲線名称\tＴ１\tＴ２\tＴ３\tＴ４\tＴ５\tＴ６\tカム曲線コメント\r\n"
                         "U03cyc\t0.25\t0.25\t0.5\t0.5\t0.75\t0.75\tc\r\n出力コメント\t\r\n"));
    rig.fake->fileAnswers = {rig.app + "out.csv"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    const auto csv = ReadTextLines(rig.app + "out.csv");
    QVERIFY(csv);
    QCOMPARE(csv->size(), size_t{6});
    QCOMPARE((*csv)[4], std::string("\"U03cyc\",\"0.25\",\"0.25\",\"0.5\",\"0.5\",\"0.75\",\"0.75\",\"c\""));

    rig.st.Report.ReportSettings.Comment = "a\r\n\r\nc";
    w.SavePreViewData();
    const auto data = ReadTextLines(rig.app + "ZEL8DATA.TMP");
    QVERIFY(data);
    QCOMPARE(data->size(), size_t{16 + 3});
    QCOMPARE((*data)[1], std::string("\"RES1_DATA\""));
    QCOMPARE((*data)[11], std::string("\"最大速度\",\" 2.0\""));
    QCOMPARE((*data)[17], std::string("\"\""));
    const auto img = ReadTextLines(rig.app + "ZEL8IMG.TMP");
    QVERIFY(img && img->size() == 3);
    QCOMPARE((*img)[0], std::string("任意カム曲線"));
    QVERIFY(FileExists(rig.app + "ZEL8IMG.BMP"));

    rig.fake->fileAnswers = {rig.app + "page.html"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnHtmlOut_Click();
    const auto page = ReadTextFile(rig.app + "page.html");
    QVERIFY(page);
    QVERIFY(page->find("<IMG SRC=\"page.bmp\">") != std::string::npos);
    QVERIFY(page->find("U03cyc") != std::string::npos);
    QVERIFY(page->find("無し") == std::string::npos);
    testing_window::CheckHtmlLinksItsPicture(*rig.fake, rig.app, [&] { w.BtnHtmlOut_Click(); });
    rig.st.Report.ReportSettings.Comment.clear();
    rig.fake->fileAnswers = {rig.app + "bare.htm"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnHtmlOut_Click();
    QVERIFY(ReadTextFile(rig.app + "bare.htm")->find("無し") != std::string::npos);
    QVERIFY(FileExists(rig.app + "page.bmp"));
  }

  // The page's one data table misspelt would leave the page without data.
  void aMisspeltTableKeywordRefusesThePage() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CheckHtmlRefusesAMisspeltTable(*rig.fake, rig.app, "CamCurve_HTML_SET.TXT", 34, "TABLE_カム曲線データ",
                                   rig.app + "page.html", [&] { rig.w->BtnHtmlOut_Click(); });
    QVERIFY(!FileExists(rig.app + "page.bmp"));
  }

  void reportWindowOfTheEditor() {
    Rig rig;
    QVERIFY(rig.Start(1));
    CamCurve1& w = *rig.w;
    w.OptNo[4]->setChecked(true);  // the modified sine curve
    QCOMPARE(T(w.LblAmax) + "/" + T(w.LblVmax), std::string(" 5.53/ 1.76"));
    rig.UsePdfPrinter();
    ReportState& rp = rig.st.Report;
    QCOMPARE(rp.ReportSections.ColCount[1], 2);
    QCOMPARE(rp.ReportSections.ColCount[2], 0);
    rp.ReportSettings.Title = "変形正弦 試作";
    rp.ReportSettings.Comment = "一行目\r\n二行目";
    const int layout = rp.ReportSettings.PrintLayout;
    // OK takes neither the widths nor, without results (no refresh button),
    // the image position; there is no colour choice.
    bool colourChoice = true;
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      colourChoice = !p.OptImgColor[0]->isHidden();
      p.TxtMojiPos[0]->setText("55");
      p.BtnSetOK_Click();
    });
    w.BtnPrintConfig_Click();
    QVERIFY(!colourChoice);
    QCOMPARE(rp.ReportSections.ColWidth[1][1], 40);
    w.OptNo[10]->setChecked(true);  // an empty row: no results
    const int pos = rp.ReportSettings.ImgPos;
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.OptImgPos[pos == 1 ? 0 : 1]->setChecked(true);
      p.BtnSetOK_Click();
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(rp.ReportSettings.ImgPos, pos);
    w.OptNo[4]->setChecked(true);
    // The refresh stores them, and a scale of 5 as 10; Cancel keeps the layout.
    rig.modal.push_back([&](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      p.TxtMojiPos[0]->setText("55");
      p.ComboImgScale->setEditText("5");
      p.OptPrintMode[layout == 0 ? 1 : 0]->setChecked(true);
      p.BtnArvRefresh_Click();
      p.BtnCancel_Click(0);
    });
    w.BtnPrintConfig_Click();
    QCOMPARE(rp.ReportSections.ColWidth[1][1], 55);
    QCOMPARE(rp.ReportSettings.ImgScale, 10);
    QCOMPARE(rp.ReportSettings.PrintLayout, layout);
    // The report as a PDF, kept to look at.
    rp.ReportSections.ColWidth[1][1] = 40;
    rp.ReportSettings.ImgScale = 100;
    rig.modal.push_back([](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); });
    rig.fake->fileAnswers.push_back(rig.out + "camcurve.pdf");
    rig.fake->msgAnswers.push_back(vbNo);
    w.BtnPdfOut_Click();
    QVERIFY(fs::exists(rig.out + "camcurve.pdf"));
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(rig.out + "camcurve.pdf", zel::testing_paths::ReportOutput("camcurve_report.pdf"),
                  fs::copy_options::overwrite_existing);
    rig.fake->fileAnswers.push_back(rig.out + "camcurve.htm");
    rig.fake->msgAnswers.push_back(vbNo);
    w.BtnHtmlOut_Click();
    for (const char* name : {"camcurve.htm", "camcurve.bmp"}) {
      fs::copy_file(rig.out + name, zel::testing_paths::ReportOutput() + name, fs::copy_options::overwrite_existing);
    }
    // A failing preview step names its step.
    rig.w->ReportPath.NewReport = []() -> report::FinishedReport { throw std::runtime_error("no report"); };
    rig.w->BtnPreView_Click();
    QVERIFY(rig.fake->LastMessage().prompt.rfind("プレビューエラー　err=", 0) == 0);
  }
};

QTEST_MAIN(CamCurve1Test)
#include "cam_curve1_test.moc"
