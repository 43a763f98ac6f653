// The shaft power calculator's settings file ZEL8_Power.MNU.
//
// Holds: the reader takes what it can without failing and names the rest in
// one message; the template name is a plain file name; written again and
// read into a first start's state, the file is the same (unless a box text
// itself stands between quotes, which the reader takes off once, as it does
// for every text a line). A file written from what was taken reads back
// without a word.
#include "common/files.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "power/files/power_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::power;
  const std::string folder = fuzz::SandboxFolder("power_settings");
  fuzz::PutFile(folder + kPowerSettingsFile, std::string(fuzz::Bytes(data, size)));
  fuzz::FreshPlatform();
  ProgramState st;
  st.StartUp.WorkPath = folder;
  report_look::SetStartLook(st.Report.ReportSettings);
  st.Report.TemplateExt = "ZSP";
  PowerSettings s;
  // False when the file gave no data set to continue: what it gave still stands.
  ReadPowerSettings(s, st);
  ZEL_FUZZ_CHECK(IsPlainFileName(st.Report.ReportSettings.TemplateName));
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const PowerInputs& in = s.Data.Inputs;
  auto quoted = [](const std::string& t) { return t.size() >= 2 && t.front() == '"' && t.back() == '"'; };
  for (const auto* rows : {&in.Name, &in.Nrpm, &in.GD2, &in.Fuka}) {
    for (const std::string& t : *rows) {
      if (quoted(t)) return 0;
    }
  }
  for (const std::string& t : in.Seigyo) {
    if (quoted(t)) return 0;
  }
  const std::string written = ComposePowerSettings(s, st);
  ProgramState st2;
  report_look::SetStartLook(st2.Report.ReportSettings);
  st2.StartUp.WorkPath = folder;
  st2.Report.TemplateExt = "ZSP";
  PowerSettings s2;
  ZEL_FUZZ_CHECK(!ApplyPowerSettings(SplitLines(written), s2, st2).Say());
  ZEL_FUZZ_CHECK(ComposePowerSettings(s2, st2) == written);
  return 0;
}
