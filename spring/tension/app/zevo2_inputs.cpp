// The tension spring window's input handlers: the design-basis options with
// the controls that depend on them, the turns rounding, the wire-size check
// box, the ">" assistants, the picture options, new data and the unit
// switch's texts.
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
#include "spring/tension/app/zevo2.h"

namespace zel {

namespace {

// The first character of an option's caption ("角", "Ｕ", "Ｖ").
std::string FirstCharacter(const QRadioButton* option) { return S(option->text().left(1)); }

// A held value put back into a box: rounded, in its shortest text.
std::string Shown(double value, int decimals) { return zel::RoundedText(double(value), decimals); }

}  // namespace

void Zevo2::SetBoxText(QLineEdit* box, const std::string& text) { box->setText(Q(text)); }

void Zevo2::OptLoad_Click(int index) {
  BasisOption(kItemLoad, Data.LoadKind, index, [&] {
    LblLoad->setVisible(index == 1);
    LblWahle[0]->setVisible(index == 0);
    LblWahle[1]->setVisible(index == 1);
  });
}

void Zevo2::OptDia_Click(int index) {
  BasisOption(kItemDia, Data.DiaBasis, index, [&] {
    const double values[] = {Data.InnerDia, Data.OuterDia, Data.MeanDia};
    ShowDiaBasis(OptDia[static_cast<size_t>(index)], LblDia, TxtDia, values[index]);
  });
}

void Zevo2::OptStress_Click(int index) {
  BasisOption(kItemStress, Data.WireBasis, index, [&] {
    ShowWireBasis(index, LblStress, StressCaption(index), Data.UseStress, Data.AllowStress, ChkSenkei, BtnGetSunpou[1]);
  });
}

void Zevo2::OptBaneK_Click(int index) {
  BasisOption(kItemBaneK, Data.RateBasis, index, [&] {
    LblBaneK->setText(Q(BaneKCaption(index)));
    LblTanLoad[0]->setVisible(index == kRateSetLoad || index == kRateInitTension);
    LblTanBaneK[0]->setVisible(index == kRateSpringRate);
    const double uf = Data.UnitFactor;
    const std::pair<double, int> shown[] = {{Data.SetLoad * uf, 3},
                                            {Data.SpringRate * uf, 6},
                                            {Data.TotalTurns, 3},
                                            {Data.InitTension * uf, 6},
                                            {Data.FreeLen, 3}};
    const auto& [value, decimals] = shown[index < 0 || index > 4 ? 4 : index];
    SetBoxText(TxtBaneK, Shown(value, decimals));
  });
}

void Zevo2::OptHook_Click(int index) {
  BasisOption(kItemHook, Data.HookKind, index, [&] {
    const bool entered = index >= kHookSquare;
    LblHook[0]->setVisible(index == kHookRound || index == kHookReverseRound);
    if (index == kHookRound) LblHook[0]->setText(Q("丸フックの長さは内径と同じとする"));
    if (index == kHookReverseRound) LblHook[0]->setText(Q("逆丸フックの長さは内径と同じとする"));
    LblHook[1]->setVisible(index == kHookHalfRound);
    LblHook[2]->setVisible(entered);
    if (entered) LblHook[2]->setText(Q(FirstCharacter(OptHook[static_cast<size_t>(index)]) + "フック長さ(mm)"));
    TxtHook->setVisible(entered);
    BtnGetSunpou[6]->setVisible(!TxtHook->isHidden());
  });
}

void Zevo2::OptYuko_Click(int index) {
  BasisOption(kItemYuko, Data.TurnsRounding, index, [] {});
}

void Zevo2::ChkSenkei_Click() {
  WireListCheck(ChkSenkei, Data.WireBasis == kWireGiven, kItemSenkei, Data.WireFromList, BtnGetSunpou[1]);
}

void Zevo2::BtnGetSunpou_Click(int index) {
  switch (index) {
    case 0:
      RunAssistant(TxtDia, S(LblDia->text()), true);
      break;
    case 1:
      RunStressAssistant(Data.WireBasis, "ねじり応力値");
      break;
    case 2: {
      const std::string load = S(LblTanLoad[0]->text());
      switch (Data.RateBasis) {
        case kRateSetLoad:
          RunAssistant(TxtBaneK, "取付荷重" + load, false);
          break;
        case kRateSpringRate:
          RunAssistant(TxtBaneK, "ばね定数" + S(LblTanBaneK[0]->text()), false);
          break;
        case kRateTotalTurns:
          RunAssistant(TxtBaneK, "有効巻数(巻)", false);
          break;
        case kRateInitTension:
          RunAssistant(TxtBaneK, "初張力" + load, false);
          break;
        default:
          RunAssistant(TxtBaneK, "自由長さ(mm)", true);
          break;
      }
      break;
    }
    case 3:
      RunAssistant(TxtSetLen, "取付長さ(mm)", true);
      break;
    case 4:
      RunAssistant(TxtLoad, "使用時荷重" + S(LblTanLoad[1]->text()), false);
      break;
    case 5:
      RunAssistant(TxtLoadLen, "使用時長さ(mm)", true);
      break;
    case 6:
      RunAssistant(TxtHook, FirstCharacter(OptHook[static_cast<size_t>(Data.HookKind)]) + "フック長さ(mm)", true);
      break;
    default:
      break;
  }
}

// ---- picture options: they only redraw -------------------------------------------------------

void Zevo2::ChkHook_Click() { DrawTensionSpring(); }

// ---- new data and the unit switch ---------------------------------------------------------

void Zevo2::ResetData() {
  ResetTensionData(Data);
  auto first = [](auto& set, auto handler) { SelectOption(set, 0, handler); };
  first(OptLoad, [this](int i) { OptLoad_Click(i); });
  first(OptDia, [this](int i) { OptDia_Click(i); });
  first(OptStress, [this](int i) { OptStress_Click(i); });
  first(OptBaneK, [this](int i) { OptBaneK_Click(i); });
  first(OptHook, [this](int i) { OptHook_Click(i); });
  first(OptYuko, [this](int i) { OptYuko_Click(i); });
  first(OptLen, [this](int i) { OptLen_Click(i); });
  first(OptRot, [this](int i) { OptRot_Click(i); });
  // The texts last: an option's handler puts the last results into its box,
  // and new data starts from the texts of new data whichever option was on.
  const std::pair<QLineEdit*, const std::string*> boxes[] = {
      {TxtDia, &Data.TxtDia},   {TxtStress, &Data.TxtStress},   {TxtBaneK, &Data.TxtBaneK}, {TxtSetLen, &Data.TxtSetLen},
      {TxtLoad, &Data.TxtLoad}, {TxtLoadLen, &Data.TxtLoadLen}, {TxtHook, &Data.TxtHook}};
  for (const auto& [box, text] : boxes) SetBoxText(box, *text);
  UpdateOutputButtons();
  setWindowTitle(Q(kTensionCaption));
}

void Zevo2::ReadBoxes() {
  Data.TxtDia = S(TxtDia->text());
  Data.TxtStress = S(TxtStress->text());
  Data.TxtBaneK = S(TxtBaneK->text());
  Data.TxtSetLen = S(TxtSetLen->text());
  Data.TxtLoad = S(TxtLoad->text());
  Data.TxtLoadLen = S(TxtLoadLen->text());
  Data.TxtHook = S(TxtHook->text());
  Data.ComboSenkeiText = S(ComboSenkei->currentText());
}

void Zevo2::ConvertTypedTexts(int fromMode, int toMode) {
  ReadBoxes();
  Data.UnitMode = fromMode;
  if (!SwitchTensionUnits(Data, toMode)) return;
  SetBoxText(TxtStress, Data.TxtStress);
  SetBoxText(TxtBaneK, Data.TxtBaneK);
  SetBoxText(TxtLoad, Data.TxtLoad);
}

int Zevo2::BoxState(int boxItem) const {
  switch (boxItem) {
    case kItemTxtDia: return BasisBoxState(kItemDia, Data.DiaBasis, Data.UnitMode);
    case kItemTxtStress:
      return BasisBoxState(kItemStress, Data.WireBasis, Data.UnitMode,
                           Data.WireBasis == kWireGiven && Data.WireFromList == 1);
    case kItemTxtBaneK: return BasisBoxState(kItemBaneK, Data.RateBasis, Data.UnitMode);
    case kItemTxtLoad: return SwitchState(0, Data.UnitMode);
    default: return 0;
  }
}

// ---- undo ----------------------------------------------------------------------------------

void Zevo2::PutBack(int item, const std::string& value, char) {
  const int n = static_cast<int>(Val(value));
  if (item == kItemMaterial) {
    Tab1->setCurrentIndex(0);
  } else if (item >= kItemLoad && item <= kItemHook) {
    Tab1->setCurrentIndex(1);
  } else if (item >= kItemTxtDia) {
    Tab1->setCurrentIndex(2);
  }
  auto option = [n](auto& set) {
    if (n >= 0 && n < static_cast<int>(set.size())) set[static_cast<size_t>(n)]->setChecked(true);
  };
  auto text = [&value](QLineEdit* box) {
    box->setText(Q(value));
    if (box->isVisible()) box->setFocus();
  };
  switch (item) {
    case kItemTab:
      PutBackPage(Tab1, n);
      break;
    case kItemMaterial:
      GridZai->SetRow(n);
      break;
    case kItemLoad:
      option(OptLoad);
      break;
    case kItemDia:
      option(OptDia);
      break;
    case kItemStress:
      option(OptStress);
      break;
    case kItemBaneK:
      option(OptBaneK);
      break;
    case kItemHook:
      option(OptHook);
      break;
    case kItemTxtDia:
      text(TxtDia);
      break;
    case kItemTxtStress:
      text(TxtStress);
      break;
    case kItemTxtBaneK:
      text(TxtBaneK);
      break;
    case kItemTxtSetLen:
      text(TxtSetLen);
      break;
    case kItemTxtLoad:
      text(TxtLoad);
      break;
    case kItemTxtLoadLen:
      text(TxtLoadLen);
      break;
    case kItemTxtHook:
      text(TxtHook);
      break;
    case kItemYuko:
      option(OptYuko);
      break;
    case kItemSenkei:
      ChkSenkei->setChecked(n == 1);
      break;
    case kItemComboSenkei:
      PutBackWireSize(value);
      break;
    default:
      break;
  }
}

std::optional<std::string> Zevo2::UndoText(int item) {
  switch (item) {
    case kItemLoad: return SelectedOptionText(OptLoad);
    case kItemDia: return SelectedOptionText(OptDia);
    case kItemStress: return SelectedOptionText(OptStress);
    case kItemBaneK: return SelectedOptionText(OptBaneK);
    case kItemHook: return SelectedOptionText(OptHook);
    case kItemYuko: return SelectedOptionText(OptYuko);
    case kItemSenkei: return ChkSenkei->isChecked() ? "1" : "0";
    default: return SpringWindow::UndoText(item);
  }
}

}  // namespace zel
