// The compression spring window's input handlers: the design-basis options
// with the controls that depend on them, the half-turn and wire-list check
// boxes, the ">" assistants, the outline or section choice, new data, the
// unit switch's texts and the undo put-back.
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
#include "spring/compression/app/bane1.h"

namespace zel {

namespace {

// A held value put back into a box: rounded, in its shortest text.
std::string Shown(double value, int decimals) { return zel::RoundedText(double(value), decimals); }

}  // namespace

void Bane1::OptLoad_Click(int index) {
  BasisOption(kCompItemLoad, Data.LoadType, index, [&] {
    LblLoad->setVisible(index == 1);
    LblWahle[0]->setVisible(index == 0);
    LblWahle[1]->setVisible(index == 1);
  });
}

void Bane1::OptDia_Click(int index) {
  BasisOption(kCompItemDia, Data.DiaBasis, index, [&] {
    const double values[] = {Data.CoilDiaInner, Data.CoilDiaOuter, Data.CoilDiaMean};
    ShowDiaBasis(OptDia[static_cast<size_t>(index)], LblDia, TxtDia, values[index]);
  });
}

void Bane1::OptStress_Click(int index) {
  BasisOption(kCompItemStress, Data.WireBasis, index, [&] {
    ShowWireBasis(index, LblStress, CompressionStressCaption(index), Data.MaxStress, Data.AllowStress, ChkSenkei, BtnGetSunpou[1]);
  });
}

void Bane1::OptBaneK_Click(int index) {
  BasisOption(kCompItemBaneK, Data.RateBasis, index, [&] {
    LblBaneK->setText(Q(CompressionBaneKCaption(index)));
    LblTanLoad[0]->setVisible(index == kCompRateSetLoad);
    LblTanBaneK[0]->setVisible(index == kCompRateSpringRate);
    const double uf = Data.UnitFactor;
    if (index == kCompRateSetLoad) {
      TxtBaneK->setText(Q(Shown(Data.SetLoad * uf, 3)));
    } else if (index == kCompRateSpringRate) {
      TxtBaneK->setText(Q(Shown(Data.SpringRate * uf, 6)));
    } else {
      TxtBaneK->setText(Q(Shown(Data.ActiveTurns, 3)));
    }
  });
}

void Bane1::OptZaken_Click(int index) {
  BasisOption(kCompItemZaken, Data.GrindBasis, index, [&] {
    const bool given = index == kGrindGiven;
    LblZaken2->setVisible(index == kGrindQuarter);
    LblZaken->setVisible(given);
    TxtZaken->setVisible(given);
    BtnGetSunpou[6]->setVisible(given);
    if (given) TxtZaken->setText(Q(ValueText(Data.TipThickness)));
    LblZaken3->setVisible(index == kGrindNone);
  });
}

void Bane1::ChkYuko_Click() {
  const int old = Data.HalfTurnFlag;
  Data.HalfTurnFlag = ChkYuko->isChecked() ? 1 : 0;
  if (Data.HalfTurnFlag != old) {
    InputsChanged();
    ResultsOutdated();
  }
  RecordUndo(kCompItemYuko, std::to_string(old), std::to_string(Data.HalfTurnFlag));
}

void Bane1::ChkSenkei_Click() {
  WireListCheck(ChkSenkei, Data.WireBasis == kCompWireGiven, kCompItemSenkei, Data.WireFromList, BtnGetSunpou[1]);
}

void Bane1::BtnGetSunpou_Click(int index) {
  switch (index) {
    case 0:
      RunAssistant(TxtDia, S(LblDia->text()), true);
      break;
    case 1:
      RunStressAssistant(Data.WireBasis, "ねじり応力値");
      break;
    case 2:
      if (Data.RateBasis == kCompRateSetLoad) {
        RunAssistant(TxtBaneK, "取付荷重" + S(LblTanLoad[0]->text()), false);
      } else if (Data.RateBasis == kCompRateSpringRate) {
        RunAssistant(TxtBaneK, "ばね定数" + S(LblTanBaneK[0]->text()), false);
      } else {
        RunAssistant(TxtBaneK, "有効巻数(巻)", false);
      }
      break;
    case 3:
      RunAssistant(TxtSetLen, "取付長さ(mm)", true);
      break;
    case 4:
      RunAssistant(TxtLoad, "最大荷重" + S(LblTanLoad[1]->text()), false);
      break;
    case 5:
      RunAssistant(TxtLoadLen, "最大荷重時長さ(mm)", true);
      break;
    case 6:
      RunAssistant(TxtZaken, "座研時先端厚さ(mm)", true);
      break;
    default:
      break;
  }
}

void Bane1::OptDraw_Click(int index) {
  drawChoice_ = index;
  DrawCompressionSpring();
}

// ---- new data and the unit switch ---------------------------------------------------------

void Bane1::ResetData() {
  ResetCompressionData(Data);
  auto first = [](auto& set, auto handler) { SelectOption(set, 0, handler); };
  ChkYuko->setChecked(true);
  first(OptLoad, [this](int i) { OptLoad_Click(i); });
  first(OptDia, [this](int i) { OptDia_Click(i); });
  first(OptStress, [this](int i) { OptStress_Click(i); });
  first(OptBaneK, [this](int i) { OptBaneK_Click(i); });
  first(OptZaken, [this](int i) { OptZaken_Click(i); });
  first(OptDraw, [this](int i) { OptDraw_Click(i); });
  first(OptLen, [this](int i) { OptLen_Click(i); });
  first(SpringWindow::OptRot, [this](int i) { OptRot_Click(i); });
  // The texts last: an option's handler puts the last results into its box.
  const std::pair<QLineEdit*, const std::string*> boxes[] = {
      {TxtDia, &Data.TxtDia},     {TxtStress, &Data.TxtStress},   {TxtBaneK, &Data.TxtBaneK},
      {TxtSetLen, &Data.TxtSetLen}, {TxtLoad, &Data.TxtLoad},     {TxtLoadLen, &Data.TxtLoadLen},
      {TxtZamaki, &Data.TxtZamaki}, {TxtZaken, &Data.TxtZaken}};
  for (const auto& [box, text] : boxes) box->setText(Q(*text));
  UpdateOutputButtons();
  setWindowTitle(Q(kCompressionCaption));
}

void Bane1::ReadBoxes() {
  Data.TxtDia = S(TxtDia->text());
  Data.TxtStress = S(TxtStress->text());
  Data.TxtBaneK = S(TxtBaneK->text());
  Data.TxtSetLen = S(TxtSetLen->text());
  Data.TxtLoad = S(TxtLoad->text());
  Data.TxtLoadLen = S(TxtLoadLen->text());
  Data.TxtZamaki = S(TxtZamaki->text());
  Data.TxtZaken = S(TxtZaken->text());
  Data.ComboSenkeiText = S(ComboSenkei->currentText());
  Data.HalfTurnFlag = ChkYuko->isChecked() ? 1 : 0;
  Data.WireFromList = ChkSenkei->isChecked() ? 1 : 0;
}

void Bane1::ConvertTypedTexts(int fromMode, int toMode) {
  ReadBoxes();
  Data.UnitMode = fromMode;
  if (!SwitchCompressionUnits(Data, toMode)) return;
  TxtStress->setText(Q(Data.TxtStress));
  TxtBaneK->setText(Q(Data.TxtBaneK));
  TxtLoad->setText(Q(Data.TxtLoad));
}

int Bane1::BoxState(int boxItem) const {
  switch (boxItem) {
    case kCompItemTxtDia: return BasisBoxState(kCompItemDia, Data.DiaBasis, Data.UnitMode);
    case kCompItemTxtStress:
      return BasisBoxState(kCompItemStress, Data.WireBasis, Data.UnitMode,
                           Data.WireBasis == kCompWireGiven && Data.WireFromList == 1);
    case kCompItemTxtBaneK: return BasisBoxState(kCompItemBaneK, Data.RateBasis, Data.UnitMode);
    case kCompItemTxtLoad: return SwitchState(0, Data.UnitMode);
    case kCompItemTxtZaken: return BasisBoxState(kCompItemZaken, Data.GrindBasis, Data.UnitMode);
    default: return 0;
  }
}

// ---- undo ----------------------------------------------------------------------------------

void Bane1::PutBack(int item, const std::string& value, char) {
  const int n = static_cast<int>(Val(value));
  if (item == kCompItemMaterial) {
    Tab1->setCurrentIndex(0);
  } else if (item >= kCompItemLoad && item <= kCompItemZaken) {
    Tab1->setCurrentIndex(1);
  } else if (item >= kCompItemTxtDia && item < kCompItemMemoryRead) {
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
    case kCompItemTab:
      PutBackPage(Tab1, n);
      break;
    case kCompItemMaterial: GridZai->SetRow(n); break;
    case kCompItemLoad: option(OptLoad); break;
    case kCompItemDia: option(OptDia); break;
    case kCompItemStress: option(OptStress); break;
    case kCompItemBaneK: option(OptBaneK); break;
    case kCompItemZaken: option(OptZaken); break;
    case kCompItemTxtDia: text(TxtDia); break;
    case kCompItemTxtStress: text(TxtStress); break;
    case kCompItemTxtBaneK: text(TxtBaneK); break;
    case kCompItemTxtSetLen: text(TxtSetLen); break;
    case kCompItemTxtLoad: text(TxtLoad); break;
    case kCompItemTxtLoadLen: text(TxtLoadLen); break;
    case kCompItemTxtZamaki: text(TxtZamaki); break;
    case kCompItemTxtZaken: text(TxtZaken); break;
    case kCompItemYuko: ChkYuko->setChecked(n == 1); break;
    case kCompItemSenkei: ChkSenkei->setChecked(n == 1); break;
    case kCompItemComboSenkei:
      PutBackWireSize(value);
      break;
    default:
      break;
  }
}

std::optional<std::string> Bane1::UndoText(int item) {
  switch (item) {
    case kCompItemLoad: return SelectedOptionText(OptLoad);
    case kCompItemDia: return SelectedOptionText(OptDia);
    case kCompItemStress: return SelectedOptionText(OptStress);
    case kCompItemBaneK: return SelectedOptionText(OptBaneK);
    case kCompItemZaken: return SelectedOptionText(OptZaken);
    case kCompItemYuko: return ChkYuko->isChecked() ? "1" : "0";
    case kCompItemSenkei: return ChkSenkei->isChecked() ? "1" : "0";
    default: return SpringWindow::UndoText(item);
  }
}

}  // namespace zel
