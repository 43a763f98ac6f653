// The spring calculator frame: what the tension, compression and torsion
// spring windows share. The window base holds the top band (file, report,
// calculate and comment buttons, the zoom frame, the output buttons, the
// memory frame and the undo buttons), the tab control with its first page
// (unit system and material grid), the three pictures in one place (the
// spring picture, the input reference figure and the material chart), the
// picture-option and output-option frames, and the handlers the spring
// windows take over: start-up values, SwitchSpringView with pan and zoom,
// the resize and tab rules, the material grid, the numeric boxes and their
// assistants, the wire-size list, the unit switch, the material chart, the
// comment dialog, the close question and the output buttons' state.
//
// Each window supplies its own procedures through the virtual members below
// (its spring picture and reference figure, ResetData, its data set's flags
// and tables, the typed texts the unit switch converts, the undo put-back)
// and builds its own pages.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/switched_texts.h"
#include "common/ui/wheel_hook.h"
#include "common/workbook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/window_glue.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "platform/qt_text.h"
#include "report/report_profile.h"
#include "report/report_seams.h"
#include "spring/common/chart/material_chart.h"
#include "spring/common/picture/spring_picture.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"
#include "spring/common/spring_units.h"
#include "spring/common/ui/spring_frame_values.h"
#include "spring/common/ui/spring_page_controls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {

class FlexGrid;
class MemoryFrame;
class TextWriter;
class PictureBox;

