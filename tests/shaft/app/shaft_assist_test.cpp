// What the shaft window's ">" buttons hand to their assistants.
#include "shaft/app/shaft_assist.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zel {
namespace {

TEST(AssistButtons, WhatEachButtonHandsOver) {
  struct Row {
    AssistHandOver got;
    AssistantKind kind;
    const char* label;
    int minusOK;
  };
  const Row rows[] = {
      {LengthButtonHandOver(0, "120"), AssistantKind::Length, "Ｘ座標", -1},
      {LengthButtonHandOver(1, "120"), AssistantKind::Length, "軸外径", 0},
      {LengthButtonHandOver(2, "120"), AssistantKind::Length, "軸内径", 0},
      {LoadButtonHandOver(0, "120", "(N)"), AssistantKind::Plain, "集中荷重(N)", -1},
      {LoadButtonHandOver(1, "120", "(N/mm)"), AssistantKind::Plain, "分布荷重(N/mm)", -1},
      {LoadButtonHandOver(2, "120", "(N･mm)"), AssistantKind::Plain, "曲げﾓｰﾒﾝﾄ荷重(N･mm)", -1},
      {LoadButtonHandOver(3, "120", "(kgf/mm)"), AssistantKind::Plain, "節点間等分布荷重(kgf/mm)", -1},
      {TorqueButtonHandOver("120", "(kgf･mm)"), AssistantKind::Torque, "ねじりﾓｰﾒﾝﾄ荷重(kgf･mm)", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    EXPECT_EQ(r.got.kind, r.kind);
    EXPECT_EQ(r.got.label, r.label);
    EXPECT_EQ(r.got.minusOK, r.minusOK);
    EXPECT_EQ(r.got.value, 120);
  }
  EXPECT_EQ(LengthButtonHandOver(1, "abc").value, 0);  // no number in the box
  EXPECT_EQ(LoadButtonHandOver(0, "12.5kg", "").value, 12.5);
  EXPECT_THROW(LengthButtonHandOver(3, "1"), std::out_of_range);
}

}  // namespace
}  // namespace zel
