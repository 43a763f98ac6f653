// A cam window of one program started in a fresh program folder holding the
// shipped report template, over the generic window rig: the platform double
// answers message boxes and file dialogs, the rig's script the modal
// dialogs. The data-file seam is a fake that notes what it was asked to read.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cam/app/cam_window.h"
#include "platform/qt_text.h"
#include "tests/support/window_rig.h"

namespace zel::testing_cam {

using cam::CamProgram;
using cam::CamWindow;
using testing_window::CancelDialog;
using testing_window::Choose;
using testing_window::ModalAnswer;

class Rig : public testing_window::WindowRig {
 public:
  explicit Rig(bool withTemplate = true)
      : WindowRig(withTemplate ? std::vector<testing_window::ShippedFile>{{"Template/Default.ZSC", "Template/Default.ZSC"}}
                               : std::vector<testing_window::ShippedFile>{}) {}

  // Creates the window of `program` and runs its load handler with the modal
  // answers given (unanswered start-up dialogs start from zero).
  bool Start(CamProgram program, std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<CamWindow>(st, program);
    w->StartEnv.appPath = app;
    w->StartEnv.dataHome = folder.path() + "home/";
    if (fakeRead) {
      w->ReadDataFile = [this](const std::string& f, std::string& name, std::string&) {
        readFolder = f;
        readName = name;
        return true;
      };
    }
    return w->Form_Load(commandLine);
  }

  // A second run of the same program over the same folders (a fresh state
  // but for what the files keep).
  bool Restart(CamProgram program, std::deque<ModalAnswer> answers = {}) {
    w.reset();
    st = ProgramState{};
    return Start(program, std::move(answers));
  }

  // Worked example A of the link-type cam: R 50, Rr 10, C 100, La 80, L1 40,
  // L2 60, L3 50, C2 30, Rc 12, counter-clockwise, segments 0–90° +10 and
  // 180–270° −10 (変形正弦) with a dwell between.
  void EnterExampleA() {
    const char* dims[] = {"50", "10", "100", "80", "40", "60", "50", "30", "12"};
    w->ChkCutter->setChecked(false);
    for (size_t i = 0; i < 9; ++i) w->TxtData[i]->setText(dims[i]);
    w->OptRot[1]->setChecked(true);
    w->ComboKcnt->setCurrentIndex(1);  // three segments
    w->ChkType->setChecked(false);
    w->TxtInit->setText("0");
    EnterThreeSegments({{{"0", "90", "10"}, {"90", "180", "0"}, {"180", "270", "-10"}}}, {5, 0, 5});
  }

  // The translating example: R 40, Rr 10, C 5, Rc 10, counter-clockwise,
  // segments 0–120° +20 and 180–300° −20 (サイクロイド) with a dwell between.
  void EnterTranslatingExample() {
    const char* dims[] = {"40", "10", "5", "10"};
    w->ChkCutter->setChecked(false);
    for (size_t i = 0; i < 4; ++i) w->TxtData[i]->setText(dims[i]);
    w->OptRot[1]->setChecked(true);
    w->ComboKcnt->setCurrentIndex(1);  // three segments
    w->ChkType->setChecked(false);
    w->TxtInit->setText("0");
    EnterThreeSegments({{{"0", "120", "20"}, {"120", "180", "0"}, {"180", "300", "-20"}}}, {3, 0, 3});
  }

  // Start, end and displacement texts and the curve of rows 1 to 3.
  void EnterThreeSegments(const std::array<std::array<const char*, 3>, 3>& rows, const std::array<int, 3>& curves) {
    for (size_t r = 0; r < 3; ++r) {
      w->TxtSang[r]->setText(rows[r][0]);
      w->TxtEang[r]->setText(rows[r][1]);
      w->TxtDist[r]->setText(rows[r][2]);
      w->ComboType[r]->setCurrentIndex(curves[r]);
    }
  }

  std::unique_ptr<CamWindow> w;
  // The data-file seam is a fake that notes what it was asked to read;
  // false keeps the window's own reader.
  bool fakeRead = true;
  std::string readFolder, readName;
};

}  // namespace zel::testing_cam
