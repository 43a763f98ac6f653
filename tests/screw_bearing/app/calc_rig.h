// A screw or bearing window started in a fresh program folder holding the
// shipped thread tables, over the generic window rig: the platform double
// answers message boxes, the rig's script the modal dialogs.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_text.h"
#include "tests/support/click_and_type.h"
#include "tests/support/window_rig.h"

namespace zel::testing_calc {

template <class Window>
class Rig : public testing_window::WindowRig {
 public:
  Rig()
      : WindowRig({{"Default/Neji_Nami.CSV", "Neji_Nami.CSV"}, {"Default/Neji_Hoso.CSV", "Neji_Hoso.CSV"}}) {}

  bool Start() {
    w = std::make_unique<Window>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load();
  }
  // Ends with End (the settings written) and starts a new window.
  bool Restart(bool saveFirst = true) {
    if (saveFirst) w->MnuEnd_Click();
    w.reset();
    // A fresh program: nothing of the last run but its files.
    st.StartUp = StartUpState();
    st.Report = ReportState();
    st.Assist = InputAssistState();
    return Start();
  }

  // The boxes shown left in `state` by keys (box `box`, or all of them for
  // 3), the program ended and started again: what went wrong on the way
  // back (a message, a box not as it was left, the mode not kept), none
  // when the program reads what it wrote.
  std::vector<std::string> LeaveAndContinue(const std::string& state, int box) {
    if (!testing_window::ActivateWindowOf(w->TxtData[1])) return {"the window is not active"};
    for (int i = 0; i < 3; ++i) {
      if ((box == 3 || i == box) && w->TxtData[static_cast<size_t>(i)]->isVisible()) {
        testing_window::ClickAndRetype(w->TxtData[static_cast<size_t>(i)], Q(state));
      }
    }
    const std::array<std::string, 3> left = w->BoxTexts();
    const int mode = w->CalcMode;
    w->MnuEnd_Click();
    fake->messages.clear();
    if (!Restart(false)) return {"the next start ended"};
    std::vector<std::string> wrong;
    for (const auto& m : fake->messages) wrong.push_back("said " + m.prompt);
    if (w->BoxTexts() != left) wrong.push_back("a box is not as it was left");
    if (w->CalcMode != mode) wrong.push_back("the mode is not kept");
    return wrong;
  }

  void Type(int box, const std::string& text) { w->TxtData[static_cast<size_t>(box)]->setText(Q(text)); }
  std::string Box(int box) const { return S(w->TxtData[static_cast<size_t>(box)]->text()); }
  std::string Result(int row) const { return S(w->LblClc[static_cast<size_t>(row)]->text()); }
  std::string Unit(int label) const { return S(w->LblTan[static_cast<size_t>(label)]->text()); }
  int UndoCount() const { return w->Undo.UndoCount(); }
  int RedoCount() const { return w->Undo.RedoCount(); }

  std::unique_ptr<Window> w;
};

// LeaveAndContinue over every mode of `modes`, a blank and a point alone,
// each box and all three, each from a window `start` made: what went wrong
// where.
template <class Window>
std::vector<std::string> BoxesNotKept(int modes, const std::function<void(Rig<Window>&)>& start) {
  std::vector<std::string> wrong;
  for (int mode = 0; mode < modes; ++mode) {
    for (const char* state : {"", "."}) {
      for (int box = 0; box <= 3; ++box) {
        Rig<Window> rig;
        start(rig);
        if (!rig.w) return {"the program did not start"};
        rig.w->OptClc[static_cast<size_t>(mode)]->setChecked(true);
        for (const std::string& what : rig.LeaveAndContinue(state, box)) {
          wrong.push_back("mode " + std::to_string(mode) + ", 「" + state + "」 in box " + std::to_string(box) + ": " +
                          what);
        }
      }
    }
  }
  return wrong;
}

}  // namespace zel::testing_calc
