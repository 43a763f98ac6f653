/*
 * Composes, writes, reads and refuses the data files that every calculator shares, leaving each
 * one only its body to supply. Writing builds the whole text in memory and hands it over as bytes
 * in a single write. Reading goes from bytes to decoded lines, then through a LineCursor that the
 * frame and the calculator's body reader advance in turn, so both must take lines in exactly the
 * order the writer put them. A line that does not fit is thrown as DataFileError and caught in
 * ParseDataFile, which turns it into a status and a fault for the message functions. Data read
 * stay apart in a PreparedData until its Commit runs, and further steps such as the missing-rows
 * message are wrapped around that Commit.
 */
#include "frame/data_file_frame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "common/format.h"
#include "platform/platform.h"

namespace zel {

bool HasPreviousExtension(const DataFileKind& kind, const std::string& fileName) {
  return EndsWithIgnoringCase(fileName, kind.PreviousExt);
}

// Builds two pairs of description and pattern parted by "|", so "Z8JK" and "JK1" give the patterns
// *.Z8JK and then *.JK1.
std::string DataFileTypes(const std::string& kindTag, const std::string& previousExt) {
  return "ゼルヴァ８データファイル(*." + kindTag + ")|*." + kindTag +
         "|ゼルヴァ７以前のデータファイル(*." + previousExt + ")|*." + previousExt;
}

bool NamesAnotherKind(const DataFileKind& kind, const std::string& kindLine) {
  // Only the file's line is trimmed, while both sides are upper-cased, so " z8jk " matches a
  // listed "Z8JK". An empty list matches nothing.
  const std::string tag = UpperAscii(TrimBlanks(kindLine));
  for (const std::string& other : kind.OtherKindLines) {
    if (tag == UpperAscii(other)) return true;
  }
  return false;
}

std::string RefusalMessage(const DataFileKind& kind) {
  return "選択したファイルは" + kind.BaseCaption + "のデータではありません。";
}

// ---- what a line holds ----------------------------------------------------------

std::string DataFileFaultText(const std::string& fileName, const DataFileFault& fault) {
  const std::string file = "データファイル（" + fileName + "）";
  // A file that could not be read at all is named where the file tells why;
  // else the headline says all there is.
  if (fault.Unreadable) return fault.Why.empty() ? std::string() : file + "が読み込めません．" + fault.Why + "．";
  if (fault.Line <= 0) return {};
  const std::string line = file + "の" + std::to_string(fault.Line) + "行目";
  if (fault.Missing) return line + "から後がありません．";
  return line + "が読み込めません．" + (fault.Why.empty() ? "" : fault.Why + "．");
}

std::optional<std::vector<std::string>> ReadDataFileLines(const std::string& path, DataFileFault* fault,
                                                          std::vector<int>* badLines) {
  const auto bytes = ReadFileBytes(path, kDataFileLimit);
  if (!bytes) {
    if (fault) {
      *fault = {};
      fault->Unreadable = true;
      std::error_code ec;
      const bool regular = std::filesystem::is_regular_file(path, ec);
      // The order matters: file_size gives the largest value on failure, which would pass for too
      // large, so ec is looked at only after the call. The error_code forms keep a missing file
      // from throwing.
      if (regular && std::filesystem::file_size(path, ec) > kDataFileLimit && !ec) {
        // Bytes to megabytes: 16777216 >> 20 is 16.
        fault->Why = "ファイルの大きさが" + std::to_string(kDataFileLimit >> 20) + "MBを超えています";
      }
    }
    return std::nullopt;
  }
  TableText text = DecodeTableText(*bytes, TableSource::Suite);
  if (badLines) *badLines = std::move(text.BadLines);
  return SplitLines(text.Text);
}

std::string ReadFailedText(const std::string& fileName, const DataFileFault& fault) {
  const std::string line = DataFileFaultText(fileName, fault);
  return std::string(kReadFailedMessage) + (line.empty() ? "" : "\r\n" + line);
}

// ---- LineCursor ------------------------------------------------------------------

bool LineCursor::Holds(size_t index) const {
  // Pulls just as many lines as the index needs and keeps them in lines_, so a line looked at by
  // Peek is still there for Line, and a line taken can still be cited by Refuse.
  while (index >= lines_.size() && source_) {
    auto line = source_();
    if (!line) {
      // Dropping the source at its end means it is not called again, however often AtEnd is asked.
      source_ = nullptr;
      break;
    }
    lines_.push_back(std::move(*line));
  }
  return index < lines_.size();
}

// The reference points into lines_, which may move when a further line is pulled, so copy the text
// before reading on.
const std::string& LineCursor::Peek() const {
  if (AtEnd()) throw DataFileError("file ends early", {static_cast<int>(pos_) + 1, true, {}});
  return lines_[pos_];
}

std::string LineCursor::Line() {
  if (AtEnd()) throw DataFileError("file ends early", {static_cast<int>(pos_) + 1, true, {}});
  return lines_[pos_++];
}

// Leaves Line at 0, since only the cursor knows the position; ParseDataFile fills it in when it
// catches the error.
DataFileError LineRefusal(const std::string& holds, const std::string& line) {
  return DataFileError("line not what its place holds",
                       {0, false, "この行は" + holds + "です（" + CitedText(TrimBlanks(line)) + "）"});
}

void LineCursor::Refuse(const std::string& holds) const {
  // The conditional yields a temporary copy in either case, kept alive by the const reference.
  // Before a line has been taken it is empty.
  const std::string& line = pos_ > 0 && pos_ <= lines_.size() ? lines_[pos_ - 1] : std::string();
  DataFileFault fault = LineRefusal(holds, line).Fault();
  fault.Line = static_cast<int>(pos_);
  throw DataFileError("line not what its place holds", std::move(fault));
}

std::string LineCursor::ValueItem(const std::string& line) {
  std::string item = TrimBlanks(line);
  // The length test keeps a lone quote from counting as both the opening and the closing one. `"
  // 1.5 "` becomes 1.5, and `""` becomes empty.
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = TrimBlanks(item.substr(1, item.size() - 2));
  return item;
}

std::string LineCursor::Value() {
  std::string line = Line();
  if (HoldsControlCharacter(line)) Refuse("制御文字のない値");
  return line;
}

double LineCursor::Number() {
  const auto v = ParseNumberText(ValueItem(Value()));
  // Refuse does not return, so the value below is read only when there is one. The same holds for
  // the other reads here.
  if (!v) Refuse("数値");
  return *v;
}

double LineCursor::Number(const NumberRange& range) {
  const double v = Number();
  if (!range.Holds(v)) Refuse(range.Text());
  return v;
}

double LineCursor::NumberOrBlank() {
  const std::string item = ValueItem(Value());
  // Tested after the quotes are removed, so a line of `""` counts as blank too.
  if (item.empty()) return 0;
  const auto v = ParseNumberText(item);
  if (!v) Refuse("数値か空欄");
  return *v;
}

std::string LineCursor::BoxText() {
  std::string item = ValueItem(Value());
  if (!NumberBoxCouldHold(item)) Refuse("数値か空欄");
  return item;
}

std::string LineCursor::BoxText(const NumberRange& range) {
  std::string item = BoxText();
  const auto v = ParseNumberText(item);
  // Text that parses to no number, such as an empty box, passes without a range check.
  if (v && !range.Holds(*v)) Refuse(range.Text() + "か空欄");
  return item;
}

int LineCursor::Whole() { return WholeIn(-32768, 32767); }

int LineCursor::WholeIn(const NumberRange& range) { return WholeIn(range.LeastWhole(), range.MostWhole()); }

int LineCursor::WholeIn(int lo, int hi) {
  const auto v = WrittenWhole(ValueItem(Value()));
  // Both ends belong to the range, and the message spells them out: 0 and 3 give "0から3までの整数".
  if (!v || *v < lo || *v > hi) Refuse(std::to_string(lo) + "から" + std::to_string(hi) + "までの整数");
  return *v;
}

int LineCursor::WholeInOrBlank(int lo, int hi) {
  const std::string item = ValueItem(Value());
  if (item.empty()) return 0;
  const auto v = WrittenWhole(item);
  if (!v || *v < lo || *v > hi) Refuse(std::to_string(lo) + "から" + std::to_string(hi) + "までの整数か空欄");
  return *v;
}

std::string LineCursor::OneOf(const std::vector<std::string>& texts, bool blankAllowed) {
  // Trimmed but not unquoted, unlike the number reads: the item must equal a listed text exactly,
  // case included.
  const std::string item = TrimBlanks(Value());
  if (item.empty() && blankAllowed) return item;
  for (const std::string& t : texts) {
    if (item == t) return item;
  }
  std::string holds;
  // Lists the choices for the message: texts A and B become "「A」か「B」".
  for (size_t i = 0; i < texts.size(); ++i) holds += (i > 0 ? "か「" : "「") + texts[i] + "」";
  Refuse(holds + (blankAllowed ? "か空欄" : ""));
}

void LineCursor::Reserved() {
  const auto v = ParseNumberText(ValueItem(Value()));
  // Named as what it is: a line moved here by one added or lost before it
  // is told from a value out of its range.
  if (!v || *v != 0) Refuse("予備の行（0）");
}

void LineCursor::Skip(int count) {
  // Goes through Line, so a file that ends too soon throws and names the lacking line instead of
  // being skipped past.
  for (int i = 0; i < count; ++i) Line();
}

std::vector<std::string> LineCursor::Rest() {
  // Asking for the index just past the last line pulls one more each time, until the source is
  // used up. Without a source it ends at once.
  while (Holds(lines_.size())) {
  }
  std::vector<std::string> rest(lines_.begin() + static_cast<std::ptrdiff_t>(pos_), lines_.end());
  pos_ = lines_.size();
  return rest;
}

// ---- reserved lines -----------------------------------------------------------------

namespace {
constexpr int kReservedLineCount = 5;
}  // namespace

// `from` counts the reserved lines the body has already written itself: from 2 writes the three at
// indexes 2, 3 and 4. The reader must pass the same number to SkipReservedLines, or the lines
// after it shift.
void WriteReservedLines(TextWriter& w, bool previousLayout, int from) {
  if (previousLayout) return;
  for (int i = from; i < kReservedLineCount; ++i) w.Line("0");
}

void SkipReservedLines(LineCursor& in, bool previousLayout, int from) {
  if (previousLayout) return;
  for (int i = from; i < kReservedLineCount; ++i) in.Reserved();
}

// ---- writing ------------------------------------------------------------------------

std::string ComposeDataFile(const DataFileKind& kind, const std::string& fileName,
                            const std::string& memo, const BodyWriter& body,
                            const std::string& title, const std::string& comment) {
  // The name being written decides the layout, and the reader decides by the same test, so a file
  // renamed to the other extension is read by the wrong layout.
  const bool previous = HasPreviousExtension(kind, fileName);
  TextWriter w;
  w.Line(std::string(kDataFileHeadPrefix) + kind.BaseCaption);
  w.Line(kind.KindTag);
  w.Line(memo);
  body(w, previous);
  if (kind.ReservedLines == ReservedLinesPlace::AfterBody) WriteReservedLines(w, previous);
  w.Line(title);
  w.Line(comment);  // its CR LF pairs make further lines
  return w.Content();
}

bool WriteDataFileFrame(const DataFileKind& kind, const std::string& folder, std::string& name,
                        const std::string& memo, const BodyWriter& body,
                        const std::string& title, const std::string& comment, FileForm form) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return true;
  }
  // Folder and name are joined as they stand, so the folder must bring its own separator. The
  // content is composed before the write begins, so a body writer that throws leaves the old file
  // alone.
  return WriteFileAtomic(folder + name, FileBytes(ComposeDataFile(kind, name, memo, body, title, comment), form));
}

