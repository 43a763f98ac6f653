// The three input assistants driven offscreen: loading, typing, rounding,
// step buttons, apply and cancel; the torque assistant; value acquisition
// with a fake CAD side, its time-out and its failures.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "common/files.h"
#include "common/format.h"
#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/input_assist.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/temp_folder.h"
#include "tests/common/fake_responder.h"

using namespace zel;

namespace {

// Takes the place of a dialog's Wait so that a pick runs through without a real pause; most tests
// using it then tick Timer1_Timer by hand.
void NoWait(int) {}

// Types `keys` into the box through its key handler, as the keyboard would.
void Type(QLineEdit* box, const char* keys) { QTest::keyClicks(box, QString::fromLatin1(keys)); }
// The key event is delivered before this returns, so a test can check the evaluated box on its
// next line.
void PressEnter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }

// Both overloads give std::string, the type of the expected values, because QCOMPARE wants the
// same type on both sides.
std::string Text(const QLineEdit* box) { return S(box->text()); }
std::string Text(const QLabel* label) { return S(label->text()); }

// Fills the hand-over fields before a dialog is built, as the constructor reads them. A minusOK of
// 0 refuses negative values and -1 allows them. The dialog writes its results back into the same
// state, so the caller keeps the returned copy in a variable that outlives the dialog.
ProgramState AssistState(const char* label, double value, int minusOK) {
  ProgramState st;
  st.Assist.SunLabel = label;
  st.Assist.SunValue = value;
  st.Assist.SunMinusOK = minusOK;
  return st;
}

// An empty stand-in for a CAD-side program in the work folder.
void PutProgram(const std::string& folder, const std::string& name) {
  // The folder must already end with a separator, since the name is simply appended. The file may
  // be empty because the fake platform only records a start. A failing QVERIFY leaves this helper
  // alone: the failure is recorded, but the calling test runs on.
  QVERIFY(WriteFileAtomic(folder + name, ""));
}

std::string ExchangeContent(const std::string& folder) {
  auto path = FindFile(folder, kExchangeFile);
  return path ? ReadFileBytes(*path).value_or("") : "<none>";
}

}  // namespace

