// The three spring kinds as their file tests see them: what tells the
// compression, tension and torsion springs' data and settings files apart
// (captions, extensions, the data set's fields, a sample spring and where
// its lines stand), as a table of plain facts, one row a kind, and one
// traits struct a kind for its types and fields. The tests that do the same
// for every kind are written once over these (SpringFileKinds).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "spring/compression/files/compression_settings.h"
#include "spring/tension/files/tension_settings.h"
#include "spring/torsion/files/torsion_settings.h"
#include "tests/spring/tension/files/tension_files_fixture.h"

namespace zel::testing_kinds {

// The plain facts of a kind's files.
struct FileFacts {
  const char* Name;         // the kind in the tests' names
  const char* Caption;      // line 1 of its data file after "Korvanaゼルヴァ・"
  const char* KindTag;      // line 2, and the current extension
  const char* PreviousExt;  // the previous version's extension
  const char* OtherHead;    // line 1 of another spring's data file
  // Whether a memory slot or snapshot not read whole says so.
  bool SlotFailureShown;
  // Lines of the sample's data file before the title in both layouts.
  size_t CurrentLines, PreviousLines;
  // Where a data file is cut to be read no more: inside the options, the
  // reserved lines, the texts and the values.
  std::array<size_t, 5> CutLines;
  // The settings file: its name and the lines (from 1) of the first box
  // text, the first of the three picture-option slots, an option the tests
  // spoil, and the title.
  const char* SettingsFile;
  size_t FirstBoxLine, FirstSlotLine, OptionLine, TitleLine;
  // The material table a data file's row names.
  const char* MaterialTable;
};

// clang-format off
inline constexpr FileFacts kCompressionFacts = {
    "Compression", "圧縮コイルばね", "Z8S1", "SP1", "Korvanaゼルヴァ・引張コイルばね", true, 39, 33, {5, 14, 20, 30, 38},
    kCompressionSettingsFile, 24, 46, 21, 73, "MAT_BANE.CSV"};
inline constexpr FileFacts kTensionFacts = {
    "Tension", "引張コイルばね", "Z8S2", "SP2", "Korvanaゼルヴァ・圧縮コイルばね", false, 38, 32, {6, 14, 20, 30, 37},
    kTensionSettingsFile, 24, 45, 21, 72, "MAT_BANE.CSV"};
inline constexpr FileFacts kTorsionFacts = {
    "Torsion", "ねじりコイルばね", "Z8S3", "SP3", "Korvanaゼルヴァ・圧縮コイルばね", true, 32, 26, {5, 12, 18, 25, 31},
    kTorsionSettingsFile, 21, 39, 19, 66, "MAT_BANE3.CSV"};
// clang-format on

// Where a kind's data set keeps what the tests read of it: the material
// row, the unit system, the flag of shown results, and the option of
// FileFacts::OptionLine with its value in a fresh data set.
template <typename Data>
struct DataFields {
  int Data::*MaterialRow;
  int Data::*UnitSystem;
  int Data::*Calculated;
  int Data::*Option;
  int OptionFresh;
};

// A sample spring with distinct values in every stored field: the material
// row, the option indexes (unit system first), the box texts and the held
// values in the files' order.
template <typename Kind>
typename Kind::Data MakeSample(int row, std::initializer_list<int> options, const typename Kind::DataFile::Boxes& boxes,
                               std::initializer_list<double> held) {
  typename Kind::Data d;
  d.*Kind::Fields.MaterialRow = row;
  auto option = options.begin();
  for (const auto& field : Kind::Options) d.*field.Field = *option++;
  Kind::SetUnitSystem(d, d.*Kind::Fields.UnitSystem);
  SetBoxTexts(d, boxes);
  auto value = held.begin();
  for (double* v : Kind::Held(d)) *v = *value++;
  return d;
}

// ---- the compression spring ------------------------------------------------------
struct CompressionFiles {
  using Data = CompressionSpringData;
  using DataFile = CompressionDataFile;
  using Settings = CompressionSettings;
  static constexpr const FileFacts& Facts = kCompressionFacts;
  static constexpr DataFields<Data> Fields = {&Data::MatIndex, &Data::UnitMode, &Data::Calculated, &Data::GrindBasis,
                                              kGrindQuarter};
  static constexpr const auto& Options = kCompressionOptions;
  static DataFileKind FileKind() { return CompressionDataKind(); }
  template <typename D>
  static auto Held(D& d) {
    return CompressionHeldValues(d);
  }
  static void SetUnitSystem(Data& d, int unit) { ApplyCompressionUnitSystem(d, unit); }
  // The settings file's three picture-option slots: ChkRot and two carried
  // numbers.
  static std::array<int*, 3> Slots(Settings& s) { return {&s.RotChecked, &s.CarriedNumber1, &s.CarriedNumber2}; }
  static constexpr auto ComposeSettings = &ComposeCompressionSettings;
  static constexpr auto SaveSettings = &SaveCompressionSettings;
  static constexpr auto ReadSettings = &ReadCompressionSettings;
  static SettingsNotes ApplySettings(const std::vector<std::string>& lines, Settings& s, Data& d, ProgramState& st,
                                     const std::vector<int>& badLines = {}) {
    return ApplyCompressionSettings(lines, s, d, st, badLines);
  }

