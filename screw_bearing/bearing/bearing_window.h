// The bearing life window Bearing1: bearing type and mode on the shared
// window, with the table of life factors by machine use and the formula
// panel on its left.
#pragma once

#include "screw_bearing/common/ui/calc_window.h"
#include "screw_bearing/core/bearing_calc.h"

namespace zel {

// Undo items of the bearing window besides the three boxes.
inline constexpr int kBearingItemType = 1;
inline constexpr int kBearingItemMode = 2;

inline constexpr const char* kBearingCaption = "ベアリングの寿命計算";

class Bearing1 : public CalcWindow {
 public:
  explicit Bearing1(ProgramState& st, QWidget* parent = nullptr);

  QWidget* Picture1 = nullptr;
  QWidget* Picture2 = nullptr;

  int BearingType = 0;
  BearingWorking Working;

  void OptType_Click(int index);
  void OptClc_Click(int index);
  void Calculate() override;
  CalcOutputRows OutputRowsOf() const override;  // CalcBearingLife

 protected:
  void PutBackItem(int item, const std::string& value) override;
  std::optional<std::string> ItemText(int item) const override;
  std::array<std::string, 3> ConvertedBoxes(int toUnit) override;
  void ModeSwitchUndone() override;
  QLabel* UnitLabelOf(int index) override;
  int KeyModeOf(int index) const override;
  void RestoreControls() override;
  void CollectSettings() override;

 private:
  void BuildPanels();
};

}  // namespace zel
