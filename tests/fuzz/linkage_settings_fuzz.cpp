// The linkage calculator's settings file ZEL8_LINK.MNU.
//
// Holds: the reader takes what it can without failing, names the rest in one
// message and never overruns a table; written again and read into a first
// start's state, the same file. A file written from what was taken reads
// back without a word.
#include "linkage/files/linkage_settings.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::linkage;
  const std::string folder = fuzz::SandboxFolder("linkage_settings");
  fuzz::PutFile(folder + kLinkSettingsFile, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  ProgramState st;
  st.StartUp.WorkPath = folder;
  report_look::SetStartLook(st.Report.ReportSettings);
  LinkageSettings s;
  LinkageModel m = DefaultLinkageModel();
  // False when the file gave no data set to continue: what it gave still stands.
  ReadLinkageSettings(s, m, st);
  ZEL_FUZZ_CHECK(m.Nodes.size() <= kMaxNodes && m.Points.size() <= kMaxShapes);
  ZEL_FUZZ_CHECK(st.Report.ReportSettings.ImgScale == 100);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const std::string written = ComposeLinkageSettings(s, m, ControlTextsOf(m, kMaxElements), st);
  ProgramState st2;
  report_look::SetStartLook(st2.Report.ReportSettings);
  st2.StartUp.WorkPath = folder;
  LinkageSettings s2;
  LinkageModel m2 = DefaultLinkageModel();
  ZEL_FUZZ_CHECK(!ApplyLinkageSettings(SplitLines(written), s2, m2, st2).Say());
  ZEL_FUZZ_CHECK(ComposeLinkageSettings(s2, m2, ControlTextsOf(m2, kMaxElements), st2) == written);
  return 0;
}
