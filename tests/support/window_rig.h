// The window rig (window_rig/window_rig.h), with the file and path helpers
// the window tests use beside it.
#pragma once

#include "common/message_style.h"
#include "common/program_state.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_paths.h"
#include "window_rig/window_rig.h"

namespace zel::testing_window {

// 終了 of a calculator rig's window, answering its close question with No,
// and the next start continued from the settings file it wrote: a fresh
// program state, the messages of that start alone kept. False when that
// start failed. The rig holds its window as `w` and starts it with
// Start(answers), as every calculator's rig does; `continueChoice` is the
// start-up dialog's button that continues (the linkage's is 3).
template <class CalculatorRig>
bool EndAndContinue(CalculatorRig& rig, int continueChoice = 1) {
  rig.fake->msgAnswers = {vbNo};
  rig.w->MnuEnd_Click();
  rig.fake->msgAnswers.clear();
  rig.w.reset();
  rig.st = ProgramState();
  rig.fake->messages.clear();
  return rig.Start({Choose(continueChoice)});
}

}  // namespace zel::testing_window
