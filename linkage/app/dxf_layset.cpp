/*
 * Lets the user assign a drawing's layers to 21 slots, one after another. Each pick fills the next
 * list with the entries left over and locks its own, so one list at most is open and an entry
 * picked once is not offered again. The caller's vector is copied when the dialog is built and is
 * not written until the end: 確定 replaces it with the picks, and every other way out empties it.
 */
#include "linkage/app/dxf_layset.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/ui/modal.h"
#include "common/ui/twips_layout.h"
#include "linkage/core/linkage_model.h"
#include "platform/qt_text.h"

namespace zel::linkage {

DxfLaySet::DxfLaySet(std::vector<std::string>& layers, QWidget* owner)
    : QDialog(owner), layers_(layers), found_(layers) {
  setWindowTitle(Q("取込レイヤ設定"));
  // No control box: the dialog ends through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Only the copy is sorted; the caller's vector keeps its order.
  std::sort(found_.begin(), found_.end());
  PlaceTwips(NewCaption(this, "固定レイヤから順に選択して下さい。"), 120, 120, 4200, 300);
  for (int k = 0; k < 21; ++k) {
    // Slots 0 to 10 fill the left column and 11 to 20 the right: k = 11 gives col 1, row 0, so
    // left 2760 and top 540.
    const int col = k < 11 ? 0 : 1, row = k < 11 ? k : k - 11;
    const int left = 120 + col * 2640, top = 540 + row * 360;
    PlaceTwips(NewCaption(this, SlotLabel(k).c_str()), left, top, 420, 300);
    QComboBox* box = ComboLay[static_cast<size_t>(k)] = new QComboBox(this);
    PlaceTwips(box, left + 450, top, 2040, 300);
    // activated fires on a user's choice only, so the setCurrentIndex(-1) calls do not start the
    // chain.
    connect(box, &QComboBox::activated, this, [this, k] { ComboLay_Click(k); });
  }
  BtnReNew = NewButton(this, "再選択");
  BtnOK = NewButton(this, "確定");
  BtnCancel = NewButton(this, "ｷｬﾝｾﾙ");
  PlaceTwips(BtnReNew, 120, 4620, 1200, 360);
  PlaceTwips(BtnOK, 2640, 4620, 1200, 360);
  PlaceTwips(BtnCancel, 3960, 4620, 1200, 360);
  connect(BtnReNew, &QPushButton::clicked, this, [this] { BtnReNew_Click(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  setFixedSize(TwipsToPixels(5400), TwipsToPixels(5160));
  BtnReNew_Click();
}

void DxfLaySet::BtnReNew_Click() {
  // ComboLay_Click appends without clearing, so leftovers here would show up twice after a new
  // pick.
  for (int k = 1; k < 21; ++k) {
    ComboLay[static_cast<size_t>(k)]->clear();
    ComboLay[static_cast<size_t>(k)]->setEnabled(false);
  }
  QComboBox* first = ComboLay[0];
  first->clear();
  for (const std::string& name : found_) first->addItem(Q(name));
  first->setCurrentIndex(-1);
  first->setEnabled(true);
}

void DxfLaySet::ComboLay_Click(int k) {
  // The last slot has no list after it; k + 1 would run past the array.
  if (k >= 20) return;
  QComboBox* box = ComboLay[static_cast<size_t>(k)];
  QComboBox* next = ComboLay[static_cast<size_t>(k + 1)];
  // With A, B, C in this list and B picked, the next list receives A and C.
  for (int i = 0; i < box->count(); ++i)
    if (i != box->currentIndex()) next->addItem(box->itemText(i));
  next->setCurrentIndex(-1);
  // The next list was derived from this pick, so changing the pick alone would break the chain;
  // only 再選択 opens it again.
  box->setEnabled(false);
  if (next->count() > 0) {
    next->setEnabled(true);
    next->setFocus();
  }
}

void DxfLaySet::BtnOK_Click() {
  layers_.clear();
  for (QComboBox* box : ComboLay) {
    const std::string text = S(box->currentText());
    // Picks have no gaps, so the first list without a choice ends them and layers_[i] is the pick
    // of slot i.
    if (text.empty()) break;
    layers_.push_back(text);
  }
  accept();
}

void DxfLaySet::BtnCancel_Click() {
  layers_.clear();
  reject();
}

bool ShowDxfLaySet(std::vector<std::string>& layers, QWidget* owner) {
  DxfLaySet dialog(layers, owner);
  if (RunModal(dialog) == QDialog::Accepted) return true;
  // Escape closes the dialog without running BtnCancel_Click, so the vector is emptied here as
  // well.
  layers.clear();
  return false;
}

}  // namespace zel::linkage
