// The cam programs' settings files (ZEL8_CAM06.MNU and its siblings), read
// at the start of the window; the program is chosen by the input's length.
//
// Holds: the reader takes what it can of any file, names the rest in one
// message and keeps the data set within the model (the program's own item
// count, two to sixteen segments); what it took, written again and read into a first
// start's state, gives the same file. A file written from what was taken
// reads back without a word.
#include "cam/files/cam_settings.h"
#include "common/report_look.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;
using namespace zel::cam;

// The state of a first start, before the settings file.
struct FirstStart {
  ProgramState st;
  CamSettings s;
  CamData data;
  // The window starts from new data before the file.
  FirstStart(const std::string& workPath, const CamProgramProfile& profile) : data(NewCamData(profile.ItemCount())) {
    st.StartUp.WorkPath = workPath;
    report_look::SetStartLook(st.Report.ReportSettings);
    s.SetStartFolders(st);
    SetCamLayerDefaults(st.StartUp);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CamProgramProfile& profile = CamProfile(AllCamPrograms()[size % AllCamPrograms().size()]);
  const std::string folder = fuzz::SandboxFolder("settings");
  fuzz::PutFile(folder + profile.SettingsFile, fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  FirstStart read(folder, profile);
  // False when the file gave no data set to continue: what it gave still stands.
  ReadCamSettings(profile, read.s, read.data, read.st);
  ZEL_FUZZ_CHECK(read.data.ItemCount == profile.ItemCount());
  ZEL_FUZZ_CHECK(read.data.SegmentCount >= 2 && read.data.SegmentCount <= kMaxSegments);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);

  const std::string written = ComposeCamSettings(read.s, ShownDataOf(read.data), read.st);
  FirstStart again(folder, profile);
  ZEL_FUZZ_CHECK(!ApplyCamSettings(SplitLines(written), profile, again.s, again.data, again.st).Say());
  ZEL_FUZZ_CHECK(ComposeCamSettings(again.s, ShownDataOf(again.data), again.st) == written);
  return 0;
}
