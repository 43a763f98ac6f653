// The cam programs' settings files (ZEL8_CAM06.MNU and its siblings), read
// at the start of the window; the program is chosen by the input's length.
//
// Holds: the reader takes what it can of any file and keeps the data set
// within the model (at most eleven items, two to sixteen segments); what it
// took, written again and read into a first start's state, gives the same
// file.
#include "cam/files/cam_settings.h"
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
  explicit FirstStart(const std::string& workPath) {
    st.StartUp.WorkPath = workPath;
    s.SetStartFolders(st);
    SetCamLayerDefaults(st.StartUp);
  }
};

// The controls as ShowData would fill them from the data set.
CamShownData ShownOf(const CamData& d) {
  CamShownData shown;
  for (int i = 0; i < d.ItemCount; ++i) shown.ItemTexts.push_back(d.ItemText[static_cast<size_t>(i)]);
  shown.Rotation = d.Rotation;
  shown.SegmentCount = d.SegmentCount;
  shown.InitialDisp = d.InitialDisp;
  shown.SameCurve = d.SameCurve;
  for (size_t i = 0; i < kMaxSegments; ++i) {
    shown.Sang[i] = NumberText(d.SegStart[i + 1]);
    shown.Eang[i] = NumberText(d.SegEnd[i + 1]);
    shown.Dist[i] = NumberText(d.SegDisp[i + 1]);
    shown.Curve[i] = d.SegCurve[i + 1];
  }
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CamProgramProfile& profile = CamProfile(AllCamPrograms()[size % AllCamPrograms().size()]);
  const std::string folder = fuzz::SandboxFolder("settings");
  fuzz::PutFile(folder + profile.SettingsFile, fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  FirstStart read(folder);
  ZEL_FUZZ_CHECK(ReadCamSettings(profile, read.s, read.data, read.st));
  ZEL_FUZZ_CHECK(read.data.ItemCount >= 0 && read.data.ItemCount <= kMaxItems);
  ZEL_FUZZ_CHECK(read.data.SegmentCount == 0 ||
                 (read.data.SegmentCount >= 2 && read.data.SegmentCount <= kMaxSegments));
  ZEL_FUZZ_CHECK(fuzz::Fake().messages.empty());

  const std::string written = ComposeCamSettings(read.s, ShownOf(read.data), read.st);
  FirstStart again(folder);
  ApplyCamSettings(SplitLines(written), again.s, again.data, again.st);
  ZEL_FUZZ_CHECK(ComposeCamSettings(again.s, ShownOf(again.data), again.st) == written);
  return 0;
}
