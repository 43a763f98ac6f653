#include "spring/torsion/files/torsion_settings.h"

#include "spring/common/files/spring_settings.h"

namespace zel {

namespace {

// The torsion spring's fields in its settings file.
struct TorsionFields {
  static constexpr const char* FileName = kTorsionSettingsFile;
  static constexpr const char* MaterialFile = kTorsionMaterialFile;
  static constexpr int TorsionSpringData::*MaterialRow = &TorsionSpringData::MaterialIndex;
  static constexpr const auto& Options = kTorsionOptions;
  template <typename D>
  static auto Held(D& d) {
    return TorsionHeldValues(d);
  }
  template <typename S>
  static auto PictureSlots(S& s) {
    return std::array{&s.CarriedNumber1, &s.CarriedNumber2, &s.CarriedNumber3};
  }
  static void ApplyUnits(TorsionSpringData& d) { d.UnitFactor = SpringUnitSystemFor(d.UnitIndex).UnitFactor; }
  static void Stale(TorsionSpringData& d) { d.Calculated = 0; }
};

}  // namespace

std::string ComposeTorsionSettings(const TorsionSettings& s, const TorsionSpringData& d, const ProgramState& st) {
  return ComposeSpringSettings(s, d, st, TorsionFields{});
}

bool SaveTorsionSettings(const TorsionSettings& s, const TorsionSpringData& d, const ProgramState& st) {
  return SaveSpringSettings(s, d, st, TorsionFields{});
}

SettingsNotes ApplyTorsionSettings(const std::vector<std::string>& lines, TorsionSettings& s, TorsionSpringData& d,
                                   ProgramState& st, const std::vector<int>& badLines) {
  return ApplySpringSettings(lines, s, d, st, TorsionFields{}, badLines);
}

bool ReadTorsionSettings(TorsionSettings& s, TorsionSpringData& d, ProgramState& st) {
  return ReadSpringSettings(s, d, st, TorsionFields{});
}

}  // namespace zel
