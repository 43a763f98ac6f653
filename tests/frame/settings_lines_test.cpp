// The lines of a settings file: the writer's forms, the conversion rule of
// each tail line and a small made-up settings layout written and read back.
#include <gtest/gtest.h>

#include "common/textio.h"
#include "frame/settings_lines.h"
#include "tests/support/comma_locale.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

TEST(SettingsRules, ConversionOfOneLine) {
  using namespace settings_rule;
  const struct {
    const char* line;
    std::optional<int> strict;
    std::optional<int> leading;
    double real;
    const char* asText;
  } cases[] = {
      {" 12 ", 12, 12, 12, "12"},
      {"2.5", 2, 2, 2.5, "2.5"},
      {"3.5", 4, 4, 3.5, "3.5"},
      {"abc", std::nullopt, 0, 0, "0"},
      {"", std::nullopt, 0, 0, "0"},
      {"12abc", std::nullopt, 12, 12, "12"},
      {"-.5", 0, 0, -.5, "-.5"},
      {"99999", std::nullopt, std::nullopt, 99999, "99999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(StrictWhole(c.line), c.strict);
    EXPECT_EQ(LeadingWhole(c.line), c.leading);
    EXPECT_EQ(LeadingReal(c.line), c.real);
    EXPECT_EQ(NumberAsText(c.line), c.asText);
  }
  // A single comes back as the decimal that was written, not as its binary
  // neighbour, and keeps only 7 significant digits.
  EXPECT_EQ(LeadingSingle(" .4 "), 0.4);
  EXPECT_EQ(LeadingSingle("12.3"), 12.3);
  EXPECT_EQ(LeadingSingle("0.123456789"), 0.1234568);
  EXPECT_EQ(LeadingSingle("1E+40"), 0.0);  // beyond a single
  EXPECT_EQ(SingleItem(static_cast<float>(0.4)), " .4 ");
  EXPECT_EQ(SingleItem(10), " 10 ");
  EXPECT_EQ(SingleItem(28800), " 28800 ");
}

// A single keeps its point under a desktop locale with a decimal comma.
TEST(SettingsRules, SinglesUnderACommaLocale) {
  testing_locale::ScopedCommaLocale locale;
  ASSERT_TRUE(locale.ok()) << testing_locale::kMissingLocale;
  EXPECT_EQ(SingleItem(static_cast<float>(0.4)), " .4 ");
  EXPECT_EQ(SingleItem(12.5), " 12.5 ");
  EXPECT_EQ(settings_rule::LeadingSingle("0.123456789"), 0.1234568);
}

TEST(SettingsReader, MissingLinesKeepTheirValueAndTheTailIsCapped) {
  std::vector<std::string> lines{"head"};
  for (int i = 1; i <= 305; ++i) lines.push_back(std::to_string(i));
  SettingsReader in(lines);
  EXPECT_EQ(in.Next(), "head");
  in.StartTail(300);
  EXPECT_EQ(in.TailCount(), 300);
  std::string rest;
  in.LinesFrom(299, rest);
  EXPECT_EQ(rest, "299\r\n300");
  int v = 7;
  in.StrictWhole(301, v);
  EXPECT_EQ(v, 7);
  long w = 0;
  SettingsReader small({"5", "-3", "12.6"});
  small.StartTail(300);
  small.Width(1, w, 10);
  EXPECT_EQ(w, 10);
  small.Width(2, w, 10);
  EXPECT_EQ(w, 10);
  small.Width(3, w, 10);
  EXPECT_EQ(w, 13);
}

// A made-up settings layout: a window width and a folder in the head, then
// a tail of one line per rule and the comment from R7 on.
struct ToySettings {
  double WindowWidth = 0;
  std::string Folder;
  int Index = 1;         // R1, strict whole
  int Flag = 0;          // R2, leading whole
  double Pitch = 100;    // R3, real
  double FontSize = 8;   // R4, single
  std::string Ref = "10";  // R5, number as text
  long Width = 500;      // R6, at least 10
  std::string Comment;   // R7 on
};

std::string Compose(const ToySettings& s) {
  SettingsWriter w;
  w.Single(s.WindowWidth).Text(s.Folder);
  w.Whole(s.Index).Whole(s.Flag).Number(s.Pitch).Single(s.FontSize).Text(s.Ref);
  w.Number(static_cast<double>(s.Width)).Text(s.Comment);
  return w.Content();
}

ToySettings Apply(const std::vector<std::string>& lines) {
  ToySettings s;
  SettingsReader in(lines);
  if (const auto l = in.Next()) s.WindowWidth = settings_rule::LeadingSingle(*l);
  if (const auto l = in.Next()) s.Folder = *l;
  in.StartTail(10);
  in.StrictWhole(1, s.Index);
  in.LeadingWhole(2, s.Flag);
  in.LeadingReal(3, s.Pitch);
  in.LeadingSingle(4, s.FontSize);
  in.NumberAsText(5, s.Ref);
  in.Width(6, s.Width, 10);
  in.LinesFrom(7, s.Comment);
  return s;
}

TEST(SettingsLines, AToyLayoutWrittenAndReadBack) {
  TempFolder dir;
  const ToySettings s{15585.4, "/home/u/データ, 2/", 3, 1, 50.5, 9.5, "abc", 5, "一\r\n二"};
  const std::string content = Compose(s);
  EXPECT_EQ(SplitLines(content),
            (std::vector<std::string>{" 15585.4 ", "/home/u/データ, 2/", " 3 ", " 1 ", " 50.5 ",
                                      " 9.5 ", "abc", " 5 ", "一", "二"}));
  const std::string path = dir.path() + "TOY.MNU";
  ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(content)));

  const ToySettings r = Apply(*ReadTextLines(path));
  EXPECT_EQ(r.WindowWidth, 15585.4);
  EXPECT_EQ(r.Folder, s.Folder);
  EXPECT_EQ(r.Index, 3);
  EXPECT_EQ(r.Flag, 1);
  EXPECT_EQ(r.Pitch, 50.5);
  EXPECT_EQ(r.FontSize, 9.5);
  EXPECT_EQ(r.Ref, "0");     // a reference that is not a number comes back as "0"
  EXPECT_EQ(r.Width, 10);    // a width below the least is raised
  EXPECT_EQ(r.Comment, "一\r\n二");

  // A short file: what it has is taken, the rest keeps its start value.
  const ToySettings cut = Apply({" 100 ", "/f/", " 4 "});
  EXPECT_EQ(cut.Index, 4);
  EXPECT_EQ(cut.Pitch, 100);
  EXPECT_EQ(cut.Width, 500);
  EXPECT_EQ(cut.Comment, "");
}

}  // namespace
}  // namespace zel
