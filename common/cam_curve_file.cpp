// The cam-curve record and file (cam_curve_file.h).
#include "common/cam_curve_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text_helpers.h"

namespace zel {

std::string UserCurveNumber(int row) { return (row >= 0 && row < 10 ? "U0" : "U") + std::to_string(row); }

std::string CamCurveDropQuotes(const std::string& line) {
  auto charLen = [](unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2; };
  if (line.empty()) return {};
  const size_t first = std::min<size_t>(static_cast<size_t>(charLen(static_cast<unsigned char>(line[0]))), line.size());
  size_t last = line.size() - 1;
  while (last > first && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80) --last;
  if (last < first) return {};
  return line.substr(first, last - first);
}

std::optional<double> CamCurveNumber(const std::string& item) {
  size_t i = 0;
  const size_t n = item.size();
  auto blanks = [&] {
    while (i < n && (item[i] == ' ' || item[i] == '\t')) ++i;
  };
  auto digits = [&] {
    const size_t from = i;
    while (i < n && item[i] >= '0' && item[i] <= '9') ++i;
    return i - from;
  };
  blanks();
  if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < n && item[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa > 0 && i < n && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    ++i;
    if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  blanks();
  if (i != n) return std::nullopt;
  if (mantissa == 0 && item.find_first_not_of(" \t") != std::string::npos) return std::nullopt;
  const double v = Val(item);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string CamCurveNumberText(double value) {
  // The shortest text that reads back as the same number, so a registered
  // or saved breakpoint never changes on its way through a file.
  if (value == 0) return "0";  // also for -0
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<std::string> CamCurveQuotedText(const std::string& line) {
  const std::string quoted = TrimBlanks(line);
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  return CamCurveDropQuotes(quoted);
}

CamRecordRead ReadCamCurveRecord(TextReader& in, CamCurveRecord& record, std::array<std::string, 6>* items) {
  if (in.Eof()) return CamRecordRead::End;
  CamCurveRecord r;
  try {
    auto name = CamCurveQuotedText(in.LineInput());
    if (!name) return CamRecordRead::Broken;
    r.Name = std::move(*name);
    std::array<std::string, 6> read;
    for (size_t k = 0; k < read.size(); ++k) {
      if (in.Eof()) return CamRecordRead::Broken;
      read[k] = in.InputItem();
      const auto v = CamCurveNumber(read[k]);
      if (!v) return CamRecordRead::Broken;
      r.Shape.T[k] = *v;
    }
    if (items) *items = std::move(read);
    if (in.Eof()) return CamRecordRead::Broken;
    auto comment = CamCurveQuotedText(in.LineInput());
    if (!comment) return CamRecordRead::Broken;
    r.Comment = std::move(*comment);
  } catch (const TextReadError&) {
    return CamRecordRead::Broken;
  }
  record = std::move(r);
  return CamRecordRead::Read;
}

void WriteCamCurveRecordLines(TextWriter& out, const std::string& name, const std::array<std::string, 6>& breakpoints,
                              const std::string& comment) {
  // Names and comments are single-line texts; a quote inside stays as it is.
  auto oneLine = [](std::string s) {
    for (char& c : s) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    return s;
  };
  out.Line("\"" + oneLine(name) + "\"");
  for (const std::string& t : breakpoints) out.Line(oneLine(t));
  out.Line("\"" + oneLine(comment) + "\"");
}

void WriteCamCurveRecord(TextWriter& out, const CamCurveRecord& record) {
  if (!record.HoldsCurve()) {
    WriteCamCurveRecordLines(out, "", {"0", "0", "0", "0", "0", "0"}, "");
    return;
  }
  std::array<std::string, 6> breakpoints;
  for (size_t k = 0; k < breakpoints.size(); ++k) breakpoints[k] = CamCurveNumberText(record.Shape.T[k]);
  WriteCamCurveRecordLines(out, record.Name, breakpoints, record.Comment);
}

CamRecordRead ReadCamCurveFileRecord(TextReader& in, std::string_view content, CamCurveRecord& record,
                                     int* brokenLine) {
  while (!in.Eof()) {
    const size_t end = std::min(content.find_first_of("\r\n", in.Offset()), content.size());
    if (!TrimBlanks(content.substr(in.Offset(), end - in.Offset())).empty()) break;
    in.LineInput();
  }
  const CamRecordRead read = ReadCamCurveRecord(in, record);
  // The record broke on the line of the last byte it took.
  if (read == CamRecordRead::Broken && brokenLine) *brokenLine = LineOfOffset(content, in.Offset() - 1);
  return read;
}

int ReadCamCurveRows(std::string_view content, CamCurveRows& rows, int* brokenLine, CamCurveFileRest* rest) {
  CamCurveRows read{};
  TextReader in{std::string(content)};
  int complete = 0;
  if (brokenLine) *brokenLine = 0;
  for (CamCurveRecord& row : read) {
    CamCurveRecord r;
    if (ReadCamCurveFileRecord(in, content, r, brokenLine) != CamRecordRead::Read) break;
    ++complete;
    if (r.HoldsCurve()) row = std::move(r);
  }
  rows = std::move(read);
  if (rest) {
    *rest = {};
    const size_t from = content.find_first_not_of(" \t\r\n", in.Offset());
    if (complete == kCamCurveRows && from != std::string_view::npos) {
      // From the start of the line the rest begins on.
      const size_t lineStart = content.find_last_of("\r\n", from);
      const size_t start = lineStart == std::string_view::npos ? 0 : lineStart + 1;
      rest->Line = LineOfOffset(content, from);
      rest->Text = std::string(content.substr(start));
    }
  }
  return complete;
}

std::optional<std::string> ReadCamCurveFile(const std::string& path, std::vector<int>* badLines) {
  return ReadTableFile(path, badLines, kTextFileLimit, TableSource::Suite);
}

std::string ComposeCamCurveFile(const CamCurveRows& rows, const CamCurveFileRest& rest) {
  TextWriter out;
  for (const CamCurveRecord& row : rows) WriteCamCurveRecord(out, row);
  for (const std::string& line : SplitLines(rest.Text)) out.Line(line);
  return out.Content();
}

}  // namespace zel
