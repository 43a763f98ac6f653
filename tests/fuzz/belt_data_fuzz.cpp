// The belt data file (*.Z8BL / *.BL1), as the open command, a memory slot
// and an undo snapshot read it; a record taken goes through the model and
// the path engine.
//
// Holds: a file not taken shows one message and changes nothing (record,
// report title and comment); a file taken holds a kind index and turning
// directions inside their lists and no control character in its items (a
// kind the table lacks is said in one message and taken as none), reads
// the same under either path, unpacks
// into finite values the path engine takes, and written again reads back
// into the same record.
#include <cmath>

#include "belt/core/belt_path.h"
#include "belt/core/belt_results.h"
#include "belt/files/belt_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("belt_data");
  const std::string bytes(fuzz::Bytes(data, size));
  for (const char* fileName : {"data.Z8BL", "data.BL1"}) {
    fuzz::PutFile(folder + fileName, bytes);
    FakePlatform& fake = fuzz::FreshPlatform();
    ReportSettingsRecord report;
    report.Title = "title";
    report.Comment = "comment";
    BeltRecord shown;
    shown.fill("0");
    const BeltRecord before = shown;
    BeltDataFile file(report);
    file.Pack = [&] { return shown; };
    file.KindCount = [] { return 15; };
    file.Unpack = [&](const BeltRecord& r) { shown = r; };

    std::string name = fileName, comment;
    if (!file.ReadDataFile(folder, name, comment)) {
      ZEL_FUZZ_CHECK(fake.messages.size() == 1);
      ZEL_FUZZ_CHECK(shown == before);
      ZEL_FUZZ_CHECK(report.Title == "title" && report.Comment == "comment");
      ZEL_FUZZ_CHECK(!file.Access().Prepare(folder, fileName));
      continue;
    }
    ZEL_FUZZ_CHECK(fake.messages.size() <= 1);
    if (!fake.messages.empty()) ZEL_FUZZ_CHECK(shown[0] == "-1");
    ZEL_FUZZ_CHECK(fuzz::ValuesClean(shown));
    const auto prepared = file.Access().Prepare(folder, fileName);
    ZEL_FUZZ_CHECK(prepared.has_value() && prepared->Memo == comment);

    BeltModel m;
    m.BeltKindCount = 15;
    for (int k = 0; k < 15; ++k) {
      m.BeltKindPitch[k] = 5;
      m.BeltKindCorr[k] = 1;
    }
    UnpackBeltRecord(shown, m);
    ZEL_FUZZ_CHECK(m.KindIndex >= -1 && m.KindIndex <= 15);
    for (int r = 1; r < kBeltRows; ++r) ZEL_FUZZ_CHECK(m.PulleyRot[r] >= kRotForward && m.PulleyRot[r] <= kRotReversed);
    for (int r = 0; r < kBeltRows; ++r) ZEL_FUZZ_CHECK(std::isfinite(m.PulleyX[r]) && std::isfinite(m.PulleyY[r]));
    CalcPitchDiameters(m);
    CalcBeltPath(m);
    ZEL_FUZZ_CHECK(m.SpanCount >= 0 && m.SpanCount <= kBeltRows);

    // Written again, the same record comes back.
    const BeltRecord taken = shown;
    std::string again = std::string("again") + (std::string(fileName) == "data.BL1" ? ".BL1" : ".Z8BL");
    ZEL_FUZZ_CHECK(file.WriteDataFile(folder, again, comment, fuzz::FormOfDataFile(folder + fileName)));
    shown = before;
    std::string comment2;
    const size_t said = fake.messages.size();
    ZEL_FUZZ_CHECK(file.ReadDataFile(folder, again, comment2));
    ZEL_FUZZ_CHECK(shown == taken);
    ZEL_FUZZ_CHECK(fake.messages.size() == said);
  }
  return 0;
}
