#include "spring/compression/files/compression_settings.h"

#include "spring/common/files/spring_settings.h"

namespace zel {

namespace {

// The compression spring's fields in its settings file.
struct CompressionFields {
  static constexpr const char* FileName = kCompressionSettingsFile;
  static constexpr const char* MaterialFile = kMaterialTableFile;
  static constexpr int CompressionSpringData::*MaterialRow = &CompressionSpringData::MatIndex;
  static constexpr const auto& Options = kCompressionOptions;
  template <typename D>
  static auto Held(D& d) {
    return CompressionHeldValues(d);
  }
  template <typename S>
  static auto PictureSlots(S& s) {
    return std::array{&s.RotChecked, &s.CarriedNumber1, &s.CarriedNumber2};
  }
  static void ApplyUnits(CompressionSpringData& d) { ApplyCompressionUnitSystem(d, d.UnitMode); }
  static void Stale(CompressionSpringData& d) { d.Calculated = 0; }
};

}  // namespace

std::string ComposeCompressionSettings(const CompressionSettings& s, const CompressionSpringData& d,
                                       const ProgramState& st) {
  return ComposeSpringSettings(s, d, st, CompressionFields{});
}

bool SaveCompressionSettings(const CompressionSettings& s, const CompressionSpringData& d, const ProgramState& st) {
  return SaveSpringSettings(s, d, st, CompressionFields{});
}

SettingsNotes ApplyCompressionSettings(const std::vector<std::string>& lines, CompressionSettings& s, CompressionSpringData& d,
                                   ProgramState& st, const std::vector<int>& badLines) {
  return ApplySpringSettings(lines, s, d, st, CompressionFields{}, badLines);
}

bool ReadCompressionSettings(CompressionSettings& s, CompressionSpringData& d, ProgramState& st) {
  return ReadSpringSettings(s, d, st, CompressionFields{});
}

}  // namespace zel
