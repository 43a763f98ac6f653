// The settings menus of the shaft window.
#include <QLineEdit>

#include "common/ui/layset_dialog.h"
#include "common/ui/modal.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "shaft/app/jiku.h"
#include "shaft/app/settings_dialogs.h"

namespace zel {

// Runs the settings dialogs modally and brings the window into line with what they leave behind.
// The calculation and picture dialogs trade values through the same numbered Dlg slots, so each
// handler fills them just before opening and copies them back only when DlgMode ends as 1. The
// size and layer dialogs are handed the settings objects themselves, so nothing is copied back
// after them.
void Jiku::MnuClcConfig_Click() {
  // Before the dialog: a row taken with a text that is no number would
  // stay changed when the dialog is cancelled.
  if (!RowEditorsTaken()) return;
  CommitNodeRow(0);
  CommitElementRow(0);
  Dlg.DlgValues[1] = Model.UnitSystem;
  Dlg.DlgValues[2] = Model.AccuracyIndex;
  Dlg.DlgValues[3] = Model.DivSetting;
  Dlg.DlgValues[4] = Model.SelfWeightOn;
  Dlg.DlgTexts[1] = Model.AccuracyText;
  Dlg.DlgTexts[2] = Model.GravityText;
  st_.Report.DlgMode = 0;
  {
    ClcSet dialog(st_, Dlg, switchTexts_, this);
    RunModal(dialog);
  }
  if (st_.Report.DlgMode != 1) return;
  if (Dlg.DlgValues[1] != Model.UnitSystem) {
    if (platform().MsgBox("単位を変更するとUNDO情報がクリアされますがよろしいですか？", vbOKCancel + vbExclamation,
                          "計算条件・単位設定") != vbOK) {
      // Declining here drops the whole dialog, accuracy, division and self-weight included,
      // because the model takes those only further down.
      return;
    }
    Model.UnitSystem = Dlg.DlgValues[1];
    ApplyUnitSystem();
  }
  Model.AccuracyIndex = Dlg.DlgValues[2];
  Model.DivSetting = Dlg.DlgValues[3];
  Model.SelfWeightOn = Dlg.DlgValues[4];
  Model.AccuracyText = Dlg.DlgTexts[1];
  Model.GravityText = Dlg.DlgTexts[2];
  // A result held so far belongs to the former conditions, so it is marked invalid before the
  // picture is redrawn.
  Model.ResultValid = 0;
  DrawShaftImage();
  ShowData();
  Undo.InitUndo();
  Undo.UndoRecording = -1;
}

void Jiku::MnuImgConfig_Click() {
  ShaftImageSettings& im = Settings.ImageSettings;
  int* const flags[] = {&im.NodeNo, &im.ElemNo,  &im.FontIndex, &im.PointLoads, &im.DistLoads, &im.Deflection,
                        &im.DeflectionMax, &im.Moment, &im.MomentMax, &im.Shear, &im.Units, &im.NodeX};
  std::string* const texts[] = {&im.DeflectionRef, &im.MomentRef, &im.ShearRef, &im.ShaftRef};
  // Slots count from 1: flags[0], NodeNo, travels in DlgValues[1] and flags[11], NodeX, in
  // DlgValues[12]. Reordering the array would shift settings into other slots.
  for (size_t i = 0; i < 12; ++i) Dlg.DlgValues[i + 1] = *flags[i];
  for (size_t i = 0; i < 4; ++i) Dlg.DlgTexts[i + 1] = *texts[i];
  st_.Report.DlgMode = 0;
  {
    ImgSet dialog(st_, Dlg, this);
    RunModal(dialog);
  }
  if (st_.Report.DlgMode != 1) return;
  for (size_t i = 0; i < 12; ++i) *flags[i] = Dlg.DlgValues[i + 1];
  for (size_t i = 0; i < 4; ++i) *texts[i] = Dlg.DlgTexts[i + 1];
  DrawShaftImage();
}

void Jiku::MnuDrawConfig_Click() {
  st_.StartUp.DlgResult = 0;
  {
    SizeSet dialog(st_, Settings, this);
    RunModal(dialog);
  }
  DrawShaftImage();
}

void Jiku::MnuLayerConfig_Click() {
  {
    LaySet dialog(st_.StartUp, {"外径線", "内径線"}, this);
    RunModal(dialog);
  }
  if (Model.ResultValid == 1) DrawShaftImage();
}

}  // namespace zel
