// The calculator data file: one value a line, CP932 with CR LF.
//
//   line 1   "Korvanaゼルヴァ・" and the window caption at load
//   line 2   the calculator's kind tag
//   line 3   a comment: "Ver8" from the save command, the memo in memory
//            slots and undo snapshots
//   body     the calculator's own values
//   5 lines  "0" each, the reserved lines: after the body, inside it or
//            nowhere, as the calculator's kind places them; a file named
//            with the previous version's extension has none
//   title    the report title
//   rest     the report comment, one or more lines
//
// Each calculator supplies its kind (captions, tag, extensions, where the
// reserved lines stand) and a body writer and reader. A file is parsed whole
// before anything changes: the body reader fills a copy of the calculator's
// data, and the caller commits the copy only when the whole file was
// understood.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

inline constexpr const char* kDataFileHeadPrefix = "Korvanaゼルヴァ・";
inline constexpr const char* kSavedFileComment = "Ver8";

// Where the five reserved "0" lines stand in a calculator's data file.
enum class ReservedLinesPlace {
  AfterBody,  // between the body and the report title: the general layout (the shaft)
  InBody,     // at a place inside the body, which writes and skips them with
              // WriteReservedLines and SkipReservedLines (the springs)
  None,       // nowhere (the free cam curve editor)
};

// What a calculator supplies to the frame (the shaft's values in brackets).
struct DataFileKind {
  std::string BaseCaption;   // window caption at load ("軸の応力計算")
  std::string NameCheck;     // text line 1 must contain ("軸の応力")
  std::string KindTag;       // line 2, default extension of the save dialog ("Z8JK")
  std::string PreviousExt;   // files named so have the previous layout ("JK1")
  std::string FileTypes;     // type list of the open and save dialogs, DataFileTypes
  ReservedLinesPlace ReservedLines = ReservedLinesPlace::AfterBody;
  // The kind lines (line 2) of other calculators whose files pass the name
  // check (every plate cam's line 1 holds "板カム", the link-type cam's also
  // "リンク"): a file whose line 2 is one of them, in any case, is refused.
  // Line 2 is not compared otherwise, so a file whose kind line is anything
  // else (one made by hand, one of an older version) is still read.
  std::vector<std::string> OtherKindLines = {};
};

// True when `kindLine`, less the blanks at its ends, is one of the kind's
// OtherKindLines.
bool NamesAnotherKind(const DataFileKind& kind, const std::string& kindLine);

// The type list of the open and save dialogs for a kind tag and its previous
// version's extension: the current files first, then the previous ones.
std::string DataFileTypes(const std::string& kindTag, const std::string& previousExt);

// True when `fileName` ends in the previous version's extension (its last
// characters compared without regard to case).
bool HasPreviousExtension(const DataFileKind& kind, const std::string& fileName);

// The message of a refused file and its title.
std::string RefusalMessage(const DataFileKind& kind);
inline constexpr const char* kRefusalTitle = "既存データを開く";
// The message of a file of the calculator's kind that could not be read
// whole, where a calculator tells it apart from a refused file.
inline constexpr const char* kReadFailedMessage = "データ読込に失敗しました．";
inline constexpr const char* kReadFailedTitle = "既存データ読込";

// Where a file of the calculator's kind stopped being what its layout
// holds: the first line (from 1) that is not what its place holds and what
// that place holds, or the first line the file lacks.
struct DataFileFault {
  int Line = 0;          // 0: nothing named
  bool Missing = false;  // the file ends before Line
  // What the place holds and what the line holds instead, a sentence
  // without its full stop ("この行は数値です（「1,450」とあります）");
  // empty when only the line is named. For a file that could not be read
  // at all, why, where the file tells ("ファイルの大きさが16MBを超えています").
  std::string Why;
  // The file could not be read at all (Line is 0).
  bool Unreadable = false;
};

// The sentence naming the fault in the file `fileName`, in the form every
// reader of the suite names a line it cannot read:
// "データファイル（<name>）の8行目が読み込めません．<why>．", for a file
// that ends early "データファイル（<name>）の70行目から後がありません．",
// for one that could not be read at all, where it tells why,
// "データファイル（<name>）が読み込めません．<why>．"; empty when the fault
// names neither.
std::string DataFileFaultText(const std::string& fileName, const DataFileFault& fault);

