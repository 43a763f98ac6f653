// The compression spring window's data files: the window's data file for
// the open and save commands, the memory slots and the undo snapshots, and
// what the settings file keeps of the window.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/qt_text.h"
#include "spring/common/ui/spring_window_state.h"
#include "spring/compression/app/bane1.h"

namespace zel {

CompressionBoxTexts Bane1::BoxTexts() const {
  return {S(TxtDia->text()),  S(TxtStress->text()),  S(TxtBaneK->text()), S(TxtSetLen->text()),
          S(TxtLoad->text()), S(TxtLoadLen->text()), S(TxtZamaki->text()), S(TxtZaken->text())};
}

void Bane1::WireFiles() {
  BindDataFile(DataFile, [this] { return BoxTexts(); }, [this] { ShowDataSet(Data.MatIndex); });
}

bool Bane1::ReadSettings() {
  return TakeWindowState(*this, Settings, [this] { return ReadCompressionSettings(Settings, Data, st_); });
}

bool Bane1::SaveSettings() {
  PutWindowState(*this, Settings);
  Settings.BoxTexts = BoxTexts();
  Settings.RotChecked = SpringWindow::ChkRot->isChecked() ? 1 : 0;
  return SaveCompressionSettings(Settings, Data, st_);
}

}  // namespace zel
