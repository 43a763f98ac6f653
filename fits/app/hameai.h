// The fit calculator's main window Hameai "はめあい公差": the nominal-size
// box with its input assistant, the shaft and hole class lists, the fourteen
// result labels, the tolerance-zone diagram, the output toolbar with its
// panel of less used outputs, and the menus. There is no calculate button:
// every change of the size, a class or the window's size recalculates
// (CalcFit). The window owns the two tolerance tables read at start and the
// settings kept in ZEL8_HAMEAI.MNU, which only the End menu item writes.
//
// Controls are public members named as the window's design names them, so
// that tests drive the window through its handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "common/program_state.h"
#include "fits/core/fit_calc.h"
#include "fits/core/fit_tables.h"
#include "fits/files/fit_settings.h"
#include "fits/outputs/fit_outputs.h"
#include "frame/ui/standard_menus.h"
#include "report/report_seams.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class PictureBox;

// The fit calculator's start-up profile: no templates, data file, snapshots
// or memory slots; the result table of three 30 mm columns and an empty
// second section; the picture at 100 % in position 1.
CalculatorConstants HameaiConstants();

class Hameai : public QMainWindow, public StandardMenuItems {
  Q_OBJECT
 public:
  explicit Hameai(ProgramState& st, QWidget* parent = nullptr);
  ~Hameai() override;

  // The start of the program. False when the program must end (a table
  // could not be used; its message was shown).
  bool Form_Load();

  // ---- window state ----------------------------------------------------------------
  std::string BaseCaption;
  int MinHeight = 0;  // twips: the design height, the smallest height allowed
  int ResultValid = 0;
  int ShaftClassNo = 0, HoleClassNo = 0;
  std::string ShaftClassText, HoleClassText;
  float NominalSize = 0;
  fits::FitResult Result;  // the last run of CalcFit
  fits::ToleranceTable ShaftTable, HoleTable;
  fits::HameaiSettings Settings;
  // Where the start-up looks for the program folder (tests give a folder).
  StartUpEnvironment StartEnv;
  // Where the report buttons print (tests put their own here).
  report::ReportSeams ReportPath;
  bool Ended = false;

  // ---- controls ----------------------------------------------------------------------
  QWidget* Central = nullptr;
  std::array<QLabel*, 10> LblKm{};
  std::array<QLabel*, 2> Label1{};
  QLabel* Label3 = nullptr;
  QLineEdit* TxtKei = nullptr;
  std::array<QPushButton*, 1> BtnGetSunpou{};
  QComboBox* ComboJiku = nullptr;
  QComboBox* ComboAna = nullptr;
  std::array<QLabel*, 4> LblUp{}, LblLo{};
  std::array<QLabel*, 3> LblHame{};
  QLabel* LblMax = nullptr;
  QLabel* LblMin = nullptr;
  QLabel* LblKubun = nullptr;
  std::array<QLabel*, 2> Image1{};
  PictureBox* Pic1 = nullptr;
  QLabel* ImgCorner = nullptr;
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnBmpOut = nullptr;
  QPushButton* BtnOutPutEtc = nullptr;
  QWidget* PicOutPutBtn = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnClipCopy = nullptr;
  QPushButton* BtnExcelOut = nullptr;

  // ---- calculation and inputs ----------------------------------------------------------------
  void CalcFit();
  void ComboJiku_Click();
  void ComboAna_Click();
  void TxtKei_Change();
  void TxtKei_GotFocus();
  void TxtKei_KeyPress(int& KeyAscii);

  // ---- window ------------------------------------------------------------------------------
  void Form_Resize();
  void Form_MouseMove();  // also Pic1_MouseMove and Label3_MouseMove
  void Image1_MouseMove(int index);
  bool SaveSettings();
  void MnuEnd_Click();
  void MnuTutorial_Click();
  void MnuTutorialKyotu_Click();

  // ---- outputs -----------------------------------------------------------------------------
  void UpdateOutputButtons();
  void SavePreViewData();
  void Set_OutPut_FileDate();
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
  void BtnOutPutEtc_Click();
  void BtnGetSunpou_Click(int index);

  // The texts the outputs read, as the window shows them.
  fits::FitShownTexts ShownTexts() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  bool LoadTable(const char* name, fits::ToleranceTable& table, QComboBox* list, const std::string& remembered);
  void ShowResult(const fits::FitResult& r);
  ProgramState& st_;
  bool resizing_ = false;
};

}  // namespace zel
