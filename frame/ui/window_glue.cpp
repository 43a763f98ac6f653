#include "frame/ui/window_glue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <list>
#include <utility>
#include <vector>

#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "common/ui/wheel_hook.h"
#include "frame/calc_memory.h"
#include "frame/ui/memory_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// Runs a function for one kind of event of one widget; `consume` decides
// from the function's answer whether the widget still gets the event.
class EventHook : public QObject {
 public:
  EventHook(QWidget* w, QEvent::Type type, std::function<bool(QEvent*)> run)
      : QObject(w), type_(type), run_(std::move(run)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == type_ && run_(event);
  }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent*)> run_;
};

// While it lives, no widget of the program is told that it gains or loses
// the focus.
class FocusEventsHeld : public QObject {
 public:
  FocusEventsHeld() { QCoreApplication::instance()->installEventFilter(this); }
  ~FocusEventsHeld() override { QCoreApplication::instance()->removeEventFilter(this); }
  FocusEventsHeld(const FocusEventsHeld&) = delete;
  FocusEventsHeld& operator=(const FocusEventsHeld&) = delete;
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    return type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::FocusAboutToChange;
  }
};

}  // namespace

void OnClose(QWidget* window, std::function<bool()> formUnload) {
  new EventHook(window, QEvent::Close, [formUnload = std::move(formUnload)](QEvent* event) {
    if (!formUnload()) return false;
    event->ignore();
    return true;
  });
}

void OnResize(QWidget* window, std::function<void()> formResize) {
  new EventHook(window, QEvent::Resize, [formResize = std::move(formResize)](QEvent*) {
    formResize();
    return false;
  });
}

void ConnectViewPicture(QWidget* window, WheelZoomTarget* wheel, PictureBox* picture, ViewController& view,
                        std::function<void()> redraw) {
  QObject::connect(picture, &PictureBox::MouseDown, window,
                   [&view](int b, int s, double x, double y) { view.Pic1_MouseDown(b, s, x, y); });
  QObject::connect(picture, &PictureBox::MouseMove, window,
                   [&view](int b, int s, double x, double y) { view.Pic1_MouseMove(b, s, x, y); });
  QObject::connect(picture, &PictureBox::MouseUp, window,
                   [&view](int b, int s, double x, double y) { view.Pic1_MouseUp(b, s, x, y); });
  QObject::connect(picture, &PictureBox::Resized, window, std::move(redraw));
  InstallWheelHook(window, wheel);
}

void OnSurfaceMouseMove(QWidget* surface, std::function<void()> handler) {
  surface->setMouseTracking(true);  // moves without a button held count too
  new EventHook(surface, QEvent::MouseMove, [handler = std::move(handler)](QEvent*) {
    handler();
    return false;
  });
}

void UndoRedoKeyPress(int& KeyAscii, const std::function<void(char direction)>& undoRedo) {
  if (KeyAscii == 26) {
    undoRedo('U');
    KeyAscii = 0;
  } else if (KeyAscii == 25) {
    undoRedo('R');
    KeyAscii = 0;
  }
}

namespace {

// Where the user is while a step is put back. When the put back rewrites
// in passing the box the user is in (a page of rows turned back, a switch
// that gives the box another quantity), the next key replaces the text it
// now shows, as in a box entered anew, instead of running on from a caret
// set into a value the user never typed there. The step's own box, which
// ends showing the value put back, keeps its caret: the user goes on typing
// where the undo left off. When the put back brings back a page and leaves
// the focus on a button the user did not press, the focus goes to the tabs
// put back, not to whichever button comes next in the window.
class UserFocusWatch {
 public:
  UserFocusWatch(QWidget* window, const std::string& value, char direction)
      : focus_(QApplication::focusWidget()),
        box_(qobject_cast<QLineEdit*>(focus_.data())),
        value_(Q(value).trimmed()),
        write_(direction == 'u') {
    if (box_) shown_ = box_->text();
    for (QTabWidget* tab : window->findChildren<QTabWidget*>()) pages_.emplace_back(tab, tab->currentIndex());
  }
  ~UserFocusWatch() {
    QWidget* now = QApplication::focusWidget();
    if (box_ && now == box_ && box_->text() != shown_ && (write_ || box_->text().trimmed() != value_)) {
      box_->selectAll();
    }
    if (now == focus_ || !qobject_cast<QAbstractButton*>(now) || qobject_cast<QRadioButton*>(now) ||
        qobject_cast<QCheckBox*>(now)) {
      return;
    }
    for (const auto& [tab, page] : pages_) {
      if (tab && tab->currentIndex() != page) {
        tab->tabBar()->setFocus();
        return;
      }
    }
  }
  UserFocusWatch(const UserFocusWatch&) = delete;
  UserFocusWatch& operator=(const UserFocusWatch&) = delete;

