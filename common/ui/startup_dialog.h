// The start-up choice of a calculator: continue from the last run, start from
// zero, open a data file, and in some calculators a fourth start.
#pragma once

#include <QDialog>
#include <array>

#include "common/startup.h"

class QPushButton;

namespace zel {

class StartUp : public QDialog {
  Q_OBJECT
 public:
  StartUp(StartUpState& st, StartUpKind kind, QWidget* owner = nullptr);

  // Buttons by their index; an index the calculator does not offer is null.
  std::array<QPushButton*, 4> BtnStart{};

  void BtnStart_Click(int index);

 private:
  void Form_Load();
  StartUpState& st_;
};

// Shows the dialog modally and returns DlgResult (-1 when it was closed).
// `continueEnabled` false disables the start from the last run.
int ShowStartUp(StartUpState& st, StartUpKind kind, bool continueEnabled, QWidget* owner);

}  // namespace zel
