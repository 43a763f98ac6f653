// The GD² calculator's main window GD2 "ＧＤ＾２の計算": the top band (file
// and report buttons, undo and redo, the output buttons), the calculation
// title, the parts table of 20 rows (the row button "選定" opens the part
// dialog; the cells are labels, never typed into) on two tab pages, and the
// four totals. The window owns the table as its row labels show it, the
// shared module state of both forms, its undo list and the document
// commands over the GD² data file.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/program_state.h"
#include "common/startup.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "gd2/core/gd2_table.h"
#include "gd2/core/gd2_undo.h"
#include "gd2/files/gd2_settings.h"
#include "gd2/outputs/gd2_outputs.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {
class FixedListReportButtons;
}

namespace zel::gd2 {

class GD2_Sele;

class GD2 : public QMainWindow, public StandardMenuItems, public TopBandControls {
  Q_OBJECT
 public:
  explicit GD2(ProgramState& st, QWidget* parent = nullptr);
  ~GD2() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- state ----
  Gd2Module Module;
  std::string BaseCaption;
  int DataChanged = 0;
  UndoList Undo;
  Gd2Settings Settings;
  StartUpEnvironment StartEnv;  // where the start-up looks (tests give a folder)
  bool Ended = false;
  std::string DataFolder;  // folder of the current data file
  // Runs the part dialog modally (tests answer it through its handlers).
  std::function<void(GD2_Sele&)> ShowPartDialog;
  std::unique_ptr<DocumentCommands> Document;

  // ---- controls ----
  QWidget* Central = nullptr;
  QGroupBox* FrameFile = nullptr;
  QGroupBox* FrameOut = nullptr;
  QLineEdit* TxtTitle = nullptr;
  QTabWidget* SSTab1 = nullptr;
  std::array<QLabel*, kRows> LblNo{};
  std::array<QPushButton*, kRows> BtnSelect{};
  // Cells[field - 1][row]: LblType, LblMeisho, LblL1..LblL5, LblZaisitu,
  // LblMitudo, LblKosuu, LblGD2, LblI, LblV, LblW.
  std::array<std::array<QLabel*, kRows>, kCells> Cells{};
  std::array<QLabel*, 4> LblSouResult{};

  // ---- handlers ----
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_KeyPress(int& KeyAscii);
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void BtnSelect_Click(int index);
  void SumTotals();
  void UpdateOutputButtons();
  void TxtTitle_Change();
  void TxtTitle_KeyPress(int& KeyAscii);
  void MnuTmpConfig_Click();
  void ResetData();
  void RecordUndo(int item, const PartRow& before, const PartRow& after);
  void UndoRedo(char direction);
  void UpdateUndoButtons();
  void InitUndo();
  bool SaveSettings();
  // Reads folder & name into the window; false, name emptied, when refused.
  bool ReadDataFile(const std::string& folder, std::string& name);

  // ---- outputs ----
  // What the outputs print of the window, over `table` (the rows as shown).
  MainOutput Output(const PartsTable& table) const;
  void Set_OutPut_FileDate();
  void SavePreViewData();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnExcelOut_Click();
  FixedListReportButtons& ReportButtons();

  // ---- the table as data ----
  PartRow Row(int r) const;
  void SetRow(int r, const PartRow& row);
  PartsTable Table() const;
  void SetTable(const PartsTable& table);
  void ShowTotals(TotalsForm form);

 private:
  void Build();
  void BuildMenus();
  void StartUpChoice(bool hasSettings);
  Gd2Settings CurrentSettings() const;
  ProgramState& st_;
  std::unique_ptr<FixedListReportButtons> report_;
};

}  // namespace zel::gd2
