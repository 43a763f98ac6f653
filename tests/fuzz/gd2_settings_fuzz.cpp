// The GD² settings file ZEL8_GD2.MNU.
//
// Holds: the reader takes what it can without failing and names the rest in
// one message; written again and read into a first start's values, the file
// is the same. A file written from what was taken reads back without a word.
#include "common/report_look.h"
#include "common/textio.h"
#include "gd2/files/gd2_settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The settings of a first start, before the file: the window starts them
// from the start's report look.
zel::gd2::Gd2Settings FirstStart() {
  zel::ReportSettingsRecord look;
  zel::report_look::SetStartLook(look);
  zel::gd2::Gd2Settings s;
  zel::gd2::TakeReportLook(s, look);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::gd2;
  const std::string folder = fuzz::SandboxFolder("gd2_settings");
  fuzz::PutFile(folder + kSettingsFileName, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  Gd2Settings s = FirstStart();
  // False when the file gave no data set to continue: what it gave still stands.
  ReadGd2SettingsFile(folder, s);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const std::string written = ComposeGd2Settings(s);
  Gd2Settings again = FirstStart();
  ZEL_FUZZ_CHECK(!ReadGd2Settings(SplitLines(written), again).Say());
  ZEL_FUZZ_CHECK(ComposeGd2Settings(again) == written);
  return 0;
}
