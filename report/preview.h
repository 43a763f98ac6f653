// The print-settings and preview window of every calculator's report: the
// report settings, the printer and print layout, the report template, and
// the viewer with the report, in four modes (DlgMode 0 to 3).
//
// What differs between calculators comes from the calculator's report
// profile. The fixed item/value-list family has the frame "計算結果カラム幅"
// with the item and value column widths (TxtMojiPos) in place of the template
// frame; there Set_Prt_Init and the first two steps of ShowPrinterInfo throw
// PrinterError where the printer refuses a setting
// (ReportProfile::PrinterFailuresPass), unless the system has no printer at
// all: then the preview and the PDF output work as ever and only printing
// says that a printer is needed. In every family the "C" buttons beside the
// title and the comment clear their box.
//
// The caller constructs the window, runs Load() (the load handler), hands a
// finished report to arv1 (modes 1 to 3), calls Set_Prt_Init() (not in the
// PDF mode) and shows it modally (Show()). The outcome is DlgMode and the
// report settings of the report part.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "report/report_profile.h"
#include "report/report_seams.h"
#include "report/viewer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSizeGrip;
class QToolButton;

namespace zel::report {

class PrintProsses;

// Window sizes in twips: the outer size of a window is its client area plus
// this frame allowance.
inline constexpr int kFrameWidthTwips = 150;
inline constexpr int kFrameHeightTwips = 510;

class PreView : public QDialog {
  Q_OBJECT
 public:
  PreView(const ReportContext& ctx, ReportProfile profile, ReportSeams seams = {}, QWidget* owner = nullptr);
  ~PreView() override;

  // ---- controls ----
  ReportViewer* arv1 = nullptr;
  QPushButton* BtnFullPreView = nullptr;
  QWidget* FrmSetMain = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLineEdit*, 3> TxtDeli{};
  QCheckBox* ChkFile = nullptr;
  QCheckBox* Chkdate = nullptr;
  QLineEdit* TxtTitle = nullptr;
  QPlainTextEdit* TxtComment = nullptr;
  std::array<QPushButton*, 2> BtnClr{};
  QGroupBox* Frame3 = nullptr;
  std::array<QToolButton*, 2> OptImgColor{};
  QComboBox* ComboImgScale = nullptr;
  QGroupBox* FrmPageSet = nullptr;
  QComboBox* ComboFontSize = nullptr;
  QComboBox* ComboGyoukan = nullptr;
  std::array<QLineEdit*, 6> TxtSheetSet{};  // 2 to 5: top, bottom, left, right
  std::array<QScrollBar*, 4> VScrollMargin{};
  QGroupBox* Frame6 = nullptr;
  std::array<QToolButton*, 2> OptImgPos{};
  QGroupBox* Frame4 = nullptr;
  std::array<QToolButton*, 3> OptGyoCol{};
  QGroupBox* Frame5 = nullptr;
  QComboBox* ComboTemplate = nullptr;
  QPushButton* BtnARSet = nullptr;
  // The fixed-list family's column widths in mm: 0 item, 1 value (or the
  // boxes the profile names, at most three).
  QGroupBox* FrmMojiPos = nullptr;
  std::array<QLineEdit*, 3> TxtMojiPos{};
  QPushButton* BtnArvRefresh = nullptr;
  QWidget* FrmPrintOut = nullptr;
  QGroupBox* FrmPrintSet = nullptr;
  std::array<QLabel*, 4> LblPrtInfo{};
  QPushButton* BtnPrtSetup = nullptr;
  QGroupBox* FrmPrintLayout = nullptr;
  std::array<QToolButton*, 4> OptPrintMode{};
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnSetOK = nullptr;
  std::array<QPushButton*, 2> BtnCancel{};  // 0 of the PDF part, 1 of the print part
  QWidget* FrmPdfOut = nullptr;
  QGroupBox* Frame2 = nullptr;
  QCheckBox* ChkPassWord = nullptr;
  QLineEdit* TxtPass = nullptr;
  QGroupBox* FrmPermissions = nullptr;
  std::array<QCheckBox*, 3> ChkPermissions{};
  QPushButton* BtnPdfOut = nullptr;
  QSizeGrip* ImgCorner = nullptr;

  // ---- window state ----
  struct PrinterChoice {
    std::string PrinterName;
    int PaperSize = 0, PaperBin = 0, Orientation = 0, PrintLayout = 0;
  };
  int LoadHeight = 0;
  PrinterChoice SavedPrinter;
  int Loading = 0;
  int SettingsChanged = 0;
  std::vector<std::string> TemplateFiles;

  ReportState& State() { return st_; }
  bool FixedList() const { return profile_.Family() == ReportFamily::FixedList; }
  // A printer setting the printer refuses reaches the caller: in the fixed
  // list's family, and only while the system has a printer at all.
  bool PrinterFailuresPass() const;

  // ---- handlers ----
  void Load();  // the load handler; once
  bool Loaded() const { return loaded_; }
  // Shows the window modally (through RunModal); returns when it closed.
  void Show();
  // Closes the window by code (the unload handler runs).
  void Unload();

  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_Unload();

  void Set_Prt_Init();
  void ShowPrinterInfo();
  void ListTemplates();
  void ComboTemplate_Click();
  void BtnARSet_Click();
  void BtnPrtSetup_Click();

  void arv1_ToolClick(int index);
  void BtnFullPreView_Click();
  void Setting_Change();
  void OptGyoCol_Click(int index);
  void OptImgColor_Click(int index);
  void OptImgPos_Click(int index);
  void UpdateRefreshButtons();
  void ComboImgScale_LostFocus();
  void VScrollMargin_Change(int index);
  void BtnClr_Click(int index);
  void ChkPassWord_Click();
  void TxtMojiPos_GotFocus(int index);
  void TxtMojiPos_KeyPress(int index, int& KeyAscii);

  // What the settings-complete button (and with `refresh` the refresh)
  // takes from the window.
  void TakeSettings(bool refresh = false);
  // False, having said so, when a number box holds no number or one outside
  // its range (a margin beyond its spin bar, a column width beyond 16 bits),
  // the box named and given the cursor, or when the side margins leave less
  // than the least printable width, the cursor in the left margin box:
  // before the settings are taken, and before the report (made from the
  // margins the boxes show, stored ones too) is printed or written to a PDF.
  bool SideMarginsLeaveRoom();
  void BtnSetOK_Click();
  void BtnArvRefresh_Click();
  void BtnCancel_Click(int index);
  void BtnPrintOut_Click();
  void BtnPdfOut_Click();

  // The PDF part's controls from the report settings (as the PDF mode loads).
  void LoadPdfControls();
  // Selected option of a set; -1 when none.
  int SelectedPrintMode() const;

  // Outer size in twips, and setting it.
  int WindowWidthTwips() const;
  int WindowHeightTwips() const;
  void SetWindowSizeTwips(int width, int height);

 protected:
  void reject() override;  // Escape
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowModeSettings(int mode);
  void SelectTemplateEntry(int index);
  void ShowFullPreview();
  ReportContext ctx_;
  ReportState& st_;
  ReportProfile profile_;
  ReportSeams seams_;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool printing_ = false;
  bool resizing_ = false;
};

}  // namespace zel::report
