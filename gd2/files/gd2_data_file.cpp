#include "gd2/files/gd2_data_file.h"

#include "gd2/core/gd2_part.h"

namespace zel::gd2 {

namespace {

// The shape types a row may hold, an empty row's none.
const std::vector<std::string>& ShapeTypes() {
  static const std::vector<std::string> types = [] {
    std::vector<std::string> t;
    for (int s = 1; s <= kShapeCount; ++s) t.push_back(ShapeCaption(s));
    return t;
  }();
  return types;
}

// A cell of numbers (a dimension, the density, the count or a result): a
// number as the part dialog formatted it, or empty where `filled` is not
// asked for.
std::string NumberCell(LineCursor& in, bool filled) {
  const std::string line = in.Peek();
  if (filled) {
    in.Number();
  } else {
    in.BoxText();
  }
  return NumberCellText(line);
}

}  // namespace

std::string NumberCellText(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') return LineCursor::ValueItem(line);
  return line;
}

DataFileKind Gd2DataKind() {
  DataFileKind k;
  k.BaseCaption = kBaseCaption;
  k.NameCheck = kDataKindWord;
  k.KindTag = "Z8GD";
  k.PreviousExt = "GD1";
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = ReservedLinesPlace::None;
  return k;
}

void WriteGd2Body(TextWriter& w, const Gd2Data& data) {
  w.Line("\"" + data.Title + "\"");
  for (const PartRow& row : data.Table) {
    for (const std::string& cell : row) w.Line(cell);
  }
}

BodyEnd ReadGd2Body(LineCursor& in, Gd2Data& data) {
  // Only the enclosing quotes go: quotes and commas inside stay.
  data.Title = UnquotedLine(in.Line());
  // The shape type is one of the shapes (or none, in an empty row), the
  // name and material are the user's texts, the other cells hold numbers.
  for (PartRow& row : data.Table) {
    for (size_t k = 0; k < row.size(); ++k) {
      if (k == kCellType) {
        row[k] = in.OneOf(ShapeTypes(), true);
      } else if (k == kCellName || k == kCellMaterial) {
        row[k] = in.Line();
      } else {
        row[k] = NumberCell(in, !row[kCellType].empty() && IsSummedCell(k));
      }
    }
  }
  return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
}

std::string ComposeGd2DataFile(const Gd2Data& data, const std::string& reportTitle, const std::string& comment) {
  return ComposeDataFile(
      Gd2DataKind(), "", kSavedFileComment, [&data](TextWriter& w, bool) { WriteGd2Body(w, data); },
      reportTitle, comment);
}

LoadedGd2File ParseGd2DataFile(const std::vector<std::string>& lines, const std::string& name) {
  LoadedGd2File out;
  Gd2Data data;
  out.Frame = ParseDataFile(Gd2DataKind(), lines, name,
                            [&data](LineCursor& in, bool) { return ReadGd2Body(in, data); }, &out.Status,
                            &out.Fault);
  if (out.Frame) out.Data = std::move(data);
  return out;
}

LoadedGd2File LoadGd2DataFile(const std::string& folder, const std::string& name) {
  Gd2Data data;
  LoadedDataFile loaded = LoadDataFileFrame(Gd2DataKind(), folder, name,
                                            [&data](LineCursor& in, bool) { return ReadGd2Body(in, data); });
  LoadedGd2File out{loaded.Status, {}, std::move(loaded.Frame), std::move(loaded.Fault)};
  if (out.Frame) out.Data = std::move(data);
  return out;
}

}  // namespace zel::gd2
