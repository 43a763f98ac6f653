// The drawing file CADDRAW.DAT, replayed by the drawing adapter qyDraw into
// the CAD (here the DXF stand-in the suite ships).
//
// Holds: a file is drawn whole, or the drawing fails with its one message;
// the CAD is handed numbers only; the DXF file the stand-in makes of any
// drawing file is well formed: pairs of a group code line and a value line,
// every coordinate a number.
#include <cmath>

#include "cad_adapter/cad_draw.h"
#include "cad_adapter/dxf_stand_in.h"
#include "common/text_helpers.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string folder = fuzz::SandboxFolder("caddraw");
  fuzz::PutFile(folder + kCadDrawFile, fuzz::Bytes(data, size));
  FakePlatform& fake = fuzz::FreshPlatform();
  DxfStandIn cad(folder);
  const size_t shownBefore = 1;  // the prompt for the placement point
  const CadDrawEnd end = RunCadDraw(cad, folder);
  ZEL_FUZZ_CHECK(end == CadDrawEnd::Drawn || end == CadDrawEnd::Failed);
  ZEL_FUZZ_CHECK(fake.messages.size() == shownBefore + (end == CadDrawEnd::Failed ? 1 : 0));

  const std::vector<std::string> lines = SplitLines(cad.DxfContent());
  ZEL_FUZZ_CHECK(lines.size() % 2 == 0);
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    const auto code = ParseWholeText(lines[i]);
    ZEL_FUZZ_CHECK(code && *code >= 0 && *code <= 1071);
    if (*code >= 10 && *code <= 59) ZEL_FUZZ_CHECK(ParseNumberText(lines[i + 1]).has_value());
  }
  ZEL_FUZZ_CHECK(lines.size() >= 2 && lines[lines.size() - 1] == "EOF");
  return 0;
}
