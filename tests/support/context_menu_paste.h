// A line edit's context menu as a user works it: a right click on the box
// opens it and a click on an item chooses it (ChooseFromMenu).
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

// The items of a line edit's context menu, by the line edit's own captions
// (translated as it translates them: 元に戻す, 切り取り, …).
enum class MenuChoice { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

inline const char* MenuChoiceCaption(MenuChoice choice) {
  switch (choice) {
    case MenuChoice::Undo: return "&Undo";
    case MenuChoice::Redo: return "&Redo";
    case MenuChoice::Cut: return "Cu&t";
    case MenuChoice::Copy: return "&Copy";
    case MenuChoice::Paste: return "&Paste";
    case MenuChoice::Delete: return "Delete";
    case MenuChoice::SelectAll: return "Select All";
  }
  return "";
}

// The menu's item; nullptr when the menu has none.
inline QAction* ContextMenuItem(QMenu* menu, MenuChoice choice) {
  const QString caption = QLineEdit::tr(MenuChoiceCaption(choice));
  for (QAction* a : menu->actions()) {
    if (a->text().section(QLatin1Char('\t'), 0, 0) == caption) return a;
  }
  return nullptr;
}

// Opens the box's context menu with a right click. The offscreen platform
// turns no right click into a context menu request, so the request a
// desktop sends for the click is sent here. Null when no menu opened.
inline QMenu* OpenContextMenu(QLineEdit* box) {
  const QPoint at = box->rect().center();
  QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, at);
  if (!QApplication::activePopupWidget()) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
  }
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the box's menu and clicks `choice`, then lets what follows the
// closing menu run. False when the menu did not open or the item was not
// there or not enabled (the menu is closed then). As on a desktop, the
// window is active again when the menu has closed, the focus where it was:
// the offscreen platform leaves no window active after a popup.
inline bool ChooseFromMenu(QLineEdit* box, MenuChoice choice) {
  QWidget* window = box->window();
  const bool active = window->isActiveWindow();
  QMenu* menu = OpenContextMenu(box);
  if (!menu) return false;
  QAction* item = ContextMenuItem(menu, choice);
  const bool chosen = item && item->isEnabled();
  if (chosen) {
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  } else {
    menu->close();
  }
  QCoreApplication::processEvents();
  if (active && !window->isActiveWindow()) {
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
  }
  return chosen;
}

// True when the menu opened and its paste item was clicked.
inline bool PasteByContextMenu(QLineEdit* box, const std::string& text, FakePlatform& fake) {
  fake.clipboard = text;
  QGuiApplication::clipboard()->setText(Q(text));
  return ChooseFromMenu(box, MenuChoice::Paste);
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
