// Key-press handlers with the classic key codes.
//
// A handler receives the code of the character a key press types (KeyAscii):
// the character's code (for characters beyond ASCII, its Unicode code), 8 for
// Backspace, 13 for Enter, and 3, 22, 24, 26, 25 for Ctrl+C, V, X, Z, Y. The
// desktop's other keys for those commands give the same codes (Shift+Insert
// pastes, Shift+Delete cuts, Ctrl+Shift+Z redoes, Ctrl+Insert copies), and
// every key that takes text away gives 8 as Backspace does (Delete,
// Ctrl+Backspace, Ctrl+Delete), so that a handler hears of every edit before
// it is made. A handler may set the code to 0 to drop the key, or to another
// code to type that character instead; a key it leaves does what it does.
// Keys that neither type nor take away (arrows, Home, function keys, Tab,
// Escape, other Ctrl combinations) reach the widget without calling the
// handler. Text committed by an input method, or several characters from
// one key, go through the handler character by character, each after the
// ones before it have been typed.
//
// Text that reaches a line edit other than by keys goes through the handler
// too, so that a box's key rules hold for it. Every paste is handed to it as
// Ctrl+V (22), whichever way it comes: the paste keys (Ctrl+V, Shift+Insert),
// "Paste" of the context menu, the middle button's paste of the selection
// and text dropped on the box; the handler reads the pasted text with
// PastedText (platform.h), and may take or refuse it whole. A handler that
// leaves the code has the box paste as ever: the clipboard's text for the
// keys and the menu; the selection or the dropped text typed character by
// character.
//
// The line edit's context menu edits as its keys do. After the menu has
// closed, "Undo" and "Redo" press Ctrl+Z and Ctrl+Y, "Paste" Ctrl+V and
// "Delete" the Delete key, "Cut" copies the selection and then presses
// Delete: each goes to the window's key preview (key_preview.h) and to the
// handler as the key would, so a calculator's undo and its recording take
// them as they take the keys. "Copy" puts the selection on the desktop's
// clipboard. No item runs while the menu is still handling its click.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QWidget;

namespace zel {

class KeyPressHook : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(int& keyAscii)>;

  // Filters the key presses of `widget`; the hook is a child of the widget.
  KeyPressHook(QWidget* widget, Handler handler);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterKey(QObject* watched, QKeyEvent* event);
  bool FilterInputMethod(QObject* watched, QInputMethodEvent* event);
  // The line edit's own context menu, its items pressing the keys they stand for.
  bool ShowContextMenu(QLineEdit* box, const QContextMenuEvent* event);
  // A paste of other text than the clipboard's (the selection, a drop): the
  // handler gets Ctrl+V with `text` as the pasted text.
  void PasteOtherText(QLineEdit* box, const QString& text);
  // Text that comes otherwise than by keys, typed character by character.
  void TypeText(QLineEdit* box, const QString& text);
  // Sends an event of this hook's own to `watched`, past this filter.
  void SendPast(QObject* watched, QEvent* event);

  Handler handler_;
  const QEvent* replacement_ = nullptr;  // the event this hook sends itself
  // The newest context menu: kept until the next one opens, so that no menu
  // is freed while it handles its own click.
  QPointer<QMenu> menu_;
};

// Installs `handler` on the key presses of `w`.
KeyPressHook* OnKeyPress(QWidget* w, std::function<void(int&)> handler);

// The codes of the characters a key press types, as a handler receives them
// one by one; empty when the key types none. Alt and a character types none
// (DropUnownedAltKeys).
QList<int> KeyAsciiCodes(const QKeyEvent& event);

// Alt and a letter belong to the menu title, button or caption that
// underlines it; Qt hands one that nothing owns to the control with the
// focus, whose editing would type the letter. Installed once for the
// application at start-up: such a key types nothing into any text box,
// number box or list, whichever it reaches.
void DropUnownedAltKeys();

// True when `event`, arriving at `watched`, is a key that a context menu
// item pressed on that box: the window's key preview takes it as typed.
bool IsMenuKey(const QObject* watched, const QEvent* event);

}  // namespace zel
