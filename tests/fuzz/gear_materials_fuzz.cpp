// The spur gear calculator's material table MAT_GEAR.CSV.
//
// Holds: never more than the lines after the titles, and
// every row a material the rating takes (finite σFlim, σHlim, E and ν, a
// gear kind the flank rating knows); no
// titles without a material; no line after the titles passed over but a
// blank one when the table gave materials; the rating
// of a pair on any row (or on a row beyond the table) ends without fault,
// gives no metal power where it stopped, and rates the nylon gear, which
// needs no material, in every case.
#include <algorithm>
#include <cmath>

#include "common/textio.h"
#include "gear/core/gear_strength.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::gear;
  const std::string bytes(fuzz::Bytes(data, size));
  const std::string text = TableTextToUtf8(bytes);
  const std::vector<std::string> textLines = SplitLines(text);
  const long lines = static_cast<long>(textLines.size());
  const MaterialTable table = ParseMaterialTable(text);
  ZEL_FUZZ_CHECK(fuzz::NoLinePassedOver(textLines, 1, static_cast<size_t>(table.Count()), kAnyRowCount,
                                        [](const std::string& line) {
                                          return static_cast<size_t>(ParseMaterialTable("titles\r\n" + line).Count());
                                        }));
  ZEL_FUZZ_CHECK(table.Count() <= std::max<long>(lines - 1, 0));
  ZEL_FUZZ_CHECK(table.titles[0] == "No");
  for (int r = 1; r <= table.Count(); ++r) ZEL_FUZZ_CHECK(MaterialValuesOf(table, r).has_value());
  if (table.Count() == 0) {
    for (int f = 1; f <= kMaterialFields; ++f) ZEL_FUZZ_CHECK(table.titles[static_cast<size_t>(f)].empty());
  }

  StrengthInput in;
  in.pair.module = 2;
  in.pair.teeth = {16, 32};
  in.workingAngleRad = 20 * 0.017453292519943278;
  in.contactRatio = 1.5832;
  in.geometryValid = true;
  in.speedText = "1500";
  const int rows = std::min(table.Count(), 8);
  for (int r = 0; r <= rows + 1; ++r) {
    const auto v = MaterialValuesOf(table, r);
    if (v) {
      ZEL_FUZZ_CHECK(std::isfinite(v->sigmaFlim) && std::isfinite(v->sigmaHlim));
      ZEL_FUZZ_CHECK(std::isfinite(v->youngE) && std::isfinite(v->poisson));
      ZEL_FUZZ_CHECK(v->youngE > 0 && std::fabs(v->poisson) < 1);
      ZEL_FUZZ_CHECK(v->gearKind == kThroughHardenedGear || v->gearKind == kSurfaceHardenedGear);
    }
    in.materialRow = {r, 1};
    const StrengthRating rating = CalcGearStrength(in, table);
    if (rating.stop != StrengthStop::Complete) ZEL_FUZZ_CHECK(rating.power[0].empty() && rating.power[1].empty());
    ZEL_FUZZ_CHECK(!rating.power[2].empty() && !rating.nylon[0].empty());
    if (!v) ZEL_FUZZ_CHECK(rating.stop != StrengthStop::Complete);
  }
  return 0;
}
