// Key-press handlers with the classic key codes.
//
// A handler receives the code of the character a key press types (KeyAscii):
// the character's code (for characters beyond ASCII, its Unicode code), 8 for
// Backspace, 13 for Enter, and 3, 22, 24, 26, 25 for Ctrl+C, V, X, Z, Y. It
// may set the code to 0 to drop the key, or to another code to type that
// character instead. Keys that type nothing (arrows, Delete, Home, function
// keys, Tab, Escape, other Ctrl combinations) reach the widget without calling
// the handler. Text committed by an input method, or several characters from
// one key, go through the handler character by character, each after the
// ones before it have been typed.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;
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
  // Sends an event of this hook's own to `watched`, past this filter.
  void SendPast(QObject* watched, QEvent* event);

  Handler handler_;
  const QEvent* replacement_ = nullptr;  // the event this hook sends itself
};

// Installs `handler` on the key presses of `w`.
KeyPressHook* OnKeyPress(QWidget* w, std::function<void(int&)> handler);

// The codes of the characters a key press types, as a handler receives them
// one by one; empty when the key types none.
QList<int> KeyAsciiCodes(const QKeyEvent& event);

}  // namespace zel
