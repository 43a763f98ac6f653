// The gear window's inputs and calculations: the pair boxes with their
// normalising, the strength boxes and lists, the over-pin boxes, the tabs,
// the assistants and dialogs, and how the geometry and the rating are shown.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>


#include "common/format.h"
#include "common/message_style.h"
#include "common/output_files.h"
#include "common/textio.h"
#include "common/ui/flex_grid.h"
#include "common/ui/hourglass.h"
#include "common/ui/layset_dialog.h"
#include "frame/ui/output_runner.h"
#include "gear/outputs/gear_drawing_output.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "gear/app/gear1.h"
#include "gear/app/gear_dialogs.h"
#include "gear/core/gear_math.h"
#include "gear/files/gear_undo.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kTutorial = "tut_html/pdf/zel8_tut_gear.pdf";

static_assert(std::size(kGearComboItems) == kGearComboCount);

// A tooth number held as a 32-bit whole number.
std::int32_t WholeTeeth(const std::string& text) {
  const double v = std::floor(gear::BoxNumber(text));
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

}  // namespace

// ---- the pair boxes --------------------------------------------------------------

void Gear1::DatTxt_Change(int index) {
  // An assignment below runs this handling again for the same box; only the
  // outermost run switches recording back on and records the change, so that
  // one edit is one undo step.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } nest(datTxtDepth_);
  const bool outermost = datTxtDepth_ == 1;
  // The geometry puts the ideal pins into the pin boxes: the step keeps the
  // pins they held.
  std::optional<InputWatch> pins;
  if (outermost) pins.emplace(WatchPins());
  if (outermost) ChangeGuard0() = 0;
  View.ViewScale = 1.0;
  View.ViewPanX = View.ViewPanY = 0;
  QLineEdit* box = DatTxt[static_cast<size_t>(index)];
  if (index == 1 || index == 2) {
    if (box->text().size() > 4) box->setText(Q(NumberText(kTeethRange.Most)));
    const std::string whole = NumberText(std::floor(gear::BoxNumber(S(box->text()))));
    if (S(box->text()) != whole) box->setText(Q(whole));
  }
  for (QLabel* l : RLbl0) l->clear();
  for (QLineEdit* pin : TxtOverPin) pin->clear();
  geometryPins_ = {};
  Pair.teeth = {WholeTeeth(S(DatTxt[1]->text())), WholeTeeth(S(DatTxt[2]->text()))};
  // A sign or a point alone is a number on its way: the pair keeps its
  // value until the box holds one.
  const auto taken = [](const QLineEdit* from, double kept) {
    const std::string text = S(from->text());
    return IsNoNumberText(text) ? kept : gear::BoxNumber(text);
  };
  Pair.shift = {taken(DatTxt[3], Pair.shift[0]), taken(DatTxt[4], Pair.shift[1])};
  Pair.module = taken(DatTxt[0], Pair.module);
  CalcGearGeometry();
  DataChanged = 1;
  if (!outermost) return;
  ChangeGuard0() = -1;
  Undo.RecordUndo({index + 1, 0, UndoOldText, S(box->text())}, pins->Changes());
}

void Gear1::DatTxt_KeyPress(int index, int& KeyAscii) {
  const int mode = index == 0 ? 2 : index <= 2 ? 0 : 3;
  NumberBox_KeyPress(DatTxt[static_cast<size_t>(index)], mode, KeyAscii);
}

void Gear1::NumberBox_KeyPress(QLineEdit* box, int mode, int& KeyAscii) {
  if (KeyAscii == kKeyCtrlC) {
    platform().SetClipboardText(S(box->text()));
    KeyAscii = 0;
    return;
  }
  if (TakeNumberPaste(box, KeyAscii, mode, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, mode, st_.StartUp.KeyLimit);
  UndoOldText = S(box->text());
}

// ---- the strength boxes and lists --------------------------------------------------

void Gear1::TxtB_Change(int index) {
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemWidth + index, UndoOldText, S(TxtB[static_cast<size_t>(index)]->text()));
}

