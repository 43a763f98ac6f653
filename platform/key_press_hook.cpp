#include "platform/key_press_hook.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <optional>
#include <string>

#include "common/control_code.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

struct CtrlKey {
  Qt::Key key;
  int code;
};
constexpr CtrlKey kCtrlKeys[] = {
    {Qt::Key_C, kKeyCtrlC}, {Qt::Key_V, kKeyCtrlV}, {Qt::Key_X, kKeyCtrlX}, {Qt::Key_Z, kKeyCtrlZ}, {Qt::Key_Y, kKeyCtrlY},
};

bool IsControlKey(int code) { return IsControlCode(static_cast<char32_t>(code)); }

// The desktop's keys for the editing commands, whatever their keys are
// (Shift+Delete cuts, Ctrl+Shift+Z redoes), and the keys that take text away
// as Backspace does.
struct EditingKey {
  QKeySequence::StandardKey key;
  int code;
};
constexpr EditingKey kEditingKeys[] = {
    {QKeySequence::Paste, kKeyCtrlV},
    {QKeySequence::Cut, kKeyCtrlX},
    {QKeySequence::Copy, kKeyCtrlC},
    {QKeySequence::Undo, kKeyCtrlZ},
    {QKeySequence::Redo, kKeyCtrlY},
    {QKeySequence::Delete, kKeyBack},
    {QKeySequence::DeleteStartOfWord, kKeyBack},
    {QKeySequence::DeleteEndOfWord, kKeyBack},
    {QKeySequence::DeleteEndOfLine, kKeyBack},
    {QKeySequence::DeleteCompleteLine, kKeyBack},
};

// A key that a context menu item presses on its box.
class MenuKeyEvent : public QKeyEvent {
 public:
  MenuKeyEvent(const QObject* box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
      : QKeyEvent(QEvent::KeyPress, key, modifiers, text), box_(box) {}
  const QObject* Box() const { return box_; }

 private:
  const QObject* box_;
};

Qt::KeyboardModifiers HeldCommandKeys(const QKeyEvent& e) {
  return e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Alt (without Ctrl, which with Alt may be a keyboard's third level) and a
// key that would type a character.
bool IsAltCharacter(const QKeyEvent& e) {
  if (HeldCommandKeys(e) != Qt::AltModifier) return false;
  const QList<uint> chars = e.text().toUcs4();
  return !chars.isEmpty() && !IsControlKey(static_cast<int>(chars.front()));
}

// The boxes and lists where a key's character would be typed or searched for.
bool TakesCharacters(const QObject* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget);
}

class UnownedAltKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  // An application filter: it sees the key before the control and its own
  // filters. A key that a menu, button or caption owns never arrives here as
  // a key press; Qt has handed it to its owner as a shortcut.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !TakesCharacters(watched)) return false;
    if (!IsAltCharacter(*static_cast<QKeyEvent*>(event))) return false;
    event->accept();
    return true;
  }
};

}  // namespace

// Ctrl gives only the five editing codes; Alt and a character types none
// (DropUnownedAltKeys). A printable text with Meta held is still typed by
// Qt's editors, so it counts as characters.
QList<int> KeyAsciiCodes(const QKeyEvent& e) {
  for (const EditingKey& k : kEditingKeys) {
    if (e.matches(k.key)) return {k.code};
  }
  if (IsAltCharacter(e)) return {};
  const Qt::KeyboardModifiers held = HeldCommandKeys(e);
  if (held == Qt::ControlModifier) {
    for (const CtrlKey& ck : kCtrlKeys) {
      if (e.key() == ck.key) return {ck.code};
    }
    return {};
  }
  if (held == Qt::NoModifier) {
    if (e.key() == Qt::Key_Backspace) return {kKeyBack};
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return {kKeyEnter};
  }
  QList<int> codes;
  for (uint c : e.text().toUcs4()) {
    if (IsControlKey(static_cast<int>(c))) return {};
    codes.append(static_cast<int>(c));
  }
  return codes;
}

namespace {

QString TextOf(int code) {
  const char32_t c = static_cast<char32_t>(code);
  return QString::fromUcs4(&c, 1);
}

// The key press that types `code`, modelled on `original`.
QKeyEvent KeyEventFor(int code, const QKeyEvent& original) {
  const QString text = TextOf(code);
  if (code == kKeyBack) {
    return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, text, original.isAutoRepeat());
  }
  if (code == kKeyEnter) {
    return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, text, original.isAutoRepeat());
  }
  for (const CtrlKey& ck : kCtrlKeys) {
    if (code == ck.code) {
      return QKeyEvent(QEvent::KeyPress, ck.key, Qt::ControlModifier, text, original.isAutoRepeat());
    }
  }
  const Qt::KeyboardModifiers mods =
      original.modifiers() & ~(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Qt's key values for printable characters are their upper-case codes.
  int key = Qt::Key_unknown;
  if (code > 0 && code <= 0xFFFF) key = QChar(static_cast<char16_t>(code)).toUpper().unicode();
  return QKeyEvent(QEvent::KeyPress, key, mods, text, original.isAutoRepeat());
}

}  // namespace

