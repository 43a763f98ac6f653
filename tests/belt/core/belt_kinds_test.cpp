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
  for (int k = 1; k <= 100; ++k) csv += "k" + std::to_string(k) + ",2,0\n";
  BeltModel m;
  ParseBeltKinds(csv, m);
  EXPECT_EQ(m.BeltKindCount, 100);
  EXPECT_EQ(m.BeltKindName[100], "平ベルト");
  BeltModel more;
  TableNotes notes;
  ParseBeltKinds(csv + "k101,2,0\n", more, &notes);
  EXPECT_EQ(more.BeltKindCount, 0);
  EXPECT_EQ(notes.SpoiltLine, 101);
}

TEST(BeltKinds, NoUsableLine) {
  BeltModel m;
  ParseBeltKinds("name,pitch\r\nx,0\r\ny,-2\r\n", m);
  EXPECT_EQ(m.BeltKindCount, 0);
}

// A kind line is a name that is a text, its pitch above 0 and its
// correction, and nothing more; every other line takes no kind.
TEST(BeltKinds, OnlyKindLinesAreKinds) {
  const struct {
    const char* line;
    bool kind;
  } cases[] = {
      {"MXL,2.032,0.762", true},
      {"HTD 5M, 5 ,2.296", true},                          // blanks around the numbers
      {"T5,5,1.000,,", true},                               // empty fields after them
      {"T10,10,-0.5", true},                                // any correction
      {"ISO,p(mm),d1(mm)", false},                          // the chain table's title line
      {"25,6.35,3.3", false},                               // a number as the name
      {",6.35,3.3", false},                                 // no name
      {"A,5mm,1", false},                                   // a pitch with its unit
      {"B,5,p", false},                                     // a text as the correction
      {"C,8,", false},                                      // no correction
      {"低密度ポリエチレン（ＬＤＰＥ）,0.92", false},       // the density table's row
      {"M6,1,6,4.917", false},                              // a thread's row: one field more
      {"40,12.7,7.92,7.85,11.17,11.23,3.98", false},        // a chain's row
      {"D,0,0.5", false},                                   // pitch not above 0
  };
  for (const auto& c : cases) {
    BeltModel m;
    ParseBeltKinds(std::string("名称,ピッチ,補正\r\n") + c.line + "\r\n", m);
    EXPECT_EQ(m.BeltKindCount, c.kind ? 1 : 0) << c.line;
  }
  BeltModel m;
  ParseBeltKinds("HTD 5M, 5 ,2.296\r\n", m);
  EXPECT_EQ(m.BeltKindName[0], "ＨＴＤ　５Ｍ");
  EXPECT_EQ(m.BeltKindPitch[0], 5);
  EXPECT_EQ(m.BeltKindCorr[0], 2.296);
}

TEST(BeltKinds, FullWidthNames) {
  EXPECT_EQ(ToFullWidth("ﾀｲﾐﾝｸﾞﾍﾞﾙﾄ S8M-1"), "タイミングベルト　Ｓ８Ｍ－１");
  EXPECT_EQ(ToFullWidth("ﾊﾟﾜｰﾞ"), "パワー゛");
  EXPECT_EQ(ToFullWidth("歯付ﾍﾞﾙﾄ"), "歯付ベルト");
}
