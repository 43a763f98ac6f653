// The chain calculator's settings file ZEL8_CHAIN.MNU.
//
// Holds: the reader takes what it can without failing and names the rest in
// one message; written again and read into a first start's state, the file
// is the same. A file written from what was taken reads back without a word.
#include "chain/files/chain_settings.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("chain_settings");
  fuzz::PutFile(folder + kChainSettingsFile, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  ProgramState st;
  st.StartUp.WorkPath = folder;
  report_look::SetStartLook(st.Report.ReportSettings);
  ChainSettings s;
  // False when the file gave no data set to continue: what it gave still stands.
  ReadChainSettings(s, st);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const std::string written = ComposeChainSettings(s, st);
  ProgramState st2;
  report_look::SetStartLook(st2.Report.ReportSettings);
  st2.StartUp.WorkPath = folder;
  ChainSettings s2;
  ZEL_FUZZ_CHECK(!ApplyChainSettings(SplitLines(written), s2, st2, ChainSettingsListsAt(folder)).Say());
  ZEL_FUZZ_CHECK(ComposeChainSettings(s2, st2) == written);
  return 0;
}
