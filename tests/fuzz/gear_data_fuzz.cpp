// The spur gear data file (*.Z8GR / *.GR1), as the open command, a memory
// slot and an undo snapshot read it.
//
// Holds: a file not taken shows one message (refusal or failed read) and
// changes nothing (inputs, report title and comment); a file taken holds
// list indexes inside their lists, material rows of the table (a row it
// lacks said in one message and taken as row 1), a support method of its
// list (where the file has none, the one kept said in the same message) and
// box texts without a control character, reads the same under either path,
// and written again reads back into the same inputs.
#include "gear/core/gear_materials.h"
#include "gear/files/gear_data_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
bool Inside(int index, const std::vector<std::string>& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("gear_data");
  const std::string bytes(fuzz::Bytes(data, size));
  for (const char* fileName : {"data.Z8GR", "data.GR1"}) {
    fuzz::PutFile(folder + fileName, bytes);
    FakePlatform& fake = fuzz::FreshPlatform();
    ReportSettingsRecord report;
    report.Title = "title";
    report.Comment = "comment";
    GearInputs shown;
    const GearInputs before = shown;
    GearDataFile file(report);
    file.Inputs = [&] { return shown; };
    file.Apply = [&](const GearInputs& in) { shown = in; };
    file.MaterialCount = [] { return 7; };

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
    for (int row : shown.Mat) ZEL_FUZZ_CHECK(row >= 1 && row <= 7);
    ZEL_FUZZ_CHECK(shown.Siji && Inside(*shown.Siji, gear::kSijiList));
    const size_t said = fake.messages.size();
    ZEL_FUZZ_CHECK(fuzz::ValuesClean(shown.Pair, shown.Width, shown.Relief, shown.Speed, shown.SF, shown.SH,
                                     shown.DistHosei));
    ZEL_FUZZ_CHECK(Inside(shown.Kamiai, gear::kKamiaiList) && Inside(shown.Seido, gear::kSeidoList));
    ZEL_FUZZ_CHECK(Inside(shown.Dounendo, gear::kDounendoList) && Inside(shown.OndoN, gear::kOndoNList));
    const auto prepared = file.Access().Prepare(folder, fileName);
    ZEL_FUZZ_CHECK(prepared.has_value() && prepared->Memo == comment);

    // Written again, the same inputs come back (the pair's numbers in the
    // boxes' form, which a second round keeps).
    const GearInputs taken = shown;
    const bool previous = std::string(fileName).find("GR1") != std::string::npos;
    for (int round = 0; round < 2; ++round) {
      const GearInputs last = shown;
      std::string again = std::string("again") + (previous ? ".GR1" : ".Z8GR");
      ZEL_FUZZ_CHECK(file.WriteDataFile(folder, again, comment));
      shown = before;
      std::string comment2;
      ZEL_FUZZ_CHECK(file.ReadDataFile(folder, again, comment2));
      ZEL_FUZZ_CHECK(comment2 == comment);
      if (round == 1) ZEL_FUZZ_CHECK(shown == last);
    }
    ZEL_FUZZ_CHECK(shown.Width == taken.Width && shown.Relief == taken.Relief && shown.Speed == taken.Speed);
    ZEL_FUZZ_CHECK(shown.Mat == taken.Mat && shown.Kamiai == taken.Kamiai && shown.SF == taken.SF);
    ZEL_FUZZ_CHECK(shown.DistHosei == taken.DistHosei && shown.OndoN == taken.OndoN);
    ZEL_FUZZ_CHECK(shown.Siji == taken.Siji);
    // The previous layout has no place for the support method: each read of
    // it says which one it kept.
    ZEL_FUZZ_CHECK(fake.messages.size() == said + (previous ? 2 : 0));
  }
  return 0;
}
