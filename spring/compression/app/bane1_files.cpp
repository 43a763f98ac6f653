// The compression spring window's data files: the window's data file for
// the open and save commands, the memory slots and the undo snapshots, and
// what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/qt_text.h"
#include "spring/compression/app/bane1.h"

namespace zel {

CompressionBoxTexts Bane1::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtSetLen->text()),
          S(TxtLoad->text()), S(TxtLoadLen->text()), S(TxtZamaki->text()), S(TxtZaken->text())};
}

void Bane1::WireFiles() {
  DataFile.BoxTexts = [this] { return BoxTexts(); };
  // Data read whole (a file, a memory slot, a snapshot) go into the controls
  // with both change guards off, so that the handlers they set off record
  // nothing. The unit system is the file's, applied without the question of
  // a switch and without converting the texts read.
  DataFile.AfterRead = [this] {
    const FlagScope quietRecording(ChangeGuard(0), 0);
    const FlagScope quietGuard(ChangeGuard(1), 0);
    ShowDataSet(Data.MatIndex);
    SwitchSpringView();
  };
}

bool Bane1::ReadDataFile(const std::string& folder, std::string& name, std::string& comment) {
  return DataFile.ReadDataFile(folder, name, comment);
}

bool Bane1::WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) {
  return DataFile.WriteDataFile(folder, name, comment);
}

bool Bane1::ReadSettings() {
  return TakeWindowState(Settings, [this] { return ReadCompressionSettings(Settings, Data, st_); });
}

void Bane1::SaveSettings() {
  PutWindowState(Settings);
  Settings.BoxTexts = BoxTexts();
  Settings.RotChecked = SpringWindow::ChkRot->isChecked() ? 1 : 0;
  SaveCompressionSettings(Settings, Data, st_);  // a failure is not reported
}

}  // namespace zel