// The lines of a data file (a saved design, a shipped sample, a memory slot,
// an undo snapshot), whoever saved it: UTF-8 after a byte-order mark (the
// slots and snapshots), CP932 where its bytes are CP932 as the suite writes
// it (a file it saved reads back as written), else by the rule of the files
// a user edits (TableEncodingOf): UTF-8 without the mark, as an editor saves
// a sample, or CP932. Nothing when it cannot be read whole (no such file, no
// permission, no regular file, larger than kDataFileLimit); `fault`, when
// given, then says so, and why where the file tells. `badLines`, when given,
// receive the lines that held a byte that is no character (read as "?").
std::optional<std::vector<std::string>> ReadDataFileLines(const std::string& path, DataFileFault* fault = nullptr,
                                                          std::vector<int>* badLines = nullptr);
// kReadFailedMessage, followed on its own line by the fault's sentence when
// it names a line: the message of every read that did not take its file
// whole.
std::string ReadFailedText(const std::string& fileName, const DataFileFault& fault);

// What became of a data file that was to be read.
enum class DataFileStatus {
  Read,           // understood whole
  NoName,         // the folder or the name was empty: nothing was tried
  Unreadable,     // the file could not be opened or decoded
  Refused,        // line 1 does not name the calculator
  NotUnderstood,  // the calculator's file, but not understood whole
};

// A file that is not understood. A fault without a line names the line the
// reader took last (the parse fills it in).
class DataFileError : public std::runtime_error {
 public:
  explicit DataFileError(const std::string& what, DataFileFault fault = {})
      : std::runtime_error(what), fault_(std::move(fault)) {}
  const DataFileFault& Fault() const { return fault_; }

 private:
  DataFileFault fault_;
};

// The error of a line that is not what its place holds (`holds`: "数値",
// "0から1までの整数"), for a reader that walks the lines by itself: the
// parse names the line taken last.
DataFileError LineRefusal(const std::string& holds, const std::string& line);

// The one rule by which every calculator reads the lines of its data file.
// The body reader declares, line after line, what each place holds: a text
// (the user's own: a title, a name, a comment, a folder), a number, the text
// of a number box, a whole number or a choice of a list within its range,
// one of a list's texts. A line that is not what its place holds is never
// made into another value ("1,450" is no 1, "12.5.3" no 12.5, "abc" no 0):
// the read throws DataFileError naming the line and what it holds, and the
// caller keeps the data it had. A read past the end names the first line
// the file lacks. Numbers may stand with blanks around them and in every
// form the suite and the original write (" 1.5 ", ".5", "-.25", "1E-05");
// a value line may stand in one pair of double quotes, as a quoted field.
class LineCursor {
 public:
  // A line source: the next line, nothing at the end.
  using LineSource = std::function<std::optional<std::string>()>;

  explicit LineCursor(std::vector<std::string> lines, size_t start = 0)
      : lines_(std::move(lines)), pos_(start) {}
  // Lines pulled from `source` one at a time, for a block of lines that
  // another reader hands on (the linkage's model lines inside its settings
  // file): a line is pulled only when it is taken or looked at (Peek,
  // AtEnd), so the source gives up no line past the block.
  explicit LineCursor(LineSource source) : pos_(0), source_(std::move(source)) {}
  bool AtEnd() const { return !Holds(pos_); }
  // The number of lines taken, which is also the line number (from 1) of
  // the line taken last.
  size_t Position() const { return pos_; }
  // The next line without taking it.
  const std::string& Peek() const;
  // The next line as it stands (a name, a folder: the user's own text).
  std::string Line();
  // The next line less the blanks at its ends.
  std::string Text() { return TrimBlanks(Line()); }
  // The next line holding a value, as it stands. One holding a control
  // character is damaged: the file is not understood, so that the digits
  // around the character are never taken for another number.
  std::string Value();
  // The next value line less the blanks at its ends.
  std::string TrimmedValue() { return TrimBlanks(Value()); }
  // A number and nothing else.
  double Number();
  // A number within the range of the box that shows it.
  double Number(const NumberRange& range);
  // A number, or a blank line, which counts as 0.
  double NumberOrBlank();
  // The text of a number box: what the box could hold (NumberBoxCouldHold),
  // the empty text included, less the blanks at its ends.
  std::string BoxText();
  // The text of a number box that holds `range` alone: as BoxText, and a
  // number outside the range is refused, where the box would cut it or
  // refuse it once shown.
  std::string BoxText(const NumberRange& range);
  // A 16-bit whole number, written as one (WrittenWhole, the settings
  // files' rule too): "1.5" is no whole number and is refused rather than
  // rounded, "01" is a 0 and a 1 whose line end was lost.
  int Whole();
  // A whole number within [lo, hi]: a switch, a list index, a count. Each
  // place declares what it can hold (a list its entries, with -1 only where
  // nothing chosen is one of them), so that a value shifted into it from a
  // line added or lost before it is named rather than taken.
  int WholeIn(int lo, int hi);
  // A whole number within [lo, hi], or a blank line, which counts as 0: the
  // text of a box or list that shows nothing chosen as empty (a node number).
  int WholeInOrBlank(int lo, int hi);
  // A whole number within the range of the box that edits it.
  int WholeIn(const NumberRange& range);
  // One of `texts`, or an empty line where `blankAllowed`: the text of a
  // list that chooses (a shape type), blanks at its ends aside.
  std::string OneOf(const std::vector<std::string>& texts, bool blankAllowed);
  // The five reserved lines' number: 0. A line added or lost before them
  // moves another line into their place, and is named there.
  void Reserved();
  void Skip(int count);
  // All remaining lines.
  std::vector<std::string> Rest();
  // Refuses the line taken last, whose place holds what `holds` says
  // ("0から3までの整数"): for a check the reader makes itself on a value
  // read, such as a range that a line before it sets.
  [[noreturn]] void Refuse(const std::string& holds) const;

