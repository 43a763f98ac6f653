#include "gear/files/gear_data_file.h"

#include <cmath>
#include <memory>

#include "common/message_style.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gear/core/gear_materials.h"
#include "gear/core/gear_math.h"
#include "platform/platform.h"

namespace zel {

namespace {

// A number item: the line up to a comma, blanks at its ends removed.
double NumberItemOf(LineCursor& in) {
  const std::string line = in.Value();
  const auto v = ParseNumberText(TrimBlanks(line.substr(0, line.find(','))));
  if (!v || !std::isfinite(*v)) throw DataFileError("number expected");
  return *v;
}

int WholeItem(LineCursor& in, int lo, int hi) {
  const double v = std::nearbyint(NumberItemOf(in));
  if (v < lo || v > hi) throw DataFileError("whole number out of range");
  return static_cast<int>(v);
}

int ListIndex(LineCursor& in, const std::vector<std::string>& list) {
  return WholeItem(in, -1, static_cast<int>(list.size()) - 1);
}

}  // namespace

DataFileKind GearDataKind() {
  DataFileKind k;
  k.BaseCaption = kGearCaption;
  k.NameCheck = "平歯車";
  k.KindTag = "Z8GR";
  k.PreviousExt = "GR1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  // The body writes and skips the five lines itself, so that a file ending
  // right after them keeps the current title and comment.
  k.ReservedLines = ReservedLinesPlace::InBody;
  return k;
}

void WriteGearBody(TextWriter& w, const GearInputs& in, bool previousLayout) {
  using gear::BoxNumber;
  w.Item(BoxNumber(in.Pair[0]));
  for (int i = 1; i <= 2; ++i) w.Item(std::floor(BoxNumber(in.Pair[static_cast<size_t>(i)])));
  for (int i = 3; i <= 4; ++i) w.Item(BoxNumber(in.Pair[static_cast<size_t>(i)]));
  w.Line(in.Width[0]).Line(in.Width[1]).Line(in.Relief[0]).Line(in.Relief[1]).Line(in.Speed);
  for (int v : {in.Mat[0], in.Mat[1], in.Kamiai, in.KajuHoko, in.Kafuka1, in.Kafuka2, in.Seido, in.Dounendo, in.Arasa})
    w.Item(static_cast<double>(v));
  w.Line(in.SF).Line(in.SH);
  w.Item(static_cast<double>(in.JunkatuN)).Item(static_cast<double>(in.OndoN));
  w.Line(in.DistHosei);
  WriteReservedLines(w, previousLayout);
}

BodyEnd ReadGearBody(LineCursor& in, GearInputs& d, bool previousLayout) {
  d.Pair[0] = DisplayNumberText(NumberItemOf(in));
  // Lines 5 to 8 are taken whole; a number shows in the boxes' form.
  for (size_t i = 1; i <= 4; ++i) {
    const std::string text = in.TrimmedValue();
    const auto v = ParseNumberText(text);
    d.Pair[i] = v && std::isfinite(*v) ? DisplayNumberText(*v) : text;
  }
  d.Width[0] = in.Value();
  d.Width[1] = in.Value();
  d.Relief[0] = in.Value();
  d.Relief[1] = in.Value();
  d.Speed = in.Value();
  d.Mat[0] = WholeItem(in, -32768, 32767);
  d.Mat[1] = WholeItem(in, -32768, 32767);
  d.Kamiai = ListIndex(in, gear::kKamiaiList);
  d.KajuHoko = ListIndex(in, gear::kKajuHokoList);
  d.Kafuka1 = ListIndex(in, gear::kKafuka1List);
  d.Kafuka2 = ListIndex(in, gear::kKafuka2List);
  d.Seido = ListIndex(in, gear::kSeidoList);
  d.Dounendo = ListIndex(in, gear::kDounendoList);
  d.Arasa = ListIndex(in, gear::kArasaList);
  d.SF = in.Value();
  d.SH = in.Value();
  d.JunkatuN = ListIndex(in, gear::kJunkatuNList);
  d.OndoN = ListIndex(in, gear::kOndoNList);
  d.DistHosei = in.Value();
  SkipReservedLines(in, previousLayout);
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

std::vector<MissingRow> TakeListedMaterials(GearInputs& d, int materialCount) {
  std::vector<MissingRow> missing;
  const char* items[] = {"小歯車の材料", "大歯車の材料"};
  for (size_t g = 0; g < d.Mat.size(); ++g) {
    if (auto row = MaterialRowOrFirst(d.Mat[g], materialCount, gear::kMaterialTableNaming, gear::kMaterialFileName,
                                      items[g])) {
      missing.push_back(std::move(*row));
    }
  }
  return missing;
}

bool GearDataFile::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                                  FileForm form) const {
  const GearInputs inputs = Inputs ? Inputs() : GearInputs{};
  return WriteDataFileFrame(
      GearDataKind(), folder, name, comment,
      [&](TextWriter& w, bool previous) { WriteGearBody(w, inputs, previous); }, report_.Title, report_.Comment, form);
}

std::optional<PreparedData> GearDataFile::Prepare(const std::string& folder, std::string& name) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return std::nullopt;
  }
  auto data = std::make_shared<GearInputs>();
  const LoadedDataFile loaded = LoadDataFileFrame(GearDataKind(), folder, name, [&](LineCursor& in, bool previous) {
    return ReadGearBody(in, *data, previous);
  });
  switch (loaded.Status) {
    case DataFileStatus::Read:
      break;
    case DataFileStatus::Refused:
      platform().MsgBox(RefusalMessage(GearDataKind()), vbExclamation, kRefusalTitle);
      name.clear();
      return std::nullopt;
    case DataFileStatus::NoName:
      name.clear();
      return std::nullopt;
    default:
      platform().MsgBox(kReadFailedMessage, vbCritical, kReadFailedTitle);
      return std::nullopt;
  }
  const DataFileFrame frame = *loaded.Frame;
  PreparedData prepared;
  prepared.Memo = frame.Memo;
  prepared.MissingRows = MissingRowsText(TakeListedMaterials(*data, MaterialCount ? MaterialCount() : 0));
  prepared.Commit = [this, data, frame]() {
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    if (Apply) Apply(*data);
  };
  return prepared;
}

bool GearDataFile::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  auto prepared = Prepare(folder, name);
  return CommitOpened(prepared, comment, notice_);
}

DataFileAccess GearDataFile::Access() { return DataFileAccessOf(*this, notice_); }

}  // namespace zel
