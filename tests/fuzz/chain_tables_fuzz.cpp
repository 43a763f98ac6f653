// The chain calculator's two tables, CHAIN.CSV and CHAIN_T.CSV, read from
// the same bytes.
//
// Holds: at most 50 chains and 50 tensioners, never more than the lines
// after the titles; finite numbers and a pitch above 0, every tensioner a
// size with its mark, and the same tables when read again; the tensioning list holds
// two entries and two per tensioner.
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
  const long lines = static_cast<long>(SplitLines(TableTextToUtf8(bytes)).size());

  const auto chains = ReadChainTable(folder);
  ZEL_FUZZ_CHECK(chains.has_value());
  ZEL_FUZZ_CHECK(static_cast<long>(chains->size()) <= std::clamp<long>(lines - 2, 0, kChainTableMaxRows));
  for (const ChainRow& r : *chains) {
    ZEL_FUZZ_CHECK(r.Pitch > 0);
    ZEL_FUZZ_CHECK(std::isfinite(r.Pitch) && std::isfinite(r.BreakLoad) && std::isfinite(r.FatigueLimit));
    for (double d : r.Dims) ZEL_FUZZ_CHECK(std::isfinite(d));
    ZEL_FUZZ_CHECK(r.MaxSpeed >= -32768 && r.MaxSpeed <= 32767);
  }
  const auto again = ReadChainTable(folder);
  ZEL_FUZZ_CHECK(again.has_value() && again->size() == chains->size());
  for (size_t i = 0; i < chains->size(); ++i) ZEL_FUZZ_CHECK((*again)[i].Name == (*chains)[i].Name);

  const auto tensioners = ReadTensionerTable(folder);
  ZEL_FUZZ_CHECK(tensioners.has_value());
  ZEL_FUZZ_CHECK(static_cast<long>(tensioners->size()) <= std::clamp<long>(lines - 1, 0, kChainTableMaxRows));
  for (const std::string& name : *tensioners) {
    ZEL_FUZZ_CHECK(IsTensionerName(name) && TensionerSizeOf(name, 1, 0).Rt > 0);
  }
  ZEL_FUZZ_CHECK(TensionTypeEntries(*tensioners).size() == 2 + 2 * tensioners->size());
  return 0;
}