  // The item of a value line, as the reads of numbers take it: the line
  // less the blanks at its ends and one pair of enclosing double quotes
  // (and the blanks inside them). A comma stays: a number line holding one
  // is no number.
  static std::string ValueItem(const std::string& line);

 private:
  // True when line `index` (from 0) is there, pulled from the source if
  // need be.
  bool Holds(size_t index) const;

  mutable std::vector<std::string> lines_;
  size_t pos_;
  mutable LineSource source_;
};

// How a body ended.
enum class BodyEnd {
  Full,       // the reserved lines, the title and the comment follow
  FileEnds,   // the file ends here, as an older layout allows
};

// The five reserved lines where the body holds them (ReservedLinesPlace::
// InBody): written at their place, and skipped there when read. The previous
// version's layout has none, so both do nothing for it. A kind that keeps a
// value of its own in the first lines writes and reads those itself and the
// rest from line `from` (counted from 0) here.
void WriteReservedLines(TextWriter& w, bool previousLayout, int from = 0);
void SkipReservedLines(LineCursor& in, bool previousLayout, int from = 0);

using BodyWriter = std::function<void(TextWriter&, bool previousLayout)>;
// Parses the body into the caller's copy of the data; throws DataFileError.
using BodyReader = std::function<BodyEnd(LineCursor&, bool previousLayout)>;

// What the frame holds around the body.
struct DataFileFrame {
  std::string Memo;        // line 3
  bool HasReport = false;  // false when the file ended inside the body
  std::string Title;
  std::string Comment;     // lines joined by CR LF
};

// The content of a data file (UTF-8, CR LF).
std::string ComposeDataFile(const DataFileKind& kind, const std::string& fileName,
                            const std::string& memo, const BodyWriter& body,
                            const std::string& title, const std::string& comment);

// Writes folder & name whole, in the form (CP932 for the file the user
// saves; a memory slot or an undo snapshot keeps every character). An empty
// folder or name writes nothing, empties `name` and returns true (there was
// nothing to write). False when the file could not be written; the old file
// then stays as it was.
bool WriteDataFileFrame(const DataFileKind& kind, const std::string& folder, std::string& name,
                        const std::string& memo, const BodyWriter& body,
                        const std::string& title, const std::string& comment,
                        FileForm form = FileForm::Exchange);

// Parses the lines of a data file. Nothing when line 1 lacks the name check
// or is a text in double quotes, line 2 names another kind (all Refused) or
// the file is not understood; the body reader's copy must then be dropped.
// `status`, when given, tells the two apart.
// `fault`, when given, receives the line that was not understood.
std::optional<DataFileFrame> ParseDataFile(const DataFileKind& kind,
                                           const std::vector<std::string>& lines,
                                           const std::string& fileName, const BodyReader& body,
                                           DataFileStatus* status = nullptr, DataFileFault* fault = nullptr);

// Reads and parses folder & name without a message; `name` is left as it is.
struct LoadedDataFile {
  DataFileStatus Status = DataFileStatus::NoName;
  std::optional<DataFileFrame> Frame;  // set exactly when Status is Read
  DataFileFault Fault;                 // the line not understood (NotUnderstood)
};
LoadedDataFile LoadDataFileFrame(const DataFileKind& kind, const std::string& folder,
                                 const std::string& name, const BodyReader& body);

