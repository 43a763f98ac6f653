// The linkage calculator's main window Link "リンク機構の計算" on the suite
// frame: the top band (file, report and zoom buttons, the output buttons,
// undo and redo), the five tabs ("図形取込", "節点・軌跡条件",
// "リンク構成条件", "駆動・実行条件", "表示条件") and the picture. The
// window owns the linkage model, the link elements and the solver's pair
// tables, the undo engine and the document commands over the linkage data
// file.
//
// While a run goes, only its stop button, the drawing and run-mode options
// and the display boxes act: the input pages, menus, picture navigation and
// the redisplay buttons are held off, and redraws wait for the run's end.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/table_fields.h"
#include "common/ui/wheel_hook.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "linkage/core/drive_conditions.h"
#include "linkage/core/link_elements.h"
#include "linkage/core/linkage_run.h"
#include "linkage/core/step_table.h"
#include "linkage/core/linkage_model.h"
#include "linkage/core/step_solver.h"
#include "linkage/files/linkage_settings.h"
#include "linkage/outputs/linkage_outputs.h"
#include "linkage/picture/linkage_picture.h"
#include "report/report_seams.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zel {

class PictureBox;

namespace linkage {

inline constexpr int kNodeRows = 20;

// The linkage's CAD/DXF settings dialog (ChkOutLay and TxtLayHead in place
// of the common dialog's layer rows); returns DlgResult.
int ShowLinkLaySet(StartUpState& st, LinkageSettings& settings, QWidget* owner);
inline constexpr int kMinWidthTwips = 15585;

// The value box `field` of a drive row shows (0 start step, 1 end step,
// 2 and 3 the nodes, 4 the amount).
double DriveValue(const DriveRow& d, int field);
// The text that box shows.
std::string DriveText(const DriveRow& d, int field);
// The entry of the kind list a drive row shows: none (-1) for a kind the
// list lacks.
int DriveKindEntry(int kind);
// The key press of a box whose files hold numbers up to `most` (a step, a
// node, the steps between pauses): the key filter in `mode`, and
// no digit that would make the number more; a paste whole or not at all.
// `oldText` takes the text before the key, the old text of its undo step.
void RangedBoxKeyPress(QLineEdit* box, int& KeyAscii, int mode, double most, double& keyLimit,
                       std::string& oldText);

class Link : public QMainWindow,
             public WheelZoomTarget,
             public ZoomButtonsTarget,
             public StandardMenuItems,
             public TopBandControls,
             public ViewHost {
  Q_OBJECT
 public:
  explicit Link(ProgramState& st, QWidget* parent = nullptr);
  ~Link() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- window state ----------------------------------------------------------------
  std::string BaseCaption;
  int DesignHeight = 0;  // twips: the height at load, the least height
  int DataChanged = 0;
  int ResultState = 0;
  int DrawSuspended = 0;
  int NodePageStart = 1;
  int DrivePage = 1;
  std::string DataFileName;  // the name last chosen in a data-file dialog
  std::string DataFileDir;   // its folder, ending in "/"
  std::string UndoOldText;   // a text box's text before the last key
  LinkageModel Model = DefaultLinkageModel();
  LinkElements Elements;
  std::unique_ptr<PairTable> Pairs = std::make_unique<PairTable>();
  LinkageSettings Settings;
  int StartDriveKind = 1;  // ChkDrv at start: an open puts it back
  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  bool Ended = false;
  // How often the two redraws ran (the picture is blank until the picture
  // arrives; tests count them).
  int DrawModelCount = 0;
  DrawExtents Extents;
  PictureView View_;
  int DrawStepCount = 0;
  CollectedDrive Drive;  // the valid drive rows and LastStep
  StepTable Steps;       // the last run's result
  bool Running = false;  // a run is going
  // The layer and colour the last CAD or DXF output left ("0" at start).
  DxfStyle DxfState{"0", ""};
  // Empty in the program; tests put a printer or report of their own here.
  report::ReportSeams ReportPath;
  // The delay between steps, the window kept live while it lasts; tests put
  // a short one of their own.
  std::function<void(int ms)> YieldToWindow;

  UndoEngine Undo;  // its two switches are the two UndoRecording flags
  DocumentCommands Document;
  ViewController View;

  // ---- controls ----------------------------------------------------------------------
  QWidget* Central = nullptr;
  QGroupBox* Frame6 = nullptr;
  QGroupBox* FrameOut = nullptr;
  PictureBox* Pic1 = nullptr;
  QLabel* ImgCorner = nullptr;
  QTabWidget* Tab1 = nullptr;
  std::array<QWidget*, 5> TabPage{};
  // Tab 0, "図形取込".
  std::array<QLabel*, kLayerSlots> lblLayno{};
  std::array<QLineEdit*, kLayerSlots> txtLayName{};
  std::array<QLineEdit*, kLayerSlots> txtLayR{};
  std::array<QLineEdit*, kLayerSlots> txtLayG{};
  std::array<QLineEdit*, kLayerSlots> txtLayB{};
  std::array<QLabel*, kLayerSlots> shpLayColor{};
  std::array<QCheckBox*, kElementSlots> chkDsp{};
  std::array<QComboBox*, kElementSlots> cmbLayK{};  // 1..20 used
  QPushButton* BtnDXFIN = nullptr;
  QAction* MnuDxfIn = nullptr;  // "DXF設定データを開く(&D)"
  QCheckBox* ChkLaySet = nullptr;
  // Tab 1, "節点・軌跡条件".
  std::array<QLabel*, kNodeRows> lblNodeNo{};
  std::array<QLineEdit*, kNodeRows> txtNodeX{};
  std::array<QLineEdit*, kNodeRows> txtNodeY{};
  std::array<QCheckBox*, kNodeRows> chkTrace{};
  std::array<QPushButton*, 2> btnNodePage{};
  // Tab 2, "リンク構成条件".
  std::array<QLabel*, kMaxElements> lblElemNo{};
  std::array<QLabel*, kMaxElements> lblElem{};
  std::array<QLineEdit*, kMaxElements> txtKaijo{};
  // Tab 3, "駆動・実行条件".
  QLineEdit* txtDrvTitle = nullptr;
  std::array<QLabel*, kDriveRowsPerPage> lblDrvNo{};
  std::array<QLineEdit*, kDriveRowsPerPage> txtDrvSS{};
  std::array<QLineEdit*, kDriveRowsPerPage> txtDrvES{};
  std::array<QComboBox*, kDriveRowsPerPage> cmbDrvKind{};
  std::array<QLineEdit*, kDriveRowsPerPage> txtDrvN1{};
  std::array<QLineEdit*, kDriveRowsPerPage> txtDrvN2{};
  std::array<QLineEdit*, kDriveRowsPerPage> txtDrvVL{};
  std::array<QPushButton*, 2> btnDrvPage{};
  QLabel* lblDrvPage = nullptr;
  QLabel* lblDrvCnt = nullptr;
  QLabel* lblMaxStep = nullptr;
  QLabel* LblStep = nullptr;
  QPushButton* btnReadDrv = nullptr;
  QPushButton* btnDrvClr = nullptr;
  std::array<QRadioButton*, 2> optJikko{};
  QLineEdit* txtClcStep = nullptr;
  QLineEdit* txtDeley = nullptr;
  QPushButton* BtnClc = nullptr;
  QPushButton* btnInitForm = nullptr;
  QPushButton* btnMoveForm = nullptr;
  // Tab 4, "表示条件".
  std::array<QRadioButton*, 2> optDraw{};
  QCheckBox* chkDspTrace = nullptr;
  QCheckBox* chkNodeNo = nullptr;
  QCheckBox* chkSokudo = nullptr;
  QCheckBox* chkKasoku = nullptr;
  QCheckBox* ChkDrv = nullptr;
  QCheckBox* ChkPath = nullptr;
  QLineEdit* txtFontSize = nullptr;
  QLineEdit* txtStepTime = nullptr;

  // ---- start and end -------------------------------------------------------------------
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_Resize();
  void Form_KeyPress(int& KeyAscii);
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();
  // "CAD・DXF出力設定": the CAD and the per-step layer option.
  void MnuLayerConfig_Click();
  void Tab1_Click(int previousTab);

  // ---- display options ---------------------------------------------------------------
  void ChkDrv_Click() { DrawLinkModel(); }
  void chkDsp_Click(int index);
  void chkNodeNo_Click() { DrawLinkModel(); }
  void ChkPath_Click() { DrawLinkModel(); }
  void chkDspTrace_Click() { DrawStepResult(); }
  void chkSokudo_Click() { DrawStepResult(); }
  void chkKasoku_Click() { DrawStepResult(); }
  void chkTrace_Click(int index);
  void optDraw_Click(int index);
  void txtStepTime_Change();
  void txtStepTime_KeyPress(int& KeyAscii);

  // ---- layer, node and element inputs --------------------------------------------------
  void txtLayName_Change(int index);
  void txtLayName_KeyPress(int index, int& KeyAscii);
  // R, G, B: component 0, 1, 2.
  void txtLayColor_Change(int component, int index);
  void txtLayColor_KeyPress(int component, int index, int& KeyAscii);
  void txtNode_Change(int axis, int row);  // axis 0 X, 1 Y
  void txtNode_KeyPress(int axis, int row, int& KeyAscii);
  void txtKaijo_Change(int index);
  void txtKaijo_KeyPress(int index, int& KeyAscii);
  void txtKaijo_LostFocus(int index);
  void txtFontSize_Change() { DrawStepResult(); }
  void txtFontSize_KeyPress(int& KeyAscii);
  void cmbLayK_Click(int index);
  void ChkLaySet_Click();

  // ---- pages ------------------------------------------------------------------------------
  void btnNodePage_Click(int index);
  void btnDrvPage_Click(int index);
  void RefreshDrivePage();
  // The node page shown: 1 for nodes 1 to 20.
  int NodePage() const { return (NodePageStart - 1) / kNodeRows + 1; }
  // The drive row (0 for row 1) that place `place` of the shown page holds.
  int ShownDriveRow(int place) const { return (DrivePage - 1) * kDriveRowsPerPage + place; }

  // ---- model ------------------------------------------------------------------------------
  // The shape import from a DXF drawing.
  void BtnDXFIN_Click();
  void MnuDxfIn_Click();
  // Starts a run, or asks the running one to stop.
  void BtnClc_Click();
  void btnInitForm_Click();
  void btnMoveForm_Click();
  void optJikko_Click(int index);
  void CollectDriveConditions();
  void ClearDriveConditions();
  void btnDrvClr_Click();
  void btnReadDrv_Click();
  // Drive rows: field 0 start step, 1 end step, 2 N1, 3 N2, 4 amount.
  void txtDrv_Change(int field, int row);
  void txtDrv_KeyPress(int field, int row, int& KeyAscii);
  void cmbDrvKind_Click(int row);
  void txtDrvTitle_Change();
  void txtDeley_Change();
  void txtDeley_KeyPress(int& KeyAscii);
  void txtClcStep_Change();
  void txtClcStep_KeyPress(int& KeyAscii);
  // The model at its initial position and the pair tables of that
  // configuration; nothing while DrawSuspended is not 0.
  void DrawLinkModel();
  void DrawStepResult();
  void ShowLinkSettings();
  // Elements, lists and pair tables rebuilt, shown on the element page.
  void BuildLinkElements();
  // After a read or the continue start: the release boxes and the stored
  // base nodes chosen in their lists. A stored node that its layer's list
  // lacks is kept as an entry of its own: the missing nodes, for the read's
  // message.
  std::vector<MissingRow> ShowReleaseAndBaseNodes(const std::array<int, kElementSlots - 1>& baseNodes);
  void ResetData();
  // The texts of cmbLayK and the release boxes, as the files keep them.
  ControlTexts CurrentControlTexts() const;
  bool ReadDataFile(const std::string& folder, std::string& name);
  bool SaveSettings();
  void UpdateOutputButtons();

  // ---- outputs ------------------------------------------------------------------------------
  // The report hand-off files ZEL8IMG.BMP, ZEL8IMG.TMP and ZEL8DATA.TMP;
  // throws when one cannot be written.
  void SavePreViewData();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void MnuTmpConfig_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();
  void BtnDxfOut_Click();
  void BtnCadOut_Click();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();
  // The input assistant of a node row's X (axis 0) or Y (axis 1), and of a
  // drive row's amount.
  void BtnGetSunpouXY_Click(int axis, int row);
  void BtnGetSunpouVL_Click(int row);
  std::array<QPushButton*, kNodeRows> BtnGetSunpouX{};
  std::array<QPushButton*, kNodeRows> BtnGetSunpouY{};
  std::array<QPushButton*, kDriveRowsPerPage> BtnGetSunpouVL{};
  LinkageOutputSource OutputSource() const;

  // ---- undo ---------------------------------------------------------------------------------
  void RecordUndo(int item, const std::string& oldText, const std::string& newText, int index);
  void UndoRedo(char direction) { Undo.UndoRedo(direction); }
  void BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }
  int& UndoRecording() { return Undo.UndoRecording; }
  int& UndoRecordingSecond() { return Undo.UndoGuard; }

