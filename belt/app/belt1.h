// The belt length calculator's main window Belt1 "ベルトの長さ計算" on the
// suite frame: the top band (file, report and zoom buttons, the output
// buttons and the memory frame), the pulley table "ベルト種類/プーリーデータ"
// with its twenty rows, the move frame "プーリーを移動してベルト長さを調節",
// the belt length and the picture. Every committed input runs the one
// recalculation chain: RefreshPulleyRows, CalcPitchDiameters,
// ShowMoveLengthLimit, ShowBeltResults (which draws the picture).
//
// The model (BeltModel) holds the values and the texts; the window puts
// them into its controls, takes the boxes' texts in and draws. Controls are
// public members named as the window's design names them, so that tests
// drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "belt/core/belt_model.h"
#include "belt/core/belt_view.h"
#include "belt/files/belt_data_file.h"
#include "belt/files/belt_settings.h"
#include "belt/outputs/belt_outputs.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/wheel_hook.h"
#include "frame/calc_memory.h"
#include "frame/data_file_commands.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/top_band.h"
#include "frame/ui/zoom_frame.h"
#include "frame/undo_engine.h"
#include "frame/view_controller.h"
#include "report/report_seams.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {

class PictureBox;

// The captions of the move boxes Otxt(0..5), as the window shows them and
// its messages name them.
inline constexpr std::array<const char*, 6> kMoveCaptions = {"移動プーリーＮｏ", "移動後ベルト長さ", "移動方向(ﾟ)",
                                                             "回転半径", "中心座標Ｘ", "中心座標Ｙ"};

