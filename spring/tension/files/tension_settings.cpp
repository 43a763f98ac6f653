#include "spring/tension/files/tension_settings.h"

#include "spring/common/files/spring_settings.h"

namespace zel {

namespace {

// The tension spring's fields in its settings file.
struct TensionFields {
  static constexpr const char* FileName = kTensionSettingsFile;
  static constexpr const char* MaterialFile = kMaterialTableFile;
  static constexpr int TensionSpringData::*MaterialRow = &TensionSpringData::MatIndex;
  static constexpr const auto& Options = kTensionOptions;
  template <typename D>
  static auto Held(D& d) {
    return HeldValues(d);
  }
  template <typename S>
  static auto PictureSlots(S& s) {
    return std::array{&s.RotChecked, &s.CarriedNumber, &s.HookChecked};
  }
  static void ApplyUnits(TensionSpringData& d) { ApplyTensionUnitSystem(d, d.UnitMode); }
  static void Stale(TensionSpringData& d) { d.ResultsValid = 0; }
};

}  // namespace

void TensionSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeTensionSettings(const TensionSettings& s, const TensionSpringData& d, const ProgramState& st) {
  return ComposeSpringSettings(s, d, st, TensionFields{});
}

bool SaveTensionSettings(const TensionSettings& s, const TensionSpringData& d, const ProgramState& st) {
  return SaveSpringSettings(s, d, st, TensionFields{});
}

SettingsNotes ApplyTensionSettings(const std::vector<std::string>& lines, TensionSettings& s, TensionSpringData& d,
                                   ProgramState& st, const std::vector<int>& badLines) {
  return ApplySpringSettings(lines, s, d, st, TensionFields{}, badLines);
}

bool ReadTensionSettings(TensionSettings& s, TensionSpringData& d, ProgramState& st) {
  return ReadSpringSettings(s, d, st, TensionFields{});
}

}  // namespace zel
