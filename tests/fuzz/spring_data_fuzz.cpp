// The compression and torsion spring calculators' data files, each opened
// as a current file ("Z8S1", "Z8S3") and as a previous version's ("SP1",
// "SP3"). Their slots and snapshots go through the same spring data file as
// the tension spring's, which tension_data drives.
//
// Holds: a file not taken shows one message (the refusal, or the failed
// read of a file of this kind) and leaves the data set and the report's
// title and comment exactly as they were; a file taken holds options of the
// window's sets, a row of the material table (a row it lacks said in one
// message and taken as row 1) and the unit factor of its unit system, and
// written again reads back into the very file that was written.
#include "spring/compression/files/compression_data_file.h"
#include "spring/torsion/files/torsion_data_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

ReportSettingsRecord ReportBefore() {
  ReportSettingsRecord rs;
  rs.Title = "before";
  rs.Comment = "line 1\r\nline 2";
  return rs;
}

// Opens folder & fileName into `before`'s copy through File; `compose`
// gives the whole file a data set would be written as.
template <typename File, typename Data, typename Valid>
void Open(const std::string& folder, const std::string& fileName, const Data& before, Valid valid) {
  FakePlatform& fake = fuzz::FreshPlatform();
  Data data = before;
  ReportSettingsRecord report = ReportBefore();
  File file(data, report);
  const std::string unchanged = file.Compose("X.Z8S0", "memo");
  std::string name = fileName, memo = "memo";
  if (!file.ReadDataFile(folder, name, memo)) {
    ZEL_FUZZ_CHECK(fake.messages.size() == 1);
    // A failed read keeps the name and says so, naming the line it could
    // not read when there is one; a refusal empties the name.
    const std::string& prompt = fake.messages[0].prompt;
    const bool failed = prompt.rfind(kReadFailedMessage, 0) == 0;
    ZEL_FUZZ_CHECK(failed ? name == fileName : name.empty());
    ZEL_FUZZ_CHECK(!failed || prompt == kReadFailedMessage ||
                   prompt.rfind(std::string(kReadFailedMessage) + "\r\nデータファイル（" + fileName + "）の", 0) == 0);
    ZEL_FUZZ_CHECK(file.Compose("X.Z8S0", "memo") == unchanged);
    ZEL_FUZZ_CHECK(memo == "memo");
    return;
  }
  ZEL_FUZZ_CHECK(fake.messages.size() <= 1);
  const size_t said = fake.messages.size();
  ZEL_FUZZ_CHECK(valid(data));
  ZEL_FUZZ_CHECK(data.Calculated == 0);
  const std::string backName = "BACK" + fileName.substr(fileName.find('.'));
  std::string written = backName;
  ZEL_FUZZ_CHECK(file.WriteDataFile(folder, written, memo, fuzz::FormOfDataFile(folder + fileName)));
  Data back = data;
  ReportSettingsRecord backReport = report;
  File backFile(back, backReport);
  std::string backMemo;
  written = backName;
  ZEL_FUZZ_CHECK(backFile.ReadDataFile(folder, written, backMemo));
  ZEL_FUZZ_CHECK(fake.messages.size() == said);  // the row written is the table's
  ZEL_FUZZ_CHECK(backMemo == memo);
  ZEL_FUZZ_CHECK(backFile.Compose(backName, memo) == file.Compose(backName, memo));
}

bool In(int v, int last) { return v >= 0 && v <= last; }

// The material table the data sets carry: five rows.
constexpr int kMaterialRows = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string folder = fuzz::SandboxFolder("open");
  for (const char* name : {"FUZZ.Z8S1", "FUZZ.SP1", "FUZZ.Z8S3", "FUZZ.SP3"}) fuzz::PutFile(folder + name, bytes);

  CompressionSpringData compression;
  ApplyCompressionUnitSystem(compression, kUnitEngineering);
  compression.MatIndex = 2;
  compression.Materials.MatCount = kMaterialRows;
  compression.TxtDia = "15";
  compression.Calculated = 1;
  const auto compressionValid = [](const CompressionSpringData& d) {
    for (const auto& o : kCompressionOptions) {
      if (!In(d.*o.Field, o.Last)) return false;
    }
    return d.MatIndex >= 1 && d.MatIndex <= kMaterialRows && d.UnitFactor == (d.UnitMode == 0 ? 9.80665 : 1.0);
  };
  Open<CompressionDataFile>(folder, "FUZZ.Z8S1", compression, compressionValid);
  Open<CompressionDataFile>(folder, "FUZZ.SP1", compression, compressionValid);

  TorsionSpringData torsion;
  torsion.UnitIndex = kUnitEngineering;
  torsion.UnitFactor = 1;
  torsion.Calculated = 1;
  torsion.Materials.MatCount = kMaterialRows;
  const auto torsionValid = [](const TorsionSpringData& d) {
    for (const auto& o : kTorsionOptions) {
      if (!In(d.*o.Field, o.Last)) return false;
    }
    return d.MaterialIndex >= 1 && d.MaterialIndex <= kMaterialRows &&
           d.UnitFactor == (d.UnitIndex == 0 ? 9.80665 : 1.0);
  };
  Open<TorsionDataFile>(folder, "FUZZ.Z8S3", torsion, torsionValid);
  Open<TorsionDataFile>(folder, "FUZZ.SP3", torsion, torsionValid);
  return 0;
}
