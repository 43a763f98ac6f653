// Tooth-number candidates for the documented module, centre distance and
// ratio triples, and the limits on implausible tooth numbers.
#include "gear/core/gear_candidates.h"

#include <gtest/gtest.h>

#include "gear/core/gear_geometry.h"

namespace zel::gear {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows RowsOf(const ToothCandidates& c, int first) {
  Rows rows;
  for (int n = 0; n < 5; ++n) {
    const auto* l = &c.labels[static_cast<size_t>(first + 4 * n)];
    rows.push_back({l[0], l[1], l[2], l[3]});
  }
  return rows;
}

CandidateOutcome Make(double m, double a, double i, ToothCandidates& c) {
  const GearConstants k;
  return MakeToothNumberCandidates(m, a, i, k.pressureAngleRad, k.invAlpha, c);
}

TEST(ToothCandidates, DocumentedTriples) {
  ToothCandidates c;
  ASSERT_EQ(Make(2, 48, 0.5, c), CandidateOutcome::Filled);
  EXPECT_EQ(RowsOf(c, 0), (Rows{{"16", "32", "0.5", "48.0"},
                                {"15", "33", "0.454545", "48.0"},
                                {"17", "31", "0.548387", "48.0"},
                                {"16", "31", "0.516129", "47.0"},
                                {"16", "33", "0.484848", "49.0"}}));
  EXPECT_EQ(RowsOf(c, 20), (Rows{{"16", "32", "0.5", "0.0"},
                                 {"16", "33", "0.484848", "-0.458318"},
                                 {"16", "31", "0.516129", "0.537474"},
                                 {"15", "31", "0.483871", "1.143871"},
                                 {"17", "33", "0.515152", "-0.819977"}}));

  ToothCandidates low, high;
  ASSERT_EQ(Make(2, 50, 0.5, low), CandidateOutcome::Filled);
  ASSERT_EQ(Make(2, 50, 2, high), CandidateOutcome::Filled);
  EXPECT_EQ(high.labels[0], "17");
  EXPECT_EQ(high.labels[1], "33");
  EXPECT_EQ(high.labels[2], "1.941176");
  for (int k = 0; k < 40; k += 4) EXPECT_EQ(low.labels[static_cast<size_t>(k)], high.labels[static_cast<size_t>(k)]);

  ToothCandidates even;
  ASSERT_EQ(Make(1, 30.5, 1, even), CandidateOutcome::Filled);
  EXPECT_EQ(RowsOf(even, 0)[0], (std::vector<std::string>{"31", "31", "1.0", "31.0"}));
  EXPECT_EQ(RowsOf(even, 0)[2][0], "32");
  EXPECT_EQ(RowsOf(even, 0)[2][1], "30");
}

TEST(ToothCandidates, TenThousandTeethAreTheLimit) {
  ToothCandidates c;
  // i = 1: both counts are a / m.
  EXPECT_EQ(Make(1, 10000, 1, c), CandidateOutcome::Filled);
  EXPECT_EQ(c.labels[0], "10000");
  EXPECT_EQ(Make(1, 10001, 1, c), CandidateOutcome::PinionTooLarge);
  EXPECT_EQ(c.labels[0], "");
  // Only the gear over the limit; a distance beyond every whole number.
  EXPECT_EQ(Make(1, 10500, 0.9, c), CandidateOutcome::GearTooLarge);
  EXPECT_EQ(Make(1, 1e300, 1, c), CandidateOutcome::PinionTooLarge);
  EXPECT_EQ(CandidateMessage(CandidateOutcome::GearTooLarge),
            "大歯車歯数が10000を越えて異常です．中心距離を確認してください．");
}

TEST(ToothCandidates, NoCandidatesWithoutModuleOrWithOneTooth) {
  ToothCandidates c;
  EXPECT_EQ(Make(0, 48, 0.5, c), CandidateOutcome::Nothing);
  // Z1 = 1: the second standard candidate has no pinion teeth.
  EXPECT_EQ(Make(1, 10, 0.05, c), CandidateOutcome::Nothing);
  for (const auto& l : c.labels) EXPECT_EQ(l, "");
}

// A profile-shifted pair that cannot reach the centre distance is no
// candidate: its row is empty and cannot be chosen, and nothing of an
// earlier computation stays in it (nor in any row after a search that
// finds nothing).
TEST(ToothCandidates, AVoidOrMissingCandidateIsNone) {
  // Z 7 and 13: profile-shifted candidate 5, 8 and 14 teeth, is too large.
  ToothCandidates v;
  ASSERT_EQ(Make(2, 48, 0.5, v), CandidateOutcome::Filled);
  ASSERT_TRUE(CandidateHeld(v, 9));
  ASSERT_NE(v.shiftXu1[4], 0);
  ASSERT_EQ(Make(2, 20, 0.5, v), CandidateOutcome::Filled);
  EXPECT_FALSE(CandidateHeld(v, 9));
  EXPECT_TRUE(CandidateHeld(v, 8));
  for (size_t k = 36; k < 40; ++k) EXPECT_EQ(v.labels[k], "") << k;
  EXPECT_EQ(v.shiftXu1[4], 0);
  EXPECT_EQ(v.labels[32], "6");

  ASSERT_EQ(Make(2, 3, 0.5, v), CandidateOutcome::Nothing);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(CandidateHeld(v, i)) << i;
  EXPECT_EQ(v.stdZ1[0], 0);
  EXPECT_FALSE(CandidateHeld(v, -1));
  EXPECT_FALSE(CandidateHeld(v, 10));
}

}  // namespace
}  // namespace zel::gear
