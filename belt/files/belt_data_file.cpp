#include "belt/files/belt_data_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "belt/core/belt_kinds.h"
#include "belt/core/belt_model.h"
#include "common/format.h"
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

namespace {

constexpr std::string_view kLeftBoxKinds = "XYHPWO";
constexpr int kReservedLines = 5;

std::optional<LeftBoxText> LeftBoxOf(const std::string& entry) {
  const size_t eq = entry.find('=');
  if (entry.empty() || kLeftBoxKinds.find(entry[0]) == std::string_view::npos || eq == std::string::npos) {
    return std::nullopt;
  }
  const auto row = WrittenWhole(entry.substr(1, eq - 1));
  const std::string text = entry.substr(eq + 1);
  if (!row || *row < 0 || *row >= kBeltRows || !NumberBoxCouldHold(text)) return std::nullopt;
  return LeftBoxText{entry[0], *row, text};
}

std::vector<std::string> Entries(const std::string& line) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(';', start);
    if (end == std::string::npos) end = line.size();
    entries.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

}  // namespace

std::string LeftBoxesLine(const std::vector<LeftBoxText>& boxes) {
  std::string line;
  for (const LeftBoxText& b : boxes) {
    if (!line.empty()) line += ";";
    line += std::string(1, b.Box) + std::to_string(b.Row) + "=" + b.Text;
  }
  return line;
}

std::vector<LeftBoxText> LeftBoxesOf(const std::string& line) {
  std::vector<LeftBoxText> boxes;
  for (const std::string& entry : Entries(line)) {
    if (const auto box = LeftBoxOf(entry)) boxes.push_back(*box);
  }
  return boxes;
}

std::optional<std::vector<LeftBoxText>> LeftBoxesOfLine(const std::string& line) {
  std::vector<LeftBoxText> boxes;
  for (const std::string& entry : Entries(line)) {
    const auto box = LeftBoxOf(entry);
    if (!box) return std::nullopt;
    boxes.push_back(*box);
  }
  if (boxes.empty()) return std::nullopt;
  return boxes;
}

void WriteBeltBody(TextWriter& w, const BeltRecord& record, bool previousLayout,
                   const std::vector<LeftBoxText>& left) {
  for (const std::string& item : record) w.Line(ListFieldLine(item));
  if (previousLayout) return;
  w.Line(left.empty() ? std::string("0") : LeftBoxesLine(left));
  for (int i = 1; i < kReservedLines; ++i) w.Line("0");
}

BodyEnd ReadBeltBody(LineCursor& in, BeltRecord& record, bool previousLayout, std::vector<LeftBoxText>* left) {
  for (size_t i = 0; i < record.size(); ++i) record[i] = ReadItem(in, i);
  if (left) left->clear();
  if (!previousLayout) {
    const std::string line = TrimBlanks(in.Value());
    if (line != "0") {
      const auto boxes = LeftBoxesOfLine(line);
      if (!boxes) in.Refuse("予備の行（0か入力欄の文字）");
      if (left) *left = *boxes;
    }
    for (int i = 1; i < kReservedLines; ++i) in.Reserved();
  }
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

bool BeltDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                                  FileForm form) const {
  const BeltRecord record = Pack ? Pack() : BeltRecord{};
  const std::vector<LeftBoxText> left = Left ? Left() : std::vector<LeftBoxText>{};
  return WriteDataFileFrame(
      BeltDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WriteBeltBody(w, record, previous, left); }, report_.Title, report_.Comment,
      form);
}

std::vector<MissingRow> TakeListedKind(BeltRecord& record, int kindCount) {
  const int stored = static_cast<int>(std::nearbyint(Val(record[0])));
  if (ListKindIndex(stored, kindCount)) return {};
  record[0] = std::to_string(-1);
  return {RowLeftUnchosen(kBeltTableNaming, kBeltTableName, "ベルト種類", stored)};
}

BeltDataFile::Prepared BeltDataFile::Prepare(const std::string& folder, const std::string& name) {
  auto record = std::make_shared<BeltRecord>();
  auto left = std::make_shared<std::vector<LeftBoxText>>();
  Prepared prepared;
  LoadedDataFile loaded = LoadDataFileFrame(BeltDataKind(), folder, name, [&](LineCursor& in, bool previous) {
    return ReadBeltBody(in, *record, previous, left.get());
  });
  prepared.Status = loaded.Status;
  prepared.Fault = loaded.Fault;
  if (!loaded.Frame) return prepared;
  PreparedData ready;
  ready.Memo = loaded.Frame->Memo;
  ready.MissingRows = MissingRowsText(TakeListedKind(*record, KindCount ? KindCount() : 0));
  ready.Commit = [this, record, left, frame = *loaded.Frame]() {
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    if (Unpack) Unpack(*record);
    if (PutLeft) PutLeft(*left);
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
