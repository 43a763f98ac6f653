// The input assistants: modal windows in which the user edits one value with
// step buttons, a one-operator arithmetic line and a rounding choice, then
// applies it to the box it came from or cancels.
//
//  SunpouMod2  the core assistant;
//  SunpouMod3  the core with torque from power and speed and the cancelling
//              torque (the shaft calculator's torque load);
//  SunpouMod   the core with value acquisition from a CAD drawing.
//
// They meet their caller through the hand-over variables of the program's
// input-assistant part (InputAssistState):
// SunLabel, SunValue and SunMinusOK in; SunLabel "OK" (SunValue applied),
// "SOUSAI" (SunpouMod3: the cancelling torque applied) or empty (cancelled)
// out; SunRoundIndex, SunCadIndex and SunGot keep the last choices.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/input_assist.h"
#include "common/value_exchange.h"

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace zel {

// The core shared by the three assistants.
class InputAssistant : public QDialog {
  Q_OBJECT
 public:
  QGroupBox* Frame1 = nullptr;
  QLineEdit* TxtKijun = nullptr;
  QLabel* Label3 = nullptr;
  std::array<QToolButton*, 6> BtnUp{};
  std::array<QToolButton*, 6> BtnDn{};
  QPushButton* BtnOrg = nullptr;
  QPushButton* BtnClr = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* ComboMarume = nullptr;
  std::array<QPushButton*, 3> BtnRet{};  // index 2 only
  QPushButton* BtnCancel = nullptr;

  // The working value; the rounding choice shows it again.
  double AssistValue = 0.0;

  // Waits the given milliseconds and lets pending events run. Tests replace
  // it so that nothing waits.
  std::function<void(int ms)> Wait;

  void TxtKijun_KeyPress(int& KeyAscii);
  void TxtKijun_Change();
  void TxtKijun_GotFocus();
  void TxtKijun_LostFocus();
  void ComboMarume_Click();
  void BtnUp_Click(int index);
  void BtnDn_Click(int index);
  void BtnOrg_Click();
  void BtnClr_Click();
  virtual void BtnRet_Click(int index);
  void BtnCancel_Click();

 protected:
  InputAssistant(const AssistContext& ctx, QWidget* owner);

  // The core's loading, in three steps so that each assistant can put its
  // own steps between them: title, value box and working value; the rounding
  // choice; emptying SunLabel.
  void LoadValue();
  void LoadRounding();
  void LoadDone();

  // Waits as Wait does, at most one wait at a time; false when the window
  // closed meanwhile.
  bool PauseWithEvents(int ms);
  // Brings this window to the front after a short wait.
  void BringToFront();

  void reject() override;  // Escape and the close box
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  // Selects a box's whole text when it gets the focus.
  void SelectAllOnFocus(QLineEdit* box);

  AssistContext ctx_;
  InputAssistState& st_;
  QVBoxLayout* extras_ = nullptr;  // below the value frame, above the return buttons
  QVBoxLayout* below_ = nullptr;   // below the return buttons
  bool busy_ = false;              // a wait with events running
  bool closed_ = false;            // the window has been closed

 private:
  void SetKijun(const std::string& text);
};

class SunpouMod2 final : public InputAssistant {
  Q_OBJECT
 public:
  explicit SunpouMod2(const AssistContext& ctx, QWidget* owner = nullptr);
};

class SunpouMod3 final : public InputAssistant {
  Q_OBJECT
 public:
  // `torqueUnit` is the caption of the caller's torque unit label, such as
  // "(N･mm)"; a torque unit with "kgf" gives the torque in kgf·mm.
  SunpouMod3(const AssistContext& ctx, const std::string& torqueUnit, QWidget* owner = nullptr);

  QGroupBox* Frame2 = nullptr;
  QLineEdit* TxtP = nullptr;
  QLineEdit* TxtN = nullptr;
  QLabel* LblMomentTan = nullptr;
  QLabel* LblTrq = nullptr;
  QPushButton* BtnSendSun = nullptr;
  std::array<QLabel*, 1> Label1{};
  QLabel* LblSousaiTrq = nullptr;
  QPushButton* BtnSousai = nullptr;

  void TxtP_Change();
  void TxtN_Change();
  void BtnSendSun_Click();
  void BtnSousai_Click();

 private:
  void ComputeTorque();
};

class SunpouMod final : public InputAssistant {
  Q_OBJECT
 public:
  explicit SunpouMod(const AssistContext& ctx, QWidget* owner = nullptr);

  std::array<QLabel*, 2> Label1{};  // index 1 only
  QComboBox* ComboCAD = nullptr;
  std::array<QPushButton*, 2> BtnSunGet{};
  QGroupBox* Frame5 = nullptr;
  std::array<QLabel*, 4> LblGetSun{};
  std::array<QPushButton*, 4> BtnSendSun{};
  QPushButton* BtnDxfGetInfo = nullptr;
  QTimer* Timer1 = nullptr;

  int ViewerFound = 0;  // -1 the viewer's window was found or its starter launched
  // The wait for the CAD side's reply; its PollCount counts the ticks.
  ExchangePoll Poll;

  void ComboCAD_Click();
  void BtnSunGet_Click(int index);
  void BtnSendSun_Click(int index);
  void BtnDxfGetInfo_Click();
  void BtnRet_Click(int index) override;
  void Timer1_Timer();

 protected:
  void done(int result) override;

 private:
  void LookForViewer();
  QString ChosenCad() const;
};

// Shows an assistant modally; the outcome is in the hand-over variables.
void ShowSunpouMod2(const AssistContext& ctx, QWidget* owner);
void ShowSunpouMod3(const AssistContext& ctx, const std::string& torqueUnit, QWidget* owner);
void ShowSunpouMod(const AssistContext& ctx, QWidget* owner);

}  // namespace zel