void Gear1::TxtC_Change(int index) {
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemRelief + index, UndoOldText, S(TxtC[static_cast<size_t>(index)]->text()));
}

void Gear1::TxtN_Change() {
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemSpeed, UndoOldText, S(TxtN->text()));
}

void Gear1::TxtSF_Change() {
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemSF, UndoOldText, S(TxtSF->text()));
}

void Gear1::TxtSH_Change() {
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemSH, UndoOldText, S(TxtSH->text()));
}

void Gear1::Combo_Click(int combo) {
  const size_t k = static_cast<size_t>(combo);
  const std::string old = std::to_string(ComboIndex[k]);
  ComboIndex[k] = Combo[k]->currentIndex();
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearComboItems[k], old, std::to_string(ComboIndex[k]));
}

void Gear1::Tab1_Click(int previousTab) {
  // The geometry writes its pins into pin boxes left empty: the step keeps
  // what they held, so that its undo gives it back.
  const InputWatch pins = WatchPins();
  CalcGearGeometry();
  Undo.RecordUndo({kGearItemTab1, 0, std::to_string(previousTab), std::to_string(Tab1->currentIndex())},
                  pins.Changes());
}

InputWatch Gear1::WatchPins() {
  std::vector<WatchedInput> boxes;
  for (int i = 0; i < 2; ++i) {
    boxes.push_back({kGearItemOverPin + i, 0, [this, i] { return S(TxtOverPin[static_cast<size_t>(i)]->text()); }});
  }
  return InputWatch(std::move(boxes));
}

void Gear1::Tab2_Click(int previousTab) {
  RecordUndo(kGearItemTab2, std::to_string(previousTab), std::to_string(Tab2->currentIndex()));
}

void Gear1::BtnGetSunpou_Click(int index) {
  const char* labels[] = {"小歯車 歯幅(mm)", "大歯車 歯幅(mm)", "小歯車 歯面逃がし(mm)", "大歯車 歯面逃がし(mm)"};
  QLineEdit* box = index < 2 ? TxtB[static_cast<size_t>(index)] : TxtC[static_cast<size_t>(index - 2)];
  RunAssistButton(AssistContextOf(st_), {AssistantKind::Length, labels[index], gear::BoxNumber(S(box->text())), 0},
                  box, UndoOldText, this);
}

void Gear1::BtnKaisetu_Click() {
  GearKaisetu dialog(this);
  RunModal(dialog);
}

void Gear1::BtnModule_Click() {
  GearModule dialog(this);
  RunModal(dialog);
}

void Gear1::MnuTutorial_Click() { OpenTutorial(st_.StartUp.AppPath, kTutorial); }
void Gear1::MnuTutorialKyotu_Click() { OpenTutorial(st_.StartUp.AppPath, kCommonTutorial); }

// ---- candidates --------------------------------------------------------------------

void Gear1::SetPairTexts(const std::array<std::string, 5>& texts) {
  for (size_t i = 0; i < 5; ++i) {
    if (S(DatTxt[i]->text()) != texts[i]) DatTxt[i]->setText(Q(texts[i]));
  }
}

std::string Gear1::PairTexts() const {
  std::string joined;
  for (size_t i = 0; i < 5; ++i) joined += (i ? ";" : "") + S(DatTxt[i]->text());
  return joined;
}

void Gear1::BtnSeleZ_Click() {
  const std::string old = PairTexts();
  GearSelZ dialog(st_, Pair, Geometry.centreDistA, this);
  RunModal(dialog);
  // Left without 確定 (キャンセル, Escape), the dialog gives nothing: the
  // boxes keep their texts as typed, a sign on its way to a number included,
  // and the pins and the undo list stay as they were.
  if (!dialog.Confirmed) return;
  const gear::GearPairInput p = dialog.Result;
  const InputWatch pins = WatchPins();
  // The box writes and their recalculations record nothing of their own:
  // the whole application is one step.
  ChangeGuard1() = 0;
  SetPairTexts({DisplayNumberText(p.module), std::to_string(p.teeth[0]), std::to_string(p.teeth[1]),
                DisplayNumberText(p.shift[0]), DisplayNumberText(p.shift[1])});
  CalcGearGeometry();
  ChangeGuard0() = -1;
  ChangeGuard1() = -1;
  Undo.RecordUndo({kGearItemCandidate, 0, old, PairTexts()}, pins.Changes());
}

