// The screw tension window: a designation or a load through the boxes, the
// mode switch carrying thread and load, the search that finds nothing, the
// thread-kind and unit switches with their questions, undo of the list and
// the options, where the focus goes, and the settings of the last End.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "common/format.h"
#include "common/message_style.h"
#include "common/switched_texts.h"
#include "common/textio.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "tests/screw_bearing/app/calc_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/cut_captions.h"
#include "tests/support/painted_text.h"

using namespace zel;
using BoltRig = testing_calc::Rig<Bolt1>;

namespace {

void Pick(Bolt1& w, const char* name) { w.ComboNeji->setCurrentIndex(w.ComboNeji->findText(Q(name))); }

void StartM10(BoltRig& rig) {
  if (!rig.w) QVERIFY(rig.Start());
  Pick(*rig.w, "M10");
  rig.Type(1, "100");
  rig.Type(2, "30");
}

}  // namespace

class BoltWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The captions of the input boxes, units included, are whole in both unit
  // systems ("(kgf/mm^2)" is the longest).
  void inputCaptionsFitInBothUnitSystems() {
    BoltRig rig;
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    for (int unit : {0, 1, 0}) {
      w.OptTanni[static_cast<size_t>(unit)]->setChecked(true);
      const QStringList cut = testing_window::CutCaptions(w.Frame3);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" / "))));
    }
    QCOMPARE(w.LblTan[1]->text(), QStringLiteral("(N/mm^2)"));
  }

  void designationGivesTheAllowableLoad() {
    BoltRig rig;
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    QCOMPARE(w.ComboNeji->count(), 38);
    QCOMPARE(w.ComboNeji->currentIndex(), -1);
    QVERIFY(!w.ResultShown());
    StartM10(rig);
    QVERIFY(w.ResultShown());
    QCOMPARE(rig.Result(0), std::string(" 5510"));
    QCOMPARE(rig.Result(1), std::string(" 7.8"));
    QCOMPARE(rig.Result(4), std::string(" 8.376"));
    QCOMPARE(rig.Unit(6), std::string("(N)"));
    QCOMPARE(rig.Unit(0), std::string());
    QCOMPARE(rig.Unit(4), std::string("(N/mm^2)"));
    QVERIFY(w.BtnPdfOut->isEnabled());
    w.ChkNejiri->setChecked(true);
    QCOMPARE(rig.Result(0), std::string(" 4133"));
  }

  // Every way of pasting: the stress box (digits and one decimal point, no
  // sign) takes a number whole and recalculates; "1,5",
  // "1e308" or a sign leave it as it was.
  void aPasteIsTakenWholeOrNotAtAll() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    const std::string failed = testing_window::CheckPasteRule(w.TxtData[1], QStringLiteral("100"),
                                                              {"1,5", "1e308", "-1.2e308", "-12.5"}, "12.5", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(rig.Result(0), std::string(" 689"));
  }

  // q typed wider than its box: once the user goes on to another box, it
  // shows from its first digit, not its tail.
  void aWideTypedPressureShowsFromItsFirstDigitOnceLeft() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    QLineEdit* q = w.TxtData[2];
    QVERIFY(testing_window::ActivateWindowOf(q));
    testing_window::ClickAndType(q, QStringLiteral("0.0000000000001"));
    QCOMPARE(q->text(), QStringLiteral("0.0000000000001"));
    QVERIFY(testing_window::PaintedIn(q, q->rect()).Left < 0);  // wider than the box
    QLineEdit* sigma = w.TxtData[1];
    QTest::mouseClick(sigma, Qt::LeftButton, {}, QPoint(sigma->width() / 4, sigma->height() / 2));
    QVERIFY(sigma->hasFocus());
    const testing_window::PaintedRun painted = testing_window::PaintedIn(q, q->rect());
    QVERIFY2(painted.Text.startsWith(QStringLiteral("0.000")), qPrintable(painted.Text));
    QVERIFY2(painted.Left >= 0, qPrintable(QString::number(painted.Left)));
  }

  void modeSwitchesCarryThreadAndLoad() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    w.OptClc[1]->setChecked(true);
    QVERIFY(!w.TxtData[0]->isHidden());
    QVERIFY(w.ComboNeji->isHidden());
    QCOMPARE(rig.Box(0), std::string("5510"));  // rounded down: the same thread
    QCOMPARE(rig.Result(0), std::string("M10 "));
    QCOMPARE(S(w.LblKm[0]->text()), std::string("ねじの呼び"));
    QCOMPARE(rig.Unit(0), std::string("(N)"));
    rig.Type(0, "7000");
    QCOMPARE(rig.Result(0), std::string("M12 "));
    w.OptClc[0]->setChecked(true);
    QCOMPARE(S(w.ComboNeji->currentText()), std::string("M12"));
    QCOMPARE(rig.Result(0), std::string(" 8021"));
  }

  void noFittingThreadSaysSoAndTurnsTheOutputsOff() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    w.OptClc[1]->setChecked(true);
    QVERIFY(w.BtnCsvOut->isEnabled());
    rig.Type(0, "99999999");
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("適応するねじが見つかりませんでした。"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("ねじ検索"));
    QVERIFY(!w.ResultShown());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnClipCopy->isEnabled());
    // The next start brings the load back as it was left, without a word;
    // the next change searches and says so again.
    rig.fake->messages.clear();
    QVERIFY(rig.Restart());
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(rig.Box(0), std::string("99999999"));
    QVERIFY(!rig.w->ResultShown());
    QVERIFY(!rig.w->BtnCsvOut->isEnabled());
    QVERIFY(testing_window::ActivateWindowOf(rig.w->TxtData[0]));
    testing_window::ClickAndRetype(rig.w->TxtData[0], "9999999");
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("適応するねじが見つかりませんでした。"));
  }

  // The unit switch, clicked, shows W, σ and q converted with every digit
  // (W 45 N is no 5 kgf), every result but the load's unit stays (H is no
  // 9 % longer), and the switch back gives back the texts typed; the mode
  // switch ねじの呼び → 引張り荷重 → ねじの呼び gives back the thread chosen.
  void switchesThereAndBackGiveBackTheTypedNumbers() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::Click(w.OptClc[1]);
    const std::array<std::string, 3> cases[] = {
        {"45", "100", "30"}, {"0.0000012", "0.0000012", "0.0000012"}, {"4500.123", "123.4567", "9.876543"}};
    for (const auto& typed : cases) {
      for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], Q(typed[i]));
      QCOMPARE(Q(rig.Box(0) + " " + rig.Box(1) + " " + rig.Box(2)), Q(typed[0] + " " + typed[1] + " " + typed[2]));
      std::array<std::string, 6> results;
      for (size_t i = 0; i < results.size(); ++i) results[i] = rig.Result(static_cast<int>(i));
      rig.fake->msgAnswers = {vbOK};
      testing_window::Click(w.OptTanni[1]);
      QCOMPARE(w.UnitSystem, 1);
      for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(Q(rig.Box(static_cast<int>(i))), Q(SwitchedNumberText(Val(typed[i]) / 9.80665)));
      }
      for (size_t i = 0; i < results.size(); ++i) QCOMPARE(Q(rig.Result(static_cast<int>(i))), Q(results[i]));
      testing_window::Click(w.OptTanni[0]);
      QCOMPARE(Q(rig.Box(0) + " " + rig.Box(1) + " " + rig.Box(2)), Q(typed[0] + " " + typed[1] + " " + typed[2]));
    }
    testing_window::Click(w.OptClc[0]);
    QVERIFY(testing_window::ChooseEntry(w.ComboNeji, "M10"));
    testing_window::Click(w.OptClc[1]);
    testing_window::Click(w.OptClc[0]);
    QCOMPARE(w.ComboNeji->currentText(), Q("M10"));
  }

  // The stress in the other unit with every digit it has; back, as typed.
  // A mode switch shows a result only of the inputs as they stand: W
  // 4500.123 at σ 60 finds M12; σ emptied under ねじの呼び, 引張り荷重 gives
  // back the load typed (not M12's 4813), so σ 60 again finds M12, not M14.
  void modeSwitchShowsNoResultOfAnErasedInput() {
    BoltRig rig;
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::Click(w.OptClc[1]);
    const char* typed[] = {"4500.123", "60", "30"};
    for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], typed[i]);
    QCOMPARE(rig.Result(0), std::string("M12 "));
    testing_window::Click(w.OptClc[0]);
    QCOMPARE(w.ComboNeji->currentText(), Q("M12"));
    testing_window::ClickAndRetype(w.TxtData[1], "");
    testing_window::Click(w.OptClc[1]);
    QCOMPARE(rig.Box(0), std::string("4500.123"));
    testing_window::ClickAndRetype(w.TxtData[1], "60");
    QCOMPARE(rig.Result(0), std::string("M12 "));
  }

  // The two switches crossed: W 45 N through ねじの呼び, 工学単位 and 引張り荷重
  // back to SI units gives back 45 (not 58.8399 N) and the thread it finds.
  void modeAndUnitSwitchesCrossedGiveBackTheTypedLoad() {
    BoltRig rig;
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::Click(w.OptClc[1]);
    const char* typed[] = {"45", "60", "30"};
    for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], typed[i]);
    const std::string thread = rig.Result(0);
    QVERIFY(!thread.empty());
    for (QWidget* option : {static_cast<QWidget*>(w.OptClc[0]), static_cast<QWidget*>(w.OptTanni[1]),
                            static_cast<QWidget*>(w.OptClc[1]), static_cast<QWidget*>(w.OptTanni[0])}) {
      rig.fake->msgAnswers = {vbOK};
      testing_window::Click(option);
    }
    QCOMPARE(w.CalcMode, 1);
    QCOMPARE(w.UnitSystem, 0);
    QCOMPARE(rig.Box(0), std::string("45"));
    QCOMPARE(rig.Box(1), std::string("60"));
    QCOMPARE(rig.Result(0), thread);
  }

  void unitSwitchKeepsTheStressBoxes() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    rig.Type(1, "1000");
    w.InitUndo();
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(rig.Box(1), std::string("101.971621297793"));
    QCOMPARE(rig.Unit(6), std::string("(kgf)"));
    QVERIFY(!w.LblStress1[6]->isHidden());
    QVERIFY(w.LblStress1[0]->isHidden());
    QVERIFY(!w.LblPress[15]->isHidden());
    w.OptTanni[0]->setChecked(true);
    QCOMPARE(rig.Box(1), std::string("1000"));
    QVERIFY(rig.fake->messages.empty());
  }

  // The chain table as the coarse thread table holds no thread: the list
  // stays empty, as without the table, and the start names the file; the
  // fine table, of its own layout, still fills the list.
  void aThreadTableOfAnotherLayoutIsNamedAndGivesNoThread() {
    BoltRig rig;
    std::filesystem::copy_file(testing_paths::ShippedData("Default/CHAIN.CSV"), rig.app + "Neji_Nami.CSV",
                               std::filesystem::copy_options::overwrite_existing);
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    QCOMPARE(w.ComboNeji->count(), 0);
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("ねじデータファイル（Neji_Nami.CSV）にねじがありません．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("ねじデータファイルチェック"));
    QCOMPARE(rig.fake->LastMessage().style, static_cast<int>(vbExclamation));
    w.OptType[1]->setChecked(true);
    QCOMPARE(w.ComboNeji->count(), 88);
    QCOMPARE(rig.fake->messages.size(), size_t{1});
  }

  void threadKindAsksWithUndoStepsAndReloads() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    QVERIFY(rig.UndoCount() > 0);
    rig.fake->msgAnswers = {vbCancel};
    w.OptType[1]->setChecked(true);
    QCOMPARE(rig.fake->LastMessage().title, std::string("ねじの種類変更"));
    QVERIFY(w.OptType[0]->isChecked());
    QCOMPARE(S(w.ComboNeji->currentText()), std::string("M10"));
    rig.fake->msgAnswers = {vbOK};
    w.OptType[1]->setChecked(true);
    QCOMPARE(w.ThreadKind, 1);
    QCOMPARE(w.ComboNeji->count(), 88);
    QCOMPARE(w.ComboNeji->currentIndex(), -1);
    QVERIFY(!w.ResultShown());
    QCOMPARE(rig.UndoCount(), 0);
    Pick(w, "M10×1.25");
    QCOMPARE(rig.Result(4), std::string(" 8.647"));
  }

  void undoOfListModeAndTorsion() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    w.InitUndo();
    Pick(w, "M12");
    w.ChkNejiri->setChecked(true);
    w.OptClc[1]->setChecked(true);
    QCOMPARE(rig.UndoCount(), 3);
    w.UndoRedo('U');
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(S(w.LblData[0]->text()), std::string("ねじの呼び"));
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    w.UndoRedo('U');
    QVERIFY(!w.ChkNejiri->isChecked());
    w.UndoRedo('U');
    QCOMPARE(S(w.ComboNeji->currentText()), std::string("M10"));
    QCOMPARE(rig.Result(0), std::string(" 5510"));
    w.UndoRedo('R');
    QCOMPARE(S(w.ComboNeji->currentText()), std::string("M12"));
  }

  void focusGoesToTheListWhereBoxZeroIsHidden() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.TxtData[2]->setFocus();
    int key = kKeyEnter;
    w.TxtData_KeyPress(2, key);
    QCOMPARE(key, 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.ComboNeji));
    // An undo step of box 0 replayed in the designation mode.
    w.OptClc[1]->setChecked(true);
    w.InitUndo();
    rig.Type(0, "9000");
    w.RecordEnabled1() = 0;  // the switch back is no step of its own here
    w.OptClc[0]->setChecked(true);
    w.RecordEnabled1() = -1;
    w.TxtData[1]->setFocus();
    w.UndoRedo('U');  // box 0, hidden
    QCOMPARE(rig.Box(0), std::string("5510"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.ComboNeji));
  }

  // σ, q and the load take a decimal point from the keyboard, once: the
  // window's own reference value q 1.3 kgf/mm^2 types as 1.3, and the
  // engagement length follows it.
  void boxesTakeADecimalPoint() {
    BoltRig rig;
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    w.show();
    w.OptTanni[1]->setChecked(true);
    Pick(w, "M10");
    auto type = [&w](int box, const char* keys) {
      QLineEdit* edit = w.TxtData[static_cast<size_t>(box)];
      QTest::mouseClick(edit, Qt::LeftButton);
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromLatin1(keys));
    };
    type(1, "10");
    type(2, "1.3.");
    QCOMPARE(rig.Box(2), std::string("1.3"));
    QVERIFY(w.ResultShown());
    // n = 4 W / (π q (d² − d1²)) with W the allowable load of M10 at σ 10.
    const double d = 10, d1 = 8.376, q = 1.3;
    const double load = d1 * d1 * 3.14159265358979 / 4 * 10;
    const double n = 4 * load / (3.14159265358979 * q * (d * d - d1 * d1));
    QCOMPARE(rig.Result(1), FormatFixedValue(n, 1));
    QCOMPARE(rig.Result(2), FormatFixedValue(n * 1.5, 3));
    // A switch back to SI writes decimals, which type again as they stand.
    w.OptTanni[0]->setChecked(true);
    type(1, "62.5");
    QCOMPARE(rig.Box(1), std::string("62.5"));
    w.OptTanni[1]->setChecked(true);
    const std::string converted = rig.Box(1);
    QCOMPARE(converted, std::string("6.37322633111205"));
    type(1, converted.c_str());
    QCOMPARE(rig.Box(1), converted);
    // The load of the load mode too.
    w.OptClc[1]->setChecked(true);
    type(0, "123.5");
    QCOMPARE(rig.Box(0), std::string("123.5"));
    type(0, "-1");
    QCOMPARE(rig.Box(0), std::string("1"));
  }

  // The mode switch there and back gives back the load typed; after an
  // edit between, the way back shows the found thread's allowable load, and
  // undoing that switch puts back the load it replaced.
  void undoOfAModeSwitchPutsBackItsBoxes() {
    BoltRig rig;
    StartM10(rig);
    Bolt1& w = *rig.w;
    w.OptClc[1]->setChecked(true);
    rig.Type(0, "6000.5");
    w.InitUndo();
    w.OptClc[0]->setChecked(true);
    w.OptClc[1]->setChecked(true);
    QCOMPARE(rig.Box(0), std::string("6000.5"));
    w.OptClc[0]->setChecked(true);
    w.ChkNejiri->setChecked(true);
    w.ChkNejiri->setChecked(false);
    w.OptClc[1]->setChecked(true);
    QCOMPARE(rig.Box(0), std::string("8021"));  // the found thread's allowable load
    w.UndoRedo('U');
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(0), std::string("6000.5"));
    w.UndoRedo('R');
    QVERIFY(w.OptClc[1]->isChecked());
    QCOMPARE(rig.Box(0), std::string("8021"));
  }

  void endKeepsDesignationBoxesAndReportValues() {
    BoltRig rig;
    StartM10(rig);
    rig.w->ChkNejiri->setChecked(true);
    rig.st.Report.ReportSettings.Title = "題";
    rig.st.Report.ReportSettings.DateFlag = 1;
    QVERIFY(rig.Restart());
    Bolt1& w = *rig.w;
    QCOMPARE(S(w.ComboNeji->currentText()), std::string("M10"));
    QVERIFY(w.ChkNejiri->isChecked());
    QCOMPARE(rig.Box(2), std::string("30"));
    QCOMPARE(rig.Result(0), std::string(" 4133"));
    QCOMPARE(rig.st.Report.ReportSettings.Title, std::string("題"));
    QCOMPARE(rig.UndoCount(), 0);
    QCOMPARE(w.PrevListIndex, w.ComboNeji->currentIndex());
  }

  // A box left blank or holding a point alone, one box or all three, in
  // either mode, comes back as it was left at the next start, and the
  // settings file it was written to is read without a word.
  void aBoxLeftBlankOrAPointComesBackAtTheNextStart() {
    const std::vector<std::string> wrong =
        testing_calc::BoxesNotKept<Bolt1>(2, [](BoltRig& rig) { StartM10(rig); });
    for (const std::string& what : wrong) QVERIFY2(false, what.c_str());
  }

  // A last run naming a thread its table no longer holds: the settings
  // check names the line as it names any row a table lacks, and the start
  // goes on from a first start's values. A fine thread under the fine kind
  // is one of its own table's, taken without a word.
  void aLastRunsThreadTheTableLacksIsNamed() {
    {
      BoltRig rig;
      StartM10(rig);
      rig.w->MnuEnd_Click();
      std::string table = Cp932ToUtf8(*ReadFileBytes(rig.app + "Neji_Nami.CSV"));
      const std::string m10 = "M10,1.5,10,8.376\r\n";
      QVERIFY(table.find(m10) != std::string::npos);
      table.erase(table.find(m10), m10.size());
      rig.WriteText(rig.app + "Neji_Nami.CSV", table);
      QVERIFY(rig.Restart(false));
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->LastMessage().prompt,
               std::string("設定ファイル（Zel8_BOLT.MNU）の13行目が読み込めません．"
                           "前回終了時のデータは読み込めませんでした．読み込めなかった設定は既定の値で始めます．"));
      QCOMPARE(rig.fake->LastMessage().title, std::string(kSettingsCheckTitle));
      QCOMPARE(rig.w->ComboNeji->currentIndex(), -1);
      QCOMPARE(rig.Box(1), std::string());
      QCOMPARE(rig.Box(2), std::string());
    }
    BoltRig rig;
    QVERIFY(rig.Start());
    rig.w->OptType[1]->setChecked(true);
    Pick(*rig.w, "M10×1.25");
    rig.Type(1, "100");
    QVERIFY(rig.Restart());
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(S(rig.w->ComboNeji->currentText()), std::string("M10×1.25"));
    QCOMPARE(rig.Box(1), std::string("100"));
  }

  // The shipped coarse table with M12's minor diameter typed over its major
  // one: the load search of 4500 N at σ 60 meets M12 before any thread that
  // carries the load, and says so naming the file and the thread, once while
  // the keys go on meeting it, instead of answering M14; nothing is shown
  // and the outputs stay off. The designation M12 chosen is refused alike.
  void aThreadRowTheCalculationCannotUseIsNamed() {
    BoltRig rig;
    std::string table = Cp932ToUtf8(*ReadFileBytes(rig.app + "Neji_Nami.CSV"));
    const std::string m12 = "M12,1.75,12,10.106";
    QVERIFY(table.find(m12) != std::string::npos);
    table.replace(table.find(m12), m12.size(), "M12,1.75,12,12.106");
    rig.WriteText(rig.app + "Neji_Nami.CSV", table);
    QVERIFY(rig.Start());
    Bolt1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::Click(w.OptClc[1]);
    testing_window::ClickAndType(w.TxtData[1], "60");
    testing_window::ClickAndType(w.TxtData[2], "30");
    rig.fake->messages.clear();
    testing_window::ClickAndType(w.TxtData[0], "45000");
    const std::string named = "ねじデータファイル（Neji_Nami.CSV）のねじ M12 は外径 d が谷の径 d1 以下のため計算できません．";
    QCOMPARE(rig.TimesShown(named), size_t{1});
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->LastMessage().title, std::string("ねじデータファイルチェック"));
    QVERIFY(!w.ResultShown());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnClipCopy->isEnabled());
    // A load M10 carries is answered, and the row is named again when met.
    testing_window::ClickAndRetype(w.TxtData[0], "3000");
    QVERIFY(w.ResultShown());
    QCOMPARE(rig.Result(0), std::string("M10 "));
    testing_window::ClickAndRetype(w.TxtData[0], "4500");
    QCOMPARE(rig.TimesShown(named), size_t{2});
    QVERIFY(!w.ResultShown());

    testing_window::Click(w.OptClc[0]);
    rig.fake->messages.clear();
    QVERIFY(testing_window::ChooseEntry(w.ComboNeji, "M14"));
    QVERIFY(w.ResultShown());
    QVERIFY(testing_window::ChooseEntry(w.ComboNeji, "M12"));
    QCOMPARE(rig.TimesShown(named), size_t{1});
    QVERIFY(!w.ResultShown());
    QVERIFY(!w.BtnCsvOut->isEnabled());
  }
};

QTEST_MAIN(BoltWindowTest)
#include "bolt_window_test.moc"
