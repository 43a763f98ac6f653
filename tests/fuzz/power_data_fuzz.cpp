// The shaft power data file (*.Z8PW / *.PW1), as the open command, a memory
// slot and an undo snapshot read it.
//
// Holds: a file not taken shows one message (refusal or failed read) and
// changes nothing (switches, boxes, report title and comment); a file taken
// holds box texts without a control character, reads the same under either
// path and, written again, reads back into the same data.
#include "power/files/power_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::power;
  const std::string folder = fuzz::SandboxFolder("power_data");
  const std::string bytes(fuzz::Bytes(data, size));
  for (const char* fileName : {"data.Z8PW", "data.PW1"}) {
    fuzz::PutFile(folder + fileName, bytes);
    FakePlatform& fake = fuzz::FreshPlatform();
    ReportSettingsRecord report;
    report.Title = "title";
    report.Comment = "comment";
    PowerData shown;
    shown.Inputs.Title = "t";
    shown.Inputs.Nrpm[0] = "1500";
    const PowerData before = shown;
    PowerDataFile file(report);
    file.Current = [&] { return shown; };
    file.Apply = [&](const PowerData& d) { shown = d; };

    std::string name = fileName, memo;
    if (!file.ReadDataFile(folder, name, memo)) {
      ZEL_FUZZ_CHECK(fake.messages.size() == 1);
      ZEL_FUZZ_CHECK(shown == before);
      ZEL_FUZZ_CHECK(report.Title == "title" && report.Comment == "comment");
      ZEL_FUZZ_CHECK(name.empty());
      ZEL_FUZZ_CHECK(!file.Prepare(folder, fileName).Data);
      continue;
    }
    ZEL_FUZZ_CHECK(fake.messages.empty());
    ZEL_FUZZ_CHECK(fuzz::ValuesClean(shown.Inputs.Nrpm, shown.Inputs.GD2, shown.Inputs.Fuka, shown.Inputs.Seigyo));
    const auto prepared = file.Prepare(folder, fileName);
    ZEL_FUZZ_CHECK(prepared.Data.has_value() && prepared.Data->Memo == memo);

    // Written again in the form it was read in (what a UTF-8 file holds
    // beyond CP932 keeps only there, and a save names it), the same data
    // come back, unless a box text itself stands between quotes (the reader
    // takes one pair off, as it does for every text line).
    bool plain = true;
    auto check = [&](const std::string& s) { plain = plain && !(s.size() >= 2 && s.front() == '"' && s.back() == '"'); };
    for (const auto* rows : {&shown.Inputs.Name, &shown.Inputs.Nrpm, &shown.Inputs.GD2, &shown.Inputs.Fuka}) {
      for (const std::string& s : *rows) check(s);
    }
    for (const std::string& s : shown.Inputs.Seigyo) check(s);
    if (!plain) continue;
    const PowerData taken = shown;
    std::string again = std::string("again") + (std::string(fileName).ends_with("PW1") ? ".PW1" : ".Z8PW");
    ZEL_FUZZ_CHECK(file.WriteDataFile(folder, again, memo, fuzz::FormOfDataFile(folder + fileName)));
    shown = before;
    std::string memo2;
    ZEL_FUZZ_CHECK(file.ReadDataFile(folder, again, memo2));
    ZEL_FUZZ_CHECK(shown == taken);
  }
  return 0;
}
