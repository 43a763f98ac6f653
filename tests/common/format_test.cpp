#include "common/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/fake_platform.h"

namespace zel {
namespace {

TEST(Formatters, ExampleTable) {
  struct Case {
    double value;
    const char* fixed2;
    const char* trim3;
    const char* sig;
    const char* sigWhole;
    const char* sigTrim;
  };
  const Case cases[] = {
      {12, " 12.0", "12", " 12.0", " 12", " 12"},
      {12.3456, " 12.35", "12.346", " 12.3456", " 12.3456", " 12.3456"},
      {3.1415927, " 3.14", "3.142", " 3.141593", " 3.141593", " 3.141593"},
      {123456.78, " 123456.78", "123456.78", " 123456.8", " 123456.8", " 123456.8"},
      {-1.5, "-1.5", "-1.5", "-1.5", "-1.5", "-1.5"},
      {5e-9, " 0", "0", " 0", " 0", " 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixedValue(c.value, 2), c.fixed2) << c.value;
    EXPECT_EQ(FormatTrimValue(c.value, 3), c.trim3) << c.value;
    EXPECT_EQ(FormatSignificant(c.value), c.sig) << c.value;
    EXPECT_EQ(FormatSignificantWhole(c.value), c.sigWhole) << c.value;
    EXPECT_EQ(FormatSignificantTrim(c.value), c.sigTrim) << c.value;
  }
}

TEST(Formatters, EdgeCases) {
  {
    double v = 0;
    int d = 3;
    EXPECT_EQ(FormatFixed(v, d), " 0");
    EXPECT_EQ(d, 0);  // the caller's decimals change
  }
  {
    double v = -5e-9;
    int d = 2;
    EXPECT_EQ(FormatFixed(v, d), " 0");
    EXPECT_EQ(v, 0.0);  // and so does a negligible value
  }
  EXPECT_EQ(FormatFixedValue(2.000001, 1), " 2.0");
  EXPECT_EQ(FormatTrimValue(2.000001, 1), "2");
  EXPECT_EQ(FormatTrimValue(10.04, 1), "10");
  EXPECT_EQ(FormatSignificant(99999.99), " 99999.99");
  EXPECT_EQ(FormatSignificant(100000), " 100000.0");
  EXPECT_EQ(FormatSignificant(0.5), " 0.5");
  EXPECT_EQ(FormatSignificant(-0.00012345), "-0.000123");
  // Half away from zero, on the decimal form a designer reads.
  EXPECT_EQ(FormatFixedValue(2.675, 2), " 2.68");
  EXPECT_EQ(FormatFixedValue(-2.675, 2), "-2.68");
  EXPECT_EQ(FormatFixedValue(1.005, 2), " 1.01");
  EXPECT_EQ(FormatFixedValue(0.25, 0), " 0");  // 0 decimals: "#####0" → 0 when rounding .25
  EXPECT_EQ(FormatFixedValue(2.5, 0), " 3");
  EXPECT_EQ(FormatFixedValue(-2.5, -1), "-3");
  EXPECT_EQ(FormatFixedValue(9.996, 2), " 10.0");
  EXPECT_EQ(FormatFixedValue(12345678.9, 1), " 12345678.9");  // no separators, all digits
  EXPECT_EQ(FormatFixedValue(-0.004, 2), " 0.0");  // rounds to zero: no minus sign
  EXPECT_EQ(FormatDecimals(-3, 6), "-3.000000");
  EXPECT_EQ(FormatDecimals(12.5, 6), "12.500000");
  EXPECT_EQ(FormatDecimals(-1e-9, 6), "0.000000");
}

TEST(Formatters, DecimalsBetweenAMinimumAndAMaximum) {
  struct Case {
    double value;
    int min, max;
    const char* text;
  };
  const Case cases[] = {
      {-0.02f, 3, 4, "-0.020"},  // single precision: -0.0199999995…
      {0.0025f, 3, 4, "0.0025"}, {0.0045, 3, 4, "0.0045"}, {0, 3, 4, "0.000"},
      {29.98, 3, 4, "29.980"},   {30.00004, 3, 4, "30.000"}, {-0.00004, 3, 4, "0.000"},
      {54.0000014, 1, 2, "54.0"}, {7.2499998, 1, 2, "7.25"},  {12.5, 1, 2, "12.5"},
      {0.125, 1, 2, "0.13"},     {3, 0, 2, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDecimalsBetween(c.value, c.min, c.max), c.text) << c.value;
  EXPECT_EQ(FormatDecimalsBetween(std::numeric_limits<double>::infinity(), 3, 4), kNotFiniteText);
}

TEST(Formatters, TrimSignedCutsTheTrailingPointZeroThenPutsTheBlank) {
  struct Case {
    double value;
    int decimals;
    const char* text;
    double valueAfter;
    int decimalsAfter;
  };
  const Case cases[] = {
      {1234.5, 6, " 1234.5", 1234.5, 6},
      {2, 6, " 2", 2, 6},
      {3.10, 6, " 3.1", 3.10, 6},
      {10, 6, " 10", 10, 6},
      {-0.25, 6, "-0.25", -0.25, 6},
      {-3, 6, "-3", -3, 6},
      {0.1234567, 6, " 0.123457", 0.1234567, 6},
      {5e-9, 6, " 0", 0, 0},    // negligible: the caller's value and decimals become 0
      {-5e-9, 3, " 0", 0, 0},
      {2.5, 0, " 3", 2.5, 0},   // half away from zero
      {100, 0, " 100", 100, 0},
      {-0.0004, 3, " 0", -0.0004, 3},  // shows as 0: no minus sign
      {1.0004, 3, " 1", 1.0004, 3},
  };
  for (const Case& c : cases) {
    double v = c.value;
    int d = c.decimals;
    EXPECT_EQ(FormatTrimSigned(v, d), c.text) << c.value;
    EXPECT_EQ(v, c.valueAfter) << c.value;
    EXPECT_EQ(d, c.decimalsAfter) << c.value;
  }
  double inf = std::numeric_limits<double>::infinity();
  int d = 3;
  EXPECT_EQ(FormatTrimSigned(inf, d), "*****");
  EXPECT_EQ(d, 3);
}

TEST(Formatters, InfinityAndNaNGiveTheStars) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // FormatFixed and FormatTrim leave the caller's variables as they are.
  const auto fixed = [](double v) {
    int d = 2;
    const double before = v;
    std::string text = FormatFixed(v, d);
    EXPECT_EQ(d, 2);
    EXPECT_TRUE(v == before || (std::isnan(v) && std::isnan(before)));
    return text;
  };
  const auto trim = [](double v) {
    int d = 3;
    std::string text = FormatTrim(v, d);
    EXPECT_EQ(d, 3);
    return text;
  };
  const std::pair<const char*, std::function<std::string(double)>> formatters[] = {
      {"FormatFixed", fixed},
      {"FormatTrim", trim},
      {"FormatFixedValue", [](double v) { return FormatFixedValue(v, 1); }},
      {"FormatTrimValue", [](double v) { return FormatTrimValue(v, 0); }},
      {"FormatSignificant", FormatSignificant},
      {"FormatSignificantWhole", FormatSignificantWhole},
      {"FormatSignificantTrim", FormatSignificantTrim},
      {"FormatDecimals", [](double v) { return FormatDecimals(v, 6); }},
      {"DxfNumber", DxfNumber},
  };
  for (const auto& [name, format] : formatters) {
    for (double v : {inf, -inf, nan}) EXPECT_EQ(format(v), "*****") << name << " of " << v;
  }
  // The one-item-a-line form writes the C library's words, which read back
  // as 0 (no leading number).
  EXPECT_EQ(NumberText(inf), "INF");
  EXPECT_EQ(NumberItem(inf), " INF ");
  EXPECT_EQ(NumberItem(-inf), "-INF ");
  EXPECT_EQ(NumberItem(nan), " NAN ");
  for (double v : {inf, -inf, nan}) EXPECT_EQ(Val(NumberItem(v)), 0.0);
}

// The formatters' rule spelled out the plain way, through the C library's
// "%.14e" and "%.15G" and a string of digits, as the reference the fast
// formatting must match character for character.
std::string ReferenceRounded(double magnitude, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", magnitude);
  std::string digits(1, buf[0]);
  digits.append(buf + 2, 14);
  int pointPos = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  if (pointPos < 0) {
    digits.insert(0, static_cast<size_t>(-pointPos), '0');
    pointPos = 0;
  }
  if (static_cast<int>(digits.size()) < pointPos + decimals + 1) digits.resize(pointPos + decimals + 1, '0');
  std::string kept = digits.substr(0, static_cast<size_t>(pointPos + decimals));
  if (digits[static_cast<size_t>(pointPos + decimals)] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<size_t>(i)];
    } else {
      kept.insert(0, "1");
      ++pointPos;
    }
  }
  std::string whole = kept.substr(0, static_cast<size_t>(pointPos));
  const size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
  return decimals >= 1 ? whole + "." + kept.substr(static_cast<size_t>(pointPos)) : whole;
}

std::string ReferenceFixed(double value, int decimals) {
  if (!std::isfinite(value)) return "*****";
  if (std::fabs(value) < 1e-8) value = 0.0;
  if (value == 0.0) decimals = 0;
  const int places = std::max(0, decimals);
  std::string text = ReferenceRounded(std::fabs(value), places);
  if (places >= 1) {
    const size_t point = text.find('.');
    const size_t last = text.find_last_not_of('0');
    text.resize(std::max(last, point + 1) + 1);
  }
  if (value < 0 && text.find_first_not_of("0.") != std::string::npos) text.insert(0, "-");
  if (Val(text) >= 0) text.insert(0, " ");
  return text;
}

std::string ReferenceSignificant(double value) {
  if (!std::isfinite(value)) return "*****";
  const int n = static_cast<int>(NumberText(std::floor(std::fabs(value))).size());
  return ReferenceFixed(value, n < 6 ? 7 - n : 1);
}

TEST(Formatters, MatchThePlainDefinitionOnManyValues) {
  std::mt19937_64 rng(20240917);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-12, 22);
  std::vector<double> values = {0.0, -0.0, 1e-8, -1e-8, 9.9999999e-9, 0.5, 2.675, 1.005, 99999.995, 999999.95,
                                9999999.5, 1e15, 999999999999999.0, 1e15 + 2, 123456789012345678.0, 1e300,
                                5e-324, 0.000123455, -0.000123455, 4.35, 0.045, 1234567.25};
  for (int i = 0; i < 20000; ++i) {
    double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    if (i % 3 == 0) v = std::round(v * 1000) / 1000;  // ties of the rounding
    if (i % 2 == 0) v = -v;
    values.push_back(v);
  }
  for (double v : values) {
    ASSERT_EQ(FormatSignificant(v), ReferenceSignificant(v)) << v;
    for (int d : {0, 1, 2, 3, 6, 9}) {
      ASSERT_EQ(FormatFixedValue(v, d), ReferenceFixed(v, d)) << v << " " << d;
      std::string decimals = ReferenceRounded(std::fabs(v), d);
      if (v < 0 && decimals.find_first_not_of("0.") != std::string::npos) decimals.insert(0, "-");
      ASSERT_EQ(FormatDecimals(v, d), decimals) << v << " " << d;
    }
  }
}

