// The belt calculator's data file (kind "Z8BL", previous version "BL1"),
// also the layout of its memory slots and undo snapshots: the three head
// lines, the 132 items of BeltRecord one a line, five reserved lines (none
// in a "BL1" file), the first of which holds the boxes left with a text not
// taken (LeftBoxesLine), "0" for none, the others "0"; then the report
// title and the comment lines. A file that ends right after the record
// keeps the current title and comment.
//
// A file is taken only when it is understood whole: a short record, a
// turning direction its list does not hold or a box's line that no number
// box could hold ("1,450") changes nothing and shows
// "データ読込に失敗しました．" with the line it could not read; a file of
// another calculator is refused by its first line. A stored kind index that names a kind the table at hand
// does not have (the flat belt is 15 whatever the table's length) is taken
// as no kind chosen, and the read says which kind the table lacked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "belt/core/belt_record.h"
#include "common/report_settings.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"

namespace zel {

inline constexpr const char* kBeltCaption = "ベルトの長さ計算";

DataFileKind BeltDataKind();

// A box left showing a text the belt did not take as it stands, which the
// record beside it cannot hold: a text without a number ("-", ".", a blank
// where a number belongs), a number refused (a move pulley past 20) or one
// typed in another form than the belt keeps. X, Y, H or P of pulley row
// Row, W the thickness, O the move box Row.
struct LeftBoxText {
  char Box = 'X';
  int Row = 0;
  std::string Text;
  bool operator==(const LeftBoxText&) const = default;
};
// The line that keeps them beside the record: "X10=.;Y3=;W0=-".
std::string LeftBoxesLine(const std::vector<LeftBoxText>& boxes);
// Read back from the settings file's line, where an entry of any other form
// (a line of an older file) or with a text no number box holds gives
// nothing; for a data file's line, which must be one whole, nothing at all
// then (LeftBoxesOfLine).
std::vector<LeftBoxText> LeftBoxesOf(const std::string& line);
std::optional<std::vector<LeftBoxText>> LeftBoxesOfLine(const std::string& line);

void WriteBeltBody(TextWriter& w, const BeltRecord& record, bool previousLayout,
                   const std::vector<LeftBoxText>& left = {});

// Parses the record; throws DataFileError when it is short, its kind index
// is no 16-bit index from −1 on, a turning direction or the move tab lies
// outside its list, a line holds what its item cannot, or the first
// reserved line is neither "0" nor a line of boxes left (into `left`).
BodyEnd ReadBeltBody(LineCursor& in, BeltRecord& record, bool previousLayout,
                     std::vector<LeftBoxText>* left = nullptr);

// A record's stored kind index that names a kind a table of kindCount
// toothed kinds does not have becomes −1, no kind chosen; what was missing
// is returned for the read's message.
std::vector<MissingRow> TakeListedKind(BeltRecord& record, int kindCount);

class BeltDataFile {
 public:
  explicit BeltDataFile(ReportSettingsRecord& report) : report_(report) {}

  // The record to write (the window packs it), and the boxes the window
  // shows left with a text not taken.
  std::function<BeltRecord()> Pack;
  std::function<std::vector<LeftBoxText>()> Left;
  // The number of belt kinds of the list at the time of a read.
  std::function<int()> KindCount;
  // Puts a record read into the window and recalculates, then the boxes
  // left over it.
  std::function<void(const BeltRecord&)> Unpack;
  std::function<void(const std::vector<LeftBoxText>&)> PutLeft;

  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                     FileForm form = FileForm::Exchange) const;
  // Parses folder & name whole, without a message; a kind the table lacks
  // is taken as none (TakeListedKind) and said in the data's MissingRows.
  struct Prepared {
    DataFileStatus Status = DataFileStatus::NoName;
    std::optional<PreparedData> Data;
    DataFileFault Fault;  // the line not understood
  };
  Prepared Prepare(const std::string& folder, const std::string& name);
  // Reads folder & name; shows the refusal (name emptied) or the failure,
  // or once read, the kind the table lacked.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  DataFileAccess Access();

 private:
  ReportSettingsRecord& report_;
  MissingRowsNotice notice_;
};

}  // namespace zel
