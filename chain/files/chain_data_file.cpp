#include "chain/files/chain_data_file.h"

#include <cmath>
#include <memory>
#include <utility>

#include "chain/core/chain_tables.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

namespace {

constexpr int kFirstDriverTeeth = 11;
// A row of a table is any 16-bit index until the tables are at hand.
constexpr int kAnyRow = 32768;

// The five reserved lines, the first of which says Untensioned.
constexpr int kReservedLines = 5;

// A number box's text.
std::string Item(LineCursor& in) { return in.BoxText(); }

// A list index, −1 for none chosen.
int Index(LineCursor& in, int listSize) { return in.WholeIn(-1, listSize - 1); }

bool Fits(int index, int size) { return index >= -1 && index < size; }

}  // namespace

int DrivenTeethListSize(int t1Index) {
  // No T1: the list holds " 0" alone.
  if (t1Index < 0) return 1;
  return 9 * (t1Index + kFirstDriverTeeth) + 1;
}

bool IndexesFit(const ChainInputs& in, const ChainListSizes& s) {
  return Fits(in.Kikai, kKikaiEntries) && Fits(in.Joken, kJokenEntries) && Fits(in.T1, kT1Entries) &&
         Fits(in.Retu, kRetuEntries) && Fits(in.Yobi, s.ChainCount) && Fits(in.T2, DrivenTeethListSize(in.T1)) &&
         Fits(in.KomaA, kKomaAEntries) && Fits(in.Tension, 2 + 2 * s.TensionerCount);
}

DataFileKind ChainDataKind() {
  DataFileKind k;
  k.BaseCaption = kChainCaption;
  k.NameCheck = "チェーン";
  k.KindTag = "Z8CH";
  k.PreviousExt = "CH1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  // The body writes and skips the five lines itself, so that a file ending
  // right after them keeps the current title and comment.
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

void WriteChainBody(TextWriter& w, const ChainInputs& in, bool previousLayout) {
  auto index = [&](int v) { w.Line(NumberStr(v)); };
  index(in.Kikai);
  index(in.Joken);
  w.Line(in.Power).Line(in.Nrpm);
  index(in.T1);
  index(in.Retu);
  w.Line(in.SRMin);
  index(in.Yobi);
  index(in.T2);
  w.Line(in.X2).Line(in.Y2);
  index(in.KomaA);
  index(in.Tension);
  if (previousLayout) return;
  w.Line(in.Untensioned ? "1" : "0");
  for (int i = 1; i < kReservedLines; ++i) w.Line("0");
}

BodyEnd ReadChainBody(LineCursor& in, ChainInputs& d, bool previousLayout) {
  d.Kikai = Index(in, kKikaiEntries);
  d.Joken = Index(in, kJokenEntries);
  d.Power = Item(in);
  d.Nrpm = Item(in);
  d.T1 = Index(in, kT1Entries);
  d.Retu = Index(in, kRetuEntries);
  d.SRMin = Item(in);
  d.Yobi = Index(in, kAnyRow);
  d.T2 = Index(in, DrivenTeethListSize(d.T1));
  d.X2 = Item(in);
  d.Y2 = Item(in);
  d.KomaA = Index(in, kKomaAEntries);
  d.Tension = Index(in, kAnyRow);
  d.Untensioned = false;
  if (!previousLayout) {
    d.Untensioned = in.WholeIn(0, 1) == 1;
    for (int i = 1; i < kReservedLines; ++i) in.Reserved();
  }
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

ChainInputs InputsToKeep(const ChainInputs& shown, const std::optional<ShaftMoveInputs>& move) {
  if (!move) return shown;
  const ChainInputs& after = move->After;
  const bool asMoved = shown.T1 == after.T1 && shown.T2 == after.T2 && shown.Yobi == after.Yobi &&
                       shown.Tension == after.Tension && shown.X2 == after.X2 && shown.Y2 == after.Y2 &&
                       shown.KomaA == after.KomaA;
  if (!asMoved) return shown;
  ChainInputs kept = shown;
  kept.X2 = move->Before.X2;
  kept.Y2 = move->Before.Y2;
  kept.KomaA = move->Before.KomaA;
  return kept;
}

std::vector<MissingRow> TakeListedRows(ChainInputs& d, const ChainListSizes& s) {
  std::vector<MissingRow> missing;
  if (!Fits(d.Yobi, s.ChainCount)) {
    missing.push_back(RowLeftUnchosen(kChainTableNaming, kChainTableFile, "チェーン", d.Yobi));
    d.Yobi = -1;
  }
  if (!Fits(d.Tension, 2 + 2 * s.TensionerCount)) {
    missing.push_back(RowLeftUnchosen(kTensionerTableNaming, kTensionerTableFile, "張りタイプ", d.Tension));
    d.Tension = -1;
  }
  return missing;
}

bool ChainDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                                  FileForm form) const {
  return Write(folder, name, comment, form, Inputs ? Inputs() : ChainInputs{});
}

bool ChainDataFile::Write(const std::string& folder, std::string& name, const std::string& comment, FileForm form,
                          const ChainInputs& inputs) const {
  return WriteDataFileFrame(
      ChainDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WriteChainBody(w, inputs, previous); }, report_.Title, report_.Comment, form);
}

std::optional<PreparedData> ChainDataFile::Prepare(const std::string& folder, std::string& name) {
  auto data = std::make_shared<ChainInputs>();
  const LoadedDataFile loaded = LoadDataFileFrame(ChainDataKind(), folder, name, [&](LineCursor& in, bool previous) {
    return ReadChainBody(in, *data, previous);
  });
  if (!loaded.Frame) {
    ShowDataFileFailure(ChainDataKind(), loaded.Status, name, loaded.Fault);
    return std::nullopt;
  }
  PreparedData prepared;
  prepared.Memo = loaded.Frame->Memo;
  prepared.MissingRows = MissingRowsText(TakeListedRows(*data, Sizes ? Sizes() : ChainListSizes{}));
  prepared.Commit = [this, data, frame = *loaded.Frame]() {
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    if (Apply) Apply(*data);
  };
  return prepared;
}

bool ChainDataFile::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  auto prepared = Prepare(folder, name);
  return CommitOpened(prepared, comment, notice_);
}

DataFileAccess ChainDataFile::Access() { return DataFileAccessOf(*this, notice_); }

DataFileAccess ChainDataFile::UndoAccess(int& restoring) {
  DataFileAccess access = Access();
  access.Write = [this](const std::string& folder, const std::string& name, const std::string& memo) {
    std::string n = name;
    return !n.empty() && Write(folder, n, memo, FileForm::Own, ShownInputs ? ShownInputs() : ChainInputs{});
  };
  return RestoringAccess(std::move(access), restoring);
}

}  // namespace zel
