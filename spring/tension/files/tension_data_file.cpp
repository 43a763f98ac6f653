#include "spring/tension/files/tension_data_file.h"

#include <memory>

#include "common/text_helpers.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Each whole number of the file is held as a 16-bit integer.
constexpr int kSmallIntMax = 32767;

}  // namespace

DataFileKind TensionDataKind() {
  DataFileKind k;
  k.BaseCaption = kTensionCaption;
  k.NameCheck = kTensionCaption;
  k.KindTag = "Z8S2";
  k.PreviousExt = "SP2";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

TensionBoxTexts BoxTextsOf(const TensionSpringData& d) {
  return {d.TxtDia, d.TxtStress, d.TxtBaneK, d.TxtSetLen, d.TxtLoad, d.TxtLoadLen, d.TxtHook};
}

void SetBoxTexts(TensionSpringData& d, const TensionBoxTexts& t) {
  std::string* fields[] = {&d.TxtDia, &d.TxtStress, &d.TxtBaneK, &d.TxtSetLen, &d.TxtLoad, &d.TxtLoadLen, &d.TxtHook};
  for (size_t i = 0; i < kTensionBoxCount; ++i) *fields[i] = t[i];
}

std::string OneField(const std::string& line) {
  if (TrimBlanks(line).empty()) return {};
  TextReader reader(line);
  std::string field = reader.InputItem();
  // A number box's text holds no comma, no quotes and no blanks at its
  // ends, even where a quoted field gave them: so it reads back as written.
  field = field.substr(0, field.find(','));
  for (std::string before; before != field;) {
    before = field;
    field = TrimBlanks(field);
    if (!field.empty() && field.front() == '"') field.erase(0, 1);
    if (!field.empty() && field.back() == '"') field.pop_back();
  }
  return field;
}

void WriteTensionBody(TextWriter& w, const TensionSpringData& d, const TensionBoxTexts& boxes,
                      bool previousLayout) {
  w.Item(static_cast<double>(d.MatIndex));
  for (const TensionOptionField& o : kTensionOptions) {
    const bool wireChoice = o.Field == &TensionSpringData::WireFromList;
    if (!wireChoice || !previousLayout) w.Item(static_cast<double>(d.*o.Field));
  }
  WriteReservedLines(w, previousLayout);
  for (const std::string& text : boxes) w.Line(text);
  for (const double* v : HeldValues(d)) w.Item(*v);
}

BodyEnd ReadTensionBody(LineCursor& in, TensionSpringData& d, bool previousLayout) {
  // A row beyond the material grid, or an option the window does not have,
  // could not be selected: such a file is not understood.
  const int lastRow = d.Materials.MatCount > 0 ? d.Materials.MatCount : kSmallIntMax;
  d.MatIndex = in.WholeIn(0, lastRow);
  // A file of the previous version leaves the wire-list choice as it is.
  for (const TensionOptionField& o : kTensionOptions) {
    const bool wireChoice = o.Field == &TensionSpringData::WireFromList;
    if (!wireChoice || !previousLayout) d.*o.Field = in.WholeIn(0, o.Last);
  }
  // The texts stand in the file's own unit system.
  ApplyTensionUnitSystem(d, d.UnitMode);
  SkipReservedLines(in, previousLayout);
  TensionBoxTexts boxes;
  for (std::string& text : boxes) text = OneField(in.Line());
  SetBoxTexts(d, boxes);
  for (double* v : HeldValues(d)) *v = in.Number();
  d.ResultsValid = 0;
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

// ---- the file ---------------------------------------------------------------------

std::string TensionDataFile::Compose(const std::string& fileName, const std::string& comment) const {
  const TensionBoxTexts boxes = Boxes();
  return ComposeDataFile(
      TensionDataKind(), fileName, comment,
      [&](TextWriter& w, bool previous) { WriteTensionBody(w, data_, boxes, previous); }, report_.Title,
      report_.Comment);
}

bool TensionDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) const {
  const TensionBoxTexts boxes = Boxes();
  return WriteDataFileFrame(
      TensionDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WriteTensionBody(w, data_, boxes, previous); }, report_.Title,
      report_.Comment);
}

TensionDataFile::Prepared TensionDataFile::Prepare(const std::string& folder, const std::string& name) {
  auto data = std::make_shared<TensionSpringData>(data_);
  LoadedDataFile loaded = LoadDataFileFrame(
      TensionDataKind(), folder, name,
      [&](LineCursor& in, bool previous) { return ReadTensionBody(in, *data, previous); });
  Prepared prepared;
  prepared.Status = loaded.Status;
  if (!loaded.Frame) return prepared;
  PreparedData ready;
  ready.Memo = loaded.Frame->Memo;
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

bool TensionDataFile::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  Prepared prepared = Prepare(folder, name);
  switch (prepared.Status) {
    case DataFileStatus::Read:
      prepared.Data->Commit();
      comment = prepared.Data->Memo;
      return true;
    case DataFileStatus::NoName:
      name.clear();
      return false;
    case DataFileStatus::Refused:
      platform().MsgBox(RefusalMessage(TensionDataKind()), vbExclamation, kRefusalTitle);
      name.clear();
      return false;
    case DataFileStatus::Unreadable:
    case DataFileStatus::NotUnderstood:
      platform().MsgBox(kReadFailedMessage, vbCritical, kReadFailedTitle);
      return false;
  }
  return false;
}

DataFileAccess TensionDataFile::Access() {
  DataFileAccess a;
  a.Write = [this](const std::string& folder, const std::string& name, const std::string& memo) {
    std::string n = name;
    return !n.empty() && WriteDataFile(folder, n, memo);
  };
  a.Prepare = [this](const std::string& folder, const std::string& name) -> std::optional<PreparedData> {
    Prepared prepared = Prepare(folder, name);
    if (prepared.Status == DataFileStatus::Refused) {
      platform().MsgBox(RefusalMessage(TensionDataKind()), vbExclamation, kRefusalTitle);
    }
    return std::move(prepared.Data);
  };
  return a;
}

}  // namespace zel
