// The spring calculators' two tables, MAT_BANE.CSV and Senkei_Bane.CSV, read
// from the same bytes.
//
// Holds: at most 100 materials and 200 wire diameters, one row for every line
// after the header up to those limits (a blank line too), the same table when
// read again, and every cell of the material grid can be formed in both unit
// systems.
#include <algorithm>

#include "common/textio.h"
#include "spring/common/spring_tables.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("spring_tables");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kMaterialTableFile, bytes);
  fuzz::PutFile(folder + kWireListFile, bytes);
  const long lines = static_cast<long>(SplitLines(Cp932ToUtf8(bytes)).size());
  const long afterHeader = lines > 0 ? lines - 1 : 0;

  const auto table = ReadMaterialTable(folder);
  ZEL_FUZZ_CHECK(table.has_value());
  ZEL_FUZZ_CHECK(table->MatCount == std::min<long>(afterHeader, kMaxMaterials));
  ZEL_FUZZ_CHECK(table->Titles[0] == "No");
  for (int row = 1; row <= table->MatCount; ++row) {
    for (int col = 0; col < kMaterialGridColumns; ++col) {
      for (int unit : {kUnitSI, kUnitEngineering}) {
        (void)MaterialGridTitle(*table, col, unit);
        (void)MaterialGridText(*table, row, col, unit);
      }
    }
  }
  const auto again = ReadMaterialTable(folder);
  ZEL_FUZZ_CHECK(again.has_value() && again->MatCount == table->MatCount);
  for (int row = 1; row <= table->MatCount; ++row) {
    ZEL_FUZZ_CHECK(again->MatTabText1[row] == table->MatTabText1[row]);
  }

  const WireDiameterList wires = ReadWireList(folder);
  ZEL_FUZZ_CHECK(wires.WireCount == std::min<long>(afterHeader, kMaxWires));
  return 0;
}
