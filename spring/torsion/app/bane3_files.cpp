// The torsion spring window's data files: the window's data file for
// the open and save commands, the memory slots and the undo snapshots, and
// what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/qt_text.h"
#include "spring/torsion/app/bane3.h"

namespace zel {

TorsionBoxTexts Bane3::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtFreeAng->text()),
          S(TxtMaxAng->text()), S(TxtArmL1->text()), S(TxtArmL2->text())};
}

void Bane3::WireFiles() {
  DataFile.BoxTexts = [this] { return BoxTexts(); };
  // Data read whole (a file, a memory slot, a snapshot) go into the controls
  // with both change guards off, so that the handlers they set off record
  // nothing. The unit system is the file's, applied without the question of
  // a switch and without converting the texts read.
  DataFile.AfterRead = [this] {
    const FlagScope quietRecording(ChangeGuard(0), 0);
    const FlagScope quietGuard(ChangeGuard(1), 0);
    ShowDataSet(Data.MaterialIndex);
    SwitchSpringView();
  };
}

bool Bane3::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  return DataFile.ReadDataFile(folder, name, comment);
}

bool Bane3::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return DataFile.WriteDataFile(folder, name, comment);
}

bool Bane3::ReadSettings() {
  return TakeWindowState(Settings, [this] { return ReadTorsionSettings(Settings, Data, st_); });
}

void Bane3::SaveSettings() {
  PutWindowState(Settings);
  Settings.BoxTexts = BoxTexts();
  SaveTorsionSettings(Settings, Data, st_);  // a failure is not reported
}

}  // namespace zel
