// The free cam curve editor's data file (cam_curve_data_file.h).
#include "cam_curve/files/cam_curve_data_file.h"

#include <algorithm>

#include "cam_curve/core/cam_curve_plot.h"
#include "common/text_helpers.h"

namespace zel::cam_curve {

CamCurveRecord RecordOfTexts(const CamCurveBoxTexts& texts) {
  std::array<std::string, 6> breakpoints;
  std::copy(texts.begin() + 1, texts.begin() + 7, breakpoints.begin());
  return {texts[0], ShapeOfTexts(breakpoints), texts[7]};
}

CamCurveBoxTexts TextsOfCurve(const CamCurveRecord& record) {
  CamCurveBoxTexts texts{};
  if (!record.HoldsCurve()) return texts;
  texts[0] = record.Name;
  for (size_t k = 0; k < 6; ++k) texts[k + 1] = CamCurveNumberText(record.Shape.T[k]);
  texts[7] = record.Comment;
  return texts;
}

namespace {

bool IsEmptyRow(const CamCurveBoxTexts& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
}

// A row that is neither a curve nor empty, with its texts.
void WriteUnfinishedRow(TextWriter& w, const CamCurveBoxTexts& texts) {
  const CamCurveRecord record = RecordOfTexts(texts);
  std::array<std::string, 6> breakpoints;
  for (size_t k = 0; k < 6; ++k) {
    const std::string& typed = texts[k + 1];
    // A text the record's reader would not take as a number goes as its value.
    breakpoints[k] = CamCurveNumber(typed) ? typed : CamCurveNumberText(record.Shape.T[k]);
  }
  WriteCamCurveRecordLines(w, texts[0], breakpoints, texts[7]);
}

}  // namespace

DataFileKind CamCurveDataKind() {
  DataFileKind kind;
  kind.BaseCaption = kBaseCaption;
  kind.NameCheck = "曲線";
  kind.KindTag = "Z8CC";
  kind.PreviousExt = "CC1";
  kind.FileTypes = "ゼルヴァ８データファイル(*.Z8CC)|*.Z8CC|ゼルヴァ７以前のデータファイル(*.CC1)|*.CC1";
  kind.ReservedLines = ReservedLinesPlace::None;
  return kind;
}

std::string ComposeCamCurveDataFile(const CamCurveBoxRows& rows, const std::string& title,
                                    const std::string& comment) {
  const BodyWriter body = [&rows](TextWriter& w, bool) {
    for (const CamCurveBoxTexts& row : rows) {
      const CamCurveRecord record = RecordOfTexts(row);
      if (record.HoldsCurve() || IsEmptyRow(row)) {
        WriteCamCurveRecord(w, record);
      } else {
        WriteUnfinishedRow(w, row);
      }
    }
  };
  // The kind tag is written whatever the file's extension.
  return ComposeDataFile(CamCurveDataKind(), "", kSavedFileComment, body, title, comment);
}

namespace {

// A record's name or comment line: a text in double quotes, without them.
std::string QuotedText(LineCursor& in, const char* holds) {
  auto text = CamCurveQuotedText(in.Line());
  if (!text) in.Refuse(holds);
  return std::move(*text);
}

// One record as CamCurveRecord gives it (common/cam_curve_file.h), line
// by line: a breakpoint line holds a number or nothing (0), and no other
// line is taken for one.
CamCurveRecord ReadRecord(LineCursor& in, std::array<std::string, 6>& items) {
  CamCurveRecord r;
  r.Name = QuotedText(in, "「\"」で囲んだ曲線名");
  for (size_t k = 0; k < items.size(); ++k) {
    items[k] = TrimBlanks(in.Peek());
    r.Shape.T[k] = in.NumberOrBlank();
  }
  r.Comment = QuotedText(in, "「\"」で囲んだコメント");
  return r;
}

// The empty record has a number on each breakpoint line; a row of zeros
// whose boxes were partly left empty is written with empty lines there and
// must come back as typed.
bool IsEmptyRecord(const CamCurveRecord& r, const std::array<std::string, 6>& items) {
  return r == CamCurveRecord{} && std::none_of(items.begin(), items.end(), [](const std::string& t) { return t.empty(); });
}

// The records, then the title and the comment, read by the body reader
// itself so that a file ending after the title is told from one ending
// after the records.
BodyReader ReaderInto(CamCurveDocument& doc) {
  return [&doc](LineCursor& in, bool) {
    for (CamCurveBoxTexts& row : doc.Rows) {
      std::array<std::string, 6> items;
      const CamCurveRecord r = ReadRecord(in, items);
      if (r.HoldsCurve()) {
        row = TextsOfCurve(r);
      } else if (IsEmptyRecord(r, items)) {
        row = CamCurveBoxTexts{};
      } else {
        row = {r.Name, items[0], items[1], items[2], items[3], items[4], items[5], r.Comment};
      }
    }
    if (in.AtEnd()) return BodyEnd::FileEnds;
    doc.Title = in.Line();
    // The comment is one line or more; a file whose empty last comment line
    // was cut off with its line end reads as an empty comment, as every
    // calculator's file does.
    const std::vector<std::string> rest = in.Rest();
    std::string comment;
    for (size_t i = 0; i < rest.size(); ++i) comment += (i > 0 ? "\r\n" : "") + rest[i];
    doc.Comment = comment;
    return BodyEnd::FileEnds;
  };
}

}  // namespace

CamCurveDataRead ParseCamCurveDataFile(const std::vector<std::string>& lines) {
  CamCurveDataRead read;
  CamCurveDocument doc;
  const auto frame = ParseDataFile(CamCurveDataKind(), lines, "", ReaderInto(doc), &read.Status, &read.Fault);
  if (frame) read.Document = std::move(doc);
  return read;
}

CamCurveDataRead LoadCamCurveDataFile(const std::string& folder, const std::string& name) {
  CamCurveDataRead read;
  CamCurveDocument doc;
  const LoadedDataFile loaded = LoadDataFileFrame(CamCurveDataKind(), folder, name, ReaderInto(doc));
  read.Status = loaded.Status;
  read.Fault = loaded.Fault;
  if (loaded.Status == DataFileStatus::Read) read.Document = std::move(doc);
  return read;
}

}  // namespace zel::cam_curve
