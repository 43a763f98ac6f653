// Chain selection: the factor tables, the label texts of speed, load and
// safety factor, the maximum-speed colour, the recommendation's strict
// comparison, the single-strand chain "41", a table row without a pitch,
// and the result list.
#include <gtest/gtest.h>

#include <cmath>

#include "chain/core/chain_selection.h"
#include "chain/core/chain_text.h"

using namespace zel;

namespace {

ChainRow Row(const std::string& name, double pitch, double ft, int nmax = 1000) {
  ChainRow r;
  r.Name = name;
  r.Pitch = pitch;
  r.Dims[1] = 7.92;
  r.BreakLoad = 13.9;
  r.FatigueLimit = ft;
  r.MaxSpeed = nmax;
  return r;
}

// Electric motor with some shock (k1 1.3), two strands (kt 1.7), 1 kW at
// 100 rpm on 17 teeth, chain 40 selected.
SelectionInputs Drive() {
  SelectionInputs in;
  in.KikaiIndex = 0;
  in.JokenIndex = 1;
  in.KikaiText = "電動機またはタービン";
  in.JokenText = "多少の衝撃を伴う伝動";
  in.PowerText = "1";
  in.NrpmText = "100";
  in.T1Text = " 17";
  in.RetuText = " 2";
  in.SRMinText = "1";
  in.YobiIndex = 0;
  in.YobiText = "40";
  in.T2Text = " 34";
  in.X2Text = "400";
  in.Y2Text = "0";
  in.KomaAText = " 0";
  return in;
}

}  // namespace

TEST(ChainFactors, ServiceAndStrandFactorTables) {
  const double k1[3][3] = {{1.0, 1.3, 1.5}, {1.0, 1.2, 1.4}, {1.2, 1.4, 1.7}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(ServiceFactor(i, j), k1[i][j]) << i << "," << j;
  }
  EXPECT_EQ(ServiceFactor(-1, 0), 0);
  EXPECT_EQ(ServiceFactor(0, 3), 0);
  const double kt[] = {0, 1.0, 1.7, 2.5, 3.3, 3.9, 4.6, 0};
  for (int s = 0; s <= 7; ++s) EXPECT_EQ(StrandFactor(s), kt[s]) << s;
}

TEST(ChainText, PlainAndSignedForms) {
  EXPECT_EQ(PlainNumberText(1.3 * 3.7), "4.81");
  EXPECT_EQ(PlainNumberText(0.65), "0.65");
  EXPECT_EQ(SignedText(1.3), " 1.3");
  EXPECT_EQ(SignedText(7), " 7");
  EXPECT_EQ(SignedText(-1), "-1");
  EXPECT_EQ(SignedText(0), " 0");
  // Whole numbers of texts round halves to the even neighbour.
  EXPECT_EQ(ChainWhole(" 2.5"), 2);
  EXPECT_EQ(ChainWhole("3.5"), 4);
  EXPECT_EQ(ChainWhole("abc"), 0);
}

TEST(ChainSelection, LabelsOfTheSelectedChain) {
  ChainTable table{Row("40", 12.7, 2.5)};
  SelectedChain held;
  const SelectionResult r = CalcChainSelection(Drive(), table, held);
  EXPECT_EQ(r.LblK1, " 1.3");
  EXPECT_EQ(r.LblHosei, "1.3");
  EXPECT_EQ(r.LblK2, " 1.7");
  EXPECT_EQ(r.LblT1, "(T1= 17)");
  EXPECT_EQ(r.LblGensokuhi, " 2.0");
  EXPECT_EQ(r.LblPit, " 12.7");
  EXPECT_EQ(r.LblFb, " 13.9");
  EXPECT_EQ(r.LblFt, " 2.5");
  EXPECT_EQ(r.LblNmax, " 1000");
  EXPECT_EQ(r.LblV, " 21.59");  // 12.7 × 100 × 17 / 1000
  EXPECT_EQ(r.LblFc, " 2.125");  // 1 × 60 × 1.3 / 1.7 / 21.59
  EXPECT_EQ(r.LblSf, " 1.176");
  EXPECT_EQ(r.LblYobi, "40");
  EXPECT_FALSE(r.NmaxRed);
}

