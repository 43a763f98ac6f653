// The shaft power calculator's main window Power1 "軸の動力計算" on the suite
// frame: the top band (file and report buttons, the output buttons, the
// memory frame, undo and redo), the calculation title, the control shaft,
// the eight driven shafts and the four linear parts, the unit and control
// method switches, the control data and the results. There is no
// calculate button and no picture: every change of a number box
// recalculates (CalcPower), unless code is filling the boxes (CalcLock).
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "common/program_state.h"
#include "common/workbook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/undo_engine.h"
#include "power/core/power_calc.h"
#include "power/files/power_data_file.h"
#include "power/files/power_settings.h"
#include "power/outputs/power_report_profile.h"
#include "report/report_profile.h"
#include "report/report_seams.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {
class MemoryFrame;
}

namespace zel::power {

template <class T>
using Rows = std::array<T, kRows>;

class Power1 : public QMainWindow, public StandardMenuItems, public TopBandControls {
  Q_OBJECT
 public:
  explicit Power1(ProgramState& st, QWidget* parent = nullptr);
  ~Power1() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- window state ----------------------------------------------------------------
  std::string BaseCaption;
  int CalcLock = 0;
  int DataChanged = 0;
  std::string UndoOldText;     // the box's text before the last key or paste
  std::string DataFileFolder;  // folder of the current data file
  PowerModel Model;
  PowerLabels Labels;
  bool OutputsEnabled = false;
  PowerSettings Settings;
  report::ReportSeams ReportPath;  // where the report buttons print (tests put their own here)
  StartUpEnvironment StartEnv;     // where the start-up looks (tests give a folder)
  bool Ended = false;

  PowerDataFile File;
  UndoEngine Undo;
  CalcMemory Memory;
  DocumentCommands Document;
  int& UndoReady() { return Undo.UndoRecording; }
  int& UndoNotReplaying() { return Undo.UndoGuard; }

  // ---- controls ----------------------------------------------------------------------
  QWidget* Central = nullptr;
  QGroupBox* Frame6 = nullptr;  // file buttons
  QGroupBox* FrmOutput = nullptr;
  QLineEdit* TxtTitle = nullptr;
  Rows<QLineEdit*> TxtName{}, TxtNrpm{}, TxtGD2{}, TxtFuka{};
  std::array<QLineEdit*, 4> TxtSeigyo{};
  std::array<QLabel*, 4> LblSeigyo{};
  Rows<QPushButton*> BtnGetSunpouN{}, BtnGetSunpouG{}, BtnGetSunpouF{};
  std::array<QPushButton*, 4> BtnGetSunpouS{};
  std::array<QPushButton*, 2> OptGD2{}, OptSeigyo{};
  std::array<QLabel*, 7> LblGD2{};
  std::array<QLabel*, 5> LblFuka1{};
  std::array<QLabel*, 5> LblPower{};
  std::array<QLabel*, 2> LblNrpm{}, LblT1{}, LblT2{}, LblT3{};
  Rows<QLabel*> LblTouGD2{}, LblTouFuka{}, LblN1{}, LblN2{}, LblN3{};

  // ---- start and end -------------------------------------------------------------------
  bool Form_Unload();
  void MnuEnd_Click() { Document.End(kPowerSettingsFile); }
  void Form_KeyPress(int& KeyAscii);
  void BtnNew_Click() { Document.New(); }
  // The open command; unlike the save it leaves the settings file alone.
  void BtnRead_Click();
  void BtnSave_Click() { Document.Save(); }
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuTmpConfig_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();

  // ---- calculation, units and method -----------------------------------------------------
  void CalcPower();
  void UpdateOutputButtons();
  void ApplyUnitSystem();
  void ApplyControlMethod();
  void OptGD2_Click(int index);
  void OptSeigyo_Click(int index);

  // ---- inputs ---------------------------------------------------------------------------
  // A number box's change: recalculates and records the box's item.
  void NumberBox_Change(int item, int index);
  // A text box's change (title, names): records only.
  void TextBox_Change(int item, int index);
  // Ctrl+C copies the whole text, Ctrl+V replaces it with the clipboard's
  // text unfiltered, other keys go through the numeric key filter (number
  // boxes) or pass (text boxes); UndoOldText keeps the text before the key.
  void Box_KeyPress(QLineEdit* box, bool numeric, int& KeyAscii);
  void BtnGetSunpou_Click(AssistBox box, int index);

  // ---- outputs ------------------------------------------------------------------------------
  void SavePreViewData();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();

  // ---- data and undo ------------------------------------------------------------------------
  PowerInputs CurrentInputs() const;
  // The boxes that hold no number now (HoldsNoNumber), of which the live
  // results show nothing.
  NoNumberInputs InputsWithoutNumber() const;
  PowerData CurrentData() const;
  // Puts inputs into the boxes while CalcLock is 1.
  void PutInputs(const PowerInputs& in);
  // Whole data put into the boxes: no switch's way back leads to a text typed before.
  void ForgetSwitchedTexts() {
    switchTexts_.Forget();
    inputsAtSwitch_ = CurrentInputs();
  }
  // A read data set: switches first, then the texts, then one calculation.
  void ApplyData(const PowerData& d);
  bool SaveSettings();
  void ResetData();
  void UndoRedo(char direction) { Undo.UndoRedo(direction); }
  void BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

  report::ReportProfile OutputReportProfile();
  const UnitCaptions& Captions() const { return captions_; }

 private:
  void BuildTopBand();
  void BuildInputs();
  void BuildSwitches();
  void BuildResults();
  void BuildMenus();
  void ConnectHandlers();
  UndoHooks MakeUndoHooks();
  DocumentCommands MakeDocument(ProgramState& st);
  void PutBack(int item, int index, const std::string& value);
  void ShowLabels();
  void ShowCaptions();
  bool ReadReportTemplate();
  void StartUpChoice(bool hasSettings);
  QLineEdit* BoxOf(int item, int index) const;

  ProgramState& st_;
  UnitCaptions captions_ = UnitCaptionsOf(0);
  std::array<std::string, 4> controlCaptions_ = ControlCaptionsOf(0);
  // The texts typed into the boxes the unit switch and the method switch
  // rewrote, one set for both, so that a way back through the two ends at
  // the text typed; forgotten when whole data comes in.
  SwitchedTexts switchTexts_;
  // The inputs as the last switch left them, against which the next one
  // tells the inputs edited since (StaleControlBoxes).
  PowerInputs inputsAtSwitch_;
};

}  // namespace zel::power
