// Classic key-press handlers on real widgets: the key codes a handler sees,
// keys it drops or changes, the numeric boxes' key filter, and every way of
// pasting handed to the handler as the paste key.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <QDropEvent>
#include <QMimeData>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/ui/focus_hook.h"
#include "common/ui/key_preview.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/fake_platform.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "tests/support/click_and_type.h"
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

// A drag enters the box and drops `dropped` near its end.
void DropOn(QLineEdit* box, const QString& dropped) {
  QMimeData mime;
  mime.setText(dropped);
  const QPoint at(box->width() - 10, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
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
  void keysThatTakeAwayAreBackspace();
  void altLetterNothingOwnsTypesNothing();
  void contextMenuItemsPressTheirKeys();
  void contextMenuActsOnTheUsersSelection();
  void disabledBoxTakesNoMenuPasteOrDrop();
  void handlerChangesOrDropsKeys_data();
  void handlerChangesOrDropsKeys();
  void numericFilter_data();
  void numericFilter();
  void numericFilterWhereTheKeyGoes_data();
  void numericFilterWhereTheKeyGoes();
  void numberBoxTakesAPasteWholeOrNotAtAll();
  void pasteIsOneNumberWithinTheBoxLength();
  void everyPasteReachesTheHandlerWithItsText();
  void textBoxPastesAsEver();
  void droppedText();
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
  SendKey(&box, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
  SendKey(&box, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
  Type(&box, QStringLiteral("あ１"));
  Enter(&box, QStringLiteral("漢字"), Via::InputMethod);

  const QList<int> expected{'a', 8, 13, 3, 22, 24, 26, 25, 'A', '5', 13, 0x3042, 0xFF11, 0x6F22, 0x5B57};
  QCOMPARE(seen, expected);
  QCOMPARE(box.text(), QStringLiteral("aA5あ１漢字"));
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
  SendKey(&box, Qt::Key_A, Qt::ControlModifier, Ctrl('a'));  // select all
  QCOMPARE(box.selectedText(), QStringLiteral("abc"));
  for (int key : {int(Qt::Key_F2), int(Qt::Key_Tab), int(Qt::Key_Escape), int(Qt::Key_Left)}) {
    SendKey(&box, key, Qt::NoModifier,
            key == Qt::Key_Tab      ? QStringLiteral("\t")
            : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                    : QString());
  }
  QCOMPARE(calls, 0);
  QCOMPARE(box.text(), QStringLiteral("abc"));
}

// Alt and a letter go to the caption or button that underlines the letter;
// one that nothing owns types nothing into whichever box has the focus (a
// text box, a number box with its handler, a comment, a list), and its
// handler hears nothing of it. The letter without Alt types as ever, and
// Ctrl+Alt, a keyboard's third level on some desktops, types its character.
void KeyPressTest::altLetterNothingOwnsTypesNothing() {
  zel::DropUnownedAltKeys();
  QWidget window;
  auto* caption = new QLabel(QStringLiteral("タイトル(&T)"), &window);
  auto* title = new QLineEdit(QStringLiteral("題"), &window);
  caption->setBuddy(title);
  auto* number = new QLineEdit(QStringLiteral("12"), &window);
  QList<int> heard;
  zel::OnKeyPress(number, [&](int& k) { heard.append(k); });
  auto* comment = new QPlainTextEdit(QStringLiteral("注"), &window);
  auto* editable = new QComboBox(&window);
  editable->setEditable(true);
  editable->setEditText(QStringLiteral("30"));
  auto* list = new QComboBox(&window);
  list->addItems({QStringLiteral("a"), QStringLiteral("b")});
  auto* button = new QPushButton(QStringLiteral("実行(&G)"), &window);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
  int y = 0;
  for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(title), static_cast<QWidget*>(number),
                     static_cast<QWidget*>(comment), static_cast<QWidget*>(editable), static_cast<QWidget*>(list),
                     static_cast<QWidget*>(button)}) {
    w->setGeometry(0, y, 200, 30);
    y += 35;
  }
  QVERIFY(zel::testing_window::ActivateWindowOf(&window));

  const auto textOf = [&](QWidget* w) {
    if (w == comment) return comment->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return static_cast<QLineEdit*>(w)->text();
  };
  for (QWidget* box : {static_cast<QWidget*>(title), static_cast<QWidget*>(number), static_cast<QWidget*>(comment),
                       static_cast<QWidget*>(editable), static_cast<QWidget*>(list)}) {
    box->setFocus();
    QWidget* focus = QApplication::focusWidget();
    const QString before = textOf(box);
    QTest::keyClick(focus, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(focus, Qt::Key_2, Qt::AltModifier);
    QCOMPARE(textOf(box), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(pressed, 0);
    // The owned letters still do what they are for.
    QTest::keyClick(focus, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(pressed, 1);
    pressed = 0;
    if (box != title) {
      QTest::keyClick(focus, Qt::Key_T, Qt::AltModifier);
      QCOMPARE(QApplication::focusWidget(), title);
      QCOMPARE(title->text(), QStringLiteral("題"));
    }
  }
  QCOMPARE(heard, QList<int>{});
  number->setFocus();
  QTest::keyClick(number, Qt::Key_7);
  SendKey(number, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
  QCOMPARE(number->text(), QStringLiteral("127@"));
  QCOMPARE(heard, (QList<int>{'7', '@'}));
}

// Every key that takes text away reaches the handler as Backspace, so that
// a box hears of the edit first; left alone, it does what it does. The
// desktop's other keys for cut, copy and redo give those codes.
void KeyPressTest::keysThatTakeAwayAreBackspace() {
  struct Key {
    int key;
    Qt::KeyboardModifiers mods;
    int code;
    const char* after;  // "abc def" with the caret after "abc "
  };
  const Key keys[] = {
      {Qt::Key_Delete, Qt::NoModifier, 8, "abc ef"},
      {Qt::Key_Backspace, Qt::ControlModifier, 8, "def"},
      {Qt::Key_Delete, Qt::ControlModifier, 8, "abc "},
      {Qt::Key_Delete, Qt::ShiftModifier, 24, "abc def"},
      {Qt::Key_Insert, Qt::ControlModifier, 3, "abc def"},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 25, "abc def"},
  };
  for (const Key& k : keys) {
    for (bool dropped : {false, true}) {
      QLineEdit box(QStringLiteral("abc def"));
      box.setCursorPosition(4);
      QList<int> seen;
      zel::OnKeyPress(&box, [&](int& code) {
        seen.append(code);
        if (dropped || code != 8) code = 0;
      });
      SendKey(&box, k.key, k.mods, QString());
      QCOMPARE(seen, QList<int>{k.code});
      QCOMPARE(box.text(), dropped ? QStringLiteral("abc def") : QString::fromUtf8(k.after));
    }
  }
}

// The items of a box's context menu edit as their keys do, after the menu
// has closed: the window's key preview and the box's handler see Delete
// (for "Delete", and for "Cut" after the selection went to the clipboard;
// "Copy" only puts the selection there),
// Ctrl+V, and the window's undo keys Ctrl+Z and Ctrl+Y, which it takes
// whatever the box's own history holds. No item edits while the menu is
// still handling the click that chose it: a change handler that lets
// deferred deletions happen, as a handler that processes events does, would
// free the menu under its own feet, inside Qt's code (the run under
// memcheck, key_press_test_memcheck, sees that).
void KeyPressTest::contextMenuItemsPressTheirKeys() {
  using zel::testing_window::ContextMenuItem;
  using zel::testing_window::MenuChoice;
  using zel::testing_window::OpenContextMenu;
  ScopedFakePlatform fake;
  QWidget window;
  auto* box = new QLineEdit(&window);
  box->resize(200, 30);
  window.resize(200, 40);
  QList<int> previewed, handled;
  zel::PreviewKeys(&window, [&](int& k) {
    previewed.append(k);
    if (k == 26 || k == 25) k = 0;  // the window's undo and redo
  });
  zel::OnKeyPress(box, [&](int& k) { handled.append(k); });
  bool clicking = false;  // the menu is handling the click on its item
  int changedInClick = 0;
  QObject::connect(box, &QLineEdit::textChanged, box, [&] {
    if (clicking) ++changedInClick;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  struct Case {
    const char* name;
    MenuChoice choice;
    QList<int> codes;  // seen by the preview and then by the box
    const char* after;
  };
  const Case cases[] = {
      {"delete", MenuChoice::Delete, {8}, ""},
      {"delete again", MenuChoice::Delete, {8}, ""},
      {"cut", MenuChoice::Cut, {8}, ""},
      {"paste", MenuChoice::Paste, {22}, "pasted"},
      {"copy", MenuChoice::Copy, {}, "12"},
      {"undo", MenuChoice::Undo, {26}, "12"},
      {"redo", MenuChoice::Redo, {25}, "12"},
  };
  for (const Case& c : cases) {
    box->setText(QStringLiteral("12"));
    box->selectAll();
    fake->clipboard = "pasted";
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    previewed.clear();
    handled.clear();
    QMenu* menu = OpenContextMenu(box);
    QVERIFY2(menu, c.name);
    QAction* item = ContextMenuItem(menu, c.choice);
    QVERIFY2(item && item->isEnabled(), c.name);
    clicking = true;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    clicking = false;
    QCoreApplication::processEvents();
    QCOMPARE(previewed, c.codes);
    const bool windowTakes = c.choice == MenuChoice::Undo || c.choice == MenuChoice::Redo;
    QCOMPARE(handled, windowTakes ? QList<int>{} : c.codes);
    QCOMPARE(box->text(), QString::fromUtf8(c.after));
    if (c.choice == MenuChoice::Cut || c.choice == MenuChoice::Copy) QCOMPARE(fake->clipboard, std::string("12"));
  }
  QCOMPARE(changedInClick, 0);
}

// A box that selects its text when it gets the focus, with part of its text
// selected by the user: each menu item acts on that part, as its key does.
// The menu takes the focus while it is open and gives it back when it
// closes, which is no new focus for the box.
void KeyPressTest::contextMenuActsOnTheUsersSelection() {
  using zel::testing_window::ChooseFromMenu;
  using zel::testing_window::MenuChoice;
  ScopedFakePlatform fake;
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* box = new QLineEdit(&window);
  other->setGeometry(0, 0, 200, 30);
  box->setGeometry(0, 40, 200, 30);
  window.resize(200, 80);
  QList<int> seen;
  zel::OnKeyPress(box, [&](int& k) { seen.append(k); });
  zel::OnGotFocus(box, [box] { box->selectAll(); });
  QVERIFY(zel::testing_window::ActivateWindowOf(box));

  struct Case {
    const char* name;
    MenuChoice choice;
    QList<int> codes;
    const char* after;
    const char* clipboard;
  };
  const Case cases[] = {
      {"delete", MenuChoice::Delete, {8}, "4", "7"},
      {"cut", MenuChoice::Cut, {8}, "4", "5"},
      {"copy", MenuChoice::Copy, {}, "45", "5"},
      {"paste", MenuChoice::Paste, {22}, "47", "7"},
  };
  for (const Case& c : cases) {
    other->setFocus();
    box->setText(QStringLiteral("45"));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(box->selectedText(), QStringLiteral("45"));  // its focus handler's
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), QStringLiteral("5"));
    fake->clipboard = "7";
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    seen.clear();
    QVERIFY2(ChooseFromMenu(box, c.choice), c.name);
    QCOMPARE(seen, c.codes);
    QCOMPARE(box->text(), QString::fromUtf8(c.after));
    QCOMPARE(fake->clipboard, std::string(c.clipboard));
  }
}

// A disabled box, greyed as one tied to another box, takes nothing from the
// user: no context menu opens on it, the middle button pastes nothing into
// it, nothing dropped on it lands. So too a box on a disabled frame.
void KeyPressTest::disabledBoxTakesNoMenuPasteOrDrop() {
  using zel::testing_window::OpenContextMenu;
  using zel::testing_window::PasteBy;
  using zel::testing_window::PasteWay;
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QWidget window;
  auto* frame = new QWidget(&window);
  frame->setGeometry(0, 0, 200, 80);
  auto* own = new QLineEdit(QStringLiteral("10"), frame);
  auto* onFrame = new QLineEdit(QStringLiteral("10"), frame);
  own->setGeometry(0, 0, 200, 30);
  onFrame->setGeometry(0, 40, 200, 30);
  window.resize(200, 80);
  QList<int> seen;
  for (QLineEdit* box : {own, onFrame}) {
    zel::InstallNumericKeyFilter(box, 2, &keyLimit);
    zel::OnKeyPress(box, [&](int& k) { seen.append(k); });
  }
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  own->setEnabled(false);
  for (QLineEdit* box : {own, onFrame}) {
    frame->setEnabled(box == own);
    QVERIFY(!box->isEnabled());
    fake->clipboard = "7";
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QMenu* menu = OpenContextMenu(box);
    if (menu) menu->close();
    QVERIFY2(!menu, "a menu on a disabled box");
    QVERIFY(PasteBy(PasteWay::MiddleButton, box, "7", *fake));
    DropOn(box, QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("10"));
  }
  QCOMPARE(seen, QList<int>{});
  QCOMPARE(fake->beeps, 0);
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
  QTest::newRow("10-20 refused at the minus") << 3 << 0.0 << "" << "10-20" << Via::Keys << "1020" << 1;
  QTest::newRow("12-34-56 in mode 1") << 1 << 0.0 << "" << "12-34-56" << Via::Keys << "123456" << 2;
  QTest::newRow("a sign, then a point, then digits") << 3 << 0.0 << "" << "-.5-" << Via::Keys << "-.5" << 1;
  QTest::newRow("committed 10-20") << 3 << 0.0 << "" << "10-20" << Via::InputMethod << "1020" << 1;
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

// A key goes where the caret is, or over the selection, and the rule holds
// for the text it leaves: a minus sign only in front, one point.
void KeyPressTest::numericFilterWhereTheKeyGoes_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("from");    // the caret, or the selection's start
  QTest::addColumn<int>("length");  // the selection's length
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");

  QTest::newRow("minus in front") << "25" << 0 << 0 << "-" << "-25";
  QTest::newRow("minus in the middle") << "25" << 1 << 0 << "-" << "25";
  QTest::newRow("minus at the end") << "25" << 2 << 0 << "-" << "25";
  QTest::newRow("minus over a selected minus") << "-25" << 0 << 1 << "-" << "-25";
  QTest::newRow("minus over the selected text") << "-25" << 0 << 3 << "-4" << "-4";
  QTest::newRow("minus over selected digits behind") << "125" << 1 << 2 << "-" << "125";
  QTest::newRow("digit in front of a minus") << "-25" << 0 << 0 << "7" << "-25";
  QTest::newRow("point in front of a minus") << "-25" << 0 << 0 << "." << "-25";
  QTest::newRow("digit behind a minus") << "-25" << 1 << 0 << "7" << "-725";
  QTest::newRow("point over the selected point") << "1.5" << 1 << 1 << "." << "1.5";
  QTest::newRow("point beside a point") << "1.5" << 3 << 0 << "." << "1.5";
  QTest::newRow("point over digits with the point") << "1.25" << 0 << 3 << ".7" << ".75";
}

void KeyPressTest::numericFilterWhereTheKeyGoes() {
  QFETCH(QString, start);
  QFETCH(int, from);
  QFETCH(int, length);
  QFETCH(QString, typed);
  QFETCH(QString, result);

  ScopedFakePlatform fake;
  double keyLimit = 0;
  QLineEdit box(start);
  zel::InstallNumericKeyFilter(&box, 3, &keyLimit);
  if (length > 0) {
    box.setSelection(from, length);
  } else {
    box.setCursorPosition(from);
  }
  QTest::keyClicks(&box, typed);
  QCOMPARE(box.text(), result);
}

// Every way of pasting into a number box: a text the key filter would not
// take whole leaves the box as it was, with a beep ("1,5" never becomes 15,
// "1e308" never 1308); a number goes in whole, replacing the box's text.
void KeyPressTest::numberBoxTakesAPasteWholeOrNotAtAll() {
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QWidget window;
  auto* box = new QLineEdit(&window);
  zel::InstallNumericKeyFilter(box, 2, &keyLimit);
  window.resize(200, 40);
  const std::string failed = zel::testing_window::CheckPasteRule(
      box, QStringLiteral("7"), {"1,5", "1e308", "-2", "1.2.3", "12\n34", "１２"}, "12.5", *fake);
  QVERIFY2(failed.empty(), failed.c_str());
  // A number copied from a spreadsheet cell or from a box of the suite
  // comes with a line end or a leading blank: they are no part of it.
  for (const char* pasted : {"12.5\r\n", " 12.5"}) {
    box->setText(QStringLiteral("7"));
    QVERIFY(zel::testing_window::PasteBy(zel::testing_window::PasteWay::CtrlV, box, pasted, *fake));
    QCOMPARE(box->text(), QStringLiteral("12.5"));
  }
  // Typing keeps its rule key by key.
  box->setText(QString());
  Type(box, QStringLiteral("1,5"));
  QCOMPARE(box->text(), QStringLiteral("15"));
}

// A paste is one number the box's rule allows, or nothing: a minus sign
// only in front, a digit at least; it fits in the characters the box takes
// from the user; a blank clipboard or an empty one leaves the box alone.
void KeyPressTest::pasteIsOneNumberWithinTheBoxLength() {
  using zel::testing_window::CheckPasteRule;
  using zel::testing_window::PasteBy;
  using zel::testing_window::PasteWay;
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QWidget window;
  auto* signedBox = new QLineEdit(&window);
  auto* shortBox = new QLineEdit(&window);
  signedBox->resize(200, 30);
  shortBox->setGeometry(0, 40, 200, 30);
  zel::InstallNumericKeyFilter(signedBox, 3, &keyLimit);
  zel::InstallNumericKeyFilter(shortBox, 2, &keyLimit);
  zel::LimitEnteredLength(shortBox, 5);
  window.resize(200, 80);
  std::string failed = CheckPasteRule(signedBox, QStringLiteral("7"),
                                      {"10-20", "12-34-56", "5-", "-", ".", "-.", " ", "\r\n", " \t\r\n"}, "-.5",
                                      *fake);
  QVERIFY2(failed.empty(), failed.c_str());
  failed = CheckPasteRule(shortBox, QStringLiteral("7"), {"12345678", "123456", " 123456\r\n"}, "12.45", *fake);
  QVERIFY2(failed.empty(), failed.c_str());
  // An empty clipboard: the box's menu offers no paste; the keys paste nothing.
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::MiddleButton}) {
    signedBox->setText(QStringLiteral("7"));
    QVERIFY(PasteBy(way, signedBox, "", *fake));
    QCOMPARE(signedBox->text(), QStringLiteral("7"));
  }
  // Typed keys stop at the box's length, each refused one with the beep of
  // a paste too long; the program may set a longer text.
  shortBox->clear();
  int beeps = fake->beeps;
  QTest::keyClicks(shortBox, QStringLiteral("1234567"));
  QCOMPARE(shortBox->text(), QStringLiteral("12345"));
  QCOMPARE(fake->beeps - beeps, 2);
  beeps = fake->beeps;
  QTest::keyClick(shortBox, Qt::Key_Backspace);  // a key that takes away is never refused
  QTest::keyClicks(shortBox, QStringLiteral("5"));
  QCOMPARE(fake->beeps, beeps);
  shortBox->selectAll();
  QTest::keyClicks(shortBox, QStringLiteral("9"));
  QCOMPARE(shortBox->text(), QStringLiteral("9"));
  QCOMPARE(fake->beeps, beeps);
  shortBox->setText(QStringLiteral("1.23456"));
  QCOMPARE(shortBox->text(), QStringLiteral("1.23456"));
  // A box without a length of its own takes no more than a settings file
  // reads back as a box's text, typed or pasted: what the user typed comes
  // back at the next start.
  const QString longest = QStringLiteral("0.") + QString(static_cast<int>(zel::kNumberLineLength) - 2, QChar('0'));
  signedBox->clear();
  beeps = fake->beeps;
  QTest::keyClicks(signedBox, longest + QStringLiteral("15"));
  QCOMPARE(signedBox->text(), longest);
  QCOMPARE(fake->beeps - beeps, 2);
  failed = CheckPasteRule(signedBox, QStringLiteral("7"), {(longest + QStringLiteral("1")).toStdString()},
                          longest.toStdString(), *fake);
  QVERIFY2(failed.empty(), failed.c_str());
}

// Each way of pasting hands the box's handler the paste key, once, with the
// text that way brings: the clipboard's, the selection's, the dropped text.
void KeyPressTest::everyPasteReachesTheHandlerWithItsText() {
  using zel::testing_window::PasteBy;
  using zel::testing_window::PasteWay;
  ScopedFakePlatform fake;
  QWidget window;
  auto* box = new QLineEdit(QStringLiteral("x"), &window);
  box->resize(200, 30);
  QList<int> codes;
  std::vector<std::string> texts;
  zel::OnKeyPress(box, [&](int& k) {
    codes.append(k);
    if (k == 22) texts.push_back(zel::PastedText());
    k = 0;
  });
  window.resize(200, 40);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (PasteWay way : zel::testing_window::kPasteWays) {
    QVERIFY(PasteBy(way, box, zel::testing_window::PasteWayName(way), *fake));
  }
  DropOn(box, QStringLiteral("dropped"));
  QCOMPARE(codes, QList<int>({22, 22, 22, 22, 22}));
  const std::vector<std::string> expected{"Ctrl+V", "Shift+Insert", "context menu", "middle button", "dropped"};
  QCOMPARE(texts, expected);
  QCOMPARE(box->text(), QStringLiteral("x"));
  // Where the desktop keeps no selection the middle button pastes nothing.
  QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
  QCOMPARE(codes.size(), 5);
}

// A box whose handler leaves the paste key pastes as a line edit does: the
// clipboard's text for the keys and the menu, the selection typed through
// the handler for the middle button.
void KeyPressTest::textBoxPastesAsEver() {
  using zel::testing_window::PasteBy;
  using zel::testing_window::PasteWay;
  ScopedFakePlatform fake;
  QWidget window;
  auto* box = new QLineEdit(&window);
  box->resize(200, 30);
  QList<int> seen;
  zel::OnKeyPress(box, [&](int& k) {
    seen.append(k);
    if (k == 'x') k = 0;
  });
  window.resize(200, 40);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (PasteWay way : zel::testing_window::kPasteWays) {
    box->clear();
    seen.clear();
    QVERIFY(PasteBy(way, box, "題名 1,5x", *fake));
    const bool typed = way == PasteWay::MiddleButton;
    QCOMPARE(box->text(), typed ? QStringLiteral("題名 1,5") : QStringLiteral("題名 1,5x"));
    QCOMPARE(seen.size(), typed ? 8 : 1);  // the paste key, then each character
    QCOMPARE(seen.front(), 22);
  }
}

// Text dropped on a number box is a paste: taken whole or refused whole. On
// a box that leaves the paste key it is typed at the drop.
void KeyPressTest::droppedText() {
  ScopedFakePlatform fake;
  double keyLimit = 0;
  QWidget window;
  auto* number = new QLineEdit(QStringLiteral("5"), &window);
  auto* text = new QLineEdit(QStringLiteral("ab"), &window);
  number->resize(200, 30);
  text->setGeometry(0, 40, 200, 30);
  zel::InstallNumericKeyFilter(number, 2, &keyLimit);
  zel::OnKeyPress(text, [](int&) {});
  window.resize(200, 80);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  DropOn(number, QStringLiteral("-2.5e308"));
  QCOMPARE(number->text(), QStringLiteral("5"));
  QCOMPARE(fake->beeps, 1);
  DropOn(number, QStringLiteral("2.5"));
  QCOMPARE(number->text(), QStringLiteral("2.5"));
  DropOn(text, QStringLiteral("cd"));
  QCOMPARE(text->text(), QStringLiteral("abcd"));
}

QTEST_MAIN(KeyPressTest)
#include "key_press_test.moc"