TEST(ChainSelection, WithoutPrimeMoverOrPowerSomeLabelsStayEmpty) {
  ChainTable table{Row("40", 12.7, 2.5)};
  SelectedChain held;
  SelectionInputs in = Drive();
  in.KikaiIndex = -1;
  SelectionResult r = CalcChainSelection(in, table, held);
  for (const std::string* s : {&r.LblK1, &r.LblHosei, &r.LblV, &r.LblFc, &r.LblSf, &r.LblYobi}) EXPECT_EQ(*s, "");
  EXPECT_EQ(r.LblPit, " 12.7");
  EXPECT_EQ(r.Links.TotalLinks, 89);

  in = Drive();
  in.PowerText = "0";
  in.NrpmText = "1001";
  r = CalcChainSelection(in, table, held);
  EXPECT_NE(r.LblV, "");
  EXPECT_EQ(r.LblFc, "");
  EXPECT_EQ(r.LblSf, "");
  EXPECT_TRUE(r.NmaxRed);  // still judged
  EXPECT_EQ(r.LblYobi, "");
}

TEST(ChainSelection, SpeedEqualToTheMaximumIsNotRed) {
  ChainTable table{Row("40", 12.7, 2.5, 1000)};
  SelectedChain held;
  SelectionInputs in = Drive();
  in.NrpmText = "1000";
  EXPECT_FALSE(CalcChainSelection(in, table, held).NmaxRed);
  in.NrpmText = "1001";
  EXPECT_TRUE(CalcChainSelection(in, table, held).NmaxRed);
}

// A table row without a largest speed (0) does not judge the speed: the
// label says the limit is not given, never red, and the rest of the rating
// and the recommendation go on.
TEST(ChainSelection, ALargestSpeedOfZeroIsNotGiven) {
  ChainTable table{Row("40", 12.7, 2.5, 0)};
  SelectedChain held;
  SelectionInputs in = Drive();
  for (const char* rpm : {"0", "1", "100", "30000"}) {
    in.NrpmText = rpm;
    const SelectionResult r = CalcChainSelection(in, table, held);
    EXPECT_EQ(r.LblNmax, "－") << rpm;
    EXPECT_FALSE(r.NmaxRed) << rpm;
    EXPECT_EQ(r.ResultValues[22], "－") << rpm;
  }
  in.NrpmText = "100";
  const SelectionResult r = CalcChainSelection(in, table, held);
  EXPECT_EQ(r.LblSf, " 1.176");
  EXPECT_EQ(r.LblYobi, "40");
}

TEST(ChainSelection, SafetyFactorEqualToTheMinimumIsNotRecommended) {
  // Power 1, k1 1, kt 1, 100 rpm, 10 teeth: V = pitch, Fc = 60 / pitch, so
  // Sf = Ft × pitch / 60. Row "a" gives exactly 2, row "b" 2.5.
  ChainTable table{Row("a", 12, 10), Row("b", 15, 10)};
  EXPECT_EQ(FindRecommendedChain(table, 1, 100, 10, 1, 2.0, 1.0, 1.0), "b");
  EXPECT_EQ(FindRecommendedChain(table, 1, 100, 10, 1, 1.99, 1.0, 1.0), "a");
  EXPECT_EQ(FindRecommendedChain(table, 1, 100, 10, 1, 2.5, 1.0, 1.0), "");
  // Any factor 0: no search.
  EXPECT_EQ(FindRecommendedChain(table, 1, 100, 10, 1, 0, 1.0, 1.0), "");
}

