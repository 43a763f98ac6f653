#include "gear/files/gear_settings.h"

#include <cmath>
#include <limits>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"
#include "gear/files/gear_data_file.h"
#include "gear/core/gear_materials.h"
#include "gear/core/gear_math.h"

namespace zel {

void GearSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeGearSettings(const GearSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const StartUpState& su = st.StartUp;
  const GearInputs& in = s.Inputs;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top).Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  // The module and the shifts as their boxes hold them ("2.50", a blank, a
  // sign or a point on its way to a number), which the next start shows
  // again; the tooth numbers' boxes hold whole numbers alone.
  w.Text(in.Pair[0]);
  w.Number(std::floor(gear::BoxNumber(in.Pair[1]))).Number(std::floor(gear::BoxNumber(in.Pair[2])));
  w.Text(in.Pair[3]).Text(in.Pair[4]);
  w.Whole(s.GearView);
  w.Text(in.Width[0]).Text(in.Width[1]).Text(in.Relief[0]).Text(in.Relief[1]).Text(in.Speed);
  w.Whole(in.Mat[0]).Whole(in.Mat[1]);
  w.Whole(in.Kamiai).Whole(in.KajuHoko).Whole(in.Kafuka1).Whole(in.Kafuka2).Whole(in.Seido);
  w.Whole(in.Dounendo).Whole(in.Arasa);
  w.Text(in.SF).Text(in.SH);
  w.Whole(in.JunkatuN).Whole(in.OndoN);
  w.Text(in.DistHosei);
  w.Whole(s.DrawMode).Whole(s.Hasaki).Whole(s.Pitch);
  for (size_t i = 0; i < 3; ++i) w.Text(su.LayerNames[i]).Text(su.LayerColors[i]);
  WriteReportBlock(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  ReportTailReserved reserved = s.Reserved;
  reserved.Text = in.Siji ? std::to_string(SupportLineValue(in.Siji)) : std::string();
  if (in.Pins) reserved.Text += ";" + PinsLine(*in.Pins);
  WriteReportTail(w, rs, reserved);
  return w.Content();
}

bool SaveGearSettings(const GearSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kGearSettingsFile, ComposeGearSettings(s, st));
}

namespace {

// The last index of one of the strength lists, none of which has an entry
// for nothing chosen: a line holds one of its entries, as the data file's.
int LastIndexOf(const std::vector<std::string>& list) { return static_cast<int>(list.size()) - 1; }

void ReadGearLines(SettingsLines& in, GearSettings& s, ProgramState& st, std::optional<int> materialRows) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  GearInputs& d = s.Inputs;
  ReadSettingsHead(in, s, rs);
  in.DataSet([&] {
    using Shown = std::optional<std::string>;
    // A tooth number is what its box holds (kTeethRange, as the data file
    // reads it): a fraction is no tooth number, not one rounded to its
    // neighbour.
    Shown (*teeth)(double) = [](double z) -> Shown {
      if (!kTeethRange.Holds(z)) return std::nullopt;
      return DisplayNumberText(z);
    };
    in.NumberBox(d.Pair[0]);
    in.Number(d.Pair[1], teeth);
    in.Number(d.Pair[2], teeth);
    in.NumberBox(d.Pair[3]);
    in.NumberBox(d.Pair[4]);
    in.Choice(s.GearView, GearSettings::kGearViewChoices);
    in.NumberBox(d.Width[0]);
    in.NumberBox(d.Width[1]);
    in.NumberBox(d.Relief[0]);
    in.NumberBox(d.Relief[1]);
    in.NumberBox(d.Speed);
    // A row of the material table (from 1), as the window selects one; a
    // table without rows (or none: the window then ends) cannot say, and the
    // row is kept as written.
    for (int& row : d.Mat) {
      if (materialRows) {
        in.Whole(row, 1, *materialRows);
      } else {
        in.Whole(row, -32768, 32767);
      }
    }
    in.Whole(d.Kamiai, 0, LastIndexOf(gear::kKamiaiList));
    in.Whole(d.KajuHoko, 0, LastIndexOf(gear::kKajuHokoList));
    in.Whole(d.Kafuka1, 0, LastIndexOf(gear::kKafuka1List));
    in.Whole(d.Kafuka2, 0, LastIndexOf(gear::kKafuka2List));
    in.Whole(d.Seido, 0, LastIndexOf(gear::kSeidoList));
    in.Whole(d.Dounendo, 0, LastIndexOf(gear::kDounendoList));
    in.Whole(d.Arasa, 0, LastIndexOf(gear::kArasaList));
    in.NumberBox(d.SF);
    in.NumberBox(d.SH);
    in.Whole(d.JunkatuN, 0, LastIndexOf(gear::kJunkatuNList));
    in.Whole(d.OndoN, 0, LastIndexOf(gear::kOndoNList));
    in.NumberBox(d.DistHosei);
  });
  in.Choice(s.DrawMode, GearSettings::kGearDrawModeChoices);
  in.Flag(s.Hasaki);
  in.Flag(s.Pitch);
  for (size_t i = 0; i < 3; ++i) {
    in.Text(su.LayerNames[i]);
    in.Text(su.LayerColors[i]);
  }
  ReadReportBlock(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  // The whole tail is read, so that a comment of any length comes back whole.
  ReadReportTail(in, rs, s.Reserved, std::numeric_limits<int>::max());
}

// The support method and the pins typed of a last run taken, from the
// reserved text line as the tail gave it ("4", "4;3.5;3.4068"): an older
// file's empty line (or one of another hand) says none, and the start's
// stay.
void TakeSupport(GearSettings& s, bool lastRunKept) {
  if (!lastRunKept) return;
  const std::string& text = s.Reserved.Text;
  const size_t pins = text.find(';');
  if (pins != std::string::npos) s.Inputs.Pins = PinsOfLine(text.substr(pins + 1));
  const auto value = WrittenWhole(TrimBlanks(text.substr(0, pins)));
  if (!value || *value < 1 || *value > static_cast<int>(gear::kSijiList.size())) return;
  s.Inputs.Siji = SupportOfLineValue(*value);
}

}  // namespace

std::optional<int> GearMaterialRows(const std::optional<gear::MaterialTable>& table) {
  if (!table || table->Count() == 0) return std::nullopt;
  return table->Count();
}

std::optional<int> GearMaterialRowsAt(const std::string& workPath) {
  return GearMaterialRows(gear::ReadMaterialTable(workPath));
}

SettingsNotes ApplyGearSettings(const std::vector<std::string>& lines, GearSettings& s, ProgramState& st,
                                std::optional<int> materialRows, const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadGearLines(in, s, st, materialRows); }, badLines);
  TakeSupport(s, notes.LastRunKept);
  return notes;
}

bool ReadGearSettings(GearSettings& s, ProgramState& st, std::optional<int> materialRows) {
  const bool lastRun = ReadSettingsFile(st.StartUp.WorkPath, kGearSettingsFile,
                                        [&](SettingsLines& in) { ReadGearLines(in, s, st, materialRows); });
  TakeSupport(s, lastRun);
  return lastRun;
}

bool ReadGearSettings(GearSettings& s, ProgramState& st) {
  return ReadGearSettings(s, st, GearMaterialRowsAt(st.StartUp.WorkPath));
}

}  // namespace zel
