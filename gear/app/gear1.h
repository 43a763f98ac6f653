// The spur gear calculator's main window Gear1 "平歯車の計算" on the suite
// frame: the top band (file, report and zoom buttons, the output buttons,
// the memory frame, undo and redo), the gear-pair frame, the tab control
// with the basic results, the detailed dimensions and the strength page, the
// reference buttons, the drawing options and the picture. Every change
// recalculates at once: a pair box runs the geometry (and the rating while
// the strength page is shown), a strength input runs the rating alone.
//
// The window owns the material table, the last geometry and rating, the
// undo engine, the calculation memory and the document commands over the
// gear's data file. DrawGears draws the picture; the table and report
// outputs are in gear1_outputs.cpp.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>
#include <string>

#include "common/program_state.h"
#include "common/ui/wheel_hook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "report/report_profile.h"
#include "report/report_seams.h"
#include "gear/core/gear_geometry.h"
#include "gear/core/gear_materials.h"
#include "gear/core/gear_strength.h"
#include "gear/files/gear_data_file.h"
#include "gear/files/gear_settings.h"
#include "gear/outputs/gear_results.h"
#include "gear/picture/gear_shape.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zel {

class FlexGrid;
class PictureBox;

inline constexpr int kGearMatColumns = 12;

// The ten strength lists in the order of their undo items 17 to 24, 27, 28.
enum GearCombo : int {
  kComboKamiai = 0,
  kComboKajuHoko,
  kComboKafuka1,
  kComboKafuka2,
  kComboSeido,
  kComboDounendo,
  kComboArasa,
  kComboSiji,
  kComboJunkatuN,
  kComboOndoN,
  kGearComboCount,
};

