#include "chain/core/chain_tables.h"

#include <cmath>

#include "chain/core/chain_tension.h"
#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

namespace {

std::optional<std::vector<std::string>> TableLines(const std::string& workPath, const char* name,
                                                   std::vector<int>& badLines) {
  if (workPath.empty()) return std::nullopt;
  const auto path = FindFile(workPath, name);
  if (!path) return std::nullopt;
  return ReadTableLines(*path, &badLines);
}

// The chain of one line: fields 2 to 17 numbers (the pitch above 0), the
// fatigue limit and the speed numbers or empty. Nothing for a line of
// another layout (a title, a short line, a text where a value belongs).
std::optional<ChainRow> ChainRowOf(std::string text) {
  const std::vector<std::string> f = SplitFields(text, ",", kChainTableFields);
  if (TrimBlanks(f[1]).empty()) return std::nullopt;
  std::array<double, kChainTableFields + 1> v{};
  for (size_t k = 2; k <= 19; ++k) {
    const std::optional<double> n = k <= 17 ? TableNumber(f[k]) : TableNumberOrZero(f[k]);
    if (!n) return std::nullopt;
    v[k] = *n;
  }
  if (!(v[2] > 0)) return std::nullopt;
  ChainRow row;
  row.Name = f[1];
  row.Pitch = v[2];
  for (int d = 1; d <= kChainDimCount; ++d) row.Dims[static_cast<size_t>(d)] = v[static_cast<size_t>(d + 2)];
  row.BreakLoad = v[17];
  row.FatigueLimit = v[18];
  // The speed is a 16-bit whole number: a field beyond its range reads 0.
  row.MaxSpeed = ParseWholeText(f[19]).value_or(0);
  return row;
}

}  // namespace

ChainTable ParseChainTable(const std::vector<std::string>& lines, const std::vector<int>& badLines) {
  ChainTable rows;
  for (size_t i = 2; i < lines.size() && rows.size() < static_cast<size_t>(kChainTableMaxRows); ++i) {
    if (std::optional<ChainRow> row = ChainRowOf(lines[i])) {
      rows.push_back(std::move(*row));
    } else if (IsBadLine(badLines, i)) {
      return {};
    }
  }
  return rows;
}

TensionerTable ParseTensionerTable(const std::vector<std::string>& lines, const std::vector<int>& badLines) {
  TensionerTable names;
  for (size_t i = 1; i < lines.size() && names.size() < static_cast<size_t>(kChainTableMaxRows); ++i) {
    std::string text = lines[i];
    std::string name = SplitFields(text, ",", kChainTableFields)[1];
    // The name gives the size, teeth ("13T") or an idler ("60φ"): a name
    // of another form (a chain number, a wire diameter, "M6") or one that
    // gives no size is no tensioner.
    const double size = TensionerSizeOf(name, 1, 0).Rt;
    if (!IsTensionerName(name) || !(size > 0) || !std::isfinite(size)) {
      if (IsBadLine(badLines, i)) return {};
      continue;
    }
    names.push_back(std::move(name));
  }
  return names;
}

std::optional<ChainTable> ReadChainTable(const std::string& workPath, std::vector<int>* badLines) {
  std::vector<int> bad;
  const auto lines = TableLines(workPath, kChainTableFile, bad);
  if (badLines) *badLines = bad;
  if (!lines) return std::nullopt;
  return ParseChainTable(*lines, bad);
}

std::optional<TensionerTable> ReadTensionerTable(const std::string& workPath, std::vector<int>* badLines) {
  std::vector<int> bad;
  const auto lines = TableLines(workPath, kTensionerTableFile, bad);
  if (badLines) *badLines = bad;
  if (!lines) return std::nullopt;
  return ParseTensionerTable(*lines, bad);
}

}  // namespace zel
