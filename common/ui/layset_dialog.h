// CAD and DXF output settings: the CAD that drawings go to, and the layer
// name and colour number of each kind of line a calculator draws.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/startup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class LaySet : public QDialog {
  Q_OBJECT
 public:
  // `lineKinds` names the calculator's kinds of line (at most eleven).
  LaySet(CommonState& st, const std::vector<std::string>& lineKinds, QWidget* owner = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboCAD = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::vector<QLabel*> LblLay;
  std::vector<QLineEdit*> TxtLayer;
  std::vector<QLineEdit*> TxtCol;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  // The CAD list as read when the dialog opened.
  CadList Cad;
  int SavedCadIndex = 0;

  void BtnOK_Click();
  void BtnCancel_Click();

 protected:
  void reject() override;  // Escape

 private:
  void Form_Load();
  CommonState& st_;
};

// Shows the dialog modally; returns DlgResult (1 after OK, -1 after Cancel).
int ShowLaySet(CommonState& st, const std::vector<std::string>& lineKinds, QWidget* owner);

}  // namespace zel