// ---- over-pin ----------------------------------------------------------------------

void Gear1::TxtOverPin_Change(int index) {
  const size_t i = static_cast<size_t>(index);
  const std::string text = S(TxtOverPin[i]->text());
  if (!gear::ApplyOverPinText(Pair, Constants, index, text, Geometry)) {
    RLbl0[44 + i]->clear();
    return;
  }
  RLbl0[44]->setText(Q(Geometry.resultText[44]));
  RLbl0[45]->setText(Q(Geometry.resultText[45]));
  RecordUndo(kGearItemOverPin + index, UndoOldText, text);
}

void Gear1::BtnOverPinReset_Click() {
  const InputWatch pins = WatchPins();
  {
    // Emptied, the boxes take the ideal pins of the geometry run.
    const int recording = std::exchange(ChangeGuard0(), 0);
    for (QLineEdit* pin : TxtOverPin) pin->clear();
    geometryPins_ = {};
    ChangeGuard0() = recording;
  }
  CalcGearGeometry();
  Undo.RecordUndo(pins.Changes());
  FocusPicture();
}

void Gear1::BtnGetSunpouOP_Click(int index) {
  const char* label = index == 0 ? "小歯車 オーバーピン修正値(mm)" : "大歯車 オーバーピン修正値(mm)";
  QLineEdit* box = TxtOverPin[static_cast<size_t>(index)];
  RunAssistButton(AssistContextOf(st_), {AssistantKind::Plain, label, gear::BoxNumber(S(box->text())), 0}, box,
                  UndoOldText, this);
}

// ---- materials ---------------------------------------------------------------------

void Gear1::ShowMaterialRow(int gear) {
  const int row = gear + 1;
  GridMat->SetTextMatrix(row, 0, gear == 0 ? "小歯車" : "大歯車");
  for (int f = 1; f <= gear::kMaterialFields; ++f) {
    GridMat->SetTextMatrix(row, f, Materials.Field(MatIndex[static_cast<size_t>(gear)], f));
  }
  // A table of its title line only: the grid says why no material shows.
  if (Materials.Count() == 0) GridMat->SetTextMatrix(row, 1, gear::kNoMaterialRows);
}

void Gear1::GridMat_Click(int row) {
  const int g = row >= 2 ? 1 : 0;
  const std::string old = std::to_string(MatIndex[static_cast<size_t>(g)]);
  UndoOldText = old;
  MatSele dialog(Materials, MatIndex[static_cast<size_t>(g)], g, MatColWidths, this);
  RunModal(dialog);
  if (dialog.MatChoice < 0) return;
  MatColWidths = dialog.Widths;
  // The row the gear had, confirmed, changes no data.
  if (dialog.MatChoice == MatIndex[static_cast<size_t>(g)]) return;
  MatIndex[static_cast<size_t>(g)] = dialog.MatChoice;
  ShowMaterialRow(g);
  DataChanged = 1;
  CalcGearStrength();
  RecordUndo(kGearItemMaterial + g, old, std::to_string(dialog.MatChoice));
}

// ---- calculations ------------------------------------------------------------------