// ---- reading ------------------------------------------------------------------------

std::optional<DataFileFrame> ParseDataFile(const DataFileKind& kind,
                                           const std::vector<std::string>& lines,
                                           const std::string& fileName, const BodyReader& body,
                                           DataFileStatus* status, DataFileFault* fault) {
  const bool previous = HasPreviousExtension(kind, fileName);
  DataFileStatus ignored;
  DataFileStatus& outcome = status ? *status : ignored;
  // Set before any line is read, so every DataFileError below leaves this status without setting
  // it again.
  outcome = DataFileStatus::NotUnderstood;
  if (fault) *fault = {};
  LineCursor in(lines);
  try {
    if (in.AtEnd()) {
      outcome = DataFileStatus::Refused;
      return std::nullopt;
    }
    // A first line in double quotes is no caption but a quoted text (a
    // curve name of the cam-curve file), whatever words it holds.
    const std::string caption = in.Line();
    const std::string trimmed = TrimBlanks(caption);
    const bool quoted = trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"';
    if (quoted || caption.find(kind.NameCheck) == std::string::npos) {
      outcome = DataFileStatus::Refused;
      return std::nullopt;
    }
    if (NamesAnotherKind(kind, in.Line())) {
      outcome = DataFileStatus::Refused;
      return std::nullopt;
    }
    DataFileFrame frame;
    frame.Memo = in.Line();
    // HasReport stays false and title and comment stay empty; a caller must not take them for a
    // report that was blank.
    if (body(in, previous) == BodyEnd::FileEnds) {
      outcome = DataFileStatus::Read;
      return frame;
    }
    // A kind with the lines in its body has skipped them there already; doing it here too would
    // eat the title and comment.
    if (kind.ReservedLines == ReservedLinesPlace::AfterBody) SkipReservedLines(in, previous);
    frame.HasReport = true;
    frame.Title = in.Line();
    // The comment is one line or more; a file whose empty last comment line
    // was cut off by an editor still reads as an empty comment.
    const auto rest = in.Rest();
    // The reverse of writing the comment: lines "a", "" and "b" join with CR LF between them, so
    // blank lines inside it survive.
    for (size_t i = 0; i < rest.size(); ++i) {
      if (i > 0) frame.Comment += "\r\n";
      frame.Comment += rest[i];
    }
    outcome = DataFileStatus::Read;
    return frame;
  } catch (const DataFileError& e) {
    if (fault) {
      *fault = e.Fault();
      // Position is the line taken last, which is the one a fault without a number means. A fault
      // that has its own line, such as a missing one, keeps it.
      if (fault->Line == 0) fault->Line = static_cast<int>(in.Position());
    }
    return std::nullopt;
  }
}

