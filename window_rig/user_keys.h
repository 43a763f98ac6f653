// What a user does with the keyboard and the mouse that the window tests
// and the walk both give the windows: a window made active for clicks and
// keys, text typed character by character as an input method gives it,
// and an entry of a list chosen by opening the list and clicking it.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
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

// Types `text` into `w` key by key as key events of its own characters, so
// that kanji, kana and full-width text reach it as a keyboard's input method
// gives them (QTest::keyClicks sends Latin-1 only).
inline void TypeCharacters(QWidget* w, const QString& text) {
  for (char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    const int key = c <= 0xFFFF ? int(QChar(static_cast<char16_t>(c)).toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
    QApplication::sendEvent(w, &release);
  }
}

// Opens the list of `box` (shown in an active window) with Alt+Down and
// clicks its entry `row`: one choice, as the mouse makes it. False when the
// list did not open or the click chose another.
inline bool ChooseRow(QComboBox* box, int row) {
  if (row < 0 || row >= box->count() || !box->isVisible()) return false;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = box->view();
  if (!list->isVisible()) return false;
  const QModelIndex entry = list->model()->index(row, box->modelColumn());
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  return !list->isVisible() && box->currentIndex() == row;
}

}  // namespace zel::testing_window
