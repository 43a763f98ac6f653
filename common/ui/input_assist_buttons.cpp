#include "common/ui/input_assist_buttons.h"

#include <QLineEdit>

#include "common/ui/input_assist.h"
#include "platform/qt_text.h"

namespace zel {

void ShowAssistant(const AssistContext& ctx, AssistantKind kind, const std::string& torqueUnit, QWidget* owner) {
  switch (kind) {
    case AssistantKind::Length:
      ShowSunpouMod(ctx, owner);
      break;
    case AssistantKind::Plain:
      ShowSunpouMod2(ctx, owner);
      break;
    case AssistantKind::Torque:
      ShowSunpouMod3(ctx, torqueUnit, owner);
      break;
  }
}

void RunAssistButton(const AssistContext& ctx, const AssistHandOver& handOver, QLineEdit* box,
                     std::string& editOldText, QWidget* owner, const std::string& torqueUnit) {
  const std::string handed = HandOverToAssistant(ctx.Assist, handOver);
  // The undo step gives back the text the box showed: a blank box hands 0
  // over, which it never held.
  editOldText = box ? S(box->text()) : handed;
  ShowAssistant(ctx, handOver.kind, torqueUnit, owner);
  if (box == nullptr) return;
  box->setFocus(Qt::OtherFocusReason);
  if (auto text = AssistedBoxText(ctx.Assist, handOver.kind)) box->setText(Q(*text));
}

}  // namespace zel
