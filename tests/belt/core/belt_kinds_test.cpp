// The belt kind table: a heading skipped, the flat belt after the kinds, at
// most 100 kinds, and names listed in full-width form.
#include <gtest/gtest.h>

#include "belt/core/belt_kinds.h"

using namespace zel;

TEST(BeltKinds, HeadingSkippedAndFlatBeltAppended) {
  std::string csv = "名称,ピッチ,補正\r\n";
  for (int k = 0; k < 15; ++k) csv += "K" + std::to_string(k) + "," + std::to_string(k + 1) + ",0.5\r\n";
  BeltModel m;
  ParseBeltKinds(csv, m);
  EXPECT_EQ(m.BeltKindCount, 15);
  EXPECT_EQ(m.BeltKindName[0], "Ｋ０");
  EXPECT_EQ(m.BeltKindPitch[14], 15);
  EXPECT_EQ(m.BeltKindCorr[14], 0.5);
  EXPECT_EQ(m.BeltKindName[15], "平ベルト");
  EXPECT_EQ(m.BeltKindPitch[15], 0);
}

TEST(BeltKinds, AtMostAHundredKinds) {
  std::string csv;
  for (int k = 0; k < 120; ++k) csv += "k,2\n";
  BeltModel m;
  ParseBeltKinds(csv, m);
  EXPECT_EQ(m.BeltKindCount, 100);
  EXPECT_EQ(m.BeltKindName[100], "平ベルト");
}

TEST(BeltKinds, NoUsableLine) {
  BeltModel m;
  ParseBeltKinds("name,pitch\r\nx,0\r\ny,-2\r\n", m);
  EXPECT_EQ(m.BeltKindCount, 0);
}

TEST(BeltKinds, LinesWithTextsWhereNumbersBelongArePassedOver) {
  // The chain table's title lines and a text as the correction take no kind;
  // a pitch must be a number as a whole ("5mm" is not one).
  BeltModel m;
  ParseBeltKinds("ISO,p(mm),d1(mm)\r\nA,5mm,1\r\nB,5,p\r\nC,8,\r\nD, 2.5 ,0.6\r\n", m);
  ASSERT_EQ(m.BeltKindCount, 2);
  EXPECT_EQ(m.BeltKindName[0], "Ｃ");
  EXPECT_EQ(m.BeltKindCorr[0], 0);
  EXPECT_EQ(m.BeltKindPitch[1], 2.5);
  EXPECT_EQ(m.BeltKindName[2], "平ベルト");
}

TEST(BeltKinds, FullWidthNames) {
  EXPECT_EQ(ToFullWidth("ﾀｲﾐﾝｸﾞﾍﾞﾙﾄ S8M-1"), "タイミングベルト　Ｓ８Ｍ－１");
  EXPECT_EQ(ToFullWidth("ﾊﾟﾜｰﾞ"), "パワー゛");
  EXPECT_EQ(ToFullWidth("歯付ﾍﾞﾙﾄ"), "歯付ベルト");
}
