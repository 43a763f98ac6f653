// The gear window's data: its inputs as the data file and the settings file
// hold them, reading and writing data files, the settings file, new data,
// and undo and redo of every input.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <utility>

#include "common/ui/flex_grid.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/window_glue.h"
#include "gear/app/gear1.h"
#include "gear/core/gear_math.h"
#include "gear/files/gear_undo.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kNewTitle = "データ消去";
constexpr const char* kNewQuestion = "現設定データを消去してもよろしいですか？";

// The list index of an undo value; a value the list does not have selects nothing.
void SelectIndex(QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

// Rounds to the nearest whole number instead of cutting off. The "-1" recorded for a list with
// nothing selected comes back as -1, which SelectIndex turns into no selection again.
int WholeOf(const std::string& value) { return static_cast<int>(std::lround(gear::BoxNumber(value))); }

}  // namespace

// Inputs are addressed by item number alone, so the lambdas ignore the second number; RecordUndo
// below passes 0 for it.
UndoHooks Gear1::MakeUndoHooks() {
  UndoHooks h;
  h.PutBack = PutBackInPlace(this, [this](int item, int, const std::string& value, char) { PutBack(item, value); });
  h.Text = [this](int item, int) { return UndoText(item); };
  h.Data = File.Access();
  FillUndoHooks(h, Memory);
  return h;
}

DocumentCommands Gear1::MakeDocument(ProgramState& st) {
  // The variables are handed over as addresses into this window and into st, and the hooks capture
  // this, so both must outlive the returned commands.
  DocumentVariables vars{&DataChanged, &Settings.DataFolder, &DataFolder, &st.Report.ReportSettings.OutFileName,
                         &st.Report.ReportSettings};
  DocumentHooks hooks = WindowDocumentHooks({.Window = this,
                                              .Undo = &Undo,
                                              .ResetData =
                                                  [this] {
                                                    // ResetData holds back both calculations while it
                                                    // empties the boxes, so the geometry has to run once
                                                    // afterwards to bring results and picture into line.
                                                    ResetData();
                                                    CalcGearGeometry();
                                                  },
                                              .FirstTab = &Tab1,
                                              .Memory = &Memory,
                                              .MemoryView = &FrmMemory});
  hooks.SaveSettings = [this] { return SaveSettings(); };
  ReadWriteThrough(hooks, File);
  return DocumentCommands(GearDataKind(), vars, hooks, NewDataTexts{kNewTitle, kNewQuestion, {}});
}

// ---- inputs ---------------------------------------------------------------------

GearInputs Gear1::CurrentInputs() const {
  // Box contents are taken as text, not as numbers, so an entry comes back exactly as typed.
  GearInputs in;
  for (size_t i = 0; i < 5; ++i) in.Pair[i] = S(DatTxt[i]->text());
  for (size_t i = 0; i < 2; ++i) {
    in.Width[i] = S(TxtB[i]->text());
    in.Relief[i] = S(TxtC[i]->text());
  }
  in.Speed = S(TxtN->text());
  in.Mat = MatIndex;
  in.Kamiai = ComboIndex[kComboKamiai];
  in.KajuHoko = ComboIndex[kComboKajuHoko];
  in.Kafuka1 = ComboIndex[kComboKafuka1];
  in.Kafuka2 = ComboIndex[kComboKafuka2];
  in.Seido = ComboIndex[kComboSeido];
  in.Dounendo = ComboIndex[kComboDounendo];
  in.Arasa = ComboIndex[kComboArasa];
  in.SF = S(TxtSF->text());
  in.SH = S(TxtSH->text());
  in.JunkatuN = ComboIndex[kComboJunkatuN];
  in.OndoN = ComboIndex[kComboOndoN];
  in.DistHosei = S(TxtDistHosei->text());
  in.Siji = ComboIndex[kComboSiji];
  const std::array<std::string, 2> pins{S(TxtOverPin[0]->text()), S(TxtOverPin[1]->text())};
  // Pins equal to the ones the geometry supplied are left out. One differing pin is enough to
  // store both.
  if (pins != GeometryPins()) in.Pins = pins;
  return in;
}


