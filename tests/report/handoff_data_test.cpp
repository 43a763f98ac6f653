#include "report/handoff_data.h"

#include <gtest/gtest.h>

#include "common/report_settings.h"

namespace zel::report {
namespace {

// One millimetre a character, whatever the character.
double CharsWide(const std::string& s) {
  double n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A comment, the width it is cut to and the lines it gives.
struct CommentCase {
  std::string comment;
  double width;
  std::vector<std::string> lines;
};

TEST(CommentLines, CutAtLineBreaksAndWhereJapaneseTextMayBreak) {
  const CommentCase cases[] = {
      {"", 10, {}},
      {"abc", 10, {"abc"}},
      {"ab\r\n\r\ncd", 10, {"ab", "", "cd"}},  // a blank line gives an empty line
      {"ab\r\n", 10, {"ab"}},                  // a final line end adds no line
      {"abcdefg", 3, {"abc", "def", "g"}},     // cut at the last character that fits
      {"軸の応力計算", 4, {"軸の応力", "計算"}},
      {"ab\ncd\rx", 10, {"ab", "cd", "x"}},    // bare LF and CR lose no character
      {"abc", 0.5, {"a", "b", "c"}},           // a line holds at least one character
      // As Japanese text is set: after a blank (left out at the break) or
      // between characters of Japanese script, never inside a number or a
      // Latin word, half or full width, nor before a closing mark or after
      // an opening one.
      {"荷重 3000 N を受ける", 6, {"荷重", "3000 N", "を受ける"}},
      {"許容応力の８０％以下", 6, {"許容応力の", "８０％以下"}},
      {"作成 2026/12/16", 10, {"作成", "2026/12/16"}},
      {"ばねの応力を計算する．", 10, {"ばねの応力を計算す", "る．"}},
      {"値は1909.091です、", 8, {"値は", "1909.091", "です、"}},
      {"（注）応力", 3, {"（注）", "応力"}},
      {"Ｍ１０ボルト", 3, {"Ｍ１０", "ボルト"}},
      {"S45C 焼入れ", 5, {"S45C", "焼入れ"}},
  };
  for (const CommentCase& c : cases) EXPECT_EQ(CutCommentLines(c.comment, c.width, CharsWide), c.lines) << c.comment;
}

// A sign directly before a digit is part of its number, whichever sign an
// input method gives: the line never ends between the sign and its digits
// (the next line would read as the opposite value), and the sign may begin
// a line as a digit may. A sign before anything else keeps its own rules.
TEST(CommentLines, ASignStaysWithItsDigits) {
  const CommentCase cases[] = {
      {"温度−20℃", 4, {"温度", "−20℃"}},
      {"温度－20℃", 4, {"温度", "－20℃"}},
      {"温度‐20℃", 4, {"温度", "‐20℃"}},
      {"温度＋２０℃", 4, {"温度", "＋２０℃"}},
      {"温度+20℃", 4, {"温度", "+20℃"}},
      {"温度-20℃", 4, {"温度", "-20℃"}},
      {"偏差−.5mm", 5, {"偏差", "−.5mm"}},   // a number written without its zero
      {"温度−２０", 4, {"温度", "−２０"}},
      {"範囲−−20", 3, {"範囲−", "−20"}},    // only the sign next to the digit
      {"Ａ−Ｂ", 2, {"Ａ−", "Ｂ"}},           // a sign before a letter binds nothing
      {"あ‐い", 2, {"あ‐", "い"}},           // nor a hyphen between kana
  };
  for (const CommentCase& c : cases) EXPECT_EQ(CutCommentLines(c.comment, c.width, CharsWide), c.lines) << c.comment;
}

// The comment prints in labels across the A4 portrait page (11906 twips)
// between the margins, not across a landscape sheet.
TEST(CommentLines, WidthIsThePortraitA4LessTheMargins) {
  EXPECT_NEAR(CommentWidthMm(20, 20), 169.98, 0.005);
  EXPECT_NEAR(CommentWidthMm(10.4, 10.3), 189.28, 0.005);
}

TEST(FileDateHeading, FileNameAndDateByTheFlags) {
  const std::array<std::string, 3> d{"[", "]", "-"};
  const HeadingDate date{2023, 2, 17};
  struct Case {
    std::string caption;
    int fileFlag, dateFlag;
    std::string text;
  };
  const Case cases[] = {
      {"軸の応力計算 - [中間軸.Z8JK]", 1, 1, "[中間軸.Z8JK]-2023/2/17"},
      {"軸の応力計算 - [中間軸.Z8JK]", 1, 0, "[中間軸.Z8JK]"},
      {"軸の応力計算 - [中間軸.Z8JK]", 0, 1, "2023/2/17"},
      {"軸の応力計算 - [中間軸.Z8JK]", 0, 0, ""},
      {"軸の応力計算", 1, 1, "2023/2/17"},  // no data file: the date without a delimiter
      {"軸の応力計算", 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileDateHeading(HeadingFileNameOf(c.caption), c.fileFlag, c.dateFlag, d, date), c.text)
        << c.caption << c.fileFlag << c.dateFlag;
  }
  ReportState st;
  st.ReportSettings.FileFlag = 1;
  st.ReportSettings.DateFlag = 1;
  st.ReportSettings.Delims = {"<", ">", " "};
  Set_OutPut_FileDate(st.ReportSettings, "軸の応力計算 - [a.Z8JK]", {2024, 12, 1});
  EXPECT_EQ(st.ReportSettings.HeadingFileName, "a.Z8JK");
  EXPECT_EQ(st.ReportSettings.FileDateText, "<a.Z8JK> 2024/12/1");
}

TEST(HandoffData, TitleLineSectionsAndCommentLines) {
  TextWriter out;
  WriteHandoffData(out, "題 \"1\"", "2024/5/17",
                   {{"A_DATA", {{"x", HandoffCell::Int(3), HandoffCell::Num(0.5)}}}, {"B_DATA", {}}},
                   {"c1", ""});
  EXPECT_EQ(out.Content(),
            "\"計算タイトル\",\"題 \"\"1\"\"\",\"ファイル名，作成日付\",\"2024/5/17\"\r\n"
            "\"A_DATA\"\r\n\"x\",3,.5\r\n\"A_DATA_END\"\r\n"
            "\"B_DATA\"\r\n\"B_DATA_END\"\r\n"
            "\"COM_DATA\"\r\n\"c1\"\r\n\"\"\r\n");
}

}  // namespace
}  // namespace zel::report
