// The key preview of a window: it sees each key before the control it goes
// to, with the classic key code, and may drop it; the Ctrl editing keys
// reach it from a text box; a key a control leaves to its parents, or types
// in place of another, is previewed once; other windows' keys are not seen.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "common/ui/key_preview.h"
#include "platform/key_press_hook.h"

using namespace zel;

namespace {

struct Window {
  Window() {
    box = new QLineEdit(&widget);
    button = new QPushButton(QStringLiteral("b"), &widget);
    PreviewKeys(&widget, [this](int& KeyAscii) {
      seen.push_back(KeyAscii);
      if (KeyAscii == drop) KeyAscii = 0;
    });
    OnKeyPress(box, [this](int& KeyAscii) {
      control.push_back(KeyAscii);
      if (KeyAscii == 'a') KeyAscii = 'b';  // the control types another character
    });
  }
  QWidget widget;
  QLineEdit* box = nullptr;
  QPushButton* button = nullptr;
  std::vector<int> seen, control;
  int drop = -1;
};

}  // namespace

class KeyPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowSeesEachKeyFirstAndMayDropIt() {
    Window w;
    w.drop = '7';
    QTest::keyClicks(w.box, "1a7");
    QCOMPARE(w.seen, (std::vector<int>{'1', 'a', '7'}));
    QCOMPARE(w.control, (std::vector<int>{'1', 'a'}));  // '7' never reached the box
    QCOMPARE(w.box->text(), QStringLiteral("1b"));
  }

  void ctrlKeysReachTheWindowFromATextBox() {
    Window w;
    w.drop = 26;
    w.box->setText(QStringLiteral("x"));
    QTest::keyClick(w.box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.box, Qt::Key_Backspace);
    QCOMPARE(w.seen, (std::vector<int>{26, 8}));
    QCOMPARE(w.box->text(), QString());  // Backspace passed, Ctrl+Z did not undo it back
    QVERIFY(w.control == std::vector<int>{8});
  }

  void aKeyLeftToTheParentsIsPreviewedOnce() {
    Window w;
    QTest::keyClick(w.button, Qt::Key_Q);  // a push button leaves letters to its window
    QCOMPARE(w.seen, std::vector<int>{'q'});
  }

  void keysFromTheWindowSystemArePreviewedOnce() {
    Window w;
    w.drop = 26;
    w.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
    QApplication::setActiveWindow(&w.widget);
    w.button->setFocus();
    QTest::keyClick(w.widget.windowHandle(), Qt::Key_Q);
    w.box->setFocus();
    QTest::keyClick(w.widget.windowHandle(), Qt::Key_A);
    QTest::keyClick(w.widget.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.seen, (std::vector<int>{'q', 'a', 26}));
    QCOMPARE(w.box->text(), QStringLiteral("b"));
  }

  void otherWindowsAreNotPreviewed() {
    Window w;
    QLineEdit other;
    QTest::keyClicks(&other, "x");
    QVERIFY(w.seen.empty());
    QCOMPARE(other.text(), QStringLiteral("x"));
  }
};

QTEST_MAIN(KeyPreviewTest)
#include "key_preview_test.moc"
