// CAD and DXF output settings: the CAD that drawings go to, and the layer
// name and colour number of each kind of line a calculator draws. The
// one-row variant, of the calculators that draw one kind of line, holds a
// single layer box and colour box (element 0) under their own captions.
// OK takes a colour only as a number 0..256 (or none) and a layer name only
// without control characters; anything else is refused with a message and
// the dialog stays open.
#pragma once

#include <QDialog>
#include <array>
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
  LaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner = nullptr);
  // The one-row dialog; it leaves DlgResult alone until a button is pressed.
  struct OneRow {};
  LaySet(StartUpState& st, OneRow, QWidget* owner = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboCAD = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::vector<QLabel*> LblLay;
  std::vector<QLineEdit*> TxtLayer;
  std::vector<QLineEdit*> TxtCol;
  std::array<QLabel*, 1> Label3{};  // one-row: "レイヤ名"
  std::array<QLabel*, 1> Label4{};  // one-row: "色番号"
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
  LaySet(StartUpState& st, const std::vector<std::string>* lineKinds, QWidget* owner);
  void Form_Load();
  // False, after saying why, when a box holds a layer name or colour number
  // that cannot go into a DXF file; the box gets the focus.
  bool BoxesHoldDxfValues();
  bool RefuseBox(QLineEdit* box, const char* text);
  StartUpState& st_;
  bool oneRow_ = false;
};

// Shows the dialog modally; returns DlgResult (1 after OK, -1 after Cancel).
int ShowLaySet(StartUpState& st, const std::vector<std::string>& lineKinds, QWidget* owner);
// The same for the one-row dialog.
int ShowLaySet(StartUpState& st, LaySet::OneRow, QWidget* owner);

}  // namespace zel
