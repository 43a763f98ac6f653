// The torsion spring window's data files: the window's data file for
// the open and save commands, the memory slots and the undo snapshots, and
// what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/qt_text.h"
#include "spring/common/ui/spring_window_state.h"
#include "spring/torsion/app/bane3.h"

namespace zel {

TorsionBoxTexts Bane3::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtFreeAng->text()),
          S(TxtMaxAng->text()), S(TxtArmL1->text()), S(TxtArmL2->text())};
}

void Bane3::WireFiles() {
  BindDataFile(DataFile, [this] { return BoxTexts(); }, [this] { ShowDataSet(Data.MaterialIndex); });
}

bool Bane3::ReadSettings() {
  return TakeWindowState(*this, Settings, [this] { return ReadTorsionSettings(Settings, Data, st_); });
}

bool Bane3::SaveSettings() {
  PutWindowState(*this, Settings);
  Settings.BoxTexts = BoxTexts();
  return SaveTorsionSettings(Settings, Data, st_);
}

}  // namespace zel
