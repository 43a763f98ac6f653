/*
 * Builds the text of the report data file and the file-name and date heading printed with it.
 * WriteHandoffData puts out the title line, the sections and the comment, with HandoffRecord and
 * HandoffQuote keeping each record on one line. Set_OutPut_FileDate derives the heading from a
 * window caption and stores it in the settings.
 */
#include "report/handoff_data.h"

#include <cmath>
#include <ctime>

#include "report/line_breaks.h"
#include "report/page_units.h"

namespace zel::report {

std::string HandoffQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // The text a"b becomes "a""b". A line break would split the record, so CR and LF each become a
    // blank, and a CR LF pair gives two.
    if (c == '"') out += "\"\"";
    else if (c == '\r' || c == '\n') out += ' ';
    else out += c;
  }
  out += '"';
  return out;
}

std::string HandoffUnquoteLine(std::string_view line) {
  if (line.size() < 2) return {};
  // The first and last bytes are dropped without a check that they are quotes, so the line must
  // come without its line end.
  const std::string_view inner = line.substr(1, line.size() - 2);
  std::string out;
  for (size_t i = 0; i < inner.size(); ++i) {
    out += inner[i];
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return out;
}

std::string HandoffRecord(const HandoffRow& row) {
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += ',';
    line += row[i].kind == HandoffCell::Kind::Text ? HandoffQuote(row[i].text) : row[i].text;
  }
  return line;
}

double CommentWidthMm(double marginLeft, double marginRight) {
  return kA4WidthTwips / kTwipsPerMm - marginLeft - marginRight;
}

std::vector<std::string> CutCommentLines(const std::string& comment, double widthMm,
                                         const TextWidthMm& measure) {
  return BreakLines(comment, widthMm, measure);
}

void WriteHandoffData(TextWriter& out, const std::string& title, const std::string& fileDateText,
                      const std::vector<HandoffSection>& sections, const std::vector<std::string>& commentLines,
                      const std::string& headingLabel) {
  out.Line(HandoffRecord({"計算タイトル", title, headingLabel, fileDateText}));
  for (const HandoffSection& section : sections) {
    out.Line(HandoffQuote(section.Key));
    for (const HandoffRow& row : section.Rows) out.Line(HandoffRecord(row));
    out.Line(HandoffQuote(section.Key + "_END"));
  }
  // The comment has no end line, so it has to stay last; its key is written even when there are no
  // lines.
  out.Line(HandoffQuote("COM_DATA"));
  for (const std::string& line : commentLines) out.Line(HandoffQuote(line));
}

HeadingDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string HeadingFileNameOf(const std::string& caption) {
  const size_t p = caption.find("- [");
  if (p == std::string::npos) return {};
  std::string rest = caption.substr(p + 3);
  // Drops the closing bracket: "Fit - [a.dat]" gives "a.dat". The last byte goes whatever it is.
  if (!rest.empty()) rest.pop_back();
  return rest;
}

std::string FileDateHeading(const std::string& headingFileName, int fileFlag, int dateFlag,
                            const std::array<std::string, 3>& delims, const HeadingDate& date) {
  std::string text;
  if (!headingFileName.empty() && fileFlag == 1) text = delims[0] + headingFileName + delims[1];
  if (dateFlag != 1) return text;
  // With delimiters "[", "]" and a blank, a.dat gives "[a.dat] 2023/2/17"; without the file part
  // the date stands alone.
  if (!text.empty()) text += delims[2];
  return text + std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

void Set_OutPut_FileDate(ReportSettingsRecord& rs, const std::string& caption, const HeadingDate& date) {
  rs.HeadingFileName = HeadingFileNameOf(caption);
  rs.FileDateText = FileDateHeading(rs.HeadingFileName, rs.FileFlag, rs.DateFlag, rs.Delims, date);
}

}  // namespace zel::report