KeyPressHook::KeyPressHook(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler)) {
  widget->installEventFilter(this);
}

void KeyPressHook::SendPast(QObject* watched, QEvent* event) {
  QPointer<KeyPressHook> self(this);
  const QEvent* previous = replacement_;
  replacement_ = event;
  QCoreApplication::sendEvent(watched, event);
  if (self) replacement_ = previous;
}

bool KeyPressHook::eventFilter(QObject* watched, QEvent* event) {
  if (event == replacement_ || !handler_) return false;
  if (event->type() == QEvent::KeyPress) return FilterKey(watched, static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::InputMethod) {
    return FilterInputMethod(watched, static_cast<QInputMethodEvent*>(event));
  }
  // A read-only box keeps the line edit's own menu, which edits nothing. A
  // disabled one (greyed, as a box tied to another) takes no menu, paste or
  // drop at all, as Qt gives it none: it hands them on to its parent.
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || box->isReadOnly() || !box->isEnabled()) return false;
  switch (event->type()) {
    case QEvent::ContextMenu:
      return ShowContextMenu(box, static_cast<QContextMenuEvent*>(event));
    case QEvent::MouseButtonRelease: {
      // The middle button pastes the selection where the desktop keeps one.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::MiddleButton || !box->rect().contains(mouse->position().toPoint())) return false;
      Platform* desktop = CurrentPlatform();
      const std::optional<std::string> selection = desktop ? desktop->SelectionText() : std::nullopt;
      if (!selection) return false;
      box->deselect();
      PasteOtherText(box, Q(*selection));
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData() || !drop->mimeData()->hasText()) return false;
      box->deselect();
      box->setCursorPosition(box->cursorPositionAt(drop->position().toPoint()));
      // Copied, not moved: the text the drag came from stays where it was.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      PasteOtherText(box, drop->mimeData()->text());
      return true;
    }
    default:
      return false;
  }
}

bool IsMenuKey(const QObject* watched, const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = dynamic_cast<const MenuKeyEvent*>(static_cast<const QKeyEvent*>(event));
  return key && key->Box() == watched;
}

namespace {

// The items of a line edit's standard context menu, known by their texts
// (the line edit's own, translated as it translates them).
enum class MenuItem { Undo, Redo, Cut, Copy, Paste, Delete, Other };

MenuItem ItemOf(const QAction* action) {
  struct Known {
    const char* text;
    MenuItem item;
  };
  static constexpr Known kKnown[] = {
      {"&Undo", MenuItem::Undo}, {"&Redo", MenuItem::Redo},   {"Cu&t", MenuItem::Cut},
      {"&Copy", MenuItem::Copy}, {"&Paste", MenuItem::Paste}, {"Delete", MenuItem::Delete},
  };
  const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
  for (const Known& k : kKnown) {
    if (caption == QLineEdit::tr(k.text)) return k.item;
  }
  return MenuItem::Other;
}

// Presses a key on `box` as its menu item: the window's key preview and the
// box's handler see it as typed.
void PressKey(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  MenuKeyEvent press(box, key, modifiers, text);
  QCoreApplication::sendEvent(box, &press);
}

// Presses the control key of `code` (kCtrlKeys) on `box`.
void PressCtrlKey(QLineEdit* box, int code) {
  for (const CtrlKey& k : kCtrlKeys) {
    if (k.code == code) PressKey(box, k.key, Qt::ControlModifier, TextOf(code));
  }
}

void PutSelectionOnClipboard(const QLineEdit* box) {
  if (!box->hasSelectedText()) return;
  if (Platform* desktop = CurrentPlatform()) {
    desktop->SetClipboardText(S(box->selectedText()));
  } else {
    const_cast<QLineEdit*>(box)->copy();
  }
}

void RunMenuItem(QLineEdit* box, MenuItem item) {
  switch (item) {
    case MenuItem::Undo:
      PressCtrlKey(box, kKeyCtrlZ);
      break;
    case MenuItem::Redo:
      PressCtrlKey(box, kKeyCtrlY);
      break;
    case MenuItem::Paste:
      PressCtrlKey(box, kKeyCtrlV);
      break;
    case MenuItem::Cut:
      if (!box->hasSelectedText()) break;
      PutSelectionOnClipboard(box);
      PressKey(box, Qt::Key_Delete, Qt::NoModifier, QString());
      break;
    case MenuItem::Delete:
      if (box->hasSelectedText()) PressKey(box, Qt::Key_Delete, Qt::NoModifier, QString());
      break;
    case MenuItem::Copy:
      PutSelectionOnClipboard(box);
      break;
    case MenuItem::Other:
      break;
  }
}

}  // namespace

