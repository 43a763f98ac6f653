// The main window both small calculators share: the screw tension window
// Bolt1 and the bearing life window Bearing1 are one design, whose
// differences (captions, option sets, rows, the calculation, how the unit
// switch converts the boxes, how an undo step goes back into an option) a
// program gives as data and as the few members it overrides.
//
// What lives here: the toolbar and menus, the unit, type and mode option
// frames, the three input boxes with their handlers and key rules, the
// result frame and its hint, the output buttons following the result, the
// in-memory undo on the frame's engine, the unit switch with its question,
// the load sequence around the settings file, and End.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/startup.h"
#include "common/switched_texts.h"
#include "frame/ui/standard_menus.h"
#include "frame/undo_engine.h"
#include "report/handoff_data.h"
#include "report/report_profile.h"
#include "screw_bearing/common/outputs/calc_outputs.h"
#include "screw_bearing/files/calc_settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class FixedListReportButtons;

// Undo items both windows share: the three boxes.
inline constexpr int kItemTxtData0 = 3;  // TxtData(i) is item 3 + i
// The unit caption behind an input box, in twips: room for "(kgf/mm^2)".
inline constexpr double kUnitCaptionLeft = 2910, kUnitCaptionWidth = 990;

struct CalcWindowSetup {
  std::string Caption;
  double WidthTwips = 0, HeightTwips = 0;
  const CalcSettingsLayout* Settings = nullptr;
  std::string TutorialPdf;       // below the program folder
  std::string PrintConfigMenu;   // caption of the print-settings menu item
  const char* TypeFrame = "";    // Frame1
  std::array<const char*, 2> TypeOptions{};
  std::vector<const char*> ModeOptions;  // Frame2
  int ModeItem = 0;                       // the undo item of the mode switch (OptClc)
  std::array<const char*, 3> DataCaptions{};  // LblData design captions
  int UnitLabels = 0;           // how many LblTan the window has
  int ResultRows = 0;           // LblKm / LblClc
  // Where the left column of frames and the right column of panels stand.
  double InputLeft = 0, PanelLeft = 0, PanelWidth = 0;
};

class CalcWindow : public QMainWindow, public StandardMenuItems {
 public:
  CalcWindow(ProgramState& st, CalcWindowSetup setup, QWidget* parent = nullptr);
  ~CalcWindow() override;

  // ---- controls ----
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnClipCopy = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QGroupBox* FrmUnit = nullptr;
  std::array<QRadioButton*, 2> OptTanni{};
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> OptType{};
  QGroupBox* Frame2 = nullptr;
  std::vector<QRadioButton*> OptClc;
  QGroupBox* Frame3 = nullptr;
  std::array<QLabel*, 3> LblData{};
  std::array<QLineEdit*, 3> TxtData{};
  std::array<QPushButton*, 3> BtnGetSunpou{};
  std::vector<QLabel*> LblTan;
  QGroupBox* FrmClc = nullptr;
  std::vector<QLabel*> LblKm;
  std::vector<QLabel*> LblClc;
  QLabel* Label2 = nullptr;

  // ---- state ----
  ProgramState& St;
  std::string StartCaption;
  int UnitSystem = 0;
  int CalcMode = 0;
  double SuppressCalc = 0;
  // True during the start's first calculation, which brings back the last
  // run as it was left.
  bool Starting = false;
  std::string PrevText;
  CalcSettings Settings;
  UndoEngine Undo;
  // Where the start-up finds the program folder (tests give their own).
  StartUpEnvironment StartEnv;

  // ---- shared handlers ----
  // Start: the start-up, the settings file, the controls restored, the first
  // calculation, then undo recording. False when the program must end.
  bool Form_Load();
  void Form_Activate();
  void Form_KeyPress(int& KeyAscii);
  void TxtData_Change(int index);
  void TxtData_GotFocus(int index);
  void TxtData_KeyPress(int index, int& KeyAscii);
  void OptTanni_Click(int index);
  void UpdateOutputButtons();
  void BtnUndoRedo_Click(int index);
  // The input assistant for box `index`.
  void BtnGetSunpou_Click(int index);
  void MnuEnd_Click();
  void MnuTutorial_Click();
  bool SaveSettings();

  // ---- outputs ----
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnClipCopy_Click();
  void BtnExcelOut_Click();
  void BtnCsvOut_Click();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  // Writes the report hand-off files; the report window runs it by name.
  void SavePreViewData();
  // The rows every output lists, from the window's captions and texts.
  virtual CalcOutputRows OutputRowsOf() const = 0;
  // The preview, print-settings, PDF and print buttons of the report.
  std::unique_ptr<FixedListReportButtons> Report;
  // The printed width of a comment text at a font size (the report's gothic
  // in the program; tests give fixed metrics), and the date of the heading
  // (today unless set).
  std::function<report::TextWidthMm(double fontSize)> Measure;
  std::optional<report::HeadingDate> HeadingDate;