class Belt1 : public QMainWindow,
              public ViewButtons,
              public StandardMenuItems,
              public TopBandControls,
              public PictureViewHost {
  Q_OBJECT
 public:
  explicit Belt1(ProgramState& st, QWidget* parent = nullptr);
  ~Belt1() override;

  // The start of the program. False when the program must end.
  bool Form_Load(const std::string& commandLine);

  // ---- window state ----------------------------------------------------------------------
  BeltModel Model;
  BeltView Picture;  // extents and view of the last drawing
  std::string BaseCaption;
  int LoadHeight = 0;
  // Whether the last results were shown whole: a new size or view redraws
  // the belt only then, never a path the results refused.
  bool BeltShown = false;
  int DataChanged = 0;
  int Refreshing = 0;
  int PrevKindIndex = -1;
  std::string UndoOldText;
  std::string FileFolder;
  BeltSettings Settings;
  StartUpEnvironment StartEnv;
  bool Ended = false;

  BeltDataFile File;
  UndoEngine Undo;
  CalcMemory Memory;
  DocumentCommands Document;
  ViewController View;
  int& UndoReady() { return Undo.UndoRecording; }
  int& UndoNotReplaying() { return Undo.UndoGuard; }

  // ---- controls --------------------------------------------------------------------------
  QWidget* Central = nullptr;
  QGroupBox* Frame6 = nullptr;
  QGroupBox* Frame8 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QComboBox* Belt1Cmb = nullptr;
  QLabel* Wlbl = nullptr;
  QLineEdit* WTxt = nullptr;
  std::array<QLabel*, 2> VarLbl{};
  QLabel* Label4 = nullptr;
  std::array<QLineEdit*, kBeltRows> XTxt{}, YTxt{}, HTxt{}, PTxt{};
  std::array<QPushButton*, kBeltRows> BtnGetSunpouX{}, BtnGetSunpouY{};
  std::array<QComboBox*, kBeltRows - 1> CombRot{};
  std::array<QLabel*, kBeltRows> PLbl{}, ALbl{}, KLbl{};
  QGroupBox* Frame1 = nullptr;
  std::array<QLineEdit*, 6> Otxt{};
  std::array<QLabel*, 2> BLenLbl{};
  QTabWidget* TabMove = nullptr;
  std::array<QPushButton*, 2> BtnMove{};
  QPushButton* HlpBtn = nullptr;
  PictureBox* Pic1 = nullptr;
  QLabel* StsLbl = nullptr;
  QLabel* ImgCorner = nullptr;

  // ---- start and end ---------------------------------------------------------------------
  bool Form_Unload();
  void MnuEnd_Click();
  void Form_Resize();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseMove() { View.MouseOverPic = 0; }
  void HlpBtn_Click();
  void ClearBeltStatus();
  void BtnNew_Click();
  void BtnRead_Click();
  void BtnSave_Click();
  void MnuRead_Click() { BtnRead_Click(); }
  void MnuLayerConfig_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();

  // ---- the recalculation chain -------------------------------------------------------------
  void Belt1Cmb_Click();
  void CombRot_Click(int index);
  // What the boxes show of the model. A box the user left holding no number
  // (a sign alone, a blank the box declares no number) keeps its text while
  // the rows are recalculated, so that the save names it; new data (a read,
  // new data, a memory slot, an undo snapshot, another kind of belt) replace
  // it.
  enum class LeftBoxes { Keep, Replace };
  void RefreshPulleyRows(LeftBoxes left = LeftBoxes::Keep);
  void CalcPitchDiameters();
  void ShowMoveLengthLimit();
  void ShowBeltResults();
  void DrawBelt();
  void RunChain(LeftBoxes left = LeftBoxes::Keep);
  void UpdateOutputButtons();
  // Whether the boxes the pulley of `row` is computed from (its centre, its
  // tooth number or diameter, a flat belt's thickness) hold numbers. A box
  // left without one keeps its text while the model keeps its last number:
  // the row shows no pitch and the belt no result nor picture, which would
  // be of a number the box no longer shows.
  bool PulleyBoxesHoldNumbers(int row) const;
  bool PulleyBoxesHoldNumbers() const;

  // ---- inputs ----------------------------------------------------------------------------
  // The user's entry of a coordinate, taken when the box holds a number by
  // its declaration; an undo step commits what it puts back as it stands.
  void EnterPulleyCoord(int axis, int row);
  void CommitPulleyCoord(int axis, int row);
  void CommitPulleyX(int row);
  void CommitPulleyY(int row);
  void CommitTeeth(int row);
  void CommitPulleyOD(int row);
  // The commits of the user's Enter or leaving the box: a text that is no
  // number is named and nothing is taken; the box keeps it as a step of its
  // own (RecordLeftBox).
  void EnterTeeth(int row);
  void EnterPulleyOD(int row);
  // A row box the user leaves holding no number: the step from what it
  // held (the text left before, or what it shows of the model) to the text
  // left, so that undo gives the one back and redo the other; the model
  // keeps its number. The same text left again is no new step.
  void RecordLeftBox(int item, int row, QLineEdit* box);
  // The pulley box the user is in (the window's focus) holds typing the
  // belt has not taken yet: a text other than the one it was left with, or
  // than what it shows of the model. An undo takes it first.
  bool TypingNotTaken() const;
  void CommitMoveInput(int index);
  // X and Y boxes (axis 0 X, 1 Y): Enter commits, Ctrl+C copies, Ctrl+V
  // pastes and commits, other keys are filtered (a selected leading "-"
  // may be typed over).
  void CoordTxt_KeyPress(int axis, int row, int& KeyAscii);
  void HTxt_KeyPress(int row, int& KeyAscii);
  void PTxt_KeyPress(int row, int& KeyAscii);
  void Otxt_KeyPress(int index, int& KeyAscii);
  void WTxt_KeyPress(int& KeyAscii);
  void WTxt_Change();
  void PulleyBox_Change();
  void WTxt_LostFocus();
  void BtnMove_Click(int index);
  void BtnGetSunpouX_Click(int row);
  void BtnGetSunpouY_Click(int row);

  // ---- outputs --------------------------------------------------------------------------
  // The texts every table output lists, as the window shows them.
  BeltOutputTexts OutputTexts() const;
  void SavePreViewData();
  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void MnuTmpConfig_Click();
  // Where the report buttons print (tests put their own here).
  report::ReportSeams ReportPath;
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();
  void BtnDxfOut_Click();
  void BtnCadOut_Click();
  void BtnClipCopy_Click() { BuildClipboardText(); }
  void BtnExcelOut_Click();

  // ---- files and undo --------------------------------------------------------------------
  BeltRecord PackBeltRecord();
  void UnpackBeltRecord(const BeltRecord& record);
  bool SaveSettings();
  // The boxes that show a text the belt did not take as it stands (a text
  // without a number, a move pulley refused, a thickness typed in another
  // form), as the user left them, which the record does not hold; and those
  // of a last run put back over the record's.
  std::vector<LeftBoxText> BoxesLeftUntaken() const;
  void PutBoxesLeft(const std::vector<LeftBoxText>& boxes);
  void ResetData();
  void RecordUndo(int item, const std::string& oldText, const std::string& newText, int index);
  // The box of the window the user is in takes what was typed into it, as
  // leaving it does: a step of its own, the text in the form the belt keeps.
  // Gives the box (the focus has left it), or none. An undo runs this
  // first, and so do the save and the end before they write the files,
  // which a menu item reaches with the focus left in the box.
  QLineEdit* TakeTypedBox();
  // Undo or redo: the focus ends in the control of the step put back, a
  // box with its whole text selected.
  void UndoRedo(char direction);
  void BtnUndoRedo_Click(int index);

  // ---- view ------------------------------------------------------------------------------
  // The zoom buttons and the wheel are ViewButtons'.
  void PushZoomHistory() { View.PushZoomHistory(); }

 protected:
  void RedrawView() override { DrawBelt(); }

 private:
  void BuildTopBand();
  void BuildTable();
  void BuildMoveFrame();
  void BuildMenus();
  void ConnectHandlers();
  void ConnectOutputs();
  UndoHooks MakeUndoHooks();
  DocumentCommands MakeDocument(ProgramState& st);
  void StartUpChoice(bool hasSettings);
  // Puts a step's value back; the step's own value ('U', 'R') leaves the
  // focus in its control, a write beside it ('u') leaves the focus alone.
  void PutBack(int item, int index, const std::string& value, char direction);
  // A pulley box's step put back: its text into the box, then committed.
  void PutBackRowBox(int item, int row, const QString& text, char direction);
  // What an undo item's control shows, in the form its steps hold.
  std::optional<std::string> UndoText(int item, int index) const;
  // The pulley row's box of an undo item, or none.
  QLineEdit* RowBoxOf(int item, int index) const;
  // The control of an undo item (a box or a list), or none.
  QWidget* UndoControlOf(int item, int index) const;
  void ShowStatus();
  void GetSunpou(int axis, int row);
  QLineEdit* CoordBox(int axis, int row) const { return axis == 0 ? XTxt[row] : YTxt[row]; }
  // What a pulley box shows of the model (RefreshPulleyRows); nothing for
  // another box.
  std::optional<std::string> ShownOfModel(const QLineEdit* box) const;
  // The old text of a commit's step: the text the box was left with holding
  // no number, else what the model held (`taken`), so that an undo shows
  // the box as it was.
  std::string LeftTextOr(const QLineEdit* box, const std::string& taken) const;
  // A row box's caption: "No1 Ｘ座標", "No3 " and the text of the column
  // caption `column`.
  std::string CoordCaption(int axis, int row) const;
  std::string RowCaption(int row, const QLabel* column) const;

  // The text each box was left with, not taken (no number, a move pulley
  // refused), as its step recorded it or a read or a continued run put it
  // back: a recalculation leaves it in the box. Gone once the box shows
  // another text.
  std::map<const QLineEdit*, std::string> leftTexts_;

  ProgramState& st_;
  // The move buttons, which move a pulley by the move boxes' numbers.
  CommandTakingNumbers movePress_;
};

}  // namespace zel
