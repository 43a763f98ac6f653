// The shaft calculator's data file, read in each of the places it comes in
// by: opened as a current file and as a previous version's ("JK1"), read
// back from a memory slot, and put back from an undo snapshot.
//
// Holds: a file not taken shows one message (the refusal for a file that is
// no shaft data, the failed read for one that cannot be read whole) and leaves the model
// and the report's title and comment exactly as they were (also a slot or a
// snapshot, which must not be taken either); a file taken is taken alike in
// every place, holds no control character in a box text, says once in each
// place a material the list lacks, and the window's picture of it is drawn
// as after opening; a file taken and written again reads back into the very
// file that was written, its material name kept.
#include <cstring>
#include <memory>

#include "frame/calc_memory.h"
#include "frame/undo_engine.h"
#include "shaft/files/shaft_data_file.h"
#include "shaft/files/shaft_undo.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/shaft/picture/picture_rig.h"

namespace {

using namespace zel;

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field of the model, numbers compared by their bits (NaN included).
bool SameModel(const ShaftModel& a, const ShaftModel& b) {
  return a.NodeCount == b.NodeCount && SameBits(a.NodeX, b.NodeX) && a.NodeSupport == b.NodeSupport &&
         SameBits(a.LoadF, b.LoadF) && SameBits(a.LoadD, b.LoadD) && SameBits(a.LoadM, b.LoadM) &&
         SameBits(a.LoadT, b.LoadT) && SameBits(a.DiaOut, b.DiaOut) && SameBits(a.DiaIn, b.DiaIn) &&
         SameBits(a.LoadE, b.LoadE) && SameBits(a.SecA, b.SecA) && SameBits(a.SecZ, b.SecZ) &&
         SameBits(a.SecZp, b.SecZp) && SameBits(a.SecI, b.SecI) && SameBits(a.SecIp, b.SecIp) &&
         a.MatName == b.MatName && a.MatE == b.MatE && a.MatG == b.MatG &&
         a.MatDensity == b.MatDensity && a.MatSymbol == b.MatSymbol &&
         a.MatStrengthBend == b.MatStrengthBend && a.MatStrengthShear == b.MatStrengthShear &&
         a.MatStrengthTorsion == b.MatStrengthTorsion && a.UnitSystem == b.UnitSystem &&
         SameBits(a.UnitFactor, b.UnitFactor) && a.AccuracyIndex == b.AccuracyIndex &&
         a.AccuracyText == b.AccuracyText && a.DivSetting == b.DivSetting &&
         a.SelfWeightOn == b.SelfWeightOn && a.GravityText == b.GravityText &&
         a.ResultValid == b.ResultValid && a.SubDiv == b.SubDiv && SameBits(a.TorqueSum, b.TorqueSum) &&
         SameBits(a.ElemTwist, b.ElemTwist) && SameBits(a.TotalWeight, b.TotalWeight) &&
         SameBits(a.ShaftLength, b.ShaftLength);
}

bool SameReport(const ReportSettingsRecord& a, const ReportSettingsRecord& b) {
  return a.Title == b.Title && a.Comment == b.Comment;
}

// The data before the file: three nodes with a result, in engineering units,
// so that a file that converts or replaces anything shows it.
ShaftModel Before() {
  ShaftModel m;
  m.NodeCount = 3;
  for (size_t i = 1; i <= 3; ++i) {
    m.NodeX[i] = 50.0 * static_cast<double>(i - 1);
    m.DiaOut[i] = 30;
    m.LoadF[i] = 10.0 * static_cast<double>(i);
    m.LoadT[i] = 5;
    CalcSectionProperties(m, static_cast<int>(i));
  }
  m.NodeSupport[1] = kSupportSimple;
  m.NodeSupport[3] = kSupportSimple;
  m.MatE = "21000";
  m.MatG = "8100";
  m.MatStrengthBend = "30";
  ConvertShaftUnits(m, 1);
  m.ResultValid = 1;
  m.ShaftLength = 100;
  return m;
}

ReportSettingsRecord ReportBefore() {
  ReportSettingsRecord rs;
  rs.Title = "before";
  rs.Comment = "line 1\r\nline 2";
  return rs;
}

// The window's material list: one material of the table and "任意".
ShaftMaterialList MaterialList() { return {{"一般構造用鋼", "任意"}, "一般構造用鋼"}; }

struct Outcome {
  bool taken = false;
  bool materialMissing = false;
  ShaftModel model;
  ReportSettingsRecord report;
  std::string memo;
};

// Opens `name` of `folder` as the open command does, and checks what a
// refusal or a taken file must leave.
Outcome Open(const std::string& folder, const std::string& fileName) {
  FakePlatform& fake = fuzz::FreshPlatform();
  Outcome out{false, false, Before(), ReportBefore(), "memo"};
  ShaftDataFile file(out.model, out.report);
  file.MaterialList = MaterialList;
  std::string name = fileName;
  out.taken = file.ReadDataFile(folder, name, out.memo);
  if (!out.taken) {
    // A file that is no shaft data is refused and its name emptied; a shaft
    // file that cannot be read whole fails to read and keeps its name.
    ZEL_FUZZ_CHECK(fake.messages.size() == 1);
    const bool refused = fake.messages[0].title == kRefusalTitle;
    ZEL_FUZZ_CHECK(refused ? fake.messages[0].prompt == RefusalMessage(ShaftDataKind()) && name.empty()
                           : fake.messages[0].title == kReadFailedTitle &&
                                 fake.messages[0].prompt.rfind(kReadFailedMessage, 0) == 0 && name == fileName);
    ZEL_FUZZ_CHECK(SameModel(out.model, Before()));
    ZEL_FUZZ_CHECK(SameReport(out.report, ReportBefore()));
    ZEL_FUZZ_CHECK(out.memo == "memo");
    return out;
  }
  ZEL_FUZZ_CHECK(name == fileName);
  out.materialMissing = !MaterialListed(out.model.MatName, MaterialList().Entries);
  ZEL_FUZZ_CHECK(fake.messages.size() == (out.materialMissing ? 1u : 0u));
  ZEL_FUZZ_CHECK(out.model.NodeCount >= 0 && out.model.NodeCount <= kShaftMaxNodes);
  const ShaftModel& m = out.model;
  ZEL_FUZZ_CHECK(fuzz::ValuesClean(m.NodeSupport, m.MatE, m.MatG, m.MatDensity, m.GravityText, m.MatStrengthBend,
                                   m.MatStrengthShear, m.MatStrengthTorsion, m.AccuracyText));
  test::PictureRig picture;
  picture.host.model = out.model;
  picture.Draw();

  // Written again under a name of the same kind, the file reads back into
  // the file that was written.
  const std::string backName = "BACK" + fileName.substr(fileName.find('.'));
  std::string written = backName;
  ZEL_FUZZ_CHECK(file.WriteDataFile(folder, written, out.memo, fuzz::FormOfDataFile(folder + fileName)));
  Outcome back{false, false, out.model, out.report, ""};
  ShaftDataFile backFile(back.model, back.report);
  backFile.MaterialList = MaterialList;
  written = backName;
  ZEL_FUZZ_CHECK(backFile.ReadDataFile(folder, written, back.memo));
  ZEL_FUZZ_CHECK(fake.messages.size() == (out.materialMissing ? 2u : 0u));  // the name is kept
  ZEL_FUZZ_CHECK(back.memo == out.memo);
  ZEL_FUZZ_CHECK(SameReport(back.report, out.report));
  ZEL_FUZZ_CHECK(backFile.Compose(backName, back.memo) == file.Compose(backName, out.memo));
  return out;
}

// The file as memory slot 1, read back in read mode.
void ReadSlot(std::string_view bytes, const Outcome& opened) {
  const std::string folder = fuzz::SandboxFolder("memory");
  StartUpState st;
  st.WorkPath = folder;
  st.MemoPrefix = kShaftMemoPrefix;
  fuzz::PutFile(folder + MemorySlotFileName(st.MemoPrefix, 1), bytes);
  FakePlatform& fake = fuzz::FreshPlatform();
  ShaftModel model = Before();
  ReportSettingsRecord report = ReportBefore();
  ShaftDataFile file(model, report);
  file.MaterialList = MaterialList;
  CalcMemory memory(st, nullptr, ShaftMemoryHooks(file));
  memory.Start();
  ZEL_FUZZ_CHECK(st.MemoSlotUsed[1] == 1 && memory.MemoMode == 0);
  memory.BtnClcMemoNo_Click(1);
  ZEL_FUZZ_CHECK(SameModel(model, opened.model));
  ZEL_FUZZ_CHECK(SameReport(report, opened.report));
  ZEL_FUZZ_CHECK(fake.messages.size() == (opened.taken ? (opened.materialMissing ? 1u : 0u) : 1u));
  if (opened.taken) ZEL_FUZZ_CHECK(memory.View.MemoText == opened.memo);
}

// The file as the snapshot an undo of a slot read puts back.
void PutBackSnapshot(std::string_view bytes, const Outcome& opened) {
  const std::string folder = fuzz::SandboxFolder("undo");
  StartUpState st;
  st.WorkPath = folder;
  st.SnapshotPrefix = kShaftSnapshotPrefix;
  st.SnapshotPidPrefix = st.SnapshotPrefix + "1";
  FakePlatform& fake = fuzz::FreshPlatform();
  ShaftModel model = Before();
  ReportSettingsRecord report = ReportBefore();
  ShaftDataFile file(model, report);
  file.MaterialList = MaterialList;
  UndoEngine undo(ShaftUndoConfig(), ShaftUndoHooks(file));
  NameUndoEngine(undo, st);
  undo.InitUndo();
  undo.UndoRecording = -1;
  undo.UndoGuard = -1;
  ZEL_FUZZ_CHECK(undo.RecordUndo(kUndoMemoryRead, 1, "0", "1"));
  fuzz::PutFile(folder + undo.SnapshotName('U', 1), bytes);
  undo.UndoRedo('U');
  ZEL_FUZZ_CHECK(SameModel(model, opened.model));
  ZEL_FUZZ_CHECK(SameReport(report, opened.report));
  ZEL_FUZZ_CHECK(fake.messages.size() == (opened.taken ? (opened.materialMissing ? 1u : 0u) : 1u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string folder = fuzz::SandboxFolder("open");
  fuzz::PutFile(folder + "FUZZ.Z8JK", bytes);
  fuzz::PutFile(folder + "FUZZ.JK1", bytes);
  const Outcome current = Open(folder, "FUZZ.Z8JK");
  Open(folder, "FUZZ.JK1");
  ReadSlot(bytes, current);
  PutBackSnapshot(bytes, current);
  return 0;
}
