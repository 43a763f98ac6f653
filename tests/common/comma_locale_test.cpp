// Numbers keep the suite's own form when the desktop's locale writes a
// decimal comma: what is written has the point, what is read takes the
// point, and a comma ends a number as it does in every other locale.
#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "tests/support/comma_locale.h"

namespace zel {
namespace {

using testing_locale::ScopedCommaLocale;

TEST(CommaLocale, NumbersWrittenAndReadBackInTheSuitesForm) {
  ScopedCommaLocale locale;
  ASSERT_TRUE(locale.ok()) << testing_locale::kMissingLocale;
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {7.85, "7.85"},         {80.5, "80.5"},   {1256.63706143592, "1256.63706143592"},
      {0.5, ".5"},            {-0.25, "-.25"},  {1e-5, "1E-05"},
      {2.5e20, "2.5E+20"},    {0.8, ".8"},      {0.333333333333333, ".333333333333333"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText(c.value), c.text);
    EXPECT_DOUBLE_EQ(Val(c.text), c.value);
    EXPECT_DOUBLE_EQ(Val(NumberItem(c.value)), c.value);
    EXPECT_EQ(ParseNumberText(c.text), c.value);
    EXPECT_EQ(ParseNumberText(NumberItem(c.value)), c.value);
  }
  // A comma is no decimal sign in the suite's files, whatever the locale.
  EXPECT_EQ(Val("7,85"), 7.0);
  EXPECT_EQ(ParseNumberText("80,5"), std::nullopt);
  EXPECT_EQ(ParseWholeText("2.5E+2"), 250);
}

TEST(CommaLocale, ShownNumbersAndAFileRoundTrip) {
  ScopedCommaLocale locale;
  ASSERT_TRUE(locale.ok()) << testing_locale::kMissingLocale;
  EXPECT_EQ(FormatSignificant(2.62336659), " 2.623367");
  EXPECT_EQ(FormatSignificantTrim(80.5), " 80.5");
  double v = 12.3456;
  int decimals = 2;
  EXPECT_EQ(FormatFixed(v, decimals), " 12.35");

  TextWriter w;
  w.Item(1256.63706143592).Record({RecordField("S45C"), RecordField(7.85)});
  EXPECT_EQ(w.Content(), " 1256.63706143592 \r\n\"S45C\",7.85\r\n");
  TextReader r(w.Content());
  EXPECT_DOUBLE_EQ(r.InputNumber(), 1256.63706143592);
  EXPECT_EQ(r.InputItem(), "S45C");
  EXPECT_DOUBLE_EQ(r.InputNumber(), 7.85);
}

}  // namespace
}  // namespace zel
