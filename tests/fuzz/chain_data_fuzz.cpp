// The chain data file (*.Z8CH / *.CH1), as the open command, a memory slot
// and an undo snapshot read it.
//
// Holds: a file not taken shows one message and changes nothing (inputs,
// report title and comment); a file taken holds list indexes inside their
// lists (a chain or tensioning row the tables lack said in one message and
// taken as none) and box texts without a control character, reads the same
// under either path, and written again reads back into the same inputs.
#include "chain/files/chain_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("chain_data");
  const std::string bytes(fuzz::Bytes(data, size));
  const ChainListSizes sizes{14, 9};
  for (const char* fileName : {"data.Z8CH", "data.CH1"}) {
    fuzz::PutFile(folder + fileName, bytes);
    FakePlatform& fake = fuzz::FreshPlatform();
    ReportSettingsRecord report;
    report.Title = "title";
    report.Comment = "comment";
    ChainInputs shown{0, 0, "1", "2", 0, 0, "3", 0, 0, "4", "5", 0, 0};
    const ChainInputs before = shown;
    ChainDataFile file(report);
    file.Inputs = [&] { return shown; };
    file.Sizes = [&] { return sizes; };
    file.Apply = [&](const ChainInputs& in) { shown = in; };

    std::string name = fileName, comment;
    const bool read = file.ReadDataFile(folder, name, comment);
    if (!read) {
      ZEL_FUZZ_CHECK(fake.messages.size() == 1);
      ZEL_FUZZ_CHECK(shown == before);
      ZEL_FUZZ_CHECK(report.Title == "title" && report.Comment == "comment");
      ZEL_FUZZ_CHECK(!file.Access().Prepare(folder, fileName));
      continue;
    }
    ZEL_FUZZ_CHECK(fake.messages.size() <= 1);
    if (!fake.messages.empty()) ZEL_FUZZ_CHECK(shown.Yobi == -1 || shown.Tension == -1);
    ZEL_FUZZ_CHECK(IndexesFit(shown, sizes));
    ZEL_FUZZ_CHECK(fuzz::ValuesClean(shown.Power, shown.Nrpm, shown.SRMin, shown.X2, shown.Y2));
    const auto prepared = file.Access().Prepare(folder, fileName);
    ZEL_FUZZ_CHECK(prepared.has_value() && prepared->Memo == comment);

    // Written again, the same inputs come back.
    const ChainInputs taken = shown;
    std::string again = std::string("again") + (name.size() > 4 && name.substr(name.size() - 3) == "CH1" ? ".CH1" : ".Z8CH");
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
