#include "frame/settings_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/text_helpers.h"

namespace zel {

namespace {

// A value held in single precision, as the decimal of 7 significant digits
// that the single stands for: 0.4 stays 0.4 rather than becoming the
// binary single 0.4000000059604645, so that what is read back compares equal
// to the value that was written.
double SingleValue(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return 0.0;
  const float f = static_cast<float>(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
  return std::strtod(buf, nullptr);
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

}  // namespace zel
