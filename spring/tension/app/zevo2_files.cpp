// The tension spring window's data files and settings file: the window's
// data file for the open and save commands, the memory slots and the undo
// snapshots, and what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "common/ui/twips_layout.h"
#include "platform/qt_text.h"
#include "spring/common/ui/spring_window_state.h"
#include "spring/tension/app/zevo2.h"

namespace zel {

TensionBoxTexts Zevo2::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtSetLen->text()),
          S(TxtLoad->text()), S(TxtLoadLen->text()), S(TxtHook->text())};
}

void Zevo2::WireFiles() {
  BindDataFile(DataFile, [this] { return BoxTexts(); }, [this] {
    // The chart was drawn while the options were set, for the row selected
    // before; the picture shown (SwitchSpringView after this) follows the
    // row read.
    ShowDataSet(BoxTextsOf(Data), Data.MatIndex);
  });
}

// ---- settings file ----------------------------------------------------------------------

bool Zevo2::ReadSettings() {
  return TakeWindowState(*this, Settings, [this] { return ReadTensionSettings(Settings, Data, st_); });
}

bool Zevo2::SaveSettings() {
  PutWindowState(*this, Settings);
  Settings.BoxTexts = BoxTexts();
  Settings.RotChecked = ChkRot->isChecked() ? 1 : 0;
  Settings.HookChecked = ChkHook->isChecked() ? 1 : 0;
  return SaveTensionSettings(Settings, Data, st_);
}

}  // namespace zel
