#include "shaft/app/jiku.h"

#include "common/files.h"
#include "common/ui/startup_dialog.h"
#include "platform/qt_text.h"

namespace zel {

namespace {
constexpr const char* kSettingsFile = "ZEL8_JIKU.MNU";
}

Jiku::Jiku(CommonState& st, QWidget* parent) : QMainWindow(parent), st_(st) {
  setWindowTitle(Q("軸の応力計算"));
  resize(TwipsToPixels(15360), TwipsToPixels(10800));
}

bool Jiku::Form_Load(const std::string& commandLine) {
  st_.SnapshotPrefix = "JIKUTMP_";
  st_.MemoPrefix = "ClcMemoJiku";
  if (!StartUpCommon(st_, this, ShaftConstants())) return false;
  BaseCaption = S(windowTitle());
  st_.ReportSettings.FileFlag = 1;
  st_.ReportSettings.DateFlag = 1;
  st_.ReportSettings.Delims = {"[", "]", "-"};
  st_.ReportSettings.PdfFolder = st_.WorkPath + "Sample";
  const bool hasSettings = FindFile(st_.WorkPath, kSettingsFile).has_value();
  ScanMemorySlots(st_);
  show();
  (void)commandLine;
  const int choice = ShowStartUp(st_, StartUpKind::Shaft, hasSettings, this);
  return choice != -1;
}

}  // namespace zel
