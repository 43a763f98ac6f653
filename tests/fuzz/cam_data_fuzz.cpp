// The cam data files (*.Z8C6 … *.Z8C2 and the previous extensions), as the
// open command, the command line, the memory slots and the undo snapshots
// read them; the program and the layout are chosen by the input's length.
//
// Holds: a file not taken leaves the data as it was; a file taken holds the
// program's item count, item texts without a control character, a rotation
// of 0 or 1 and two to sixteen segments; what it took, written again and read back, gives the same file.
#include "cam/files/cam_data_file.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;
using namespace zel::cam;

bool Same(const CamData& a, const CamData& b) {
  return a.ItemCount == b.ItemCount && a.ItemText == b.ItemText && a.Rotation == b.Rotation &&
         a.SegmentCount == b.SegmentCount && a.SameCurve == b.SameCurve && a.SegCurve == b.SegCurve &&
         a.InitialDisp == b.InitialDisp && a.SegStart == b.SegStart && a.SegEnd == b.SegEnd &&
         a.SegDisp == b.SegDisp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& programs = AllCamPrograms();
  const CamProgramProfile& profile = CamProfile(programs[size % programs.size()]);
  const std::string name = (size / programs.size()) % 2 ? "old." + profile.PreviousExt : "data." + profile.KindTag;
  const std::string folder = fuzz::SandboxFolder("camdata");
  fuzz::PutFile(folder + name, fuzz::Bytes(data, size));
  fuzz::FreshPlatform();

  CamData previous = NewCamData(profile.ItemCount());
  previous.SegStart[5] = "123";
  const CamFileContent read = ReadCamDataFile(profile, folder, name, previous);
  ZEL_FUZZ_CHECK(fuzz::Fake().messages.empty());
  if (read.Status != CamReadStatus::Read) {
    ZEL_FUZZ_CHECK(Same(read.Data, previous));
    return 0;
  }
  const CamData& d = read.Data;
  ZEL_FUZZ_CHECK(d.ItemCount == profile.ItemCount());
  ZEL_FUZZ_CHECK(d.Rotation == 0 || d.Rotation == 1);
  ZEL_FUZZ_CHECK(d.SegmentCount >= 2 && d.SegmentCount <= kMaxSegments);
  ZEL_FUZZ_CHECK(fuzz::ValuesClean(d.ItemText));

  const std::string written =
      ComposeCamDataFile(profile, name, read.Frame.Memo, ShownDataOf(d), read.Frame.Title, read.Frame.Comment);
  const CamFileContent again = ParseCamDataFile(profile, SplitLines(written), name, previous);
  ZEL_FUZZ_CHECK(again.Status == CamReadStatus::Read);
  ZEL_FUZZ_CHECK(ComposeCamDataFile(profile, name, again.Frame.Memo, ShownDataOf(again.Data), again.Frame.Title,
                                    again.Frame.Comment) == written);
  return 0;
}
