// The zoom-button frame of a calculator window's picture (FrmImgMode): the
// mode button "ﾘｱﾙﾀｲﾑ"/"ｸﾘｯｸ", the move and zoom options, "前画面" and
// "全表示". The two options act as a pair: choosing one clears the other,
// and clicking the one already chosen leaves it chosen. The buttons call
// the window's handlers; the window places the frame.
#pragma once

#include <QGroupBox>
#include <array>

class QPushButton;

namespace zel {

// The window's handlers of the frame's buttons.
class ZoomButtonsTarget {
 public:
  virtual ~ZoomButtonsTarget() = default;
  virtual void BtnZMMode_Click() = 0;
  virtual void OptImgMode_Click(int index) = 0;  // 0 move, 1 zoom
  virtual void BtnZMBak_Click() = 0;
  virtual void BtnZMClr_Click() = 0;
};

class ZoomFrame : public QGroupBox {
 public:
  ZoomFrame(ZoomButtonsTarget& target, QWidget* parent);

  QPushButton* BtnZMMode = nullptr;
  std::array<QPushButton*, 2> OptImgMode{};  // "移動", "拡縮"
  QPushButton* BtnZMBak = nullptr;           // disabled until a view is kept
  QPushButton* BtnZMClr = nullptr;

  // Both options cleared: no mouse mode.
  void ClearImgMode();
};

}  // namespace zel
