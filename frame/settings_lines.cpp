#include "frame/settings_lines.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/files.h"
#include "common/text_helpers.h"

namespace zel {

bool WriteSettingsFile(const std::string& workPath, const std::string& fileName, std::string_view content) {
  if (workPath.empty()) return false;
  return WriteFileAtomic(ResolveFile(workPath, fileName), FileBytes(content, FileForm::Own));
}

namespace {

// A value held in single precision, as the decimal of 7 significant digits
// that the single stands for: 0.4 stays 0.4 rather than becoming the
// binary single 0.4000000059604645, so that what is read back compares equal
// to the value that was written.
double SingleValue(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return 0.0;
  const float f = static_cast<float>(value);
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, static_cast<double>(f), std::chars_format::general, 7).ptr = '\0';
  return CFormStrtod(buf);
}

}  // namespace

std::string SingleItem(double value) { return NumberItem(SingleValue(value)); }

namespace settings_rule {

std::optional<int> StrictWhole(const std::string& line) { return ParseWholeText(line); }

std::optional<int> LeadingWhole(const std::string& line) {
  const double r = std::nearbyint(Val(line));
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<int>(r);
}

std::optional<long> LeadingLong(const std::string& line) {
  const double r = std::nearbyint(Val(line));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<long>(r);
}

double LeadingReal(const std::string& line) {
  const double v = Val(line);
  return std::isfinite(v) ? v : 0.0;
}

double LeadingSingle(const std::string& line) { return SingleValue(LeadingReal(line)); }

std::string NumberAsText(const std::string& line) { return NumberText(LeadingReal(line)); }

}  // namespace settings_rule

std::optional<std::string> SettingsReader::Next() {
  if (AtEnd()) return std::nullopt;
  return lines_[pos_++];
}

void SettingsReader::StartTail(int cap) {
  tail_.clear();
  while (!AtEnd() && static_cast<int>(tail_.size()) < cap) tail_.push_back(lines_[pos_++]);
}

const std::string* SettingsReader::R(int r) const {
  if (r < 1 || r > static_cast<int>(tail_.size())) return nullptr;
  return &tail_[static_cast<size_t>(r - 1)];
}

void SettingsReader::StrictWhole(int r, int& v) const {
  if (const auto* s = R(r)) {
    if (auto x = settings_rule::StrictWhole(*s)) v = *x;
  }
}

void SettingsReader::LeadingWhole(int r, int& v) const {
  if (const auto* s = R(r)) {
    if (auto x = settings_rule::LeadingWhole(*s)) v = *x;
  }
}

void SettingsReader::LeadingReal(int r, double& v) const {
  if (const auto* s = R(r)) v = settings_rule::LeadingReal(*s);
}

void SettingsReader::LeadingSingle(int r, double& v) const {
  if (const auto* s = R(r)) v = settings_rule::LeadingSingle(*s);
}

void SettingsReader::NumberAsText(int r, std::string& v) const {
  if (const auto* s = R(r)) v = settings_rule::NumberAsText(*s);
}

void SettingsReader::WholeLine(int r, std::string& v) const {
  if (const auto* s = R(r)) v = *s;
}

void SettingsReader::Width(int r, long& v, long minimum) const {
  if (const auto* s = R(r)) {
    if (auto x = settings_rule::LeadingLong(*s)) v = *x < minimum ? minimum : *x;
  }
}

void SettingsReader::LinesFrom(int r, std::string& v) const {
  if (!R(r)) return;
  std::string joined;
  for (int i = r; i <= TailCount(); ++i) {
    if (i > r) joined += "\r\n";
    joined += *R(i);
  }
  v = joined;
}

// ---- a head read by line number -------------------------------------------------

std::string ItemUpToComma(const std::string& line) { return TrimBlanks(line.substr(0, line.find(','))); }

std::string ItemWholeLine(const std::string& line) { return line; }

const std::string* NumberedSettingsLines::Line(size_t n) const {
  return n >= 1 && n <= lines_.size() ? &lines_[n - 1] : nullptr;
}

void NumberedSettingsLines::Single(size_t n, double& v) const {
  if (const std::string* l = Line(n); l && ParseNumberText(item_(*l))) v = settings_rule::LeadingSingle(*l);
}

