/*
 * Builds a row of five buttons and passes their signals on to a target held by reference, which
 * must outlive any signal they send.
 */
#include "frame/ui/zoom_frame.h"

#include <QPushButton>

#include "common/ui/twips_layout.h"

namespace zel {

ZoomFrame::ZoomFrame(ZoomButtonsTarget& target, QWidget* parent) : QGroupBox(parent) {
  BtnZMMode = NewButton(this, "ﾘｱﾙﾀｲﾑ", "移動・拡縮モードを変更します");
  OptImgMode[0] = NewButton(this, "移動", "イメージを移動します");
  OptImgMode[1] = NewButton(this, "拡縮", "イメージを拡縮します");
  BtnZMBak = NewButton(this, "前画面", "イメージを前の画面に戻します");
  BtnZMClr = NewButton(this, "全表示", "イメージをデフォルトの表示に戻します");
  OptImgMode[0]->setCheckable(true);
  OptImgMode[1]->setCheckable(true);
  BtnZMBak->setEnabled(false);
  int x = 90;
  for (QPushButton* b : {BtnZMMode, OptImgMode[0], OptImgMode[1], BtnZMBak, BtnZMClr}) {
    PlaceTwips(b, x, 105, 900, 375);
    // Buttons 900 wide at steps of 930 leave gaps of 30: they start at 90, 1020, 1950, 2880 and
    // 3810.
    x += 930;
  }
  connect(BtnZMBak, &QPushButton::clicked, this, [&target] { target.BtnZMBak_Click(); });
  connect(BtnZMClr, &QPushButton::clicked, this, [&target] { target.BtnZMClr_Click(); });
  connect(BtnZMMode, &QPushButton::clicked, this, [&target] { target.BtnZMMode_Click(); });
  for (size_t i = 0; i < OptImgMode.size(); ++i) {
    connect(OptImgMode[i], &QPushButton::toggled, this, [this, &target, i](bool on) {
      // Clearing the other option below emits its own toggled(false), which ends here, so one
      // choice makes one call.
      if (!on) return;
      OptImgMode[1 - i]->setChecked(false);
      target.OptImgMode_Click(static_cast<int>(i));
    });
    // Clicking the chosen option has just unchecked it; checking it again emits toggled(true), so
    // OptImgMode_Click runs again.
    connect(OptImgMode[i], &QPushButton::clicked, this, [this, i](bool checked) {
      if (!checked) OptImgMode[i]->setChecked(true);
    });
  }
}

void ZoomFrame::ClearImgMode() {
  // This emits only toggled(false), so the target is not told.
  for (QPushButton* b : OptImgMode) b->setChecked(false);
}

}  // namespace zel
