// The import's layer dialog DxfLaySet "取込レイヤ設定": the user picks the
// drawing's layers for the slots in order, the fixed element first. Each
// pick passes the remaining layers on to the next list.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace zel::linkage {

class DxfLaySet : public QDialog {
  Q_OBJECT
 public:
  // `layers` is DxfLayerList: the layers found on entry, the picks on exit
  // (empty after "ｷｬﾝｾﾙ").
  DxfLaySet(std::vector<std::string>& layers, QWidget* owner = nullptr);

  std::array<QComboBox*, 21> ComboLay{};
  QPushButton* BtnReNew = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  void BtnReNew_Click();
  // A pick in ComboLay(k).
  void ComboLay_Click(int k);
  void BtnOK_Click();
  void BtnCancel_Click();

 private:
  std::vector<std::string>& layers_;
  std::vector<std::string> found_;
};

// Shows the dialog modally over `layers`. False when it was closed any other
// way than by "確定" (ｷｬﾝｾﾙ, Escape, the close box), `layers` then empty: the
// import ends there with nothing changed.
bool ShowDxfLaySet(std::vector<std::string>& layers, QWidget* owner);

}  // namespace zel::linkage