void NumberedSettingsLines::Single(size_t n, std::optional<double>& v) const {
  if (const std::string* l = Line(n); l && ParseNumberText(item_(*l))) v = settings_rule::LeadingSingle(*l);
}

void NumberedSettingsLines::Whole(size_t n, int& v) const {
  if (const std::string* l = Line(n)) {
    if (const auto x = ParseWholeText(item_(*l))) v = *x;
  }
}

void NumberedSettingsLines::Item(size_t n, std::string& v) const {
  if (const std::string* l = Line(n)) v = item_(*l);
}

void NumberedSettingsLines::WholeLine(size_t n, std::string& v) const {
  if (const std::string* l = Line(n)) v = *l;
}

void NumberedSettingsLines::PreviewRect(size_t first, ReportRect& r) const {
  Single(first, r.Left);
  Single(first + 1, r.Top);
  Single(first + 2, r.Width);
  Single(first + 3, r.Height);
}

// ---- the report block and tail ---------------------------------------------------

namespace {

void BlockWhole(SettingsReader& in, int& v, SettingsItemRule item) {
  if (const auto line = in.Next()) {
    if (const auto x = ParseWholeText(item(*line))) v = *x;
  }
}

void BlockSingle(SettingsReader& in, double& v, SettingsItemRule item) {
  if (const auto line = in.Next()) {
    if (ParseNumberText(item(*line))) v = settings_rule::LeadingSingle(*line);
  }
}

}  // namespace

void WriteReportBlock(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex,
                      int sunRoundIndex) {
  w.Whole(rs.ImgColor).Single(rs.FontSize);
  w.Single(rs.MarginLeft).Single(rs.MarginRight).Single(rs.MarginTop).Single(rs.MarginBottom);
  w.Single(rs.LineSpacing).Whole(rs.RowShading).Whole(rs.ImgScale).Whole(rs.ImgPos);
  w.Text(rs.TemplateName);
  w.Whole(sunCadIndex).Whole(sunRoundIndex);
}

void ReadReportBlock(SettingsReader& in, ReportSettingsRecord& rs, int& sunCadIndex,
                     int& sunRoundIndex, SettingsItemRule item, SettingsItemRule templateName) {
  BlockWhole(in, rs.ImgColor, item);
  BlockSingle(in, rs.FontSize, item);
  BlockSingle(in, rs.MarginLeft, item);
  BlockSingle(in, rs.MarginRight, item);
  BlockSingle(in, rs.MarginTop, item);
  BlockSingle(in, rs.MarginBottom, item);
  BlockSingle(in, rs.LineSpacing, item);
  BlockWhole(in, rs.RowShading, item);
  BlockWhole(in, rs.ImgScale, item);
  BlockWhole(in, rs.ImgPos, item);
  if (const auto line = in.Next()) rs.TemplateName = templateName(*line);
  BlockWhole(in, sunCadIndex, item);
  BlockWhole(in, sunRoundIndex, item);
}

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs,
                     const ReportTailReserved& reserved) {
  WriteReportTail(w, rs, reserved, rs.HeadingFileName);
}

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs, const ReportTailReserved& reserved,
                     const std::string& secondLine) {
  w.Text(reserved.Text).Text(secondLine).Whole(reserved.Number);
  w.Whole(rs.FileFlag).Whole(rs.DateFlag);
  w.Text(rs.Delims[0]).Text(rs.Delims[1]).Text(rs.Delims[2]);
  w.Text(rs.Title);
  w.Text(rs.Comment);  // its CR LF pairs make further lines
}

void ReadReportTail(SettingsReader& in, ReportSettingsRecord& rs, ReportTailReserved& reserved, int cap) {
  in.StartTail(cap);
  if (in.TailCount() < kReportTailMinimum) return;
  in.WholeLine(1, reserved.Text);
  in.WholeLine(2, rs.HeadingFileName);
  in.StrictWhole(3, reserved.Number);
  in.StrictWhole(4, rs.FileFlag);
  in.StrictWhole(5, rs.DateFlag);
  in.WholeLine(6, rs.Delims[0]);
  in.WholeLine(7, rs.Delims[1]);
  in.WholeLine(8, rs.Delims[2]);
  in.WholeLine(9, rs.Title);
  in.LinesFrom(10, rs.Comment);
}

}  // namespace zel