 private:
  QPointer<QWidget> focus_;
  QPointer<QLineEdit> box_;
  QString value_;
  bool write_;
  QString shown_;
  std::vector<std::pair<QPointer<QTabWidget>, int>> pages_;
};

}  // namespace

UndoPutBack PutBackInPlace(QWidget* window, UndoPutBack putBack) {
  return [window, putBack = std::move(putBack)](int item, int index, const std::string& value, char direction) {
    const UserFocusWatch user(window, value, direction);
    if (direction != 'u') {
      putBack(item, index, value, direction);
      return;
    }
    // The focus the window moves in passing comes back, and neither move
    // runs a box's focus handlers: the user's box keeps its caret and its
    // leaving handler does not run, nor does the passed box select its text.
    const FocusEventsHeld held;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    std::vector<std::pair<QPointer<QTabWidget>, int>> pages;
    std::list<QSignalBlocker> quiet;
    for (QTabWidget* tab : window->findChildren<QTabWidget*>()) {
      pages.emplace_back(tab, tab->currentIndex());
      quiet.emplace_back(tab);
    }
    putBack(item, index, value, direction);
    for (const auto& [tab, page] : pages) {
      if (tab && tab->currentIndex() != page) tab->setCurrentIndex(page);
    }
    if (focus) focus->setFocus();
  };
}

void PutBackPage(QTabWidget* tabs, int page) {
  if (page < 0 || page >= tabs->count()) return;
  tabs->setCurrentIndex(page);
  tabs->tabBar()->setFocus();
}

DocumentHooks WindowDocumentHooks(const WindowDocumentParts& parts) {
  DocumentHooks h;
  QWidget* window = parts.Window;
  h.SetCaption = [window](const std::string& caption) { window->setWindowTitle(Q(caption)); };
  h.Close = [window] { window->close(); };
  h.OpenDoneMessage = CommandLineReadMessage;
  // A save takes every named number box of the window.
  h.InputsTaken = [window] { return NumberBoxesTaken(window); };
  if (parts.Memory || parts.FirstTab) {
    h.AfterRead = [parts] {
      if (parts.FirstTab) (*parts.FirstTab)->setCurrentIndex(0);
      if (!parts.Memory) return;
      parts.Memory->ClearHighlight(parts.DisableMc);
      (*parts.MemoryView)->ShowMemoryView();
    };
  }
  if (UndoEngine* undo = parts.Undo) {
    h.AfterOpen = [undo] {
      undo->UndoRecording = -1;
      undo->InitUndo();
    };
    h.Reset = [undo, reset = parts.ResetData] {
      if (reset) reset();
      undo->InitUndo();
    };
  }
  return h;
}

ReportRect WindowPlaceTwips(const QWidget* window) {
  return {PixelsToTwips(window->x()), PixelsToTwips(window->y()), PixelsToTwips(window->width()),
          PixelsToTwips(window->height())};
}

ReportRect ClientPlaceTwips(const QWidget* window) {
  const QRect g = window->geometry();
  return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())};
}

std::optional<std::string> SelectedOptionText(std::span<QRadioButton* const> set) {
  for (size_t i = 0; i < set.size(); ++i) {
    if (set[i]->isChecked()) return std::to_string(i);
  }
  return std::nullopt;
}

}  // namespace zel