// The messages of a read that did not take its file, alike in every
// calculator: a refused file shows the refusal and empties `name`; a file that could not be read or was
// not understood whole shows ReadFailedText (naming the line of `fault`)
// and keeps `name`; an empty folder or name shows nothing and empties
// `name`. Nothing for a file read.
void ShowDataFileFailure(const DataFileKind& kind, DataFileStatus status, std::string& name,
                         const DataFileFault& fault = {});

// Reads and parses folder & name; a file not taken is told as
// ShowDataFileFailure tells it (a refused file by the refusal, `name`
// emptied; one that cannot be read or is not understood whole by
// ReadFailedText naming its line, `name` kept; an empty folder or name
// silently, `name` emptied) and gives nothing.
std::optional<DataFileFrame> ReadDataFileFrame(const DataFileKind& kind, const std::string& folder,
                                               std::string& name, const BodyReader& body);

// A data file understood whole and ready to replace the current data.
struct PreparedData {
  std::string Memo;              // line 3 of the file
  std::function<void()> Commit;  // puts the read data in place
  // The rows the file names that the calculator's tables do not hold, and
  // what took their place (MissingRowsText); empty when they hold them all.
  std::string MissingRows = {};
};

// Which read brings data in: the open command or the command line, or a
// memory slot or an undo snapshot.
enum class ReadPath { Opened, Restored };

inline constexpr const char* kMissingRowsTitle = "既存データ読込";

// The one message of a read whose data name rows the tables lack, shown once
// the data are in place. An opened file says it always. A memory slot or an
// undo snapshot does not say again what the last read said: such data were
// mostly written from the window while it showed the same rows (a material
// kept under "任意" is written under its own name), and the user has been
// told. A read whose rows are all there ends the repeat.
class MissingRowsNotice {
 public:
  void Tell(const std::string& missingRows, ReadPath path);
  // `data`'s commit then tells its MissingRows.
  void TellOnCommit(PreparedData& data, ReadPath path);

 private:
  std::string said_;
};

// The open command's read: `prepared` committed and its missing rows told,
// line 3 in `comment`. False, nothing changed, when there is nothing to
// commit.
bool CommitOpened(std::optional<PreparedData>& prepared, std::string& comment, MissingRowsNotice& notice);

// A calculator's data file operations, as the undo snapshots and the memory
// slots use them.
struct DataFileAccess {
  // Writes the current data as folder & name with `memo` on line 3, in the
  // form of the files the suite alone reads back (FileForm::Own), so that a
  // slot or a snapshot gives back every character as it was typed.
  std::function<bool(const std::string& folder, const std::string& name, const std::string& memo)>
      Write;
  // Parses folder & name; nothing when refused (its message was shown).
  std::function<std::optional<PreparedData>(const std::string& folder, const std::string& name)>
      Prepare;
};

// The DataFileAccess of a calculator's data file, whose
// WriteDataFile(folder, name, memo, form) and Prepare(folder, name) take the name
// by reference as the open and save commands do. A snapshot or a slot
// without a name writes nothing. `prepare` parses where the file's own
// Prepare says more than the undo and the memory need (which kind a table
// lacks, why a file was not taken) and so has messages of its own to show.
using AccessPrepare =
    std::function<std::optional<PreparedData>(const std::string& folder, const std::string& name)>;
template <class File>
DataFileAccess DataFileAccessOf(File& file, AccessPrepare prepare) {
  DataFileAccess a;
  a.Write = [&file](const std::string& folder, const std::string& name, const std::string& memo) {
    std::string n = name;
    return !n.empty() && file.WriteDataFile(folder, n, memo, FileForm::Own);
  };
  a.Prepare = std::move(prepare);
  return a;
}
template <class File>
DataFileAccess DataFileAccessOf(File& file) {
  return DataFileAccessOf(file, [&file](const std::string& folder, const std::string& name) {
    std::string n = name;
    return file.Prepare(folder, n);
  });
}
// The same for a file whose data may name rows its tables lack: a slot or a
// snapshot taken tells them through `notice`.
template <class File>
DataFileAccess DataFileAccessOf(File& file, MissingRowsNotice& notice) {
  return DataFileAccessOf(file, [&file, &notice](const std::string& folder, const std::string& name) {
    std::string n = name;
    auto prepared = file.Prepare(folder, n);
    if (prepared) notice.TellOnCommit(*prepared, ReadPath::Restored);
    return prepared;
  });
}

// The same access for the undo: a snapshot puts back the data exactly as
// they were written, where reading a file or a slot may work on them further
// (a chain tensioned again moves its driven shaft). Its commits run with
// `restoring` at 1, which the calculator's apply reads.
DataFileAccess RestoringAccess(DataFileAccess access, int& restoring);

}  // namespace zel
