// The tension spring calculator's data file, read in each of the places it
// comes in by: opened as a current file ("Z8S2") and as a previous version's
// ("SP2"), read back from a memory slot, and put back from an undo snapshot.
//
// Holds: a file not taken shows one message (the refusal, or the failed read
// of a file of this kind) and leaves the data set and the report's title and
// comment exactly as they were, also as a slot or a snapshot; a file taken
// holds options of the window's sets, a row of the material table (a row it
// lacks said in one message and taken as row 1) and the unit factor of its
// unit system, is taken alike as a slot, and written again reads back into
// the very file that was written.
#include <cstring>

#include "frame/calc_memory.h"
#include "frame/undo_engine.h"
#include "spring/tension/files/tension_data_file.h"
#include "spring/tension/files/tension_undo.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field the file holds, numbers compared by their bits.
bool SameData(const TensionSpringData& a, const TensionSpringData& b) {
  const double* va[] = {&a.InnerDia, &a.OuterDia, &a.MeanDia,   &a.WireDia,    &a.SpringRate,
                        &a.TotalTurns, &a.SetLen, &a.UseLen,    &a.SetLoad,    &a.UseLoad,
                        &a.UseStress, &a.AllowStress, &a.FreeLen, &a.InitTension, &a.UnitFactor};
  const double* vb[] = {&b.InnerDia, &b.OuterDia, &b.MeanDia,   &b.WireDia,    &b.SpringRate,
                        &b.TotalTurns, &b.SetLen, &b.UseLen,    &b.SetLoad,    &b.UseLoad,
                        &b.UseStress, &b.AllowStress, &b.FreeLen, &b.InitTension, &b.UnitFactor};
  for (size_t i = 0; i < std::size(va); ++i) {
    if (!SameBits(*va[i], *vb[i])) return false;
  }
  return a.MatIndex == b.MatIndex && a.UnitMode == b.UnitMode && a.LoadKind == b.LoadKind &&
         a.DiaBasis == b.DiaBasis && a.RateBasis == b.RateBasis && a.WireBasis == b.WireBasis &&
         a.HookKind == b.HookKind && a.TurnsRounding == b.TurnsRounding && a.WireFromList == b.WireFromList &&
         BoxTextsOf(a) == BoxTextsOf(b) && a.ResultsValid == b.ResultsValid;
}

bool SameReport(const ReportSettingsRecord& a, const ReportSettingsRecord& b) {
  return a.Title == b.Title && a.Comment == b.Comment;
}

// The data before the file: engineering units and a valid result, so that a
// file that converts or replaces anything shows it.
TensionSpringData Before() {
  TensionSpringData d;
  ApplyTensionUnitSystem(d, kUnitEngineering);
  d.MatIndex = 2;
  d.Materials.MatCount = 5;
  d.HookKind = kHookV;
  d.WireFromList = 1;
  d.TxtDia = "15";
  d.WireDia = 1.2;
  d.InitTension = 0.5;
  d.ResultsValid = 1;
  return d;
}

ReportSettingsRecord ReportBefore() {
  ReportSettingsRecord rs;
  rs.Title = "before";
  rs.Comment = "line 1\r\nline 2";
  return rs;
}

struct Outcome {
  bool taken = false;
  bool refused = false;
  bool rowMissing = false;
  TensionSpringData data;
  ReportSettingsRecord report;
  std::string memo;
};