bool KeyPressHook::ShowContextMenu(QLineEdit* box, const QContextMenuEvent* event) {
  QMenu* menu = box->createStandardContextMenu();
  if (!menu) return false;
  QPointer<QLineEdit> target(box);
  for (QAction* action : menu->actions()) {
    const MenuItem item = ItemOf(action);
    if (item == MenuItem::Other) continue;
    // The line edit's own handling: the box's slots and its line control's.
    action->disconnect(box);
    for (QObject* part : box->children()) {
      if (part != menu) action->disconnect(part);
    }
    // The window's undo keys work whatever the box's own history holds.
    if (item == MenuItem::Undo || item == MenuItem::Redo) action->setEnabled(true);
    // After the menu has done with the click: the key's handlers may
    // process events or close the window.
    connect(
        action, &QAction::triggered, this,
        [target, item] {
          if (target) RunMenuItem(target, item);
        },
        Qt::QueuedConnection);
  }
  // The menu before is closed and done with its click by now.
  if (menu_) menu_->deleteLater();
  menu_ = menu;
  menu->popup(event->globalPos());
  return true;
}

void KeyPressHook::PasteOtherText(QLineEdit* box, const QString& text) {
  QPointer<QLineEdit> target(box);
  int code = kKeyCtrlV;
  {
    const PastedTextScope pasted(S(text));
    handler_(code);
  }
  if (!target) return;
  if (code == kKeyCtrlV) {
    TypeText(box, text);
  } else if (!IsControlKey(code)) {
    box->insert(TextOf(code));
  }
}

// As several characters of one key: each through the handler after the ones
// before it were typed in. Line ends and other control characters are no keys.
void KeyPressHook::TypeText(QLineEdit* box, const QString& text) {
  QPointer<QLineEdit> target(box);
  for (uint c : text.toUcs4()) {
    int code = static_cast<int>(c);
    if (IsControlKey(code)) continue;
    handler_(code);
    if (!target) return;
    if (IsControlKey(code)) continue;
    box->insert(TextOf(code));
  }
}

// One character: the handler decides, and the widget gets the original key,
// another character or nothing. Several characters at once are typed one
// after the other, each after the handler has seen the text the ones before
// it left.
bool KeyPressHook::FilterKey(QObject* watched, QKeyEvent* event) {
  const QList<int> codes = KeyAsciiCodes(*event);
  if (codes.isEmpty()) return false;
  QPointer<QObject> target(watched);
  if (codes.size() == 1) {
    int code = codes.front();
    handler_(code);
    if (!target) return true;
    if (code == codes.front()) return false;
    if (code != 0) {
      QKeyEvent replacement = KeyEventFor(code, *event);
      SendPast(watched, &replacement);
    }
    event->accept();
    return true;
  }
  for (int original : codes) {
    int code = original;
    handler_(code);
    if (!target) return true;
    if (code == 0) continue;
    QKeyEvent replacement = KeyEventFor(code, *event);
    SendPast(watched, &replacement);
    if (!target) return true;
  }
  event->accept();
  return true;
}

// Text an input method commits goes through the handler character by
// character; control codes the handler gives are not typed.
bool KeyPressHook::FilterInputMethod(QObject* watched, QInputMethodEvent* event) {
  const QList<uint> chars = event->commitString().toUcs4();
  if (chars.isEmpty()) return false;
  QPointer<QObject> target(watched);
  if (chars.size() == 1) {
    int code = static_cast<int>(chars.front());
    handler_(code);
    if (!target) return true;
    if (code == static_cast<int>(chars.front())) return false;
    QInputMethodEvent replacement(event->preeditString(), event->attributes());
    if (!IsControlKey(code)) {
      replacement.setCommitString(TextOf(code), event->replacementStart(), event->replacementLength());
    }
    SendPast(watched, &replacement);
    event->accept();
    return true;
  }
  bool first = true;
  for (uint c : chars) {
    int code = static_cast<int>(c);
    handler_(code);
    if (!target) return true;
    if (IsControlKey(code)) continue;
    QInputMethodEvent piece;
    if (first) {
      piece.setCommitString(TextOf(code), event->replacementStart(), event->replacementLength());
    } else {
      piece.setCommitString(TextOf(code));
    }
    first = false;
    SendPast(watched, &piece);
    if (!target) return true;
  }
  QInputMethodEvent rest(event->preeditString(), event->attributes());
  SendPast(watched, &rest);
  event->accept();
  return true;
}

void DropUnownedAltKeys() {
  static QPointer<UnownedAltKeys> filter;
  if (filter || !qApp) return;
  filter = new UnownedAltKeys(qApp);
  qApp->installEventFilter(filter);
}

KeyPressHook* OnKeyPress(QWidget* w, std::function<void(int&)> handler) {
  return new KeyPressHook(w, std::move(handler));
}

}  // namespace zel
