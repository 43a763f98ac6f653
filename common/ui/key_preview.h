// The key preview of a calculator window: the window's Form_KeyPress sees
// every key typed into any of its controls before the control does, with
// the classic key code (KeyAscii, as the controls' own key-press handlers
// get it), and may drop the key by setting the code to 0.
//
// The five Ctrl editing keys (Ctrl+C, V, X, Z, Y) reach the window even where
// a control would take them as its own shortcut, so that the window's undo
// keys work in a text box too. A key that a control leaves to its parents is
// previewed once; a key the program sends itself (a control's handler typing
// another character in place of a key) is not previewed again. The keys a
// text box's context menu presses for its items (Undo is Ctrl+Z) are
// previewed as typed.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zel {

class KeyPreview : public QObject {
 public:
  using Handler = std::function<void(int& KeyAscii)>;

  // Previews the keys of `window` and the widgets in it; the preview is a
  // child of the window.
  KeyPreview(QWidget* window, Handler handler);
  ~KeyPreview() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Inside(QObject* watched) const;

  QWidget* window_;
  Handler handler_;
};

// Installs `handler` as the key preview of `window`.
KeyPreview* PreviewKeys(QWidget* window, KeyPreview::Handler handler);

}  // namespace zel
