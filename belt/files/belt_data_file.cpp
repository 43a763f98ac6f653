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

std::string ReadItem(LineCursor& in, size_t item) {
  switch (BeltItemHolds(item)) {
    case BeltItemKind::KindIndex:
      return std::to_string(in.WholeIn(-1, std::numeric_limits<std::int16_t>::max()));
    case BeltItemKind::Direction:
      return std::to_string(in.WholeIn(kRotForward, kRotReversed));
    case BeltItemKind::MoveTab:
      return std::to_string(in.WholeIn(0, 1));
    case BeltItemKind::Number:
      return NumberText(in.Number());
    case BeltItemKind::BoxText:
      break;
  }
  return in.BoxText();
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
  for (size_t i = 0; i < record.size(); ++i) record[i] = ReadItem(in, i);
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
  prepared.Fault = loaded.Fault;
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
    ShowDataFileFailure(BeltDataKind(), prepared.Status, name, prepared.Fault);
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
