// The torsion spring's material table, unit captions and basis captions; see
// torsion_data.h.
#include "spring/torsion/core/torsion_data.h"


namespace zel {

TorsionUnitLabels TorsionUnitLabelsFor(int unitIndex) {
  if (unitIndex == kUnitSI) return {"(N/mm2)", "(Nmm)", "(Nmm/deg)", "E(N/mm2)"};
  return {"(kgf/mm2)", "(kgfmm)", "(kgfmm/deg)", "E(kgf/mm2)"};
}

std::optional<MaterialTable> ReadTorsionMaterials(const std::string& folder, TableNotes* notes) {
  return ReadMaterialTableFile(folder, kTorsionMaterialFile, notes);
}

SpringMessage MissingTorsionMaterialMessage() {
  return {kMaterialTableNaming.Title, TableProblemText(kMaterialTableNaming, kTorsionMaterialFile, TableProblem::Missing),
          vbCritical, -1};
}

std::string TorsionGridTitle(const MaterialTable& table, int col, int unitIndex) {
  if (col == 4) return TorsionUnitLabelsFor(unitIndex).EColumnTitle;
  return MaterialGridTitle(table, col, unitIndex);
}

std::string TorsionGridText(const MaterialTable& table, int row, int col, int unitIndex) {
  // The reader keeps field 4 where the shear modulus of MAT_BANE.CSV goes;
  // here it is E, converted by the same whole-number rule.
  return MaterialGridText(table, row, col, unitIndex);
}

std::string RateCaption(int rateBasis) {
  switch (rateBasis) {
    case kRateSpringConstant: return "ばね定数";
    case kRateTurns: return "巻数(巻)";
    default: return "最大トルク";
  }
}

std::string TorsionStressCaption(int wireBasis) {
  switch (wireBasis) {
    case kStressValue: return "最大トルク時の曲げ応力値　　　　　　　";
    case kWireDiameter: return "線径(mm)　　　　　　　　";
    default: return "許容応力に対する最大トルク時の曲げ応力値の％";
  }
}

}  // namespace zel
