// The GD² material table GD2_MAT.CSV.
//
// Holds: a density above 0 for every name, no name
// that is a number.
#include "common/table_fields.h"
#include "gd2/core/gd2_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel::gd2;
  const std::string folder = zel::fuzz::SandboxFolder("gd2_materials");
  zel::fuzz::PutFile(folder + "GD2_MAT.CSV", std::string(zel::fuzz::Bytes(data, size)));
  const auto list = ReadMaterialTable(folder + "GD2_MAT.CSV");
  if (!list) return 0;
  ZEL_FUZZ_CHECK(list->Names.size() == list->Densities.size());
  for (int i = 0; i < list->Count(); ++i) {
    const auto density = zel::TableNumber(list->Densities[static_cast<size_t>(i)]);
    ZEL_FUZZ_CHECK(zel::IsTableName(list->Names[static_cast<size_t>(i)]) && density && *density > 0);
  }
  return 0;
}
