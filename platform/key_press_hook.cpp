#include "platform/key_press_hook.h"

#include <QAction>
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
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr int kBack = 8;
constexpr int kEnter = 13;
constexpr int kCtrlV = 22;

struct CtrlKey {
  Qt::Key key;
  int code;
};
constexpr CtrlKey kCtrlKeys[] = {
    {Qt::Key_C, 3}, {Qt::Key_V, 22}, {Qt::Key_X, 24}, {Qt::Key_Z, 26}, {Qt::Key_Y, 25},
};

bool IsControlCode(int code) { return code < 0x20 || code == 0x7f; }

}  // namespace

// Ctrl gives only the five editing codes. A printable text with Alt or Meta
// held is still typed by Qt's editors, so it counts as characters.
QList<int> KeyAsciiCodes(const QKeyEvent& e) {
  // Every key the desktop pastes with (Shift+Insert too) is the paste key.
  if (e.matches(QKeySequence::Paste)) return {kCtrlV};
  const Qt::KeyboardModifiers mods = e.modifiers();
  const Qt::KeyboardModifiers held = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (held == Qt::ControlModifier) {
    for (const CtrlKey& ck : kCtrlKeys) {
      if (e.key() == ck.key) return {ck.code};
    }
    return {};
  }
  if (held == Qt::NoModifier) {
    if (e.key() == Qt::Key_Backspace) return {kBack};
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return {kEnter};
  }
  QList<int> codes;
  for (uint c : e.text().toUcs4()) {
    if (IsControlCode(static_cast<int>(c))) return {};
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
  if (code == kBack) {
    return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, text, original.isAutoRepeat());
  }
  if (code == kEnter) {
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
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || box->isReadOnly()) return false;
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

namespace {

// The paste item of a line edit's standard context menu: Qt names the
// items after their icons; the accelerator the item shows is the fallback.
bool IsPasteItem(const QAction* action) {
  if (action->objectName() == QLatin1String("edit-paste")) return true;
  const QString accel = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  return !accel.isEmpty() && action->text().endsWith(QLatin1Char('\t') + accel);
}

}  // namespace

bool KeyPressHook::ShowContextMenu(QLineEdit* box, const QContextMenuEvent* event) {
  QMenu* menu = box->createStandardContextMenu();
  if (!menu) return false;
  QPointer<QLineEdit> target(box);
  for (QAction* action : menu->actions()) {
    if (!IsPasteItem(action)) continue;
    action->disconnect(box);
    // After the menu has done with the click: a handler may process events,
    // which would delete the closed menu under its own feet.
    connect(
        action, &QAction::triggered, this,
        [this, target] {
          if (target) PasteAsKey(target);
        },
        Qt::QueuedConnection);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  return true;
}

void KeyPressHook::PasteAsKey(QLineEdit* box) {
  QPointer<QLineEdit> target(box);
  int code = kCtrlV;
  handler_(code);
  if (!target) return;
  if (code == kCtrlV) {
    box->paste();
  } else if (code != 0 && !IsControlCode(code)) {
    box->insert(TextOf(code));
  }
}

void KeyPressHook::PasteOtherText(QLineEdit* box, const QString& text) {
  QPointer<QLineEdit> target(box);
  int code = kCtrlV;
  {
    const PastedTextScope pasted(S(text));
    handler_(code);
  }
  if (!target) return;
  if (code == kCtrlV) {
    TypeText(box, text);
  } else if (code != 0 && !IsControlCode(code)) {
    box->insert(TextOf(code));
  }
}

// As several characters of one key: each through the handler after the ones
// before it were typed in. Line ends and other control characters are no keys.
void KeyPressHook::TypeText(QLineEdit* box, const QString& text) {
  QPointer<QLineEdit> target(box);
  for (uint c : text.toUcs4()) {
    int code = static_cast<int>(c);
    if (IsControlCode(code)) continue;
    handler_(code);
    if (!target) return;
    if (code == 0 || IsControlCode(code)) continue;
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
    if (code != 0 && !IsControlCode(code)) {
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
    if (code == 0 || IsControlCode(code)) continue;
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

KeyPressHook* OnKeyPress(QWidget* w, std::function<void(int&)> handler) {
  return new KeyPressHook(w, std::move(handler));
}

}  // namespace zel