// The tests share no state: each builds its own fake platform, then the program state, then the
// dialog. That order matters, since locals are destroyed in reverse and the dialog still works on
// the state. A slot ending in _data supplies the rows for the slot of the same name, which runs
// once per row.
class AssistDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // ---- the core ----------------------------------------------------------------

  void loadingShowsTheValueAndEmptiesTheLabel() {
    // The box shows a rounded copy while AssistValue keeps full precision: 12.345678 appears as
    // 12.346 under rounding choice 2, yet the working value is unchanged. The label is emptied on
    // loading because the same field later carries the outcome, and empty means cancelled.
    ScopedFakePlatform fake;
    ProgramState st = AssistState("軸外径", 12.345678, 0);
    SunpouMod2 dialog(AssistContextOf(st));
    QCOMPARE(S(dialog.windowTitle()), std::string("軸外径 入力アシスタント (元の値= 12.345678 )　マイナス不可"));
    QCOMPARE(Text(dialog.TxtKijun), std::string("12.346"));
    QCOMPARE(dialog.ComboMarume->currentIndex(), 2);
    QCOMPARE(dialog.ComboMarume->count(), 7);
    QCOMPARE(dialog.AssistValue, 12.345678);
    QVERIFY(st.Assist.SunLabel.empty());
  }

  void loadingRoundsTinyValuesToZeroAndKeepsTheRoundingChoice() {
    // 5e-9 becomes 0 in the state as well as in the box, so a cancel afterwards would leave 0
    // there. The rounding choice lives in the state and thus carries over from one dialog to the
    // next; changing the combo box writes it back at once.
    ScopedFakePlatform fake;
    ProgramState st = AssistState("Ｘ座標", 5e-9, -1);
    st.Assist.SunRoundIndex = 5;
    SunpouMod2 dialog(AssistContextOf(st));
    QCOMPARE(Text(dialog.TxtKijun), std::string("0"));
    QCOMPARE(st.Assist.SunValue, 0.0);
    QCOMPARE(dialog.ComboMarume->currentIndex(), 5);
    dialog.ComboMarume->setCurrentIndex(0);
    QCOMPARE(st.Assist.SunRoundIndex, 0);
  }

  void typedArithmeticIsEvaluatedByEnter_data() {
    QTest::addColumn<int>("minusOK");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("assist");
    QTest::addColumn<int>("beeps");
    QTest::newRow("12+3") << 0 << 2 << "12+3" << "15" << 15.0 << 0;
    QTest::newRow("-5*2 allowed") << -1 << 2 << "-5*2" << "-10" << -10.0 << 0;
    // The result would be -2, which is refused here: only the 5 is taken off, leaving "3-" ready
    // for another number, and the working value stays at the left operand 3. No beep is given.
    QTest::newRow("3-5 refused") << 0 << 2 << "3-5" << "3-" << 3.0 << 0;
    QTest::newRow("7/2 one decimal") << 0 << 0 << "7/2" << "3.5" << 3.5 << 0;
    QTest::newRow("second operator dropped") << 0 << 2 << "12+-" << "12+" << 12.0 << 0;
    // Handled like a refused negative, with "7/" and 7 left standing, but this one beeps once.
    QTest::newRow("division by zero") << -1 << 2 << "7/0" << "7/" << 7.0 << 1;
    // The a and the b are swallowed with one beep apiece, so what reaches the box is "1*2", which
    // gives 2.
    QTest::newRow("letters refused") << 0 << 2 << "1a*b2" << "2" << 2.0 << 2;
  }

  void typedArithmeticIsEvaluatedByEnter() {
    QFETCH(int, minusOK);
    QFETCH(int, round);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, assist);
    QFETCH(int, beeps);
    ScopedFakePlatform fake;
    ProgramState st = AssistState("値", 0, minusOK);
    st.Assist.SunRoundIndex = round;
    SunpouMod2 dialog(AssistContextOf(st));
    // Loading has already put a value into the box; without clearing it the keys would be added to
    // that text.
    dialog.TxtKijun->clear();
    Type(dialog.TxtKijun, keys.toLatin1().constData());
    PressEnter(dialog.TxtKijun);
    QCOMPARE(dialog.TxtKijun->text(), shown);
    QCOMPARE(dialog.AssistValue, assist);
    QCOMPARE(fake->beeps, beeps);
    // The cursor must end up behind the text, as a leftover such as "3-" is meant to be typed on.
    QCOMPARE(dialog.TxtKijun->cursorPosition(), int(dialog.TxtKijun->text().size()));
  }

  // A lone "-" has to be let through, as it may be the start of an expression. The digit then
  // makes the value -5, and the box turns to 0 at once, without waiting for Enter.
  void aNegativeValueTurnsToZeroWhereRefused() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("軸内径", 1, 0);
    SunpouMod2 dialog(AssistContextOf(st));
    dialog.TxtKijun->clear();
    Type(dialog.TxtKijun, "-");
    QCOMPARE(Text(dialog.TxtKijun), std::string("-"));
    Type(dialog.TxtKijun, "5");
    QCOMPARE(Text(dialog.TxtKijun), std::string("0"));
  }

  // Stepping changes the text only: 10 + 1000 = 1010, then 1010 - 0.01 = 1009.99, while
  // AssistValue stays at 10. A new rounding choice formats the box from AssistValue again, so the
  // steps are lost and "10" comes back.
  void stepButtonsLeaveTheWorkingValueForTheRoundingChoice() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("値", 10, -1);
    SunpouMod2 dialog(AssistContextOf(st));
    dialog.BtnUp[0]->click();
    QCOMPARE(Text(dialog.TxtKijun), std::string("1010"));
    dialog.BtnDn[5]->click();
    QCOMPARE(Text(dialog.TxtKijun), std::string("1009.99"));
    QCOMPARE(dialog.BtnUp[3]->toolTip(), QString("クリックすると基準寸法に＋されます"));
    dialog.ComboMarume->setCurrentIndex(3);
    QCOMPARE(Text(dialog.TxtKijun), std::string("10"));
    dialog.BtnClr->click();
    QCOMPARE(Text(dialog.TxtKijun), std::string("0"));
    dialog.BtnOrg->click();
    QCOMPARE(Text(dialog.TxtKijun), std::string("10"));
  }

  void applyEvaluatesAPendingExpression() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("値", 1, 0);
    SunpouMod2 dialog(AssistContextOf(st));
    // setText bypasses the key handler and no Enter follows, so it is the apply button itself that
    // must evaluate 12+3 to 15 before handing the value back.
    dialog.TxtKijun->setText("12+3");
    dialog.BtnRet[2]->click();
    QCOMPARE(st.Assist.SunLabel, std::string("OK"));
    QCOMPARE(st.Assist.SunValue, 15.0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // A sign or a point alone is no value to hand back: apply says so naming
  // the value, and the dialog stays with the text; the box the assistant
  // came from is never given 0.
  void applyRefusesASignOrAPointAlone() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("軸外径", 50, -1);
    SunpouMod2 dialog(AssistContextOf(st));
    dialog.show();
    // Setting the focus only takes effect in an active window, hence the wait before the loop.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (const char* text : {"-", ".", "-."}) {
      dialog.TxtKijun->setFocus();
      // Typing replaces the selected text. Without this the second round would add its point to
      // the "-" left from the first and test "-." instead of ".".
      dialog.TxtKijun->selectAll();
      Type(dialog.TxtKijun, text);
      QCOMPARE(Text(dialog.TxtKijun), std::string(text));
      // Counting from here shows that this round brought exactly one more message, whatever
      // earlier rounds left in the list.
      const size_t shown = fake->messages.size();
      QTest::mouseClick(dialog.BtnRet[2], Qt::LeftButton);
      QCOMPARE(fake->messages.size(), shown + 1);
      QCOMPARE(fake->LastMessage().prompt, std::string("「軸外径」の値が数値ではありません．"));
      QVERIFY(st.Assist.SunLabel.empty());
      QCOMPARE(st.Assist.SunValue, 50.0);
      QVERIFY(dialog.isVisible());
      QCOMPARE(Text(dialog.TxtKijun), std::string(text));
    }
  }

  void leavingTheBoxActsAsEnter() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("値", 1, 0);
    SunpouMod2 dialog(AssistContextOf(st));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.TxtKijun->setFocus();
    dialog.TxtKijun->setText("6*7");
    // Moving the focus away is the only trigger here: no key is sent to the box and no button is
    // clicked, yet 6*7 becomes 42 in both the text and the working value.
    dialog.BtnClr->setFocus(Qt::TabFocusReason);
    QCOMPARE(Text(dialog.TxtKijun), std::string("42"));
    QCOMPARE(dialog.AssistValue, 42.0);
  }

  void cancelCloseAndEscapeReturnAnEmptyLabel_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("cancel button") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("escape") << 2;
  }

  void cancelCloseAndEscapeReturnAnEmptyLabel() {
    QFETCH(int, how);
    ScopedFakePlatform fake;
    ProgramState st = AssistState("軸外径", 50, 0);
    // Queued before the modal call, because that call does not return until the dialog closes; the
    // lambda runs inside the dialog's own event loop. A failing QVERIFY in it would leave the
    // dialog open and the test waiting.
    QTimer::singleShot(0, [how] {
      auto* dialog = qobject_cast<SunpouMod2*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      // An edit that must not get out: after each way of closing, the state still holds 50.
      dialog->TxtKijun->setText("99");
      if (how == 0) dialog->BtnCancel->click();
      if (how == 1) dialog->close();
      if (how == 2) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ShowSunpouMod2(AssistContextOf(st), nullptr);
    QVERIFY(st.Assist.SunLabel.empty());
    QCOMPARE(st.Assist.SunValue, 50.0);
  }

  // ---- the torque assistant ------------------------------------------------------

  void torqueFromPowerAndSpeed_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("torque");
    // Torque is power over angular speed: 750 W / (2π · 1500 / 60) = 4.7746483 N·m, which is
    // 4774.6483 N·mm. Divided by 9.80665 it gives the 486.8786 of the other row.
    QTest::newRow("SI") << "(N･mm)" << 4774.6483;
    QTest::newRow("engineering") << "(kgf･mm)" << 486.8786;
  }

  void torqueFromPowerAndSpeed() {
    QFETCH(QString, unit);
    QFETCH(double, torque);
    ScopedFakePlatform fake;
    ProgramState st = AssistState("ねじりﾓｰﾒﾝﾄ荷重", 0, -1);
    st.Assist.SunGot[4] = "0.75";
    st.Assist.SunGot[5] = "1500";
    st.Assist.SunCancelTorque = -0.666666666;
    SunpouMod3 dialog(AssistContextOf(st), S(unit));
    QCOMPARE(dialog.LblMomentTan->text(), unit);
    QCOMPARE(Text(dialog.TxtP), std::string("0.75"));
    const double shown = Val(Text(dialog.LblTrq));
    QVERIFY(std::fabs(shown - torque) < 1e-4);
    // Counts the characters behind the point: at most eight decimals are shown. The cancelling
    // torque follows the same limit, so nine sixes are rounded to -0.66666667.
    QVERIFY(Text(dialog.LblTrq).size() - Text(dialog.LblTrq).find('.') - 1 <= 8);
    QCOMPARE(Text(dialog.LblSousaiTrq), std::string("-0.66666667"));

    dialog.BtnSendSun->click();
    // The box gets the torque to three decimals, the default rounding choice, while AssistValue
    // takes it as the label shows it.
    QCOMPARE(Val(Text(dialog.TxtKijun)), Val(FormatTrimValue(shown, 3)));
    QCOMPARE(dialog.AssistValue, shown);

    // A speed of 0 has no torque, so the label is emptied rather than left with the old result,
    // and the take button then does nothing. The speed is stored in the state as soon as it is
    // edited, without apply.
    dialog.TxtN->setText("0");
    QVERIFY(dialog.LblTrq->text().isEmpty());
    QCOMPARE(st.Assist.SunGot[5], std::string("0"));
    const std::string before = Text(dialog.TxtKijun);
    dialog.BtnSendSun->click();  // nothing to take
    QCOMPARE(Text(dialog.TxtKijun), before);

    QTest::keyClicks(dialog.TxtP, "5x");  // the numeric filter drops the x
    QCOMPARE(st.Assist.SunGot[4], std::string("0.755"));
  }

  // Only the word SOUSAI goes back. The typed 30 is dropped and SunValue keeps its 12, so the
  // caller must take the cancelling torque from SunCancelTorque and not from the returned value.
  void cancellingTorqueButtonReturnsSousai() {
    ScopedFakePlatform fake;
    ProgramState st = AssistState("ねじりﾓｰﾒﾝﾄ荷重(N･mm)", 12, -1);
    st.Assist.SunCancelTorque = -70;
    SunpouMod3 dialog(AssistContextOf(st), "(N･mm)");
    dialog.TxtKijun->setText("30");
    dialog.BtnSousai->click();
    QCOMPARE(st.Assist.SunLabel, std::string("SOUSAI"));
    QCOMPARE(st.Assist.SunValue, 12.0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // ---- value acquisition -------------------------------------------------------------

  void cadChoiceAndTheViewersButton() {
    // The search for a viewer window is made when the dialog loads and again when the viewer is
    // chosen. The window list is therefore filled while another entry is selected, and going back
    // to entry 2 finds it. ViewerFound is 0 for not found and -1 for found.
    ScopedFakePlatform fake;
    TempFolder work;
    ProgramState st = AssistState("軸外径", 1, 0);
    st.StartUp.WorkPath = work.path();
    st.Assist.SunGot = {"1", "2", "3", "4", "", ""};
    SunpouMod dialog(AssistContextOf(st));
    QCOMPARE(dialog.ComboCAD->count(), 3);
    QCOMPARE(dialog.ComboCAD->itemText(1), QString("ミルダ2DCAD"));
    QCOMPARE(dialog.ComboCAD->currentIndex(), 2);  // the start value
    QCOMPARE(Text(dialog.LblGetSun[2]), std::string("3"));
    // The viewer chosen and no window of it open: its starter is offered.
    QVERIFY(!dialog.BtnDxfGetInfo->isHidden());
    QCOMPARE(dialog.ViewerFound, 0);
    dialog.ComboCAD->setCurrentIndex(0);
    // The dialog is never shown in this test, so isVisible would be false for every child;
    // isHidden tells whether the button itself was hidden.
    QVERIFY(dialog.BtnDxfGetInfo->isHidden());
    QCOMPARE(st.Assist.SunCadIndex, 0);
    fake->windows = {{5, "PELTRANOX for Korvanaゼルヴァ - part.dxf"}};
    dialog.ComboCAD->setCurrentIndex(2);
    QVERIFY(dialog.BtnDxfGetInfo->isHidden());
    QCOMPARE(dialog.ViewerFound, -1);
    QCOMPARE(st.Assist.ViewerWnd, std::uintptr_t(5));
  }

  void pickRefusedWithoutACadOrWithoutTheViewer_data() {
    QTest::addColumn<int>("cadIndex");
    QTest::addColumn<QString>("message");
    // The combo box has three entries, so index 7 selects none of them.
    QTest::newRow("no CAD chosen") << 7 << "寸法取得ＣＡＤを選択してください．";
    QTest::newRow("viewer not running") << 2 << "PELTRANOXを起動してDXFファイルを読み込んでおいてください．";
  }

  void pickRefusedWithoutACadOrWithoutTheViewer() {
    QFETCH(int, cadIndex);
    QFETCH(QString, message);
    ScopedFakePlatform fake;
    TempFolder work;
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = cadIndex;
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[0]->click();
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(Q(fake->LastMessage().prompt), message);
    QCOMPARE(fake->LastMessage().title, std::string("図面から寸法取得"));
    QCOMPARE(fake->LastMessage().style, int(vbExclamation));
    // Both refusals come before anything is written or started, and no polling begins.
    QCOMPARE(ExchangeContent(work.path()), std::string("<none>"));
    QVERIFY(!dialog.Timer1->isActive());
  }

  void pickInTheViewerBringsItToTheFront() {
    ScopedFakePlatform fake;
    TempFolder work;
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    fake->windows = {{9, "PELTRANOX for Korvanaゼルヴァ"}};
    SunpouMod dialog(AssistContextOf(st));
    int waits = 0;
    // Adds up the requested pauses instead of sleeping; the pick asks for 100 ms in all.
    dialog.Wait = [&waits](int ms) { waits += ms; };
    dialog.BtnSunGet[1]->click();
    QCOMPARE(fake->broughtToFront, std::vector<Platform::WindowHandle>{9});
    // The viewer's requests carry the prefix DXF_; the other CAD choices get the plain GET_2P for
    // the same button.
    QCOMPARE(ExchangeContent(work.path()), std::string("DXF_GET_2P\r\n"));
    QVERIFY(fake->started.empty());  // the viewer answers by itself
    QVERIFY(dialog.Timer1->isActive());
    QCOMPARE(dialog.Timer1->interval(), 100);
    QCOMPARE(waits, 100);
    QVERIFY(fake->messages.empty());
  }

  void replyFromTheCadSide_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    // Behind COMPLETE comes one field that is not shown, then the four values, displayed without
    // their sign: -100 becomes 100 and -66.3 becomes 66.3.
    QTest::newRow("complete") << "COMPLETE,0,120.5,-100,-66.3,213.7"
                              << QStringList{"120.5", "100", "66.3", "213.7"} << "" << 0;
    // Line ends separate the fields as well as commas do. Values are cut to six decimals, so
    // 12.0000004 shows as 12.
    QTest::newRow("six decimals") << "COMPLETE\r\n0\r\n12.0000004\r\n1\r\n2\r\n3\r\n"
                                  << QStringList{"12", "1", "2", "3"} << "" << 0;
    QTest::newRow("error") << "ERROR" << QStringList{"", "", "", ""} << "情報取得に失敗しました．"
                           << int(vbExclamation);
    // A cancel on the CAD side keeps the earlier values and says nothing, whereas ERROR empties
    // all four labels and shows a message.
    QTest::newRow("cancel") << "CANCEL" << QStringList{"a", "b", "c", "d"} << "" << 0;
  }

  void replyFromTheCadSide() {
    QFETCH(QString, reply);
    QFETCH(QStringList, labels);
    QFETCH(QString, message);
    QFETCH(int, style);
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 0;
    st.Assist.SunGot = {"a", "b", "c", "d", "", ""};
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[0]->click();
    QCOMPARE(fake->started.size(), size_t(1));
    QCOMPARE(fake->started[0].program, work.path() + "AcadGetInfo");
    QCOMPARE(fake->started[0].workingDir, work.path());
    QVERIFY(dialog.Timer1->isActive());

    FakeResponder cad{work.path(), 4, S(reply)};
    // The ticks are called directly and no event loop runs in between, so the real timer cannot
    // add to the count. The responder acts on the fourth round and the reply must be read in that
    // same tick, hence a PollCount of 4. The bound of ten ends the loop if no reply is recognised.
    for (long n = 1; n <= 10 && dialog.Timer1->isActive(); ++n) {
      cad.BeforePoll(n);
      dialog.Timer1_Timer();
    }
    QCOMPARE(cad.requestSeen, std::string("GET_ELEM\r\n"));
    QVERIFY(!dialog.Timer1->isActive());
    QCOMPARE(dialog.Poll.PollCount, 4L);
    for (size_t j = 0; j < 4; ++j) QCOMPARE(dialog.LblGetSun[j]->text(), labels[int(j)]);
    if (message.isEmpty()) {
      QVERIFY(fake->messages.empty());
    } else {
      QCOMPARE(Q(fake->LastMessage().prompt), message);
      QCOMPARE(fake->LastMessage().title, std::string("図面情報取得"));
      QCOMPARE(fake->LastMessage().style, style);
    }
  }

  void noReplyTimesOutOnThe3001stTick() {
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "qyGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 1;
    st.Assist.SunGot = {"1", "2", "3", "4", "", ""};
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[1]->click();
    QCOMPARE(ExchangeContent(work.path()), std::string("GET_2P\r\n"));
    // At 100 ms a tick, 3000 ticks are five minutes. The wait is still on after the last of them
    // and ends with the next one.
    for (int n = 1; n <= 3000; ++n) dialog.Timer1_Timer();
    QVERIFY(dialog.Timer1->isActive());
    QVERIFY(fake->messages.empty());
    dialog.Timer1_Timer();
    QVERIFY(!dialog.Timer1->isActive());
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->LastMessage().prompt, std::string("操作監視時間がタイムアウトしました．"));
    QCOMPARE(fake->LastMessage().title, std::string("図面情報取得"));
    QCOMPARE(fake->LastMessage().style, int(vbInformation));
    QCOMPARE(Text(dialog.LblGetSun[0]), std::string("1"));  // values stay
  }

  void aNewPickRestartsTheCount() {
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 0;
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[0]->click();
    for (int n = 1; n <= 10; ++n) dialog.Timer1_Timer();
    QCOMPARE(dialog.Poll.PollCount, 10L);
    // A pick is accepted while an earlier one is being polled: it overwrites the request, starts
    // the program again and counts from 0, so the new pick gets the full waiting time.
    dialog.BtnSunGet[1]->click();
    QCOMPARE(dialog.Poll.PollCount, 0L);
    QCOMPARE(ExchangeContent(work.path()), std::string("GET_2P\r\n"));
    QCOMPARE(fake->started.size(), size_t(2));
  }

  // The value program missing, refusing to start, or the exchange file not
  // writable: a message under the pick's title, and no wait begins.
  void failedPickStartsNoPolling_data() {
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("message");
    QTest::newRow("program missing") << false << true << true << "寸法取得プログラム（AcadGetInfo.exe）を起動できませんでした．";
    QTest::newRow("program fails") << true << false << true << "寸法取得プログラム（AcadGetInfo.exe）を起動できませんでした．";
    // An empty message means the exact wording is not compared; the test then only looks for the
    // exchange file's name in it.
    QTest::newRow("file not writable") << true << true << false << "";
  }

  void failedPickStartsNoPolling() {
    QFETCH(bool, programThere);
    QFETCH(bool, starts);
    QFETCH(bool, writable);
    QFETCH(QString, message);
    ScopedFakePlatform fake;
    fake->startSucceeds = starts;
    TempFolder work;
    if (programThere) PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    // The subfolder is never created, so writing the exchange file fails.
    st.StartUp.WorkPath = writable ? work.path() : work.path() + "gone/";
    st.Assist.SunCadIndex = 0;
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[0]->click();
    QVERIFY(!dialog.Timer1->isActive());
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->LastMessage().title, std::string("図面から寸法取得"));
    QCOMPARE(fake->LastMessage().style, int(vbExclamation));
    if (!message.isEmpty()) QCOMPARE(Q(fake->LastMessage().prompt), message);
    if (!writable) {
      // The request is written before the program is started; if writing fails, nothing may be
      // started, as the program would find no request.
      QVERIFY(fake->started.empty());
      QVERIFY(Q(fake->LastMessage().prompt).contains("Korvana_PARA.DAT"));
    }
  }

  void aPickWhileAPickWaitsIsIgnored() {
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 0;
    SunpouMod dialog(AssistContextOf(st));
    // Clicks the other button from inside the first pick's pause. If that click were not ignored,
    // its own pause would click again, and so on without end.
    dialog.Wait = [&dialog](int) { dialog.BtnSunGet[1]->click(); };
    dialog.BtnSunGet[0]->click();
    QCOMPARE(fake->started.size(), size_t(1));
    QCOMPARE(ExchangeContent(work.path()), std::string("GET_ELEM\r\n"));
  }

  void closingDuringThePicksWaitWritesNothing() {
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 0;
    SunpouMod dialog(AssistContextOf(st));
    // The window is closed during the pause, which comes before the request is written. The pick
    // must notice this when the pause ends and stop there, leaving no file, no started program and
    // no running timer.
    dialog.Wait = [&dialog](int) { dialog.BtnCancel->click(); };
    dialog.BtnSunGet[0]->click();
    QVERIFY(fake->started.empty());
    QVERIFY(!dialog.Timer1->isActive());
    QCOMPARE(ExchangeContent(work.path()), std::string("<none>"));
  }

  void theRealTimerPollsEvery100ms() {
    ScopedFakePlatform fake;
    TempFolder work;
    PutProgram(work.path(), "AcadGetInfo");
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunCadIndex = 0;
    SunpouMod dialog(AssistContextOf(st));
    dialog.Wait = NoWait;
    dialog.BtnSunGet[0]->click();
    FakeResponder cad{work.path(), 1, "COMPLETE,0,5,6,7,8"};
    cad.BeforePoll(1);
    // Runs the event loop so that Timer1 fires by itself; 2000 ms leave room for about twenty
    // ticks, though the reply is already there for the first.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Timer1->isActive(), 2000);
    QCOMPARE(Text(dialog.LblGetSun[3]), std::string("8"));
    // Closing the window ends a wait.
    dialog.BtnSunGet[0]->click();
    QVERIFY(dialog.Timer1->isActive());
    dialog.BtnCancel->click();
    QVERIFY(!dialog.Timer1->isActive());
  }

  void takingAnAcquiredValue() {
    ScopedFakePlatform fake;
    ProgramState st;
    st.Assist.SunRoundIndex = 0;
    st.Assist.SunGot = {"66.34", "0", "", "12", "", ""};
    SunpouMod dialog(AssistContextOf(st));
    dialog.TxtKijun->setText("5");
    dialog.BtnSendSun[1]->click();  // 0 is not taken
    dialog.BtnSendSun[2]->click();  // nor an empty label
    QCOMPARE(Text(dialog.TxtKijun), std::string("5"));
    dialog.BtnSendSun[0]->click();
    QCOMPARE(Text(dialog.TxtKijun), std::string("66.3"));
    QCOMPARE(dialog.AssistValue, 66.34);
    // The finer rounding brings back 66.34 because the working value kept the digits that the box
    // had dropped at one decimal.
    dialog.ComboMarume->setCurrentIndex(1);
    QCOMPARE(Text(dialog.TxtKijun), std::string("66.34"));
  }

  // The acquired values are copied from the labels to the state on apply only. The separate scopes
  // destroy the first dialog before the second one loads from the state.
  void applyKeepsTheAcquiredValuesCancelDoesNot() {
    ScopedFakePlatform fake;
    TempFolder work;
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    st.Assist.SunGot = {"1", "2", "3", "4", "", ""};
    {
      SunpouMod dialog(AssistContextOf(st));
      dialog.LblGetSun[0]->setText("9");
      dialog.BtnCancel->click();
    }
    QCOMPARE(st.Assist.SunGot[0], std::string("1"));
    {
      SunpouMod dialog(AssistContextOf(st));
      dialog.LblGetSun[0]->setText("9");
      dialog.BtnRet[2]->click();
    }
    QCOMPARE(st.Assist.SunGot[0], std::string("9"));
    QCOMPARE(st.Assist.SunLabel, std::string("OK"));
  }

  void startingTheViewer() {
    ScopedFakePlatform fake;
    TempFolder work;
    ProgramState st;
    st.StartUp.WorkPath = work.path();
    SunpouMod dialog(AssistContextOf(st));
    QVERIFY(!dialog.BtnDxfGetInfo->isHidden());
    // Its starter is missing: said, and the button stays.
    dialog.BtnDxfGetInfo->click();
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->LastMessage().prompt, std::string("寸法取得プログラム（DxfGetInfo.exe）を起動できませんでした．"));
    QCOMPARE(fake->LastMessage().title, std::string("図面から寸法取得"));
    QVERIFY(!dialog.BtnDxfGetInfo->isHidden());
    QCOMPARE(dialog.ViewerFound, 0);
    // Written in lower case and without an extension, yet it must be found as the DxfGetInfo.exe
    // named in the message.
    PutProgram(work.path(), "dxfgetinfo");
    dialog.BtnDxfGetInfo->click();
    QCOMPARE(fake->started.size(), size_t(1));
    QCOMPARE(fake->started[0].program, work.path() + "dxfgetinfo");
    QCOMPARE(ExchangeContent(work.path()), std::string(" 1 \r\n"));
    // The fake platform still lists no viewer window: a successful start is enough to count the
    // viewer as found and to hide the button.
    QVERIFY(dialog.BtnDxfGetInfo->isHidden());
    QCOMPARE(dialog.ViewerFound, -1);
  }
};

// Supplies main with a QApplication and runs the slots. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AssistDialogsTest)
#include "assist_dialogs_test.moc"
