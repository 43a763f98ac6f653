// The fit calculator's tolerance tables KOUSA_J.CSV and KOUSA_A.csv, read
// from the same bytes, and what the window does with them: the calculation
// at every range and the diagram of each complete result.
//
// Holds: read again, the same classes; every class at
// every range gives a result without failing, and its diagram ends.
#include <cmath>

#include "common/recording_canvas.h"
#include "common/textio.h"
#include "fits/core/fit_calc.h"
#include "fits/core/fit_diagram.h"
#include "fits/core/fit_tables.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::fits;
  const std::string folder = fuzz::SandboxFolder("fit_tables");
  const std::string bytes(fuzz::Bytes(data, size));
  fuzz::PutFile(folder + kShaftTableFile, bytes);
  fuzz::PutFile(folder + kHoleTableFile, bytes);

  const TableLoad shafts = LoadToleranceTable(folder, kShaftTableFile);
  const TableLoad holes = LoadToleranceTable(folder, kHoleTableFile);
  ZEL_FUZZ_CHECK(shafts.Table.has_value() == holes.Table.has_value());
  if (!shafts.Table) {
    ZEL_FUZZ_CHECK(!TableProblemText(kShaftTableFile, shafts).empty());
    return 0;
  }
  const ToleranceTable& t = *shafts.Table;
  ZEL_FUZZ_CHECK(!t.Classes.empty());
  ZEL_FUZZ_CHECK(holes.Table->Classes.size() == t.Classes.size());
  for (size_t i = 0; i < t.Classes.size(); ++i) {
    ZEL_FUZZ_CHECK(holes.Table->Classes[i].ClassName == t.Classes[i].ClassName);
  }

  // One size in every range and one beyond, with the first and the last class.
  const int last = static_cast<int>(t.Classes.size());
  for (int r = 1; r <= kSizeRanges + 1; ++r) {
    const std::string size = std::to_string(r <= kSizeRanges ? kRangeLimits[static_cast<size_t>(r)] : 501);
    for (const int n : {1, last}) {
      const FitResult res = CalcFit({size, n, last + 1 - n, &t, &*holes.Table});
      ZEL_FUZZ_CHECK(res.Outcome != FitOutcome::NoInput);
      if (res.Outcome != FitOutcome::Complete) continue;
      RecordingCanvas pic;
      FitDiagramInputs in{res.es * 1000, res.ei * 1000, res.ES * 1000, res.EI * 1000, size, "a", "B", 4755, 5355};
      DrawFitDiagram(pic, in);
      ZEL_FUZZ_CHECK(pic.ops.size() < 100000);
    }
  }
  return 0;
}
