#include "power/files/power_data_file.h"

#include <memory>

#include "common/text_helpers.h"

namespace zel::power {

DataFileKind PowerDataKind() {
  DataFileKind k;
  k.BaseCaption = kPowerCaption;
  k.NameCheck = "軸の動力計算";
  k.KindTag = "Z8PW";
  k.PreviousExt = "PW1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  // The body writes and skips the five lines itself, so that a file ending
  // right after the control boxes keeps the current title and comment.
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

void WritePowerBody(TextWriter& w, const PowerData& d, bool previousLayout) {
  const PowerInputs& in = d.Inputs;
  w.Line("\"" + in.Title + "\"");
  w.Item(static_cast<double>(d.UnitSI)).Item(static_cast<double>(d.ControlByTime));
  for (int r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    w.Line(UnquotedLineWriting(in.Name[i])).Line(in.Nrpm[i]).Line(in.GD2[i]).Line(in.Fuka[i]);
  }
  for (const std::string& s : in.Seigyo) w.Line(s);
  WriteReservedLines(w, previousLayout);
}

BodyEnd ReadPowerBody(LineCursor& in, PowerData& d, bool previousLayout) {
  PowerInputs& t = d.Inputs;
  t.Title = UnquotedLine(in.Line());
  d.UnitSI = in.WholeIn(0, 1);
  d.ControlByTime = in.WholeIn(0, 1);
  for (int r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    t.Name[i] = UnquotedLine(in.Line());
    t.Nrpm[i] = in.BoxText();
    t.GD2[i] = in.BoxText();
    t.Fuka[i] = in.BoxText();
  }
  for (std::string& s : t.Seigyo) s = in.BoxText();
  if (in.AtEnd()) return BodyEnd::FileEnds;
  SkipReservedLines(in, previousLayout);
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

bool PowerDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                                  FileForm form) const {
  const PowerData data = Current ? Current() : PowerData{};
  return WriteDataFileFrame(
      PowerDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WritePowerBody(w, data, previous); }, report_.Title, report_.Comment, form);
}

PowerDataFile::Prepared PowerDataFile::Prepare(const std::string& folder, const std::string& name) {
  auto data = std::make_shared<PowerData>();
  LoadedDataFile loaded = LoadDataFileFrame(PowerDataKind(), folder, name, [&](LineCursor& in, bool previous) {
    return ReadPowerBody(in, *data, previous);
  });
  Prepared prepared;
  prepared.Status = loaded.Status;
  prepared.Fault = loaded.Fault;
  if (!loaded.Frame) return prepared;
  PreparedData ready;
  ready.Memo = loaded.Frame->Memo;
  ready.Commit = [this, data, frame = *loaded.Frame]() {
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    if (Apply) Apply(*data);
  };
  prepared.Data = std::move(ready);
  return prepared;
}

bool PowerDataFile::ReadDataFile(const std::string& folder, std::string& name, std::string& memo) {
  Prepared prepared = Prepare(folder, name);
  if (prepared.Status == DataFileStatus::Read) {
    prepared.Data->Commit();
    memo = prepared.Data->Memo;
    return true;
  }
  ShowDataFileFailure(PowerDataKind(), prepared.Status, name, prepared.Fault);
  name.clear();
  return false;
}

DataFileAccess PowerDataFile::Access() {
  return DataFileAccessOf(*this, [this](const std::string& folder, const std::string& name) {
    Prepared p = Prepare(folder, name);
    std::string shown = name;
    ShowDataFileFailure(PowerDataKind(), p.Status, shown, p.Fault);
    return std::move(p.Data);
  });
}

}  // namespace zel::power
