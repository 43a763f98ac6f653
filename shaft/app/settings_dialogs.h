// The three settings dialogs of the shaft window: calculation conditions and
// units (ClcSet), picture contents (ImgSet) and work assistance (SizeSet).
//
// ClcSet and ImgSet exchange their values with the window through
// DlgValues / DlgTexts and the report part's DlgMode (0 in, 1 after OK, -1
// after Cancel); SizeSet writes the grid and snap settings itself and reports
// through the start-up part's DlgResult (1 OK, 0 Cancel).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "common/program_state.h"
#include "common/switched_texts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

struct ShaftSettings;

// The exchange slots of the dialogs; slot 0 is not used.
struct DialogExchange {
  std::array<int, 13> DlgValues{};
  std::array<std::string, 5> DlgTexts;
};

// The key of 精度係数 (TxtBunkatu) in the shaft window's switch record,
// beside the five material boxes (0 to 4).
inline constexpr int kSubdivisionSwitchKey = 5;

class ClcSet : public QDialog {
  Q_OBJECT
 public:
  // `switched`: the window's switch record, which keeps the subdivision
  // typed under 任意 while a preset shows its own.
  ClcSet(ProgramState& st, DialogExchange& dx, SwitchedTexts& switched, QWidget* owner = nullptr);

  std::array<QRadioButton*, 2> OptTanni{};
  QComboBox* ComboSeido = nullptr;
  QLineEdit* TxtBunkatu = nullptr;
  QCheckBox* ChkJiju = nullptr;
  QLineEdit* TxtGV = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  int UnitChoice = 0;

  void Form_Load();
  void BtnOK_Click();
  void BtnCancel_Click();
  void ComboSeido_Click();
  void OptTanni_Click(int index);
  void TxtBunkatu_KeyPress(int& KeyAscii);
  void TxtGV_GotFocus();
  void TxtGV_KeyPress(int& KeyAscii);

 protected:
  void reject() override;  // Esc presses Cancel

 private:
  ProgramState& st_;
  DialogExchange& dx_;
  SwitchedTexts& switched_;
  // The accuracy TxtBunkatu was last filled for; -1 before the first.
  int shownAccuracy_ = -1;
};

class ImgSet : public QDialog {
  Q_OBJECT
 public:
  ImgSet(ProgramState& st, DialogExchange& dx, QWidget* owner = nullptr);

  // Check boxes by slot 1..12 (slot 3 is the font choice: no box).
  QCheckBox* ChkNodeNo = nullptr;
  QCheckBox* ChkElemNo = nullptr;
  std::array<QRadioButton*, 3> OptFont{};
  QCheckBox* ChkLoad = nullptr;
  QCheckBox* ChkDistLoad = nullptr;
  QCheckBox* ChkDisp = nullptr;
  QCheckBox* ChkDispMax = nullptr;
  QCheckBox* ChkMoment = nullptr;
  QCheckBox* ChkMomentMax = nullptr;
  QCheckBox* ChkForce = nullptr;
  QCheckBox* ChkImgTan = nullptr;
  QCheckBox* ChkImgPos = nullptr;
  QLineEdit* TxtDMax = nullptr;
  QLineEdit* TxtMMax = nullptr;
  QLineEdit* TxtFMax = nullptr;
  QLineEdit* TxtJMax = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  int FontChoice = 0;

  void Form_Load();
  void BtnOK_Click();
  void BtnCancel_Click();
  void OptFont_Click(int index);

 protected:
  void reject() override;

 private:
  // The check box of a slot, null for slot 3.
  QCheckBox* Box(int slot) const;
  ProgramState& st_;
  DialogExchange& dx_;
};

class SizeSet : public QDialog {
  Q_OBJECT
 public:
  SizeSet(ProgramState& st, ShaftSettings& settings, QWidget* owner = nullptr);

  std::array<QRadioButton*, 3> OptGrid{};
  QLineEdit* TxtGridPitch = nullptr;
  std::array<QRadioButton*, 2> OptSnap{};
  QLineEdit* TxtSnapPitch = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

  int GridChoice = 0;
  int SnapChoice = 0;

  void Form_Load();
  void BtnOK_Click();
  void BtnCancel_Click();
  void OptGrid_Click(int index);
  void OptSnap_Click(int index);

 protected:
  void reject() override;

 private:
  ProgramState& st_;
  ShaftSettings& settings_;
};

}  // namespace zel
