// The shaft calculator's material table MAT_JIKU.CSV, read into the
// window's material list.
//
// Holds: any table gives at most a row a line, no line after
// the heading passed over but a blank one when it gave rows, and every value
// shows in a material box in either unit system.
#include "common/textio.h"
#include "shaft/files/shaft_material_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("materials");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kShaftMaterialFile, bytes);
  const auto rows = ReadShaftMaterialTable(folder);
  ZEL_FUZZ_CHECK(rows.has_value());
  ZEL_FUZZ_CHECK(fuzz::NoLinePassedOver(SplitLines(TableTextToUtf8(bytes)), 1, rows->size(), kAnyRowCount,
                                        [](const std::string& line) {
                                          return ParseShaftMaterialTable({"heading", line}).size();
                                        }));
  for (const ShaftMaterialRow& row : *rows) {
    for (double v : {row.E, row.G, row.StrengthM, row.StrengthS, row.StrengthT}) {
      for (bool engineering : {false, true}) ZEL_FUZZ_CHECK(!MaterialBoxText(v, engineering).empty());
    }
  }
  return 0;
}