void Gear1::CalcGearGeometry() {
  if (SkipGeometry == 1) return;
  // The event yield below may deliver an input change: its own run must not
  // start inside this one, which reads the inputs only after the yield.
  if (calculating_) return;
  calculating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{calculating_};
  Pic1->canvas().SetForeColor(Rgb(0, 0, 255));
  LblPower[0]->clear();
  LblPower[1]->clear();
  for (int r = 0; r < 16; ++r) GridKeisuuF->SetTextMatrix(r, 1, "");
  for (int r = 0; r < 22; ++r) GridKeisuuH->SetTextMatrix(r, 1, "");
  LblPower[2]->clear();
  // The gear speed belongs to the pair: a pair the geometry refuses has none.
  LblNrpm2->clear();
  ResultsValid = 0;
  UpdateOutputButtons();
  QCoreApplication::processEvents();

  const gear::GeometryRun run = gear::CalcGearGeometry(Pair, Constants, Geometry);
  // A pair the geometry does not take has no picture: the one of the
  // previous inputs goes with their results.
  if (run.outcome == gear::GeometryOutcome::NotPositive || run.outcome == gear::GeometryOutcome::NoPinSum) {
    GeometryPublished = false;
    DrawGears();
    return;
  }
  MsgLbl->setText(Q(run.message));
  if (run.outcome == gear::GeometryOutcome::Refused) {
    GeometryPublished = false;
    DrawGears();
    return;
  }
  GeometryPublished = true;
  for (size_t k = 0; k < RLbl0.size(); ++k) RLbl0[k]->setText(Q(Geometry.resultText[k]));
  const std::string pins[2] = {Geometry.resultText[42], Geometry.resultText[43]};
  {
    // The ideal pins go into the boxes that hold what the geometry last
    // wrote: a pin typed, or a box emptied, stays through a run of the same
    // pair (a page switch), until a change of the pair empties the boxes or
    // 理想値に戻す does. The pins the geometry writes are recorded by the
    // action that ran it, with the texts the boxes held.
    const int recording = std::exchange(ChangeGuard0(), 0);
    for (size_t i = 0; i < 2; ++i) {
      const std::string shown = S(TxtOverPin[i]->text());
      if (shown == geometryPins_[i]) {
        if (shown != pins[i]) TxtOverPin[i]->setText(Q(pins[i]));
      } else {
        TxtOverPin_Change(static_cast<int>(i));  // the measurement over the pin kept
      }
      geometryPins_[i] = pins[i];
    }
    ChangeGuard0() = recording;
  }
  DrawGears();
  // The outputs follow the geometry: a strength rating that stops (no speed
  // yet, no materials) shows why on its page and leaves the outputs on.
  ResultsValid = 1;
  UpdateOutputButtons();
  if (Tab1->currentIndex() > 1) {
    calculating_ = false;
    CalcGearStrength();
  }
}

void Gear1::CalcGearStrength() {
  if (SkipStrength == 1) return;
  gear::StrengthInput in;
  in.pair = Pair;
  in.workingAngleRad = Geometry.workingAngleRad;
  in.contactRatio = Geometry.contactRatio;
  in.geometryValid = GeometryPublished;
  in.speedText = S(TxtN->text());
  for (size_t i = 0; i < 2; ++i) {
    in.widthText[i] = S(TxtB[i]->text());
    in.reliefText[i] = S(TxtC[i]->text());
  }
  in.safetyFText = S(TxtSF->text());
  in.safetyHText = S(TxtSH->text());
  in.materialRow = MatIndex;
  in.kamiai = ComboIndex[kComboKamiai];
  in.kajuHoko = ComboIndex[kComboKajuHoko];
  in.kafuka1 = ComboIndex[kComboKafuka1];
  in.kafuka2 = ComboIndex[kComboKafuka2];
  in.seido = ComboIndex[kComboSeido];
  in.dounendo = ComboIndex[kComboDounendo];
  in.arasa = ComboIndex[kComboArasa];
  in.siji = std::max(0, ComboIndex[kComboSiji]);
  in.junkatuN = ComboIndex[kComboJunkatuN];
  in.ondoN = ComboIndex[kComboOndoN];
  Rating = gear::CalcGearStrength(in, Materials);
  ShowStrength();
  if (Rating.beep) platform().Beep();
  if (Rating.stop == gear::StrengthStop::Complete) {
    ResultsValid = 1;
    UpdateOutputButtons();
  }
}

