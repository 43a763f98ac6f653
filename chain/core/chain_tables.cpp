#include "chain/core/chain_tables.h"

#include <cmath>

#include "chain/core/chain_tension.h"
#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

namespace {

// The chain of one line: fields 2 to 17 numbers (the pitch above 0), the
// fatigue limit and the speed numbers or empty, nothing after field 20 but
// empty fields. Nothing for a line of another layout (a title, a short line,
// a text where a value belongs, two rows run together).
std::optional<ChainRow> ChainRowOf(std::string text) {
  const std::vector<std::string> f = SplitFields(text, ",", kChainTableFields);
  if (TrimBlanks(f[1]).empty() || text.find_first_not_of(", \t") != std::string::npos) return std::nullopt;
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

// The tensioner of one line: its name, a size with its mark (IsTensionerName)
// that gives a tensioner size. A name of another form (a chain number, a wire
// diameter, "M6", "13５" whose last digit a stray byte made) is none.
std::optional<std::string> TensionerOf(std::string text) {
  std::string name = SplitFields(text, ",", kChainTableFields)[1];
  const double size = TensionerSizeOf(name, 1, 0).Rt;
  if (!IsTensionerName(name) || !(size > 0) || !std::isfinite(size)) return std::nullopt;
  return name;
}

}  // namespace

ChainTable ParseChainTable(const std::vector<std::string>& lines, TableNotes* notes) {
  return TableRows(lines, 2, kChainTableMaxRows, ChainRowOf, notes);
}

TensionerTable ParseTensionerTable(const std::vector<std::string>& lines, TableNotes* notes) {
  return TableRows(lines, 1, kChainTableMaxRows, TensionerOf, notes);
}

namespace {

// The table `name` of the work folder; none without a work folder.
std::optional<std::string> TablePath(const std::string& workPath, const char* name) {
  return workPath.empty() ? std::nullopt : FindFile(workPath, name);
}

}  // namespace

std::optional<ChainTable> ReadChainTable(const std::string& workPath, TableNotes* notes) {
  return ReadTableWith(TablePath(workPath, kChainTableFile), notes, ParseChainTable);
}

std::optional<TensionerTable> ReadTensionerTable(const std::string& workPath, TableNotes* notes) {
  return ReadTableWith(TablePath(workPath, kTensionerTableFile), notes, ParseTensionerTable);
}

}  // namespace zel
