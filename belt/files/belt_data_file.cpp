#include "belt/files/belt_data_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "belt/core/belt_kinds.h"
#include "common/message_style.h"
#include "common/text_helpers.h"
#include "platform/platform.h"

namespace zel {

namespace {

// One field of a line, as a field list reads it.
std::string Field(LineCursor& in) { return FirstListField(in.Value()); }

void CheckIndex(const std::string& text, int lo, int hi) {
  const double v = std::nearbyint(Val(text));
  if (!(v >= lo && v <= hi)) throw DataFileError("list index outside its list");
}

}  // namespace

DataFileKind BeltDataKind() {
  DataFileKind k;
  k.BaseCaption = kBeltCaption;
  k.NameCheck = "ベルト";
  k.KindTag = "Z8BL";
  k.PreviousExt = "BL1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  // The body writes and skips the five lines itself, so that a file ending
  // right after the record keeps the current title and comment.
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

void WriteBeltBody(TextWriter& w, const BeltRecord& record, bool previousLayout) {
  for (const std::string& item : record) w.Line(ListFieldLine(item));
  WriteReservedLines(w, previousLayout);
}

BodyEnd ReadBeltBody(LineCursor& in, BeltRecord& record, bool previousLayout) {
  for (std::string& item : record) item = Field(in);
  CheckIndex(record[0], -1, std::numeric_limits<std::int16_t>::max());
  for (int i = 1; i < kBeltRows; ++i) CheckIndex(record[static_cast<size_t>(i)], kRotForward, kRotReversed);
  SkipReservedLines(in, previousLayout);
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

bool BeltDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                                  FileForm form) const {
  const BeltRecord record = Pack ? Pack() : BeltRecord{};
  return WriteDataFileFrame(
      BeltDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WriteBeltBody(w, record, previous); }, report_.Title, report_.Comment, form);
}

std::vector<MissingRow> TakeListedKind(BeltRecord& record, int kindCount) {
  const int stored = static_cast<int>(std::nearbyint(Val(record[0])));
  if (ListKindIndex(stored, kindCount)) return {};
  record[0] = std::to_string(-1);
  return {RowLeftUnchosen(kBeltTableNaming, kBeltTableName, "ベルト種類", stored)};
}

BeltDataFile::Prepared BeltDataFile::Prepare(const std::string& folder, const std::string& name) {
  auto record = std::make_shared<BeltRecord>();
  Prepared prepared;
  LoadedDataFile loaded = LoadDataFileFrame(BeltDataKind(), folder, name, [&](LineCursor& in, bool previous) {
    return ReadBeltBody(in, *record, previous);
  });
  prepared.Status = loaded.Status;
  if (!loaded.Frame) return prepared;
  PreparedData ready;
  ready.Memo = loaded.Frame->Memo;
  ready.MissingRows = MissingRowsText(TakeListedKind(*record, KindCount ? KindCount() : 0));
  ready.Commit = [this, record, frame = *loaded.Frame]() {
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    if (Unpack) Unpack(*record);
  };
  prepared.Data = std::move(ready);
  return prepared;
}

bool BeltDataFile::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  Prepared prepared = Prepare(folder, name);
  if (prepared.Status != DataFileStatus::Read) {
    ShowDataFileFailure(BeltDataKind(), prepared.Status, name);
    return false;
  }
  return CommitOpened(prepared.Data, comment, notice_);
}

DataFileAccess BeltDataFile::Access() {
  return DataFileAccessOf(*this, [this](const std::string& folder, const std::string& name) {
    Prepared prepared = Prepare(folder, name);
    // A slot saved with a longer table says which kind it lacks.
    if (prepared.Data) notice_.TellOnCommit(*prepared.Data, ReadPath::Restored);
    return prepared.Data;
  });
}

}  // namespace zel
