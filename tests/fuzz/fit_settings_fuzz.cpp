// The fit calculator's settings file ZEL8_HAMEAI.MNU.
//
// Holds: the reader takes what it can without failing and names the rest in
// one message; the file written from what was read, read into a first
// start's state and written again, is then stable (an item line cut at its
// comma settles after one pass). A file written from what was taken reads
// back without a word.
#include "common/report_look.h"
#include "common/textio.h"
#include "fits/files/fit_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::fits;
  const std::string folder = fuzz::SandboxFolder("fit_settings");
  fuzz::PutFile(folder + kSettingsFile, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  ProgramState st;
  st.StartUp.WorkPath = folder;
  report_look::SetStartLook(st.Report.ReportSettings);
  HameaiSettings s;
  s.SetStartValues(st);
  // False when the file gave no data set to continue: what it gave still stands.
  ReadSettings(s, st);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  auto again = [&folder](const std::string& written) {
    ProgramState next;
    next.StartUp.WorkPath = folder;
    report_look::SetStartLook(next.Report.ReportSettings);
    HameaiSettings t;
    t.SetStartValues(next);
    ZEL_FUZZ_CHECK(!ApplySettings(SplitLines(written), t, next, FitClassNamesAt(folder)).Say());
    return ComposeSettings(t, next);
  };
  const std::string second = again(ComposeSettings(s, st));
  ZEL_FUZZ_CHECK(again(second) == second);
  return 0;
}