// Has to follow the geometry run: it replaces the ideal pins that run put into the boxes, and the
// pin handler writes its measurement into that run's results.
void Gear1::PutTypedPins(const GearInputs& in) {
  if (!in.Pins) return;
  // As the data held them: no step of their own, the measurements of the
  // pins recomputed.
  const int recording = std::exchange(ChangeGuard0(), 0);
  for (size_t i = 0; i < 2; ++i) {
    if (S(TxtOverPin[i]->text()) != (*in.Pins)[i]) TxtOverPin[i]->setText(Q((*in.Pins)[i]));
  }
  ChangeGuard0() = recording;
}

void Gear1::ApplyInputs(const GearInputs& in) {
  // The assignments fire the change handlers: they neither calculate nor
  // record; the geometry runs once at the end.
  const int guard = ChangeGuard1();
  // ChangeGuard0 would not do here: DatTxt_Change sets it back to -1 at the end of each outermost
  // run, so recording would be on again after the first pair box.
  ChangeGuard1() = 0;
  // Besides the geometry, this flag stops DrawGears, so no picture is drawn from a half-assigned
  // pair.
  SkipGeometry = 1;
  SkipStrength = 1;
  for (size_t i = 0; i < 5; ++i) DatTxt[i]->setText(Q(in.Pair[i]));
  for (size_t i = 0; i < 2; ++i) {
    TxtB[i]->setText(Q(in.Width[i]));
    TxtC[i]->setText(Q(in.Relief[i]));
  }
  TxtN->setText(Q(in.Speed));
  for (size_t g = 0; g < 2; ++g) MatIndex[g] = gear::UsableMaterialRow(in.Mat[g], Materials);
  TxtSF->setText(Q(in.SF));
  TxtSH->setText(Q(in.SH));
  TxtDistHosei->setText(Q(in.DistHosei));
  // The order must match the kCombo constants, because the loop below uses the position as the
  // index into Combo. Data without a Siji value leaves that list as it is.
  const int indexes[kGearComboCount] = {in.Kamiai, in.KajuHoko, in.Kafuka1,  in.Kafuka2,  in.Seido,
                                        in.Dounendo, in.Arasa, in.Siji.value_or(ComboIndex[kComboSiji]),
                                        in.JunkatuN, in.OndoN};
  for (size_t k = 0; k < kGearComboCount; ++k) SelectIndex(Combo[k], indexes[k]);
  // The tooth shift list is not part of GearInputs, so it goes back to its first entry.
  ComboZurasi->setCurrentIndex(0);
  // MatIndex is a plain array whose assignment fires no handler, so the grid rows are refreshed by
  // hand.
  ShowMaterialRow(0);
  ShowMaterialRow(1);
  // Both flags are released before the call: CalcGearGeometry returns at once while SkipGeometry
  // is 1, and with Tab1 beyond page 1 it goes on to the strength rating, which SkipStrength would
  // stop.
  SkipStrength = 0;
  SkipGeometry = 0;
  CalcGearGeometry();
  PutTypedPins(in);
  ChangeGuard1() = guard;
}

bool Gear1::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return File.WriteDataFile(folder, name, comment);
}

bool Gear1::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  return File.ReadDataFile(folder, name, comment);
}

bool Gear1::SaveSettings() {
  StoreWindowPlace(Settings, WindowPlaceTwips(this));
  Settings.Inputs = CurrentInputs();
  // The view choices and the two check boxes are kept in the settings only; CurrentInputs does not
  // carry them.
  Settings.GearView = GearView;
  Settings.DrawMode = DrawMode;
  Settings.Hasaki = ChkHasaki->isChecked() ? 1 : 0;
  Settings.Pitch = ChkPitch->isChecked() ? 1 : 0;
  return SaveGearSettings(Settings, st_);
}

// Resets only the pair, widths, reliefs, speed and distance correction. Materials, safety factors
// and the strength lists keep their values, and the caller runs the geometry.
void Gear1::ResetData() {
  SkipGeometry = 1;
  SkipStrength = 1;
  for (QLineEdit* box : DatTxt) box->clear();
  for (QLineEdit* box : {TxtB[0], TxtB[1], TxtC[0], TxtC[1], TxtN, TxtDistHosei}) box->setText("0");
  Tab1->setCurrentIndex(0);
  ComboZurasi->setCurrentIndex(0);
  setWindowTitle(Q(kGearCaption));
  SkipStrength = 0;
  SkipGeometry = 0;
}

