// The bearing life window: its option handlers and the calculation shown on
// the shared window.
#include "screw_bearing/bearing/bearing_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

CalcWindowSetup BearingSetup() {
  CalcWindowSetup s;
  s.Caption = kBearingCaption;
  s.WidthTwips = 10575;
  s.HeightTwips = 8145;
  s.ModeItem = kBearingItemMode;
  s.Settings = &BearingSettingsLayout();
  s.TutorialPdf = "tut_html/pdf/zel8_tut_bearing.pdf";
  s.TypeFrame = "軸受の種類";
  s.TypeOptions = {"玉軸受 (p=3)", "ころ軸受 (p=10/3)"};
  s.ModeOptions = {"定格荷重", "寿命時間", "寿命係数"};
  s.DataCaptions = {"基本動定格荷重 C", "動等価荷重 Ｐ", "回転数 Ｎ"};
  s.UnitLabels = 5;
  s.ResultRows = 2;
  s.InputLeft = 6180;
  s.PanelLeft = 120;
  s.PanelWidth = 5940;
  return s;
}

}  // namespace

Bearing1::Bearing1(ProgramState& st, QWidget* parent) : CalcWindow(st, BearingSetup(), parent) {
  // LblTan(4) "(rpm)" behind box 2; LblTan(2) and (3) behind the results.
  PlaceTwips(LblTan[4], kUnitCaptionLeft, 1020, kUnitCaptionWidth, 300);
  LblTan[4]->setText(QStringLiteral("(rpm)"));
  for (size_t i = 0; i < 2; ++i) {
    LblTan[2 + i]->setParent(FrmClc);
    PlaceTwips(LblTan[2 + i], 3690, 270 + 330 * static_cast<double>(i), 720, 300);
    LblTan[2 + i]->show();
  }
  for (size_t i = 0; i < 4; ++i) LblTan[i]->setText(QStringLiteral("(N)"));
  LblKm[0]->setText(Q("寿命時間　"));
  LblKm[1]->setText(Q("寿命係数"));
  BuildPanels();
  ConnectOptionSet(this, {OptType.begin(), OptType.end()}, [this](int i) { OptType_Click(i); });
  ConnectOptionSet(this, OptClc, [this](int i) { OptClc_Click(i); });
}

void Bearing1::OptType_Click(int index) {
  const std::string old = std::to_string(BearingType);
  BearingType = index;
  InputEdited();  // the life exponent: C, Lh and fh of one another change
  Calculate();
  RecordUndo(kBearingItemType, old, std::to_string(BearingType));
}

void Bearing1::OptClc_Click(int index) {
  const int from = CalcMode;
  const std::string old = std::to_string(CalcMode);
  const InputWatch written(BoxInputs());
  RecordEnabled0() = 0;
  CalcMode = index;
  const BearingModeCaptions captions = BearingCaptionsOf(index);
  LblData[0]->setText(Q(captions.LblData0));
  LblKm[0]->setText(Q(captions.LblKm0));
  LblKm[1]->setText(Q(captions.LblKm1));
  // The quantity that has become the input keeps its last value.
  const std::array<std::string, 3> boxes =
      BearingBoxesForMode(BoxTexts(), from, index, UnitSystem, Working, ResultShown(), SwitchTexts);
  for (int i = 0; i < 3; ++i) SetBoxText(i, boxes[static_cast<size_t>(i)]);
  Calculate();
  RecordEnabled0() = -1;
  RecordModeSwitch(kBearingItemMode, old, std::to_string(CalcMode), written);
}

void Bearing1::Calculate() {
  if (SuppressCalc == 1) return;
  ShowResult(false);
  BearingInputs in;
  in.UnitSystem = UnitSystem;
  in.BearingType = BearingType;
  in.CalcMode = CalcMode;
  for (size_t i = 0; i < 3; ++i) in.TxtData[i] = S(TxtData[i]->text());
  const BearingOutcome out = CalcBearingLife(in, Working);
  for (size_t i = 0; i < out.LblTan.size(); ++i) LblTan[i]->setText(Q(out.LblTan[i]));
  if (out.Shown) {
    for (size_t i = 0; i < out.LblClc.size(); ++i) LblClc[i]->setText(Q(out.LblClc[i]));
    ShowResult(true);
  }
  UpdateOutputButtons();
}

CalcOutputRows Bearing1::OutputRowsOf() const {
  CalcOutputRows rows;
  rows.Caption = StartCaption;
  rows.Kind = {"軸受の種類", BearingType != 0 ? "ころ軸受" : "玉軸受"};
  const QLabel* units[3] = {LblTan[0], LblTan[1], LblTan[4]};
  for (size_t i = 0; i < 3; ++i) {
    rows.Inputs[i] = {RowOf(LblData[i], units[i], nullptr).Item, S(TxtData[i]->text()), true};
  }
  rows.Results = {RowOf(LblKm[0], LblTan[2], LblClc[0]), RowOf(LblKm[1], LblTan[3], LblClc[1])};
  return rows;
}

void Bearing1::PutBackItem(int item, const std::string& value) {
  const int v = StepValue(value);
  const std::vector<QRadioButton*> set =
      item == kBearingItemType ? std::vector<QRadioButton*>(OptType.begin(), OptType.end()) : OptClc;
  if (item != kBearingItemType && item != kBearingItemMode) return;
  if (v >= 0 && v < static_cast<int>(set.size()) && !set[static_cast<size_t>(v)]->isChecked()) {
    set[static_cast<size_t>(v)]->setChecked(true);
  }
}

std::optional<std::string> Bearing1::ItemText(int item) const {
  if (item == kBearingItemType) return SelectedOptionText(OptType);
  if (item == kBearingItemMode) return SelectedOptionText(OptClc);
  return std::nullopt;
}

std::array<std::string, 3> Bearing1::ConvertedBoxes(int toUnit) {
  return ConvertBearingBoxes(BoxTexts(), toUnit, CalcMode, SwitchTexts);
}

void Bearing1::ModeSwitchUndone() { BearingModeSwitchUndone(BoxTexts(), CalcMode, UnitSystem, SwitchTexts); }

QLabel* Bearing1::UnitLabelOf(int index) { return index == 2 ? LblTan[4] : LblTan[static_cast<size_t>(index)]; }

int Bearing1::KeyModeOf(int index) const { return index == 0 && CalcMode == kBearingFromFactor ? 2 : 0; }

void Bearing1::RestoreControls() {
  const std::vector<int>& o = Settings.Options;
  OptType[static_cast<size_t>(o[1])]->setChecked(true);
  OptClc[static_cast<size_t>(o[2])]->setChecked(true);
  UnitSystem = o[0];
  SelectQuietly({OptTanni.begin(), OptTanni.end()}, UnitSystem);
  for (int i = 0; i < 3; ++i) SetBoxText(i, Settings.Texts[static_cast<size_t>(i)]);
}

void Bearing1::CollectSettings() {
  Settings.Options = {UnitSystem, BearingType, CalcMode};
  const std::array<std::string, 3> texts = BoxTexts();
  Settings.Texts = {texts.begin(), texts.end()};
}

}  // namespace zel
