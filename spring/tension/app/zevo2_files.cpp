// The tension spring window's data files and settings file: the window's
// data file for the open and save commands, the memory slots and the undo
// snapshots, and what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "common/ui/twips_layout.h"
#include "platform/qt_text.h"
#include "spring/tension/app/zevo2.h"

namespace zel {

TensionBoxTexts Zevo2::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtSetLen->text()),
          S(TxtLoad->text()), S(TxtLoadLen->text()), S(TxtHook->text())};
}

void Zevo2::WireFiles() {
  DataFile.BoxTexts = [this] { return BoxTexts(); };
  // Data read whole (a file, a memory slot, a snapshot) go into the controls
  // with both change guards off, so that the handlers they set off record
  // nothing. The unit system is the file's, applied without the question of
  // a switch and without converting the texts read.
  DataFile.AfterRead = [this] {
    const FlagScope quietRecording(ChangeGuard(0), 0);
    const FlagScope quietGuard(ChangeGuard(1), 0);
    const TensionBoxTexts texts = BoxTextsOf(Data);
    ShowDataSet(texts, Data.MatIndex);
    // The chart was drawn while the options were set, for the row selected
    // before; the picture shown follows the row read.
    SwitchSpringView();
  };
}

bool Zevo2::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  return DataFile.ReadDataFile(folder, name, comment);
}

bool Zevo2::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return DataFile.WriteDataFile(folder, name, comment);
}

// ---- settings file ----------------------------------------------------------------------

bool Zevo2::ReadSettings() {
  return TakeWindowState(Settings, [this] { return ReadTensionSettings(Settings, Data, st_); });
}

void Zevo2::SaveSettings() {
  PutWindowState(Settings);
  Settings.BoxTexts = BoxTexts();
  Settings.RotChecked = ChkRot->isChecked() ? 1 : 0;
  Settings.HookChecked = ChkHook->isChecked() ? 1 : 0;
  SaveTensionSettings(Settings, Data, st_);  // a failure is not reported
}

}  // namespace zel
