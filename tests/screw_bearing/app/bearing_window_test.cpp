// The bearing life window: the worked cases through the boxes, the outputs
// following the result, the mode switch handing values over, the unit switch
// with its question, undo and redo of every change, the key rules and the
// settings of the last End.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "common/format.h"
#include "common/message_style.h"
#include "common/switched_texts.h"
#include "common/textio.h"
#include "screw_bearing/bearing/bearing_window.h"
#include "tests/screw_bearing/app/calc_rig.h"
#include "tests/support/assistant_answer.h"
#include "tests/support/click_and_type.h"

using namespace zel;
using BearingRig = testing_calc::Rig<Bearing1>;

namespace {

void TypeFirstCase(BearingRig& rig) {
  rig.Type(0, "10000");
  rig.Type(1, "1000");
  rig.Type(2, "1000");
}

}  // namespace

class BearingWindowTest : public QObject {
  Q_OBJECT

 private slots:

  // A box left blank or holding a point alone, one box or all three, in
  // every mode, comes back as it was left at the next start, and the
  // settings file it was written to is read without a word.
  void aBoxLeftBlankOrAPointComesBackAtTheNextStart() {
    const std::vector<std::string> wrong = testing_calc::BoxesNotKept<Bearing1>(3, [](BearingRig& rig) {
      QVERIFY(rig.Start());
      TypeFirstCase(rig);
    });
    for (const std::string& what : wrong) QVERIFY2(false, what.c_str());
  }

