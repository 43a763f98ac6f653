// The compression spring calculator's data file (kind "Z8S1", previous
// version "SP1"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines:
//   MatIndex, UnitMode, LoadType, DiaBasis, RateBasis, WireBasis,
//   GrindBasis, HalfTurnFlag,
//   WireFromList and the five reserved lines, the first the winding
//   (ArcReverse, "0" or "1") and the rest "0" (none in an "SP1" file),
//   the eight box texts TxtDia … TxtZaken as they stand in the boxes,
//   the fourteen held values CoilDiaInner … AllowStress (kgf, kgf/mm,
//   kgf/mm²).
// Title and comment follow. The name alone decides the layout: line 2 is
// "Z8S1" in both and is not compared.
#pragma once

#include <array>
#include <string>

#include "spring/common/files/spring_data_file.h"
#include "spring/compression/core/compression_data.h"

namespace zel {

// Caption, name check, kind tag "Z8S1", previous extension "SP1", reserved
// lines inside the body.
DataFileKind CompressionDataKind();

// The eight input boxes in file order: TxtDia, TxtStress, TxtBaneK,
// TxtSetLen, TxtLoad, TxtLoadLen, TxtZamaki, TxtZaken.
inline constexpr size_t kCompressionBoxCount = 8;
using CompressionBoxTexts = std::array<std::string, kCompressionBoxCount>;
CompressionBoxTexts BoxTextsOf(const CompressionSpringData& data);
void SetBoxTexts(CompressionSpringData& data, const CompressionBoxTexts& texts);

// The option indexes in the order of both files, with the last index of
// each set; the wire-list choice, last, is not in a previous version's file.
using CompressionOptionField = SpringOptionField<CompressionSpringData>;
inline constexpr CompressionOptionField kCompressionOptions[] = {
    {&CompressionSpringData::UnitMode, 1},     {&CompressionSpringData::LoadType, 1},
    {&CompressionSpringData::DiaBasis, 2},     {&CompressionSpringData::RateBasis, 2},
    {&CompressionSpringData::WireBasis, 2},    {&CompressionSpringData::GrindBasis, 2},
    {&CompressionSpringData::HalfTurnFlag, 1}, {&CompressionSpringData::WireFromList, 1},
};

// The fourteen held values in the order of the data file and the settings
// file: CoilDiaInner, CoilDiaOuter, CoilDiaMean, WireDia, SpringRate,
// ActiveTurns, EndTurns, TipThickness, SetLength, MaxLength, SetLoad,
// MaxLoad, MaxStress, AllowStress.
template <typename Data>
auto CompressionHeldValues(Data& d) -> std::array<decltype(&d.WireDia), 14> {
  return {&d.CoilDiaInner, &d.CoilDiaOuter, &d.CoilDiaMean, &d.WireDia,   &d.SpringRate,
          &d.ActiveTurns,  &d.EndTurns,     &d.TipThickness, &d.SetLength, &d.MaxLength,
          &d.SetLoad,      &d.MaxLoad,      &d.MaxStress,    &d.AllowStress};
}

void WriteCompressionBody(TextWriter& w, const CompressionSpringData& data, const CompressionBoxTexts& boxes,
                          bool previousLayout);
// Parses the body into `data`, a copy of the current data set: the option
// indexes (the file's unit system applied, its texts not converted), the box
// texts into the Txt fields and the fourteen values; Calculated 0. Throws
// DataFileError when the body is not understood.
BodyEnd ReadCompressionBody(LineCursor& in, CompressionSpringData& data, bool previousLayout);

// The compression spring's data file: the shared spring data file with its
// body; a slot or snapshot that cannot be read whole says so.
class CompressionDataFile : public SpringDataFile<CompressionSpringData, kCompressionBoxCount> {
 public:
  CompressionDataFile(CompressionSpringData& data, ReportSettingsRecord& report)
      : SpringDataFile(data, report,
                       {CompressionDataKind, BoxTextsOf, WriteCompressionBody, ReadCompressionBody, true,
                        &CompressionSpringData::MatIndex, kMaterialTableFile}) {}
};

}  // namespace zel
