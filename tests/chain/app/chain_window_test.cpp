// The chain window driven through its handlers: the lists built from the
// tables, the driven tooth list following T1, the selection on every input
// change, the settings file's image scale, data files, undo and redo of the
// inputs, a memory-slot read undone, pasting into a number box, and the
// folder of a command-line file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTest>
#include <functional>
#include <cmath>
#include <filesystem>
#include <memory>
#include <tuple>

#include "chain/app/chain1.h"
#include "chain/core/chain_tension.h"
#include "common/report_look.h"
#include "tests/support/file_bytes.h"
#include "chain/files/chain_settings.h"
#include "chain/outputs/chain_outputs.h"
#include "common/files.h"
#include "common/format.h"
#include "common/message_style.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "platform/qt_text.h"
#include "tests/support/click_and_type.h"
#include "tests/support/save_and_read_back.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/golden_file.h"
#include "tests/support/painted_text.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

class Rig : public WindowRig {
 public:
  explicit Rig(bool withTables = true)
      : WindowRig(withTables ? std::vector<ShippedFile>{{"Default/CHAIN.CSV", "CHAIN.CSV"},
                                                        {"Default/CHAIN_T.CSV", "CHAIN_T.CSV"}}
                             : std::vector<ShippedFile>{}) {}

  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Chain1>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // Chain 40 (row 4 of the shipped table), 17 and 34 teeth, 400 mm apart.
  void EnterDrive() {
    w->ComboKikai->setCurrentIndex(0);
    w->ComboJoken->setCurrentIndex(1);
    w->TxtPower->setText("1");
    w->txtNrpm->setText("100");
    w->ComboT1->setCurrentIndex(6);
    w->ComboRetu->setCurrentIndex(0);
    w->TxtSRMin->setText("1");
    w->ComboYobi->setCurrentIndex(3);
    w->ComboT2->setCurrentIndex(17);
    w->TxtX2->setText("400");
    w->TxtY2->setText("0");
  }

  // A fresh window with the drive entered, shown and active; false when the
  // start failed or the window could not be made active.
  bool StartWithDriveShown() {
    if (!Start()) return false;
    EnterDrive();
    w->show();
    return ActivateWindowOf(w->TxtPower);
  }

  // The drive tensioned by moving the driven shaft along X, no link added.
  void TensionByShaftMove() {
    EnterDrive();
    w->ComboKomaA->setCurrentIndex(0);
    w->ComboTension->setCurrentIndex(0);
    w->BtnTension_Click();
  }

  // A fresh window with the drive tensioned by the shaft move, its messages
  // forgotten; false when the start or the tensioning failed.
  bool StartTensioned() {
    if (!Start()) return false;
    TensionByShaftMove();
    fake->messages.clear();
    return w->TensionState == 1;
  }

  // A fresh window with the shipped sample opened by a click on 開く; false
  // when the start failed.
  bool StartWithSample() {
    Ship({"Sample/ローラーチェーン_例.Z8CH", "sample.Z8CH"});
    if (!Start()) return false;
    fake->fileAnswers = {app + "sample.Z8CH"};
    Click(w->BtnRead);
    return true;
  }


  // A key typed into a number box through its handlers, as the key filter
  // sees it.
  void Type(QLineEdit* box, char key) {
    int k = key;
    w->NumberBox_KeyPress(box, k);
    if (k != 0) box->insert(QString(QChar(k)));
  }

  std::unique_ptr<Chain1> w;
};

std::string T(const QLabel* l) { return S(l->text()); }

// A data file of the drive with the driven shaft at `x2` along X, the X move
// as its tensioning, before the report title.
std::string DriveFile(const char* x2) {
  return Lines({"Korvanaゼルヴァ・チェーンの計算", "Z8CH", "Ver8", " 0", " 0", "1", "100", " 6", " 0", "1", " 3", " 17", x2,
                "0", " 0", " 0", "0", "0", "0", "0", "0"});
}

// The sample's run ended and written to the settings file, its title,
// layers and folder set, its inputs in `shown`; CHAIN.CSV then spoilt, when
// `spoil`, by its line 5 written twice, as a spreadsheet's copied row. Gives
// the settings file's lines.
std::vector<std::string> EndTheSample(Rig& rig, ChainInputs& shown, bool spoil) {
  rig.Ship({"Sample/ローラーチェーン_例.Z8CH", "sample.Z8CH"});
  if (!rig.Start()) return {};
  Chain1& w = *rig.w;
  rig.fake->fileAnswers = {rig.app + "sample.Z8CH"};
  Click(w.BtnRead);
  rig.st.Report.ReportSettings.Title = "前回の題";
  rig.st.StartUp.LayerNames[0] = "PITCH";
  w.Settings.DataFolder = rig.app + "data/";
  shown = w.CurrentInputs();
  w.MnuEnd_Click();
  rig.w.reset();
  rig.st = ProgramState{};
  rig.fake->messages.clear();
  if (spoil) {
    std::string chains = *ReadFileBytes(rig.app + "CHAIN.CSV");
    size_t fifth = 0;
    for (int line = 1; line < 5; ++line) fifth = chains.find("\r\n", fifth) + 2;
    chains.insert(fifth, chains.substr(fifth, chains.find("\r\n", fifth) + 2 - fifth));
    WriteBytes(rig.app + "CHAIN.CSV", chains);
  }
  return *ReadTableLines(rig.app + kChainSettingsFile);
}

}  // namespace

class ChainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startFromZero() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    QCOMPARE(w.ComboYobi->count(), 14);
    QCOMPARE(w.ComboTension->count(), 2 + 2 * 9);
    QCOMPARE(w.ComboKikai->currentIndex(), -1);
    QCOMPARE(w.ComboT2->count(), 1);  // " 0" without T1
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.LoadingData, 0);
    QCOMPARE(w.ChangeTracking(), -1);
    QCOMPARE(w.WindowReady(), -1);
    QVERIFY(!w.BtnPreView->isEnabled());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(w.BtnPrintConfig->isEnabled());
    QCOMPARE(rig.st.Report.ReportSections.Keys[2], std::string("RES2_DATA"));
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[1][2], 40);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][1], 140);
    QCOMPARE(rig.st.Report.ReportSettings.PrintDocName, std::string("Korvanaゼルヴァ・チェーンの計算"));
    // Without a settings file: the least size, no continuation offered.
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.width()))), 15585);
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.height()))), w.LoadHeight);
    QVERIFY(!rig.startUpEnabled[1]);
    // A tab switch is undone but leaves the data unchanged.
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoCount(), 1);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QCOMPARE(w.DataChanged, 0);
  }

  void aTitleCp932CannotHoldIsNamedInTheCsvAndKeptInThePage() {
    Rig rig;
    for (const char* f : {kChainHtmlPage, kChainHtmlTable}) rig.Ship({f, f});
    QVERIFY(rig.Start());
    rig.TensionByShaftMove();
    QVERIFY(rig.w->BtnCsvOut->isEnabled());
    MakeFolder(rig.app + "out");
    rig.st.Report.ReportSettings.Title = kUnheldTitle;
    CheckCsvNamesTheTitle(*rig.fake, rig.app + "out/t.csv", [&] { rig.w->BtnCsvOut->click(); });
    CheckHtmlKeepsTheTitle(*rig.fake, rig.app + "out/t.htm", [&] { rig.w->BtnHtmlOut->click(); });
    CheckHtmlLinksItsPicture(*rig.fake, rig.app + "out/", [&] { rig.w->BtnHtmlOut->click(); });
  }

  void aMisspeltTableKeywordRefusesThePage() {
    Rig rig;
    for (const char* f : {kChainHtmlPage, kChainHtmlTable}) rig.Ship({f, f});
    QVERIFY(rig.Start());
    rig.TensionByShaftMove();
    MakeFolder(rig.app + "out");
    CheckHtmlRefusesAMisspeltTable(*rig.fake, rig.app, kChainHtmlPage, 39, "TABLE_チェーン仕様データ", rig.app + "out/t.htm",
                                   [&] { rig.w->BtnHtmlOut->click(); });
    QVERIFY(!FileExists(rig.app + "out/t.bmp"));
  }

  // Its kind tag in any case and the previous version's extension, whose
  // layout has no reserved lines.
  void commandLineTakesItsKindTagAndThePreviousExtension() {
    Rig rig;
    std::string data = "Korvanaゼルヴァ・チェーンの計算\r\nZ8CH\r\nVer8\r\n";
    for (int i = 0; i < 13; ++i) data += "-1\r\n";
    const std::string previous = data;
    data += "0\r\n0\r\n0\r\n0\r\n0\r\n";
    rig.WriteText(rig.app + "lower.z8ch", data);
    QVERIFY(rig.Start({}, rig.app + "lower.z8ch"));
    QCOMPARE(rig.startUpShown, 0);
    Rig other;
    other.WriteText(other.app + "other.CH1", previous);
    QVERIFY(other.Start({}, other.app + "other.CH1"));
    QCOMPARE(other.startUpShown, 0);
    QVERIFY(other.MessageShown(other.app + "other.CH1の読込が完了しました．"));
    Rig text;
    text.WriteText(text.app + "other.txt", data);
    QVERIFY(text.Start({}, text.app + "other.txt"));
    QCOMPARE(text.startUpShown, 1);
    Rig missing;
    QVERIFY(missing.Start({}, missing.app + "none.Z8CH"));
    QCOMPARE(missing.startUpShown, 1);
  }

  // Every row is listed, past the fiftieth too.
  void tablesLongerThanFiftyRows() {
    Rig rig(false);
    std::string chains = "a\r\nb\r\n", tensioners = "t\r\n";
    for (int i = 0; i < 60; ++i) {
      chains += "C" + std::to_string(i) + ",12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,,,\r\n";
    }
    for (const char* n : {"13T", "17T", "30φ"}) tensioners += std::string(n) + "\r\n";
    rig.WriteText(rig.app + "CHAIN.CSV", chains);
    rig.WriteText(rig.app + "CHAIN_T.CSV", tensioners);
    QVERIFY(rig.Start());
    QCOMPARE(rig.w->ComboYobi->count(), 60);
    QCOMPARE(S(rig.w->ComboYobi->itemText(59)), std::string("C59"));
    QCOMPARE(rig.w->ComboTension->count(), 8);
    QCOMPARE(S(rig.w->ComboTension->itemText(7)), std::string("正転ﾃﾝｼｮﾅｰ30φ"));
  }

  // Tables of another layout under the chain tables' names: the spring
  // materials give no chain, the wire list no tensioner (before, "0.12"
  // became an idler). The lists stay as without the tables, and the start
  // says which file it could not use; missing tables say nothing.
  void tablesOfAnotherLayoutAreNamedAndGiveNoRows() {
    Rig rig(false);
    rig.Ship({"Default/MAT_BANE.CSV", "CHAIN.CSV"});
    rig.Ship({"Default/Senkei_Bane.CSV", "CHAIN_T.CSV"});
    QVERIFY(rig.Start());
    QCOMPARE(rig.w->ComboYobi->count(), 0);
    QCOMPARE(rig.w->ComboTension->count(), 2);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt, std::string("チェーンデータファイル（CHAIN.CSV）にチェーンがありません．"));
    QCOMPARE(rig.fake->messages[1].prompt,
             std::string("チェーンデータファイル（CHAIN_T.CSV）にテンショナーがありません．"));
    for (const auto& m : rig.fake->messages) {
      QCOMPARE(m.title, std::string("チェーンデータファイルチェック"));
      QCOMPARE(m.style, static_cast<int>(vbExclamation));
    }
    Rig missing(false);
    QVERIFY(missing.Start());
    QCOMPARE(missing.w->ComboYobi->count(), 0);
    QVERIFY(missing.fake->messages.empty());
  }

  // The shipped tables spoilt on their way: CHAIN.CSV without the line end
  // of its second title line (the first chain joined to it), CHAIN_T.CSV
  // with a stray first byte before the "T" of "17T" (read "17ゝ", an idler's
  // size). Each is refused naming its line, so the sample opened after them
  // finds no chain in place of chain 80 and says so, instead of taking chain
  // 100 from the row after it.
  void spoiltTablesAreNamedAtTheirLineAndGiveNoRows() {
    Rig rig(false);
    std::string chains = *ReadFileBytes(testing_paths::ShippedData("Default/CHAIN.CSV"));
    const size_t second = chains.find("\r\n") + 2;
    chains.erase(chains.find("\r\n", second), 2);
    std::string tensioners = *ReadFileBytes(testing_paths::ShippedData("Default/CHAIN_T.CSV"));
    tensioners.insert(tensioners.find("17T") + 2, "\x81");
    WriteBytes(rig.app + "CHAIN.CSV", chains);
    WriteBytes(rig.app + "CHAIN_T.CSV", tensioners);
    rig.Ship({"Sample/ローラーチェーン_例.Z8CH", "sample.Z8CH"});
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    QCOMPARE(w.ComboYobi->count(), 0);
    QCOMPARE(w.ComboTension->count(), 2);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt, std::string("チェーンデータファイル（CHAIN.CSV）の2行目が読み込めません．見出しの行に表の行が入っています．"));
    QCOMPARE(rig.fake->messages[1].prompt, std::string("チェーンデータファイル（CHAIN_T.CSV）の4行目が読み込めません．"
                                                            "1番目の項目は整数に「T」を付けたものか数値に「φ」を付けたものです（「17ゝ」とあります）．"));
    rig.fake->fileAnswers = {rig.app + "sample.Z8CH"};
    Click(w.BtnRead);
    QCOMPARE(rig.TimesShown("データのチェーン（番号 7）がチェーンデータファイル（CHAIN.CSV）にありません．"
                            "チェーンを未選択にしました．"),
             size_t(1));
    QCOMPARE(w.ComboYobi->currentIndex(), -1);
    QCOMPARE(T(w.LblPit), std::string());
  }

  void selectionFollowsEveryInput() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EnterDrive();
    Chain1& w = *rig.w;
    QCOMPARE(T(w.LblK1), std::string(" 1.3"));
    QCOMPARE(T(w.LblV), std::string(" 21.59"));
    QCOMPARE(T(w.LblPit), std::string(" 12.7"));
    QCOMPARE(T(w.LblPCD1), std::string(" 69.1158"));
    QCOMPARE(T(w.LblOD1), std::string(" 75.559"));
    QCOMPARE(T(w.LblKomaBase), std::string(" 89"));
    QCOMPARE(T(w.LblYurumi), std::string(" 3.4964"));
    QCOMPARE(T(w.LblSouKoma), std::string("89"));
    QCOMPARE(T(w.LblOffset), std::string(" オフセットリンク必要"));
    QCOMPARE(w.ComboKomaA->currentIndex(), 0);
    QCOMPARE(w.ComboMove->count(), 90);
    QCOMPARE(w.Result.ResultValues[40], std::string("必要"));
    QCOMPARE(w.DataChanged, 1);
    // Chain "41" in two strands warns on every change.
    rig.fake->messages.clear();
    w.ComboYobi->setCurrentIndex(2);
    w.ComboRetu->setCurrentIndex(1);
    w.TxtSRMin->setText("2");
    int warnings = 0;
    for (const auto& m : rig.fake->messages) warnings += m.prompt == kChain41Message;
    QCOMPARE(warnings, 2);
  }

  // The selection's warnings about inputs as they were left were said when
  // they were made: the start that continues the last run is silent, and
  // the next change warns again.
  void aContinuedStartRepeatsNoWarningOfTheInputsLeft() {
    const struct {
      const char* name;
      const char* warning;
      std::function<void(Chain1&)> leave;
    } cases[] = {
        {"chain 41 in two strands", kChain41Message,
         [](Chain1& w) {
           QVERIFY(ChooseEntry(w.ComboYobi, w.ComboYobi->itemText(2)));
           QVERIFY(ChooseEntry(w.ComboRetu, w.ComboRetu->itemText(1)));
         }},
        {"a distance of too many links", kTooManyLinksMessage,
         [](Chain1& w) { ClickAndRetype(w.TxtX2, "77777777"); }},
    };
    const auto said = [](Rig& rig, const char* warning) {
      for (const auto& m : rig.fake->messages)
        if (m.prompt == warning) return true;
      return false;
    };
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.StartWithDriveShown());
      rig.fake->messages.clear();
      c.leave(*rig.w);
      QVERIFY2(said(rig, c.warning), c.name);
      QVERIFY(EndAndContinue(rig));
      QVERIFY2(rig.fake->messages.empty(), rig.fake->messages.empty() ? c.name : rig.fake->LastMessage().prompt.c_str());
      rig.w->show();
      QVERIFY(ActivateWindowOf(rig.w->TxtPower));
      ClickAndRetype(rig.w->TxtPower, "2");
      QVERIFY2(said(rig, c.warning), c.name);
    }
  }

  // The shipped chains recommend a chain for an ordinary drive typed in:
  // electric motor, smooth drive, 3.7 kW at 800 rpm on 17 teeth, one strand,
  // minimum safety factor 7.
  void recommendsAChainForAnOrdinaryDrive() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Chain1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.TxtPower));
    const auto pick = [](QComboBox* combo, const QString& text) {
      const int index = combo->findText(text);
      QVERIFY(index >= 0);
      combo->setFocus();
      QTest::keyClick(combo, Qt::Key_Home);
      for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
      QCOMPARE(combo->currentIndex(), index);
    };
    // A click gives a box the focus, which selects its text: the keys replace it.
    const auto type = [](QLineEdit* box, const char* text) {
      ClickAndType(box, QString::fromLatin1(text));
      QCOMPARE(box->text(), QString::fromLatin1(text));
    };
    pick(w.ComboKikai, Q("電動機またはタービン"));
    pick(w.ComboJoken, Q("平滑な伝動"));
    type(w.TxtPower, "3.7");
    type(w.txtNrpm, "800");
    pick(w.ComboT1, Q(" 17"));
    pick(w.ComboRetu, Q(" 1"));
    type(w.TxtSRMin, "7");
    QCOMPARE(T(w.LblYobi), std::string("60"));
    // Chain 60 gives no largest speed: not judged, said so.
    pick(w.ComboYobi, Q("60"));
    QCOMPARE(T(w.LblSf), std::string(" 10.282"));
    QCOMPARE(T(w.LblNmax), std::string("－"));
    QCOMPARE(w.LblNmax->palette().color(QPalette::Window),
             w.LblNmax->style()->standardPalette().color(QPalette::Button));
  }

  void drivenTeethFollowDriverTeeth() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    w.ComboT1->setCurrentIndex(20 - 11);
    w.ComboT2->setCurrentIndex(40 - 20);
    w.ComboT1->setCurrentIndex(15 - 11);
    QCOMPARE(w.ComboT2->count(), 136);
    QCOMPARE(w.ComboT2->currentText(), Q(" 40"));
    QCOMPARE(w.PrevComboIndex[kComboT2], 25);
    // The re-selection records no step of its own.
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("6"));

    w.ComboT1->setCurrentIndex(20 - 11);
    w.ComboT2->setCurrentIndex(150 - 20);
    w.ComboT1->setCurrentIndex(0);
    QCOMPARE(w.ComboT2->count(), 100);
    QCOMPARE(w.ComboT2->currentIndex(), -1);
  }

  void imageScaleIsAHundredAfterAStart() {
    Rig rig;
    {
      ProgramState st;
      st.StartUp.WorkPath = rig.app;
      report_look::SetStartLook(st.Report.ReportSettings);
      st.Report.ReportSettings.ImgScale = 50;
      ChainSettings s;
      SaveChainSettings(s, st);
    }
    QVERIFY(rig.Start({Choose(1)}));
    QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
    QVERIFY(rig.startUpEnabled[1]);
  }

  void typedStepsUndoAndRedo() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.Type(w.TxtPower, '5');
    rig.Type(w.TxtPower, '0');
    QCOMPARE(w.TxtPower->text(), Q("50"));
    QCOMPARE(w.Undo.UndoCount(), 2);
    QCOMPARE(w.Undo.UndoList(1).Old, std::string(""));
    QCOMPARE(w.Undo.UndoList(2).Old, std::string("5"));
    w.BtnUndoRedo_Click(0);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.TxtPower->text(), Q(""));
    QCOMPARE(w.Undo.RedoCount(), 2);
    // A new change keeps the redo steps.
    rig.Type(w.txtNrpm, '7');
    QCOMPARE(w.Undo.UndoCount(), 1);
    QCOMPARE(w.Undo.RedoCount(), 2);
    w.BtnUndoRedo_Click(1);
    QCOMPARE(w.TxtPower->text(), Q("5"));
    // The same value with blanks added records nothing.
    w.LastText = "7";
    w.txtNrpm->setText(" 7 ");
    QCOMPARE(w.Undo.UndoCount(), 2);
    // A combo step goes back to its list and its tab.
    w.Tab1->setCurrentIndex(1);
    w.ComboKikai->setCurrentIndex(2);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.ComboKikai->currentIndex(), -1);
    QCOMPARE(w.Tab1->currentIndex(), 0);
  }

  // Changes that write other inputs, each undone and redone in one press:
  // the driver's 66 teeth leave the driven list without the 34 chosen, and
  // the undo brings 34 back; the driven 35 chosen after it, the undo after
  // the redo brings back the 35 (also into a save). The shaft move's undo
  // brings back the distance even after a change that ended the tension.
  void undoBringsBackWhatAChangeWroteOver() {
    {
      Rig rig;
      QVERIFY(rig.StartWithDriveShown());
      Chain1& w = *rig.w;
      w.ComboT1->setFocus();
      QTest::keyClick(w.ComboT1, Qt::Key_End);
      QCOMPARE(w.ComboT1->currentText(), Q(" 66"));
      QCOMPARE(w.ComboT2->currentIndex(), -1);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.ComboT1->currentText(), Q(" 17"));
      QCOMPARE(w.ComboT2->currentText(), Q(" 34"));
      Click(w.BtnUndoRedo[1]);
      QCOMPARE(w.ComboT1->currentText(), Q(" 66"));
      QCOMPARE(w.ComboT2->currentIndex(), -1);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.ComboT2->currentText(), Q(" 34"));
      w.ComboT2->setFocus();
      QTest::keyClick(w.ComboT2, Qt::Key_Down);
      QCOMPARE(w.ComboT2->currentText(), Q(" 35"));
      Click(w.BtnUndoRedo[1]);
      QCOMPARE(w.ComboT2->currentIndex(), -1);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.ComboT1->currentText(), Q(" 17"));
      QCOMPARE(w.ComboT2->currentText(), Q(" 35"));
      SaveChangeAndReadBack(rig, "undone.Z8CH", w.BtnSave, w.BtnRead, [&] {
        w.ComboT2->setFocus();
        QTest::keyClick(w.ComboT2, Qt::Key_Down);
      });
      QCOMPARE(w.ComboT2->currentText(), Q(" 35"));
    }
    {
      Rig rig;
      QVERIFY(rig.StartTensioned());
      Chain1& w = *rig.w;
      w.show();
      QVERIFY(ActivateWindowOf(w.TxtPower));
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      w.ComboYobi->setFocus();
      QTest::keyClick(w.ComboYobi, Qt::Key_Down);
      QCOMPARE(w.TensionState, 0);
      Click(w.BtnUndoRedo[0]);
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.TxtX2->text(), Q("400"));
      QCOMPARE(w.TensionState, 0);
      Click(w.BtnUndoRedo[1]);
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      QCOMPARE(w.TensionState, 1);
    }
  }

  // The driven list follows T1, so undo and redo keep the driven teeth, not
  // their place in the list. The driver's 19 teeth changed to 40 (the driven
  // 34 goes, the list of 40 lacks it) and undone, the driven 45 chosen, the
  // change redone (45 stays) and undone: the driven teeth are the 45 chosen,
  // also after a save and an open. Then 50 chosen and undone, the driver
  // changed to 40 and the choice redone: 50 again.
  void undoAndRedoKeepTheDrivenTeethChosen() {
    Rig rig;
    QVERIFY(rig.StartWithDriveShown());
    Chain1& w = *rig.w;
    const auto showTab = [&](int tab) {
      QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(tab).center());
    };
    // The driver's and the driven teeth shown.
    const auto teeth = [&] { return w.ComboT1->currentText() + "/" + w.ComboT2->currentText(); };
    QVERIFY(ChooseEntry(w.ComboT1, " 19"));
    QCOMPARE(teeth(), Q(" 19/ 34"));
    QVERIFY(ChooseEntry(w.ComboT1, " 40"));
    QCOMPARE(teeth(), Q(" 40/"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(teeth(), Q(" 19/ 34"));
    showTab(1);
    QVERIFY(ChooseEntry(w.ComboT2, " 45"));
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(teeth(), Q(" 40/ 45"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(teeth(), Q(" 19/ 45"));
    // The undo leaves the driver's page shown, where its own change was.
    QCOMPARE(w.Tab1->currentIndex(), 0);
    SaveChangeAndReadBack(rig, "driven.Z8CH", w.BtnSave, w.BtnRead, [&] {
      showTab(1);
      QVERIFY(ChooseEntry(w.ComboT2, " 50"));
    });
    QCOMPARE(teeth(), Q(" 19/ 45"));

    showTab(1);
    QVERIFY(ChooseEntry(w.ComboT2, " 50"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(teeth(), Q(" 19/ 45"));
    showTab(0);
    QVERIFY(ChooseEntry(w.ComboT1, " 40"));
    QCOMPARE(teeth(), Q(" 40/ 45"));
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(teeth(), Q(" 40/ 50"));
  }

  // The shaft move undone, 410 typed into the distance, the move redone:
  // the undo after the redo brings back the 410.
  void undoAfterARedoOfTheShaftMoveBringsBackTheDistanceTypedSince() {
    Rig rig;
    QVERIFY(rig.StartTensioned());
    Chain1& w = *rig.w;
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtX2));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.TxtX2->text(), Q("400"));
    ClickAndRetype(w.TxtX2, "410");
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(w.TensionState, 1);
    QVERIFY(w.TxtX2->text() != Q("410"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.TxtX2->text(), Q("410"));
  }

  void undoListsGrowByAHundred() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    for (int i = 1; i <= 101; ++i) w.TxtX2->setText(QString::number(i));
    QCOMPARE(w.Undo.UndoCount(), 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    QCOMPARE(w.Undo.UndoList(1).New, std::string("1"));
    QCOMPARE(w.Undo.UndoList(100).New, std::string("100"));
  }

  void memorySlotReadUndone() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.EnterDrive();
    w.Memory.MemoMode = 1;
    w.FrmMemory->BtnClcMemoNo_Click(1);
    QVERIFY(std::filesystem::exists(rig.app + "ClcMemoChain_01.qv$"));
    w.TxtX2->setText("500");
    w.Memory.MemoMode = 0;
    w.FrmMemory->BtnClcMemoNo_Click(1);
    QCOMPARE(w.TxtX2->text(), Q("400"));
    QCOMPARE(w.LoadingData, 0);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.TxtX2->text(), Q("500"));
    const std::string prefix = rig.app + rig.st.StartUp.SnapshotPidPrefix;
    QVERIFY(std::filesystem::exists(prefix + "U1.qv$"));
    QVERIFY(std::filesystem::exists(prefix + "R1.qv$"));
    w.BtnUndoRedo_Click(1);
    QCOMPARE(w.TxtX2->text(), Q("400"));
  }

  // A slot read tensions the drive again, as a file read does. Its undo
  // puts back the driven shaft the box showed, which a save then writes;
  // the redo gives back what the read showed.
  void undoOfASlotReadGivesBackTheShaftTyped() {
    const struct {
      const char* name;
      const char* drivenTeeth;  // chosen before the slot is stored; "" the sample's
    } cases[] = {{"sample as read", ""}, {"50 driven teeth", " 50"}};
    for (const auto& c : cases) {
      Rig rig;
      rig.Ship({"Sample/ローラーチェーン_例.Z8CH", "sample.Z8CH"});
      QVERIFY(rig.Start());
      Chain1& w = *rig.w;
      rig.fake->fileAnswers = {rig.app + "sample.Z8CH"};
      w.BtnRead_Click();
      w.show();
      QVERIFY(ActivateWindowOf(w.TxtX2));
      if (*c.drivenTeeth != '\0') {
        for (int tab = 0; tab < w.Tab1->count() && !w.ComboT2->isVisible(); ++tab) w.Tab1->setCurrentIndex(tab);
        QVERIFY2(ChooseEntry(w.ComboT2, Q(c.drivenTeeth)), c.name);
      }
      w.Memory.MemoMode = 1;
      w.FrmMemory->BtnClcMemoNo_Click(1);
      ClickAndRetype(w.TxtX2, "500");
      QCOMPARE(w.TxtX2->text(), Q("500"));
      w.Memory.MemoMode = 0;
      w.FrmMemory->BtnClcMemoNo_Click(1);
      const QString read = w.TxtX2->text();
      QVERIFY2(read != Q("500"), c.name);
      Click(w.BtnUndoRedo[0]);
      QVERIFY2(w.TxtX2->text() == Q("500"), (std::string(c.name) + ": " + S(w.TxtX2->text())).c_str());
      rig.fake->fileAnswers = {rig.app + "undone.Z8CH"};
      Click(w.BtnSave);
      QCOMPARE((*ReadTextLines(rig.app + "undone.Z8CH"))[12], std::string("500"));
      Click(w.BtnUndoRedo[1]);
      QVERIFY2(w.TxtX2->text() == read, c.name);
    }
  }

  void saveAndOpenPreviousLayout() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.EnterDrive();
    rig.fake->fileAnswers = {rig.app + "drive.CH1"};
    w.BtnSave_Click();
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.windowTitle(), Q("チェーンの計算 - [drive.CH1]"));
    w.BtnNew_Click();
    QCOMPARE(w.TxtX2->text(), Q("0"));  // the layout's distance of a blank
    rig.fake->fileAnswers = {rig.app + "drive.CH1"};
    w.BtnRead_Click();
    QCOMPARE(w.TxtX2->text(), Q("400"));
    QCOMPARE(w.ComboT2->currentText(), Q(" 34"));
    QCOMPARE(w.ComboYobi->currentText(), Q("40"));
    QCOMPARE(T(w.LblYurumi), std::string(" 3.4964"));
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.LoadingData, 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
    QVERIFY(rig.MessageShown(rig.app + "drive.CH1の読込が完了しました．"));
  }

  // Another calculator's file is refused as such; a chain file whose fixed
  // list index lies outside its list (a machine kind 9 of three) is not
  // read whole. Neither changes the window.
  void refusedFilesLeaveTheWindowAsItWas() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.EnterDrive();
    rig.WriteText(rig.app + "shaft.Z8CH", "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\nVer8\r\n 0\r\n");
    std::string bad = "Korvanaゼルヴァ・チェーンの計算\r\nZ8CH\r\nVer8\r\n";
    for (const char* l : {" 9", " 1", "9", "9", " 0", " 0", "9", " 3", " 0", "9", "9", " 0", " 0"}) {
      bad += std::string(l) + "\r\n";
    }
    rig.WriteText(rig.app + "bad.Z8CH", bad + "0\r\n0\r\n0\r\n0\r\n0\r\n");
    const std::pair<const char*, const char*> cases[] = {
        {"shaft.Z8CH", "選択したファイルはチェーンの計算のデータではありません。"},
        {"bad.Z8CH",
         "データ読込に失敗しました．\r\nデータファイル（bad.Z8CH）の4行目が読み込めません．"
         "この行は-1から2までの整数です（「9」とあります）．"}};
    for (const auto& [name, message] : cases) {
      rig.fake->messages.clear();
      rig.fake->fileAnswers = {rig.app + name};
      rig.fake->msgAnswers = {vbOK};
      w.BtnRead_Click();
      QCOMPARE(w.TxtX2->text(), Q("400"));
      QCOMPARE(w.ComboKikai->currentIndex(), 0);
      QCOMPARE(w.LoadingData, 0);
      QCOMPARE(rig.fake->LastMessage().prompt, std::string(message));
    }
    // The window still recalculates.
    w.TxtX2->setText("500");
    QVERIFY(T(w.LblJikukan) == " 500.0");
  }

  // The shipped sample (chain 60, index 6) opened where the chain table
  // holds three chains: the file is taken with no chain selected, the read
  // says which chain the table lacked, and a save writes no chain.
  void aChainTheTableLacksIsTakenAsNone() {
    Rig rig(false);
    rig.ShipFirstLines({"Default/CHAIN.CSV", "CHAIN.CSV"}, 5);  // two title lines and three chains
    rig.Ship({"Default/CHAIN_T.CSV", "CHAIN_T.CSV"});
    rig.Ship({"Sample/ローラーチェーン_例.Z8CH", "sample.Z8CH"});
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    QCOMPARE(w.ComboYobi->count(), 3);
    const auto original = *ReadTextLines(rig.app + "sample.Z8CH");
    QCOMPARE(original[10], std::string(" 6"));
    rig.fake->fileAnswers = {rig.app + "sample.Z8CH"};
    Click(w.BtnRead);
    const std::string said =
        "データのチェーン（番号 7）がチェーンデータファイル（CHAIN.CSV）にありません．チェーンを未選択にしました．";
    QCOMPARE(rig.TimesShown(said), size_t(1));
    QVERIFY(!rig.MessageShown("選択したファイルはチェーンの計算のデータではありません。"));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "sample.Z8CHの読込が完了しました．");
    QCOMPARE(w.ComboYobi->currentIndex(), -1);
    QCOMPARE(T(w.LblPit), std::string());
    QCOMPARE(S(w.TxtX2->text()), original[12]);  // the rest of the file as it stands
    QCOMPARE(w.windowTitle(), Q("チェーンの計算 - [sample.Z8CH]"));
    rig.fake->fileAnswers = {rig.app + "again.Z8CH"};
    Click(w.BtnSave);
    const auto again = *ReadTextLines(rig.app + "again.Z8CH");
    QCOMPARE(again[10], std::string("-1"));
    QCOMPARE(again[12], original[12]);
  }

  void pastedTextIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.fake->clipboard = "12.345";
    int k = kKeyCtrlV;
    w.NumberBox_KeyPress(w.TxtPower, k);
    QCOMPARE(k, 0);
    QCOMPARE(w.TxtPower->text(), Q("12.345"));
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).New, std::string("12.345"));
    rig.fake->clipboard = "1a2.3.4-5";
    k = kKeyCtrlV;
    w.NumberBox_KeyPress(w.TxtPower, k);
    QCOMPARE(w.TxtPower->text(), Q("12.345"));
    // Typed keys: no minus sign, no second point.
    w.TxtX2->selectAll();
    rig.Type(w.TxtX2, '-');
    rig.Type(w.TxtX2, '1');
    rig.Type(w.TxtX2, '.');
    rig.Type(w.TxtX2, '.');
    QCOMPARE(w.TxtX2->text(), Q("1."));
    // Every way of pasting: a number goes in whole, "1,5" or "2.2e308"
    // leave the box as it was.
    const std::string failed = CheckPasteRule(w.TxtPower, Q("12.345"), {"1,5", "2.2e308"}, "2.2", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).New, std::string("2.2"));
  }

  // 伝達動力 typed wider than its box: once the user goes on to the next
  // box, it shows from its first digit, not "0000000001".
  void aWideTypedPowerShowsFromItsFirstDigitOnceLeft() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Chain1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.TxtPower));
    ClickAndType(w.TxtPower, QStringLiteral("0.0000000000001"));
    QCOMPARE(w.TxtPower->text(), Q("0.0000000000001"));
    QVERIFY(PaintedIn(w.TxtPower, w.TxtPower->rect()).Left < 0);  // wider than the box
    QTest::mouseClick(w.txtNrpm, Qt::LeftButton, {}, QPoint(w.txtNrpm->width() / 4, w.txtNrpm->height() / 2));
    QVERIFY(w.txtNrpm->hasFocus());
    const PaintedRun painted = PaintedIn(w.TxtPower, w.TxtPower->rect());
    QVERIFY2(painted.Text.startsWith(QStringLiteral("0.000")), qPrintable(painted.Text));
    QVERIFY2(painted.Left >= 0, qPrintable(QString::number(painted.Left)));
  }

  void commandLineFolderSplitAtTheLastSeparator() {
    Rig rig;
    // A folder whose name is the file's name.
    const std::string folder = rig.app + "drive.Z8CH/";
    std::filesystem::create_directories(folder);
    rig.WriteText(folder + "drive.Z8CH", DriveFile("400") + "題\r\n");
    QVERIFY(rig.Start({}, "\"" + folder + "drive.Z8CH\""));
    QCOMPARE(rig.startUpShown, 0);
    QCOMPARE(rig.w->DataFileFolder, folder);
    // Opening tensions the chain again with the type read: the X move.
    QCOMPARE(rig.w->TxtX2->text(), Q("401.754665"));
    QCOMPARE(rig.w->TensionState, 1);
    QCOMPARE(rig.w->SavedX2Text, std::string("400"));
    QCOMPARE(rig.w->windowTitle(), Q("チェーンの計算 - [drive.Z8CH]"));
    QCOMPARE(rig.st.Report.ReportSettings.Title, std::string("題"));
  }

  void shaftMoveTensionsAndReleaseGivesItBack() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    QVERIFY(!w.BtnDxfOut->isEnabled());
    rig.TensionByShaftMove();
    QCOMPARE(w.TxtX2->text(), Q("401.754665"));
    QCOMPARE(w.TensionState, 1);
    QVERIFY(w.BtnDxfOut->isEnabled());
    QCOMPARE(w.Layout.PinCount, 89);
    // With the plates: 8 path entries and 6 a link, and the offset link's
    // crank arc where the chain's row gives its dimension.
    w.ChkDspKoma->setChecked(true);
    const int crank = w.Selected.PlateDims[6] > w.Selected.Pitch ? 1 : 0;
    QCOMPARE(w.Layout.List.PrimCount, 6 * 89 + 8 + crank);
    w.BtnKaijo_Click();
    QCOMPARE(w.TxtX2->text(), Q("400"));
    QCOMPARE(w.TensionState, 0);
    QVERIFY(!w.BtnDxfOut->isEnabled());
    QCOMPARE(w.Layout.List.PrimCount, 6);
    // The release is undone as a tensioning again.
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.TensionState, 1);
    QCOMPARE(w.TxtX2->text(), Q("401.754665"));
  }

  // "張り実行" pressed on a chain already tight, after a shaft move in the
  // window and after opening a file saved tensioned: the shaft stays where
  // it is, the chain stays tensioned and the outputs stay on.
  void tensioningATightChainKeepsIt() {
    for (const bool opened : {false, true}) {
      Rig rig;
      if (opened) {
        rig.WriteText(rig.app + "tight.Z8CH", DriveFile("401.754665"));
        QVERIFY(rig.Start({}, rig.app + "tight.Z8CH"));
        rig.fake->messages.clear();
      } else {
        QVERIFY(rig.StartTensioned());
      }
      Chain1& w = *rig.w;
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      QCOMPARE(w.TensionState, 1);
      QTest::mouseClick(w.BtnTension, Qt::LeftButton);
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      QCOMPARE(w.TensionState, 1);
      QVERIFY(w.BtnDxfOut->isEnabled());
      QCOMPARE(w.Layout.PinCount, 89);
      QVERIFY(rig.fake->messages.empty());
    }
  }

  // A last run that names a chain of a refused CHAIN.CSV waits for it: the
  // start names only the table and offers no continuation, and a session
  // from zero ended does not write its empty inputs over the waiting run.
  // Once the table reads again, the run continues whole.
  void aLastRunWaitingForItsTableOutlivesASessionFromZero() {
    Rig rig;
    ChainInputs sample;
    const auto before = EndTheSample(rig, sample, true);
    QCOMPARE(sample.Yobi, 6);
    QVERIFY(!sample.Power.empty());
    QVERIFY(rig.Start({Choose(0)}));
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->messages[0].title, std::string("チェーンデータファイルチェック"));
    QVERIFY(!rig.startUpEnabled[1]);
    QCOMPARE(rig.w->ComboYobi->count(), 0);
    QCOMPARE(rig.w->TxtPower->text(), QString());
    rig.w->MnuEnd_Click();
    const auto after = *ReadTableLines(rig.app + kChainSettingsFile);
    QCOMPARE(std::vector<std::string>(after.begin() + 14, after.begin() + 27),
             std::vector<std::string>(before.begin() + 14, before.begin() + 27));

    rig.w.reset();
    rig.st = ProgramState{};
    rig.fake->messages.clear();
    std::filesystem::copy_file(testing_paths::ShippedData("Default/CHAIN.CSV"), rig.app + "CHAIN.CSV",
                               std::filesystem::copy_options::overwrite_existing);
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.fake->messages.empty());
    QVERIFY(rig.startUpEnabled[1]);
    QVERIFY(rig.w->CurrentInputs() == sample);
    QCOMPARE(rig.st.Report.ReportSettings.Title, std::string("前回の題"));
  }

  // A report look line whose value the report window does not show (a
  // left margin of 100.5 mm, a font size of 8.25 pt) is named alone: it
  // starts at the start's look, and the last run, the folders, the layers
  // and the title are taken and offered. One whose shape shows a lost line
  // end (two values run together) keeps the caution of the whole file.
  void aLookLineOffItsListLeavesTheLastRun() {
    for (const auto& [line, text, shape] :
         {std::tuple{35, " 100.5 ", false}, std::tuple{34, " 8.25 ", false}, std::tuple{35, " 10  10 ", true}}) {
      Rig rig;
      ChainInputs sample;
      auto lines = EndTheSample(rig, sample, false);
      lines[static_cast<size_t>(line - 1)] = text;
      std::string content;
      for (const std::string& l : lines) content += l + "\r\n";
      WriteBytes(rig.app + kChainSettingsFile, content);
      QVERIFY(rig.Start({Choose(shape ? 0 : 1)}));
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->messages[0].title, std::string(kSettingsCheckTitle));
      const std::string named = "設定ファイル（ZEL8_CHAIN.MNU）の" + std::to_string(line) + "行目が読み込めません．";
      const ReportSettingsRecord& rs = rig.st.Report.ReportSettings;
      if (shape) {
        QCOMPARE(rig.fake->messages[0].prompt,
                 named + "前回終了時のデータは読み込めませんでした．読み込めなかった設定は既定の値で始めます．");
        QVERIFY(!rig.startUpEnabled[1]);
        QCOMPARE(rs.Title, std::string());
        continue;
      }
      QCOMPARE(rig.fake->messages[0].prompt, named + "読み込めなかった設定は既定の値で始めます．");
      QVERIFY(rig.startUpEnabled[1]);
      QVERIFY(rig.w->CurrentInputs() == sample);
      QCOMPARE(rs.Title, std::string("前回の題"));
      QCOMPARE(rig.st.StartUp.LayerNames[0], std::string("PITCH"));
      QCOMPARE(rig.w->Settings.DataFolder, rig.app + "data/");
      QCOMPARE(rs.MarginLeft, 10.0);
      QCOMPARE(rs.FontSize, 8.0);
    }
  }

  // A drive opened with 原動機の種類, 使用機械 or チェーン列数 not chosen is
  // tensioned, but its strength results stay blank: every output that
  // prints them names the list, brings it to the front and writes nothing;
  // the picture's outputs are whole and stay.
  void outputsNameTheListAStrengthResultLacks() {
    const struct {
      size_t line;  // of the data file, from 0
      const char* message;
      QComboBox* Chain1::*list;
    } cases[] = {{3, "原動機の種類を選択してください．", &Chain1::ComboKikai},
                 {4, "使用機械を選択してください．", &Chain1::ComboJoken},
                 {8, "チェーン列数を選択してください．", &Chain1::ComboRetu}};
    for (const auto& c : cases) {
      Rig rig;
      std::vector<std::string> lines = SplitLines(DriveFile("400"));
      lines[c.line] = "-1";
      rig.WriteText(rig.app + "unchosen.Z8CH", Lines(lines));
      QVERIFY(rig.Start({}, rig.app + "unchosen.Z8CH"));
      Chain1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.TxtPower));
      QCOMPARE((w.*c.list)->currentIndex(), -1);
      QCOMPARE(w.TensionState, 1);
      QCOMPARE(T(w.LblSf), std::string());
      w.Tab1->setCurrentIndex(1);
      rig.fake->clipboard = "before";
      for (QPushButton* output : {w.BtnCsvOut, w.BtnClipCopy}) {
        rig.fake->messages.clear();
        QVERIFY(output->isEnabled());
        Click(output);
        QCOMPARE(rig.fake->messages.size(), size_t{1});
        QCOMPARE(rig.fake->LastMessage().prompt, std::string(c.message));
        QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
        QCOMPARE(w.Tab1->currentIndex(), 0);
        QVERIFY((w.*c.list)->hasFocus());
        w.Tab1->setCurrentIndex(1);
      }
      QVERIFY(rig.fake->fileDialogs.empty());
      QCOMPARE(rig.fake->clipboard, std::string("before"));
      rig.fake->messages.clear();
      Click(w.BtnBmpOut);
      QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
      QVERIFY(rig.fake->messages.empty());
    }
  }

  // The shipped sample opened and saved without an edit is written byte for
  // byte as it was read: the read tensions it again by moving the driven
  // shaft, and the file keeps the place and the added link the move was
  // made from, so that opened again it gives the same drive. An input the
  // move does not depend on is kept as edited beside them; once the shaft
  // is moved by hand, the file keeps the drive as shown.
  void theSampleSavesAsItWasRead() {
    Rig rig;
    QVERIFY(rig.StartWithSample());
    Chain1& w = *rig.w;
    QCOMPARE(w.TensionState, 1);
    const QString moved = w.TxtX2->text();
    const std::string links = T(w.LblSouKoma);
    QVERIFY(moved != Q("500"));
    QCOMPARE(w.ComboKomaA->currentIndex(), 0);
    const std::string saved = rig.app + "saved.Z8CH";
    rig.fake->fileAnswers = {saved};
    Click(w.BtnSave);
    const std::string diff = test::GoldenDifference(ReadBytes(saved), rig.app + "sample.Z8CH");
    QVERIFY2(diff.empty(), diff.c_str());

    rig.fake->fileAnswers = {saved};
    Click(w.BtnRead);
    QCOMPARE(w.TensionState, 1);
    QCOMPARE(w.TxtX2->text(), moved);
    QCOMPARE(T(w.LblSouKoma), links);

    QVERIFY(ActivateWindowOf(w.TxtPower));
    ClickAndRetype(w.TxtPower, "3");
    QCOMPARE(w.TensionState, 1);
    rig.fake->fileAnswers = {saved};
    Click(w.BtnSave);
    std::vector<std::string> lines = *ReadTextLines(saved);
    QCOMPARE(lines[5] + "|" + lines[12] + "|" + lines[14], std::string("3|500| 1"));

    w.Tab1->setCurrentIndex(1);
    ClickAndRetype(w.TxtX2, "600");
    QCOMPARE(w.TensionState, 0);
    rig.fake->fileAnswers = {saved};
    Click(w.BtnSave);
    lines = *ReadTextLines(saved);
    QCOMPARE(lines[12] + "|" + lines[14], std::string("600| 0"));
  }

  // Every number box left blank or holding a point alone, as each can be
  // left (a distance left blank shows the 0 it counts as), 終了 on the
  // sample read: the next start's continuation says nothing and shows every
  // box as it was left.
  void endKeepsEveryBoxAsLeft() {
    for (const QString& left : {QString(), Q(".")}) {
      Rig rig;
      QVERIFY(rig.StartWithSample());
      Chain1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.TxtPower));
      const std::pair<QLineEdit*, QString> boxes[] = {{w.TxtPower, left}, {w.txtNrpm, left}, {w.TxtSRMin, left},
                                                      {w.TxtX2, left.isEmpty() ? Q("0") : left},
                                                      {w.TxtY2, left.isEmpty() ? Q("0") : left}};
      for (const auto& [box, shown] : boxes) {
        w.Tab1->setCurrentWidget(box == w.TxtX2 || box == w.TxtY2 ? w.TabPage[1] : w.TabPage[0]);
        ClickAndRetype(box, left);
        QCOMPARE(box->text(), shown);
      }
      QVERIFY(EndAndContinue(rig));
      QVERIFY(rig.startUpEnabled[1]);
      QVERIFY(rig.fake->messages.empty());
      const Chain1& next = *rig.w;
      QCOMPARE(next.TxtPower->text(), left);
      QCOMPARE(next.txtNrpm->text(), left);
      QCOMPARE(next.TxtSRMin->text(), left);
      QCOMPARE(next.TxtX2->text(), left.isEmpty() ? Q("0") : left);
      QCOMPARE(next.TxtY2->text(), left.isEmpty() ? Q("0") : left);
      QCOMPARE(next.ComboYobi->currentIndex(), 6);
      QCOMPARE(next.ComboTension->currentIndex(), 0);
    }
  }

  // A drive left without its tension, while a shaft move is its tensioning
  // type (the sample's driven shaft moved again by a key, a shaft move
  // released), saved and opened again, and ended and continued: the driven
  // shaft stays where it was left and the drive untensioned, without a
  // message; the read and the continued start do not move the shaft.
  void aDriveLeftWithoutItsTensionComesBackSo() {
    for (const bool released : {false, true}) {
      Rig rig;
      QVERIFY(released ? rig.StartTensioned() : rig.StartWithSample());
      Chain1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.TxtPower));
      QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(1).center());
      if (released) {
        Click(w.BtnKaijo);
      } else {
        ClickAndRetype(w.TxtY2, "28");
      }
      QCOMPARE(w.TensionState, 0);
      const QString left = w.TxtX2->text() + "|" + w.TxtY2->text();
      QCOMPARE(left, Q(released ? "400|0" : "521.382176|28"));
      rig.fake->fileAnswers = {rig.app + "loose.Z8CH"};
      Click(w.BtnSave);
      rig.fake->fileAnswers = {rig.app + "loose.Z8CH"};
      rig.fake->messages.clear();
      Click(w.BtnRead);
      QCOMPARE(rig.fake->messages.size(), size_t{1});  // the read's completion
      QCOMPARE(w.TxtX2->text() + "|" + w.TxtY2->text(), left);
      QCOMPARE(w.TensionState, 0);
      QVERIFY(!w.BtnDxfOut->isEnabled());
      QVERIFY(EndAndContinue(rig));
      QVERIFY(rig.fake->messages.empty());
      QCOMPARE(rig.w->TxtX2->text() + "|" + rig.w->TxtY2->text(), left);
      QCOMPARE(rig.w->TensionState, 0);
      // 張り実行 tensions it as before.
      QVERIFY(ActivateWindowOf(rig.w->TxtPower));
      QTest::mouseClick(rig.w->Tab1->tabBar(), Qt::LeftButton, {}, rig.w->Tab1->tabBar()->tabRect(1).center());
      Click(rig.w->BtnTension);
      QCOMPARE(rig.w->TensionState, 1);
      QVERIFY(rig.w->TxtX2->text() != (released ? Q("400") : Q("521.382176")));
    }
  }

  // A session that ended tensioned continues tensioned where it ended; as
  // after a change of chain, nothing from before its tensioning is kept:
  // the release says so and gives no box back.
  void releaseWithNothingToGiveBackSaysSo() {
    for (const bool continued : {true, false}) {
      Rig rig;
      QVERIFY(rig.StartTensioned());
      if (continued) {
        rig.fake->msgAnswers = {vbNo};  // ended without saving the data
        rig.w->MnuEnd_Click();
        QVERIFY(rig.Start({Choose(1)}));
      } else {
        rig.w->ComboYobi->setCurrentIndex(rig.w->ComboYobi->currentIndex() + 1);
        rig.w->ComboYobi->setCurrentIndex(rig.w->ComboYobi->currentIndex() - 1);
      }
      Chain1& w = *rig.w;
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      QCOMPARE(w.TensionState, continued ? 1 : 0);
      rig.fake->messages.clear();
      QTest::mouseClick(w.BtnKaijo, Qt::LeftButton);
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->LastMessage().prompt, std::string(kNothingToRelease));
      QCOMPARE(rig.fake->LastMessage().title, std::string(kReleaseTitle));
      QCOMPARE(w.TxtX2->text(), Q("401.754665"));
      QCOMPARE(w.TensionState, 0);
      QVERIFY(!w.BtnDxfOut->isEnabled());
    }
  }

  // A distance box emptied by keys shows the 0 the layout takes from that
  // key on: the drive beside it, and the results list every output prints,
  // are those of a 0 typed (they were of 0 beside a blank box).
  void anEmptiedDistanceShowsTheZeroTheLayoutTakes() {
    for (QLineEdit* Chain1::*box : {&Chain1::TxtX2, &Chain1::TxtY2}) {
      const auto results = [box](bool typed) {
        Rig rig;
        if (!rig.StartWithDriveShown()) return std::string("no start");
        Chain1& w = *rig.w;
        QLineEdit* b = w.*box;
        if (typed) {
          ClickAndRetype(b, "0");
        } else {
          QTest::mouseClick(b, Qt::LeftButton);
          QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(b, Qt::Key_Backspace);
        }
        std::string shown = "box " + S(b->text());
        for (const std::string& v : w.Result.ResultValues) shown += "|" + v;
        return shown;
      };
      const std::string emptied = results(false);
      QVERIFY2(emptied.rfind("box 0|", 0) == 0, emptied.c_str());
      QCOMPARE(emptied, results(true));
    }
  }

  // A shaft move the search cannot carry (a distance past the range of the
  // numbers) says so, and the picture loses the chain with the tension.
  void shaftMoveThatCannotBeDoneSaysSo() {
    Rig rig;
    QVERIFY(rig.StartTensioned());
    Chain1& w = *rig.w;
    w.Result.X2 = 1e200;
    QTest::mouseClick(w.BtnTension, Qt::LeftButton);
    QCOMPARE(w.TensionState, 0);
    QVERIFY(!w.BtnDxfOut->isEnabled());
    QVERIFY(rig.MessageShown(kTensionFailedMessage));
    QCOMPARE(w.TxtX2->text(), Q("401.754665"));
    QCOMPARE(w.Layout.List.PrimCount, 6);  // the wheels without the chain
  }

  // Retyping the horizontal distance after a shaft move: the first key puts
  // the sprockets on top of each other, which leaves no chain to lay. The
  // wheels are drawn alone, no message stops the typing, the tension goes.
  void retypingTheDistanceAfterAShaftMoveDropsTheTension() {
    Rig rig;
    QVERIFY(rig.StartTensioned());
    Chain1& w = *rig.w;
    QTest::mouseClick(w.TxtX2, Qt::LeftButton);
    QTest::keyClick(w.TxtX2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.TxtX2, Qt::Key_3);
    QCOMPARE(w.TxtX2->text(), Q("3"));
    QCOMPARE(w.TensionState, 0);
    QCOMPARE(w.Layout.List.PrimCount, 6);  // two pitch circles and their marks
    QVERIFY(!w.BtnDxfOut->isEnabled());
    QTest::keyClicks(w.TxtX2, "0000");
    QCOMPARE(w.TxtX2->text(), Q("30000"));
    QCOMPARE(w.TensionState, 0);
    QVERIFY(!rig.MessageShown(kLinkLayoutMessage));
    QVERIFY(rig.fake->messages.empty());
  }

  void tensionerPlacedOrRefused() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.EnterDrive();
    w.ComboKomaA->setCurrentIndex(1);  // one added link
    w.ComboTension->setCurrentIndex(2 + 2);  // reverse 17T
    w.BtnTension_Click();
    QCOMPARE(w.TensionState, 2);
    QCOMPARE(w.Layout.PinCount, 90);
    QCOMPARE(w.Layout.PathEntries, 12);
    // No added link leaves a forward tensioner nothing to take up.
    w.ComboKomaA->setCurrentIndex(0);
    w.ComboTension->setCurrentIndex(2 + 9 + 2);  // forward 17T
    w.BtnTension_Click();
    QCOMPARE(w.TensionState, 0);
    QVERIFY(rig.MessageShown(kTensionFailedMessage));
    QCOMPARE(rig.fake->LastMessage().title, std::string(kTensionFailedTitle));
    QVERIFY(!w.BtnDxfOut->isEnabled());
  }

  void extremeZoomOnlyBlanksThePicture() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.EnterDrive();
    w.ComboTension->setCurrentIndex(0);
    w.BtnTension_Click();
    w.View.ViewScale = 1e9;
    w.LayoutChainPath();
    QCOMPARE(w.Layout.PinCount, 89);
    QCOMPARE(w.Layout.PathEntries, 8);
    QVERIFY(w.BtnDxfOut->isEnabled());
  }

  void cadOutputThatCannotStartSaysSo() {
    Rig rig;
    QVERIFY(rig.Start());
    Chain1& w = *rig.w;
    rig.st.StartUp.CadName = "テストCAD";
    rig.st.StartUp.CadProgram = "adapter";
    rig.EnterDrive();
    w.ComboTension->setCurrentIndex(0);
    w.BtnTension_Click();
    QVERIFY(w.BtnCadOut->isEnabled());
    rig.fake->startSucceeds = false;
    rig.fake->msgAnswers = {vbOK, vbOK};
    w.BtnCadOut_Click();
    QCOMPARE(rig.fake->LastMessage().title, std::string("ＣＡＤ作図"));
    const std::string drawing = ReadCp932Text(rig.st.StartUp.WorkPath + "CADDRAW.DAT");
    QVERIFY(drawing.find("LAYER") == 0);
  }

  // 張り実行 without a tensioning type, or before the chain has a length
  // (no chain chosen), says what is missing and changes nothing; a data
  // file read without a type tensions nothing and says nothing.
  void tensioningWithoutItsConditionsSaysWhatIsMissing() {
    Rig rig;
    QVERIFY(rig.StartWithDriveShown());
    Chain1& w = *rig.w;
    QCOMPARE(w.ComboTension->currentIndex(), -1);
    w.Tab1->setCurrentIndex(1);
    const QString x2 = w.TxtX2->text();
    rig.fake->messages.clear();
    Click(w.BtnTension);
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("張りタイプを選択してください．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string(kTensionFailedTitle));
    QCOMPARE(w.TensionState, 0);
    QCOMPARE(w.TxtX2->text(), x2);
    QVERIFY(!w.BtnDxfOut->isEnabled());

    Rig empty;
    QVERIFY(empty.Start());
    QVERIFY(ActivateWindowOf(empty.w->TxtPower));
    empty.w->Tab1->setCurrentIndex(1);
    QVERIFY(ChooseEntry(empty.w->ComboTension, empty.w->ComboTension->itemText(0)));
    QCOMPARE(empty.w->Result.Links.TotalLinks, 0);
    empty.fake->messages.clear();
    Click(empty.w->BtnTension);
    QCOMPARE(empty.fake->messages.size(), size_t{1});
    QCOMPARE(empty.fake->LastMessage().prompt,
             std::string("総リンク数が求められていません．チェーン仕様と従動側条件を入力してください．"));
    QCOMPARE(empty.w->TensionState, 0);

    // Saved without a type, read back: silent, untensioned.
    Rig saved;
    QVERIFY(saved.StartWithDriveShown());
    saved.fake->fileAnswers.push_back(saved.app + "untyped.Z8CH");
    Click(saved.w->BtnSave);
    saved.fake->messages.clear();
    saved.fake->fileAnswers.push_back(saved.app + "untyped.Z8CH");
    Click(saved.w->BtnRead);
    QVERIFY(!saved.MessageShown("張りタイプを選択してください．"));
    QCOMPARE(saved.w->TensionState, 0);
  }
};

QTEST_MAIN(ChainWindowTest)
#include "chain_window_test.moc"
