// A window's data saved, changed and opened again by clicks, as a window
// test checks what a save keeps.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "common/message_style.h"
#include "tests/support/click_and_type.h"
#include "window_rig/window_rig.h"

namespace zel::testing_window {

// The window's data saved as `name` in the program folder with a click on
// `save`, `change` made (what the file must undo), and the file opened
// again with a click on `read`, its message answered.
inline void SaveChangeAndReadBack(WindowRig& rig, const std::string& name, QWidget* save, QWidget* read,
                                  const std::function<void()>& change) {
  const std::string path = rig.app + name;
  rig.fake->fileAnswers = {path};
  Click(save);
  change();
  rig.fake->msgAnswers = {vbOK};
  rig.fake->fileAnswers = {path};
  Click(read);
}

}  // namespace zel::testing_window
