// Sprocket dimensions and link count: the worked examples to the digits the
// labels show, the base-link rounding at its edges, the 10000-link limit,
// slack and offset link, and the link-shift list.
#include <gtest/gtest.h>

#include "chain/core/chain_lists.h"
#include "chain/core/chain_sprockets.h"

using namespace zel;

namespace {

SprocketInputs Drive(double x2 = 400, double y2 = 0) {
  SprocketInputs in;
  in.T1 = 17;
  in.T2 = 34;
  in.Pitch = 12.7;
  in.RollerDia = 7.92;
  in.X2 = x2;
  in.Y2 = y2;
  return in;
}

}  // namespace

TEST(ChainSprockets, WorkedExample) {
  const SprocketResult s = CalcSprocketDimensions(Drive());
  EXPECT_NEAR(s.PCD1, 69.11583, 5e-6);
  EXPECT_NEAR(s.OD1, 75.55900, 5e-6);
  EXPECT_NEAR(s.PCD2, 137.64198, 5e-6);
  EXPECT_NEAR(s.BD1, 69.11583 - 7.92, 5e-6);
  EXPECT_NEAR(s.ChainLength, 1126.80359, 5e-6);
  EXPECT_EQ(s.LblPCD1, " 69.1158");
  EXPECT_EQ(s.LblOD1, " 75.559");
  EXPECT_EQ(s.LblPCD2, " 137.642");
  EXPECT_EQ(s.LblJikukan, " 400.0");
  EXPECT_EQ(s.BaseLinks, 89);
  EXPECT_EQ(s.LblKomaBase, " 89");

  const LinkCountResult l = CalcTotalLinks(s, 12.7, " 0");
  EXPECT_EQ(l.TotalLinks, 89);
  EXPECT_NEAR(l.Slack, 3.4964, 5e-5);
  EXPECT_EQ(l.LblYurumi, " 3.4964");
  EXPECT_TRUE(l.OffsetLink);
  EXPECT_EQ(l.LblOffset, kOffsetNeeded);
  EXPECT_EQ(l.LblSouKoma, "89");
  EXPECT_EQ(l.LblShu, " 1130.3");
  EXPECT_EQ(l.MoveEntries.size(), 90u);

  const LinkCountResult even = CalcTotalLinks(s, 12.7, " 1");
  EXPECT_EQ(even.TotalLinks, 90);
  EXPECT_FALSE(even.OffsetLink);
  EXPECT_EQ(even.LblOffset, kOffsetNotNeeded);
  EXPECT_EQ(even.MoveEntries, (std::vector<std::string>{" 0", " 1"}));
}

TEST(ChainSprockets, NoPositionShowsNothing) {
  const SprocketResult s = CalcSprocketDimensions(Drive(0, 0));
  EXPECT_NEAR(s.PCD1, 69.11583, 5e-6);  // computed, not shown
  EXPECT_EQ(s.LblPCD1, "");
  EXPECT_EQ(s.ChainLength, 0);
  EXPECT_EQ(s.BaseLinks, 0);
  EXPECT_EQ(CalcTotalLinks(s, 12.7, " 0").TotalLinks, 0);
  // Sprockets that overlap leave no straight span.
  const SprocketResult close = CalcSprocketDimensions(Drive(30, 0));
  EXPECT_EQ(close.ChainLength, 0);
  EXPECT_EQ(close.LblJikukan, " 30.0");
  // No teeth or no pitch: nothing at all.
  SprocketInputs in = Drive();
  in.Pitch = 0;
  EXPECT_EQ(CalcSprocketDimensions(in).PCD1, 0);
}

TEST(ChainSprockets, BaseLinksRoundUpFromAHundredthOfAPitch) {
  struct Case {
    double pitches;
    int links;
  } cases[] = {{100.005, 100}, {100.02, 101}, {100.0, 100}, {88.7247, 89}};
  for (const Case& c : cases) EXPECT_EQ(BaseLinksFor(c.pitches * 12.7, 12.7), c.links) << c.pitches;
  // At 100.005 pitches the chain of 100 links is short: negative slack.
  SprocketResult s;
  s.ChainLength = 100.005 * 12.7;
  s.BaseLinks = BaseLinksFor(s.ChainLength, 12.7);
  const LinkCountResult l = CalcTotalLinks(s, 12.7, " 0");
  EXPECT_NEAR(l.Slack, -0.005 * 12.7, 1e-9);
  // A slack below 0.0001 mm shows as 0.
  s.ChainLength = 100 * 12.7 - 0.00009;
  s.BaseLinks = 100;
  EXPECT_EQ(CalcTotalLinks(s, 12.7, " 0").Slack, 0);
  EXPECT_EQ(CalcTotalLinks(s, 12.7, " 0").LblYurumi, " 0");
}

TEST(ChainSprockets, TenThousandLinksAcceptedOneMoreRefused) {
  SprocketResult s;
  s.ChainLength = 10000 * 12.7;
  s.BaseLinks = 10000;
  LinkCountResult l = CalcTotalLinks(s, 12.7, " 0");
  EXPECT_FALSE(l.TooManyLinks);
  EXPECT_EQ(l.TotalLinks, 10000);
  s.BaseLinks = 10001;
  l = CalcTotalLinks(s, 12.7, " 0");
  EXPECT_TRUE(l.TooManyLinks);
  EXPECT_EQ(l.TotalLinks, 0);
  // Shafts far apart: the count is held just above the limit.
  EXPECT_EQ(BaseLinksFor(1e12, 12.7), kMaxBaseLinks + 1);
  EXPECT_TRUE(CalcTotalLinks(CalcSprocketDimensions(Drive(9999999, 0)), 12.7, " 0").TooManyLinks);
}

TEST(ChainLists, LinkShiftAndDrivenTeethLists) {
  const auto odd = LinkShiftEntries(121);
  ASSERT_EQ(odd.size(), 122u);
  EXPECT_EQ(odd[0], " 0");
  EXPECT_EQ(odd[9], " 9");
  EXPECT_EQ(odd[10], "10");
  EXPECT_EQ(odd[121], "121");
  EXPECT_EQ(LinkShiftEntries(120), (std::vector<std::string>{" 0", " 1"}));
  const auto t2 = DrivenTeethEntries(" 15");
  ASSERT_EQ(t2.size(), 136u);
  EXPECT_EQ(t2.front(), " 15");
  EXPECT_EQ(t2.back(), " 150");
  EXPECT_EQ(DrivenTeethEntries(""), (std::vector<std::string>{" 0"}));
  EXPECT_EQ(DriverTeethEntries().size(), 56u);
  EXPECT_EQ(FineShiftEntries()[kFineShiftZeroIndex], " 0");
  const auto tension = TensionTypeEntries({"13T", "17T", "30φ"});
  ASSERT_EQ(tension.size(), 8u);
  EXPECT_EQ(tension[1], "従動軸Ｙ方向移動");
  EXPECT_EQ(tension[2], "逆転ﾃﾝｼｮﾅｰ13T");
  EXPECT_EQ(tension[7], "正転ﾃﾝｼｮﾅｰ30φ");
}
