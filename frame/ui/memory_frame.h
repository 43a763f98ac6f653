// The calculation memory frame of a calculator window (FrmMemory): the
// caption "計算ﾒﾓﾘ", "AC", "MC", the read and store mode buttons, the memo
// box and the ten slot buttons. It forwards its handlers to the window's
// CalcMemory and shows the memory's state after each of them; the window
// places the frame and says where the focus goes in read mode.
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>

#include "frame/calc_memory.h"

class QLineEdit;
class QPushButton;

namespace zel {

class MemoryFrame : public QGroupBox {
 public:
  MemoryFrame(CalcMemory& memory, QWidget* parent);

  QPushButton* BtnClcMemoAC = nullptr;
  QPushButton* BtnClcMemoMC = nullptr;
  std::array<QPushButton*, 2> OptClcMemoMode{};  // 0 read ("MR"), 1 store
  QLineEdit* TxtClcMemoCom = nullptr;
  std::array<QPushButton*, kMemorySlots + 1> BtnClcMemoNo{};  // 1..10

  // Gives the window's picture the focus (read mode asks for it).
  std::function<void()> FocusPicture;

  void OptClcMemoMode_Click(int index);
  void BtnClcMemoNo_Click(int slot);
  void BtnClcMemoMC_Click();
  void BtnClcMemoAC_Click();
  void TxtClcMemoCom_GotFocus();

  // Shows the memory's state: slot colours, tool tips, enabled buttons,
  // the memo, and the focus the last handler asked for.
  void ShowMemoryView();

 private:
  // The memo box's text goes to the memory, the handler runs, the frame
  // shows the outcome.
  void Run(const std::function<void()>& handler);

  CalcMemory& memory_;
};

}  // namespace zel
