#include "gear/files/gear_data_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "common/format.h"
#include "common/message_style.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gear/core/gear_materials.h"
#include "gear/core/gear_math.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Every list of the window always shows one of its entries.
int ListIndex(LineCursor& in, const std::vector<std::string>& list) {
  return in.WholeIn(0, static_cast<int>(list.size()) - 1);
}

// A row of the material table, counted from 1; one the table lacks is
// taken as its first row where it is used (TakeListedMaterials).
int MaterialRow(LineCursor& in) { return in.WholeIn(1, 32767); }

// The reserved lines after the one that holds the support method: the pair
// boxes' texts (PairTextsLine), the pins typed (PinsLine), two "0".
constexpr int kReservedAfterTexts = 2;

// The pair boxes whose number lines hold a number of any form (m, x1, x2),
// in the order their texts stand on their reserved line.
constexpr std::array<size_t, 3> kTypedPairBoxes = {0, 3, 4};

// What a reserved line holds when it keeps no texts.
constexpr const char* kNoTexts = "0";

// A pair box's text as its number line alone gives it back.
std::string PairTextOfNumber(double value) { return DisplayNumberText(value); }

// Texts joined by ";", which no number box holds.
std::string JoinedTexts(std::span<const std::string> texts) {
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) line += (i ? ";" : "") + texts[i];
  return line;
}

// The `count` texts of a line JoinedTexts wrote, each one a number box could
// hold; nothing for any other line.
std::optional<std::vector<std::string>> SplitTexts(std::string line, size_t count) {
  if (static_cast<size_t>(std::count(line.begin(), line.end(), ';')) != count - 1) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(line, ";", static_cast<int>(count));
  std::vector<std::string> texts(fields.begin() + 1, fields.end());
  for (const std::string& t : texts) {
    if (!NumberBoxCouldHold(t)) return std::nullopt;
  }
  return texts;
}

// The module's and the shifts' texts, kept where their number lines would
// not give one of them back as the box holds it ("2.50", "0.000012", a
// blank or a sign on its way to a number), else kNoTexts.
std::string PairTextsLine(const std::array<std::string, 5>& pair) {
  std::vector<std::string> texts;
  bool kept = false;
  for (size_t box : kTypedPairBoxes) {
    texts.push_back(pair[box]);
    kept = kept || PairTextOfNumber(gear::BoxNumber(pair[box])) != pair[box];
  }
  return kept ? JoinedTexts(texts) : kNoTexts;
}

// The pair boxes' texts from their reserved line: each kept text must hold
// the number of its line (`numbers`, at `lines`), as written; a file edited
// by hand to another number, or a line moved here, is named.
void TakePairTexts(LineCursor& in, std::array<std::string, 5>& pair, const std::array<double, 5>& numbers,
                   const std::array<size_t, 5>& lines) {
  const std::string line = TrimBlanks(in.Value());
  if (line == kNoTexts) return;
  const auto texts = SplitTexts(line, kTypedPairBoxes.size());
  bool fits = texts.has_value();
  for (size_t k = 0; fits && k < kTypedPairBoxes.size(); ++k) {
    fits = NumberText(gear::BoxNumber((*texts)[k])) == NumberText(numbers[kTypedPairBoxes[k]]);
  }
  if (!fits) {
    std::string where;
    for (size_t box : kTypedPairBoxes) where += (where.empty() ? "" : "・") + std::to_string(lines[box]);
    in.Refuse("0か" + where + "行目と同じ値を「;」で区切ったもの");
  }
  for (size_t k = 0; k < kTypedPairBoxes.size(); ++k) pair[kTypedPairBoxes[k]] = (*texts)[k];
}

}  // namespace

std::string PinsLine(const std::array<std::string, 2>& pins) { return JoinedTexts(pins); }

std::optional<std::array<std::string, 2>> PinsOfLine(const std::string& line) {
  const auto texts = SplitTexts(TrimBlanks(line), 2);
  if (!texts) return std::nullopt;
  return std::array<std::string, 2>{(*texts)[0], (*texts)[1]};
}

int SupportLineValue(const std::optional<int>& siji) { return siji ? *siji + 1 : 0; }

