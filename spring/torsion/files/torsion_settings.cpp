#include "spring/torsion/files/torsion_settings.h"

#include "common/files.h"
#include "spring/common/files/spring_settings.h"

namespace zel {

namespace {

// The torsion spring's fields in its settings file.
struct TorsionFields {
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

std::string ComposeTorsionSettings(const TorsionSettings& s, const TorsionSpringData& d,
                                       const ProgramState& st) {
  return ComposeSpringSettings(s, d, st, TorsionFields{});
}

bool SaveTorsionSettings(const TorsionSettings& s, const TorsionSpringData& d, const ProgramState& st) {
  if (st.StartUp.WorkPath.empty()) return false;
  return WriteFileAtomic(ResolveFile(st.StartUp.WorkPath, kTorsionSettingsFile),
                         Utf8ToCp932(ComposeTorsionSettings(s, d, st)));
}

void ApplyTorsionSettings(const std::vector<std::string>& lines, TorsionSettings& s,
                              TorsionSpringData& d, ProgramState& st) {
  ApplySpringSettings(lines, s, d, st, TorsionFields{});
}

bool ReadTorsionSettings(TorsionSettings& s, TorsionSpringData& d, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kTorsionSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyTorsionSettings(*lines, s, d, st);
  return true;
}

}  // namespace zel
