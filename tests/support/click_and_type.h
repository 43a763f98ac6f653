// What a user does to enter a number: a real mouse click into a text box of
// an active window, then keys. The click lands left of the box's middle, at
// the text's start in a right-aligned box, where the caret would go.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace zel::testing_window {

// Shows and activates the window of `box` (once), so that a click gives the
// focus as on a desktop. False when the window could not be made active.
inline bool ActivateWindowOf(QWidget* box) {
  QWidget* window = box->window();
  if (!window->isVisible()) window->show();
  if (window->isActiveWindow()) return true;
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// Clicks into `box` with the left button and types `keys` (Latin-1).
inline void ClickAndType(QLineEdit* box, const QString& keys) {
  const QPoint at(box->width() / 4, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, at);
  QTest::keyClicks(box, keys);
}

}  // namespace zel::testing_window