LoadedDataFile LoadDataFileFrame(const DataFileKind& kind, const std::string& folder,
                                 const std::string& name, const BodyReader& body) {
  LoadedDataFile loaded;
  // Returns with the status still at its initial NoName.
  if (folder.empty() || name.empty()) return loaded;
  const auto lines = ReadDataFileLines(folder + name, &loaded.Fault);
  if (!lines) {
    loaded.Status = DataFileStatus::Unreadable;
    return loaded;
  }
  loaded.Frame = ParseDataFile(kind, *lines, name, body, &loaded.Status, &loaded.Fault);
  return loaded;
}

void ShowDataFileFailure(const DataFileKind& kind, DataFileStatus status, std::string& name,
                         const DataFileFault& fault) {
  // `name` is emptied only where the file is not to be kept as the current one; after a failed
  // read it stays, and the message uses it.
  switch (status) {
    case DataFileStatus::Read:
      return;
    case DataFileStatus::NoName:
      name.clear();
      return;
    case DataFileStatus::Refused:
      platform().MsgBox(RefusalMessage(kind), vbExclamation, kRefusalTitle);
      name.clear();
      return;
    case DataFileStatus::Unreadable:
    case DataFileStatus::NotUnderstood:
      platform().MsgBox(ReadFailedText(name, fault), vbCritical, kReadFailedTitle);
      return;
  }
}

