// The free cam curve editor's window CamCurve1 "任意カム曲線": twenty rows
// U01 to U20 of a name, six breakpoints and a comment, of which the selected
// one can be edited and is drawn with its maximum acceleration and velocity;
// the registration of all rows into CamCurve1.dat for the cam programs; the
// editor's own data file; undo of every edit kept in memory; the outputs.
// There is no calculate button: every breakpoint change redraws.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "cam_curve/core/cam_curve_plot.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "cam_curve/files/cam_curve_registration.h"
#include "cam_curve/files/cam_curve_settings.h"
#include "cam_curve/outputs/cam_curve_outputs.h"
#include "common/cam_curve_file.h"
#include "common/program_state.h"
#include "frame/data_file_commands.h"
#include "frame/undo_engine.h"
#include "frame/ui/standard_menus.h"
#include "report/report_seams.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class PictureBox;

// The editor's start-up profile: no templates, data-file snapshots or memory
// slots; a result table of two columns (40, 40 and a third width of 30 mm)
// and an empty second section; the picture at 100 % in position 1.
CalculatorConstants CamCurveConstants();

class CamCurve1 : public QMainWindow, public StandardMenuItems {
  Q_OBJECT
 public:
  static constexpr int kRows = 20;
  // Undo items.
  enum UndoItem { kItemRow = 1, kItemName = 2, kItemT1 = 3, kItemComment = 9, kItemClear = 10 };

  explicit CamCurve1(ProgramState& st, QWidget* parent = nullptr);
  ~CamCurve1() override;

  // The start of the program with its command-line argument. False when the
  // program must end (its message was shown, or the start-up was closed).
  bool Form_Load(const std::string& argument = {});

  // ---- window state ------------------------------------------------------------------
  int SelectedRow = 0;   // 1 to 20; 0 none
  int DataChanged = 0;
  int RowsLoading = 0;
  std::string StartCaption;
  std::string UndoOldText;
  std::string DataFolder, DataFileFolder;
  CamCurveRows RecordBuffer{};
  // What CamCurve1.dat holds past its twenty records: not shown, and kept
  // after the rows by a registration.
  CamCurveFileRest CurvesPastRows;
  // What CamCurve1.dat held when the window last read or wrote it: a
  // registration tells from it what another program changed since.
  cam_curve::CurveFileState CurveFileRead;
  cam_curve::CamCurvePlot LastPlot;
  cam_curve::CamCurveSettings Settings;
  UndoEngine Undo;
  StartUpEnvironment StartEnv;  // tests give a program folder
  report::ReportSeams ReportPath;
  bool Ended = false;

  int& RecordEnabled0() { return Undo.UndoRecording; }
  int& RecordEnabled1() { return Undo.UndoGuard; }

  // ---- controls ---------------------------------------------------------------------
  QWidget* Central = nullptr;
  std::array<QPushButton*, kRows> OptNo{};
  std::array<QLineEdit*, kRows> TxtMeisho{};
  std::array<std::array<QLineEdit*, kRows>, 6> TxtT{};  // TxtT[k] is TxtT(k+1)
  std::array<QLineEdit*, kRows> TxtCom{};
  std::array<QPushButton*, kRows> BtnClr{};
  PictureBox* Pic1 = nullptr;
  QLabel* LblAmax = nullptr;
  QLabel* LblVmax = nullptr;
  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnBmpOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnClipCopy = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  QPushButton* BtnTouroku = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QAction* MnuCurveOut = nullptr;

  // ---- rows -------------------------------------------------------------------------
  void OptNo_Click(int index);
  void BtnClr_Click(int index);
  void TxtMeisho_Change(int index);
  void TxtCom_Change(int index);
  void TxtT_Change(int k, int index);  // k 0..5 for TxtT1..TxtT6
  void TxtT_GotFocus(int k, int index);
  void TxtT_KeyPress(int k, int index, int& KeyAscii);
  void TxtMeisho_KeyPress(int index, int& KeyAscii);
  void TxtCom_KeyPress(int index, int& KeyAscii);
  void Form_KeyPress(int& KeyAscii);
  void ResetData();
  void PlotCamCurve();
  void UpdateOutputButtons();

  // ---- documents and registration ---------------------------------------------------------
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void BtnTouroku_Click();
  void MnuCurveOut_Click();
  bool SaveSettings();
  void MnuEnd_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();
  // The rows' texts as the boxes hold them, and the rows as records (a row
  // without a curve as the empty record).
  cam_curve::CamCurveBoxRows RowTextsOfBoxes() const;
  CamCurveRows RowsOfBoxes() const;

  // ---- undo -------------------------------------------------------------------------
  void RecordUndo(int item, const std::string& oldText, const std::string& newText, int index);
  void UndoRedo(char direction);
  void InitUndo();
  void BtnUndoRedo_Click(int index);

  // ---- outputs ------------------------------------------------------------------------
  cam_curve::CamCurveShown ShownTexts() const;
  void Set_OutPut_FileDate();
  void SavePreViewData();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPrintOut_Click();
  void BtnPdfOut_Click();
  void BtnBmpOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();

  DocumentCommands& Documents() { return *documents_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void SetRowEnabled(int index, bool on);
  void Deselect();
  // Puts a row's eight texts into row `index` with recording off; each box
  // shows the beginning of its text.
  void FillRow(int index, const cam_curve::CamCurveBoxTexts& texts);
  // Row `index` takes `texts` as one undoable step, as a clear is one.
  void TakeRow(int index, const cam_curve::CamCurveBoxTexts& texts);
  bool ReadDataFile(const std::string& folder, std::string& name);
  QLineEdit* BoxOf(int item, int index) const;
  // The name, the six values and the comment of row `index`.
  cam_curve::CamCurveBoxTexts RowTexts(int index) const;
  ProgramState& st_;
  std::unique_ptr<DocumentCommands> documents_;
  QButtonGroup* rowGroup_ = nullptr;
  // The last text of each box (name, T1..T6, comment), the old text of the
  // next recorded change whatever changed the box.
  std::array<std::array<std::string, 8>, kRows> committed_{};
  bool closing_ = false;
};

}  // namespace zel
