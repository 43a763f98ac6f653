// The fixed-width number texts: cut decimals, blanks in front, too long a
// whole part given whole, and the trimmed form that zeroes a tiny value.
#include <gtest/gtest.h>

#include "belt/core/belt_format.h"

using namespace zel;

TEST(BeltFormat, FixedWidthTexts) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {123.4567, 4, 3, " 123.456"},   {-5.5, 4, 3, "  -5.5"},        {12345.678, 4, 3, "12345.67"},
      {12345678, 4, 3, "12345678"},   {5, 4, 3, "   5"},            {0.25, 4, 3, "   0.25"},
      {-0.5, 4, 3, "  -0.5"},         {179.9996 + 0.0005, 3, 3, "180.000"},
      {1234.567 + 0.005, 5, 2, " 1234.57"},
      // A whole part wider than the field: the number whole, decimals cut.
      {-12345678, 4, 3, "-12345678"}, {123456789.98765, 4, 3, "123456789.987"},
      {1234567, 3, 3, "1234567"},     {1e20, 4, 3, "1E+20"},
      // The exponent form whole: cut to the field it would read as another
      // number ("1.2E-" is 1.2).
      {0.000012, 4, 3, "   1.2E-05"},  {-0.000015, 4, 3, "  -1.5E-05"},  {0.00001, 4, 3, "   1E-05"},
      {0.000098765, 3, 3, "  9.8765E-05"}, {1.25e20, 4, 3, "1.25E+20"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixedWidth(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(BeltFormat, TrimmedFormZeroesATinyValue) {
  double v = 0.0000004;
  EXPECT_EQ(FormatFixedWidthTrim(v, 4, 3), "0");
  EXPECT_EQ(v, 0);
  double w = -12.3456;
  EXPECT_EQ(FormatFixedWidthTrim(w, 4, 3), "-12.345");
  EXPECT_EQ(w, -12.3456);
}
