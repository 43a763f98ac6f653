#include "common/ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/key_press_hook.h"

namespace zel {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  // An application filter sees a key before the filters and the handling of
  // the control it goes to.
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::Inside(QObject* watched) const {
  auto* w = qobject_cast<QWidget*>(watched);
  return w && (w == window_ || window_->isAncestorOf(w));
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      const auto held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
      if (held == Qt::ControlModifier && Inside(watched) && !KeyAsciiCodes(*key).isEmpty()) {
        event->accept();  // delivered as a key press, not taken as a shortcut
      }
      return false;
    }
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  // A key from the keyboard is spontaneous where it first arrives; Qt hands
  // it on to the parents as a sent event, and a control's handler sends the
  // character it types in place of a key. Neither is previewed again. A key
  // that a box's context menu presses for its item is typed on that box.
  const bool typed = event->spontaneous() || IsMenuKey(watched, event);
  if (!typed || !Inside(watched)) return false;
  const QList<int> codes = KeyAsciiCodes(*static_cast<QKeyEvent*>(event));
  // A key that types several characters is dropped when any of them is.
  bool dropped = false;
  for (int code : codes) {
    int KeyAscii = code;
    handler_(KeyAscii);
    dropped = dropped || KeyAscii == 0;
  }
  if (!dropped) return false;
  event->accept();
  return true;
}

KeyPreview* PreviewKeys(QWidget* window, KeyPreview::Handler handler) {
  return new KeyPreview(window, std::move(handler));
}

}  // namespace zel
