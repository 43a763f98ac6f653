// The shared wire-diameter search with a stand-in spring whose stress falls
// as the wire grows: the step and list candidates within the material's
// range, a percentage target, the acceptance at the range ends, candidates
// that can never fit and a trial that ends the search.
#include "spring/common/wire_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

// Stress 100/d kgf/mm², allowable stress 50 + 10 d.
struct FallingStress {
  std::vector<double> tried;
  WireTrial operator()(double d) {
    tried.push_back(d);
    WireTrial t;
    if (d <= 0) {
      t.Eligible = false;
      return t;
    }
    t.Stress = 100 / d;
    t.AllowStress = 50 + 10 * d;
    return t;
  }
};

WireSearchInput Steps(double minDia, double maxDia, double target) {
  WireSearchInput in;
  in.MinDia = minDia;
  in.MaxDia = maxDia;
  in.TypedTarget = target;
  return in;
}

TEST(WireSearch, StepsFromTheSmallestDiameterToTheFirstThatMeetsTheTarget) {
  struct Case {
    double minDia, maxDia, target, unitFactor;
    bool accepted;
    double wireDia;
    int trials;
  };
  const Case cases[] = {
      // 100/d < 40 from d 2.51 on (2.50 gives exactly 40: not met).
      {2.0, 3.0, 40, 1, true, 2.51, 52},
      // SI: 392.2 N/mm² is 39.99 kgf/mm² (392.266 would come out a hair
      // above 40 and accept 2.50).
      {2.0, 3.0, 392.2, 9.80665, true, 2.51, 52},
      // Met at once: the smallest diameter is taken.
      {2.0, 3.0, 100, 1, true, 2.0, 1},
      // Never met within the range: refused after the largest diameter.
      {2.0, 3.0, 10, 1, false, 3.0, 101},
      // Met exactly at the largest diameter.
      {2.0, 2.5, 40.001, 1, true, 2.5, 51},
      // No candidate at all: the largest lies below the smallest.
      {2.0, 1.99, 40, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minDia << ".." << c.maxDia << " target " << c.target);
    FallingStress spring;
    WireSearchInput in = Steps(c.minDia, c.maxDia, c.target);
    in.UnitFactor = c.unitFactor;
    const WireSearchResult r = SearchWireDiameter(in, std::ref(spring));
    EXPECT_EQ(r.Accepted(), c.accepted);
    EXPECT_NEAR(r.WireDia, c.wireDia, 1e-12);
    EXPECT_EQ(r.Trials, c.trials);
    if (!c.accepted) {
      EXPECT_EQ(r.Message.Title, "ばね計算");
      EXPECT_EQ(r.Message.Text, "適合する線径が見つかりませんでした．");
    }
  }
}

TEST(WireSearch, StepCandidatesAreTheDoublesOfTheirHundredths) {
  EXPECT_EQ(WireStepCandidate(1.0, 2.0, 0), 1.0);
  EXPECT_EQ(WireStepCandidate(1.0, 2.0, 7), 1.07);
  EXPECT_EQ(WireStepCandidate(1.0, 2.0, 100), 2.0);
}

TEST(WireSearch, APercentageTargetFollowsEachCandidatesAllowableStress) {
  // 40 % of (50 + 10 d) > 100/d: d² + 5 d > 25, first at d 3.10.
  FallingStress spring;
  WireSearchInput in = Steps(3.0, 5.0, 40);
  in.TargetIsPercent = true;
  in.UnitFactor = 9.80665;  // a percentage is never converted
  const WireSearchResult r = SearchWireDiameter(in, std::ref(spring));
  ASSERT_TRUE(r.Accepted());
  EXPECT_DOUBLE_EQ(r.WireDia, 3.1);
  EXPECT_DOUBLE_EQ(r.Target, 40 * (50 + 31.0) / 100);
}

TEST(WireSearch, TheListsEntriesInTheRangeAreTriedSmallestFirst) {
  WireDiameterList list;
  const double wires[] = {1.0, 3.0, 2.6, 2.0, 3.5};
  for (double w : wires) list.WireList[++list.WireCount] = w;
  struct Case {
    double minDia, target;
    bool accepted;
    double wireDia;
    std::vector<double> tried;
  };
  const Case cases[] = {
      // 2.0 is not met, 2.6 is (before 3.0, which comes first in the file).
      {2.0, 40, true, 2.6, {2.0, 2.6}},
      // 1.0 would meet it but lies below the range; 2.0 is the first inside.
      {1.5, 150, true, 2.0, {2.0}},
      // None inside the range meets it; 3.5 lies above the range.
      {2.0, 20, false, 3.0, {2.0, 2.6, 3.0}},
      // No entry inside the range: nothing is tried.
      {3.1, 150, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minDia);
    FallingStress spring;
    WireSearchInput in = Steps(c.minDia, 3.0, c.target);
    in.FromList = true;
    in.Wires = &list;
    const WireSearchResult r = SearchWireDiameter(in, std::ref(spring));
    EXPECT_EQ(r.Accepted(), c.accepted);
    EXPECT_EQ(r.WireDia, c.wireDia);
    EXPECT_EQ(spring.tried, c.tried);
  }
  // An empty list tries nothing and finds nothing.
  WireDiameterList empty;
  FallingStress spring;
  WireSearchInput in = Steps(1.0, 3.0, 40);
  in.FromList = true;
  in.Wires = &empty;
  EXPECT_FALSE(SearchWireDiameter(in, std::ref(spring)).Accepted());
  EXPECT_TRUE(spring.tried.empty());
}

TEST(WireSearch, IneligibleCandidatesNeverMeetTheTargetAndATrialMessageEndsTheSearch) {
  // Minimum 0: the first candidate is 0, which can never fit.
  FallingStress spring;
  const WireSearchResult r = SearchWireDiameter(Steps(0, 5.0, 1e9), std::ref(spring));
  ASSERT_TRUE(r.Accepted());
  EXPECT_EQ(r.WireDia, 0.01);
  EXPECT_EQ(spring.tried.front(), 0);

  int calls = 0;
  auto refusing = [&](double) {
    ++calls;
    WireTrial t;
    t.Message = SpringMessage{"ばね計算", "stop", vbCritical, -1};
    return t;
  };
  const WireSearchResult s = SearchWireDiameter(Steps(1.0, 2.0, 40), refusing);
  EXPECT_EQ(s.Message.Text, "stop");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zel