void Gear1::ShowStrength() {
  LblNrpm2->setText(Q(Rating.gearSpeed));
  for (int r = 0; r < 16; ++r) GridKeisuuF->SetTextMatrix(r, 1, Rating.bending[static_cast<size_t>(r)]);
  for (int r = 0; r < 22; ++r) GridKeisuuH->SetTextMatrix(r, 1, Rating.surface[static_cast<size_t>(r)]);
  for (size_t i = 0; i < 3; ++i) LblPower[i]->setText(Q(Rating.power[i]));
  for (size_t i = 0; i < 9; ++i) LblKeisuuN[i]->setText(Q(Rating.nylon[i]));
}

void Gear1::UpdateOutputButtons() {
  const bool cad = !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty();
  if (ResultsValid != 0) {
    for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut}) {
      b->setEnabled(true);
    }
    for (QAction* item : {MnuCsvOut, MnuHtmlOut, MnuExcelOut}) {
      if (item) item->setEnabled(true);
    }
    BtnDxfOut->setEnabled(true);
    BtnCadOut->setEnabled(cad);
    if (MnuCadOut) MnuCadOut->setEnabled(cad);
    if (MnuFileOut) MnuFileOut->setEnabled(true);
    if (MnuPrintOut) MnuPrintOut->setEnabled(true);
    BtnPreView->setEnabled(true);
    return;
  }
  // The print settings button stays as it is: it opens the settings with or
  // without results.
  for (QPushButton* b : {BtnPrintOut, BtnPdfOut, BtnBmpOut, BtnCsvOut, BtnHtmlOut, BtnDxfOut, BtnCadOut, BtnClipCopy,
                         BtnExcelOut, BtnPreView}) {
    b->setEnabled(false);
  }
  for (QAction* item : {MnuPrintOut, MnuCadOut, MnuExcelOut}) {
    if (item) item->setEnabled(false);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(false);
}

// ---- drawing outputs and layers ------------------------------------------------------

namespace {
gear::GearLayers LayersOf(const StartUpState& su) {
  gear::GearLayers l;
  for (size_t i = 0; i < 3; ++i) {
    l.Names[i] = su.LayerNames[i];
    l.Colors[i] = su.LayerColors[i];
  }
  return l;
}
}  // namespace

void Gear1::BtnCadOut_Click() {
  const gear::GearDrawing d = DrawingOf();
  if (!gear::HasGearOutput(d)) {
    platform().MsgBox(gear::kNothingToOutput, vbExclamation, gear::kNothingToOutputTitle);
    return;
  }
  const StartUpState& su = st_.StartUp;
  CadDrawOutput(su, [&](TextWriter& out) {
    Hourglass busy;
    gear::WriteGearCadDrawing(out, d, LayersOf(su));
  });
}

void Gear1::BtnDxfOut_Click() {
  const gear::GearDrawing d = DrawingOf();
  if (!gear::HasGearOutput(d)) {
    platform().MsgBox(gear::kNothingToOutput, vbExclamation, gear::kNothingToOutputTitle);
    return;
  }
  const StartUpState& su = st_.StartUp;
  RunFileOutput(DxfOutputKind(), Settings.DxfFolder, st_.Report.ReportSettings.OutFileName, su.RestrictedUser,
                [&](const std::string& path) {
                  TextWriter out;
                  gear::WriteGearDxf(out, d, LayersOf(su));
                  return out.Commit(path);
                });
}

void Gear1::MnuLayerConfig_Click() {
  LaySet dialog(st_.StartUp, {"歯車外形", "歯底・歯先・ピッチ円", "かみ合いピッチ円"}, this);
  const QColor colours[3] = {QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 160, 0)};
  for (size_t i = 0; i < dialog.LblLay.size() && i < 3; ++i) {
    QPalette p = dialog.LblLay[i]->palette();
    p.setColor(QPalette::WindowText, colours[i]);
    dialog.LblLay[i]->setPalette(p);
  }
  RunModal(dialog);
  UpdateOutputButtons();
}

