// A screw or bearing window started in a fresh program folder holding the
// shipped thread tables, over the generic window rig: the platform double
// answers message boxes, the rig's script the modal dialogs.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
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

  // The three boxes left in `state` by keys (box `box`, or all of them for
  // 3), the program ended and started again: what it said on the way back
  // (nothing, when it reads what it wrote), and whether the boxes hold what
  // they were left with.
  struct Continued {
    std::vector<std::string> said;
    bool boxesAsLeft = false;
  };
  Continued LeaveAndContinue(const std::string& state, int box) {
    Continued c;
    if (!testing_window::ActivateWindowOf(w->TxtData[1])) return c;
    for (int i = 0; i < 3; ++i) {
      if ((box == 3 || i == box) && w->TxtData[static_cast<size_t>(i)]->isVisible()) {
        testing_window::ClickAndRetype(w->TxtData[static_cast<size_t>(i)], Q(state));
      }
    }
    const std::array<std::string, 3> left = w->BoxTexts();
    w->MnuEnd_Click();
    fake->messages.clear();
    if (!Restart(false)) return c;
    for (const auto& m : fake->messages) c.said.push_back(m.prompt);
    c.boxesAsLeft = w->BoxTexts() == left;
    return c;
  }

  void Type(int box, const std::string& text) { w->TxtData[static_cast<size_t>(box)]->setText(Q(text)); }
  std::string Box(int box) const { return S(w->TxtData[static_cast<size_t>(box)]->text()); }
  std::string Result(int row) const { return S(w->LblClc[static_cast<size_t>(row)]->text()); }
  std::string Unit(int label) const { return S(w->LblTan[static_cast<size_t>(label)]->text()); }
  int UndoCount() const { return w->Undo.UndoCount(); }
  int RedoCount() const { return w->Undo.RedoCount(); }

  std::unique_ptr<Window> w;
};

}  // namespace zel::testing_calc
