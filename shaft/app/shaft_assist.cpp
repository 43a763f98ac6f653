#include "shaft/app/shaft_assist.h"

#include <array>
#include <string>

#include "common/textio.h"

namespace zel {

namespace {

struct ButtonRow {
  const char* label;
  int minusOK;
};

constexpr std::array<ButtonRow, 3> kLengthButtons{{{"Ｘ座標", -1}, {"軸外径", 0}, {"軸内径", 0}}};
constexpr std::array<const char*, 4> kLoadButtons{"集中荷重", "分布荷重", "曲げﾓｰﾒﾝﾄ荷重", "節点間等分布荷重"};

}  // namespace

AssistHandOver LengthButtonHandOver(int index, std::string_view boxText) {
  const ButtonRow& row = kLengthButtons.at(static_cast<size_t>(index));
  return {AssistantKind::Length, row.label, Val(boxText), row.minusOK};
}

AssistHandOver LoadButtonHandOver(int index, std::string_view boxText, std::string_view unitCaption) {
  return {AssistantKind::Plain, std::string(kLoadButtons.at(static_cast<size_t>(index))) + std::string(unitCaption),
          Val(boxText), -1};
}

AssistHandOver TorqueButtonHandOver(std::string_view boxText, std::string_view unitCaption) {
  return {AssistantKind::Torque, "ねじりﾓｰﾒﾝﾄ荷重" + std::string(unitCaption), Val(boxText), -1};
}

}  // namespace zel