  void firstStartShowsNothingAndKeepsOutputsOff() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    QVERIFY(!w.ResultShown());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnPreView->isEnabled());
    QVERIFY(w.BtnPrintConfig->isEnabled());
    QVERIFY(w.OptTanni[0]->isChecked());
    QVERIFY(w.OptType[0]->isChecked());
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(0), std::string());
    QCOMPARE(S(w.LblData[0]->text()), std::string("基本動定格荷重　Ｃ"));
    QCOMPARE(S(w.LblTan[4]->text()), std::string("(rpm)"));
    const ReportSectionTable& sec = rig.st.Report.ReportSections;
    QCOMPARE(sec.Keys[1], std::string("INP_DATA"));
    QCOMPARE(sec.Keys[2], std::string("RES_DATA"));
    QCOMPARE(sec.ColCount[1], 2);
    QCOMPARE(sec.ColWidth[2][2], 40);
    QCOMPARE(rig.UndoCount(), 0);
  }

  void workedCasesThroughTheWindow() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    TypeFirstCase(rig);
    QVERIFY(w.ResultShown());
    QCOMPARE(rig.Result(0), std::string(" 16384"));
    QCOMPARE(rig.Result(1), std::string(" 3.2"));
    QCOMPARE(rig.Unit(2), std::string("(h)"));
    QVERIFY(w.BtnCsvOut->isEnabled());
    QVERIFY(w.MnuExcelOut->isEnabled());

    w.OptType[1]->setChecked(true);  // roller: only p changes
    QCOMPARE(rig.Result(1), std::string(" 3.6"));
    QCOMPARE(rig.Box(0), std::string("10000"));
    w.OptType[0]->setChecked(true);

    // The life mode starts from the life just found.
    w.OptClc[1]->setChecked(true);
    QCOMPARE(rig.Box(0), std::string("16384"));
    QCOMPARE(S(w.LblData[0]->text()), std::string("寿命時間　Ｌｈ"));
    QCOMPARE(S(w.LblKm[0]->text()), std::string("基本動定格荷重　Ｃ"));
    QCOMPARE(rig.Result(0), std::string(" 9943"));
    QCOMPARE(rig.Result(1), std::string(" 3.2"));
    QCOMPARE(rig.Unit(0), std::string("(h)"));

    // No speed: the result and the outputs go, silently.
    rig.Type(2, "");
    QVERIFY(!w.ResultShown());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.MnuFileOut->isEnabled());
    QVERIFY(rig.fake->messages.empty());
  }

  // The unit switch, clicked, shows C and P converted with every digit (P 4
  // N is no 0 kgf), the results stay those of the typed numbers (Lh 143748 h
  // in either unit), and the switch back gives back the texts typed; the
  // mode switch 定格荷重 → 寿命係数 → 定格荷重 gives back the C typed, not 1331.
  void switchesThereAndBackGiveBackTheTypedNumbers() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[0]));
    const std::array<std::string, 3> cases[] = {{"1330", "45", "3000"}, {"1330", "4", "3000"},
                                                {"98765432", "123456", "1"}};
    for (const auto& typed : cases) {
      for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], Q(typed[i]));
      QCOMPARE(Q(rig.Box(0) + " " + rig.Box(1) + " " + rig.Box(2)), Q(typed[0] + " " + typed[1] + " " + typed[2]));
      QVERIFY(w.ResultShown());
      const std::string life = rig.Result(0), factor = rig.Result(1);
      rig.fake->msgAnswers = {vbOK};
      testing_window::Click(w.OptTanni[1]);
      QCOMPARE(w.UnitSystem, 1);
      QCOMPARE(rig.Box(0), SwitchedNumberText(Val(typed[0]) / 9.80665));
      QCOMPARE(rig.Box(1), SwitchedNumberText(Val(typed[1]) / 9.80665));
      QVERIFY(w.ResultShown());
      QCOMPARE(rig.Result(0), life);
      QCOMPARE(rig.Result(1), factor);
      testing_window::Click(w.OptTanni[0]);
      QCOMPARE(w.UnitSystem, 0);
      for (size_t i = 0; i < 3; ++i) QCOMPARE(rig.Box(static_cast<int>(i)), typed[i]);
      testing_window::Click(w.OptClc[2]);
      QCOMPARE(w.CalcMode, 2);
      testing_window::Click(w.OptClc[0]);
      QCOMPARE(w.CalcMode, 0);
      for (size_t i = 0; i < 3; ++i) QCOMPARE(rig.Box(static_cast<int>(i)), typed[i]);
      if (typed[1] == "45") QCOMPARE(Q(life), Q(" 143748"));
    }
  }

  // A mode switch shows a result only of the inputs as they stand: the
  // life emptied, 定格荷重 gives back the C typed (1330, not the 1331 of the
  // erased life); a life typed gives its own C; a bearing type changed while
  // the life shows gives the C of that life and type, not the C typed.
  void modeSwitchShowsNoResultOfAnErasedInput() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[0]));
    const char* typed[] = {"1330", "45", "3000"};
    for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], typed[i]);
    testing_window::Click(w.OptClc[1]);
    QCOMPARE(w.CalcMode, 1);
    testing_window::ClickAndRetype(w.TxtData[0], "");
    QVERIFY(!w.ResultShown());
    testing_window::Click(w.OptClc[0]);
    QCOMPARE(w.CalcMode, 0);
    QCOMPARE(rig.Box(0), std::string("1330"));
    QVERIFY(w.ResultShown());

    testing_window::Click(w.OptClc[1]);
    testing_window::ClickAndRetype(w.TxtData[0], "20000");
    const std::string rating = rig.Result(0);
    testing_window::Click(w.OptClc[0]);
    QCOMPARE(" " + rig.Box(0), rating);

    testing_window::ClickAndRetype(w.TxtData[0], "1330");
    testing_window::Click(w.OptClc[1]);
    testing_window::Click(w.OptType[1]);
    const std::string roller = rig.Result(0);
    QVERIFY(roller != " 1330");
    testing_window::Click(w.OptClc[0]);
    QCOMPARE(" " + rig.Box(0), roller);
  }

  // The two switches crossed: C 13 N through 寿命時間, 工学単位 and 定格荷重
  // back to SI units gives back 13 (not 9.80665 N) and its life.
  void modeAndUnitSwitchesCrossedGiveBackTheTypedRating() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[0]));
    const char* typed[] = {"13", "1", "1000"};
    for (size_t i = 0; i < 3; ++i) testing_window::ClickAndRetype(w.TxtData[i], typed[i]);
    const std::string life = rig.Result(0);
    for (QWidget* option : {static_cast<QWidget*>(w.OptClc[1]), static_cast<QWidget*>(w.OptTanni[1]),
                            static_cast<QWidget*>(w.OptClc[0]), static_cast<QWidget*>(w.OptTanni[0])}) {
      rig.fake->msgAnswers = {vbOK};
      testing_window::Click(option);
    }
    QCOMPARE(w.CalcMode, 0);
    QCOMPARE(w.UnitSystem, 0);
    QCOMPARE(rig.Box(0), std::string("13"));
    QCOMPARE(rig.Box(1), std::string("1"));
    QCOMPARE(rig.Result(0), life);
  }

  void unitSwitchAsksOnlyWithUndoStepsAndCancelKeepsAll() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    TypeFirstCase(rig);
    w.InitUndo();
    w.OptTanni[1]->setChecked(true);
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(rig.Box(0), std::string("1019.71621297793"));
    QCOMPARE(rig.Box(1), std::string("101.971621297793"));
    QCOMPARE(rig.Unit(0), std::string("(kgf)"));
    QCOMPARE(rig.UndoCount(), 0);
    w.OptTanni[0]->setChecked(true);
    QCOMPARE(rig.Box(0), std::string("10000"));
    QCOMPARE(rig.Box(1), std::string("1000"));

    rig.Type(2, "1500");
    QCOMPARE(rig.UndoCount(), 1);
    rig.fake->msgAnswers = {vbCancel};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("単位を変更するとUNDO情報がクリアされますがよろしいですか？"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("単位変更"));
    QVERIFY(w.OptTanni[0]->isChecked());
    QCOMPARE(w.UnitSystem, 0);
    QCOMPARE(rig.Box(0), std::string("10000"));
    QCOMPARE(rig.UndoCount(), 1);

    rig.fake->msgAnswers = {vbOK};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(w.UnitSystem, 1);
    QCOMPARE(rig.Box(1), std::string("101.971621297793"));
    QCOMPARE(rig.UndoCount(), 0);
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
  }

  void undoAndRedoEveryChange() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    rig.Type(1, "1000");
    QCOMPARE(rig.UndoCount(), 1);
    rig.Type(1, " 1000 ");  // the same value but for blanks: no step
    QCOMPARE(rig.UndoCount(), 1);

    // The 101st change grows both lists to 200 rows; all go back in order.
    w.InitUndo();
    for (int i = 1; i <= 101; ++i) rig.Type(2, std::to_string(i));
    QCOMPARE(rig.UndoCount(), 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    for (int i = 101; i >= 1; --i) {
      QCOMPARE(rig.Box(2), std::to_string(i));
      w.BtnUndoRedo_Click(0);
    }
    QCOMPARE(rig.Box(2), std::string());
    QCOMPARE(rig.RedoCount(), 101);
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());

    // Two undone, a new change: redo still replays the later undone one.
    w.InitUndo();
    rig.Type(0, "10");
    rig.Type(0, "20");
    w.UndoRedo('U');
    w.UndoRedo('U');
    QCOMPARE(rig.Box(0), std::string());
    rig.Type(2, "1000");
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    w.UndoRedo('R');
    QCOMPARE(rig.Box(0), std::string("10"));
    QCOMPARE(rig.Box(2), std::string("1000"));

    // Options: the type and the mode are steps of their own, undone by
    // selecting the old option.
    w.InitUndo();
    w.OptType[1]->setChecked(true);
    w.OptClc[2]->setChecked(true);
    QCOMPARE(rig.UndoCount(), 2);
    QCOMPARE(w.Undo.UndoList(2).Item, std::string("2"));
    int key = kKeyCtrlZ;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(S(w.LblData[0]->text()), std::string("基本動定格荷重　Ｃ"));
    key = kKeyCtrlZ;
    w.Form_KeyPress(key);
    QVERIFY(w.OptType[0]->isChecked());
    key = kKeyCtrlY;
    w.Form_KeyPress(key);
    QVERIFY(w.OptType[1]->isChecked());
  }

  // A mode switch rewrites the input box from the last results (C 10000
  // becomes Lh 16384, which gives back C 9939) and leaves P and N as typed:
  // undoing it brings back the mode and the typed texts, redoing it the
  // switch's texts.
  void undoOfAModeSwitchPutsBackTheTypedBoxes() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    w.show();
    rig.Type(0, "10000");
    rig.Type(1, "999.6");  // the same P in every mode
    rig.Type(2, "1000");
    w.InitUndo();
    QTest::mouseClick(w.OptClc[1], Qt::LeftButton);
    QVERIFY(w.OptClc[1]->isChecked());
    QCOMPARE(rig.Box(0) + " " + rig.Box(1), std::string("16384 999.6"));
    QCOMPARE(rig.UndoCount(), 1);
    QTest::mouseClick(w.BtnUndoRedo[0], Qt::LeftButton);
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(0) + " " + rig.Box(1) + " " + rig.Box(2), std::string("10000 999.6 1000"));
    QCOMPARE(S(w.LblData[0]->text()), std::string("基本動定格荷重　Ｃ"));
    QCOMPARE(rig.Result(1), std::string(" 3.2"));
    QCOMPARE(rig.UndoCount(), 0);
    QCOMPARE(rig.RedoCount(), 1);
    QTest::mouseClick(w.BtnUndoRedo[1], Qt::LeftButton);
    QVERIFY(w.OptClc[1]->isChecked());
    QCOMPARE(rig.Box(0) + " " + rig.Box(1), std::string("16384 999.6"));
    QCOMPARE(rig.Result(0), std::string(" 9939"));  // of P 999.6
    // Once undone again, later changes are recorded as before.
    w.UndoRedo('U');
    rig.Type(0, "12000");
    QCOMPARE(rig.UndoCount(), 1);
    QCOMPARE(w.Undo.UndoList(1).Old, std::string("10000"));
  }

  // Lh typed, the mode left for C, the unit switched (C in the digits of
  // its conversion) and the mode switched back to the typed Lh: undo puts
  // back C as converted, not the whole number the switch would show, and
  // the redo shows the typed Lh again, not the result's.
  void redoOfAModeSwitchAfterAConvertedBoxShowsTheTypedText() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    w.show();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[0]));
    testing_window::ClickAndRetype(w.TxtData[0], "10000");
    testing_window::ClickAndRetype(w.TxtData[1], "1000");
    testing_window::ClickAndRetype(w.TxtData[2], "1000");
    testing_window::Click(w.OptClc[1]);
    testing_window::ClickAndRetype(w.TxtData[0], "20000");
    testing_window::Click(w.OptClc[0]);
    rig.fake->msgAnswers = {vbOK};
    testing_window::Click(w.OptTanni[1]);
    QCOMPARE(w.UnitSystem, 1);
    const std::string converted = rig.Box(0);
    testing_window::Click(w.OptClc[1]);
    QCOMPARE(rig.Box(0), std::string("20000"));
    QTest::mouseClick(w.BtnUndoRedo[0], Qt::LeftButton);
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(0), converted);
    QTest::mouseClick(w.BtnUndoRedo[1], Qt::LeftButton);
    QVERIFY(w.OptClc[1]->isChecked());
    QCOMPARE(rig.Box(0), std::string("20000"));
  }

  // The assistant writes its number as typed numbers stand, without a blank
  // before it: the number the box holds leaves the box as it is, another is
  // one step; undo back to the start, redo and the next start give the box
  // as the assistant left it.
  void assistantWritesItsNumberAsTheBoxKeepsIt() {
    const struct {
      const char* typed;
      double applied;
      const char* shown;
      int steps;
    } cases[] = {{"949", 949, "949", 0}, {"", 0, "0", 1}, {"94", 949, "949", 1}};
    for (const auto& c : cases) {
      BearingRig rig;
      QVERIFY(rig.Start());
      Bearing1& w = *rig.w;
      QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
      testing_window::ClickAndType(w.TxtData[1], c.typed);
      const int typedSteps = rig.UndoCount();
      rig.modal = {[&c](QDialog& d) { testing_window::AnswerAssistant(d, "OK", c.applied); }};
      testing_window::Click(w.BtnGetSunpou[1]);
      QCOMPARE(rig.Box(1), std::string(c.shown));
      QCOMPARE(rig.UndoCount(), typedSteps + c.steps);
      while (w.BtnUndoRedo[0]->isEnabled()) testing_window::Click(w.BtnUndoRedo[0]);
      QCOMPARE(rig.Box(1), std::string());
      while (w.BtnUndoRedo[1]->isEnabled()) testing_window::Click(w.BtnUndoRedo[1]);
      QCOMPARE(rig.Box(1), std::string(c.shown));
      QVERIFY(rig.Restart());
      QCOMPARE(rig.Box(1), std::string(c.shown));
    }
  }

  // C typed, the switch to the life, the speed changed, the switch back: C
  // is the rating of the life shown at the new speed, not the C typed. Undo
  // back to the start and redo back give that rating again, as the redone
  // speed changes the input as the typed one did.
  void redoOfASwitchBackAfterAChangeGivesTheRatingAgain() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::ClickAndType(w.TxtData[0], "10000");
    testing_window::ClickAndType(w.TxtData[1], "1000");
    testing_window::ClickAndType(w.TxtData[2], "1000");
    testing_window::Click(w.OptClc[1]);
    testing_window::ClickAndRetype(w.TxtData[2], "2000");
    testing_window::Click(w.OptClc[0]);
    const std::string rating = rig.Box(0);
    QVERIFY(rating != "10000");
    while (w.BtnUndoRedo[0]->isEnabled()) testing_window::Click(w.BtnUndoRedo[0]);
    QCOMPARE(rig.Box(0), std::string());
    while (w.BtnUndoRedo[1]->isEnabled()) testing_window::Click(w.BtnUndoRedo[1]);
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(0), rating);
  }

  // The mode switch undone, 800 typed into the speed, the switch redone: the
  // undo after the redo brings back the 800 the redo replaced.
  void undoAfterARedoOfTheModeSwitchBringsBackTheTextTypedSince() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    rig.Type(0, "10000");
    rig.Type(1, "1000");
    rig.Type(2, "1000");
    w.show();
    QVERIFY(testing_window::ActivateWindowOf(w.TxtData[1]));
    testing_window::Click(w.OptClc[1]);
    testing_window::Click(w.BtnUndoRedo[0]);
    QCOMPARE(rig.Box(1), std::string("1000"));
    testing_window::ClickAndRetype(w.TxtData[1], "800");
    testing_window::Click(w.BtnUndoRedo[1]);
    QVERIFY(w.OptClc[1]->isChecked());
    testing_window::Click(w.BtnUndoRedo[0]);
    QVERIFY(w.OptClc[0]->isChecked());
    QCOMPARE(rig.Box(1) + " " + rig.Box(0), std::string("800 10000"));
  }

  void oldTextIsTheLastCommittedTextHoweverTheBoxChanged() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    rig.Type(2, "1000");
    // A change without a key (Delete, the box's own menu): its old text is
    // still the box's text before it.
    w.PrevText = "stale";
    rig.Type(2, "100");
    QCOMPARE(w.Undo.UndoList(2).Old, std::string("1000"));
    w.UndoRedo('U');
    QCOMPARE(rig.Box(2), std::string("1000"));
  }

  void keysAndPaste() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    struct KeyCase {
      int mode, box, key, kept;
    };
    const KeyCase cases[] = {{0, 0, '.', 0}, {0, 1, '.', 0}, {2, 0, '.', '.'}, {2, 2, '.', 0},
                             {0, 0, '7', '7'}, {0, 0, '-', 0}, {0, 2, kKeyBack, kKeyBack}};
    for (const KeyCase& c : cases) {
      w.OptClc[static_cast<size_t>(c.mode)]->setChecked(true);
      rig.Type(c.box, "");
      int key = c.key;
      w.TxtData_KeyPress(c.box, key);
      QCOMPARE(key, c.kept);
    }
    // A paste goes in whole when the box's keys take it, here digits only,
    // and leaves the box as it was otherwise.
    w.OptClc[0]->setChecked(true);
    rig.Type(0, "10000");
    rig.Type(2, "1000");
    rig.fake->clipboard = "10004";
    int key = kKeyCtrlV;
    w.TxtData_KeyPress(1, key);
    QCOMPARE(key, 0);
    QCOMPARE(rig.Box(1), std::string("10004"));
    QVERIFY(w.ResultShown());
    for (const char* refused : {"1000.4kg", "1000.4", "1,5"}) {
      rig.fake->clipboard = refused;
      w.TxtData_KeyPress(1, key = kKeyCtrlV);
      QCOMPARE(rig.Box(1), std::string("10004"));
    }
    key = kKeyCtrlC;
    w.TxtData_KeyPress(0, key);
    QCOMPARE(rig.fake->clipboard, std::string("10000"));
  }

  // The digits-only boxes typed into as a user types: each key they refuse
  // beeps as their refused paste does, in every number box of the window,
  // and the text keeps the digits alone.
  void aRefusedKeyBeeps() {
    BearingRig rig;
    QVERIFY(rig.Start());
    Bearing1& w = *rig.w;
    const struct {
      int box;
      const char* typed;
      const char* shown;
      int beeps;
    } cases[] = {{1, "2000.0", "20000", 1}, {2, "1000.50", "100050", 1}, {1, "-45", "45", 1},
                 {2, "3000", "3000", 0}, {0, "1a330", "1330", 1}};
    for (const auto& c : cases) {
      QLineEdit* box = w.TxtData[static_cast<size_t>(c.box)];
      QVERIFY(testing_window::ActivateWindowOf(box));
      const int beeps = rig.fake->beeps;
      testing_window::ClickAndRetype(box, QString::fromLatin1(c.typed));
      QCOMPARE(rig.Box(c.box), std::string(c.shown));
      QCOMPARE(rig.fake->beeps - beeps, c.beeps);
    }
  }

  void endKeepsTheInputsAndClosingDoesNot() {
    BearingRig rig;
    QVERIFY(rig.Start());
    rig.w->OptType[1]->setChecked(true);
    rig.w->OptClc[2]->setChecked(true);
    rig.Type(0, "3");
    rig.Type(1, "1000");
    rig.Type(2, "1000");
    rig.st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
    QVERIFY(rig.Restart());
    Bearing1& w = *rig.w;
    QVERIFY(w.OptType[1]->isChecked());
    QVERIFY(w.OptClc[2]->isChecked());
    QCOMPARE(rig.Box(0), std::string("3"));
    QCOMPARE(rig.st.Report.ReportSettings.Comment, std::string("一\r\n二\r\n三"));
    QCOMPARE(rig.Result(0), std::string(" 8325"));
    QVERIFY(w.ResultShown());
    QCOMPARE(rig.UndoCount(), 0);
    rig.Type(2, "5");
    w.close();
    QVERIFY(rig.Restart(false));
    QCOMPARE(rig.Box(2), std::string("1000"));
  }
};

QTEST_MAIN(BearingWindowTest)
#include "bearing_window_test.moc"
