// The roller chain calculator's main window Chain1 "チェーンの計算" on the
// suite frame: the top band (file, report and zoom buttons, the output
// buttons, the memory frame, undo and redo), the two input tabs, the picture
// options frame "イメージ条件" and the picture. Every input change selects
// the chain again at once (CalcChainSelection): there is no calculate
// button. The window owns the tables read at start, the selected chain, the
// last selection result, the undo engine, the calculation memory and the
// document commands over the chain's data file.
//
// Tensioning (the bodies behind "張り実行"), the chain picture and the
// outputs join at the marked seams: RunTensioning, LayoutChainPath and the
// output buttons, which stay disabled while TensionState is 0.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chain/core/chain_layout.h"
#include "chain/core/chain_selection.h"
#include "chain/core/chain_tables.h"
#include "chain/files/chain_data_file.h"
#include "chain/files/chain_settings.h"
#include "common/program_state.h"
#include "common/ui/numeric_key_filter.h"
#include "common/workbook.h"
#include "common/ui/wheel_hook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "report/report_seams.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {

class MemoryFrame;
class PictureBox;

// The eight lists whose last index PrevComboIndex keeps, in its order (T2's
// steps keep its entry, PrevDrivenTeeth).
enum ChainCombo : int {
  kComboKikai = 0,
  kComboJoken,
  kComboT1,
  kComboRetu,
  kComboYobi,
  kComboT2,
  kComboKomaA,
  kComboTension,
  kChainComboCount,
};

// The entry a list shows, "" with none chosen.
std::string ChosenText(const QComboBox* box);

