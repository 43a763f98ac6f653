// The main window of the six plate cam programs. One class serves all of
// them: the program's profile (cam/files/cam_profile.h) gives the caption,
// the dimension items, the file names and prefixes and every other
// difference, and the window builds its controls from it.
//
// The window holds the top band of the suite frame (file, report and
// calculate buttons, the zoom frame, the output buttons, the memory frame
// and the undo buttons), the tab control with the cam data, the motion
// programme and the evaluation with the output options, and the three
// pictures in one place (input reference figure, timing chart, cam shape).
// Its start-up (Form_Load), the defaults of new data (ResetData), the data
// model into the controls (ShowData), the resize rule, the enabling of the
// outputs (UpdateOutputButtons), the New button, End and the calculate
// button are here; the data file, memory slots, undo, pictures and outputs
// join through the seams named below.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cam/core/cam_calc.h"
#include "cam/files/cam_data_file.h"
#include "cam/files/cam_profile.h"
#include "cam/files/cam_settings.h"
#include "cam/picture/cam_drawing.h"
#include "cam/picture/timing_chart.h"
#include "common/program_state.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/wheel_hook.h"
#include "common/workbook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "report/report_profile.h"
#include "report/report_seams.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zel {

class MemoryFrame;
class PictureBox;

namespace cam {

struct CamTextModel;

// What the tie of the cutter radius to the roller radius wrote over. Tied,
// the cutter radius is the roller radius and nothing else: the tied box
// holds no text of its own, so a tie never shows a text from before. The
// untie gives back the cutter radius typed before the tie while the box
// still shows what the tie wrote; a roller radius typed while tied stays
// the cutter's.
class CutterTie {
 public:
  // The tie writes `roller` over the cutter's `typed`.
  void Tie(std::string typed, std::string roller) {
    typed_ = std::move(typed);
    wrote_ = std::move(roller);
  }
  // The cutter's text after the untie, where the box shows `shown`.
  std::string Untie(const std::string& shown) {
    std::optional<std::string> typed = std::exchange(typed_, std::nullopt);
    return typed && shown == wrote_ ? *typed : shown;
  }
  // New data or a file read: their cutter radius is the one to keep.
  void Forget() { typed_.reset(); }

