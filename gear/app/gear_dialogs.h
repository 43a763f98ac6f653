// The gear window's dialogs: the tooth-number candidates GearSelZ, the
// material choice MatSele and the two reference windows GearModule (the
// standard module values) and GearKaisetu (how the calculator works). Each
// is shown modally through RunModal; tests drive their handlers.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "common/program_state.h"
#include "common/switched_texts.h"
#include "gear/core/gear_candidates.h"
#include "gear/core/gear_geometry.h"
#include "gear/core/gear_materials.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class FlexGrid;

// "歯数候補選択": five standard and five profile-shifted tooth-number pairs
// for a module, centre distance and speed ratio.
class GearSelZ : public QDialog {
  Q_OBJECT
 public:
  // Starts from the pair as it stands (its module, centre distance, ratio).
  GearSelZ(ProgramState& st, const gear::GearPairInput& pair, double centreDist, QWidget* owner);

  std::array<QLineEdit*, 3> TxtSelDt{};
  QPushButton* BtnGetSunpou0 = nullptr;
  std::array<QRadioButton*, 10> OptSel{};
  std::array<QLabel*, 40> LblSelDt{};
  QGroupBox* FrmTenni = nullptr;
  QLineEdit* TxtSelX1 = nullptr;
  QLineEdit* TxtSelX2 = nullptr;
  QLabel* LblUnderX1 = nullptr;
  QLabel* LblUnderX2 = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  double SelModule = 0, SelCentreDist = 0, SelRatio = 0;
  gear::ToothCandidates Candidates;
  int SelectedCandidate = 0;
  // The pair the dialog confirmed; unchanged after "キャンセル".
  gear::GearPairInput Result;
  bool Confirmed = false;

  void TxtSelDt_Change(int index);
  void TxtSelDt_KeyPress(int index, int& KeyAscii);
  void MakeToothNumberCandidates();
  void OptSel_Click(int index);
  void TxtSelX1_KeyPress(int& KeyAscii);
  void TxtSelX1_LostFocus();
  void TxtSelX2_KeyPress(int& KeyAscii);
  void TxtSelX2_LostFocus();
  void OkBtn_Click();
  void CancelBtn_Click();
  void BtnGetSunpou_Click();

 private:
  // The 40 labels from Candidates; only a row that holds a candidate can
  // be chosen.
  void ShowCandidates();
  // The other box takes the shift sum less this box's value.
  void SplitShiftSum(QLineEdit* from, QLineEdit* to);
  ProgramState& st_;
  gear::GearConstants constants_;
  // The shift shares typed for the candidates a choice left.
  SwitchedTexts shiftTexts_;
  // What the split of the shift sum last wrote into TxtSelX1 and TxtSelX2,
  // by candidate (SelectedCandidate): a share that still shows it was not
  // typed.
  std::array<std::array<std::optional<std::string>, 2>, 11> splitWritten_{};
};

// "材料選択" of one gear: the whole material table, the gear's row chosen.
class MatSele : public QDialog {
  Q_OBJECT
 public:
  // `choice` is the row handed in (MatChoice); `widths` the column widths.
  MatSele(const gear::MaterialTable& table, int choice, int gear, const std::array<int, 12>& widths, QWidget* owner);

  FlexGrid* GridMat = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  int MatChoice = -1;          // the row chosen; −1 after "ｷｬﾝｾﾙ"
  std::array<int, 12> Widths{};  // the column widths when confirmed

  void BtnOK_Click();
  void BtnCancel_Click();
};

// "モジュールの標準値 　　単位 ㎜".
class GearModule : public QDialog {
  Q_OBJECT
 public:
  explicit GearModule(QWidget* owner);
};

// "解説".
class GearKaisetu : public QDialog {
  Q_OBJECT
 public:
  explicit GearKaisetu(QWidget* owner);
};

// The full-width digits of a module value ("０．２５").
std::string FullWidthNumber(const std::string& ascii);

}  // namespace zel
