// The torsion spring window's input handlers: the design-basis options with
// the controls that depend on them, the wire-size check box, the ">"
// assistants, the picture angle, new data, the unit switch's texts and the
// undo put-back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/textio.h"
#include "common/ui/flex_grid.h"
#include "frame/ui/window_glue.h"
#include "platform/qt_text.h"
#include "spring/torsion/app/bane3.h"

namespace zel {

namespace {

// A held value put back into a box: rounded, in its shortest text.
std::string Shown(double value, int decimals) { return zel::RoundedText(double(value), decimals); }

}  // namespace

void Bane3::OptDia_Click(int index) {
  BasisOption(kTorsionItemDia, Data.DiaBasis, index, [&] {
    const double values[] = {Data.CoilDiaInner, Data.CoilDiaOuter, Data.CoilDiaMean};
    ShowDiaBasis(OptDia[static_cast<size_t>(index)], LblDia, TxtDia, values[index]);
  });
}

void Bane3::OptStress_Click(int index) {
  BasisOption(kTorsionItemStress, Data.WireBasis, index, [&] {
    ShowWireBasis(index, LblStress, TorsionStressCaption(index), Data.BendStress, Data.AllowStress, ChkSenkei, BtnGetSunpou[1]);
  });
}

void Bane3::OptBaneK_Click(int index) {
  BasisOption(kTorsionItemBaneK, Data.RateBasis, index, [&] {
    LblBaneK->setText(Q(RateCaption(index)));
    LblTanLoad[0]->setVisible(index == kRateMaxTorque);
    LblTanBaneK[0]->setVisible(index == kRateSpringConstant);
    const double uf = Data.UnitFactor;
    if (index == kRateMaxTorque) {
      TxtBaneK->setText(Q(Shown(Data.MaxTorque * uf, 3)));
    } else if (index == kRateSpringConstant) {
      TxtBaneK->setText(Q(Shown(Data.SpringRate * uf, 6)));
    } else {
      TxtBaneK->setText(Q(Shown(Data.ActiveTurns, 3)));
    }
  });
}

void Bane3::OptAng_Click(int index) {
  PictureAngle = index;
  LenChoice = index;
  DrawTorsionSpring();
}

void Bane3::ChkSenkei_Click() {
  WireListCheck(ChkSenkei, Data.WireBasis == kWireDiameter, kTorsionItemSenkei, Data.WireFromList, BtnGetSunpou[1]);
}

void Bane3::BtnGetSunpou_Click(int index) {
  switch (index) {
    case 0:
      RunAssistant(TxtDia, S(LblDia->text()), true);
      break;
    case 1:
      RunStressAssistant(Data.WireBasis, "曲げ応力値");
      break;
    case 2:
      if (Data.RateBasis == kRateMaxTorque) {
        RunAssistant(TxtBaneK, "最大トルク" + S(LblTanLoad[0]->text()), false);
      } else if (Data.RateBasis == kRateSpringConstant) {
        RunAssistant(TxtBaneK, "ばね定数" + S(LblTanBaneK[0]->text()), false);
      } else {
        RunAssistant(TxtBaneK, "巻数(巻)", false);
      }
      break;
    case 3:
      RunAssistant(TxtFreeAng, "自由角度(deg)", true);
      break;
    case 4:
      RunAssistant(TxtMaxAng, "最大動作角(deg)", true);
      break;
    case 5:
      RunAssistant(TxtArmL1, "アーム長さ１(mm)", true);
      break;
    case 6:
      RunAssistant(TxtArmL2, "アーム長さ２(mm)", true);
      break;
    default:
      break;
  }
}

void Bane3::ResetData() {
  Data.CoilDiaInner = Data.CoilDiaOuter = Data.CoilDiaMean = Data.WireDia = 0;
  Data.SpringRate = Data.ActiveTurns = Data.MaxAngle = Data.MaxTorque = Data.BendStress = 0;
  Data.ArmLength1 = Data.ArmLength2 = 0;
  Data.FreeAngle = 90;
  Data.Calculated = 0;
  auto first = [](auto& set, auto handler) { SelectOption(set, 0, handler); };
  first(OptDia, [this](int i) { OptDia_Click(i); });
  first(OptStress, [this](int i) { OptStress_Click(i); });
  first(OptBaneK, [this](int i) { OptBaneK_Click(i); });
  first(OptAng, [this](int i) { OptAng_Click(i); });
  first(OptRot, [this](int i) { OptRot_Click(i); });
  // The texts last: an option's handler puts the held results into its box.
  const std::pair<QLineEdit*, const char*> boxes[] = {{TxtDia, "0"},     {TxtStress, "80"}, {TxtBaneK, "0"},
                                                      {TxtFreeAng, "90"}, {TxtMaxAng, "0"},  {TxtArmL1, "0"},
                                                      {TxtArmL2, "0"}};
  for (const auto& [box, text] : boxes) box->setText(Q(text));
  UpdateOutputButtons();
  setWindowTitle(Q(kTorsionCaption));
}

void Bane3::ReadBoxes() {
  Data.TxtDia = S(TxtDia->text());
  Data.TxtStress = S(TxtStress->text());
  Data.TxtBaneK = S(TxtBaneK->text());
  Data.TxtFreeAng = S(TxtFreeAng->text());
  Data.TxtMaxAng = S(TxtMaxAng->text());
  Data.TxtArmL1 = S(TxtArmL1->text());
  Data.TxtArmL2 = S(TxtArmL2->text());
  Data.ComboSenkeiText = S(ComboSenkei->currentText());
}

void Bane3::ConvertTypedTexts(int fromMode, int toMode) {
  std::string stress = S(TxtStress->text());
  std::string rate = S(TxtBaneK->text());
  std::vector<std::string*> texts;
  // Only a stress and a torque or spring constant carry a force unit.
  if (Data.WireBasis == kStressValue) texts.push_back(&stress);
  if (Data.RateBasis != kRateTurns) texts.push_back(&rate);
  ConvertTypedForceTexts(texts, fromMode, toMode);
  TxtStress->setText(Q(stress));
  TxtBaneK->setText(Q(rate));
}

int Bane3::BoxState(int boxItem) const {
  switch (boxItem) {
    case kTorsionItemTxtDia: return BasisBoxState(kTorsionItemDia, Data.DiaBasis, Data.UnitIndex);
    case kTorsionItemTxtDia + 1:
      return BasisBoxState(kTorsionItemStress, Data.WireBasis, Data.UnitIndex,
                           Data.WireBasis == kWireDiameter && Data.WireFromList == 1);
    case kTorsionItemTxtDia + 2: return BasisBoxState(kTorsionItemBaneK, Data.RateBasis, Data.UnitIndex);
    default: return 0;
  }
}

void Bane3::PutBack(int item, const std::string& value, char) {
  const int n = static_cast<int>(Val(value));
  if (item == kTorsionItemMaterial) {
    Tab1->setCurrentIndex(0);
  } else if (item >= kTorsionItemDia && item <= kTorsionItemBaneK) {
    Tab1->setCurrentIndex(1);
  } else if (item >= kTorsionItemTxtDia) {
    Tab1->setCurrentIndex(2);
  }
  auto option = [n](auto& set) {
    if (n >= 0 && n < static_cast<int>(set.size())) set[static_cast<size_t>(n)]->setChecked(true);
  };
  QLineEdit* boxes[] = {TxtDia, TxtStress, TxtBaneK, TxtFreeAng, TxtMaxAng, TxtArmL1, TxtArmL2};
  switch (item) {
    case kTorsionItemTab:
      PutBackPage(Tab1, n);
      break;
    case kTorsionItemMaterial:
      GridZai->SetRow(n);
      break;
    case kTorsionItemDia:
      option(OptDia);
      break;
    case kTorsionItemStress:
      option(OptStress);
      break;
    case kTorsionItemBaneK:
      option(OptBaneK);
      break;
    case kTorsionItemSenkei:
      ChkSenkei->setChecked(n == 1);
      break;
    case kTorsionItemComboSenkei:
      PutBackWireSize(value);
      break;
    default:
      if (item >= kTorsionItemTxtDia && item < kTorsionItemTxtDia + 7) {
        QLineEdit* box = boxes[item - kTorsionItemTxtDia];
        box->setText(Q(value));
        if (box->isVisible()) box->setFocus();
      }
      break;
  }
}

std::optional<std::string> Bane3::UndoText(int item) {
  switch (item) {
    case kTorsionItemDia: return SelectedOptionText(OptDia);
    case kTorsionItemStress: return SelectedOptionText(OptStress);
    case kTorsionItemBaneK: return SelectedOptionText(OptBaneK);
    case kTorsionItemSenkei: return ChkSenkei->isChecked() ? "1" : "0";
    default: return SpringWindow::UndoText(item);
  }
}

}  // namespace zel
