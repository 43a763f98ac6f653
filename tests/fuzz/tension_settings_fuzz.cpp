// The tension spring calculator's settings file ZEL8_ZEVO2.MNU, read at the
// start of the window.
//
// Holds: the reader takes what it can of any file, names the rest in one
// message and keeps every option in its set; what it took, written again and
// read into a first start's state, gives the same file (nothing shifts,
// nothing is lost on the way back, however long the comment). A file written
// from what was taken reads back without a word.
#include "spring/tension/files/tension_settings.h"
#include "common/report_look.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

// The state of a first start, before the settings file.
struct FirstStart {
  ProgramState st;
  TensionSettings s;
  TensionSpringData data;
  explicit FirstStart(const std::string& workPath) {
    st.StartUp.WorkPath = workPath;
    report_look::SetStartLook(st.Report.ReportSettings);
    s.SetStartFolders(st);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("settings");
  fuzz::PutFile(folder + kTensionSettingsFile, fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  FirstStart read(folder);
  // False when the file gave no data set to continue: what it gave still stands.
  ReadTensionSettings(read.s, read.data, read.st);
  const TensionSpringData& d = read.data;
  ZEL_FUZZ_CHECK(d.UnitMode == 0 || d.UnitMode == 1);
  ZEL_FUZZ_CHECK(d.UnitFactor == (d.UnitMode == 0 ? 9.80665 : 1.0));
  ZEL_FUZZ_CHECK(d.HookKind >= 0 && d.HookKind <= 5 && d.RateBasis >= 0 && d.RateBasis <= 4);
  ZEL_FUZZ_CHECK(read.s.MaterialRow >= 0);
  ZEL_FUZZ_CHECK(d.ResultsValid == 0);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);

  const std::string written = ComposeTensionSettings(read.s, read.data, read.st);
  FirstStart again(folder);
  ZEL_FUZZ_CHECK(!ApplyTensionSettings(SplitLines(written), again.s, again.data, again.st).Say());
  ZEL_FUZZ_CHECK(ComposeTensionSettings(again.s, again.data, again.st) == written);
  return 0;
}
