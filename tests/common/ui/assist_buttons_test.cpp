// The ">" buttons of a calculator window: what they hand to the assistant,
// and what they put into their box afterwards. The assistants are the real
// windows, answered through the modal seam as the user would.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <array>

#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/input_assist.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/assistant_answer.h"

using namespace zel;

namespace {

// What the assistant showed, and how often one was shown.
struct Seen : testing_window::AssistantShown {
  int shown = 0;
};

// Answers the assistant as the user would (testing_window::AnswerAssistant).
ModalRunner Answer(Seen& seen, const std::string& outcome, double value) {
  return [&seen, outcome, value](QDialog& d) {
    static_cast<testing_window::AssistantShown&>(seen) = testing_window::AnswerAssistant(d, outcome, value);
    ++seen.shown;
    return d.result();
  };
}

}  // namespace

class AssistButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void appliedValueGoesIntoTheBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("minusOK");
    QTest::addColumn<double>("answer");
    // The shaft window's length and load buttons.
    const int length = int(AssistantKind::Length), plain = int(AssistantKind::Plain);
    QTest::newRow("node X") << length << "Ｘ座標" << -1 << -62.5;
    QTest::newRow("outer diameter") << length << "軸外径" << 0 << 62.5;  // negatives refused
    QTest::newRow("inner diameter") << length << "軸内径" << 0 << 62.5;
    QTest::newRow("concentrated load") << plain << "集中荷重(N)" << -1 << -62.5;
    QTest::newRow("distributed load") << plain << "分布荷重(N)" << -1 << -62.5;
    QTest::newRow("bending moment") << plain << "曲げﾓｰﾒﾝﾄ荷重(N)" << -1 << -62.5;
    QTest::newRow("element load") << plain << "節点間等分布荷重(N)" << -1 << -62.5;
  }

  void appliedValueGoesIntoTheBox() {
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(int, minusOK);
    QFETCH(double, answer);
    ScopedFakePlatform fake;
    ProgramState st;
    QLineEdit box("0.5");
    std::string editOldText = "stale";
    Seen seen;
    const ScopedModalRunner runner(Answer(seen, "OK", answer));
    const AssistHandOver handOver{static_cast<AssistantKind>(kind), S(label), 0.5, minusOK};
    RunAssistButton(AssistContextOf(st), handOver, &box, editOldText, nullptr);
    QCOMPARE(seen.shown, 1);
    QCOMPARE(int(seen.kind), kind);
    QCOMPARE(seen.title, AssistTitle(S(label), 0.5, minusOK));
    QCOMPARE(editOldText, std::string("0.5"));  // what undo gives back: the box's text as it stood
    QCOMPARE(box.text(), Q(GeneralText(answer)));
  }

  void cancelledAssistantLeavesTheBoxAlone() {
    ScopedFakePlatform fake;
    ProgramState st;
    QLineEdit box("12");
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    std::string editOldText;
    Seen seen;
    const ScopedModalRunner runner(Answer(seen, "", 0));
    RunAssistButton(AssistContextOf(st), {AssistantKind::Length, "軸外径", 12, 0}, &box, editOldText, nullptr);
    QCOMPARE(seen.shown, 1);
    QCOMPARE(box.text(), QString("12"));
    QCOMPARE(changes.count(), 0);
  }

  // A box without a number hands over 0 (the calculator's hand-over reads it
  // so); the undo record's old text is the box's own, which undo gives back.
  void noNumberInTheBoxOpensWithZero() {
    ScopedFakePlatform fake;
    ProgramState st;
    QLineEdit box("abc");
    std::string editOldText;
    Seen seen;
    const ScopedModalRunner runner(Answer(seen, "OK", 3));
    RunAssistButton(AssistContextOf(st), {AssistantKind::Plain, "集中荷重(kgf)", Val(S(box.text())), -1}, &box,
                    editOldText, nullptr);
    QCOMPARE(seen.title, AssistTitle("集中荷重(kgf)", 0, -1));
    QCOMPARE(editOldText, std::string("abc"));
    QCOMPARE(box.text(), QString("3"));
  }

  // Torques 100, -30 and 50 on nodes 1 to 3, the row of node 3 edited.
  void torqueButton_data() {
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("applied") << "OK" << "25";
    QTest::newRow("cancelling torque") << "SOUSAI" << "-70";
    QTest::newRow("cancelled") << "" << "50";
  }

  void torqueButton() {
    QFETCH(QString, outcome);
    QFETCH(QString, boxAfter);
    ScopedFakePlatform fake;
    ProgramState st;
    const std::array<double, 4> loadT{0, 100, -30, 50};
    QLineEdit TxtLoadT("50");
    std::string editOldText;
    Seen seen;
    st.Assist.SunCancelTorque = CancellingTorque(loadT, 3, 3);
    const ScopedModalRunner runner(Answer(seen, S(outcome), 25));
    RunAssistButton(AssistContextOf(st), {AssistantKind::Torque, "ねじりﾓｰﾒﾝﾄ荷重(N･mm)", 50, -1}, &TxtLoadT, editOldText,
                    nullptr, "(N･mm)");
    QCOMPARE(int(seen.kind), int(AssistantKind::Torque));
    QCOMPARE(seen.title, AssistTitle("ねじりﾓｰﾒﾝﾄ荷重(N･mm)", 50, -1));
    QCOMPARE(seen.torqueUnit, std::string("(N･mm)"));
    QCOMPARE(seen.cancelTorque, std::string("-70"));
    QCOMPARE(editOldText, std::string("50"));
    QCOMPARE(TxtLoadT.text(), boxAfter);
  }

  // The whole road with the real windows.
  void realAssistantsEndToEnd_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("length") << int(AssistantKind::Length);
    QTest::newRow("plain") << int(AssistantKind::Plain);
    QTest::newRow("torque") << int(AssistantKind::Torque);
  }

  void realAssistantsEndToEnd() {
    QFETCH(int, kind);
    ScopedFakePlatform fake;
    ProgramState st;
    QLineEdit box("10");
    std::string editOldText;
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<InputAssistant*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->TxtKijun->setText("10*4");
      dialog->BtnRet[2]->click();
    });
    const AssistHandOver handOver{static_cast<AssistantKind>(kind), "Ｘ座標", 10, -1};
    RunAssistButton(AssistContextOf(st), handOver, &box, editOldText, nullptr, "(N･mm)");
    QCOMPARE(box.text(), QString("40"));
    QCOMPARE(st.Assist.SunLabel, std::string("OK"));
  }
};

QTEST_MAIN(AssistButtonsTest)
#include "assist_buttons_test.moc"
