// The one unit conversion: values and box texts between SI and engineering
// units, and the rule for texts that are not plain numbers.
#include "common/units.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

static_assert(UnitFactorFor(true) == 1.0);
static_assert(UnitFactorFor(false) == kGravityFactor);

TEST(ConvertForceText, TheBoxNumberConvertedInFullPrecision) {
  struct Case {
    const char* text;
    bool toEngineering;
    const char* converted;
  };
  const Case cases[] = {
      {"98.0665", true, "10"},
      {"10", false, "98.0665"},
      {" 400 ", true, "40.7886485191171"},  // not cut to whole numbers
      {"1E3", true, "101.971621297793"},
      {"-.5", false, "-4.903325"},
      {"0.0000012", true, "0.000000122365945557351"},  // a small number keeps its digits
      {"398", true, "40.5847052765215"},
      // A text that holds no number stays: what a blank counts as is its
      // box's rule. Of a number the leading number counts, as the
      // calculation reads a box.
      {"", true, ""},
      {"-", true, "-"},
      {"abc", false, "abc"},
      {"12abc", false, "117.6798"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertForceText(c.text, c.toEngineering), c.converted)
        << "'" << c.text << "' " << (c.toEngineering ? "to kgf" : "to N");
  }
}

TEST(ConvertForceValue, ThereAndBackGivesTheValueAgain) {
  for (const double v : {205000.0, 0.3, -12.5, 1e-7, 2.5e20}) {
    EXPECT_DOUBLE_EQ(ConvertForceValue(ConvertForceValue(v, true), false), v) << v;
    EXPECT_DOUBLE_EQ(ConvertForceValue(ConvertForceValue(v, false), true), v) << v;
  }
  // Texts too: a modulus in N/mm² comes back as it was typed.
  EXPECT_EQ(ConvertForceText(ConvertForceText("205000", true), false), "205000");
}

}  // namespace
}  // namespace zel