  // In engineering units, and its data file's body line by line (after the
  // three head lines, before the title); a negative value is written
  // without its blank.
  static Data SampleSpring() {
    return MakeSample<CompressionFiles>(
        3, {kUnitEngineering, 1, 2, kCompRateActiveTurns, kCompWireGiven, kGrindGiven, 1, 1},
        {"20", "2.6", "6.5", "40", "15", "30", "1", "0.5"},
        {17.4, 22.6, 20, 2.6, 0.123456789012345, 6.5, 1, 0.5, 40, 30, -0.5, 15, 45.5, 1e-05});
  }
  static std::vector<std::string> SampleBody() {
    return {" 3 ",   " 1 ", " 1 ",  " 2 ",  " 2 ",    " 2 ",    " 1 ",  " 1 ",    " 1 ",
            "0",     "0",   "0",    "0",    "0",      "20",     "2.6",  "6.5",    "40",
            "15",    "30",  "1",    "0.5",  " 17.4 ", " 22.6 ", " 20 ", " 2.6 ",  " .123456789012345 ",
            " 6.5 ", " 1 ", " .5 ", " 40 ", " 30 ",   "-.5 ",   " 15 ", " 45.5 ", " 1E-05 "};
  }
};

// ---- the tension spring ----------------------------------------------------------
struct TensionFiles {
  using Data = TensionSpringData;
  using DataFile = TensionDataFile;
  using Settings = TensionSettings;
  static constexpr const FileFacts& Facts = kTensionFacts;
  static constexpr DataFields<Data> Fields = {&Data::MatIndex, &Data::UnitMode, &Data::ResultsValid, &Data::HookKind,
                                              kHookRound};
  static constexpr const auto& Options = kTensionOptions;
  static DataFileKind FileKind() { return TensionDataKind(); }
  template <typename D>
  static auto Held(D& d) {
    return HeldValues(d);
  }
  static void SetUnitSystem(Data& d, int unit) { ApplyTensionUnitSystem(d, unit); }
  // ChkRot, a carried number and ChkHook.
  static std::array<int*, 3> Slots(Settings& s) { return {&s.RotChecked, &s.CarriedNumber, &s.HookChecked}; }
  static constexpr auto ComposeSettings = &ComposeTensionSettings;
  static constexpr auto SaveSettings = &SaveTensionSettings;
  static constexpr auto ReadSettings = &ReadTensionSettings;
  static SettingsNotes ApplySettings(const std::vector<std::string>& lines, Settings& s, Data& d, ProgramState& st,
                                     const std::vector<int>& badLines = {}) {
    return ApplyTensionSettings(lines, s, d, st, badLines);
  }

