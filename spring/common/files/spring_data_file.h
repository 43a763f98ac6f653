// The data file of a spring calculator over the suite's data-file frame:
// the writing, the whole-or-nothing reading and the access of the memory
// slots and undo snapshots are the same for the tension, compression and
// torsion springs; each gives only its kind and its body (the option
// indexes, the box texts and the held values) as functions.
#pragma once

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"
#include "platform/platform.h"
#include "spring/common/spring_tables.h"

namespace zel {

// The data file kind of a spring: line 1 checked for the caption, the kind
// tag and the previous version's extension, the reserved lines in the body.
inline DataFileKind SpringDataKind(const std::string& caption, const std::string& kindTag,
                                   const std::string& previousExt) {
  DataFileKind k;
  k.BaseCaption = caption;
  k.NameCheck = caption;
  k.KindTag = kindTag;
  k.PreviousExt = previousExt;
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

// The winding (ArcReverse) on the first reserved line of a spring's data
// file: "0" for a right-hand spring, as every file written before it was
// kept holds, "1" for a left-hand one.
inline std::string WindingLine(int arcReverse) { return arcReverse == 1 ? "1" : "0"; }

// One option index of a spring's files and the last index of its set.
template <typename Data>
struct SpringOptionField {
  int Data::*Field;
  int Last;
};

// A spring's data-file body: the material row (`materialRow`), the option indexes (the
// last, the wire-list choice, not in a previous version's file), the
// reserved lines, the first of which holds the winding (WindingLine), the
// box texts and the held values.
template <typename Data, typename Options, typename Boxes, typename Held>
void WriteSpringBody(TextWriter& w, const Data& d, int Data::*materialRow, const Options& options, const Boxes& boxes,
                     const Held& held, bool previousLayout) {
  w.Item(static_cast<double>(d.*materialRow));
  const size_t count = std::size(options);
  for (size_t i = 0; i < count; ++i) {
    if (i + 1 < count || !previousLayout) w.Item(static_cast<double>(d.*options[i].Field));
  }
  if (!previousLayout) w.Line(WindingLine(d.ArcReverse));
  WriteReservedLines(w, previousLayout, 1);
  for (const std::string& text : boxes) w.Line(text);
  for (const double* v : held) w.Item(*v);
}

// Reads what WriteSpringBody writes into `d`, a copy of the data set: the
// file's unit system applied by `applyUnits` before the texts, which stand
// in it and are not converted. An option the window does not have could not
// be selected, nor a box hold a text no number box could: such a file is
// not understood (DataFileError). The material
// row is any 16-bit row from 0 on (TakeListedMaterial fits it to the table).
// A previous version's file leaves the wire-list choice and the winding as
// they are.
template <typename Data, typename Options, typename Boxes, typename Held, typename ApplyUnits>
BodyEnd ReadSpringBody(LineCursor& in, Data& d, int Data::*materialRow, const Options& options, Boxes& boxes,
                       const Held& held, bool previousLayout, ApplyUnits applyUnits) {
  constexpr int kSmallIntMax = 32767;  // each whole number is a 16-bit integer
  d.*materialRow = in.WholeIn(0, kSmallIntMax);
  const size_t count = std::size(options);
  for (size_t i = 0; i < count; ++i) {
    if (i + 1 < count || !previousLayout) d.*options[i].Field = in.WholeIn(0, options[i].Last);
  }
  applyUnits(d);
  if (!previousLayout) d.ArcReverse = in.WholeIn(0, 1);
  SkipReservedLines(in, previousLayout, 1);
  for (std::string& text : boxes) text = in.BoxText();
  for (double* v : held) *v = in.Number();
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

// The material row of read data (`d.*materialRow`) that the material table
// `tableName` of the data set does not hold becomes row 1, as the grid
// cannot select it; what was missing is returned for the read's message. A
// data set without a table is left as it is.
template <typename Data>
std::vector<MissingRow> TakeListedMaterial(Data& d, int Data::*materialRow, const char* tableName) {
  if (auto row = MaterialRowOrFirst(d.*materialRow, d.Materials.MatCount, kMaterialTableNaming, tableName, "材料")) {
    return {std::move(*row)};
  }
  return {};
}

// Data that take the given wire diameter from the wire list
// (WireGivenFromList) hold the size chosen in TxtStress; the line of the
// read's message when the list of their material lacks it
// (UnlistedWireSizeText), empty otherwise.
template <typename Data>
std::string UnlistedHeldWire(const Data& d, int Data::*materialRow) {
  if (!WireGivenFromList(d)) return {};
  return UnlistedWireSizeText(d.Materials, d.*materialRow, d.Wires, d.TxtStress);
}

template <typename SpringData, size_t BoxCount>
class SpringDataFile {
 public:
  using Boxes = std::array<std::string, BoxCount>;
  // What tells one spring's file from another's.
  struct Body {
    DataFileKind (*Kind)();
    Boxes (*BoxTextsOf)(const SpringData&);
    void (*Write)(TextWriter&, const SpringData&, const Boxes&, bool previousLayout);
    // Parses the body into a copy of the data set; throws DataFileError
    // when the body is not understood.
    BodyEnd (*Read)(LineCursor&, SpringData&, bool previousLayout);
    // True: a memory slot or undo snapshot that cannot be read whole says
    // "データ読込に失敗しました．" as an opened file does; false: only a
    // refusal speaks.
    bool SlotFailureShown;
    // The material row of the data set and the file name of its table.
    int SpringData::*MaterialRow;
    const char* MaterialTable;
  };

  SpringDataFile(SpringData& data, ReportSettingsRecord& report, Body body) : data_(data), report_(report), body_(body) {}

  // The boxes as they stand; unset: the data set's texts.
  std::function<Boxes()> BoxTexts;
  // Puts the data just read into the window's controls (with both change
  // guards off); the data set already holds them.
  std::function<void()> AfterRead;

  // Writes folder & name whole with `comment` on line 3. Empty folder or
  // name: nothing written, name emptied, true. False when not written.
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                     FileForm form = FileForm::Exchange) const {
    const Boxes boxes = Current();
    return WriteDataFileFrame(
        body_.Kind(), folder, name, comment,
        [&](TextWriter& w, bool previous) { body_.Write(w, data_, boxes, previous); }, report_.Title,
        report_.Comment, form);
  }

  // Parses folder & name whole, without a message. The prepared data
  // replace the data set, the report title and comment (when the file has
  // them) and run AfterRead when committed. A material row the table lacks
  // is taken as row 1 (TakeListedMaterial) and said in MissingRows, as is
  // a wire size the material's list lacks (UnlistedHeldWire).
  struct Prepared {
    DataFileStatus Status = DataFileStatus::NoName;
    std::optional<PreparedData> Data;
    DataFileFault Fault;  // the line not understood
  };
  Prepared Prepare(const std::string& folder, const std::string& name) {
    auto data = std::make_shared<SpringData>(data_);
    LoadedDataFile loaded = LoadDataFileFrame(body_.Kind(), folder, name, [&](LineCursor& in, bool previous) {
      return body_.Read(in, *data, previous);
    });
    Prepared prepared;
    prepared.Status = loaded.Status;
    prepared.Fault = loaded.Fault;
    if (!loaded.Frame) return prepared;
    PreparedData ready;
    ready.Memo = loaded.Frame->Memo;
    ready.MissingRows = MissingRowsText(TakeListedMaterial(*data, body_.MaterialRow, body_.MaterialTable));
    const std::string wire = UnlistedHeldWire(*data, body_.MaterialRow);
    if (!wire.empty()) ready.MissingRows += (ready.MissingRows.empty() ? "" : "\r\n") + wire;
    ready.Commit = [this, data, frame = *loaded.Frame]() {
      data_ = *data;
      if (frame.HasReport) {
        report_.Title = frame.Title;
        report_.Comment = frame.Comment;
      }
      if (AfterRead) AfterRead();
    };
    prepared.Data = std::move(ready);
    return prepared;
  }

  // The open command's and the command line's read: the data replaced and
  // line 3 in `comment`, true; a material row the table lacked is said. A refused file shows the refusal and empties
  // `name`; a file of this kind that cannot be read whole shows
  // "データ読込に失敗しました．" with the line it could not read and keeps
  // `name`; an empty folder or name
  // empties `name` silently. Nothing changes in any of these.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
    Prepared prepared = Prepare(folder, name);
    if (prepared.Status == DataFileStatus::Read) return CommitOpened(prepared.Data, comment, notice_);
    ShowDataFileFailure(body_.Kind(), prepared.Status, name, prepared.Fault);
    return false;
  }

  // The file operations of the undo snapshots and memory slots: a refused
  // file shows the refusal; a file that cannot be read whole shows the
  // failed read when the body says so, else passes silently. Nothing
  // changes in either case.
  DataFileAccess Access() {
    return DataFileAccessOf(*this, [this](const std::string& folder, const std::string& name) {
      Prepared prepared = Prepare(folder, name);
      const bool failed =
          prepared.Status == DataFileStatus::Unreadable || prepared.Status == DataFileStatus::NotUnderstood;
      if (prepared.Status == DataFileStatus::Refused || (failed && body_.SlotFailureShown)) {
        std::string shown = name;
        ShowDataFileFailure(body_.Kind(), prepared.Status, shown, prepared.Fault);
      }
      if (prepared.Data) notice_.TellOnCommit(*prepared.Data, ReadPath::Restored);
      return std::move(prepared.Data);
    });
  }

  std::string Compose(const std::string& fileName, const std::string& comment) const {
    const Boxes boxes = Current();
    return ComposeDataFile(
        body_.Kind(), fileName, comment,
        [&](TextWriter& w, bool previous) { body_.Write(w, data_, boxes, previous); }, report_.Title,
        report_.Comment);
  }

 private:
  Boxes Current() const { return BoxTexts ? BoxTexts() : body_.BoxTextsOf(data_); }
  SpringData& data_;
  ReportSettingsRecord& report_;
  Body body_;
  MissingRowsNotice notice_;
};

}  // namespace zel