Outcome Open(const std::string& folder, const std::string& fileName) {
  FakePlatform& fake = fuzz::FreshPlatform();
  Outcome out{false, false, false, Before(), ReportBefore(), "memo"};
  TensionDataFile file(out.data, out.report);
  std::string name = fileName;
  out.taken = file.ReadDataFile(folder, name, out.memo);
  if (!out.taken) {
    ZEL_FUZZ_CHECK(fake.messages.size() == 1);
    out.refused = fake.messages[0].prompt == RefusalMessage(TensionDataKind());
    ZEL_FUZZ_CHECK(out.refused ? name.empty() : name == fileName);
    // A failed read says so, naming the line it could not read when there
    // is one.
    const std::string& prompt = fake.messages[0].prompt;
    ZEL_FUZZ_CHECK(out.refused || prompt == kReadFailedMessage ||
                   prompt.rfind(std::string(kReadFailedMessage) + "\r\nデータファイル（" + fileName + "）の", 0) == 0);
    ZEL_FUZZ_CHECK(SameData(out.data, Before()));
    ZEL_FUZZ_CHECK(SameReport(out.report, ReportBefore()));
    ZEL_FUZZ_CHECK(out.memo == "memo");
    return out;
  }
  const TensionSpringData& d = out.data;
  ZEL_FUZZ_CHECK(name == fileName);
  ZEL_FUZZ_CHECK(fake.messages.size() <= 1);
  out.rowMissing = !fake.messages.empty();
  ZEL_FUZZ_CHECK(d.MatIndex >= 1 && d.MatIndex <= d.Materials.MatCount);
  if (out.rowMissing) ZEL_FUZZ_CHECK(d.MatIndex == 1);
  ZEL_FUZZ_CHECK(d.UnitMode == 0 || d.UnitMode == 1);
  ZEL_FUZZ_CHECK(d.UnitFactor == (d.UnitMode == 0 ? 9.80665 : 1.0));
  ZEL_FUZZ_CHECK(d.LoadKind >= 0 && d.LoadKind <= 1 && d.DiaBasis >= 0 && d.DiaBasis <= 2);
  ZEL_FUZZ_CHECK(d.RateBasis >= 0 && d.RateBasis <= 4 && d.WireBasis >= 0 && d.WireBasis <= 2);
  ZEL_FUZZ_CHECK(d.HookKind >= 0 && d.HookKind <= 5 && d.TurnsRounding >= 0 && d.TurnsRounding <= 1);
  ZEL_FUZZ_CHECK(d.WireFromList == 0 || d.WireFromList == 1);
  ZEL_FUZZ_CHECK(d.ResultsValid == 0);

  // Written again under a name of the same kind, the file reads back into
  // the file that was written.
  const std::string backName = "BACK" + fileName.substr(fileName.find('.'));
  std::string written = backName;
  ZEL_FUZZ_CHECK(file.WriteDataFile(folder, written, out.memo, fuzz::FormOfDataFile(folder + fileName)));
  Outcome back{false, false, false, out.data, out.report, ""};
  TensionDataFile backFile(back.data, back.report);
  written = backName;
  ZEL_FUZZ_CHECK(backFile.ReadDataFile(folder, written, back.memo));
  ZEL_FUZZ_CHECK(fake.messages.size() == (out.rowMissing ? 1u : 0u));  // the row written is the table's
  ZEL_FUZZ_CHECK(back.memo == out.memo);
  ZEL_FUZZ_CHECK(SameReport(back.report, out.report));
  ZEL_FUZZ_CHECK(backFile.Compose(backName, back.memo) == file.Compose(backName, out.memo));
  return out;
}

MemoryHooks Hooks(TensionDataFile& file) {
  MemoryHooks h;
  h.Data = file.Access();
  h.WholeDataItem = kItemMemoryRead;
  return h;
}

// The file as memory slot 1, read back in read mode.
void ReadSlot(std::string_view bytes, const Outcome& opened) {
  const std::string folder = fuzz::SandboxFolder("memory");
  StartUpState st;
  st.WorkPath = folder;
  st.MemoPrefix = kTensionMemoPrefix;
  fuzz::PutFile(folder + MemorySlotFileName(st.MemoPrefix, 1), bytes);
  FakePlatform& fake = fuzz::FreshPlatform();
  TensionSpringData data = Before();
  ReportSettingsRecord report = ReportBefore();
  TensionDataFile file(data, report);
  CalcMemory memory(st, nullptr, Hooks(file));
  memory.Start();
  ZEL_FUZZ_CHECK(st.MemoSlotUsed[1] == 1 && memory.MemoMode == 0);
  memory.BtnClcMemoNo_Click(1);
  ZEL_FUZZ_CHECK(SameData(data, opened.data));
  ZEL_FUZZ_CHECK(SameReport(report, opened.report));
  // Only a refusal or a row the table lacks speaks; a slot that cannot be
  // read passes silently.
  ZEL_FUZZ_CHECK(fake.messages.size() == (opened.refused || opened.rowMissing ? 1u : 0u));
  if (opened.taken) ZEL_FUZZ_CHECK(memory.View.MemoText == opened.memo);
}

// The file as the snapshot an undo of a slot read puts back.
void PutBackSnapshot(std::string_view bytes, const Outcome& opened) {
  const std::string folder = fuzz::SandboxFolder("undo");
  FakePlatform& fake = fuzz::FreshPlatform();
  TensionSpringData data = Before();
  ReportSettingsRecord report = ReportBefore();
  TensionDataFile file(data, report);
  UndoHooks hooks;
  hooks.Data = file.Access();
  UndoEngine undo(TensionUndoConfig(), hooks);
  undo.WorkPath = folder;
  undo.SnapshotPrefix = kTensionSnapshotPrefix;
  undo.SnapshotPidPrefix = undo.SnapshotPrefix + "1";
  undo.InitUndo();
  undo.UndoRecording = -1;
  undo.UndoGuard = -1;
  ZEL_FUZZ_CHECK(undo.RecordUndo(kItemMemoryRead, 0, "0", "1"));
  fuzz::PutFile(folder + undo.SnapshotName('U', 1), bytes);
  undo.UndoRedo('U');
  ZEL_FUZZ_CHECK(SameData(data, opened.data));
  ZEL_FUZZ_CHECK(SameReport(report, opened.report));
  ZEL_FUZZ_CHECK(fake.messages.size() == (opened.refused || opened.rowMissing ? 1u : 0u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string folder = fuzz::SandboxFolder("open");
  fuzz::PutFile(folder + "FUZZ.Z8S2", bytes);
  fuzz::PutFile(folder + "FUZZ.SP2", bytes);
  const Outcome current = Open(folder, "FUZZ.Z8S2");
  Open(folder, "FUZZ.SP2");
  ReadSlot(bytes, current);
  PutBackSnapshot(bytes, current);
  return 0;
}
