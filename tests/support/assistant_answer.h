// Answers an input assistant window through its handlers, as the user would,
// and tells what the window showed: for tests that reach an assistant
// through the modal seam.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "common/input_assist.h"
#include "common/ui/input_assist.h"
#include "platform/qt_text.h"

namespace zel::testing_window {

// Which assistant showed, its title (the label, the value handed over and
// whether negatives are refused), and the torque assistant's unit and
// cancelling torque.
struct AssistantShown {
  AssistantKind kind = AssistantKind::Plain;
  std::string title;
  std::string torqueUnit;
  std::string cancelTorque;
};

// "OK" types `value` into the value box and applies it, "SOUSAI" applies the
// cancelling torque, anything else cancels.
inline AssistantShown AnswerAssistant(QDialog& d, const std::string& outcome, double value) {
  auto& assistant = dynamic_cast<InputAssistant&>(d);
  auto* torque = dynamic_cast<SunpouMod3*>(&d);
  AssistantShown shown;
  shown.kind = dynamic_cast<SunpouMod*>(&d) ? AssistantKind::Length
               : torque                     ? AssistantKind::Torque
                                            : AssistantKind::Plain;
  shown.title = S(assistant.windowTitle());
  if (torque) {
    shown.torqueUnit = S(torque->LblMomentTan->text());
    shown.cancelTorque = S(torque->LblSousaiTrq->text());
  }
  if (outcome == "OK") {
    assistant.TxtKijun->setText(Q(GeneralText(value)));
    assistant.BtnRet_Click(2);
  } else if (outcome == "SOUSAI" && torque) {
    torque->BtnSousai_Click();
  } else {
    assistant.BtnCancel_Click();
  }
  return shown;
}

}  // namespace zel::testing_window
