// Pasting into a line edit as a user does with the mouse: a right click on
// the box opens its context menu, a click on "Paste" (貼り付け) pastes. The
// box's window must be shown. The text is put on both clipboards: Qt's,
// which enables the menu item, and the platform layer's, which the
// calculators' paste handlers read.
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

}  // namespace zel::testing_window
