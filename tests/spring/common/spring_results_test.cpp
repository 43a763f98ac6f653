// Rounding and text forms of shown spring values, and the result table and
// comment list.
#include "spring/common/spring_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zel {
namespace {

TEST(RoundToDecimals, HalfAwayFromZeroOnTheDoubleGiven) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {2.375, 2, 2.38},
      {-2.5, 0, -3},
      {2.5, 0, 3},
      {0, 3, 0},
      // The rounding works on the double, not on the decimal typed: the
      // double nearest to 2.345 lies above it (2.34500000000000019…) and
      // gives 2.35, the one nearest to 1.005 lies below it and gives 1.
      {2.345, 2, 2.35},
      {1.005, 2, 1},
      {-2.375, 2, -2.38},
      {0.3048315805517451, 6, 0.304832},
      {1234.5678, -2, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
    EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected);
  }
}

TEST(ShownValues, ShortestTextsAndFixedDecimals) {
  EXPECT_EQ(RoundedText(2.50, 2), "2.5");
  EXPECT_EQ(RoundedText(114.59155902616476, 1), "114.6");
  EXPECT_EQ(RoundedText(-3.6877000457247373, 3), "-3.688");
  // A label shows the zero before the point (the data files do not).
  EXPECT_EQ(RoundedText(0.3048315805517451, 6), "0.304832");
  EXPECT_EQ(ValueText(0.2), "0.2");
  EXPECT_EQ(RoundedText(-0.04, 1), "0");
  EXPECT_EQ(RoundedText(-0.06, 1), "-0.1");
  EXPECT_EQ(FixedText(0.5, 2), "0.50");
  EXPECT_EQ(FixedText(2.0, 3), "2.000");
  EXPECT_EQ(FixedText(-0.0004, 3), "0.000");
  // Nothing that is not a number reaches a label.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {inf, -inf, nan}) {
    EXPECT_EQ(ValueText(v), "");
    EXPECT_EQ(RoundedText(v, 3), "");
    EXPECT_EQ(FixedText(v, 2), "");
  }
}

TEST(SpringResults, RowsAndCommentsWithinTheirCapacity) {
  SpringResults r;
  r.SetRow(2, "item", "value");
  EXPECT_EQ(r.ResultRows, 2);
  r.SetRow(1, "first", "1");
  EXPECT_EQ(r.ResultRows, 2);
  r.SetRow(kResultCapacity + 1, "x", "y");
  EXPECT_EQ(r.ResultRows, 2);
  EXPECT_EQ(r.ResultItem[2], "item");

  r.ClearComments();
  for (int i = 1; i <= kCommentCapacity + 2; ++i) r.AddComment("c", i % 2 ? ColorNG : ColorCaution);
  EXPECT_EQ(r.CommentCount, kCommentCapacity);
  EXPECT_EQ(r.CommentColor[1], ColorNG);
  EXPECT_EQ(r.CommentColor[2], ColorCaution);
  r.ClearComments();
  EXPECT_EQ(r.CommentCount, 0);
  EXPECT_EQ(r.CommentColor[1], ColorWhite);
  EXPECT_EQ(ColorNG, Rgb(255, 180, 180));
  EXPECT_EQ(ColorCaution, Rgb(255, 255, 180));
}

}  // namespace
}  // namespace zel
