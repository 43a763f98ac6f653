// The settings files of the screw tension and bearing life calculators,
// Zel8_BOLT.MNU and ZEL8_BEARING.MNU, read at the start of their windows;
// the same bytes go through both layouts.
//
// Holds: the reader takes what it can of any file, names the rest in one
// message and keeps every option in its set; what it took, written again and
// read into a first start's state, gives the same file (nothing shifts,
// however long the comment). A file written from what was taken reads back
// without a word.
#include "common/report_look.h"
#include "common/textio.h"
#include "screw_bearing/files/calc_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("settings");
  for (const CalcSettingsLayout* layout : {&BoltSettingsLayout(), &BearingSettingsLayout()}) {
    fuzz::PutFile(folder + layout->FileName, fuzz::Bytes(data, size));
    fuzz::FreshPlatform();
    ProgramState st;
    st.StartUp.WorkPath = folder;
    report_look::SetStartLook(st.Report.ReportSettings);
    CalcSettings s = DefaultCalcSettings(*layout);
    // False when the file gave no data set to continue: what it gave still stands.
    ReadCalcSettings(*layout, s, st);
    ZEL_FUZZ_CHECK(s.Options.size() == layout->OptionChoices.size());
    for (size_t i = 0; i < s.Options.size(); ++i) {
      ZEL_FUZZ_CHECK(s.Options[i] >= 0 && s.Options[i] < layout->OptionChoices[i]);
    }
    ZEL_FUZZ_CHECK(st.Report.ReportSettings.RowShading >= 0 && st.Report.ReportSettings.RowShading <= 2);
    fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);

    const std::string written = ComposeCalcSettings(*layout, s, st);
    ProgramState again;
    report_look::SetStartLook(again.Report.ReportSettings);
    CalcSettings t = DefaultCalcSettings(*layout);
    ZEL_FUZZ_CHECK(!ApplyCalcSettings(*layout, SplitLines(written), t, again).Say());
    ZEL_FUZZ_CHECK(ComposeCalcSettings(*layout, t, again) == written);
  }
  return 0;
}
