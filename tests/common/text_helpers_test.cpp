#include "common/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace zel {
namespace {

TEST(ParseNumberText, FormsWrittenByTheSuiteAndOthers) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {" 12.5 ", 12.5}, {".5", .5},     {"-.25", -.25},       {"1E-05", 1e-05},
      {"2.5E+20", 2.5e20}, {"3D2", 300}, {"+7", 7},           {"0", 0},
      {"", std::nullopt},  {" ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"1E", std::nullopt}, {".", std::nullopt}, {"1,5", std::nullopt}, {"1E999", std::nullopt},
      {"\t4\t", 4},        {"1e3", 1000},       {"inf", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumberText(c.text), c.value) << c.text;
  // Whole numbers round half to even and stay 16-bit.
  EXPECT_EQ(ParseWholeText(" 2.5 "), 2);
  EXPECT_EQ(ParseWholeText("3.5"), 4);
  EXPECT_EQ(ParseWholeText("32767"), 32767);
  EXPECT_EQ(ParseWholeText("-32768"), -32768);
  EXPECT_EQ(ParseWholeText("32768"), std::nullopt);
  EXPECT_EQ(ParseWholeText("x"), std::nullopt);
  // A file's whole number is taken only as a whole number: a fraction is
  // no neighbour of it.
  const struct {
    const char* text;
    std::optional<int> value;
  } wholes[] = {
      {" 3 ", 3},     {"3.0", 3},           {"1E+2", 100},       {"-1", -1},           {"32767", 32767},
      {"2.5", std::nullopt}, {".5", std::nullopt}, {"-0.5", std::nullopt}, {"1.5", std::nullopt},
      {"32768", std::nullopt}, {"-32769", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : wholes) EXPECT_EQ(WrittenWhole(c.text), c.value) << c.text;
}

TEST(TextHelpers, TrimBlanksAndUpperAscii) {
  EXPECT_EQ(TrimBlanks(" \t軸 の 応力\t "), "軸 の 応力");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks("a\r"), "a\r");  // only blanks and tabs
  // Only ASCII letters change: Japanese text in UTF-8 stays byte for byte.
  EXPECT_EQ(UpperAscii("data.z8jk"), "DATA.Z8JK");
  EXPECT_EQ(UpperAscii("軸a.ｊｋ1"), "軸A.ｊｋ1");
  EXPECT_EQ(UpperAscii(""), "");
  EXPECT_TRUE(EndsWithIgnoringCase("data.z8jk", "Z8JK"));
  EXPECT_TRUE(EndsWithIgnoringCase("Z8JK", "z8jk"));
  EXPECT_FALSE(EndsWithIgnoringCase("8JK", "Z8JK"));
  EXPECT_FALSE(EndsWithIgnoringCase("data.z8jk", ""));
}


// No box or list gives a value a control character; the tab is a blank to
// every reader.
TEST(TextHelpers, ControlCharactersOtherThanTheTab) {
  EXPECT_FALSE(HoldsControlCharacter(" 12.5 "));
  EXPECT_FALSE(HoldsControlCharacter("\t32\t"));
  EXPECT_FALSE(HoldsControlCharacter("炭素鋼・合金鋼"));
  EXPECT_FALSE(HoldsControlCharacter(""));
  for (const char c : {'\0', '\x01', '\x08', '\x0A', '\x0D', '\x1B', '\x1F', '\x7F'}) {
    EXPECT_TRUE(HoldsControlCharacter(std::string("1") + c + "0")) << static_cast<int>(c);
  }
}

// A layer name the user typed ("My, \"X\" layer") is kept on a settings line
// so and reads back as typed; a line that holds more than its one field (an
// item too many, text after the closing quote, a quote left open) is none.
TEST(ListField, AFieldWrittenAloneReadsBackAndALineOfMoreIsNone) {
  const struct {
    const char* line;
    const char* field;  // nullptr: none
  } cases[] = {
      {" 300 ", "300"},      {"\"abc\"", "abc"},     {"\"\"", ""},          {"", ""},
      {"a\"b", "a\"b"},      {"\" a,b \" ", "a,b"}, {"\"My, \"\"X\"\" layer\"", "My, \"X\" layer"},
      {"\"\"\"q\"\"\"", "\"q\""}, {"a,b", nullptr},       {"1,450", nullptr},     {"12,", nullptr},
      {"\"a,b\" tail", nullptr}, {"\"a\",\"b\"", nullptr}, {"\"open", nullptr},     {"\"a,\"b\"\"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<std::string> f = OnlyListField(c.line);
    if (!c.field) {
      EXPECT_FALSE(f.has_value()) << *f;
      continue;
    }
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(*f, c.field);
    EXPECT_EQ(OnlyListField(ListFieldLine(*f)), f);
  }
}

// A text written on a line that UnquotedLine reads (a title, a name) comes
// back as typed, quotes of its own included; one without them is written
// as it stands.
TEST(UnquotedLine, ATextWrittenForItReadsBackAsTyped) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"M1", "M1"},           {"\"M1\"", "\"\"M1\"\""}, {"\"\"", "\"\"\"\""}, {"\"", "\""},
      {"", ""},               {"a \"b\" c", "a \"b\" c"}, {" \"x\" ", " \"x\" "},   {"\"M1", "\"M1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnquotedLineWriting(c.text), c.line) << c.text;
    EXPECT_EQ(UnquotedLine(UnquotedLineWriting(c.text)), c.text) << c.text;
  }
}

}  // namespace
}  // namespace zel
