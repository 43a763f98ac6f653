// The spring calculators' two tables, MAT_BANE.CSV and Senkei_Bane.CSV, read
// from the same bytes.
//
// Holds: at most 100 materials and 200 wire diameters, never more than the
// lines after the header; every material has a symbol that is a text and
// finite values, every wire a finite diameter above the one before; the same table when
// read again, and every cell of the material grid can be formed in both unit
// systems; no line after the header passed over but a blank one when a table
// gave rows.
#include <algorithm>
#include <cmath>

#include "common/table_fields.h"
#include "common/textio.h"
#include "spring/common/spring_tables.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("spring_tables");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kMaterialTableFile, bytes);
  fuzz::PutFile(folder + kWireListFile, bytes);
  const std::vector<std::string> textLines = SplitLines(TableTextToUtf8(bytes));
  const long lines = static_cast<long>(textLines.size());
  const long afterHeader = lines > 0 ? lines - 1 : 0;

  const auto table = ReadMaterialTable(folder);
  ZEL_FUZZ_CHECK(table.has_value());
  ZEL_FUZZ_CHECK(table->MatCount <= std::min<long>(afterHeader, kMaxMaterials));
  for (int row = 1; row <= table->MatCount; ++row) {
    ZEL_FUZZ_CHECK(IsTableName(table->MatTabText1[row]) && IsTableName(table->MatTabText2[row]));
    for (double v : {table->MatTabG[row], table->MatTabMinDia[row], table->MatTabMaxDia[row], table->MatTabCoef0[row]})
      ZEL_FUZZ_CHECK(std::isfinite(v));
  }
  ZEL_FUZZ_CHECK(table->Titles[0] == "No");
  ZEL_FUZZ_CHECK(fuzz::NoLinePassedOver(textLines, 1, static_cast<size_t>(table->MatCount), kMaxMaterials,
                                        [](const std::string& line) {
                                          return static_cast<size_t>(ParseMaterialTable({"header", line}).MatCount);
                                        }));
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
  ZEL_FUZZ_CHECK(wires.WireCount <= std::min<long>(afterHeader, kMaxWires));
  for (int i = 1; i <= wires.WireCount; ++i) {
    ZEL_FUZZ_CHECK(wires.WireList[i] > 0 && std::isfinite(wires.WireList[i]));
    ZEL_FUZZ_CHECK(i == 1 || wires.WireList[i] > wires.WireList[i - 1]);
  }
  ZEL_FUZZ_CHECK(fuzz::NoLinePassedOver(textLines, 1, static_cast<size_t>(wires.WireCount), kMaxWires,
                                        [](const std::string& line) {
                                          return static_cast<size_t>(ParseWireList({"header", line}).WireCount);
                                        }));
  return 0;
}
