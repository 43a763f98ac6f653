// The belt calculator's kind table BELT.CSV.
//
// Holds: at most 100 kinds, each with a name, a finite pitch above 0 and a
// finite correction; the flat belt right after them; read again, the same
// table; no line after the first passed over but a blank one when the table
// gave kinds.
#include <cmath>

#include "belt/core/belt_kinds.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("belt_kinds");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kBeltTableName, bytes);
  BeltModel m;
  const bool taken = ReadBeltKinds(folder, m);
  ZEL_FUZZ_CHECK(taken == (m.BeltKindCount > 0));
  ZEL_FUZZ_CHECK(m.BeltKindCount >= 0 && m.BeltKindCount <= kBeltKindMax);
  for (int k = 0; k < m.BeltKindCount; ++k) {
    ZEL_FUZZ_CHECK(std::isfinite(m.BeltKindPitch[k]) && m.BeltKindPitch[k] > 0);
    ZEL_FUZZ_CHECK(std::isfinite(m.BeltKindCorr[k]));
    ZEL_FUZZ_CHECK(!m.BeltKindName[k].empty());
  }
  if (taken) ZEL_FUZZ_CHECK(m.BeltKindName[m.BeltKindCount] == kFlatBeltName);
  const auto kindsOf = [](const std::string& line) {
    BeltModel alone;
    ParseBeltKinds("名称,ピッチ,補正\r\n" + line, alone);
    return static_cast<size_t>(alone.BeltKindCount);
  };
  ZEL_FUZZ_CHECK(fuzz::NoLinePassedOver(SplitLines(TableTextToUtf8(bytes)), 1, static_cast<size_t>(m.BeltKindCount),
                                        kBeltKindMax, kindsOf));
  BeltModel again;
  ReadBeltKinds(folder, again);
  ZEL_FUZZ_CHECK(again.BeltKindCount == m.BeltKindCount && again.BeltKindName == m.BeltKindName);
  return 0;
}
