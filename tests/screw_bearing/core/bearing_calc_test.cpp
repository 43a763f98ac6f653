// The bearing life calculation against the worked cases: each row is the
// window's inputs and the texts the result labels must show.
#include <gtest/gtest.h>

#include "common/textio.h"
#include "screw_bearing/core/bearing_calc.h"

namespace zel {
namespace {

struct BearingCase {
  const char* name;
  int type, mode;
  const char* input0;
  const char* p;
  const char* n;
  bool shown;
  const char* clc0;
  const char* clc1;
};

TEST(BearingLife, WorkedCasesShowTheDocumentedTexts) {
  const BearingCase cases[] = {
      // fh 3.2172 shows 3.2; Lh = 500 · 3.2³ from the shown factor, not 16667.
      {"ball, rating", 0, 0, "10000", "1000", "1000", true, " 16384", " 3.2"},
      {"roller, rating", 1, 0, "10000", "1000", "1000", true, " 35753", " 3.6"},
      {"ball, life", 0, 1, "20000", "1000", "1000", true, " 10627", " 3.4"},
      {"roller, factor", 1, 2, "3", "1000", "1000", true, " 8325", " 19470"},
      {"ball, life of the first case", 0, 1, "16384", "1000", "1000", true, " 9943", " 3.2"},
      // The tutorial's example: 20000 h asks for C 24055, whose life from the
      // rating is taken from fh shown as 3.4, 1.7 % short of 20000.
      {"tutorial, life", 0, 1, "20000", "2000", "1450", true, " 24055", " 3.4"},
      {"tutorial, rating back", 0, 0, "24055", "2000", "1450", true, " 19652", " 3.4"},
      // A factor below 0.05 shows 0.0 and a life of 0.
      {"tiny factor", 0, 0, "1", "1000", "1000", true, " 0", " 0.0"},
      {"speed empty", 0, 0, "10000", "1000", "", false, "", ""},
      {"speed zero", 0, 1, "20000", "1000", "0", false, "", ""},
      {"load zero", 1, 2, "3", "0", "1000", false, "", ""},
      {"input negative", 0, 0, "-5", "1000", "1000", false, "", ""},
      {"letters read as their leading number", 0, 0, "10000abc", "1000", "1000", true, " 16384", " 3.2"},
  };
  for (const BearingCase& c : cases) {
    SCOPED_TRACE(c.name);
    BearingWorking w;
    BearingInputs in;
    in.BearingType = c.type;
    in.CalcMode = c.mode;
    in.TxtData = {c.input0, c.p, c.n};
    const BearingOutcome out = CalcBearingLife(in, w);
    EXPECT_EQ(out.Shown, c.shown);
    EXPECT_EQ(out.LblClc[0], c.clc0);
    EXPECT_EQ(out.LblClc[1], c.clc1);
  }
}

TEST(BearingLife, UnitCaptionsFollowModeAndUnit) {
  const std::array<std::array<std::string, 4>, 3> si = {{{"(N)", "(N)", "(h)", ""},
                                                         {"(h)", "(N)", "(N)", ""},
                                                         {"", "(N)", "(N)", "(h)"}}};
  for (int mode = 0; mode < 3; ++mode) {
    BearingWorking w;
    BearingInputs in;
    in.CalcMode = mode;
    EXPECT_EQ(CalcBearingLife(in, w).LblTan, si[static_cast<size_t>(mode)]);
    in.UnitSystem = 1;
    std::array<std::string, 4> kgf = si[static_cast<size_t>(mode)];
    for (std::string& t : kgf) {
      if (t == "(N)") t = "(kgf)";
    }
    EXPECT_EQ(CalcBearingLife(in, w).LblTan, kgf);
  }
}

TEST(BearingLife, ModeSwitchHandsTheLastValueToTheInputBox) {
  BearingWorking w;
  BearingInputs in;
  in.TxtData = {"10000", "1000.4", "1000"};
  ASSERT_TRUE(CalcBearingLife(in, w).Shown);
  // After the first case, the life mode starts from its life of 16384; P
  // and N are the same quantities in every mode and stay as typed.
  SwitchedTexts kept;
  const auto life = BearingBoxesForMode(in.TxtData, kBearingFromRating, kBearingFromLife, 0, w, true, kept);
  EXPECT_EQ(life, (std::array<std::string, 3>{"16384", "1000.4", "1000"}));
  EXPECT_EQ(BearingBoxesForMode(life, kBearingFromLife, kBearingFromFactor, 0, w, true, kept)[0], "3.2");
  SwitchedTexts fresh;
  EXPECT_EQ(BearingBoxesForMode(life, kBearingFromLife, kBearingFromRating, 0, w, true, fresh)[0], "10000");
}

// 定格荷重 → 寿命係数 → 定格荷重 gives back the C typed, not the C the one-decimal
// factor computes back (1330 would come back as 1331); under the other unit
// the held C shows.
TEST(BearingLife, ModeSwitchThereAndBackGivesBackTheTypedRating) {
  for (const char* typed : {"1330", "0.0000012", "123456.789012345"}) {
    BearingWorking w;
    BearingInputs in;
    in.TxtData = {typed, "45", "3000"};
    ASSERT_TRUE(CalcBearingLife(in, w).Shown) << typed;
    SwitchedTexts kept;
    in.TxtData = BearingBoxesForMode(in.TxtData, kBearingFromRating, kBearingFromFactor, 0, w, true, kept);
    in.CalcMode = kBearingFromFactor;
    CalcBearingLife(in, w);
    EXPECT_EQ(BearingBoxesForMode(in.TxtData, kBearingFromFactor, kBearingFromRating, 0, w, true, kept)[0], typed);
  }
  BearingWorking w;
  BearingInputs in;
  in.TxtData = {"1330", "45", "3000"};
  ASSERT_TRUE(CalcBearingLife(in, w).Shown);
  SwitchedTexts kept;
  const auto life = BearingBoxesForMode(in.TxtData, kBearingFromRating, kBearingFromLife, 0, w, true, kept);
  EXPECT_EQ(BearingBoxesForMode(life, kBearingFromLife, kBearingFromRating, 1, w, true, kept)[0], "1330");  // held C
}

// The unit switch writes C and P with the digits that hold them: the
// results stay those of the typed numbers, a small P never becomes 0, and a
// switch there and back gives back the texts typed.
TEST(BearingLife, UnitSwitchKeepsTheNumbers) {
  const std::array<std::string, 3> cases[] = {
      {"1330", "45", "3000"}, {"1330", "4", "3000"}, {"0.0000012", "0.0000012", "1"},
      {"123456.789012345", "9876.54321098765", "100"}};
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed[0] + " " + typed[1]);
    BearingWorking w;
    BearingInputs in;
    in.TxtData = typed;
    const BearingOutcome si = CalcBearingLife(in, w);
    ASSERT_TRUE(si.Shown);
    SwitchedTexts kept;
    in.TxtData = ConvertBearingBoxes(typed, 1, kBearingFromRating, kept);
    EXPECT_NE(Val(in.TxtData[1]), 0);
    EXPECT_EQ(in.TxtData[2], typed[2]);
    in.UnitSystem = 1;
    const BearingOutcome kgf = CalcBearingLife(in, w);
    ASSERT_TRUE(kgf.Shown);
    EXPECT_EQ(kgf.LblClc, si.LblClc);
    EXPECT_EQ(ConvertBearingBoxes(in.TxtData, 0, kBearingFromRating, kept), typed);
  }
  // C 1330, P 45 in kgf: 13043.2 N and 441.3 N, not whole numbers.
  SwitchedTexts kept;
  const auto n = ConvertBearingBoxes({"1330", "45", "3000"}, 0, kBearingFromRating, kept);
  EXPECT_EQ(n, (std::array<std::string, 3>{"13042.8445", "441.29925", "3000"}));
  // Life and factor modes keep the box of Lh or fh.
  SwitchedTexts other;
  EXPECT_EQ(ConvertBearingBoxes({"20000", "98.0665", "1000"}, 1, kBearingFromLife, other),
            (std::array<std::string, 3>{"20000", "10", "1000"}));
  EXPECT_EQ(ConvertBearingBoxes({"3.5", "1000", "1000"}, 1, kBearingFromFactor, other)[0], "3.5");
}

}  // namespace
}  // namespace zel