// ---- undo ------------------------------------------------------------------------

void Gear1::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  Undo.RecordUndo(item, 0, oldText, newText);
}

void Gear1::UndoRedo(char direction) { Undo.UndoRedo(direction); }

// The numbers must agree with those the change handlers record: DatTxt_Change records index + 1,
// so box 2 is item 3 and comes back here as DatTxt[2]. Null means the item is no text box, and
// callers go on to the lists and the other items.
QLineEdit* Gear1::UndoBox(int item) const {
  if (item >= kGearItemModule && item <= 5) return DatTxt[static_cast<size_t>(item - 1)];
  if (item == 7 || item == 8) return TxtOverPin[static_cast<size_t>(item - 7)];
  if (item == 9 || item == 10) return TxtB[static_cast<size_t>(item - 9)];
  if (item == 11 || item == 12) return TxtC[static_cast<size_t>(item - 11)];
  if (item == kGearItemSpeed) return TxtN;
  if (item == kGearItemSF) return TxtSF;
  if (item == kGearItemSH) return TxtSH;
  if (item == kGearItemDistHosei) return TxtDistHosei;
  return nullptr;
}

// kGearComboItems runs parallel to Combo, so a position found in one is valid in the other.
QComboBox* Gear1::UndoCombo(int item) const {
  for (size_t k = 0; k < kGearComboCount; ++k) {
    if (kGearComboItems[k] == item) return Combo[k];
  }
  return nullptr;
}

void Gear1::PutBack(int item, const std::string& value) {
  // The pages are switched first, so that the box or list is on show when it takes the focus. A
  // negative page leaves that tab alone.
  const GearUndoPages pages = GearUndoPagesOf(item);
  if (pages.Tab1 >= 0) Tab1->setCurrentIndex(pages.Tab1);
  if (pages.Tab2 >= 0) Tab2->setCurrentIndex(pages.Tab2);
  if (QLineEdit* box = UndoBox(item)) {
    // Only the text is set here; recalculating is left to the box's change handler.
    box->setText(Q(value));
    box->setFocus();
    return;
  }
  switch (item) {
    case kGearItemTab1:
      Tab1->setCurrentIndex(WholeOf(value));
      return;
    case kGearItemTab2:
      Tab2->setCurrentIndex(WholeOf(value));
      return;
    case 15:
    case 16: {
      const int g = item - 15;
      // No input widget stands behind a material row, so the display and the rating are updated
      // here explicitly.
      MatIndex[static_cast<size_t>(g)] = WholeOf(value);
      ShowMaterialRow(g);
      CalcGearStrength();
      return;
    }
    case kGearItemCandidate: {
      // Reverses PairTexts. The fields count from 1: "2;20;40;0;0" gives fields[1] = "2" for
      // DatTxt[0] and fields[5] = "0" for DatTxt[4].
      std::string rest = value;
      const auto fields = SplitFields(rest, ";", 5);
      for (size_t i = 0; i < 5; ++i) DatTxt[i]->setText(Q(fields[i + 1]));
      return;
    }
    default:
      break;
  }
  if (QComboBox* combo = UndoCombo(item)) {
    SelectIndex(combo, WholeOf(value));
    combo->setFocus();
  }
}

// The counterpart of PutBack: each text must have the form PutBack reads for the same item, and a
// new item needs a case in both. An unknown item gives nullopt, which differs from an empty box.
std::optional<std::string> Gear1::UndoText(int item) const {
  if (const QLineEdit* box = UndoBox(item)) return S(box->text());
  if (const QComboBox* combo = UndoCombo(item)) return std::to_string(combo->currentIndex());
  switch (item) {
    case kGearItemTab1:
      return std::to_string(Tab1->currentIndex());
    case kGearItemTab2:
      return std::to_string(Tab2->currentIndex());
    case 15:
    case 16:
      return std::to_string(MatIndex[static_cast<size_t>(item - 15)]);
    case kGearItemCandidate:
      // All five pair boxes form one value, since applying a candidate is a single step.
      return PairTexts();
    default:
      return std::nullopt;
  }
}

}  // namespace zel