  // ---- view ----------------------------------------------------------------------------------
  void BtnZMMode_Click() override { View.BtnZMMode_Click(); }
  void OptImgMode_Click(int index) override { View.OptImgMode_Click(index); }
  void BtnZMBak_Click() override { View.BtnZMBak_Click(); }
  void BtnZMClr_Click() override { View.BtnZMClr_Click(); }
  void vbWheelzoomup() override {
    if (!Running) View.vbWheelzoomup();
  }
  void vbWheelzoomdown() override {
    if (!Running) View.vbWheelzoomdown();
  }

 protected:
  void RedrawView() override { DrawStepResult(); }
  void SetZoomBackButton(bool enabled) override;
  void SetZoomModeCaption(const std::string& caption) override;
  void ReleaseImgModeButtons() override;
  void FocusPicture() override;
  void SetPicturePointer(PicturePointer pointer) override;
  void DrawGuide(const DragGuide& guide) override;
  void ClearGuide() override;

 private:
  void BuildTopBand();
  void BuildTabs();
  void BuildShapeTab();
  void BuildNodeTab();
  void BuildElementTab();
  void BuildDriveTab();
  void BuildDisplayTab();
  void BuildMenus();
  void ConnectHandlers();
  UndoHooks MakeUndoHooks();
  DocumentCommands MakeDocument(ProgramState& st);
  bool ReadReportTemplate();
  void StartUpChoice(bool hasSettings);
  void ContinueLastRun();
  void PutBack(int item, int index, const std::string& value);
  // What an undo item's control shows, in the form its steps hold.
  std::optional<std::string> UndoText(int item, int index) const;
  // The text box or the tick an undo item puts its value into, or none.
  QLineEdit* UndoBox(int item, int index) const;
  QCheckBox* UndoCheck(int item, int index) const;
  // Node page `page` (a page the nodes fill, the nearest one else) and
  // drive page `page` shown with their buttons; the boxes are filled with
  // nothing recorded and nothing redrawn.
  void ShowNodePage(int page);
  void ShowDrivePage(int page);
  // The place on the shown page of an undo step's row (the box or tick it
  // shows in), or -1 when another page holds it or there is no such row; the
  // index itself for items outside the two tables.
  int PageRow(int item, int index) const;
  // Brings the page that holds an undo step's row to the front; false when
  // there is no such row.
  bool ShowPageOf(int item, int index);
  void ConnectInputs();
  std::array<QLineEdit*, kLayerSlots>& ColourBoxes(int component);
  void ConnectDriveInputs();
  void ConnectOutputs();
  QLineEdit* DriveBox(int field, int row) const;
  RunHooks MakeRunHooks();
  RunInputs CurrentRunInputs() const;
  StepPictureOptions CurrentStepOptions() const;
  void SetRunning(bool running);
  void EndRunHold();

  // Where Pic1 stands, beside the tab panel (twips).
  double PicLeftTwips() const;

  ProgramState& st_;
  double tabWidthTwips_ = 0;  // the tab panel's width
  int shownTab_ = 0;
  bool redrawAfterRun_ = false;
  bool closeAfterRun_ = false;
};

}  // namespace linkage
}  // namespace zel