TEST(ChainSelection, Chain41ComesInOneStrandOnly) {
  ChainTable table{Row("41", 12.7, 100), Row("40", 12.7, 100)};
  SelectedChain held;
  SelectionInputs in = Drive();  // two strands, "41" selected
  in.YobiIndex = 0;
  in.YobiText = "41";
  SelectionResult r = CalcChainSelection(in, table, held);
  EXPECT_TRUE(r.Warn41);
  EXPECT_EQ(r.LblYobi, "40");
  in.RetuText = " 1";
  r = CalcChainSelection(in, table, held);
  EXPECT_FALSE(r.Warn41);
  EXPECT_EQ(r.LblYobi, "41");
}

TEST(ChainSelection, RowWithoutPitchIsNeverRatedOrRecommended) {
  ChainTable table{Row("x", 0, 1e9), Row("40", 12.7, 2.5)};
  EXPECT_EQ(FindRecommendedChain(table, 1, 100, 17, 2, 1, 1.3, 1.7), "40");
  SelectedChain held;
  SelectionInputs in = Drive();
  in.YobiIndex = 0;
  const SelectionResult r = CalcChainSelection(in, table, held);
  EXPECT_EQ(r.LblV, "");
  EXPECT_EQ(r.LblFc, "");
  EXPECT_EQ(r.LblSf, "");
  EXPECT_TRUE(std::isfinite(r.Sf));
  EXPECT_EQ(r.Links.TotalLinks, 0);
  EXPECT_EQ(r.LblYobi, "40");
}

TEST(ChainSelection, NoChainSelectedKeepsTheOtherChainValues) {
  ChainTable table{Row("40", 12.7, 2.5)};
  SelectedChain held;
  CalcChainSelection(Drive(), table, held);
  SelectionInputs in = Drive();
  in.YobiIndex = -1;
  const SelectionResult r = CalcChainSelection(in, table, held);
  EXPECT_EQ(held.ChainNo, "");
  EXPECT_EQ(held.Pitch, 0);
  EXPECT_EQ(held.Ft, 0);
  EXPECT_EQ(held.Fb, 13.9);
  EXPECT_EQ(r.LblPit, "");
  EXPECT_EQ(r.Links.TotalLinks, 0);
}

TEST(ChainSelection, ResultListRows) {
  ChainTable table{Row("40", 12.7, 2.5)};
  SelectedChain held;
  SelectionResult r = CalcChainSelection(Drive(), table, held);
  EXPECT_EQ(r.ResultNames[1], "伝動条件");
  EXPECT_EQ(r.ResultValues[1], "");
  EXPECT_EQ(r.ResultValues[2], "電動機またはタービン");
  EXPECT_EQ(r.ResultValues[8], " 17");
  EXPECT_EQ(r.ResultValues[19], " 21.59");
  for (int row : {13, 23, 28}) EXPECT_EQ(r.ResultNames[static_cast<size_t>(row)], "") << row;
  EXPECT_EQ(r.ResultNames[40], "オフセットリンク");
  EXPECT_EQ(r.ResultValues[40], "必要");  // 89 links
  SelectionInputs in = Drive();
  in.KomaAText = " 1";
  r = CalcChainSelection(in, table, held);
  EXPECT_EQ(r.ResultValues[30], "90");
  EXPECT_EQ(r.ResultValues[40], "不要");
}

TEST(ChainSelection, TensionStateAfterARun) {
  EXPECT_EQ(SettleTensionState(2, -1, 90), 0);
  EXPECT_EQ(SettleTensionState(3, 0, 90), 0);
  EXPECT_EQ(SettleTensionState(1, 0.5, 90), 0);
  EXPECT_EQ(SettleTensionState(1, 0, 90), 1);
  EXPECT_EQ(SettleTensionState(1, -0.05, 90), 1);
  EXPECT_EQ(SettleTensionState(0, 0, 90), 0);
  // Sprockets that overlap leave no chain path (no links, no slack): the
  // moved shaft's chain is gone.
  EXPECT_EQ(SettleTensionState(1, 0, 0), 0);
}
