// Pasting into a line edit as a user does: with the mouse, a right click on
// the box opens its context menu and a click on "Paste" (貼り付け) pastes,
// or the middle button pastes the desktop's selection; with the keys,
// Ctrl+V or Shift+Insert. The box's window must be shown for the menu. The
// text is put on both clipboards: Qt's, which enables the menu item, and the
// platform layer's, which the calculators' paste handlers read; the
// selection is the platform layer's.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "platform/fake_platform.h"
#include "platform/qt_text.h"

namespace zel::testing_window {

// The menu's paste item; nullptr when the menu has none.
inline QAction* PasteItem(QMenu* menu) {
  const QString accel = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* a : menu->actions()) {
    if (a->objectName() == QLatin1String("edit-paste") || a->text().endsWith(QLatin1Char('\t') + accel)) return a;
  }
  return nullptr;
}

// True when the menu opened and its paste item was clicked. The offscreen
// platform turns no right click into a context menu request, so the request
// a desktop sends for the click is sent here.
inline bool PasteByContextMenu(QLineEdit* box, const std::string& text, FakePlatform& fake) {
  fake.clipboard = text;
  QGuiApplication::clipboard()->setText(Q(text));
  const QPoint at = box->rect().center();
  QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, at);
  if (!QApplication::activePopupWidget()) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
  }
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* paste = PasteItem(menu);
  if (!paste || !paste->isEnabled()) {
    menu->close();
    return false;
  }
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
  QCoreApplication::processEvents();  // the paste follows the closing menu
  return true;
}

// Puts the tab pages the widget stands on in front.
inline void ShowTabsOf(QWidget* widget) {
  for (QWidget *child = widget, *parent = widget->parentWidget(); parent;
       child = parent, parent = parent->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget());
    if (tabs && qobject_cast<QStackedWidget*>(parent)) tabs->setCurrentWidget(child);
  }
}

// The same after showing the box's window, as the calculators' tests start
// their windows hidden, with the tab pages the box stands on in front.
inline bool ShowAndPaste(QLineEdit* box, const std::string& text, FakePlatform& fake) {
  ShowTabsOf(box);
  QWidget* window = box->window();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  return PasteByContextMenu(box, text, fake);
}

// The ways of pasting.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, MiddleButton };
inline constexpr PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu,
                                          PasteWay::MiddleButton};

inline const char* PasteWayName(PasteWay way) {
  switch (way) {
    case PasteWay::CtrlV: return "Ctrl+V";
    case PasteWay::ShiftInsert: return "Shift+Insert";
    case PasteWay::ContextMenu: return "context menu";
    case PasteWay::MiddleButton: return "middle button";
  }
  return "";
}

// Pastes `text` into `box` one way; false when the way could not be taken
// (the context menu did not open).
inline bool PasteBy(PasteWay way, QLineEdit* box, const std::string& text, FakePlatform& fake) {
  switch (way) {
    case PasteWay::CtrlV:
    case PasteWay::ShiftInsert:
      fake.clipboard = text;
      QGuiApplication::clipboard()->setText(Q(text));
      if (way == PasteWay::CtrlV) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      } else {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      }
      return true;
    case PasteWay::ContextMenu:
      return PasteByContextMenu(box, text, fake);
    case PasteWay::MiddleButton:
      fake.selection = text;
      QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
      fake.selection.reset();
      return true;
  }
  return false;
}

// The paste rule of a number box, every way of pasting: each text of
// `refused` leaves the box's text `start` as it was, with a beep, and
// `taken` then replaces it whole. The box's window is shown. What went
// wrong, or empty.
inline std::string CheckPasteRule(QLineEdit* box, const QString& start, const std::vector<std::string>& refused,
                                  const std::string& taken, FakePlatform& fake) {
  ShowTabsOf(box);
  QWidget* window = box->window();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowExposed(window)) return "window not shown";
  for (PasteWay way : kPasteWays) {
    const std::string how = std::string(" by ") + PasteWayName(way);
    for (const std::string& text : refused) {
      box->setText(start);
      const int beeps = fake.beeps;
      if (!PasteBy(way, box, text, fake)) return "no paste" + how;
      if (box->text() != start) return "\"" + text + "\" became \"" + S(box->text()) + "\"" + how;
      if (fake.beeps == beeps) return "no beep for \"" + text + "\"" + how;
    }
    box->setText(start);
    if (!PasteBy(way, box, taken, fake)) return "no paste" + how;
    if (box->text() != Q(taken)) return "\"" + taken + "\" became \"" + S(box->text()) + "\"" + how;
  }
  return {};
}

}  // namespace zel::testing_window