 private:
  std::optional<std::string> typed_;
  std::string wrote_;
};

class CamWindow : public QMainWindow,
                  public ViewButtons,
                  public StandardMenuItems,
                  public TopBandControls,
                  public PictureViewHost {
  Q_OBJECT
 public:
  CamWindow(ProgramState& st, CamProgram program, QWidget* parent = nullptr);
  ~CamWindow() override;

  const CamProgramProfile& Profile() const { return profile_; }
  ProgramState& St() { return st_; }

  // ---- window variables -------------------------------------------------------
  CamData Data;          // ItemCount, ItemText, Rotation, SegmentCount, ...
  int ResultValid = 0;   // a valid result exists: the outputs are enabled
  int DataChanged = 0;   // closing asks whether to save
  int FillingControls = 0;  // the window is writing its own controls
  // The cutter radius the tie to the roller wrote over, for the untie.
  CutterTie cutterTie_;
  int LoadHeight = 0;    // twips: the window height at load, the minimum height
  std::string BaseCaption;
  std::string DataFilePath;  // folder of the current data file
  std::string UndoOldText;
  CamSettings Settings;  // window place, folders, chart sizes, options, ...
  UserCurves Curves;
  CamResult Result;      // the arrays and evaluation of the last calculation
  CamInput LastInput;    // what that calculation took
  int ShownTab = 0;      // Tab1's tab before a change
  int OutputStatus = -1; // a DXF writer's result: -1 reported itself, 0 written, 1 failed
  int OutputStep = 10;   // tenths of a degree, from ComboStep
  int ChartRange = 0;    // the last chart's half-height R; 0 until a chart is drawn
  int ChartStep = 0;     // and its grid step
  // The drawing choices ChkOut as the user last set them: a box that a
  // result makes unavailable is cleared, and takes this choice again when it
  // comes back. The settings file keeps these.
  std::array<bool, 5> ChkOutChoice{true, true, true, true, true};
  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  // True once the program was asked to end.
  bool Ended = false;

  UndoEngine Undo;  // its two switches are the TrackInput pair
  CalcMemory Memory;
  DocumentCommands Document;
  ViewController View;
  int& TrackInput(int index) { return index == 0 ? Undo.UndoRecording : Undo.UndoGuard; }

  // ---- seams of the parts that join later ---------------------------------------
  // Reads a data file (folder, name; line 3 into the comment) into the
  // window; false, with the name emptied, when it is refused. Unset: no file
  // is read.
  std::function<bool(const std::string& folder, std::string& name, std::string& comment)> ReadDataFile;
  // Writes the data file; unset: nothing is saved.
  std::function<bool(const std::string& folder, std::string& name, const std::string& comment)> WriteDataFile;
  // Draws the cam shape on PicCam and the timing chart on PicKoutei;
  // unset: the pictures stay blank. DrawSample draws the reference figure
  // of the program's follower on PicSamp.
  std::function<void()> DrawCamImage;
  std::function<void()> DrawTimingChart;
  std::function<void()> DrawSample;
  // The timing chart's CAD and DXF writers, used while Tab1 shows the
  // chart; unset: the chart is not given out.
  std::function<void()> DrawChartToCad;
  std::function<void(const std::string& path)> WriteChartDxf;

  // ---- controls ----------------------------------------------------------------
  QWidget* Central = nullptr;
  // The top band's frames and own buttons; the shared ones are TopBandControls'.
  QGroupBox* FrmFile = nullptr;
  QPushButton* BtnClc = nullptr;
  QGroupBox* FrmOutput = nullptr;
  QTabWidget* Tab1 = nullptr;
  std::array<QWidget*, 3> TabPage{};
  // Tab 0 "カムデータ": one row per item of the profile.
  std::vector<QLabel*> LblData;
  std::vector<QLineEdit*> TxtData;
  std::vector<QPushButton*> BtnGetSunpou;
  QCheckBox* ChkCutter = nullptr;
  QGroupBox* FrmRot = nullptr;
  std::array<QRadioButton*, 2> OptRot{};
  // Tab 1 "行程データ".
  QComboBox* ComboKcnt = nullptr;
  QCheckBox* ChkType = nullptr;
  QLabel* LblInit = nullptr;
  QLineEdit* TxtInit = nullptr;
  QPushButton* BtnCamHelp = nullptr;
  QLabel* LblDistHead = nullptr;
  std::array<QLabel*, kMaxSegments> LblKcnt{};
  std::array<QLineEdit*, kMaxSegments> TxtSang{}, TxtEang{}, TxtDist{};
  std::array<QComboBox*, kMaxSegments> ComboType{};
  // Tab 2 "評価データ/出力条件".
  QGroupBox* FrmHyoka = nullptr;
  QPushButton* BtnHyoka = nullptr;
  std::array<QLabel*, 3> LblPress{}, LblTotu{}, LblOu{};
  std::array<QLabel*, 2> LblUC{};
  QGroupBox* FrmOut = nullptr;
  QComboBox* ComboStep = nullptr;
  std::array<QCheckBox*, 5> ChkOut{};
  std::array<QCheckBox*, 5> ChkTxtOut{};
  // Pictures in one place, their title and the corner mark.
  QLabel* LblImg = nullptr;
  PictureBox* PicSamp = nullptr;
  PictureBox* PicKoutei = nullptr;
  QCheckBox* ChkCamCurve = nullptr;
  PictureBox* PicCam = nullptr;
  QLabel* ImgCorner = nullptr;

  // ---- start and end ---------------------------------------------------------------
  // The load handler; false when the program ends (closed start-up dialog,
  // missing template, failed work folder).
  bool Form_Load(const std::string& commandLine);
  void ResetData();
  void ShowData();
  void Form_Resize();
  void UpdateOutputButtons();
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuEnd_Click();
  bool Form_Unload();
  bool SaveSettings();
  // The controls' values as SaveSettings writes them.
  CamShownData ShownData() const;
  // The curve of segment box `i`: its choice, or where it shows none, a
  // user curve the data hold that the list lacks (UnlistedCurves).
  int HeldCurve(size_t i) const;
  // The curve index of segment box `i`'s choice (a user curve by its U
  // number, not by its place in the list); -1 for none.
  int ChosenCurve(size_t i) const;
  // Shows curve index `curve` in segment box `i`: none for a curve its list
  // lacks.
  void ShowCurve(size_t i, int curve);
  // The list's text of curve index `curve`; empty for one the list lacks.
  std::string CurveText(int curve) const;
  // Reads the user curves again when their file changed since the last
  // read (a curve registered or emptied in the editor while this program
  // runs): the lists follow, each row keeping the curve its data hold, and a
  // result that used a user curve is no longer offered to the outputs. Run
  // where the curves are needed: the calculation, a read of data, a curve
  // list taking the focus, the window becoming active.
  void RefreshUserCurves();

  // ---- calculation -----------------------------------------------------------------
  void BtnClc_Click();
  // The calculation's input from the controls.
  CamInput InputFromControls() const;
  // The dimension boxes' texts as the calculation, the outputs and the files
  // take them: while the cutter is tied to the roller, the cutter radius is
  // the roller radius.
  std::vector<std::string> ItemTexts() const;

  // ---- inputs (their undo recording joins with the undo item table) ----------------
  void TxtData_Change(int index);
  void ChkCutter_Click();
  void OptRot_Click(int index);
  void ComboKcnt_Click();
  void ChkType_Click();
  void ComboType_Click(int index);
  void SegmentBox_Change();
  void RecordUndo(int item, const std::string& oldText, const std::string& newText, int index);

  // ---- input editing (cam_window_editing.cpp) ----------------------------------------
  // Key handlers: Ctrl+C copies the box, Ctrl+V pastes the clipboard's first
  // line unfiltered, other keys pass the numeric key filter of the box's mode.
  void TxtData_KeyPress(int index, int& KeyAscii);
  void TxtSang_KeyPress(int index, int& KeyAscii);
  void TxtEang_KeyPress(int index, int& KeyAscii);
  void TxtDist_KeyPress(int index, int& KeyAscii);
  void TxtInit_KeyPress(int& KeyAscii);
  void TxtSang_Change(int index);
  void TxtEang_Change(int index);
  void TxtDist_Change(int index);
  void TxtInit_Change();
  void BtnGetSunpou_Click(int index);
  void BtnCamHelp_Click();  // "カム曲線解説"
  void BtnHyoka_Click();    // "解説"

  // ---- data file and memory (cam_window_files.cpp) -------------------------------------
  // The ReadDataFile and WriteDataFile seams: the file read whole into a copy
  // of the data and shown, or refused with its message and nothing changed.
  bool ReadCamFile(const std::string& folder, std::string& name, std::string& comment);
  bool WriteCamFile(const std::string& folder, std::string& name, const std::string& comment,
                    FileForm form = FileForm::Exchange);
  // The data file as the memory slots and undo snapshots use it (silent).
  DataFileAccess FileAccess();

  // ---- undo (cam_window_undo.cpp) ----------------------------------------------------
  // Puts an undo step's text back into its control (the cam undo item table).
  void PutBackUndo(int item, int index, const std::string& value);
  // What an undo item's control shows, in the form its steps hold.
  std::optional<std::string> UndoText(int item, int index) const;
  // The text box an undo item names, or none.
  QLineEdit* UndoBox(int item, int index) const;

  // ---- tabs, pictures, view ------------------------------------------------------------
  void Tab1_Click(int previousTab);
  void SwitchCamView();
  void Form_KeyPress(int& KeyAscii);
  void BtnUndoRedo_Click(int index);
  void MnuLayerConfig_Click();
  // The cam shape on PicCam (the redraw of the view) and its outputs.
  void DrawCamImageNow();
  CamShape Shape() const;
  CamOutputChoice OutputChoice() const;
  // The choice with OutputStep set from it; nothing, after the warning
  // "出力項目を選択してください．", when no kind is chosen.
  std::optional<CamOutputChoice> ChosenOutput();
  CamLayers ShapeLayers() const;
  void BtnBmpOut_Click();
  void BtnCadOut_Click();
  void BtnDxfOut_Click();
  // Draws the cam shape into CADDRAW.DAT and starts the adapter (false
  // after the no-choice warning, a refusal or a failure).
  bool DrawCamToCad();
  // Writes the cam-shape DXF to `path`; false when nothing was chosen.
  bool WriteCamDxf(const std::string& path, bool& written);
  void MnuTutorialKyotu_Click();
  // "個別チュートリアル(&T)": the cam tutorial when it is there, else nothing.
  void MnuTutorial_Click();

  // ---- timing chart (cam_window_chart.cpp) ---------------------------------------------
  // The DrawTimingChart seam: the chart of the input boxes on PicKoutei
  // (nothing while FillingControls is 1); sets ChartRange and ChartStep. A
  // stroke box that holds no number leaves the picture blank.
  void DrawTimingChartNow();
  // The boxes the chart is drawn from: the initial displacement and the
  // steps of the count.
  std::vector<const QLineEdit*> StrokeBoxes() const;
  // The chart of the stored data (the last calculation's inputs) in the
  // range of the last picture, with the real curve while ChkCamCurve is
  // checked, as the files take it.
  TimingChart StoredChart() const;
  // The DrawChartToCad seam: asks, checks the chart sizes, writes the chart
  // into CADDRAW.DAT and starts the adapter (true when started).
  bool DrawChartToCadNow();
  // The WriteChartDxf seam: the chart DXF to `path`, reported by itself.
  void WriteChartDxfNow(const std::string& path);

  // ---- text outputs (cam_window_text_outputs.cpp) ------------------------------------
  // The sections, inputs, evaluation labels and result arrays the clipboard,
  // CSV and HTML outputs write, with OutputStep set from ComboStep.
  CamTextModel TextModel();
  // The rows of the chosen sections, put on the clipboard as its text
  // (OutputStatus 0 once they are there); the warning "出力項目を選択して
  // ください．" and nothing when no data section is chosen, the clipboard
  // then untouched.
  std::optional<PasteRows> BuildClipboardText();
  void BtnClipCopy_Click();
  void BtnExcelOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();

  // ---- report (cam_window_report.cpp) --------------------------------------------------
  // Writes ZEL8IMG.BMP, ZEL8IMG.TMP and ZEL8DATA.TMP for the report and sets
  // the section flags from ChkTxtOut; throws when a file cannot be written.
  // False, after the warning and with nothing changed, when the chart tab
  // is shown and the chart settings are not usable.
  bool SavePreViewData();
  report::ReportProfile OutputReportProfile();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPrintOut_Click();
  void BtnPdfOut_Click();
  void MnuTmpConfig_Click();
  report::ReportSeams ReportPath;

 protected:
  void RedrawView() override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildTopBand();
  void BuildCamDataPage();
  void BuildSegmentPage();
  void BuildEvaluationPage();
  void BuildPictures();
  void BuildMenus();
  void ConnectHandlers();
  void ConnectPictureOutputs();
  void ConnectTextOutputs();
  // OutputStep from ComboStep; false after the no-section warning.
  bool TextSectionChosen();
  // ReportSettings.FileDateText rebuilt from the caption and today.
  void RebuildFileDateText();
  void ConnectReportButtons();
  void ConnectChart();
  // The chart sizes and range checked; false after the settings warning.
  bool ChartSettingsChecked() const;
  // path & " に出力が完了しました．" or the writer's failure, under "ＤＸＦ出力".
  void FinishWriterDxf(const std::string& path, bool written);
  void FillLists();
  // The segment lists: the standard curves, then the user curves.
  void FillCurveLists();
  // The tooltip of segment list `index`: the comment of its user curve, or
  // "標準カム曲線".
  void ShowCurveTip(size_t index);
  // What the curve files held at the last read (UserCurveFilesStamp).
  std::string curveStamp_;
  // The default report template read into the template grid; false after
  // the missing-template message (the program then ends).
  bool ReadReportTemplate();
  void StartUpChoice();
  // The settings file gave the last run's data set: the start-up dialog
  // offers to continue it.
  bool HasLastRun = false;
  // The edit effects of every input: result stale, data changed, outputs.
  void EditEffects();
  void RowRule();
  // The curve lists shown: row 1's always, the other shown rows' only with
  // a curve per segment.
  void CurveColumnRule();
  // The one-curve box set from the data, the curve lists following; every
  // writer of the box from the data passes here.
  void ShowSameCurve();
  UndoHooks MakeUndoHooks();
  DocumentCommands MakeDocument(ProgramState& st, CamProgram program);

  // Editing, files and undo.
  void ConnectEditing();
  void CommitFile(const CamFileContent& content);
  // The user curves a read's data name that the lists lack.
  std::string UnlistedCurvesText(const CamData& d) const;
  MissingRowsNotice curveNotice_;
  // The text `box` held after its last change (the old text of its undo
  // step), replaced by the text it holds now.
  std::string TakeOldText(QLineEdit* box);
  bool settingOutputAvailability_ = false;  // a result sets ChkOut: not the user's choice

  ProgramState& st_;
  const CamProgramProfile& profile_;
};

// The cam programs' layer dialog: the shape's four kinds, the chart's sizes
// (edited in `settings`) and its three kinds.
LaySetFrames CamLayerFrames(CamSettings& settings);

// "Korvanaゼルヴァ７・" or "Korvanaゼルヴァ・" followed by the caption.
std::string PrintDocNameOf(const CamProgramProfile& profile);

// The row part of the name of stroke table row `i`'s boxes ("工程１ "), by
// which a message names them.
std::string SegmentRowName(size_t i);

}  // namespace cam
}  // namespace zel
