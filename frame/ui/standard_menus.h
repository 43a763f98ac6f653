// The menu bar every calculator window shares: the file menu with the data
// commands, the outputs and the end, the settings menu with the print,
// template and CAD/DXF settings, and the two tutorial items. One table holds
// the items in display order; one loop makes them. An item of a command that
// has a button presses that button, so that the menu and the button run one
// handler; the other items run the window's handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace zel {

// The shared items, named as the windows name them. A window keeps them as
// its own members by deriving from this.
struct StandardMenuItems {
  QMenu* MnuFile = nullptr;
  QAction* MnuNew = nullptr;
  QAction* MnuRead = nullptr;
  QAction* MnuSave = nullptr;
  QAction* MnuPrintOut = nullptr;
  QMenu* MnuFileOut = nullptr;
  QAction* MnuPdfOut = nullptr;
  QAction* MnuDxfOut = nullptr;
  QAction* MnuBmpOut = nullptr;
  QAction* MnuCsvOut = nullptr;
  QAction* MnuHtmlOut = nullptr;
  QAction* MnuCadOut = nullptr;
  QAction* MnuExcelOut = nullptr;
  QAction* MnuEnd = nullptr;
  QMenu* MnuConfig = nullptr;
  QAction* MnuPrintConfig = nullptr;
  QAction* MnuTmpConfig = nullptr;
  QAction* MnuLayerConfig = nullptr;
  QAction* MnuTutorial = nullptr;
  QAction* MnuTutorialKyotu = nullptr;
};

// What the items do: the buttons they press and the handlers of the items
// without a button. An item whose button or handler is not given is left
// out of the menu.
struct StandardMenuTargets {
  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnDxfOut = nullptr;
  QPushButton* BtnBmpOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnCadOut = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  std::function<void()> MnuEnd_Click{};
  std::function<void()> MnuTmpConfig_Click{};
  std::function<void()> MnuLayerConfig_Click{};
  std::function<void()> MnuTutorial_Click{};
  std::function<void()> MnuTutorialKyotu_Click{};
};

// An item of a calculator's own at the head of the settings menu (its
// calculation or picture settings dialogs).
struct OwnMenuItem {
  QAction** Item;
  std::string Caption;
  std::function<void()> Run;
};

// Makes the menus on `bar` into `items`. The print, file-output, CAD and
// spreadsheet items start disabled; the window enables them while results
// are valid. Alt and a letter a menu title underlines opens that menu, also
// where a button, a frame, a tab or a label of the window underlines the
// same letter.
void BuildStandardMenus(QMenuBar* bar, StandardMenuItems& items, const StandardMenuTargets& targets,
                        const std::vector<OwnMenuItem>& ownSettings = {});

// Opens AppPath & `relative` with the desktop's program when the file
// exists, or says where it is when nothing opens it (OpenTutorialDocument);
// a missing tutorial does nothing, silently.
void OpenTutorial(const std::string& appPath, const std::string& relative);
// The tutorial of the operations every calculator shares.
inline constexpr const char* kCommonTutorial = "tut_html/pdf/zel8_tut_common.pdf";

}  // namespace zel