class Gear1 : public QMainWindow,
              public ViewButtons,
              public StandardMenuItems,
              public TopBandControls,
              public PictureViewHost {
  Q_OBJECT
 public:
  explicit Gear1(ProgramState& st, QWidget* parent = nullptr);
  ~Gear1() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- state -------------------------------------------------------------------------
  std::string BaseCaption;
  int SkipGeometry = 0;
  int SkipStrength = 0;
  int DataChanged = 0;
  int ResultsValid = 0;
  int DesignHeight = 0;  // twips: the window height at load, the resize floor
  std::string UndoOldText;
  std::string DataFolder;  // folder of the current data file
  gear::GearPairInput Pair;      // ModuleM, TeethZ, ShiftX
  gear::GearConstants Constants;
  gear::GearGeometry Geometry;
  bool GeometryPublished = false;  // the last geometry run showed its results
  gear::StrengthRating Rating;
  gear::MaterialTable Materials;
  std::array<int, 2> MatIndex{100, 100};
  std::array<int, kGearMatColumns> MatColWidths{};
  std::array<int, kGearComboCount> ComboIndex{};  // the index mirrors
  int GearView = 0;
  int DrawMode = 0;
  GearSettings Settings;
  StartUpEnvironment StartEnv;  // tests give a folder
  bool Ended = false;

  GearDataFile File;
  UndoEngine Undo;  // its two switches are ChangeGuard(0) and ChangeGuard(1)
  CalcMemory Memory;
  DocumentCommands Document;
  ViewController View;
  int& ChangeGuard0() { return Undo.UndoRecording; }
  int& ChangeGuard1() { return Undo.UndoGuard; }

  // ---- controls ----------------------------------------------------------------------
  QWidget* Central = nullptr;
  QGroupBox* Frame6 = nullptr;
  QGroupBox* Frame8 = nullptr;
  QGroupBox* Frame5 = nullptr;
  std::array<QLineEdit*, 5> DatTxt{};
  QLabel* MsgLbl = nullptr;
  QTabWidget* Tab1 = nullptr;
  std::array<QWidget*, 3> Tab1Page{};
  std::array<QLabel*, 54> RLbl0{};
  std::array<QLineEdit*, 2> TxtOverPin{};
  std::array<QPushButton*, 2> BtnGetSunpouOP{};
  QPushButton* BtnOverPinReset = nullptr;
  std::array<QLineEdit*, 2> TxtB{};
  std::array<QLineEdit*, 2> TxtC{};
  QLineEdit* TxtN = nullptr;
  QLabel* LblNrpm2 = nullptr;
  std::array<QPushButton*, 4> BtnGetSunpou{};
  QTabWidget* Tab2 = nullptr;
  FlexGrid* GridMat = nullptr;
  std::array<QComboBox*, kGearComboCount> Combo{};
  QComboBox*& ComboKamiai = Combo[kComboKamiai];
  QComboBox*& ComboKajuHoko = Combo[kComboKajuHoko];
  QComboBox*& ComboKafuka1 = Combo[kComboKafuka1];
  QComboBox*& ComboKafuka2 = Combo[kComboKafuka2];
  QComboBox*& ComboSeido = Combo[kComboSeido];
  QComboBox*& ComboDounendo = Combo[kComboDounendo];
  QComboBox*& ComboArasa = Combo[kComboArasa];
  QComboBox*& ComboSiji = Combo[kComboSiji];
  QComboBox*& ComboJunkatuN = Combo[kComboJunkatuN];
  QComboBox*& ComboOndoN = Combo[kComboOndoN];
  QLineEdit* TxtSF = nullptr;
  QLineEdit* TxtSH = nullptr;
  QTabWidget* Tab3 = nullptr;
  std::array<QLabel*, 3> LblPower{};
  FlexGrid* GridKeisuuF = nullptr;
  FlexGrid* GridKeisuuH = nullptr;
  std::array<QLabel*, 9> LblKeisuuN{};
  std::array<QLabel*, 12> LblKyoudoM{};  // captions of the metal page's lists, factors and powers
  std::array<QLabel*, 6> LblKyoudoN{};   // captions of the nylon page's lists and results
  QPushButton* BtnSeleZ = nullptr;
  QPushButton* BtnKaisetu = nullptr;
  QPushButton* BtnModule = nullptr;
  std::array<QRadioButton*, 3> OptGear{};
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 3> OptDraw{};
  QCheckBox* ChkHasaki = nullptr;
  QCheckBox* ChkPitch = nullptr;
  QComboBox* ComboZurasi = nullptr;
  QWidget* FrmDistHosei = nullptr;
  QLineEdit* TxtDistHosei = nullptr;
  PictureBox* Pic1 = nullptr;
  QLabel* ImgCorner = nullptr;

  // ---- start and end -----------------------------------------------------------------
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_Resize();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseMove() { View.MouseOverPic = 0; }
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();
  void MnuLayerConfig_Click();
  void BtnCadOut_Click();
  void BtnDxfOut_Click();
  void ResetData();

  // ---- inputs ------------------------------------------------------------------------
  void DatTxt_Change(int index);
  void DatTxt_KeyPress(int index, int& KeyAscii);
  void TxtB_Change(int index);
  void TxtC_Change(int index);
  void TxtN_Change();
  // Keys of the boxes with a numeric filter: Ctrl+C copies the whole text,
  // Ctrl+V replaces it with the clipboard's text, other keys are filtered in
  // `mode`; UndoOldText keeps the text before the key.
  void NumberBox_KeyPress(QLineEdit* box, int mode, int& KeyAscii);
  void Tab1_Click(int previousTab);
  // The two pin boxes, which the geometry fills, for the undo step of the
  // action that ran it.
  InputWatch WatchPins();
  void Tab2_Click(int previousTab);
  void BtnGetSunpou_Click(int index);
  void BtnKaisetu_Click();
  void BtnModule_Click();
  void BtnSeleZ_Click();
  void TxtOverPin_Change(int index);
  void BtnOverPinReset_Click();
  void BtnGetSunpouOP_Click(int index);
  // A click on the material grid; `row` 0 is its title row.
  void GridMat_Click(int row);
  void Combo_Click(int combo);
  void TxtSF_Change();
  void TxtSH_Change();

  // ---- calculation -------------------------------------------------------------------
  void CalcGearGeometry();
  void CalcGearStrength();
  void UpdateOutputButtons();
  // Redraws the picture from the drawing options, the last geometry and the view.
  void DrawGears();
  gear::GearDrawing DrawingOf() const;
  void OptGear_Click(int index);
  void TxtDistHosei_Change();
  // Rows 1 and 2 of GridMat from the material rows of MatIndex.
  void ShowMaterialRow(int gear);

  // ---- files and undo ----------------------------------------------------------------
  GearInputs CurrentInputs() const;
  // Puts inputs into the controls with the calculations held, then runs the
  // geometry once (the reader's steps 4 to 9).
  void ApplyInputs(const GearInputs& in);
  // The pins the geometry last wrote into TxtOverPin (none since a change
  // of the pair or 理想値に戻す emptied them), and the pins typed that
  // inputs keep put back over them.
  const std::array<std::string, 2>& GeometryPins() const { return geometryPins_; }
  void PutTypedPins(const GearInputs& in);
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment);
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  bool SaveSettings();
  void RecordUndo(int item, const std::string& oldText, const std::string& newText);
  void UndoRedo(char direction);
  void BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

  // ---- outputs (gear1_outputs.cpp) ---------------------------------------------------
  // -1 when the last SavePreViewData wrote nothing, 1 when it wrote the files.
  int PreViewDataResult = -1;
  // Empty in the program; tests put a printer or report of their own here.
  report::ReportSeams ReportPath;
  gear::GearShownTexts ShownTexts() const;
  gear::GearStrengthTexts StrengthTexts() const;
  // The strength question under `title`: nothing when cancelled, else the
  // strength block to add (empty when it is left out).
  std::optional<std::optional<gear::GearStrengthTexts>> AskStrength(const std::string& title);
  // Writes the report hand-off files; throws report::SaveDeclined when it
  // writes nothing by choice, another exception when a file fails.
  void SavePreViewData();
  report::ReportProfile OutputReportProfile();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void MnuTmpConfig_Click();
  // The rows of the clipboard and the spreadsheet, put on the clipboard;
  // nothing when the strength question was cancelled (the clipboard
  // unchanged).
  std::optional<PasteRows> BuildClipboardText();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();

 protected:
  void RedrawView() override { DrawGears(); }

 private:
  void BuildTopBand();
  void BuildPairFrame();
  void BuildTabs();
  void BuildStrengthPage(QWidget* page);
  void BuildRightColumn();
  void BuildMenus();
  // The least client size of the design, the window at it.
  void SetDesignSize();
  void ConnectHandlers();
  void ConnectOutputs();
  gear::TextRows OutputRows(const std::optional<gear::GearStrengthTexts>& strength);
  UndoHooks MakeUndoHooks();
  DocumentCommands MakeDocument(ProgramState& st);
  // The material table read at the start (`table`, `notes` what its read
  // found), said where it is wanting; false when there is none.
  bool TakeMaterialTable(std::optional<gear::MaterialTable> table, const TableNotes& notes);
  bool ReadReportTemplate();
  void StartUpChoice(bool hasSettings);
  void PutBack(int item, const std::string& value);
  // What an undo item's control shows, in the form its steps hold.
  std::optional<std::string> UndoText(int item) const;
  // The box or the strength list an undo item puts its value into, or none.
  QLineEdit* UndoBox(int item) const;
  QComboBox* UndoCombo(int item) const;
  // The five pair boxes' texts joined by ";", as a candidate's step holds them.
  std::string PairTexts() const;
  void ShowStrength();
  void SetPairTexts(const std::array<std::string, 5>& texts);

  ProgramState& st_;
  int shownTab1_ = 0;
  int shownTab2_ = 0;
  bool calculating_ = false;
  std::string distHoseiText_ = "0";  // TxtDistHosei's text before its change
  // The pins the geometry last wrote: a run writes its pins into the boxes
  // that still hold them (or are emptied with them), and keeps a pin typed
  // or a box emptied by the user.
  std::array<std::string, 2> geometryPins_{};
  int datTxtDepth_ = 0;  // nesting of DatTxt_Change while it rewrites its box  // the geometry's event yield must not start another run
};

}  // namespace zel
