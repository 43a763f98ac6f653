// The linkage data file (*.Z8LK / *.LK1), as the open command and the
// command line read it.
//
// Holds: a file not taken yields no model (the current one stays); a file
// taken keeps every list within its capacity and its box texts without a
// control character, and written again it reads back into the same file.
#include "linkage/files/linkage_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::linkage;
  const std::string folder = fuzz::SandboxFolder("linkage_data");
  const std::string bytes(fuzz::Bytes(data, size));
  const LinkageModel current = DefaultLinkageModel();
  for (const char* fileName : {"data.Z8LK", "data.LK1"}) {
    fuzz::PutFile(folder + fileName, bytes);
    FakePlatform& fake = fuzz::FreshPlatform();
    const LinkageFileLoad load = LoadLinkageDataFile(folder, fileName, current);
    ZEL_FUZZ_CHECK(fake.messages.empty());
    ZEL_FUZZ_CHECK(load.Read.has_value() == (load.Status == DataFileStatus::Read));
    if (!load.Read) continue;
    LinkageModel m = load.Read->Model;
    ZEL_FUZZ_CHECK(m.Lines.size() <= kMaxShapes && m.Points.size() <= kMaxShapes);
    ZEL_FUZZ_CHECK(m.Arcs.size() <= kMaxShapes && m.Circles.size() <= kMaxShapes);
    ZEL_FUZZ_CHECK(m.Nodes.size() <= kMaxNodes);
    const DisplaySettings& d = m.Display;
    ZEL_FUZZ_CHECK(fuzz::ValuesClean(d.FontSize, d.Delay, d.CalcStep, d.StepTime));
    for (const DriveRow& r : m.Drives) ZEL_FUZZ_CHECK(r.Kind >= kDriveNone && r.Kind <= kDriveRotate);
    for (int slot = 2; slot <= kElementSlots; ++slot)
      m.Layer(slot).MoveBaseNode = load.Read->BaseNodes[slot - 2];

    // Written again, the same file comes back.
    const DataFileFrame& f = load.Read->Frame;
    const std::string written = ComposeLinkageDataFile(m, ControlTextsOf(m, kMaxElements), f.Title, f.Comment);
    const LinkageFileLoad again = ParseLinkageDataFile(SplitLines(written), fileName, current);
    ZEL_FUZZ_CHECK(again.Read.has_value());
    LinkageModel m2 = again.Read->Model;
    for (int slot = 2; slot <= kElementSlots; ++slot)
      m2.Layer(slot).MoveBaseNode = again.Read->BaseNodes[slot - 2];
    ZEL_FUZZ_CHECK(ComposeLinkageDataFile(m2, ControlTextsOf(m2, kMaxElements), again.Read->Frame.Title,
                                          again.Read->Frame.Comment) == written);
  }
  return 0;
}
