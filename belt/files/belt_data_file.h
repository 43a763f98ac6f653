// The belt calculator's data file (kind "Z8BL", previous version "BL1"),
// also the layout of its memory slots and undo snapshots: the three head
// lines, the 132 items of BeltRecord one a line, five "0" lines (none in a
// "BL1" file), the report title and the comment lines. A file that ends
// right after the record keeps the current title and comment.
//
// A file is taken only when it is understood whole: a short record, or a
// turning direction its list does not hold, changes nothing and shows
// "データ読込に失敗しました．"; a stored kind index that names a kind the
// table does not have (the flat belt is 15 whatever the table's length)
// changes nothing and says which; a file of another calculator is refused by
// its first line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "belt/core/belt_record.h"
#include "common/report_settings.h"
#include "frame/data_file_frame.h"

namespace zel {

inline constexpr const char* kBeltCaption = "ベルトの長さ計算";

DataFileKind BeltDataKind();

void WriteBeltBody(TextWriter& w, const BeltRecord& record, bool previousLayout);

// A record whose stored kind index names a kind that a table of kindCount
// toothed kinds does not have.
class BeltKindMissing : public DataFileError {
 public:
  explicit BeltKindMissing(int stored) : DataFileError("belt kind not in the table"), Stored(stored) {}
  int Stored;
};
// What the read says of such a record, naming the stored index.
std::string MissingKindMessage(int stored);

// Parses the record; throws DataFileError when it is short or a turning
// direction lies outside its list, BeltKindMissing when the stored kind
// index names a kind the table does not have.
BodyEnd ReadBeltBody(LineCursor& in, BeltRecord& record, int kindCount, bool previousLayout);

class BeltDataFile {
 public:
  explicit BeltDataFile(ReportSettingsRecord& report) : report_(report) {}

  // The record to write (the window packs it).
  std::function<BeltRecord()> Pack;
  // The number of belt kinds of the list at the time of a read.
  std::function<int()> KindCount;
  // Puts a record read into the window and recalculates.
  std::function<void(const BeltRecord&)> Unpack;

  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) const;
  struct Prepared {
    DataFileStatus Status = DataFileStatus::NoName;
    std::optional<PreparedData> Data;
    std::optional<int> MissingKind;  // the stored kind index the table lacks
  };
  Prepared Prepare(const std::string& folder, const std::string& name);
  // Reads folder & name; shows the refusal (name emptied) or the failure.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  DataFileAccess Access();

 private:
  ReportSettingsRecord& report_;
};

}  // namespace zel