class Chain1 : public QMainWindow,
               public ViewButtons,
               public StandardMenuItems,
               public TopBandControls,
               public PictureViewHost {
  Q_OBJECT
 public:
  explicit Chain1(ProgramState& st, QWidget* parent = nullptr);
  ~Chain1() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- window state ----------------------------------------------------------------
  std::string BaseCaption;
  int LoadingData = 0;
  // 1 while an undo or redo puts a snapshot of the data back.
  int RestoringData = 0;
  int DataChanged = 0;
  int LoadHeight = 0;  // twips: the window height at load, the resize floor
  std::array<int, kChainComboCount> PrevComboIndex{};
  // The driven teeth chosen ("" none): T2's steps keep the teeth, as T1
  // rebuilds the list and moves them to another position.
  std::string PrevDrivenTeeth;
  std::string LastText;        // old text of the next box change's undo step
  std::string DataFileFolder;  // folder of the current data file
  int TensionState = 0;        // 0 none, 1 to 3 a tensioning result
  double TensionerRadius = 0;  // Rt of the placed tensioner
  std::string SavedX2Text, SavedY2Text;  // the boxes before the last shaft move
  int SavedKomaA = -1;                   // ComboKomaA's index before it
  // The inputs before and after the last shaft move, for what a data file
  // keeps of the drive while its tension stands (InputsToKeep).
  std::optional<ShaftMoveInputs> ShaftMoved;
  ChainPathPoints BasePath;              // key points of the last tensioning
  // The last complete layout: pins, fitted box and the entity list the
  // picture, the report picture, the drawing file and the DXF file replay.
  ChainLayout Layout;
  // Where the report buttons print (tests put their own here).
  report::ReportSeams ReportPath;
  ChainSettings Settings;
  ChainTable Chains;
  TensionerTable Tensioners;
  SelectedChain Selected;
  SelectionResult Result;
  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  bool Ended = false;
  // True while the start continues the last run: the selection's warnings
  // were said when its inputs were made, and are said again at the next change.
  bool ContinuingRun = false;

  ChainDataFile File;
  UndoEngine Undo;  // its two switches are ChangeTracking and WindowReady
  CalcMemory Memory;
  DocumentCommands Document;
  ViewController View;
  int& ChangeTracking() { return Undo.UndoRecording; }
  int& WindowReady() { return Undo.UndoGuard; }

  // ---- controls ----------------------------------------------------------------------
  QWidget* Central = nullptr;
  // The top band's frames and own buttons; the shared ones are TopBandControls'.
  QGroupBox* Frame6 = nullptr;
  QGroupBox* Frame8 = nullptr;
  PictureBox* Pic1 = nullptr;
  QLabel* ImgCorner = nullptr;

  QTabWidget* Tab1 = nullptr;
  std::array<QWidget*, 2> TabPage{};
  // Tab 0, "伝動条件".
  QComboBox* ComboKikai = nullptr;
  QComboBox* ComboJoken = nullptr;
  QLabel* LblK1 = nullptr;
  QLineEdit* TxtPower = nullptr;
  QLabel* LblHosei = nullptr;
  QLineEdit* txtNrpm = nullptr;
  QComboBox* ComboT1 = nullptr;
  QComboBox* ComboRetu = nullptr;
  QLabel* LblK2 = nullptr;
  QLineEdit* TxtSRMin = nullptr;
  QLabel* LblYobi = nullptr;
  // Tab 0, "チェーン仕様".
  QComboBox* ComboYobi = nullptr;
  QLabel* LblPit = nullptr;
  QLabel* LblFb = nullptr;
  QLabel* LblFt = nullptr;
  QLabel* LblV = nullptr;
  QLabel* LblFc = nullptr;
  QLabel* LblSf = nullptr;
  QLabel* LblNmax = nullptr;
  // Tab 1, "従動側条件".
  QComboBox* ComboT2 = nullptr;
  QLabel* LblT1 = nullptr;
  QLineEdit* TxtX2 = nullptr;
  QLineEdit* TxtY2 = nullptr;
  std::array<QPushButton*, 2> BtnGetSunpou{};
  // Tab 1, "チェーン張り条件".
  QLabel* LblKomaBase = nullptr;
  QComboBox* ComboKomaA = nullptr;
  QLabel* LblYurumi = nullptr;
  QComboBox* ComboTension = nullptr;
  QPushButton* BtnTension = nullptr;
  QPushButton* BtnKaijo = nullptr;
  // Tab 1, "基本諸元".
  QLabel* LblSouKoma = nullptr;
  QLabel* LblShu = nullptr;
  QLabel* LblJikukan = nullptr;
  QLabel* LblGensokuhi = nullptr;
  QLabel* LblPCD1 = nullptr;
  QLabel* LblOD1 = nullptr;
  QLabel* LblBD1 = nullptr;
  QLabel* LblPCD2 = nullptr;
  QLabel* LblOD2 = nullptr;
  QLabel* LblBD2 = nullptr;
  QLabel* LblOffset = nullptr;
  // "イメージ条件".
  QGroupBox* Frame7 = nullptr;
  QCheckBox* ChkDspKoma = nullptr;
  QComboBox* ComboMove = nullptr;
  QComboBox* ComboMove2 = nullptr;

  // ---- start and end -------------------------------------------------------------------
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_Resize();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseMove() { View.MouseOverPic = 0; }
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuLayerConfig_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();

  // ---- inputs ---------------------------------------------------------------------------
  void ComboKikai_Click();
  void ComboJoken_Click();
  void ComboT1_Click();
  void ComboRetu_Click();
  void ComboYobi_Click();
  void ComboT2_Click();
  void ComboKomaA_Click();
  void ComboTension_Click();
  // The five number boxes: a change recalculates and records the box's item.
  void NumberBox_Change(QLineEdit* box, int item);
  // Their keys: Ctrl+C copies, Ctrl+V replaces the text with the clipboard's
  // as far as the key filter lets it through, other keys are filtered;
  // LastText keeps the text before the key.
  void NumberBox_KeyPress(QLineEdit* box, int& KeyAscii);
  void ChkDspKoma_Click() { LayoutChainPath(); }
  void ComboMove_Click() { LayoutChainPath(); }
  void ComboMove2_Click() { LayoutChainPath(); }
  void Tab1_Click(int previousTab);
  void Frame7_MouseMove() { View.MouseOverPic = 0; }

  // ---- calculation ---------------------------------------------------------------------
  void CalcChainSelection();
  // "張り実行": a click without a tensioning type or a chain length is
  // refused with its message.
  void BtnTension_Click();
  // The tensioning itself, which a read, a continued start and an undo run
  // again with the type they bring: silently nothing without one, or with a
  // distance box that holds no number.
  void TensionChain(bool byClick);
  void BtnKaijo_Click();
  // The release itself, which an undo of a tensioning runs too: true when it
  // gave back the boxes before a shaft move or took a tensioner away.
  bool ReleaseTension();
  // The inputs a tensioning by a shaft move and its release write, for the
  // undo step of the two buttons.
  std::vector<WatchedInput> TensionedInputs();
  void UpdateOutputButtons();
  void PushZoomHistory() { View.PushZoomHistory(); }
  // The redraw of the chain picture; it draws nothing while LoadingData is 1.
  // After a change of the inputs (`inputsChanged`) a tensioned chain that can
  // no longer be laid is dropped without a message: the wheels are drawn
  // alone, as they are before a tensioning.
  void LayoutChainPath(bool inputsChanged = false);
  // The tensioning of list entry k of ComboTension (shaft move, reverse or
  // forward tensioner); sets TensionState when a result is found.
  virtual void RunTensioning(int k);
  void TensionByShaftMove(int entry);
  void PlaceTensioner(const std::string& name, bool reverse);

  // ---- outputs (the report buttons, files, clipboard, CAD) ----------------------------
  void SavePreViewData();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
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
  void BtnGetSunpou_Click(int index);
  // Before an output that prints the selection's results: false, with the
  // list that gives no factor named and in focus, while one does
  // (SelectionResult::MissingFactor).
  bool ResultsComplete();

  // ---- files and undo ---------------------------------------------------------------------
  ChainInputs CurrentInputs() const;
  ChainListSizes ListSizes() const;
  // Puts inputs into the controls while LoadingData is 1 (ReadDataFile 7
  // and 8, start-up step 18); an index a list does not have is passed over.
  void ApplyInputs(const ChainInputs& in);
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment);
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  bool SaveSettings();
  void ResetData();
  void RecordUndo(int item, const std::string& oldText, const std::string& newText);
  void UndoRedo(char direction);
  void BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

 protected:
  void RedrawView() override { LayoutChainPath(); }

 private:
  void BuildTopBand();
  void BuildTabs();
  void BuildPictureOptions();
  void BuildMenus();
  void ConnectOutputs();
  // Draws the last layout into Pic1 with the view's window; an extreme
  // zoom or pan leaves the picture white.
  void DrawLayout();
  void ConnectHandlers();
  UndoHooks MakeUndoHooks();
  // Runs before st_ is set: it takes the state given.
  DocumentCommands MakeDocument(ProgramState& st);
  // A list's click: the undo step from its PrevComboIndex entry.
  void RecordComboUndo(ChainCombo combo, int item, QComboBox* box);
  // PrevComboIndex and PrevDrivenTeeth from what the lists show.
  void RememberListChoices();
  // What an undo item's control shows, in the form its steps hold.
  std::optional<std::string> UndoText(int item) const;
  void StartUpChoice(bool hasSettings);
  void PutBack(int item, const std::string& value);
  // The control an undo item puts its value into; none for the tab and the
  // tensioning buttons.
  QWidget* UndoControl(int item) const;
  void ShowSelection();
  std::array<QComboBox*, kChainComboCount> Combos() const;

  ProgramState& st_;
  int shownTab_ = 0;
};

}  // namespace zel
