// What the shaft window's ">" buttons hand to their input assistants: the
// label of the value (with the row's unit caption for the loads), the box's
// value and whether negative values are allowed.
#pragma once

#include <string_view>

#include "common/input_assist.h"

namespace zel {

// The length buttons BtnGetSunpou(0..2): node X, outer and inner diameter.
AssistHandOver LengthButtonHandOver(int index, std::string_view boxText);
// The load buttons BtnGetSunpou2(0..3): concentrated load, distributed load
// at the node, bending moment, distributed load of the element;
// `unitCaption` is the caption of the row's unit label.
AssistHandOver LoadButtonHandOver(int index, std::string_view boxText, std::string_view unitCaption);
// The torque button BtnGetSunpou3.
AssistHandOver TorqueButtonHandOver(std::string_view boxText, std::string_view unitCaption);

}  // namespace zel
