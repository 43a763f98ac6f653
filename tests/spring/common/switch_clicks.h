// What a user does around a switch of a spring window: the page of a
// control brought to the front, a real click on an option, a number retyped
// key by key; and the numbers the round trips of the switches are tried on.
#pragma once

#include <QLineEdit>
#include <QTest>

#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"

namespace zel::testing_window {

// Small (a servo's), ordinary and many-digit numbers.
inline constexpr const char* kRoundTripNumbers[] = {"0.0000012", "12.3456", "123456.789012345"};

// Brings the tab page of `w` to the front in the active window.
inline bool ShowPageOf(QWidget* w) {
  ShowTabsOf(w);
  return ActivateWindowOf(w);
}

// A click on the option (or button) `w` on its page.
inline void ClickOnPage(QWidget* w) {
  ShowPageOf(w);
  Click(w);
}

// `box` retyped with `keys` on its page.
inline void RetypeOnPage(QLineEdit* box, const char* keys) {
  ShowPageOf(box);
  ClickAndRetype(box, keys);
}

}  // namespace zel::testing_window
