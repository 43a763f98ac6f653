// The chain calculator's two tables, CHAIN.CSV and CHAIN_T.CSV, read from
// the same bytes.
//
// Holds: never more chains and tensioners than the lines after the titles; finite numbers and a pitch above 0, every tensioner a
// size with its mark, and the same tables when read again; the tensioning list holds
// two entries and two per tensioner. A table with rows has no line of its
// data part passed over but a blank one: a spoilt row never lets the rows
// after it move into its place.
#include <algorithm>
#include <cmath>

#include "chain/core/chain_lists.h"
#include "chain/core/chain_tables.h"
#include "chain/core/chain_tension.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("chain_tables");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kChainTableFile, bytes);
  fuzz::PutFile(folder + kTensionerTableFile, bytes);
  const std::vector<std::string> textLines = SplitLines(TableTextToUtf8(bytes));
  const long lines = static_cast<long>(textLines.size());
  const auto eachLineIsARow = [&](size_t rows, size_t titles, auto parse) {
    return fuzz::NoLinePassedOver(textLines, titles, rows, kAnyRowCount, [&](const std::string& line) {
      std::vector<std::string> alone(titles, "");
      alone.push_back(line);
      return parse(alone).size();
    });
  };

  const auto chains = ReadChainTable(folder);
  ZEL_FUZZ_CHECK(chains.has_value());
  ZEL_FUZZ_CHECK(static_cast<long>(chains->size()) <= std::max<long>(lines - 2, 0));
  for (const ChainRow& r : *chains) {
    ZEL_FUZZ_CHECK(r.Pitch > 0);
    ZEL_FUZZ_CHECK(std::isfinite(r.Pitch) && std::isfinite(r.BreakLoad) && std::isfinite(r.FatigueLimit));
    for (double d : r.Dims) ZEL_FUZZ_CHECK(std::isfinite(d));
    ZEL_FUZZ_CHECK(r.MaxSpeed >= -32768 && r.MaxSpeed <= 32767);
  }
  ZEL_FUZZ_CHECK(eachLineIsARow(chains->size(), 2, [](const auto& l) { return ParseChainTable(l); }));
  const auto again = ReadChainTable(folder);
  ZEL_FUZZ_CHECK(again.has_value() && again->size() == chains->size());
  for (size_t i = 0; i < chains->size(); ++i) ZEL_FUZZ_CHECK((*again)[i].Name == (*chains)[i].Name);

  const auto tensioners = ReadTensionerTable(folder);
  ZEL_FUZZ_CHECK(tensioners.has_value());
  ZEL_FUZZ_CHECK(eachLineIsARow(tensioners->size(), 1, [](const auto& l) { return ParseTensionerTable(l); }));
  ZEL_FUZZ_CHECK(static_cast<long>(tensioners->size()) <= std::max<long>(lines - 1, 0));
  for (const std::string& name : *tensioners) {
    ZEL_FUZZ_CHECK(TableFieldHolds(TensionerNameField(), name) && TensionerSizeOf(name, 1, 0).Rt > 0);
  }
  ZEL_FUZZ_CHECK(TensionTypeEntries(*tensioners).size() == 2 + 2 * tensioners->size());
  return 0;
}