// What each mode lets through, and where: a key goes in where the user
// types it (at the caret, or over the selection), and what it leaves must
// still read as one number, a "-" only in front and one ".".
TEST(FilterNumericKey, Modes) {
  ScopedFakePlatform fake;
  constexpr size_t kEnd = std::string::npos;
  struct Case {
    int key;
    int mode;
    const char* text;
    size_t at;        // the caret, or the selection's start
    size_t replaced;  // the selection's length
    bool passes;
  };
  const Case cases[] = {
      {'7', 0, "", kEnd, 0, true},      {'-', 0, "", kEnd, 0, false},    {'.', 0, "", kEnd, 0, false},
      {8, 0, "12", kEnd, 0, true},      {'-', 1, "", kEnd, 0, true},     {'.', 1, "", kEnd, 0, false},
      {'.', 2, "", kEnd, 0, true},      {'-', 2, "", kEnd, 0, false},    {'.', 2, "1.5", kEnd, 0, false},
      {'-', 2, "1.5", 0, 0, false},     {'7', 2, "1.5", kEnd, 0, true},  {'a', 3, "", kEnd, 0, false},
      {'E', 3, "1", kEnd, 0, false},
      // a minus sign only in front, and only one
      {'-', 3, "2", 0, 0, true},        {'-', 3, "-2", 0, 0, false},     {'-', 3, "2", kEnd, 0, false},
      {'-', 1, "10", kEnd, 0, false},   {'-', 3, "10", 1, 0, false},     {'-', 3, "-2", 0, 1, true},
      {'-', 3, "-2", 1, 1, false},      {'-', 3, "12", 0, 2, true},      {'-', 3, "", kEnd, 0, true},
      // nothing in front of a minus sign
      {'7', 3, "-2", 0, 0, false},      {'.', 3, "-2", 0, 0, false},     {'7', 3, "-2", 0, 1, true},
      {'.', 3, "-2", kEnd, 0, true},    {'.', 3, "-", kEnd, 0, true},    {'5', 1, "-", kEnd, 0, true},
      // one point: a point over the selected point is taken
      {'.', 3, "1.5", 0, 3, true},      {'.', 3, "1.5", 1, 1, true},     {'.', 2, "15", 1, 0, true},
      {'.', 2, "1.5", 0, 1, false},
  };
  for (const Case& c : cases) {
    double limit = 1e7;
    const int beepsBefore = fake->beeps;
    const int got = FilterNumericKey(c.key, c.mode, c.text, limit, c.at, c.replaced);
    EXPECT_EQ(got, c.passes ? c.key : 0)
        << char(c.key) << " mode " << c.mode << " in " << c.text << " at " << c.at << "+" << c.replaced;
    EXPECT_EQ(fake->beeps - beepsBefore, c.passes ? 0 : 1) << c.key;
  }
  for (int mode = 0; mode <= 3; ++mode) {
    double limit = 1e7;
    EXPECT_EQ(FilterNumericKey(kKeyEnter, mode, "1", limit), 0);
    EXPECT_EQ(FilterNumericKey('x', mode, "1", limit), 0);
  }
}

