// The report data file ZEL8DATA.TMP that every calculator writes for its
// report: a title line of four quoted texts, one section per table (key line,
// rows of comma-separated items, key & "_END"), then "COM_DATA" and the report
// comment cut into printable lines. Also the file-name and date heading that
// the report, clipboard, CSV and HTML outputs print.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/textio.h"

namespace zel::report {

// One item of a report table: a quoted text, or a raw integer or number
// written without quotes.
struct HandoffCell {
  enum class Kind { Text, Integer, Number };
  HandoffCell(std::string_view s) : text(s) {}
  HandoffCell(const char* s) : text(s) {}
  HandoffCell(const std::string& s) : text(s) {}
  static HandoffCell Int(int v) { return Raw(NumberText(v), Kind::Integer, v); }
  static HandoffCell Num(double v) { return Raw(NumberText(v), Kind::Number, v); }
  // A number as the report shows it, with the zero before the point ("0.5").
  static HandoffCell Shown(double v) { return Raw(DisplayNumberText(v), Kind::Number, v); }
  Kind kind = Kind::Text;
  std::string text;  // the text, or the number's plain text
  double value = 0;

 private:
  static HandoffCell Raw(std::string t, Kind k, double v) {
    HandoffCell c("");
    c.text = std::move(t);
    c.kind = k;
    c.value = v;
    return c;
  }
};
using HandoffRow = std::vector<HandoffCell>;

struct HandoffSection {
  std::string Key;  // "BASE_DATA"; the end line is Key & "_END"
  std::vector<HandoffRow> Rows;
};

// A text as one quoted item: a double quote in it is doubled, and a line
// break becomes a blank. The report reads the file with doubled quotes
// (OpenHandOff), so the text prints as typed; files of earlier versions,
// which wrote "'" for a double quote, read as before.
std::string HandoffQuote(std::string_view text);
// The text of a line that holds one quoted item, read whole (a comment
// line): the enclosing quotes dropped and doubled quotes made single.
std::string HandoffUnquoteLine(std::string_view line);
// The items of a row joined by commas, texts quoted.
std::string HandoffRecord(const HandoffRow& row);

// The width of a text as printed, in millimetres.
using TextWidthMm = std::function<double(const std::string& text)>;

// The width a comment line prints in, in millimetres: the report's comment
// labels run across the A4 portrait page between the margins.
double CommentWidthMm(double marginLeft, double marginRight);

// The comment cut into lines no wider than `widthMm`, as every wrapped
// report text is (BreakLines): at each line break, and where the next
// piece would not fit, never inside a number or a Latin word.
std::vector<std::string> CutCommentLines(const std::string& comment, double widthMm,
                                         const TextWidthMm& measure);

// The whole content of ZEL8DATA.TMP.
// `headingLabel` names the heading text on line 1 ("作成日付" where the
// heading is the date alone).
void WriteHandoffData(TextWriter& out, const std::string& title, const std::string& fileDateText,
                      const std::vector<HandoffSection>& sections, const std::vector<std::string>& commentLines,
                      const std::string& headingLabel = "ファイル名，作成日付");

// Year, month and day.
struct HeadingDate {
  int year = 0, month = 0, day = 0;
};
HeadingDate Today();

// The data file's name of a caption "base - [name]" (empty without "- [").
std::string HeadingFileNameOf(const std::string& caption);
// The heading: the file name between Delims(0) and Delims(1) when FileFlag is
// 1 and a file name exists; then, when DateFlag is 1, Delims(2) when
// something stands before, and the date as "2023/2/17".
std::string FileDateHeading(const std::string& headingFileName, int fileFlag, int dateFlag,
                            const std::array<std::string, 3>& delims, const HeadingDate& date);
// Sets ReportSettings.HeadingFileName and ReportSettings.FileDateText from the
// window's caption and today's date.
void Set_OutPut_FileDate(ReportSettingsRecord& rs, const std::string& caption, const HeadingDate& date = Today());

}  // namespace zel::report
