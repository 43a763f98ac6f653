// The torsion spring calculator's data file (kind "Z8S3", previous version
// "SP3"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines:
//   MaterialIndex, UnitIndex, DiaBasis, RateBasis, WireBasis,
//   WireFromList and the five reserved lines, the first the winding
//   (ArcReverse, "0" or "1") and the rest "0" (none in an "SP3" file),
//   the seven box texts TxtDia … TxtArmL2 as they stand in the boxes,
//   the eleven held values CoilDiaInner … AllowStress (kgfmm, kgfmm/deg,
//   kgf/mm²).
// Title and comment follow. The name alone decides the layout: line 2 is
// "Z8S3" in both and is not compared.
#pragma once

#include <array>
#include <string>

#include "spring/common/files/spring_data_file.h"
#include "spring/torsion/core/torsion_data.h"

namespace zel {

// Caption, name check, kind tag "Z8S3", previous extension "SP3", reserved
// lines inside the body.
DataFileKind TorsionDataKind();

// The seven input boxes in file order: TxtDia, TxtStress, TxtBaneK,
// TxtFreeAng, TxtMaxAng, TxtArmL1, TxtArmL2.
inline constexpr size_t kTorsionBoxCount = 7;
using TorsionBoxTexts = std::array<std::string, kTorsionBoxCount>;
TorsionBoxTexts BoxTextsOf(const TorsionSpringData& data);
void SetBoxTexts(TorsionSpringData& data, const TorsionBoxTexts& texts);

// The option indexes in the order of both files, with the last index of
// each set; the wire-list choice, last, is not in a previous version's file.
using TorsionOptionField = SpringOptionField<TorsionSpringData>;
inline constexpr TorsionOptionField kTorsionOptions[] = {
    {&TorsionSpringData::UnitIndex, 1}, {&TorsionSpringData::DiaBasis, 2},     {&TorsionSpringData::RateBasis, 2},
    {&TorsionSpringData::WireBasis, 2}, {&TorsionSpringData::WireFromList, 1},
};

// The eleven held values in the order of the data file and the settings
// file: CoilDiaInner, CoilDiaOuter, CoilDiaMean, WireDia, SpringRate,
// ActiveTurns, FreeAngle, MaxAngle, MaxTorque, BendStress, AllowStress.
template <typename Data>
auto TorsionHeldValues(Data& d) -> std::array<decltype(&d.WireDia), 11> {
  return {&d.CoilDiaInner, &d.CoilDiaOuter, &d.CoilDiaMean, &d.WireDia,    &d.SpringRate, &d.ActiveTurns,
          &d.FreeAngle,    &d.MaxAngle,     &d.MaxTorque,   &d.BendStress, &d.AllowStress};
}

void WriteTorsionBody(TextWriter& w, const TorsionSpringData& data, const TorsionBoxTexts& boxes,
                      bool previousLayout);
// Parses the body into `data`, a copy of the current data set: the option
// indexes (the file's unit factor applied, its texts not converted), the box
// texts into the Txt fields and the eleven values; Calculated 0. Throws
// DataFileError when the body is not understood.
BodyEnd ReadTorsionBody(LineCursor& in, TorsionSpringData& data, bool previousLayout);

// The torsion spring's data file: the shared spring data file with its body;
// a slot or snapshot that cannot be read whole says so.
class TorsionDataFile : public SpringDataFile<TorsionSpringData, kTorsionBoxCount> {
 public:
  TorsionDataFile(TorsionSpringData& data, ReportSettingsRecord& report)
      : SpringDataFile(data, report,
                       {TorsionDataKind, BoxTextsOf, WriteTorsionBody, ReadTorsionBody, true,
                        &TorsionSpringData::MaterialIndex, kTorsionMaterialFile}) {}
};

}  // namespace zel