TEST(FilterNumericKey, LimitAndOddModes) {
  ScopedFakePlatform fake;
  double limit = 1e7;
  EXPECT_EQ(FilterNumericKey('9', 3, "10000001", limit), 0);
  EXPECT_EQ(FilterNumericKey(kKeyBack, 3, "10000001", limit), kKeyBack);
  EXPECT_EQ(FilterNumericKey('9', 3, "9999999", limit), '9');  // one more digit still passes
  EXPECT_EQ(FilterNumericKey('9', 0, "-20000000", limit), 0);  // magnitude counts
  double zero = 0;
  EXPECT_EQ(FilterNumericKey('9', 0, "10000001", zero), '9');
  EXPECT_EQ(zero, 1e20);  // 0 means no practical limit, and stays replaced
  const int beeps = fake->beeps;
  EXPECT_EQ(FilterNumericKey('1', 7, "", limit), 0);
  EXPECT_EQ(fake->beeps, beeps);  // an unknown mode drops silently
}

// A paste is taken whole or not at all: a text the key filter would not take
// in full, typed into the empty box, gives nothing, with one beep; so does a
// text that is no number at all (a sign, a point, blanks, nothing).
TEST(NumericPasteText, TakenWholeOrNotAtAll) {
  ScopedFakePlatform fake;
  struct Case {
    const char* pasted;
    int mode;
    const char* kept;  // nullptr: refused
    int beeps;
  } cases[] = {
      {"12.5", 2, "12.5", 0},
      {"-1.5", 3, "-1.5", 0},
      {"-5", 1, "-5", 0},
      {"-.5", 3, "-.5", 0},
      {".5", 2, ".5", 0},
      {"5.", 2, "5.", 0},
      {" 12.5\r\n", 2, "12.5", 0},  // a spreadsheet cell, a number of the suite's own
      {"1,5", 2, nullptr, 1},        // a decimal comma is no point: never 15
      {"1e308", 3, nullptr, 1},      // never 1308
      {"1a2.3.4-5", 2, nullptr, 1},
      {"-1.5-2", 3, nullptr, 1},     // a minus sign only in front
      {"10-20", 3, nullptr, 1},      // never 10
      {"10-20", 1, nullptr, 1},
      {"12-34-56", 3, nullptr, 1},
      {"5-", 3, nullptr, 1},
      {"--5", 3, nullptr, 1},
      {"-", 3, nullptr, 1},          // a sign or a point alone is no number
      {".", 3, nullptr, 1},
      {"-.", 3, nullptr, 1},
      {"", 2, nullptr, 1},           // an empty clipboard
      {" \r\n", 2, nullptr, 1},      // an empty spreadsheet cell
      {"-1.5", 2, nullptr, 1},       // no minus sign in mode 2
      {".5", 1, nullptr, 1},         // no point in mode 1
      {"1.5", 0, nullptr, 1},
      {"1\n2", 0, nullptr, 1},       // two lines are not one number
      {"１２", 2, nullptr, 1},         // full-width digits are not digits
      {"12", 7, nullptr, 0},         // an unknown mode refuses silently
  };
  for (const Case& c : cases) {
    double limit = 1e7;
    const int beeps = fake->beeps;
    const std::optional<std::string> kept = NumericPasteText(c.pasted, c.mode, limit);
    EXPECT_EQ(kept.has_value(), c.kept != nullptr) << c.pasted;
    if (kept && c.kept) {
      EXPECT_EQ(*kept, c.kept) << c.pasted;
    }
    EXPECT_EQ(fake->beeps - beeps, c.beeps) << c.pasted;
  }
  // The key limit holds as for typed keys: a digit typed while the value is
  // past it is refused, and so is the paste that holds it.
  double small = 100;
  EXPECT_EQ(NumericPasteText("123", 0, small).value_or("<none>"), "123");
  EXPECT_FALSE(NumericPasteText("1234", 0, small).has_value());
}