std::optional<int> SupportOfLineValue(int value) {
  if (value == 0) return std::nullopt;
  return value - 1;
}

std::string SupportKeptText(int siji) {
  const bool listed = siji >= 0 && siji < static_cast<int>(gear::kSijiList.size());
  return "データに歯車の支持方法がありません．今の「" +
         (listed ? gear::kSijiList[static_cast<size_t>(siji)] : std::string()) + "」のままにしました．";
}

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
  // The previous layout has no reserved lines, and so no place for it.
  if (previousLayout) return;
  w.Item(static_cast<double>(SupportLineValue(in.Siji)));
  w.Line(PairTextsLine(in.Pair));
  w.Line(in.Pins ? PinsLine(*in.Pins) : kNoTexts);
  for (int i = 0; i < kReservedAfterTexts; ++i) w.Line("0");
}

BodyEnd ReadGearBody(LineCursor& in, GearInputs& d, bool previousLayout) {
  // The number lines of m, x1 and x2 and where they stand, for the texts the
  // reserved lines keep.
  std::array<double, 5> numbers{};
  std::array<size_t, 5> lines{};
  numbers[0] = in.Number();
  lines[0] = in.Position();
  d.Pair[0] = PairTextOfNumber(numbers[0]);
  // Lines 5 to 8 hold the boxes' texts; a number shows in the boxes' form.
  for (size_t i = 1; i <= 4; ++i) {
    const std::string text = i <= 2 ? in.BoxText(kTeethRange) : in.BoxText();
    const auto v = ParseNumberText(text);
    d.Pair[i] = v ? PairTextOfNumber(*v) : text;
    numbers[i] = v.value_or(0);
    lines[i] = in.Position();
  }
  d.Width[0] = in.BoxText();
  d.Width[1] = in.BoxText();
  d.Relief[0] = in.BoxText();
  d.Relief[1] = in.BoxText();
  d.Speed = in.BoxText();
  d.Mat[0] = MaterialRow(in);
  d.Mat[1] = MaterialRow(in);
  d.Kamiai = ListIndex(in, gear::kKamiaiList);
  d.KajuHoko = ListIndex(in, gear::kKajuHokoList);
  d.Kafuka1 = ListIndex(in, gear::kKafuka1List);
  d.Kafuka2 = ListIndex(in, gear::kKafuka2List);
  d.Seido = ListIndex(in, gear::kSeidoList);
  d.Dounendo = ListIndex(in, gear::kDounendoList);
  d.Arasa = ListIndex(in, gear::kArasaList);
  d.SF = in.BoxText();
  d.SH = in.BoxText();
  d.JunkatuN = ListIndex(in, gear::kJunkatuNList);
  d.OndoN = ListIndex(in, gear::kOndoNList);
  d.DistHosei = in.BoxText();
  d.Siji = std::nullopt;
  d.Pins = std::nullopt;
  if (!previousLayout) {
    d.Siji = SupportOfLineValue(in.WholeIn(0, static_cast<int>(gear::kSijiList.size())));
    TakePairTexts(in, d.Pair, numbers, lines);
    const std::string pins = TrimBlanks(in.Value());
    if (pins != kNoTexts) {
      d.Pins = PinsOfLine(pins);
      if (!d.Pins) in.Refuse("0か2つのピン径を「;」で区切ったもの");
    }
    for (int i = 0; i < kReservedAfterTexts; ++i) in.Reserved();
  }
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
  if (loaded.Status != DataFileStatus::Read) {
    ShowDataFileFailure(GearDataKind(), loaded.Status, name, loaded.Fault);
    return std::nullopt;
  }
  const DataFileFrame frame = *loaded.Frame;
  PreparedData prepared;
  prepared.Memo = frame.Memo;
  prepared.MissingRows = MissingRowsText(TakeListedMaterials(*data, MaterialCount ? MaterialCount() : 0));
  if (!data->Siji) {
    const int kept = Inputs ? Inputs().Siji.value_or(0) : 0;
    data->Siji = kept;
    if (!prepared.MissingRows.empty()) prepared.MissingRows += "\r\n";
    prepared.MissingRows += SupportKeptText(kept);
  }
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
