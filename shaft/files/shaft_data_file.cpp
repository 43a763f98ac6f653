/*
 * Writes and reads the shaft's part of a data file and decides whether the material in the data or
 * the one in the material list holds. The body writer and the body reader go through the same
 * items in the same order, so a change to one needs the same change in the other. Reading has two
 * stages: Prepare fills a separate model and compares its material with the list, and only the
 * commit function it returns replaces the current data. A read that fails therefore leaves
 * everything as it was. Writing takes the material from the texts on display, not from the model.
 */
#include "shaft/files/shaft_data_file.h"

#include <cmath>
#include <memory>
#include <optional>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "shaft/files/shaft_settings.h"

namespace zel {

namespace {
constexpr double kPi = 3.14159265358979;
// Divides the older body from the items added after it. The reader recognises the longer layout by
// this line alone, so the text must not change.
constexpr const char* kV5Marker = "V5_DATA";
constexpr const char* kDataValuesKept = "「任意」を選び、データの値を使います．";
}  // namespace

DataFileKind ShaftDataKind() {
  DataFileKind k;
  k.BaseCaption = "軸の応力計算";
  k.NameCheck = "軸の応力";
  k.KindTag = "Z8JK";
  k.PreviousExt = "JK1";
  // Built from the two fields above, which must be set first.
  k.FileTypes = DataFileTypes(k.KindTag, k.PreviousExt);
  k.ReservedLines = ReservedLinesPlace::AfterBody;
  return k;
}

// The values are matched by position, and a swapped pair of texts would still compile; keep the
// order of the fields in ShaftShownTexts.
ShaftShownTexts ShownTextsOf(const ShaftModel& m) {
  return {m.MatName,   m.MatE,           m.MatG,             m.MatDensity,
          m.MatSymbol, m.MatStrengthBend, m.MatStrengthShear, m.MatStrengthTorsion};
}

// The reverse of ShownTextsOf; a field added to one belongs in the other as well.
void TakeShownMaterial(ShaftModel& m, const ShaftShownTexts& shown) {
  m.MatName = shown.Material;
  m.MatE = shown.Yang;
  m.MatG = shown.Yoko;
  m.MatDensity = shown.Mitudo;
  m.MatSymbol = shown.Kigou;
  m.MatStrengthBend = shown.TuyosaM;
  m.MatStrengthShear = shown.TuyosaS;
  m.MatStrengthTorsion = shown.TuyosaT;
}

// A negative result means that the name is not in the list.
int MaterialEntry(const std::string& name, const std::vector<std::string>& entries) {
  return NamedRow(entries, name);
}

bool MaterialListed(const std::string& name, const std::vector<std::string>& entries) {
  return MaterialEntry(name, entries) >= 0;
}

// An empty MatE marks data that brought only a material name, as ReadShaftBody leaves it for the
// oldest layout. Such data has no values of its own to keep.
bool KeepsUnlistedMaterial(const ShaftModel& data, const std::vector<std::string>& entries) {
  return !data.MatE.empty() && !MaterialListed(data.MatName, entries);
}

// Gives one row at most. What it names as the replacement depends on whether the data has values
// of its own.
std::vector<MissingRow> UnlistedMaterial(const ShaftModel& data, const ShaftMaterialList& list) {
  if (MaterialListed(data.MatName, list.Entries)) return {};
  MissingRow row{kShaftMaterialTableNaming, kShaftMaterialFile, "材質", TrimBlanks(data.MatName), {}};
  if (!data.MatE.empty()) {
    row.Instead = kDataValuesKept;
  } else {
    // The entry on display comes first, then the first of the list, then an empty name when the
    // list has no entries.
    const std::string chosen = !list.Shown.empty() ? list.Shown : list.Entries.empty() ? "" : list.Entries.front();
    row.Instead = InsteadChosen("「" + chosen + "」");
  }
  return {row};
}

// Compares only when the data has values of its own and its material has a row in the list;
// otherwise there is nothing to compare and the result is empty.
std::vector<DifferingValue> DifferingMaterialValues(const ShaftModel& data, const ShaftMaterialList& list,
                                                    bool withStrengths) {
  const int entry = MaterialEntry(data.MatName, list.Entries);
  if (data.MatE.empty() || entry < 0 || entry >= static_cast<int>(list.Rows.size())) return {};
  const ShaftMaterialRow& row = list.Rows[static_cast<size_t>(entry)];
  const bool engineering = data.UnitSystem != 0;
  struct Pair {
    const char* caption;
    // Refers to the text inside the model, so a Pair must not outlive the data passed in.
    const std::string& data;
    std::string table;
    std::optional<double> boxValue = std::nullopt;  // a table value a material box shows
  };
  auto box = [engineering](const char* caption, const std::string& data, double value) {
    return Pair{caption, data, MaterialBoxText(value, engineering), value};
  };
  std::vector<Pair> pairs = {box("縦弾性係数", data.MatE, row.E), box("横弾性係数", data.MatG, row.G),
                             {"密度", data.MatDensity, NumberText(row.Density)}};
  // Without strengths from the file, those in the model are left over from the data before and say
  // nothing about this material.
  if (withStrengths) {
    pairs.push_back({"記号", data.MatSymbol, row.Symbol});
    pairs.push_back(box("曲げ基準強さ", data.MatStrengthBend, row.StrengthM));
    pairs.push_back(box("せん断基準強さ", data.MatStrengthShear, row.StrengthS));
    pairs.push_back(box("ねじり基準強さ", data.MatStrengthTorsion, row.StrengthT));
  }
  std::vector<DifferingValue> differing;
  for (const Pair& p : pairs) {
    const std::string shown = TrimBlanks(p.data);
    // Numbers compare as numbers ("210000" and "210000.0" are one value);
    // the symbol as text. A file of engineering units written before holds
    // the table's strengths as whole kgf/mm²: the same values.
    const auto number = ParseNumberText(shown);
    const auto tableNumber = ParseNumberText(p.table);
    // A value with a material box is judged by what the box would show, other values as numbers
    // when both texts are numbers, and the rest as trimmed text.
    const bool same = p.boxValue ? IsMaterialBoxText(shown, *p.boxValue, engineering)
                      : number && tableNumber ? *number == *tableNumber
                                              : shown == TrimBlanks(p.table);
    if (!same) differing.push_back({p.caption, shown, p.table});
  }
  return differing;
}

std::string DifferingMaterialText(const ShaftModel& data, const std::vector<DifferingValue>& values) {
  return DifferingValuesText(kShaftMaterialTableNaming, kShaftMaterialFile, "材質", TrimBlanks(data.MatName), values,
                             kDataValuesKept);
}

// The polar moment of area is not stored in the file, so it is derived from the diameters.
// Diameters 20 and 0 give 160000 * pi / 32, about 15708.
double ReadBackSecIp(double diaOut, double diaIn) {
  return (std::pow(diaOut, 4) - std::pow(diaIn, 4)) * kPi / 32;
}

// The order of the items is the file format. The loads go out as F, D, M, T, unlike the order F,
// M, D, T used for the rows of the node table.
void WriteShaftBody(TextWriter& w, const ShaftModel& m, const ShaftShownTexts& shown) {
  const int n = m.NodeCount;
  w.Item(m.UnitSystem).Item(n);
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
    w.Item(m.NodeX[i]).Line(m.NodeSupport[i]);
    w.Item(m.DiaOut[i]).Item(m.DiaIn[i]);
    w.Item(m.LoadF[i]).Item(m.LoadD[i]).Item(m.LoadM[i]).Item(m.LoadT[i]);
    w.Item(m.SecA[i]).Item(m.SecZ[i]).Item(m.SecZp[i]).Item(m.SecI[i]);
  }
  w.Line(shown.Material).Line(shown.Yang).Line(shown.Yoko).Line(shown.Mitudo);
  w.Item(m.SelfWeightOn).Line(m.GravityText);
  w.Line(kV5Marker);
  // One value for each node, the last included, although no element starts there; the reader
  // counts the same way.
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) w.Item(m.LoadE[i]);
  w.Line(shown.Kigou).Line(shown.TuyosaM).Line(shown.TuyosaS).Line(shown.TuyosaT);
  w.Item(m.AccuracyIndex).Line(m.AccuracyText).Item(m.DivSetting);
}