// The one rule of a text that is no number where a box's value is taken;
// where a number is required (a row's value), a blank is none either.
TEST(NoNumberText, SignOrPointAloneIsNoNumber) {
  struct Case {
    const char* text;
    bool noNumber;
    bool noRequiredNumber;
  } cases[] = {
      {"-", true, true},          {".", true, true},          {"-.", true, true},      {" - ", true, true},
      {"\t.", true, true},        {"+", true, true},          {"", false, true},       {"   ", false, true},
      {"\t", false, true},        {"12345678", false, false}, {"1e5", false, false},   {"1E+05", false, false},
      {"-0.5", false, false},     {".5", false, false},       {"-.5", false, false},   {"5.", false, false},
      {" 12.5", false, false},    {"0", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNoNumberText(c.text), c.noNumber) << '"' << c.text << '"';
    EXPECT_EQ(IsNoNumberText(c.text, true), c.noRequiredNumber) << '"' << c.text << "\" required";
  }
  EXPECT_EQ(NoNumberMessage("No1 Ｘ座標"), "「No1 Ｘ座標」の値が数値ではありません．");
}

// Every text the key filter lets a box hold is either a number as it stands
// or no number by the rule: none is read as 0 behind the user's back.
TEST(NoNumberText, EveryTextTheFilterLetsStandIsANumberOrNoNumber) {
  ScopedFakePlatform fake;
  double limit = 0;
  std::vector<std::string> texts{""};
  for (size_t length = 0; length < 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& t : texts) {
      if (t.size() != length) continue;
      for (const char key : {'1', '0', '-', '.'}) {
        for (size_t at = 0; at <= t.size(); ++at) {
          if (FilterNumericKey(key, 3, t, limit, at) == key) longer.push_back(t.substr(0, at) + key + t.substr(at));
        }
      }
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& t : texts) {
    if (t.empty()) continue;
    EXPECT_NE(IsNoNumberText(t), ParseNumberText(t).has_value()) << t;
  }
}

}  // namespace
}  // namespace zel