  static Data SampleSpring() { return testing_files::SampleSpring(); }
  static std::vector<std::string> SampleBody() {
    return {" 3 ",      " 1 ",
            " 1 ",      " 2 ",
            " 3 ",      " 2 ",
            " 4 ",      " 1 ",
            " 1 ",      "0",
            "0",        "0",
            "0",        "0",
            "12.5",     "1.6",
            "0.75",     "40",
            "8",        "60",
            "7",        " 10.9 ",
            " 14.1 ",   " 12.5 ",
            " 1.6 ",    " .123456789012345 ",
            " 12.25 ",  " 40 ",
            " 60 ",     "-.5 ",
            " 8 ",      " 45.5 ",
            " 70.125 ", " 1E-05 ",
            " .75 "};
  }
};

// ---- the torsion spring ----------------------------------------------------------
struct TorsionFiles {
  using Data = TorsionSpringData;
  using DataFile = TorsionDataFile;
  using Settings = TorsionSettings;
  static constexpr const FileFacts& Facts = kTorsionFacts;
  static constexpr DataFields<Data> Fields = {&Data::MaterialIndex, &Data::UnitIndex, &Data::Calculated,
                                              &Data::WireBasis, kStressPercent};
  static constexpr const auto& Options = kTorsionOptions;
  static DataFileKind FileKind() { return TorsionDataKind(); }
  template <typename D>
  static auto Held(D& d) {
    return TorsionHeldValues(d);
  }
  static void SetUnitSystem(Data& d, int unit) {
    d.UnitIndex = unit;
    d.UnitFactor = unit == kUnitSI ? 9.80665 : 1;
  }
  // Three carried numbers.
  static std::array<int*, 3> Slots(Settings& s) { return {&s.CarriedNumber1, &s.CarriedNumber2, &s.CarriedNumber3}; }
  static constexpr auto ComposeSettings = &ComposeTorsionSettings;
  static constexpr auto SaveSettings = &SaveTorsionSettings;
  static constexpr auto ReadSettings = &ReadTorsionSettings;
  static SettingsNotes ApplySettings(const std::vector<std::string>& lines, Settings& s, Data& d, ProgramState& st,
                                     const std::vector<int>& badLines = {}) {
    return ApplyTorsionSettings(lines, s, d, st, badLines);
  }

  static Data SampleSpring() {
    return MakeSample<TorsionFiles>(3, {kUnitEngineering, kDiaMean, kRateTurns, kWireDiameter, 1},
                                    {"20", "2.6", "6.5", "90", "45", "25", "30"},
                                    {17.4, 22.6, 20, 2.6, 0.123456789012345, 6.5, 90, 45, -0.5, 45.5, 1e-05});
  }
  static std::vector<std::string> SampleBody() {
    return {" 3 ",
            " 1 ",
            " 2 ",
            " 2 ",
            " 2 ",
            " 1 ",
            "0",
            "0",
            "0",
            "0",
            "0",
            "20",
            "2.6",
            "6.5",
            "90",
            "45",
            "25",
            "30",
            " 17.4 ",
            " 22.6 ",
            " 20 ",
            " 2.6 ",
            " .123456789012345 ",
            " 6.5 ",
            " 90 ",
            " 45 ",
            "-.5 ",
            " 45.5 ",
            " 1E-05 "};
  }
};

using SpringFileKinds = ::testing::Types<CompressionFiles, TensionFiles, TorsionFiles>;

// A file name part in lower case (the kinds' tags and extensions are ASCII).
inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The kind's name after the suite's: "SpringDataFile/Compression".
struct KindName {
  template <typename Kind>
  static std::string GetName(int) {
    return Kind::Facts.Name;
  }
};

}  // namespace zel::testing_kinds
