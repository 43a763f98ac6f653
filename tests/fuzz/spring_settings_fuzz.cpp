// The compression and torsion spring calculators' settings files
// ZEL8_BANE1.MNU and ZEL8_BANE3.MNU, read at the start of their windows, both
// from the same bytes.
//
// Holds: each reader takes what it can of any file, names the rest in one
// message, keeps every option in its set with the unit factor of its unit
// system and leaves the results stale; what it took, written again and read
// into a first start's state, gives the same file (nothing shifts, nothing
// is lost on the way back, however long the comment). A file written from
// what was taken reads back without a word.
#include "common/report_look.h"
#include "spring/compression/files/compression_settings.h"
#include "spring/torsion/files/torsion_settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

// The state of a first start, before the settings file: the window's
// folders on "Sample" of the work folder.
template <typename Settings, typename Data>
struct FirstStart {
  ProgramState st;
  Settings s;
  Data data;
  explicit FirstStart(const std::string& workPath) {
    st.StartUp.WorkPath = workPath;
    report_look::SetStartLook(st.Report.ReportSettings);
    for (std::string* folder : {&s.DataFolder, &s.BmpFolder, &s.CsvFolder, &s.HtmlFolder, &s.DxfFolder}) {
      *folder = workPath + "Sample";
    }
  }
};

// Reads the file as the window's start does, checks what `valid` asks of the
// data set, and that what was taken comes back from the file written again.
template <typename Settings, typename Data, typename Read, typename Compose, typename Apply, typename Valid>
void RoundTrip(const std::string& folder, Read read, Compose compose, Apply apply, Valid valid) {
  fuzz::FreshPlatform();
  FirstStart<Settings, Data> first(folder);
  // False when the file gave no data set to continue: what it gave still stands.
  read(first.s, first.data, first.st);
  ZEL_FUZZ_CHECK(first.s.MaterialRow >= 0);
  valid(first.data);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);

  const std::string written = compose(first.s, first.data, first.st);
  FirstStart<Settings, Data> again(folder);
  ZEL_FUZZ_CHECK(!apply(SplitLines(written), again.s, again.data, again.st).Say());
  ZEL_FUZZ_CHECK(compose(again.s, again.data, again.st) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("settings");
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::PutFile(folder + kCompressionSettingsFile, bytes);
  fuzz::PutFile(folder + kTorsionSettingsFile, bytes);

  RoundTrip<CompressionSettings, CompressionSpringData>(
      folder, ReadCompressionSettings, ComposeCompressionSettings,
      [](const auto& lines, auto& s, auto& d, auto& st) { return ApplyCompressionSettings(lines, s, d, st); },
      [](const CompressionSpringData& d) {
        for (const auto& o : kCompressionOptions) ZEL_FUZZ_CHECK(d.*o.Field >= 0 && d.*o.Field <= o.Last);
        ZEL_FUZZ_CHECK(d.UnitFactor == (d.UnitMode == kUnitSI ? 9.80665 : 1.0));
        ZEL_FUZZ_CHECK(d.Calculated == 0);
      });
  RoundTrip<TorsionSettings, TorsionSpringData>(
      folder, ReadTorsionSettings, ComposeTorsionSettings,
      [](const auto& lines, auto& s, auto& d, auto& st) { return ApplyTorsionSettings(lines, s, d, st); },
      [](const TorsionSpringData& d) {
        for (const auto& o : kTorsionOptions) ZEL_FUZZ_CHECK(d.*o.Field >= 0 && d.*o.Field <= o.Last);
        ZEL_FUZZ_CHECK(d.UnitFactor == (d.UnitIndex == kUnitSI ? 9.80665 : 1.0));
        ZEL_FUZZ_CHECK(d.Calculated == 0);
      });
  return 0;
}
