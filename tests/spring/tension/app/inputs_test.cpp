// The tension spring window's inputs: the design-basis options relabel and
// record one step, the boxes take keys, a paste and the assistants, the unit
// switch converts only on the user's change and can be cancelled, and the
// wire-size list offers the material's sizes.
#include <QKeyEvent>
#include <QTest>
#include <cmath>

#include "common/switched_texts.h"
#include "common/textio.h"
#include "spring/tension/core/tension_results.h"
#include "tests/spring/common/switch_clicks.h"
#include "tests/spring/tension/app/zevo2_rig.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_spring;

class Zevo2InputsTest : public QObject {
  Q_OBJECT

 private slots:
  void rateBasisShowsTheLastResultAndRecordsOneStep() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    rig.Calculate();
    QCOMPARE(w.Data.ResultsValid, 1);
    const std::string setLoadTyped = S(w.TxtBaneK->text());
    const double uf = w.Data.UnitFactor;
    struct Row {
      int index;
      const char* caption;
      bool loadUnit, rateUnit;
      double value;
      int decimals;
    };
    const Row rows[] = {{1, "ばね定数", false, true, w.Data.SpringRate * uf, 6},
                        {2, "総巻数(巻)", false, false, w.Data.TotalTurns, 3},
                        {3, "初張力", true, false, w.Data.InitTension * uf, 6},
                        {4, "自由長さ(mm)", false, false, w.Data.FreeLen, 3},
                        {0, "取付荷重", true, false, w.Data.SetLoad * uf, 3}};
    int previous = 0;
    for (const Row& r : rows) {
      const int before = rig.UndoCount();
      w.OptBaneK[static_cast<size_t>(r.index)]->setChecked(true);
      QCOMPARE(w.LblBaneK->text(), Q(r.caption));
      QCOMPARE(!w.LblTanLoad[0]->isHidden(), r.loadUnit);
      QCOMPARE(!w.LblTanBaneK[0]->isHidden(), r.rateUnit);
      // Back on the basis typed in, with no calculation since: the text typed.
      const std::string shown = r.index == 0 ? setLoadTyped : RoundedText(double(r.value), r.decimals);
      QCOMPARE(S(w.TxtBaneK->text()), shown);
      QCOMPARE(w.Data.RateBasis, r.index);
      // One step, item 7, old and new index; the box's own change is not one.
      QCOMPARE(rig.UndoCount(), before + 1);
      QCOMPARE(rig.LastStep().Item, std::string("7"));
      QCOMPARE(rig.LastStep().Old, std::to_string(previous));
      QCOMPARE(rig.LastStep().New, std::to_string(r.index));
      QCOMPARE(w.Data.ResultsValid, 0);
      QCOMPARE(w.DataChanged, 1);
      QVERIFY(!w.Tab1->isTabEnabled(3));
      QVERIFY(!w.BtnCsvOut->isEnabled());
      previous = r.index;
    }
    // The coil diameter basis puts the matching diameter of the results back.
    w.OptDia[2]->setChecked(true);
    QCOMPARE(S(w.TxtDia->text()), RoundedText(double(w.Data.MeanDia), 3));
    QCOMPARE(w.LblDia->text(), Q("平均径(mm)"));
  }

  void otherOptionsRelabelAsTheirTablesSay() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    // Without a calculation of the inputs typed the stress value is none:
    // the box is empty, not the 0 held; back on wire basis 0 the text typed.
    w.TxtStress->setText("55");
    w.OptStress[1]->setChecked(true);
    QVERIFY(!w.LblTanStress[0]->isHidden());
    QCOMPARE(w.TxtStress->text(), Q(""));
    QCOMPARE(rig.LastStep().Item, std::string("6"));
    w.TxtStress->setText("55");
    w.OptStress[0]->setChecked(true);
    QCOMPARE(w.TxtStress->text(), Q("55"));
    QVERIFY(w.LblTanStress[0]->isHidden());
    w.OptStress[2]->setChecked(true);
    QCOMPARE(w.LblStress->text(), Q("線径(mm)") + QString(8, QChar(0x3000)));

    w.OptDia[1]->setChecked(true);
    QCOMPARE(w.LblDia->text(), Q("外径(mm)"));
    QCOMPARE(rig.LastStep().Item, std::string("5"));

    w.OptLoad[1]->setChecked(true);
    QVERIFY(!w.LblLoad->isHidden());
    QVERIFY(w.LblWahle[0]->isHidden());
    QVERIFY(!w.LblWahle[1]->isHidden());
    QCOMPARE(rig.LastStep().Item, std::string("4"));

    // Square hook: its length box and ">" show; round hooks hide both.
    QVERIFY(w.TxtHook->isHidden());
    w.OptHook[3]->setChecked(true);
    QVERIFY(!w.TxtHook->isHidden());
    QVERIFY(!w.BtnGetSunpou[6]->isHidden());
    QCOMPARE(w.LblHook[2]->text(), Q("角フック長さ(mm)"));
    w.OptHook[4]->setChecked(true);
    QCOMPARE(w.LblHook[2]->text(), Q("Ｕフック長さ(mm)"));
    w.OptHook[2]->setChecked(true);
    QVERIFY(w.TxtHook->isHidden());
    QVERIFY(w.BtnGetSunpou[6]->isHidden());
    QVERIFY(!w.LblHook[1]->isHidden());
    w.OptHook[1]->setChecked(true);
    QCOMPARE(w.LblHook[0]->text(), Q("逆丸フックの長さは内径と同じとする"));
    QCOMPARE(rig.LastStep().Item, std::string("8"));

    w.OptYuko[1]->setChecked(true);
    QCOMPARE(w.Data.TurnsRounding, 1);
    QCOMPARE(rig.LastStep().Item, std::string("16"));

    // The length shown and the hook's drawing redraw only; the winding is
    // the spring's, one step that marks the data changed.
    const int steps = rig.UndoCount();
    w.DataChanged = 0;
    w.OptLen[2]->setChecked(true);
    w.ChkHook->setChecked(true);
    QCOMPARE(w.LenChoice, 2);
    QCOMPARE(rig.UndoCount(), steps);
    QCOMPARE(w.DataChanged, 0);
    w.OptRot[1]->setChecked(true);
    QCOMPARE(rig.st.StartUp.ArcReverse, 1);
    QCOMPARE(w.Data.ArcReverse, 1);
    QCOMPARE(rig.UndoCount(), steps + 1);
    QCOMPARE(rig.LastStep().Item, std::string("20"));
    QCOMPARE(w.DataChanged, 1);
  }

  void boxesTakeKeysPasteAndAssistants() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    // A typed key is one step with the text before it.
    w.TxtDia->setFocus();
    w.TxtDia->setText("12");
    const int before = rig.UndoCount();
    QTest::keyClick(w.TxtDia, Qt::Key_3);
    QCOMPARE(w.TxtDia->text(), Q("123"));
    QCOMPARE(rig.UndoCount(), before + 1);
    QCOMPARE(rig.LastStep().Item, std::string("9"));
    QCOMPARE(rig.LastStep().Old, std::string("12"));
    QCOMPARE(rig.LastStep().New, std::string("123"));
    // A letter is refused with a beep.
    QTest::keyClick(w.TxtDia, Qt::Key_A);
    QCOMPARE(w.TxtDia->text(), Q("123"));
    QCOMPARE(rig.fake->beeps, 1);

    // Ctrl+V replaces the whole text, whatever is selected, as one change.
    rig.fake->clipboard = "7.5";
    w.TxtLoad->setText("12.345");
    w.TxtLoad->setFocus();
    w.TxtLoad->setSelection(1, 2);
    const int beforePaste = rig.UndoCount();
    QTest::keyClick(w.TxtLoad, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.TxtLoad->text(), Q("7.5"));
    QCOMPARE(rig.UndoCount(), beforePaste + 1);
    QCOMPARE(rig.LastStep().Item, std::string("13"));
    QCOMPARE(rig.LastStep().Old, std::string("12.345"));
    QCOMPARE(rig.LastStep().New, std::string("7.5"));
    // Ctrl+C copies the whole text.
    rig.fake->clipboard.clear();
    QTest::keyClick(w.TxtLoad, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(rig.fake->clipboard, std::string("7.5"));

    // A cancelled assistant keeps "12.50"; the same value applied shows 12.5,
    // marks the results stale and records the text it replaced, so that undo
    // gives back "12.50".
    w.TxtSetLen->setText("12.50");
    const int beforeAssist = rig.UndoCount();
    rig.modal = {CancelDialog()};
    w.BtnGetSunpou_Click(3);
    QCOMPARE(w.TxtSetLen->text(), Q("12.50"));
    QCOMPARE(rig.st.Assist.SunLabel, std::string());
    QCOMPARE(rig.UndoCount(), beforeAssist);
    w.Data.ResultsValid = 1;
    rig.modal = {ApplyAssistant()};
    w.BtnGetSunpou_Click(3);
    QCOMPARE(w.TxtSetLen->text(), Q("12.5"));
    QCOMPARE(w.Data.ResultsValid, 0);
    QCOMPARE(rig.UndoCount(), beforeAssist + 1);
    QCOMPARE(rig.LastStep().Old, std::string("12.50"));
    // Another value is one step from the box's value.
    rig.modal = {ApplyAssistant("20")};
    w.BtnGetSunpou_Click(3);
    QCOMPARE(w.TxtSetLen->text(), Q("20"));
    QCOMPARE(rig.LastStep().Item, std::string("12"));
    QCOMPARE(rig.LastStep().Old, std::string("12.5"));
    // The labels the assistants get carry the unit shown.
    rig.modal = {CancelDialog()};
    w.BtnGetSunpou_Click(4);
    QCOMPARE(rig.st.Assist.SunLabel, std::string());
    rig.modal = {[](QDialog& d) {
      auto& a = dynamic_cast<InputAssistant&>(d);
      QVERIFY(a.windowTitle().startsWith(Q("使用時荷重(N)")));
      a.BtnCancel_Click();
    }};
    w.BtnGetSunpou_Click(4);
  }

  // The context menu's paste is the paste key: one change when the box's
  // keys take the text whole, none when they would not.
  void contextMenuPasteIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.TxtLoad->setText("12.345");
    testing_window::ShowTabsOf(w.TxtLoad);  // a tab change is a step of its own
    const int before = rig.UndoCount();
    QVERIFY(testing_window::ShowAndPaste(w.TxtLoad, "-7.5e308", *rig.fake));
    QCOMPARE(w.TxtLoad->text(), Q("12.345"));
    QCOMPARE(rig.UndoCount(), before);
    QVERIFY(testing_window::ShowAndPaste(w.TxtLoad, "7.5", *rig.fake));
    QCOMPARE(w.TxtLoad->text(), Q("7.5"));
    QCOMPARE(rig.UndoCount(), before + 1);
    QCOMPARE(rig.LastStep().Old, std::string("12.345"));
  }

  // Before any calculation the design switches there and back give back
  // the numbers typed; a new calculation makes its results the ones a switch
  // shows. The unit switch there and back gives back the forces typed.
  void switchesThereAndBackGiveBackTheTypedNumbers() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    for (const char* typed : testing_window::kRoundTripNumbers) {
      testing_window::ClickOnPage(w.OptBaneK[0]);
      testing_window::RetypeOnPage(w.TxtBaneK, typed);
      testing_window::RetypeOnPage(w.TxtDia, typed);
      testing_window::ClickOnPage(w.OptBaneK[3]);
      testing_window::ClickOnPage(w.OptBaneK[4]);
      testing_window::ClickOnPage(w.OptBaneK[0]);
      QCOMPARE(w.TxtBaneK->text(), Q(typed));
      testing_window::ClickOnPage(w.OptDia[2]);
      testing_window::ClickOnPage(w.OptDia[0]);
      QCOMPARE(w.TxtDia->text(), Q(typed));
      for (QLineEdit* box : {w.TxtLoad, w.TxtBaneK}) testing_window::RetypeOnPage(box, typed);
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[1]);
      QCOMPARE(w.TxtLoad->text(), Q(SwitchedNumberText(Val(typed) / 9.80665)));
      rig.fake->msgAnswers = {vbOK};
      testing_window::ClickOnPage(w.OptTanni[0]);
      for (QLineEdit* box : {w.TxtLoad, w.TxtBaneK}) QCOMPARE(box->text(), Q(typed));
    }
  }

  // An undo back to the inputs calculated makes the held results theirs
  // again: a diameter basis switch redone shows the diameter it showed.
  void undoBackToTheCalculatedInputsLetsABasisSwitchRedoItsResult() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    const std::pair<QLineEdit*, const char*> typed[] = {{w.TxtDia, "10"},    {w.TxtStress, "64"},
                                                        {w.TxtBaneK, "10"},  {w.TxtSetLen, "50"},
                                                        {w.TxtLoad, "30"},   {w.TxtLoadLen, "70"}};
    for (const auto& [box, keys] : typed) testing_window::RetypeOnPage(box, keys);
    testing_window::ClickOnPage(w.BtnClc);
    QCOMPARE(w.Data.ResultsValid, 1);
    const QString meanDia = Q(RoundedText(double(w.Data.MeanDia), 3));
    testing_window::ClickOnPage(w.OptDia[2]);
    QCOMPARE(w.TxtDia->text(), meanDia);
    testing_window::ClickOnPage(w.OptHook[3]);
    for (int i = 0; i < 2; ++i) testing_window::ClickOnPage(w.BtnUndoRedo[0]);
    QVERIFY(w.OptDia[0]->isChecked());
    QCOMPARE(w.TxtDia->text(), Q("10"));
    for (int i = 0; i < 2; ++i) testing_window::ClickOnPage(w.BtnUndoRedo[1]);
    QVERIFY(w.OptHook[3]->isChecked());
    QVERIFY(w.OptDia[2]->isChecked());
    QCOMPARE(w.TxtDia->text(), meanDia);
  }

  void unitSwitchConvertsOnlyTheUsersChange() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.TxtLoad->setText("10");
    w.TxtBaneK->setText("5");
    w.OptBaneK[4]->setChecked(true);  // free length: not a force
    w.TxtBaneK->setText("60");
    // A step to undo: the switch asks; Cancel restores the option, nothing else.
    const int steps = rig.UndoCount();
    QVERIFY(steps > 0);
    rig.fake->msgAnswers = {vbCancel};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("単位を変更するとUNDO情報がクリアされますがよろしいですか？"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("単位変更"));
    QVERIFY(w.OptTanni[0]->isChecked());
    QCOMPARE(w.Data.UnitMode, 0);
    QCOMPARE(w.TxtLoad->text(), Q("10"));
    QCOMPARE(rig.UndoCount(), steps);
    QCOMPARE(w.LblTanLoad[1]->text(), Q("(N)"));
    // OK: forces converted, lengths kept, labels and G column follow, undo emptied.
    rig.fake->msgAnswers = {vbOK};
    w.OptTanni[1]->setChecked(true);
    QCOMPARE(w.Data.UnitMode, 1);
    QCOMPARE(w.Data.UnitFactor, 1.0);
    QCOMPARE(w.TxtLoad->text(), Q(GeneralText(10 / 9.80665)));
    QCOMPARE(w.TxtBaneK->text(), Q("60"));
    QCOMPARE(w.LblTanLoad[1]->text(), Q("(kgf)"));
    QCOMPARE(w.GridZai->TextMatrix(0, 4), std::string("G(kgf/mm2)"));
    QCOMPARE(rig.UndoCount(), 0);
    QCOMPARE(w.DataChanged, 1);
    // Back without a step to undo: no question, the text returns.
    const size_t shown = rig.fake->messages.size();
    w.OptTanni[0]->setChecked(true);
    QCOMPARE(rig.fake->messages.size(), shown);
    QCOMPARE(w.TxtLoad->text(), Q("10"));
    // Selecting the system already shown (a whole-data load, the start)
    // converts nothing.
    w.OptTanni_Click(0);
    QCOMPARE(w.TxtLoad->text(), Q("10"));
    QCOMPARE(w.LblTanLoad[1]->text(), Q("(N)"));
  }

  void wireListOffersTheMaterialsSizes() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    const MaterialTable& t = w.Data.Materials;
    const double minDia = t.MatTabMinDia[4], maxDia = t.MatTabMaxDia[4];
    std::vector<double> inRange;
    for (int i = 1; i <= w.Data.Wires.WireCount; ++i) {
      const double d = w.Data.Wires.WireList[static_cast<size_t>(i)];
      if (minDia <= d && d <= maxDia) inRange.push_back(d);
    }
    QVERIFY(inRange.size() >= 3);
    w.OptStress[2]->setChecked(true);
    const int before = rig.UndoCount();
    w.ChkSenkei->setChecked(true);
    QVERIFY(!w.ComboSenkei->isHidden());
    QVERIFY(w.TxtStress->isHidden());
    QVERIFY(w.BtnGetSunpou[1]->isHidden());
    QCOMPARE(w.ComboSenkei->count(), static_cast<int>(inRange.size()));
    // No wire diameter yet and an empty list text: the first size.
    QCOMPARE(w.ComboSenkei->currentIndex(), 0);
    QCOMPARE(rig.UndoStepItem(before + 1), std::string("17"));
    // A size between two sizes selects the larger.
    w.TxtStress->setText(Q(GeneralText((inRange[1] + inRange[2]) / 2)));
    w.DrawMaterialChart(SpringWindow::WireSizes::Pick);
    QCOMPARE(S(w.ComboSenkei->currentText()), GeneralText(inRange[2]));
    // Picking a size is one step (item 18) and goes into TxtStress unrecorded.
    const int steps = rig.UndoCount();
    w.ComboSenkei->setCurrentIndex(0);
    QCOMPARE(rig.UndoCount(), steps + 1);
    QCOMPARE(rig.LastStep().Item, std::string("18"));
    QCOMPARE(rig.LastStep().New, GeneralText(inRange[0]));
    QCOMPARE(S(w.TxtStress->text()), GeneralText(inRange[0]));
    // A material whose range holds no listed size leaves the list empty.
    w.Data.WireDia = 0;
    const_cast<MaterialTable&>(w.Data.Materials).MatTabMinDia[4] = 1000;
    const_cast<MaterialTable&>(w.Data.Materials).MatTabMaxDia[4] = 2000;
    w.DrawMaterialChart(SpringWindow::WireSizes::Pick);
    QCOMPARE(w.ComboSenkei->count(), 0);
    QCOMPARE(w.ComboSenkei->currentIndex(), -1);
  }

  void undoPutsStepsBackOnTheirTab() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    w.TxtDia->setFocus();
    QTest::keyClick(w.TxtDia, Qt::Key_5);
    QCOMPARE(w.TxtDia->text(), Q("05"));
    w.OptHook[3]->setChecked(true);
    w.Tab1->setCurrentIndex(0);
    // Ctrl+Z: the newest step first, the tab change to the chart.
    int key = 26;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(w.Tab1->currentIndex(), 1);
    // The hook option: on the design tab, its box hidden again.
    w.BtnUndoRedo_Click(0);
    QVERIFY(w.OptHook[0]->isChecked());
    QVERIFY(w.TxtHook->isHidden());
    // The box: on the input tab, the text before the key.
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Tab1->currentIndex(), 2);
    QCOMPARE(w.TxtDia->text(), Q("0"));
    QCOMPARE(w.DataChanged, 1);
    // Redo brings the key back; nothing of this is recorded anew.
    const int steps = rig.UndoCount();
    w.BtnUndoRedo_Click(1);
    QCOMPARE(w.TxtDia->text(), Q("05"));
    QCOMPARE(rig.UndoCount(), steps + 1);
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    // Ctrl+Z typed in a box reaches the window first: an undo, no beep.
    const int beeps = rig.fake->beeps;
    QTest::keyClick(w.TxtDia, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.TxtDia->text(), Q("0"));
    QCOMPARE(rig.fake->beeps, beeps);
  }

  void calculationShowsResultsAndComments() {
    Rig rig;
    QVERIFY(rig.Start());
    Zevo2& w = *rig.w;
    // A failed check turns to the input tab with its message.
    w.BtnClc_Click();
    QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
    QCOMPARE(w.Tab1->currentIndex(), 2);
    rig.Calculate();
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QVERIFY(w.Tab1->isTabEnabled(3));
    QVERIFY(w.BtnComment->isVisible());
    QVERIFY(!w.BtnClc->isVisible());
    QVERIFY(w.BtnCsvOut->isEnabled());
    QVERIFY(!w.LblNSou->text().isEmpty());
    QCOMPARE(w.LblImage->text(), Q("ばねイメージ"));
    QVERIFY(w.Picture.Drawn);
    QVERIFY(w.Picture.List.PrimCount > 0);
    QVERIFY(w.JudgementLevel >= 0);
    QCOMPARE(static_cast<int>(w.Comments.size()), w.Data.Results.CommentCount);
    // "計算結果解説" shows the comments in their colours.
    bool checked = false;
    rig.modal = {[&](QDialog& d) {
      auto& c = dynamic_cast<BaneCom&>(d);
      QCOMPARE(c.windowTitle(), Q("計算結果解説"));
      for (size_t i = 0; i < c.LblComment.size(); ++i) {
        const bool used = static_cast<int>(i) < w.Data.Results.CommentCount;
        QCOMPARE(!c.LblComment[i]->isHidden(), used);
        if (used) QCOMPARE(S(c.LblComment[i]->text()), w.Data.Results.CommentText[i + 1]);
      }
      checked = true;
      c.btRet_Click();
    }};
    w.BtnComment_Click();
    QVERIFY(checked);
    // An input change while the results show: back to the first tab, the
    // results tab and the outputs closed.
    w.TxtLoad->setText("31");
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QVERIFY(!w.Tab1->isTabEnabled(3));
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.MnuCsvOut->isEnabled());
  }
};

QTEST_MAIN(Zevo2InputsTest)
#include "inputs_test.moc"
