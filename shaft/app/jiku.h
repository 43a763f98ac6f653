// The shaft calculator's main window: the node and element tables with their
// row editors, the material and unit system, the calculation with its result
// tables and evaluation, the settings dialogs, data files, memory slots and
// undo.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/program_state.h"
#include "common/switched_texts.h"
#include "common/ui/picture_box.h"
#include "common/ui/wheel_hook.h"
#include "shaft/app/settings_dialogs.h"
#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_model.h"
#include "shaft/core/shaft_node_table.h"
#include "shaft/core/shaft_tables.h"
#include "shaft/files/shaft_data_file.h"
#include "shaft/files/shaft_material_table.h"
#include "shaft/files/shaft_settings.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "shaft/picture/shaft_picture.h"
#include "common/drawfile.h"
#include "report/report_profile.h"
#include "report/report_seams.h"
#include "shaft/outputs/shaft_outputs.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace zel {

class FlexGrid;

class Jiku : public QMainWindow,
             public WheelZoomTarget,
             public ZoomButtonsTarget,
             public StandardMenuItems {
  Q_OBJECT
 public:
  explicit Jiku(ProgramState& st, QWidget* parent = nullptr);
  ~Jiku() override;

  // ---- start and end ----------------------------------------------------------
  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);
  // Asks to save changed data; true keeps the window open.
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseMove();
  void Form_Resize();

  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  // True once the program was asked to end (Form_Load failed or the window
  // was unloaded).
  bool Ended = false;

  // ---- public operations called by name ------------------------------------------
  void vbWheelzoomup() override;
  void vbWheelzoomdown() override;
  void SavePreViewData();

  // ---- model and state ---------------------------------------------------------------
  ProgramState& St() { return st_; }
  ShaftModel Model;
  ShaftResults Results;
  ShaftSettings Settings;
  DialogExchange Dlg;

  std::string BaseCaption;
  int DesignHeight = 0;  // twips, the designed client height
  int DataChanged = 0;
  int CurNodeRow = 0;
  int CurElemRow = 0;
  int RedrawHold = 0;
  int ShowDataBusy = 0;
  int LoadingHold = 0;
  std::string EditOldText;
  std::string OpenFolder;
  std::string CurrentFolder;

  // Material table of MAT_JIKU.CSV; row k is entry k of ComboZai.
  std::vector<ShaftMaterialRow> MatTbl;
  // The name of the data's own material that the list does not hold (or
  // holds with other values), while "任意" shows its values: the save, the
  // report and the outputs name it. Empty otherwise; choosing a material of
  // the table ends it.
  std::string UnlistedMaterial;

  // The deleted-row stack.
  DeletedRowStack DeletedRows;
  int DelCount() const { return static_cast<int>(DeletedRows.size()); }
  // The row of each delete step on the undo list, the newest last, with the
  // mark of the row's own steps the delete set aside. The undo of a delete
  // puts back its own row, whose steps come back with it: the stack above
  // may no longer hold the row by then (an add or insert empties it, the
  // undo of an add puts its row there).
  // A row brought back by 復元 comes back with its steps at once, and the
  // undo of its delete has nothing left to put back.
  struct DeleteStep {
    DeletedRow Row;
    int StepsAside = 0;
    bool Restored = false;
  };
  std::vector<DeleteStep> RowsOfDeleteSteps;
  // The mark of the steps the delete under way set aside, taken by its step.
  int StepsAsideOfDelete = 0;
  // The undo of a delete is restoring its row.
  bool UndoingDelete = false;
  // `row`, the top of the deleted-row stack, brought back at `node` by 復元.
  void RowRestored(const DeletedRow& row, int node);

  // Undo, the data file, the calculation memory and the document commands.
  ShaftDataFile DataFile;
  UndoEngine Undo;
  CalcMemory Memory;
  DocumentCommands Document;
  ShaftResultTables ResultTables;

  // ---- controls --------------------------------------------------------------------
  QWidget* Central = nullptr;
  // Top band.
  QPushButton* BtnNew = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnPreView = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnBmpOut = nullptr;
  QPushButton* BtnDxfOut = nullptr;
  QPushButton* BtnCadOut = nullptr;
  QPushButton* BtnClipCopy = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  // The memory frame and the zoom buttons, with their controls.
  MemoryFrame* FrmMemory = nullptr;
  QPushButton* BtnClcMemoAC = nullptr;
  QPushButton* BtnClcMemoMC = nullptr;
  std::array<QPushButton*, 2> OptClcMemoMode{};
  QLineEdit* TxtClcMemoCom = nullptr;
  std::array<QPushButton*, kMemorySlots + 1> BtnClcMemoNo{};  // 1..10
  ZoomFrame* FrmImgMode = nullptr;
  QPushButton* BtnZMMode = nullptr;
  std::array<QPushButton*, 2> OptImgMode{};
  QPushButton* BtnZMBak = nullptr;
  QPushButton* BtnZMClr = nullptr;
  // Picture and its hidden unit labels.
  PictureBox* Pic1 = nullptr;
  std::array<QLabel*, 1> LblYTan{};
  QLabel* LblYaTan = nullptr;
  QLabel* LblFTan = nullptr;
  QLabel* LblMMTan = nullptr;
  QLabel* LblMOTan = nullptr;
  QLabel* ImgCorner = nullptr;
  // Tabs.
  QTabWidget* TabMain = nullptr;
  std::array<QWidget*, 4> TabPage{};
  // Tab 0: nodes.
  FlexGrid* GridNode = nullptr;
  QLineEdit* TxtPos = nullptr;
  QComboBox* ComboSup = nullptr;
  QLineEdit* TxtLoadF = nullptr;
  QLineEdit* TxtLoadD = nullptr;
  QLineEdit* TxtLoadM = nullptr;
  QLineEdit* TxtLoadT = nullptr;
  std::array<QPushButton*, 3> BtnGetSunpou{};
  std::array<QPushButton*, 4> BtnGetSunpou2{};
  QPushButton* BtnGetSunpou3 = nullptr;
  std::array<QPushButton*, 5> BtnNodeCmd{};
  QLabel* LblNodeCnt = nullptr;
  QLabel* LblZentyo = nullptr;
  QGroupBox* FrmNodeImg = nullptr;
  std::array<QRadioButton*, 4> OptNodeImg{};
  QPushButton* BtnLoadClr = nullptr;
  QPushButton* BtnDspNodeNo = nullptr;
  std::array<QPushButton*, 4> BtnUndoRedo{};
  QLabel* LblLoadTan = nullptr;
  std::array<QLabel*, 2> LblDistTan{};
  std::array<QLabel*, 2> LblMomentTan{};
  // Tab 1: material and elements.
  QGroupBox* FrmZai = nullptr;
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtKigou = nullptr;
  QLineEdit* TxtYang = nullptr;
  QLineEdit* TxtYoko = nullptr;
  QLineEdit* TxtMitudo = nullptr;
  QLineEdit* TxtTuyosaM = nullptr;
  QLineEdit* TxtTuyosaS = nullptr;
  QLineEdit* TxtTuyosaT = nullptr;
  std::array<QLabel*, 5> LblYangTan{};
  FlexGrid* GridElem = nullptr;
  QLineEdit* TxtDiaOut = nullptr;
  QLineEdit* TxtDiaIn = nullptr;
  QLineEdit* TxtLoadE = nullptr;
  // Tab 2: results.
  FlexGrid* GridRes = nullptr;
  QLabel* LblYMax = nullptr;
  QLabel* LblYMaxPos = nullptr;
  QLabel* LblMMax = nullptr;
  QLabel* LblMMaxPos = nullptr;
  QLabel* LblMOMax = nullptr;
  QLabel* LblMOMaxPos = nullptr;
  QLabel* LblMSafeMin = nullptr;
  QLabel* LblMSafeMinPos = nullptr;
  QLabel* LblJuryo = nullptr;
  QLabel* LblMMtan2 = nullptr;
  QLabel* LblMOTan2 = nullptr;
  std::array<QPushButton*, 2> BtnColWid{};
  QPushButton* BtnDspMoment = nullptr;
  QPushButton* BtnDspForce = nullptr;
  // Tab 3: torsion and evaluation.
  FlexGrid* GridTrq = nullptr;
  QLabel* LblSTSafeMin = nullptr;
  QLabel* LblSTSafeMinPos = nullptr;
  QLabel* LblSMSafeMin = nullptr;
  QLabel* LblSMSafeMinPos = nullptr;
  QLabel* Img_GOOD = nullptr;
  QLabel* Img_CAUTION = nullptr;
  QLabel* Img_NG = nullptr;
  QLabel* LblSafeCom = nullptr;
  // Menus: the shared items (StandardMenuItems) and the shaft's settings.
  QAction* MnuClcConfig = nullptr;
  QAction* MnuImgConfig = nullptr;
  QAction* MnuDrawConfig = nullptr;

  // ---- layout and tabs ------------------------------------------------------------------
  void TabMain_Click(int previousTab);

  // ---- tables -------------------------------------------------------------------------
  void CommitNodeRow(int mode);
  void CommitElementRow(int mode);
  void CalcSectionProperties(int e);
  void ShowData();
  void MergeSameXNodes();
  void ResetData();
  void BtnNodeCmd_Click(int index);

  // Editors.
  void TxtPos_Change();
  void TxtLoadF_Change();
  void TxtLoadD_Change();
  void TxtLoadM_Change();
  void TxtLoadT_Change();
  void ComboSup_Click();
  void TxtDiaOut_Change();
  void TxtDiaIn_Change();
  void TxtLoadE_Change();
  // Key press of a node editor or TxtLoadE (signed numbers).
  void SignedEditor_KeyPress(QLineEdit* box, int& KeyAscii);
  void TxtDia_KeyPress(QLineEdit* box, int& KeyAscii);
  void ComboSup_KeyPress(int& KeyAscii);
  void GridNode_Click();
  void GridNode_RowColChange();
  void GridNode_Scroll();
  void GridElem_Click();
  void GridElem_RowColChange();
  void GridElem_Scroll();

  void BtnLoadClr_Click();
  void BtnNew_Click();
  void OptNodeImg_Click(int index);
  void BtnDspForce_Click();
  void BtnDspMoment_Click();
  void BtnDspNodeNo_Click();
  void BtnColWid_Click(int index);

  // ---- material and units ---------------------------------------------------------------
  void ComboZai_Click();
  void MaterialBox_Change();
  // The material boxes in the order of kShaftMaterialBoxes.
  std::array<QLineEdit*, 7> MaterialBoxControls() const {
    return {TxtYang, TxtYoko, TxtMitudo, TxtTuyosaM, TxtTuyosaS, TxtTuyosaT, TxtKigou};
  }
  void ApplyUnitSystem();
  // The entries of ComboZai and the one it shows.
  ShaftMaterialList MaterialList() const;
  // The name of the material shown: the list's text, or under "任意" the
  // data's own material the list lacks.
  std::string MaterialShown() const;
  // The material as its undo steps hold it (MaterialStepText of shaft_undo).
  std::string MaterialStepText() const;
  // After data came in: the data's own material values, where the read kept
  // them, stay under "任意" with the data's name.
  void KeepReadMaterial();
  // The unit captions for `unitSystem`, nothing converted.
  void SetUnitLabels(int unitSystem);
  // True while the boxes and loads stand in engineering units.
  bool ShownInEngineeringUnits() const;

  // ---- calculation, picture, output enabling -----------------------------------------------
  void BtnClc_Click();
  // The drawing of Pic1, with its view, the view history and the node
  // editing with the mouse; it keeps the picture's whole view state.
  ShaftPicture& Picture() { return *picture_; }
  void DrawShaftImage();
  void BtnZMBak_Click() override;
  void BtnZMClr_Click() override;
  void BtnZMMode_Click() override;
  void OptImgMode_Click(int index) override;
  void UpdateOutputButtons();
  void ShowResultTables();

  // ---- settings dialogs ----------------------------------------------------------------
  void MnuClcConfig_Click();
  void MnuImgConfig_Click();
  void MnuDrawConfig_Click();
  void MnuLayerConfig_Click();
  void MnuRead_Click();

  // ---- input assistants -----------------------------------------------------------------
  // The ">" buttons: BtnGetSunpou (0 TxtPos, 1 TxtDiaOut, 2 TxtDiaIn),
  // BtnGetSunpou2 (0 TxtLoadF, 1 TxtLoadD, 2 TxtLoadM, 3 TxtLoadE) and
  // BtnGetSunpou3 (TxtLoadT).
  void BtnGetSunpou_Click(int index);
  void BtnGetSunpou2_Click(int index);
  void BtnGetSunpou3_Click();

  // ---- files, undo and memory ----------------------------------------------------------
  void BtnRead_Click();
  void BtnSave_Click();
  bool SaveSettings();
  void RecordUndo(int item, int index, const std::string& oldText, const std::string& newText);
  // A node row deleted (by the table's command or in the picture): its steps
  // are set aside for the undo of the delete (UndoEngine::SetAsideIndex).
  void SetDeletedRowStepsAside(int node);
  void UndoRedo(char direction);
  void BtnUndoRedo_Click(int index);
  void OptClcMemoMode_Click(int index) { FrmMemory->OptClcMemoMode_Click(index); }
  void BtnClcMemoNo_Click(int slot) { FrmMemory->BtnClcMemoNo_Click(slot); }
  void BtnClcMemoMC_Click() { FrmMemory->BtnClcMemoMC_Click(); }
  void BtnClcMemoAC_Click() { FrmMemory->BtnClcMemoAC_Click(); }

  // The texts of the material boxes, as the calculation and the files read them.
  ShaftMaterialBoxes MaterialBoxes() const;

  // ---- outputs ----------------------------------------------------------------------------
  // The report buttons, the print settings, the PDF and direct printing.
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void MnuTmpConfig_Click();
  // Where tests plug into the report path (a printer, a report); the
  // calculator leaves them empty.
  report::ReportSeams ReportPath;
  // Rebuilds ReportSettings.FileDateText from the caption and today's date.
  void Set_OutPut_FileDate();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnClipCopy_Click();
  void BtnExcelOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();
  void BtnDxfOut_Click();
  void BtnCadOut_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();
  // The DXF output's layer and colour (the bore row's after an output).
  DxfStyle Dxf;
  // What the outputs read of the window.
  ShaftOutputSource OutputSource() const;
  ShaftOutputHeading OutputHeading() const;

 private:
  void BuildMenus();
  void BuildPicture();
  void BuildTopBand();
  void BuildNodeTab();
  void BuildElemTab();
  void BuildResultTab();
  void BuildTorsionTab();
  void ConnectHandlers();
  void ConnectOutputs();
  report::ReportProfile OutputReportProfile();
  void SetupGridColumns();
  void SetTabWidthFor(int tab);
  void PlaceNodeEditors();
  void PlaceElemEditors();
  void ShowNodeEditors(bool visible);
  void ShowElemEditors(bool visible);
  // A row commit that cannot stop says which of `editors`, the first, holds
  // no number; the row keeps that value.
  static void SayEditorsTaken(const std::vector<QLineEdit*>& editors);
  // A command that may still stop (a question or a dialog follows: 開く,
  // 新規, 荷重条件 全消去, 計算条件・単位設定, 終了) and takes the open row
  // editors: false, after the message naming the first that holds no
  // number, which keeps its text and the focus; the command then changes
  // nothing. (保存 and the calculation refuse every number box.)
  bool RowEditorsTaken();
  // An editor's caption with the row it edits: "節点3 集中荷重", "要素2 軸外径".
  std::string NodeCaption(const char* column) const;
  std::string ElementCaption(const char* column) const;
  void NodeEditorChange(QLineEdit* box, ShaftModel::PerIndex<double>& target, int item);
  // The number editors of a node row and of an element row, each with the
  // model values it edits.
  using EditedValues = ShaftModel::PerIndex<double> ShaftModel::*;
  std::array<std::pair<QLineEdit*, EditedValues>, 5> NodeNumberEditors() const;
  std::array<std::pair<QLineEdit*, EditedValues>, 3> ElemNumberEditors() const;
  // The node editors take the values of row `node`, the values the row goes
  // back to where an editor is left without a number.
  void FillNodeEditors(int node);
  void WriteNodeRowCells(int node);
  // Both tables take the rows of the data: their row counts, every cell,
  // the element sections computed afresh, and the node count.
  void ShowTableRows();
  void SetRestoreEnabled(bool enabled);
  // The row the editors stand on, which the grid shows chosen; 0 while they
  // are closed, whatever CurNodeRow / CurElemRow still name.
  int ChosenNodeRow() const;
  int ChosenElemRow() const;
  // Opens the node editors on `node`, brought into view, the focus in its X
  // box.
  void OpenNodeEditorsOn(int node);
  void FillSupportList(bool withFixed);
  void ReadMaterialTable();
  bool ReadReportTemplate();
  void ApplySettingsToWindow();
  void StartUpChoice();
  // The settings file gave the last run's data set: the start-up dialog
  // offers to continue it.
  bool HasLastRun = false;
  void PutBack(int item, int index, const std::string& value, char direction);
  // What an undo item's control shows for row `index`, in the form its steps
  // hold; nullopt for the row commands and the whole data.
  std::optional<std::string> UndoText(int item, int index) const;
  // The row editor box of a node or element item (none for the support list).
  QLineEdit* RowEditorOf(int item) const;
  // A step's value put back into its row editor, which takes the focus;
  // `typingThere`: the user was in that box on that row.
  void PutBackIntoEditor(QLineEdit* box, const std::string& value, bool typingThere);
  void WireFiles();
  UndoHooks MakeUndoHooks();
  MemoryHooks MakeMemoryHooks();
  DocumentCommands MakeDocument(ProgramState& st);
  DataFileAccess ClosingEditors(DataFileAccess access);
  ShaftShownTexts ShownTexts() const;
  // Converts the five unit-bearing material boxes into the other unit system
  // and, when `withModel` (the user's switch), the model's loads and material
  // record with them. Data just read pass false: the model already holds the
  // file's values in the file's units.
  void ConvertShownValues(bool toEngineering, bool withModel);
  // The window's switch record, for the way back to a text typed: the
  // material boxes the unit switch rewrote (keys 0 to 4) and 精度係数,
  // which a preset accuracy fills (kSubdivisionSwitchKey).
  SwitchedTexts switchTexts_;
  class PictureHost;
  void ClearResultLabels();
  void RefreshCaption(const std::string& fileName);
  // The calculate button's steps each redraw the picture; while they run,
  // the redraws are held and the picture is drawn once, when they end or
  // before a message box shows it.
  void DrawHeldPicture();
  int ClickMessage(const ShaftMessage& message);

  ProgramState& st_;
  std::unique_ptr<ShaftPictureHost> pictureHost_;
  std::unique_ptr<ShaftPicture> picture_;
  int shownTab_ = 0;
  int busyClc_ = 0;
  int drawingHeld_ = 0;
  bool drawingPending_ = false;
  // 元に戻す or やり直し is releasing the picture's node mode.
  bool releasingForUndo_ = false;
  bool unloading_ = false;
};

}  // namespace zel
