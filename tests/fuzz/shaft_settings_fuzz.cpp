// The shaft calculator's settings file ZEL8_JIKU.MNU, read at the start of
// the window.
//
// Holds: the reader takes what it can of any file, names the rest in one
// message and keeps every value in its range; what it took, written again
// and read into a first start's state, gives the same file (nothing shifts,
// nothing is lost on the way back). A file written from what was taken reads
// back without a word.
#include "shaft/files/shaft_settings.h"
#include "common/report_look.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

// The state of a first start, before the settings file.
struct FirstStart {
  ProgramState st;
  ShaftSettings s;
  ShaftModel model;
  explicit FirstStart(const std::string& workPath) {
    st.StartUp.WorkPath = workPath;
    report_look::SetStartLook(st.Report.ReportSettings);
    s.SetStartFolders(st);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("settings");
  fuzz::PutFile(folder + kShaftSettingsFile, fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  FirstStart read(folder);
  // False when the file gave no data set to continue: what it gave still stands.
  ReadSettings(read.s, read.model, read.st);
  ZEL_FUZZ_CHECK(read.model.NodeCount >= 0 && read.model.NodeCount <= kShaftMaxNodes);
  ZEL_FUZZ_CHECK(read.model.UnitSystem == 0 || read.model.UnitSystem == 1);
  for (long w : read.s.GridResWidths) ZEL_FUZZ_CHECK(w >= 10);
  for (long w : read.s.GridTrqWidths) ZEL_FUZZ_CHECK(w >= 10);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);

  const std::string written = ComposeShaftSettings(read.s, read.model, read.st);
  FirstStart again(folder);
  ZEL_FUZZ_CHECK(!ApplyShaftSettings(SplitLines(written), again.s, again.model, again.st).Say());
  ZEL_FUZZ_CHECK(ComposeShaftSettings(again.s, again.model, again.st) == written);
  return 0;
}
