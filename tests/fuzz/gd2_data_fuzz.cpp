// The GD² data file *.Z8GD / *.GD1.
//
// Holds: a file is taken exactly when the parser gives its frame; a file
// taken has no control character in a number cell, and written again reads
// back into the same title, table, report title and comment.
#include "common/textio.h"
#include "gd2/files/gd2_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::gd2;
  const std::string folder = fuzz::SandboxFolder("gd2_data");
  fuzz::FreshPlatform();
  for (const char* name : {"a.Z8GD", "a.GD1"}) {
    fuzz::PutFile(folder + name, std::string(fuzz::Bytes(data, size)));
    const LoadedGd2File loaded = LoadGd2DataFile(folder, name);
    ZEL_FUZZ_CHECK((loaded.Status == DataFileStatus::Read) == loaded.Frame.has_value());
    if (!loaded.Frame) continue;
    for (const PartRow& row : loaded.Data.Table) {
      ZEL_FUZZ_CHECK(fuzz::ValuesClean(std::vector<std::string>(row.begin() + kCellL1, row.begin() + kCellMaterial),
                                       std::vector<std::string>(row.begin() + kCellDensity, row.end())));
    }
    const std::string title = loaded.Frame->HasReport ? loaded.Frame->Title : "";
    const std::string comment = loaded.Frame->HasReport ? loaded.Frame->Comment : "";
    const std::string written = ComposeGd2DataFile(loaded.Data, title, comment);
    const LoadedGd2File back = ParseGd2DataFile(SplitLines(written), name);
    ZEL_FUZZ_CHECK(back.Frame.has_value());
    ZEL_FUZZ_CHECK(back.Data.Title == loaded.Data.Title);
    ZEL_FUZZ_CHECK(back.Data.Table == loaded.Data.Table);
    ZEL_FUZZ_CHECK(back.Frame->Title == title);
    ZEL_FUZZ_CHECK(back.Frame->Comment == comment);
  }
  return 0;
}
