// The tension spring calculator's data file (kind "Z8S2", previous version
// "SP2"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines:
//   MatIndex, UnitMode, LoadKind, DiaBasis, RateBasis, WireBasis, HookKind,
//   TurnsRounding,
//   WireFromList and the five reserved lines, the first the winding
//   (ArcReverse, "0" or "1") and the rest "0" (none in an "SP2" file),
//   the seven box texts TxtDia … TxtHook as they stand in the boxes,
//   the fourteen held values InnerDia … InitTension (kgf, kgf/mm, kgf/mm²).
// Title and comment follow; a file that ends after the fourteen values keeps
// the title and comment as they were. The name alone decides the layout:
// line 2 is "Z8S2" in both and is not compared.
#pragma once

#include <array>
#include <string>

#include "spring/common/files/spring_data_file.h"
#include "spring/tension/core/tension_data.h"

namespace zel {

// Caption, name check, kind tag "Z8S2", previous extension "SP2", reserved
// lines inside the body.
DataFileKind TensionDataKind();

// The seven input boxes in file order: TxtDia, TxtStress, TxtBaneK,
// TxtSetLen, TxtLoad, TxtLoadLen, TxtHook.
inline constexpr size_t kTensionBoxCount = 7;
using TensionBoxTexts = std::array<std::string, kTensionBoxCount>;
TensionBoxTexts BoxTextsOf(const TensionSpringData& data);
void SetBoxTexts(TensionSpringData& data, const TensionBoxTexts& texts);

// The option indexes in the order of both files, with the last index of
// each set; the wire-list choice, last, is not in a previous version's file.
using TensionOptionField = SpringOptionField<TensionSpringData>;
inline constexpr TensionOptionField kTensionOptions[] = {
    {&TensionSpringData::UnitMode, 1},      {&TensionSpringData::LoadKind, 1},  {&TensionSpringData::DiaBasis, 2},
    {&TensionSpringData::RateBasis, 4},     {&TensionSpringData::WireBasis, 2}, {&TensionSpringData::HookKind, 5},
    {&TensionSpringData::TurnsRounding, 1}, {&TensionSpringData::WireFromList, 1},
};

// The fourteen held values in the order of the data file and the settings
// file: InnerDia, OuterDia, MeanDia, WireDia, SpringRate, TotalTurns, SetLen,
// UseLen, SetLoad, UseLoad, UseStress, AllowStress, FreeLen, InitTension.
template <typename Data>
auto HeldValues(Data& d) -> std::array<decltype(&d.InnerDia), 14> {
  return {&d.InnerDia, &d.OuterDia, &d.MeanDia,   &d.WireDia,    &d.SpringRate, &d.TotalTurns, &d.SetLen,
          &d.UseLen,   &d.SetLoad,  &d.UseLoad,   &d.UseStress,  &d.AllowStress, &d.FreeLen,   &d.InitTension};
}

void WriteTensionBody(TextWriter& w, const TensionSpringData& data, const TensionBoxTexts& boxes,
                      bool previousLayout);
// Parses the body into `data`, a copy of the current data set: the option
// indexes (the file's unit system applied, its texts not converted), the box
// texts into the Txt fields and the fourteen values; ResultsValid 0. Throws
// DataFileError when the body is not understood.
BodyEnd ReadTensionBody(LineCursor& in, TensionSpringData& data, bool previousLayout);

// The tension spring's data file: the shared spring data file with its body.
class TensionDataFile : public SpringDataFile<TensionSpringData, kTensionBoxCount> {
 public:
  TensionDataFile(TensionSpringData& data, ReportSettingsRecord& report)
      : SpringDataFile(data, report,
                       {TensionDataKind, BoxTextsOf, WriteTensionBody, ReadTensionBody, false,
                        &TensionSpringData::MatIndex, kMaterialTableFile}) {}
};

}  // namespace zel
