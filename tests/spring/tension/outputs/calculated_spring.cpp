#include "tests/spring/tension/outputs/calculated_spring.h"

#include <stdexcept>

#include "spring/tension/core/tension_calc.h"
#include "spring/tension/core/tension_results.h"
#include "tests/support/test_paths.h"

namespace zel::test {

SpringPicture PictureFromValues(int hookKind, double drawLen, double meanDia, double innerDia, double outerDia,
                                double wireDia, double hookLen, double totalTurns, int arcReverse, int chkRot);

TensionSpringData CalculatedTensionSpring(int hookKind, bool leftHand) {
  TensionSpringData d;
  const auto materials = ReadMaterialTable(testing_paths::ShippedData("Default/"));
  if (!materials) throw std::runtime_error("MAT_BANE.CSV");
  d.Materials = *materials;
  d.MatIndex = 4;  // SWP-B
  d.DiaBasis = 0;
  d.TxtDia = "10";
  d.WireBasis = kWireStressPercent;
  d.TxtStress = "64";
  d.RateBasis = kRateSetLoad;
  d.TxtBaneK = "20";
  d.TxtSetLen = "45";
  d.TxtLoad = "50";
  d.TxtLoadLen = "60";
  d.HookKind = hookKind;
  d.TxtHook = "8";
  const SpringMessage m = CalculateTension(d);
  if (!m.Empty() || d.ResultsValid != 1) throw std::runtime_error("not calculated: " + m.Text);
  BuildTensionResults(d, !leftHand);
  return d;
}

SpringPicture PictureOf(const TensionSpringData& d, int arcReverse, int chkRot) {
  return PictureFromValues(d.HookKind, d.FreeLen, d.MeanDia, d.InnerDia, d.OuterDia, d.WireDia, d.HookLen,
                           d.TotalTurns, arcReverse, chkRot);
}

}  // namespace zel::test
