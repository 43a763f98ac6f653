// The ">" buttons beside a calculator's input boxes: each hands the box's
// value to an input assistant, shows it modally, gives the focus back to the
// box and, when a value was applied, writes it into the box, whose own change
// handling then takes it into the model and records the undo step.
#pragma once

#include <string>

#include "common/input_assist.h"

class QLineEdit;
class QWidget;

namespace zel {

// Shows the assistant of a kind modally (through RunModal) on the hand-over
// variables.
void ShowAssistant(const AssistContext& ctx, AssistantKind kind, const std::string& torqueUnit, QWidget* owner);

// One button press: SunLabel, SunValue and SunMinusOK from `handOver`,
// `editOldText` = the box's text (the undo record's old value), the
// assistant, the focus back to `box`, and the box's new text when the
// assistant applied one (the cancelling torque after "SOUSAI").
// For the torque assistant `torqueUnit` is the unit caption it shows and
// SunCancelTorque must be set before.
void RunAssistButton(const AssistContext& ctx, const AssistHandOver& handOver, QLineEdit* box,
                     std::string& editOldText, QWidget* owner, const std::string& torqueUnit = {});

}  // namespace zel