  // ---- undo ----
  void RecordUndo(int item, const std::string& oldText, const std::string& newText);
  void UndoRedo(char direction);
  void InitUndo();
  // RecordEnabled(0) and RecordEnabled(1).
  int& RecordEnabled0() { return Undo.UndoRecording; }
  int& RecordEnabled1() { return Undo.UndoGuard; }

  // True while a result shows (FrmClc visible).
  bool ResultShown() const;
  // The three boxes' texts.
  std::array<std::string, 3> BoxTexts() const;
  // The last committed text of a box: the undo step's old text.
  const std::string& CommittedText(int index) const { return committed_[static_cast<size_t>(index)]; }

  // Recalculates: CalcBoltTension or CalcBearingLife.
  virtual void Calculate() = 0;

 protected:
  // Puts an undo step's value back into an option, check box or list (items
  // other than the three boxes).
  virtual void PutBackItem(int item, const std::string& value) = 0;
  // What such an item's control shows, in the form its steps hold.
  virtual std::optional<std::string> ItemText(int item) const = 0;
  // The boxes' texts after a switch to `toUnit` (through SwitchTexts).
  virtual std::array<std::string, 3> ConvertedBoxes(int toUnit) = 0;
  // An undo of the mode switch has put back the mode's input as it stood
  // before the switch: SwitchTexts learns it is no text typed.
  virtual void ModeSwitchUndone() = 0;
  // The texts typed into the boxes the unit switch and the mode switch
  // rewrote, one set for both, so that a way back through the two ends at
  // the text typed. Box 0 (the mode's input) is kept as key 0.
  SwitchedTexts SwitchTexts;
  // An input the user changed or an undo put back (not a switch): a mode
  // switch's way back to a text typed in another mode leads to the result
  // of the inputs as they stand. The user's change says so here; an undo
  // or redo of any step but the mode switch says so in UndoRedo, as its
  // replay records nothing.
  void InputEdited() {
    if (RecordEnabled0() != 0 && !ModeStepReplayed) SwitchTexts.Stale(0);
  }
  // While an undo or redo replays a mode switch: what it puts back into the
  // boxes is the switch's own, no edit.
  bool ModeStepReplayed = false;
  // The window's own controls that follow the unit system (reference sets).
  virtual void ShowUnitSet(int) {}
  // The unit label of a box, shown in the assistant's title.
  virtual QLabel* UnitLabelOf(int index) { return LblTan[static_cast<size_t>(index)]; }
  // The key filter mode of a box.
  virtual int KeyModeOf(int) const { return 0; }
  // Where the focus goes for a box: the box, or what stands in for it while
  // it is hidden.
  virtual QWidget* FocusTargetOf(int index);
  // The options and texts restored from the settings (SuppressCalc is 1).
  virtual void RestoreControls() = 0;
  // The options and texts written into the settings.
  virtual void CollectSettings() = 0;

  // The whole number an undo step of an option, check box or list keeps.
  static int StepValue(const std::string& value);
  // Shows or hides the result frame and its hint.
  void ShowResult(bool shown);
  // Selects option `index` of a set without running its handler.
  // "caption" & "unit" of a row, as the outputs list it, with the number a
  // value label shows.
  static OutputRow RowOf(const QLabel* item, const QLabel* unit, const QLabel* value);
  static void SelectQuietly(const std::vector<QRadioButton*>& set, int index);
  // Sets a box's text, which runs its change handler when the text differs.
  void SetBoxText(int index, const std::string& text);
  // The three boxes with their undo items, for the step of a switch that
  // rewrites them.
  std::vector<WatchedInput> BoxInputs();
  // Records the undo step `item` of a mode switch, which rewrote what
  // `written` watches: undo puts back the old mode and then the texts the
  // switch wrote over, redo the new mode, whose handler writes them again.
  void RecordModeSwitch(int item, const std::string& oldMode, const std::string& newMode, const InputWatch& written);

  // The window becoming the program's active window runs Form_Activate.
  void changeEvent(QEvent* event) override;

  CalcWindowSetup Setup;
  QWidget* Surface = nullptr;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void ConnectOutputs();

  std::array<std::string, 3> committed_;
};

// The report profile both programs share: the fixed list without picture.
report::ReportProfile CalcReportProfile(std::function<void()> savePreViewData);

// The report's item column of a first start, in mm on the 210 mm line that
// the report scales to the printable width: the longest captions, such as
// "ねじの接触面圧力 ｑ(kgf/mm^2)", print about 41 mm wide at the default 8 pt,
// more than the 36 mm a 40 mm column prints.
inline constexpr int kReportItemWidthMm = 50;

// The start-up profile both programs share: report sections "INP_DATA" and
// "RES_DATA" of two columns, the item column kReportItemWidthMm and the
// value column 40 mm, the print job name; no templates, data file,
// snapshots or memory slots.
const CalculatorConstants& ScrewBearingProfile();

// Connects each option of a set to `handler` with its index, fired when the
// option becomes selected (by a click or by code).
void ConnectOptionSet(QObject* owner, const std::vector<QRadioButton*>& set, std::function<void(int)> handler);

}  // namespace zel
