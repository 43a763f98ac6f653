// The screw tension window Bolt1: the thread kind, the mode (from a
// designation or from a load), the torsion check box and the designation
// list on the shared window, with the two reference tables and the formula
// panel on its right.
#pragma once

#include <array>
#include <vector>

#include "screw_bearing/common/ui/calc_window.h"
#include "screw_bearing/core/bolt_calc.h"

class QCheckBox;
class QComboBox;

namespace zel {

// Undo items of the screw window besides the three boxes.
inline constexpr int kBoltItemMode = 1;
inline constexpr int kBoltItemTorsion = 2;
inline constexpr int kBoltItemThread = 6;

inline constexpr const char* kBoltCaption = "ねじの張力計算";

class Bolt1 : public CalcWindow {
 public:
  explicit Bolt1(ProgramState& st, QWidget* parent = nullptr);

  QCheckBox* ChkNejiri = nullptr;
  QComboBox* ComboNeji = nullptr;
  std::array<QLabel*, 12> LblStress1{};
  std::array<QLabel*, 16> LblPress{};
  QWidget* Picture1 = nullptr;
  QWidget* Picture2 = nullptr;
  QWidget* Picture3 = nullptr;

  int ThreadKind = 0;
  int PrevListIndex = -1;
  std::vector<ThreadRow> Table;
  BoltWorking Working;

  void OptType_Click(int index);
  void OptClc_Click(int index);
  void ChkNejiri_Click();
  void ComboNeji_Click();
  void Calculate() override;
  CalcOutputRows OutputRowsOf() const override;  // CalcBoltTension

 protected:
  void PutBackItem(int item, const std::string& value) override;
  std::optional<std::string> ItemText(int item) const override;
  std::array<std::string, 3> ConvertedBoxes(int toUnit) override;
  void ModeSwitchUndone() override;
  void ShowUnitSet(int unit) override;
  int KeyModeOf(int index) const override;
  QWidget* FocusTargetOf(int index) override;
  void RestoreControls() override;
  void CollectSettings() override;

 private:
  void BuildPanels();
  void LoadThreadList();
  // The table row whose refusal the last calculations showed: every input
  // change recalculates, and the same refusal is not shown again while the
  // calculation keeps meeting that row. -1 for none.
  int unusableRowShown_ = -1;
};

}  // namespace zel
