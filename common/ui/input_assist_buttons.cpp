#include "common/ui/input_assist_buttons.h"

#include <QLineEdit>

#include "common/ui/input_assist.h"
#include "platform/qt_text.h"

namespace zel {

void ShowAssistant(CommonState& st, AssistantKind kind, const std::string& torqueUnit, QWidget* owner) {
  switch (kind) {
    case AssistantKind::Length:
      ShowSunpouMod(st, owner);
      break;
    case AssistantKind::Plain:
      ShowSunpouMod2(st, owner);
      break;
    case AssistantKind::Torque:
      ShowSunpouMod3(st, torqueUnit, owner);
      break;
  }
}

void RunAssistButton(CommonState& st, const AssistHandOver& handOver, QLineEdit* box, std::string& editOldText,
                     QWidget* owner, const std::string& torqueUnit, const AssistantRunner& runner) {
  editOldText = HandOverToAssistant(st, handOver);
  runner(st, handOver.kind, torqueUnit, owner);
  if (box == nullptr) return;
  box->setFocus(Qt::OtherFocusReason);
  if (auto text = AssistedBoxText(st, handOver.kind)) box->setText(Q(*text));
}

}  // namespace zel
