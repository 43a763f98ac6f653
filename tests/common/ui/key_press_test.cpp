// Classic key-press handlers on real widgets: the key codes a handler sees,
// keys it drops or changes, and the numeric boxes' key filter.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include <QDropEvent>
#include <QMimeData>
#include <string>

#include "common/ui/numeric_key_filter.h"
#include "platform/fake_platform.h"
#include "platform/key_press_hook.h"
#include "tests/support/context_menu_paste.h"

using zel::ScopedFakePlatform;

namespace {

void SendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Types `s` key by key: "\b" is Backspace, "\r" Enter, anything else the
// character itself (kana and full-width characters too).
void Type(QWidget* w, const QString& s) {
  for (char32_t c : s.toUcs4()) {
    if (c == U'\b') {
      SendKey(w, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    } else if (c == U'\r') {
      SendKey(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    } else {
      const QString text = QString::fromUcs4(&c, 1);
      const int key =
          c <= 0xFFFF ? int(QChar(static_cast<char16_t>(c)).toUpper().unicode()) : int(Qt::Key_unknown);
      SendKey(w, key, Qt::NoModifier, text);
    }
  }
}

// How text reaches a widget: key by key, several characters from one key
// press, or committed at once by an input method.
enum class Via { Keys, OneKey, InputMethod };

void Enter(QWidget* w, const QString& s, Via via) {
  switch (via) {
    case Via::Keys:
      Type(w, s);
      break;
    case Via::OneKey:
      SendKey(w, Qt::Key_unknown, Qt::NoModifier, s);
      break;
    case Via::InputMethod: {
      QInputMethodEvent e;
      e.setCommitString(s);
      QApplication::sendEvent(w, &e);
      break;
    }
  }
}

QString Ctrl(char letter) { return QString(QChar(letter - 'a' + 1)); }

using Changes = QMap<int, int>;  // key code → the code the handler gives

}  // namespace

Q_DECLARE_METATYPE(Via)

class KeyPressTest : public QObject {
  Q_OBJECT

 private slots:
  void handlerSeesClassicCodes();
  void keysWithoutCharacterPassUntouched();
  void handlerChangesOrDropsKeys_data();
  void handlerChangesOrDropsKeys();
  void numericFilter_data();
  void numericFilter();
  void numericFilterRefusesPasteKey();
  void contextMenuPasteIsThePasteKey();
  void droppedTextIsTyped();
};

void KeyPressTest::handlerSeesClassicCodes() {
  QLineEdit box;
  QList<int> seen;
  // Backspace, Enter and the editing keys are dropped so the box's text shows
  // that the characters went through.
  zel::OnKeyPress(&box, [&](int& k) {
    seen.append(k);
    if (k < 32) k = 0;
  });

  Type(&box, QStringLiteral("a\b\r"));
  for (char letter : {'c', 'v', 'x', 'z', 'y'})
    SendKey(&box, Qt::Key_A + (letter - 'a'), Qt::ControlModifier, Ctrl(letter));
  SendKey(&box, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  SendKey(&box, Qt::Key_B, Qt::AltModifier, QStringLiteral("b"));  // Qt's editors type it
  SendKey(&box, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
  SendKey(&box, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
  Type(&box, QStringLiteral("あ１"));
  Enter(&box, QStringLiteral("漢字"), Via::InputMethod);

  const QList<int> expected{'a', 8, 13, 3, 22, 24, 26, 25, 'A', 'b', '5', 13, 0x3042, 0xFF11, 0x6F22, 0x5B57};
  QCOMPARE(seen, expected);
  QCOMPARE(box.text(), QStringLiteral("aAb5あ１漢字"));
}

void KeyPressTest::keysWithoutCharacterPassUntouched() {
  QLineEdit box(QStringLiteral("abc"));
  int calls = 0;
  zel::OnKeyPress(&box, [&](int& k) {
    ++calls;
    k = 0;
  });

  SendKey(&box, Qt::Key_Home, Qt::NoModifier, QString());
  QCOMPARE(box.cursorPosition(), 0);
  SendKey(&box, Qt::Key_Right, Qt::NoModifier, QString());
  QCOMPARE(box.cursorPosition(), 1);
  SendKey(&box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
  QCOMPARE(box.text(), QStringLiteral("ac"));
  SendKey(&box, Qt::Key_A, Qt::ControlModifier, Ctrl('a'));  // select all
  QCOMPARE(box.selectedText(), QStringLiteral("ac"));
  for (int key : {int(Qt::Key_F2), int(Qt::Key_Tab), int(Qt::Key_Escape), int(Qt::Key_Left)}) {
    SendKey(&box, key, Qt::NoModifier,
            key == Qt::Key_Tab      ? QStringLiteral("\t")
            : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                    : QString());
  }
  QCOMPARE(calls, 0);
  QCOMPARE(box.text(), QStringLiteral("ac"));
}

void KeyPressTest::handlerChangesOrDropsKeys_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Via>("via");
  QTest::addColumn<Changes>("changes");
  QTest::addColumn<QString>("result");

  QTest::newRow("letter to upper case") << "" << "abca" << Via::Keys << Changes{{'a', 'A'}} << "AbcA";
  QTest::newRow("dropped") << "" << "x1x" << Via::Keys << Changes{{'x', 0}} << "1";
  QTest::newRow("Enter to Backspace") << "12" << "\r" << Via::Keys << Changes{{13, 8}} << "1";
  QTest::newRow("letter to Backspace") << "12" << "q" << Via::Keys << Changes{{'q', 8}} << "1";
  QTest::newRow("hiragana to katakana") << "" << "かな" << Via::Keys
      << Changes{{0x304B, 0x30AB}, {0x306A, 0x30CA}} << "カナ";
  QTest::newRow("full-width digit to digit") << "" << "１" << Via::Keys << Changes{{0xFF11, '1'}} << "1";
  QTest::newRow("committed, one changed") << "" << "か" << Via::InputMethod << Changes{{0x304B, 0x30AB}}
      << "カ";
  QTest::newRow("committed, some dropped") << "" << "かなか" << Via::InputMethod << Changes{{0x304B, 0}} << "な";
  QTest::newRow("committed, all dropped") << "ab" << "かか" << Via::InputMethod << Changes{{0x304B, 0}} << "ab";
  QTest::newRow("one key, one changed") << "" << "かな" << Via::OneKey << Changes{{0x306A, 0}} << "か";
  QTest::newRow("committed, unchanged") << "" << "漢字" << Via::InputMethod << Changes{} << "漢字";
}

void KeyPressTest::handlerChangesOrDropsKeys() {
  QFETCH(QString, start);
  QFETCH(QString, typed);
  QFETCH(Via, via);
  QFETCH(Changes, changes);
  QFETCH(QString, result);

  QLineEdit box(start);
  zel::OnKeyPress(&box, [&](int& k) { k = changes.value(k, k); });
  Enter(&box, typed, via);
  QCOMPARE(box.text(), result);
}

void KeyPressTest::numericFilter_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<double>("keyLimit");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Via>("via");
  QTest::addColumn<QString>("result");
  QTest::addColumn<int>("beeps");

  QTest::newRow("digits and point") << 3 << 0.0 << "" << "12.5" << Via::Keys << "12.5" << 0;
  QTest::newRow("second point refused") << 3 << 0.0 << "" << "1.2.3" << Via::Keys << "1.23" << 1;
  QTest::newRow("minus refused in mode 2") << 2 << 0.0 << "" << "-5" << Via::Keys << "5" << 1;
  QTest::newRow("point refused in mode 1") << 1 << 0.0 << "" << "-1.5" << Via::Keys << "-15" << 1;
  QTest::newRow("mode 2 box holding 1.5") << 2 << 0.0 << "1.5" << ".-7" << Via::Keys << "1.57" << 2;
  QTest::newRow("second minus refused") << 3 << 0.0 << "-2" << "-" << Via::Keys << "-2" << 1;
  QTest::newRow("letters and Enter refused") << 0 << 0.0 << "" << "a1\r" << Via::Keys << "1" << 2;
  QTest::newRow("backspace passes") << 2 << 0.0 << "1.5" << "\b\b" << Via::Keys << "1" << 0;
  QTest::newRow("full-width digit refused") << 3 << 0.0 << "" << "１" << Via::Keys << "" << 1;
  QTest::newRow("over the limit only backspace") << 0 << 1e7 << "10000001" << "9\b" << Via::Keys << "1000000"
      << 1;
  QTest::newRow("one more digit at the limit") << 0 << 1e7 << "9999999" << "99" << Via::Keys << "99999999"
      << 1;
  QTest::newRow("mode outside 0..3 silent") << 4 << 0.0 << "" << "1a" << Via::Keys << "" << 0;
  QTest::newRow("committed text checked key by key") << 3 << 0.0 << "" << "1.2.3" << Via::InputMethod
      << "1.23" << 1;
  QTest::newRow("one key typing several") << 3 << 0.0 << "" << "1.2.3" << Via::OneKey << "1.23" << 1;
  QTest::newRow("committed full-width digits") << 3 << 0.0 << "5" << "１２" << Via::InputMethod << "5" << 2;
}

void KeyPressTest::numericFilter() {
  QFETCH(int, mode);
  QFETCH(double, keyLimit);
  QFETCH(QString, start);
  QFETCH(QString, typed);
  QFETCH(Via, via);
  QFETCH(QString, result);
  QFETCH(int, beeps);

  ScopedFakePlatform fake;
  QLineEdit box(start);
  zel::InstallNumericKeyFilter(&box, mode, &keyLimit);
  Enter(&box, typed, via);
  QCOMPARE(box.text(), result);
  QCOMPARE(fake->beeps, beeps);
}

// Ctrl+V types code 22, which no mode accepts: the classic numeric box does
// not paste from the keyboard.
void KeyPressTest::numericFilterRefusesPasteKey() {
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QGuiApplication::clipboard()->setText(QStringLiteral("42"));
  QLineEdit box(QStringLiteral("1"));
  zel::InstallNumericKeyFilter(&box, 3, &keyLimit);
  SendKey(&box, Qt::Key_V, Qt::ControlModifier, Ctrl('v'));
  QCOMPARE(box.text(), QStringLiteral("1"));
  QCOMPARE(fake->beeps, 1);
  QCOMPARE(keyLimit, 1e20);
}

// "Paste" of a box's context menu reaches the handler as Ctrl+V: a box that
// refuses the paste key refuses the menu's paste, a number box pastes what
// its key rules let through, a box whose handler leaves Ctrl+V pastes as ever.
void KeyPressTest::contextMenuPasteIsThePasteKey() {
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QWidget window;
  auto* filtered = new QLineEdit(QStringLiteral("1"), &window);
  auto* number = new QLineEdit(QStringLiteral("7"), &window);
  auto* text = new QLineEdit(&window);
  number->move(0, 40);
  text->move(0, 80);
  zel::InstallNumericKeyFilter(filtered, 3, &keyLimit);
  std::string lastText;
  zel::OnKeyPress(number, [&](int& k) { zel::NumberBoxKeyPress(number, k, 2, keyLimit, lastText); });
  QList<int> seen;
  zel::OnKeyPress(text, [&](int& k) { seen.append(k); });
  window.resize(200, 120);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QVERIFY(zel::testing_window::PasteByContextMenu(filtered, "1e308", *fake));
  QCOMPARE(filtered->text(), QStringLiteral("1"));
  QCOMPARE(fake->beeps, 1);
  QVERIFY(zel::testing_window::PasteByContextMenu(number, "-1e308", *fake));
  QCOMPARE(number->text(), QStringLiteral("1308"));
  QCOMPARE(lastText, std::string("7"));
  QVERIFY(zel::testing_window::PasteByContextMenu(text, "題名 1e308", *fake));
  QCOMPARE(text->text(), QStringLiteral("題名 1e308"));
  QCOMPARE(seen, QList<int>{22});
}

// Text dropped on a box goes through its handler as typed at the drop.
void KeyPressTest::droppedTextIsTyped() {
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QLineEdit box(QStringLiteral("5"));
  zel::InstallNumericKeyFilter(&box, 2, &keyLimit);
  box.resize(200, 30);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  // A drag enters the box, then drops on it at its end.
  QMimeData mime;
  mime.setText(QStringLiteral("-2.5e308"));
  QDragEnterEvent enter(QPoint(190, 15), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  QDropEvent drop(QPointF(190, 15), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
  QCOMPARE(box.text(), QStringLiteral("52.5308"));
  QCOMPARE(fake->beeps, 2);  // "-" and "e"
}

QTEST_MAIN(KeyPressTest)
#include "key_press_test.moc"
