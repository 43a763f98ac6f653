// The material of the shaft window and its unit system.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "common/textio.h"
#include "common/units.h"
#include "platform/qt_text.h"
#include "shaft/app/jiku.h"
#include "shaft/files/shaft_undo.h"

namespace zel {

namespace {
constexpr const char* kEngineeringModulus = "kgf/mm2";
constexpr const char* kSiModulus = "N/mm2";
}  // namespace

bool Jiku::ShownInEngineeringUnits() const { return S(LblYangTan[0]->text()) == kEngineeringModulus; }

ShaftMaterialList Jiku::MaterialList() const {
  ShaftMaterialList list;
  for (int i = 0; i < ComboZai->count(); ++i) list.Entries.push_back(S(ComboZai->itemText(i)));
  if (ComboZai->currentIndex() >= 0) list.Shown = S(ComboZai->currentText());
  list.Rows = MatTbl;
  return list;
}

std::string Jiku::MaterialShown() const {
  const std::string text = S(ComboZai->currentText());
  return text == kShaftFreeMaterial && !UnlistedMaterial.empty() ? UnlistedMaterial : text;
}

std::string Jiku::MaterialStepText() const {
  const std::string shown = MaterialShown();
  return zel::MaterialStepText(shown, shown != S(ComboZai->currentText()),
                               MaterialListed(shown, MaterialList().Entries));
}

void Jiku::KeepReadMaterial() { UnlistedMaterial = DataFile.OwnMaterialRead() ? Model.MatName : std::string(); }

void Jiku::ComboZai_Click() {
  // The material shown before the choice: the data's own under "任意" while
  // the name it shows is the one kept.
  const bool ownBefore = !UnlistedMaterial.empty() && Model.MatName == UnlistedMaterial;
  const std::string old =
      zel::MaterialStepText(Model.MatName, ownBefore, MaterialListed(Model.MatName, MaterialList().Entries));
  CommitNodeRow(0);
  CommitElementRow(0);
  Model.ResultValid = 0;
  const std::string text = S(ComboZai->currentText());
  if (text != kShaftFreeMaterial) UnlistedMaterial.clear();
  Model.MatName = MaterialShown();
  const auto boxes = MaterialBoxControls();
  static_assert(std::tuple_size_v<decltype(boxes)> == kShaftMaterialBoxCount);
  // A material of the table fills the boxes: the step keeps what they held
  // (the values of a material "任意" typed by the user), so that its undo
  // brings them back.
  std::vector<WatchedInput> watched;
  for (int i = 0; i < kShaftMaterialBoxCount; ++i) {
    watched.push_back({kUndoMaterialBox, i, [box = boxes[static_cast<size_t>(i)]] { return S(box->text()); }});
  }
  const InputWatch watch(std::move(watched));
  if (text == kShaftFreeMaterial) {
    for (QLineEdit* b : boxes) b->setEnabled(true);
    // The user who chooses "任意" types its values next; an undo or redo
    // that puts the choice back leaves the focus with the list.
    if (Undo.UndoGuard != 0) TxtKigou->setFocus();
  } else {
    const int k = ComboZai->currentIndex();
    if (k >= 0 && k < static_cast<int>(MatTbl.size())) {
      const ShaftMaterialRow& row = MatTbl[static_cast<size_t>(k)];
      const bool engineering = ShownInEngineeringUnits();
      TxtYang->setText(Q(MaterialBoxText(row.E, engineering)));
      TxtYoko->setText(Q(MaterialBoxText(row.G, engineering)));
      TxtTuyosaM->setText(Q(MaterialBoxText(row.StrengthM, engineering)));
      TxtTuyosaS->setText(Q(MaterialBoxText(row.StrengthS, engineering)));
      TxtTuyosaT->setText(Q(MaterialBoxText(row.StrengthT, engineering)));
      TxtMitudo->setText(Q(NumberText(row.Density)));
      TxtKigou->setText(Q(row.Symbol));
    }
    for (QLineEdit* b : boxes) b->setEnabled(false);
  }
  DrawShaftImage();
  Undo.RecordUndo({kUndoMaterial, 0, old, MaterialStepText()}, watch.Changes());
}

void Jiku::MaterialBox_Change() {
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
}

void Jiku::SetUnitLabels(int unitSystem) {
  const bool eng = unitSystem != 0;
  for (QLabel* l : LblYangTan) l->setText(Q(eng ? kEngineeringModulus : kSiModulus));
  LblLoadTan->setText(Q(eng ? "(kgf)" : "(N)"));
  LblDistTan[0]->setText(Q(eng ? "(kgf/mm)" : "(N/mm)"));
  LblDistTan[1]->setText(Q(eng ? "(kgf/mm)" : "(N/mm)"));
  LblMomentTan[0]->setText(Q(eng ? "(kgf･mm)" : "(N･mm)"));
  LblMomentTan[1]->setText(Q(eng ? "(kgf･mm)" : "(N･mm)"));
  LblMMtan2->setText(Q(eng ? "(kgf･mm)" : "(N･mm)"));
  LblMOTan2->setText(Q(eng ? "(kgf/mm2)" : "(N/mm2)"));
  LblYaTan->setText(Q(eng ? "(deg)" : "(rad)"));
  LblFTan->setText(Q(eng ? "(kgf)" : "(N)"));
  LblMMTan->setText(Q(eng ? "(kgf･mm)" : "(N･mm)"));
  LblMOTan->setText(Q(eng ? "(kgf/mm2)" : "(N/mm2)"));
  Model.UnitFactor = UnitFactorFor(eng);
}

void Jiku::ConvertShownValues(bool toEngineering, bool withModel) {
  // On a switch the material record follows the boxes, so that showing the
  // data again never puts back values of the other unit system.
  struct Pair {
    QLineEdit* box;
    std::string* record;
  };
  const Pair pairs[] = {{TxtYang, &Model.MatE},
                        {TxtYoko, &Model.MatG},
                        {TxtTuyosaM, &Model.MatStrengthBend},
                        {TxtTuyosaS, &Model.MatStrengthShear},
                        {TxtTuyosaT, &Model.MatStrengthTorsion}};
  // A box nobody edited since the last switch gets its typed text back.
  for (size_t i = 0; i < std::size(pairs); ++i) {
    const Pair& p = pairs[i];
    const std::string shown = S(p.box->text());
    const std::string text = switchTexts_.Switch(static_cast<int>(i), shown, toEngineering ? 0 : 1,
                                                 toEngineering ? 1 : 0, ConvertForceText(shown, toEngineering));
    p.box->setText(Q(text));
    if (withModel && !p.record->empty()) *p.record = text;
  }
  if (withModel) ConvertShaftLoads(Model, toEngineering);
}

void Jiku::ApplyUnitSystem() {
  if (Model.UnitSystem != 0) {
    if (S(LblYangTan[0]->text()) == kSiModulus) ConvertShownValues(true, true);
    SetUnitLabels(1);
  } else {
    if (S(LblYangTan[0]->text()) == kEngineeringModulus) ConvertShownValues(false, true);
    SetUnitLabels(0);
  }
  DataChanged = 1;
}

}  // namespace zel