// Fills m in place and leaves alone what the layout at hand does not hold, so the caller decides
// what those fields contain beforehand. strengthsRead, when given, tells whether the strengths
// came from the file.
BodyEnd ReadShaftBody(LineCursor& in, ShaftModel& m, bool* strengthsRead) {
  if (strengthsRead) *strengthsRead = false;
  // What the file leaves out keeps its value, put into the file's units.
  ConvertShaftUnits(m, in.WholeIn(0, 1));
  // The limit keeps the loops below within the model's arrays.
  const int n = in.WholeIn(0, kShaftMaxNodes);
  m.NodeCount = n;
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
    m.NodeX[i] = in.Number();
    m.NodeSupport[i] = in.OneOf({kSupportFree, kSupportSimple, kSupportFixed}, false);
    m.DiaOut[i] = in.Number();
    m.DiaIn[i] = in.Number();
    m.LoadF[i] = in.Number();
    m.LoadD[i] = in.Number();
    m.LoadM[i] = in.Number();
    m.LoadT[i] = in.Number();
    m.SecA[i] = in.Number();
    m.SecZ[i] = in.Number();
    m.SecZp[i] = in.Number();
    m.SecI[i] = in.Number();
    m.SecIp[i] = ReadBackSecIp(m.DiaOut[i], m.DiaIn[i]);
  }
  m.MatName = in.Text();
  if (in.AtEnd()) {
    // The oldest layout ends here; the title and comment stay.
    m.MatE.clear();
    // Only the name was read. The other material texts keep their earlier values, and the empty
    // MatE tells the material checks not to take them for the file's own.
    return BodyEnd::FileEnds;
  }
  m.MatE = in.BoxText();
  m.MatG = in.BoxText();
  m.MatDensity = in.BoxText();
  m.SelfWeightOn = in.WholeIn(0, 1);
  m.GravityText = in.BoxText();
  // Only peeked at, so that a line other than the marker is left unread for whatever follows the
  // body.
  if (!in.AtEnd() && TrimBlanks(in.Peek()) == kV5Marker) {
    in.Line();
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) m.LoadE[i] = in.Number();
    m.MatSymbol = in.Text();
    m.MatStrengthBend = in.BoxText();
    m.MatStrengthShear = in.BoxText();
    m.MatStrengthTorsion = in.BoxText();
    if (strengthsRead) *strengthsRead = true;
    // An index into the accuracy choices, hence the upper limit of one less than their number.
    m.AccuracyIndex = in.WholeIn(0, kShaftAccuracyChoices - 1);
    m.AccuracyText = in.TrimmedValue();
    m.DivSetting = in.WholeIn(kDivSettingRange);
  }
  return BodyEnd::Full;
}

