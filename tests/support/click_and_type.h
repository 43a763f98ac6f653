// What a user does to enter a number: a real mouse click into a text box of
// an active window, then keys. The click lands left of the box's middle, at
// the text's start in a right-aligned box, where the caret would go.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "window_rig/user_keys.h"

namespace zel::testing_window {

// Clicks into `box` with the left button and types `keys` (Latin-1).
inline void ClickAndType(QLineEdit* box, const QString& keys) {
  const QPoint at(box->width() / 4, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, at);
  QTest::keyClicks(box, keys);
}

// Clicks into `box`, goes to the end of its text, takes the text away with
// Backspace key by key and types `keys`: each key is a change of its own.
inline void ClickAndRetype(QLineEdit* box, const QString& keys) {
  const QPoint at(box->width() / 4, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, at);
  QTest::keyClick(box, Qt::Key_End);
  for (qsizetype i = box->text().size(); i > 0; --i) QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, keys);
}

// Clicks into `box` and types `text` key by key as key events of its own
// characters (TypeCharacters).
inline void ClickAndTypeText(QLineEdit* box, const QString& text) {
  const QPoint at(box->width() / 4, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, at);
  TypeCharacters(box, text);
}

// A left click in the middle of `w` (a button, an option, a check box): on
// its caption's first letters, where a click always lands on the control.
inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

// Opens `menu` of the active window's menu bar `bar` with a click on its
// title and clicks its item `item`, as the mouse chooses a menu item. False
// when the menu did not open.
inline bool ClickMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  return true;
}

// A wheel notch over `w` at `at`, as the window system delivers it, so that
// what `w` leaves unused goes on to its parents; positive turns away from
// the user (a table scrolls up, a picture zooms in).
inline void Wheel(QWidget* w, QPoint at, int notch) {
  QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, notch), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(w, &e);
}

// Opens the list of `box` (shown in an active window) with Alt+Down and
// clicks its entry `text`: one choice, as the mouse makes it. False when the
// list has no such entry or the click chose another.
inline bool ChooseEntry(QComboBox* box, const QString& text) {
  const int row = box->findText(text);
  return row >= 0 && ChooseRow(box, row);
}

}  // namespace zel::testing_window
