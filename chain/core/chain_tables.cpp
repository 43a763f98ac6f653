#include "chain/core/chain_tables.h"

#include <cmath>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

namespace {

// A field as the table loads it: its number, 0 when it is not one.
double FieldNumber(const std::string& field) {
  const auto v = ParseNumberText(field);
  return v && std::isfinite(*v) ? *v : 0.0;
}

std::optional<std::vector<std::string>> TableLines(const std::string& workPath, const char* name) {
  if (workPath.empty()) return std::nullopt;
  const auto path = FindFile(workPath, name);
  if (!path) return std::nullopt;
  return ReadTextLines(*path);
}

}  // namespace

ChainTable ParseChainTable(const std::vector<std::string>& lines) {
  ChainTable rows;
  for (size_t i = 2; i < lines.size() && rows.size() < static_cast<size_t>(kChainTableMaxRows); ++i) {
    std::string text = lines[i];
    const std::vector<std::string> f = SplitFields(text, ",", kChainTableFields);
    ChainRow row;
    row.Name = f[1];
    row.Pitch = FieldNumber(f[2]);
    for (int d = 1; d <= kChainDimCount; ++d) row.Dims[static_cast<size_t>(d)] = FieldNumber(f[static_cast<size_t>(d + 2)]);
    row.BreakLoad = FieldNumber(f[17]);
    row.FatigueLimit = FieldNumber(f[18]);
    // The speed is a 16-bit whole number: a field beyond its range reads 0.
    row.MaxSpeed = ParseWholeText(f[19]).value_or(0);
    rows.push_back(row);
  }
  return rows;
}

TensionerTable ParseTensionerTable(const std::vector<std::string>& lines) {
  TensionerTable names;
  for (size_t i = 1; i < lines.size() && names.size() < static_cast<size_t>(kChainTableMaxRows); ++i) {
    std::string text = lines[i];
    names.push_back(SplitFields(text, ",", kChainTableFields)[1]);
  }
  return names;
}

std::optional<ChainTable> ReadChainTable(const std::string& workPath) {
  const auto lines = TableLines(workPath, kChainTableFile);
  if (!lines) return std::nullopt;
  return ParseChainTable(*lines);
}

std::optional<TensionerTable> ReadTensionerTable(const std::string& workPath) {
  const auto lines = TableLines(workPath, kTensionerTableFile);
  if (!lines) return std::nullopt;
  return ParseTensionerTable(*lines);
}

}  // namespace zel
