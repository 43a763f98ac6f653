// The spur gear calculator's settings file ZEL8_GEAR.MNU.
//
// Holds: the reader takes what it can without failing and names the rest in
// one message; written again and read into a first start's state, the file
// is the same. A file written from what was taken reads back without a word.
#include "common/report_look.h"
#include "common/textio.h"
#include "gear/files/gear_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("gear_settings");
  fuzz::PutFile(folder + kGearSettingsFile, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  ProgramState st;
  st.StartUp.WorkPath = folder;
  report_look::SetStartLook(st.Report.ReportSettings);
  GearSettings s;
  // False when the file gave no data set to continue: what it gave still stands.
  ReadGearSettings(s, st);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const std::string written = ComposeGearSettings(s, st);
  ProgramState st2;
  report_look::SetStartLook(st2.Report.ReportSettings);
  st2.StartUp.WorkPath = folder;
  GearSettings s2;
  ZEL_FUZZ_CHECK(!ApplyGearSettings(SplitLines(written), s2, st2).Say());
  ZEL_FUZZ_CHECK(ComposeGearSettings(s2, st2) == written);
  return 0;
}
