// The screw tension calculation: the allowable load of a chosen thread, the
// load search and its boundary, torsion, unusable rows and the unit switch.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/format.h"
#include "common/textio.h"
#include "screw_bearing/core/bolt_calc.h"

namespace zel {
namespace {

// A few coarse rows of ISO 261 / ISO 724.
const std::vector<ThreadRow> kRows = {
    {"M8", 1.25, 8, 6.647}, {"M10", 1.5, 10, 8.376}, {"M12", 1.75, 12, 10.106}, {"M16", 2, 16, 13.835}};

std::string Exact(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

BoltInputs Inputs(int mode, int row, const std::string& w, bool torsion = false) {
  BoltInputs in;
  in.CalcMode = mode;
  in.ListIndex = row;
  in.Torsion = torsion;
  in.TxtData = {w, "100", "30"};
  return in;
}

TEST(BoltTension, ThreadModeGivesTheAllowableLoadAndEngagement) {
  BoltWorking w;
  const BoltOutcome out = CalcBoltTension(Inputs(kBoltFromThread, 1, ""), kRows, w);
  ASSERT_TRUE(out.Shown);
  // W = 8.376² · π/4 · 100 = 5510.1; n = 4W / (π q (d² − d1²)) = 7.84; H = n P.
  EXPECT_EQ(out.LblClc, (std::array<std::string, 6>{" 5510", " 7.8", " 11.755", " 10.0", " 8.376", " 1.5"}));
  EXPECT_EQ(out.LblTan[6], "(N)");
  EXPECT_EQ(out.LblTan[0], "");
  EXPECT_EQ(w.Designation, "M10");
}

TEST(BoltTension, TorsionTakesThreeQuartersOfTheStress) {
  BoltWorking w;
  const BoltOutcome out = CalcBoltTension(Inputs(kBoltFromThread, 1, "", true), kRows, w);
  ASSERT_TRUE(out.Shown);
  EXPECT_EQ(out.LblClc[0], " 4133");
  EXPECT_EQ(out.LblClc[1], " 5.9");
  EXPECT_EQ(out.LblClc[2], " 8.816");
  // The search picks a larger thread for a load M10 only carries without it.
  BoltWorking s;
  EXPECT_EQ(CalcBoltTension(Inputs(kBoltFromLoad, -1, "5000"), kRows, s).LblClc[0], "M10 ");
  EXPECT_EQ(CalcBoltTension(Inputs(kBoltFromLoad, -1, "5000", true), kRows, s).LblClc[0], "M12 ");
}

TEST(BoltTension, LoadEqualToAnAllowableLoadTakesTheNextRow) {
  BoltWorking w;
  const double m10 = AllowableLoad(kRows[1], 100, false);
  BoltOutcome out = CalcBoltTension(Inputs(kBoltFromLoad, -1, Exact(m10)), kRows, w);
  EXPECT_EQ(out.FoundRow, 2);
  EXPECT_EQ(out.LblClc[0], "M12 ");
  out = CalcBoltTension(Inputs(kBoltFromLoad, -1, Exact(m10 - 1e-9)), kRows, w);
  EXPECT_EQ(out.LblClc[0], "M10 ");
  EXPECT_EQ(out.LblTan[0], "(N)");
  EXPECT_EQ(out.LblTan[6], "");
}

TEST(BoltTension, NoFittingThreadIsReportedAndShowsNothing) {
  BoltWorking w;
  BoltOutcome out = CalcBoltTension(Inputs(kBoltFromLoad, -1, "1000000"), kRows, w);
  EXPECT_TRUE(out.NotFound);
  EXPECT_FALSE(out.Shown);
  EXPECT_EQ(w.Designation, "M16");  // the last row tried
  out = CalcBoltTension(Inputs(kBoltFromLoad, -1, "10"), {}, w);
  EXPECT_TRUE(out.NotFound);
}

TEST(BoltTension, InputsThatGiveNoResultStopQuietly) {
  struct Case {
    const char* name;
    BoltInputs in;
  };
  std::vector<Case> cases = {{"no designation", Inputs(kBoltFromThread, -1, "")},
                             {"load empty", Inputs(kBoltFromLoad, -1, "")},
                             {"load zero", Inputs(kBoltFromLoad, -1, "0")}};
  BoltInputs noSigma = Inputs(kBoltFromThread, 1, "");
  noSigma.TxtData[1] = "";
  cases.push_back({"sigma empty", noSigma});
  BoltInputs noQ = Inputs(kBoltFromLoad, -1, "100");
  noQ.TxtData[2] = "abc";
  cases.push_back({"q not a number", noQ});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoltWorking w;
    const BoltOutcome out = CalcBoltTension(c.in, kRows, w);
    EXPECT_FALSE(out.Shown);
    EXPECT_FALSE(out.NotFound);
    EXPECT_EQ(out.LblTan[1], "(N/mm^2)");  // the captions follow in any case
  }
}

// A row whose major diameter is not above its minor one gives no result,
// chosen or met by the search before the thread that carries the load: the
// search does not answer the next size for it. One after the answer is
// never met.
TEST(BoltTension, RowWithMajorNotAboveMinorIsRefusedWhereItIsMet) {
  const std::vector<ThreadRow> rows = {
      {"M8", 1.25, 8, 6.647}, {"M10", 1.5, 10, 10}, {"M12", 1.75, 12, 10.106}, {"M16", 2, 13, 13.835}};
  struct Case {
    const char* name;
    BoltInputs in;
    int unusable;  // -1: a result
  } cases[] = {
      {"chosen", Inputs(kBoltFromThread, 1, ""), 1},
      {"chosen, with a major below the minor", Inputs(kBoltFromThread, 3, ""), 3},
      {"a usable row chosen", Inputs(kBoltFromThread, 2, ""), -1},
      {"the search meets it", Inputs(kBoltFromLoad, -1, "4500"), 1},
      {"the answer before it", Inputs(kBoltFromLoad, -1, "3000"), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoltWorking w;
    const BoltOutcome out = CalcBoltTension(c.in, rows, w);
    EXPECT_EQ(out.UnusableRow, c.unusable);
    EXPECT_EQ(out.Shown, c.unusable < 0);
    EXPECT_FALSE(out.NotFound);
    if (c.unusable >= 0) {
      EXPECT_EQ(out.LblClc[0], "");
    }
  }
  EXPECT_EQ(UnusableThreadText("Neji_Nami.CSV", rows[1]),
            "ねじデータファイル（Neji_Nami.CSV）のねじ M10 は外径 d が谷の径 d1 以下のため計算できません．");
}

TEST(BoltTension, EngineeringUnitsChangeOnlyTheCaptions) {
  BoltWorking w;
  BoltInputs in = Inputs(kBoltFromThread, 1, "");
  in.UnitSystem = 1;
  const BoltOutcome out = CalcBoltTension(in, kRows, w);
  EXPECT_EQ(out.LblClc[0], " 5510");
  EXPECT_EQ(out.LblTan[6], "(kgf)");
  EXPECT_EQ(out.LblTan[3], "(kgf/mm^2)");
}

// The unit switch writes σ, q and the load with the digits that hold them
// (45 N is 4.58873...kgf, not 5), the results stay those of the typed
// numbers, and a switch there and back gives back the texts typed.
TEST(BoltTension, UnitSwitchKeepsTheNumbers) {
  const std::array<std::string, 3> cases[] = {
      {"45", "1000", "30"}, {"0.0000012", "0.0000012", "0.0000012"}, {"4500", "123.456789012345", "9.87654321098765"}};
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed[0] + " " + typed[1] + " " + typed[2]);
    for (int mode : {kBoltFromThread, kBoltFromLoad}) {
      BoltWorking w;
      BoltInputs in = Inputs(mode, 1, typed[0]);
      in.TxtData = typed;
      const BoltOutcome si = CalcBoltTension(in, kRows, w);
      SwitchedTexts kept;
      in.TxtData = ConvertBoltBoxes(typed, 1, mode, kept);
      for (size_t i = mode == kBoltFromLoad ? 0 : 1; i < 3; ++i) EXPECT_NE(Val(in.TxtData[i]), 0);
      if (mode == kBoltFromThread) {
        EXPECT_EQ(in.TxtData[0], typed[0]);
      }
      in.UnitSystem = 1;
      const BoltOutcome kgf = CalcBoltTension(in, kRows, w);
      EXPECT_EQ(kgf.Shown, si.Shown);
      // The load in the other unit aside, every result is the same.
      for (size_t i = 1; i < si.LblClc.size(); ++i) EXPECT_EQ(kgf.LblClc[i], si.LblClc[i]) << i;
      EXPECT_EQ(ConvertBoltBoxes(in.TxtData, 0, mode, kept), typed);
    }
  }
  SwitchedTexts kept;
  EXPECT_EQ(ConvertBoltBoxes({"5000", "1000", "30"}, 1, kBoltFromThread, kept),
            (std::array<std::string, 3>{"5000", "101.971621297793", "3.05914863893378"}));
}

// ねじの呼び → 引張り荷重 → ねじの呼び gives back the thread chosen (the load of
// a thread's own allowable load would find the next thread), and 引張り荷重 →
// ねじの呼び → 引張り荷重 the load typed; the way to the other mode shows the
// last result.
TEST(BoltTension, ModeSwitchThereAndBackGivesBackTheInput) {
  BoltWorking w;
  BoltInputs in = Inputs(kBoltFromThread, 1, "");
  ASSERT_TRUE(CalcBoltTension(in, kRows, w).Shown);
  SwitchedTexts kept;
  BoltModeBoxes boxes = BoltBoxesForMode({"", 1}, kBoltFromThread, kBoltFromLoad, 0, w, true, kRows, kept);
  EXPECT_EQ(boxes.Load, FormatDecimals(w.W, 0));
  in = Inputs(kBoltFromLoad, 1, boxes.Load);
  const bool shown = CalcBoltTension(in, kRows, w).Shown;
  boxes = BoltBoxesForMode(boxes, kBoltFromLoad, kBoltFromThread, 0, w, shown, kRows, kept);
  EXPECT_EQ(boxes.ListIndex, 1);

  for (const char* typed : {"45", "4500.123456789", "0.0000012"}) {
    BoltWorking lw;
    BoltInputs load = Inputs(kBoltFromLoad, -1, typed);
    const bool loadShown = CalcBoltTension(load, kRows, lw).Shown;
    SwitchedTexts keptLoad;
    BoltModeBoxes b = BoltBoxesForMode({typed, -1}, kBoltFromLoad, kBoltFromThread, 0, lw, loadShown, kRows, keptLoad);
    BoltInputs thread = Inputs(kBoltFromThread, b.ListIndex, typed);
    const bool threadShown = CalcBoltTension(thread, kRows, lw).Shown;
    b = BoltBoxesForMode(b, kBoltFromThread, kBoltFromLoad, 0, lw, threadShown, kRows, keptLoad);
    EXPECT_EQ(b.Load, typed);
  }
}

}  // namespace
}  // namespace zel
