// The ">" buttons of a calculator window: what they hand to the assistant,
// and what they put into their box afterwards.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <array>

#include "common/ui/input_assist.h"
#include "common/ui/input_assist_buttons.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"

using namespace zel;

namespace {

// What the assistant saw when it opened.
struct Seen {
  AssistantKind kind = AssistantKind::Plain;
  std::string label;
  double value = 0;
  int minusOK = 1;
  std::string torqueUnit;
  double cancelTorque = 0;
};

// An assistant that records what it was handed and answers as the user would.
AssistantRunner Answer(Seen& seen, const std::string& outcome, double value) {
  return [&seen, outcome, value](CommonState& st, AssistantKind kind, const std::string& unit, QWidget*) {
    seen = {kind, st.SunLabel, st.SunValue, st.SunMinusOK, unit, st.SunCancelTorque};
    st.SunLabel = outcome;
    if (outcome == "OK") st.SunValue = value;
  };
}

}  // namespace

class AssistButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void appliedValueGoesIntoTheBox_data() {
    QTest::addColumn<int>("button");  // 0..2 length, 3..6 load
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("minusOK");
    QTest::addColumn<int>("kind");
    QTest::newRow("node X") << 0 << "Ｘ座標" << -1 << int(AssistantKind::Length);
    QTest::newRow("outer diameter") << 1 << "軸外径" << 0 << int(AssistantKind::Length);
    QTest::newRow("inner diameter") << 2 << "軸内径" << 0 << int(AssistantKind::Length);
    QTest::newRow("concentrated load") << 3 << "集中荷重(N)" << -1 << int(AssistantKind::Plain);
    QTest::newRow("distributed load") << 4 << "分布荷重(N)" << -1 << int(AssistantKind::Plain);
    QTest::newRow("bending moment") << 5 << "曲げﾓｰﾒﾝﾄ荷重(N)" << -1 << int(AssistantKind::Plain);
    QTest::newRow("element load") << 6 << "節点間等分布荷重(N)" << -1 << int(AssistantKind::Plain);
  }

  void appliedValueGoesIntoTheBox() {
    QFETCH(int, button);
    QFETCH(QString, label);
    QFETCH(int, minusOK);
    QFETCH(int, kind);
    CommonState st;
    QLineEdit box("0.5");
    std::string editOldText = "stale";
    Seen seen;
    const AssistHandOver handOver =
        button < 3 ? LengthButtonHandOver(button, S(box.text())) : LoadButtonHandOver(button - 3, S(box.text()), "(N)");
    RunAssistButton(st, handOver, &box, editOldText, nullptr, {}, Answer(seen, "OK", -62.5));
    QCOMPARE(Q(seen.label), label);
    QCOMPARE(seen.value, 0.5);
    QCOMPARE(seen.minusOK, minusOK);
    QCOMPARE(int(seen.kind), kind);
    QCOMPARE(editOldText, std::string(".5"));
    QCOMPARE(box.text(), QString("-62.5"));
  }

  void cancelledAssistantLeavesTheBoxAlone() {
    CommonState st;
    QLineEdit box("12");
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    std::string editOldText;
    Seen seen;
    RunAssistButton(st, LengthButtonHandOver(1, "12"), &box, editOldText, nullptr, {}, Answer(seen, "", 0));
    QCOMPARE(box.text(), QString("12"));
    QCOMPARE(changes.count(), 0);
  }

  void noNumberInTheBoxOpensWithZero() {
    CommonState st;
    QLineEdit box("abc");
    std::string editOldText;
    Seen seen;
    RunAssistButton(st, LoadButtonHandOver(0, S(box.text()), "(kgf)"), &box, editOldText, nullptr, {},
                    Answer(seen, "OK", 3));
    QCOMPARE(seen.value, 0.0);
    QCOMPARE(editOldText, std::string("0"));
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
    CommonState st;
    const std::array<double, 4> loadT{0, 100, -30, 50};
    QLineEdit TxtLoadT("50");
    std::string editOldText;
    Seen seen;
    st.SunCancelTorque = CancellingTorque(loadT, 3, 3);
    RunAssistButton(st, TorqueButtonHandOver(S(TxtLoadT.text()), "(N･mm)"), &TxtLoadT, editOldText, nullptr,
                    "(N･mm)", Answer(seen, S(outcome), 25));
    QCOMPARE(int(seen.kind), int(AssistantKind::Torque));
    QCOMPARE(seen.label, std::string("ねじりﾓｰﾒﾝﾄ荷重(N･mm)"));
    QCOMPARE(seen.torqueUnit, std::string("(N･mm)"));
    QCOMPARE(seen.cancelTorque, -70.0);
    QCOMPARE(seen.minusOK, -1);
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
    CommonState st;
    QLineEdit box("10");
    std::string editOldText;
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<InputAssistant*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->TxtKijun->setText("10*4");
      dialog->BtnRet[2]->click();
    });
    AssistHandOver handOver = LengthButtonHandOver(0, "10");
    handOver.kind = static_cast<AssistantKind>(kind);
    RunAssistButton(st, handOver, &box, editOldText, nullptr, "(N･mm)");
    QCOMPARE(box.text(), QString("40"));
    QCOMPARE(st.SunLabel, std::string("OK"));
  }
};

QTEST_MAIN(AssistButtonsTest)
#include "assist_buttons_test.moc"