class SpringWindow : public QMainWindow,
                     public ViewButtons,
                     public StandardMenuItems,
                     public TopBandControls,
                     public PictureViewHost {
  Q_OBJECT
 public:
  SpringWindow(ProgramState& st, const SpringWindowSetup& setup, QWidget* parent = nullptr);
  ~SpringWindow() override;

  ProgramState& St() { return st_; }
  const SpringWindowSetup& Setup() const { return setup_; }

  // ---- window state ------------------------------------------------------------
  std::string BaseCaption;
  int MinWindowHeight = 0;  // twips: the window height at load, the resize floor
  int DataChanged = 0;
  int GridGuard = 0;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  std::string OutFolder;  // folder of the data file last opened or saved
  // The old text of the next box change's undo step.
  std::string PrevText;
  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  // True once the program was asked to end.
  bool Ended = false;

  // Undo (ChangeGuard(0) and (1) are its two switches), the memory slots,
  // the document commands and the spring picture's view.
  UndoEngine Undo;
  CalcMemory Memory;
  DocumentCommands Document;
  ViewController View;
  int& ChangeGuard(int index) { return index == 0 ? Undo.UndoRecording : Undo.UndoGuard; }

  // ---- controls ----------------------------------------------------------------
  QWidget* Central = nullptr;
  // The top band's frames and own buttons; the shared ones are TopBandControls'.
  QGroupBox* Frame6 = nullptr;
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnComment = nullptr;
  QGroupBox* Frame8 = nullptr;
  // Tabs: 0 unit system and material, 1 design bases, 2 input, 3 results.
  QTabWidget* Tab1 = nullptr;
  std::array<QWidget*, 4> TabPage{};
  QGroupBox* FrmUnit = nullptr;
  std::array<QRadioButton*, 2> OptTanni{};
  FlexGrid* GridZai = nullptr;
  // Pictures in one place, their title and the corner mark.
  PictureBox* Pic1 = nullptr;
  PictureBox* PicSanko = nullptr;
  PictureBox* PicZai = nullptr;
  QLabel* LblImage = nullptr;
  QLabel* ImgCorner = nullptr;
  // The picture options (the window's own controls inside) and the output
  // options.
  QGroupBox* FrameDraw = nullptr;
  std::array<QRadioButton*, 3> OptLen{};  // "自由時", "取付時", "使用時"
  std::array<QRadioButton*, 2> OptRot{};  // "右巻", "左巻"
  QGroupBox* Frame7 = nullptr;
  QCheckBox* ChkRot = nullptr;
  QCheckBox* ChkYomoku = nullptr;
  // Made by the window's own pages; the frame's handlers use them.
  QLineEdit* TxtStress = nullptr;
  QComboBox* ComboSenkei = nullptr;
  std::vector<QLabel*> LblTanStress, LblTanLoad, LblTanBaneK;

  // ---- start and end -------------------------------------------------------------
  // The spring start-up: prefixes, the common start-up, the spring's own
  // report values, the wheel hook. False when the program must end.
  bool StartUpCommon();
  // The start-up dialog loop after the window is shown; false when it was
  // closed (the program ends).
  bool StartUpLoop(bool hasSettings);
  // Fills GridZai from the material table: titles, widths, texts and numbers.
  void FillMaterialGrid();
  // Selects material row `row` without running the grid handler.
  void SelectMaterialRow(int row);
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_Resize();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseMove();
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuLayerConfig_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();

  // ---- tabs, pictures, view --------------------------------------------------------
  // What drawing the material chart does to the wire-size list while it
  // shows: Pick, the user's own choice (a tick, a material row, the wire
  // basis), refills it and picks a size as that step; Held shows the size
  // the data hold (ShowHeldWireSize).
  enum class WireSizes { Pick, Held };
  void Tab1_Click(int previousTab);
  // The picture of the tab shown, and the wire-size list at the size held.
  void SwitchSpringView();
  void PushZoomHistory() { View.PushZoomHistory(); }
  void Pic1_MouseDown(int button, int shift, double x, double y) { View.Pic1_MouseDown(button, shift, x, y); }
  void Pic1_MouseMove(int button, int shift, double x, double y) { View.Pic1_MouseMove(button, shift, x, y); }
  void Pic1_MouseUp(int button, int shift, double x, double y) { View.Pic1_MouseUp(button, shift, x, y); }
  void FrameDraw_MouseMove() { View.MouseOverPic = 0; }
  // The picture options: the length shown and the upright drawing only
  // redraw; the winding (also the arc direction of every later output and
  // the results' coiling direction) is an input of the data set, kept in
  // its files and one undo step, which marks the data changed but leaves
  // the results standing.
  void OptLen_Click(int index);
  void OptRot_Click(int index);
  void ChkRot_Click();
  // Which length the spring picture shows: 0 free, 1 set, 2 working.
  int LenChoice = 0;
  // The material chart on PicZai and the wire-size list (WireSizes). A
  // Pick run by an undo or a read (the undo guard off) shows the size held
  // too: only the user picks, and a redo of the user's step.
  void DrawMaterialChart(WireSizes list);
  // The wire-size list while it shows: the sizes of the material selected,
  // the size TxtStress holds chosen, nothing written and nothing recorded.
  // A held size the material's list lacks stays, among the sizes in its
  // place (the read said so); data that hold no size take the entry the
  // list offers first (not below WantedWireSize) into TxtStress.
  // Every path that puts data into the window ends here: a read, a memory
  // slot, the next start, an undo or redo, a page shown.
  void ShowHeldWireSize();
  // The chart's own drawing, from a cleared picture: the tension and
  // compression springs' chart of torsional stress unless a window draws
  // its own (the torsion spring's bending stress).
  virtual void DrawChartPicture(Canvas& pic, const MaterialChartInput& in);

  // ---- inputs ------------------------------------------------------------------------
  void GridZai_RowColChange();
  void OptTanni_Click(int index);
  // The unit captions, the G column and the chart for `unitMode`, nothing
  // converted: what a whole-data load and the start apply.
  void ApplyUnitSystem(int unitMode);
  // The captions of a unit system: the load and spring-constant units and the
  // grid's modulus column, which a window whose quantities differ (torque,
  // Young's modulus) gives its own.
  virtual SpringUnitSystem UnitSystemFor(int unitMode) const { return SpringUnitSystemFor(unitMode); }
  void ComboSenkei_Click();
  // A numeric box's keys: Ctrl+C copies, Ctrl+V replaces the whole text with
  // what the number filter lets through of the clipboard's, other keys are
  // filtered as numbers; PrevText keeps the text before.
  void NumberBox_KeyPress(QLineEdit* box, int& KeyAscii);
  // A numeric box's change: results stale, data changed, outputs updated,
  // the change recorded with the box's item.
  void NumberBox_Change(QLineEdit* box, int item);
  // A ">" button: the box's value to the assistant and back.
  void RunAssistant(QLineEdit* box, const std::string& label, bool lengthAssistant);
  // Connects a numeric box: keys, change with its undo item, focus selects.
  void WireNumberBox(QLineEdit* box, int item, bool selectOnFocus = true);

  // ---- undo and outputs ------------------------------------------------------------------
  void RecordUndo(int item, const std::string& oldText, const std::string& newText);
  // The inputs a choice may write into (the wire-size list first, then the
  // numeric boxes), for the undo step that keeps what they held.
  InputWatch WatchInputs();
  void BtnUndoRedo_Click(int index);
  void UpdateOutputButtons();
  void BtnComment_Click();
  // Shows the judgement picture of level 0 GOOD, 1 CAUTION, 2 NG on BtnComment.
  void ShowJudgement(int level);
  int JudgementLevel = -1;
  // The comments BtnComment shows: text and back colour.
  std::vector<std::pair<std::string, Color>> Comments;

  // ---- report and file outputs (spring_window_outputs.cpp) ---------------------------
  // Writes the report hand-off files from the result table, the comments
  // and the picture's list; the report windows call it on every refresh.
  void SavePreViewData();
  void Set_OutPut_FileDate();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();
  void BtnDxfOut_Click();
  void BtnCadOut_Click();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  virtual PasteRows BuildClipboardText();
  // Where tests plug a printer or report into the report buttons.
  report::ReportSeams ReportPath;

  // ---- what the spring windows' own load, calculate and draw share -----------
  // (spring_window_shared.cpp)
  // After StartUpCommon: the least height and the caption kept, the window
  // centred, the folders on "Sample", the undo list begun, and the report
  // defaults of the springs (two columns of 40 and 80 mm, one text column,
  // the assistants' indexes 2, file and date shown, "[", "]", "-").
  void BeginLoad();
  // The material table (false, after its message, when it is missing or
  // holds no material: the program ends), the material grid and the
  // wire-diameter list (a list that is there but gives no diameter is
  // said, and the program goes on without it). `read` reads the material
  // table `file` of a folder, nothing when it is missing; `missing` is its
  // message then. A line of either table with a byte that is no character
  // is named.
  using MaterialTableReader = std::optional<MaterialTable> (*)(const std::string& folder, TableNotes* notes);
  bool LoadTables(MaterialTableReader read, const SpringMessage& missing, const std::string& file,
                  MaterialTable& materials, WireDiameterList& wires);
  // After the data set is shown: the view reset, the print name, the
  // memory slots, the first tab, the window shown, then the command line's
  // data file or the start-up dialog. False when the program must end.
  bool FinishLoad(const std::string& commandLine, bool hasSettings);
  // A refused calculation: the outputs as the results stand, its message
  // box, and the tab it names.
  void ShowCalcMessage(const SpringMessage& message);
  // After a calculation: the judgement on BtnComment, the comments it
  // shows, the results tab enabled and shown, the focus on BtnComment.
  void ShowCalculated(int level, const SpringResults& results);
  // The view of the last drawing, for the mouse, the wheel and the next pan.
  void TakeDrawnView(const SpringView& view);
  // Pic1's width over its height (1 while it has no height).
  double PictureAspect() const;
  // A result label's back colour.
  static void SetLabelBack(QLabel* label, Color color);
  // The steps every design-basis option shares: the first change guard off
  // while `relabel` sets the controls that depend on the choice, the index
  // into `field`, results stale, data changed, the output buttons, one undo
  // step of `item` (old and new index) that keeps what the relabelling
  // wrote over.
  void BasisOption(int item, int& field, int index, const std::function<void()>& relabel);
  // The wire-size list in place of TxtStress and its ">" button, or back.
  void ShowWireList(bool fromList, QWidget* stressAssistant);
  // A coil-diameter choice's controls: the caption of the chosen `option`
  // with "(mm)" and the held diameter in the box.
  static void ShowDiaBasis(QRadioButton* option, QLabel* caption, QLineEdit* box, double value);
  // A wire-basis choice's controls (`basis` 0 a percentage of the allowable
  // stress, 1 a stress value, 2 the wire diameter): the caption, the stress
  // unit for a stress value, the held value in TxtStress (the percentage of
  // `stress` over `allowStress` unless that is 0, the stress in the unit
  // system, the wire diameter), and the wire-size list in the box's place
  // while the wire is given and `wireCheck` ticked, which BasisOption fills
  // once the box holds its text.
  void ShowWireBasis(int basis, QLabel* caption, const std::string& captionText, double stress, double allowStress,
                     QCheckBox* wireCheck, QWidget* stressAssistant);
  // TxtStress's ">" for wire basis `basis`: the percentage or the value of
  // `stressName` ("ねじり応力値") or the wire diameter.
  void RunStressAssistant(int basis, const std::string& stressName);
  // The wire-size check box's click: the list shown while the wire is
  // given (`wireGiven`) and the box is ticked, the box's state into `flag`
  // as one undo step of `item`, and the chart redrawn so that the list
  // offers the selected material's sizes.
  void WireListCheck(QCheckBox* check, bool wireGiven, int item, int& flag, QWidget* stressAssistant);
  // Connects each option of a set to its window's handler with its index.
  template <typename Window, size_t N>
  void ConnectOptions(const std::array<QRadioButton*, N>& set, void (Window::*handler)(int)) {
    auto* self = static_cast<Window*>(this);
    for (size_t i = 0; i < N; ++i) {
      connect(set[i], &QRadioButton::toggled, this, [self, handler, i](bool on) {
        if (on) (self->*handler)(static_cast<int>(i));
      });
    }
  }
  // Connects what every spring window's input page has: the wire-size check
  // box and list, the calculate button and the ">" assistants.
  void ConnectInputPage(QCheckBox* wireCheck, const std::function<void()>& wireCheckClick,
                        const std::function<void()>& calculate, const std::vector<QPushButton*>& assistants,
                        const std::function<void(int)>& assistantClick);

  // ---- the window's own procedures, called back ----------------------------------
  virtual void DrawSpringPicture() = 0;
  // The heading of the spring picture, while it is the picture shown: a
  // picture option redraws it behind the other pages too.
  void NameSpringPicture();
  // The input reference figure on PicSanko.
  virtual void DrawSanko() {}
  virtual void ResetData() = 0;
  // Writes the settings file; false when it could not be written.
  virtual bool SaveSettings() { return true; }
  virtual void UndoRedo(char direction);
  virtual SpringFrameValues FrameValues() = 0;
  // The material table and the wire-diameter list read at start.
  virtual const MaterialTable& Materials() const = 0;
  virtual const WireDiameterList& Wires() const = 0;
  // The user's unit switch: the typed force, spring-constant and stress texts
  // converted from `fromMode` into `toMode` and shown in their boxes.
  virtual void ConvertTypedTexts(int fromMode, int toMode) = 0;
  // Puts an undo step's value back into its control.
  virtual void PutBack(int item, const std::string& value, char direction);
  // What an undo item's control shows, in the form its steps hold: here the
  // tab, the material row, the wire-size list and the number boxes; a
  // window adds its options and ticks.
  virtual std::optional<std::string> UndoText(int item);
  // The wire-size list's step put back: the first entry whose text is
  // `value` chosen, with the focus; a value the list does not hold changes
  // nothing.
  void PutBackWireSize(const std::string& value);
  // The window's data file (spring_window_files.cpp): the open command's and
  // the command line's read (false, nothing changed, when the file was not
  // taken), the save command's write, and the operations of the undo
  // snapshots and memory slots; nothing is read or written until the window
  // bound its file.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment);
  DataFileAccess DataAccess() const { return dataAccess_; }
  // Binds the window's own data file (a SpringDataFile): `boxTexts` gives
  // the boxes as they stand for writing; data read whole (a file, a memory
  // slot, a snapshot) go into the controls by `show` with both change guards
  // off, so that the handlers they set off record nothing, and the picture
  // shown follows. The unit system is the file's, applied without the
  // question of a switch and without converting the texts read.
  template <typename File, typename BoxTexts, typename Show>
  void BindDataFile(File& file, BoxTexts boxTexts, Show show) {
    file.BoxTexts = std::move(boxTexts);
    file.AfterRead = [this, show] {
      const FlagScope quietRecording(ChangeGuard(0), 0);
      const FlagScope quietGuard(ChangeGuard(1), 0);
      show();
      ForgetSwitchedTexts();
      InputsChanged();
      heldInputs_.clear();
      SwitchSpringView();
    };
    ReadWriteThrough(dataFile_, file);
    dataAccess_ = file.Access();
  }
  // The memory's read mode: the focus to the picture shown and enabled,
  // looked for in the order Pic1, PicSanko, PicZai.
  void FocusShownPicture();
  // The result table and comments of the last calculation, the picture of
  // the last drawing and the window's report (its SavePreViewData).
  virtual const SpringResults& Results() const = 0;
  virtual const SpringPicture& LastPicture() const = 0;
  virtual report::ReportProfile OutputReportProfile() = 0;
  // What the CSV layouts read of the window: a label's caption (empty for
  // none), unit caption `index` of a set (empty beyond it), and the symbol
  // and name of material row `row`.
  static std::string LabelText(const QLabel* label);
  static std::string UnitText(const std::vector<QLabel*>& set, size_t index);
  std::pair<std::string, std::string> MaterialTexts(int row) const;
  // The CSV button's file: the data sheet while "CSVを要目表ﾃﾞｰﾀとする" is
  // ticked, else the result list; a window with a layout of its own writes
  // that instead.
  virtual void WriteCsvFile(TextWriter& out);
  virtual void WriteDataSheetCsv(TextWriter&) {}

 protected:
  // ViewHost: the spring picture's view; the back button shows its face too.
  void RedrawView() override { SwitchSpringView(); }
  void SetZoomBackButton(bool enabled) override;

  // The picture faces of the zoom buttons, normal or greyed.
  void ShowZoomFaces(bool enabled);

  // A frame of design options on the design page, the page's full width.
  QGroupBox* DesignFrame(const char* caption, double top, double height);

  ProgramState& st_;
  SpringWindowSetup setup_;
  int shownTab_ = 0;
  // The numeric boxes with their undo items, as WireNumberBox connected them.
  std::vector<std::pair<QLineEdit*, int>> numberBoxes_;
  // The texts typed into the boxes the unit switch and the design-basis
  // switches rewrote, for the way back: one set for all of them, so that a
  // way back through two (a basis and the unit) ends at the text typed.
  SwitchedTexts switchTexts_;
  // Whether the held results (the last calculation's, or new data's) are
  // still those of the inputs: no input changed since but by a switch that
  // only restates the spring. Only then does a basis switch put a held value
  // into its box.
  bool heldFromInputs_ = false;
  // The inputs the held results are of, as the window shows them
  // (InputsShown), empty when whole data came in since: an undo or redo
  // back to exactly them makes the held results theirs again.
  std::string heldInputs_;
  // An input changed (by the user, an undo or a choice that changes the
  // spring): the held results are no longer of the inputs.
  void InputsChanged() { heldFromInputs_ = false; }
  // The inputs changed since the calculation: the results wait for the next
  // one and no output offers them.
  void ResultsOutdated() {
    FrameValues().ResultsValid = 0;
    DataChanged = 1;
    UpdateOutputButtons();
  }
  // The held results are those of the inputs as they stand.
  void HeldFromInputsNow() {
    heldFromInputs_ = true;
    heldInputs_ = InputsShown();
  }
  // Every input the results depend on, as shown, in one text: each undo
  // item's value but the tab's and the winding's, and the unit system.
  std::string InputsShown();
  // Whole data came in (a file, a memory slot, new data): no way back leads
  // to a text typed before.
  void ForgetSwitchedTexts() { switchTexts_.Forget(); }
  // ResetData as new data: nothing typed before comes back.
  void NewData();
  // Whether the design option of undo item `item` only restates the spring
  // the held results are of (which diameter, which of stress and wire,
  // which of load, constant and turns is given), rather than change it
  // (load kind, hook, turns rounding).
  virtual bool RestatesSpring(int /*item*/) const { return false; }
  // Whether basis `basis` of the design option `item` gives its box a number
  // of the unit system (a force, a spring constant, a torque or a stress).
  virtual bool ForceBasis(int /*item*/, int /*basis*/) const { return false; }
  // What the number box of undo item `boxItem` holds now (SwitchState): the
  // basis of the design option it follows (and whether the wire comes from
  // the list) and, for a number of the unit system, the unit system. A box
  // no switch rewrites is always in state 0.
  virtual int BoxState(int /*boxItem*/) const { return 0; }
  // The state of a box that follows design option `option` at `basis`, in
  // unit system `unit`; `fromList` for a wire diameter the list gives.
  int BasisBoxState(int option, int basis, int unit, bool fromList = false) const {
    return SwitchState(basis * 2 + (fromList ? 1 : 0), ForceBasis(option, basis) ? unit : 0);
  }
  // The number boxes' texts and states, in the order of numberBoxes_.
  std::vector<std::string> NumberBoxTexts() const;
  std::vector<int> NumberBoxStates() const;
  // After a switch that left the boxes as they show now, where they held
  // `before` in `statesBefore`: every box whose state the switch changed
  // takes the text SwitchedTexts gives. What the switch wrote into it is a
  // number of the inputs as they stand when `given` (a conversion, a held
  // result that still belongs to the inputs); otherwise the box gets the
  // text typed in its new state before, or a blank.
  void KeepTypedTexts(const std::vector<std::string>& before, const std::vector<int>& statesBefore, bool given);
 private:
  void BuildTopBand();
  void BuildTabs();
  void BuildPictures();
  void BuildMenus();
  void ConnectHandlers();
  void ConnectOutputs();
  UndoHooks MakeUndoHooks();
  // Runs before setup_ is set: it takes the setup given.
  DocumentCommands MakeDocument(ProgramState& st, const SpringWindowSetup& setup);
  // What the data file gives undo, the memory and the document commands
  // (spring_window_files.cpp).
  void CompleteUndoHooks(UndoHooks& h);
  MemoryHooks MakeMemoryHooks(const SpringWindowSetup& setup);
  void CompleteDocumentHooks(DocumentHooks& h);
  // The list refilled with the selected material's sizes, nothing chosen;
  // the entry not below `target`, else the first, is returned.
  WireChoice FillWireList(double target);
  // The size the list is to show: the one TxtStress holds (typed, or
  // picked from the list before), else the last calculated wire, else the
  // list's text.
  double WantedWireSize();
  // The user's pick: the size not below WantedWireSize chosen through the
  // list's click handler; a list that offers none leaves TxtStress blank.
  void PickWireSize();
  // True while a redo puts a step's change back.
  bool redoing_ = false;
  // ShowWireBasis showed the wire-size list: BasisOption fills it after the
  // switch gave TxtStress its text.
  bool pickWireAfterSwitch_ = false;
  bool unloading_ = false;
  // The bound data file's read and write.
  DocumentHooks dataFile_;
  DataFileAccess dataAccess_;
};

}  // namespace zel