// Composes the same body as WriteDataFile, so the text matches what a save would put there.
std::string ShaftDataFile::Compose(const std::string& fileName, const std::string& comment) const {
  const ShaftShownTexts shown = Shown();
  return ComposeDataFile(
      ShaftDataKind(), fileName, comment,
      [&](TextWriter& w, bool) { WriteShaftBody(w, model_, shown); }, report_.Title,
      report_.Comment);
}

bool ShaftDataFile::WriteDataFile(const std::string& folder, std::string& name,
                                  const std::string& comment, FileForm form) const {
  const ShaftShownTexts shown = Shown();
  return WriteDataFileFrame(
      ShaftDataKind(), folder, name, comment,
      [&](TextWriter& w, bool) { WriteShaftBody(w, model_, shown); }, report_.Title,
      report_.Comment, form);
}

// Changes nothing in this object. The model starts as a copy of the current one, so that settings
// an older layout leaves out keep their values, while the node and element slots are emptied
// first.
std::optional<PreparedData> ShaftDataFile::Prepare(const std::string& folder, std::string& name) {
  auto data = std::make_shared<ShaftModel>(model_);
  // The rows read hold only what the file gives them: none of the data it
  // replaces is left in a node or element slot, also where an older layout
  // stores no element loads.
  data->NodeCount = 0;
  // With the count at 0 this empties every slot.
  ClearSlotsPastCount(*data);
  bool strengthsRead = false;
  const auto frame = ReadDataFileFrame(ShaftDataKind(), folder, name, [&](LineCursor& in, bool) {
    return ReadShaftBody(in, *data, &strengthsRead);
  });
  // The copy is dropped here and the current data stays.
  if (!frame) return std::nullopt;
  PreparedData prepared;
  prepared.Memo = frame->Memo;
  // Judged on the data just read, before it is committed, so that the message is ready while the
  // old data still stands.
  const MaterialOfData material = MaterialOf(*data, strengthsRead);
  prepared.MissingRows = material.Said;
  const bool ownMaterial = material.Own;
  // Shares ownership of the new model and keeps its own copy of the frame, as both are needed
  // after Prepare has returned. It also holds this, so the object must still exist when the commit
  // runs.
  prepared.Commit = [this, data, frame = *frame, ownMaterial]() {
    model_ = *data;
    ownMaterialRead_ = ownMaterial;
    // A file without a report part leaves the present title and comment.
    if (frame.HasReport) {
      report_.Title = frame.Title;
      report_.Comment = frame.Comment;
    }
    // Comes last, so that the callback finds the model, the material flag and the report already
    // replaced.
    if (AfterRead) AfterRead();
  };
  return prepared;
}

// Without a list to ask, nothing is said and the material does not count as the data's own.
// Otherwise it is the data's own when it is unlisted but has values, or when at least one value
// differs from the table.
ShaftDataFile::MaterialOfData ShaftDataFile::MaterialOf(const ShaftModel& data, bool strengthsRead) const {
  if (!MaterialList) return {};
  const ShaftMaterialList list = MaterialList();
  const std::vector<DifferingValue> differing = DifferingMaterialValues(data, list, strengthsRead);
  return {MissingRowsText(UnlistedMaterial(data, list)) + DifferingMaterialText(data, differing),
          KeepsUnlistedMaterial(data, list.Entries) || !differing.empty()};
}

// Makes the same check for data already in the model, strengths included. The flag is set before
// show runs, and the message follows once the display is up to date.
void ShaftDataFile::TakeMaterialAsRead(const std::function<void()>& show) {
  const MaterialOfData material = MaterialOf(model_, true);
  ownMaterialRead_ = material.Own;
  if (show) show();
  notice_.Tell(material.Said, ReadPath::Opened);
}

// A failed Prepare hands on an empty result, so CommitOpened deals with both outcomes.
bool ShaftDataFile::ReadDataFile(const std::string& folder, std::string& name,
                                 std::string& comment) {
  auto prepared = Prepare(folder, name);
  return CommitOpened(prepared, comment, notice_);
}

DataFileAccess ShaftDataFile::Access() { return DataFileAccessOf(*this, notice_); }

}  // namespace zel