void MissingRowsNotice::Tell(const std::string& missingRows, ReadPath path) {
  if (missingRows.empty()) {
    said_.clear();
    return;
  }
  // Opening data that lack row A tells it, and a snapshot with the same text then stays silent.
  // Once a read with no missing rows has cleared said_, the next snapshot lacking A tells it
  // again.
  if (path == ReadPath::Restored && missingRows == said_) return;
  said_ = missingRows;
  platform().MsgBox(missingRows, vbExclamation, kMissingRowsTitle);
}

void MissingRowsNotice::TellOnCommit(PreparedData& data, ReadPath path) {
  // The old commit is moved into the new one, and MissingRows is copied now, so it must be filled
  // in before this call. The notice is held by pointer and must outlive the commit. The data go in
  // first, so the message appears over the new data.
  data.Commit = [this, path, commit = std::move(data.Commit), missing = data.MissingRows] {
    if (commit) commit();
    Tell(missing, path);
  };
}

bool CommitOpened(std::optional<PreparedData>& prepared, std::string& comment, MissingRowsNotice& notice) {
  if (!prepared) return false;
  notice.TellOnCommit(*prepared, ReadPath::Opened);
  // Needs no test for empty, because TellOnCommit has just set it even if the calculator gave
  // none.
  prepared->Commit();
  comment = prepared->Memo;
  return true;
}

std::optional<DataFileFrame> ReadDataFileFrame(const DataFileKind& kind, const std::string& folder,
                                               std::string& name, const BodyReader& body) {
  LoadedDataFile loaded = LoadDataFileFrame(kind, folder, name, body);
  if (!loaded.Frame) ShowDataFileFailure(kind, loaded.Status, name, loaded.Fault);
  return std::move(loaded.Frame);
}

// Wraps Prepare and leaves Write as it was. `restoring` is held by reference and must outlive the
// access returned.
DataFileAccess RestoringAccess(DataFileAccess access, int& restoring) {
  auto prepare = std::move(access.Prepare);
  access.Prepare = [prepare, &restoring](const std::string& folder,
                                         const std::string& name) -> std::optional<PreparedData> {
    if (!prepare) return std::nullopt;
    auto prepared = prepare(folder, name);
    // Only the commit is wrapped: parsing runs with the flag untouched, since nothing is applied
    // until then.
    if (prepared && prepared->Commit) {
      prepared->Commit = [commit = std::move(prepared->Commit), &restoring] {
        // The earlier value is put back rather than 0, so a commit run inside another leaves the
        // flag at 1 for the outer one.
        const int before = std::exchange(restoring, 1);
        commit();
        restoring = before;
      };
    }
    return prepared;
  };
  return access;
}

}  // namespace zel
