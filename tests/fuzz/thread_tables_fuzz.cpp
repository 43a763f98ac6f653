// The screw tension calculator's thread tables Neji_Nami.CSV and
// Neji_Hoso.CSV, read when the thread kind is chosen.
//
// Holds: every record read whole; the calculation over
// any table, from a designation and by the load search, ends with texts, no
// thread found or the row it cannot use named, never with a division by a
// row whose flank area is not positive.
#include <cmath>

#include "common/textio.h"
#include "screw_bearing/core/bolt_calc.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("threads");
  const std::string path = folder + ThreadFileName(0);
  fuzz::PutFile(path, fuzz::Bytes(data, size));
  const auto rows = ReadThreadTable(path);
  ZEL_FUZZ_CHECK(rows.has_value());

  BoltInputs in;
  in.TxtData = {"1000", "100", "30"};
  for (int row = 0; row < static_cast<int>(rows->size()) && row < 20; ++row) {
    BoltWorking w;
    in.CalcMode = kBoltFromThread;
    in.ListIndex = row;
    const BoltOutcome out = CalcBoltTension(in, *rows, w);
    ZEL_FUZZ_CHECK(out.Shown == ThreadRowUsable((*rows)[static_cast<size_t>(row)]));
    ZEL_FUZZ_CHECK(out.UnusableRow == (out.Shown ? -1 : row));
    if (out.Shown) ZEL_FUZZ_CHECK(std::isfinite(w.N) && w.N >= 0);
  }
  for (const char* load : {"1", "1000", "1e300"}) {
    BoltWorking w;
    in.CalcMode = kBoltFromLoad;
    in.TxtData[0] = load;
    const BoltOutcome out = CalcBoltTension(in, *rows, w);
    ZEL_FUZZ_CHECK(int{out.Shown} + int{out.NotFound} + int{out.UnusableRow >= 0} == 1);
    if (out.Shown) ZEL_FUZZ_CHECK(ThreadRowUsable((*rows)[static_cast<size_t>(out.FoundRow)]));
    if (out.UnusableRow >= 0) ZEL_FUZZ_CHECK(!ThreadRowUsable((*rows)[static_cast<size_t>(out.UnusableRow)]));
  }
  return 0;
}