namespace {

// The picture as a sink of the gear shapes: teeth blue, centre marks and
// circles magenta, the working pitch circle green.
class PictureSink : public gear::GearShapeSink {
 public:
  explicit PictureSink(Canvas& canvas) : canvas_(canvas) {}
  void Line(gear::GearLayer layer, double x1, double y1, double x2, double y2) override {
    canvas_.Line(x1, y1, x2, y2, ColourOf(layer));
  }
  void Circle(gear::GearLayer layer, double cx, double cy, double r) override {
    canvas_.Circle(cx, cy, r, ColourOf(layer));
  }

 private:
  static Color ColourOf(gear::GearLayer layer) {
    return layer == gear::kLayerOutline ? Rgb(0, 0, 255) : layer == gear::kLayerWorking ? Rgb(0, 255, 0)
                                                                                          : Rgb(255, 0, 255);
  }
  Canvas& canvas_;
};

}  // namespace

gear::GearDrawing Gear1::DrawingOf() const {
  gear::GearDrawing d;
  d.Teeth = Pair.teeth;
  d.Shift = Pair.shift;
  d.Module = Pair.module;
  d.CentreDist = Geometry.centreDistA;
  d.PitchDia = Geometry.pitchDia;
  d.WorkingDia = Geometry.workingDia;
  d.TipDia = Geometry.tipDia;
  d.RootDia = Geometry.rootDia;
  d.View = GearView;
  d.DrawMode = DrawMode;
  d.RootTipCircles = ChkHasaki->isChecked();
  d.PitchCircles = ChkPitch->isChecked();
  d.ToothShift = gear::BoxNumber(S(ComboZurasi->currentText()));
  d.DistCorrection = gear::BoxNumber(S(TxtDistHosei->text()));
  return d;
}

void Gear1::OptGear_Click(int index) {
  GearView = index;
  FrmDistHosei->setVisible(index == 2);
  DrawGears();
}

void Gear1::TxtDistHosei_Change() {
  DataChanged = 1;
  DrawGears();
  // The correction is kept with the data and drawn into the drawing outputs:
  // an undo gives it back as any input.
  const std::string text = S(TxtDistHosei->text());
  RecordUndo(kGearItemDistHosei, std::exchange(distHoseiText_, text), text);
}

void Gear1::DrawGears() {
  if (!Pic1 || SkipGeometry == 1) return;
  Canvas& pic = Pic1->canvas();
  pic.SetForeColor(Rgb(0, 0, 255));
  pic.SetDrawWidth(1);
  pic.Cls(kWhite);
  // Only a pair the geometry took is drawn.
  if (!GeometryPublished) return;
  const gear::GearDrawing d = DrawingOf();
  if (d.Teeth[0] == 0 || d.Teeth[1] == 0) return;
  if (d.DrawMode == 0 && (d.Teeth[0] > 1000 || d.Teeth[1] > 1000)) {
    OptDraw[1]->setChecked(true);  // its handler redraws
    return;
  }
  const gear::GearView v = gear::FitGearView(d, Pic1->width(), Pic1->height(), View.ViewPanX, View.ViewPanY,
                                             View.ViewScale);
  View.ViewHalf = v.Half;
  View.ViewUnit = v.MarkUnit;
  if (!v.Usable) return;
  View.ViewXMin = v.Left;
  View.ViewXMax = v.Right;
  View.ViewYTop = v.Top;
  View.ViewYBottom = v.Bottom;
  pic.Scale(v.Left, v.Top, v.Right, v.Bottom);
  PictureSink sink(pic);
  if (gear::GenerateGearShapes(d, v.MarkUnit, true, sink) == gear::GearShapeOutcome::Complete) UpdateOutputButtons();
}

}  // namespace zel
