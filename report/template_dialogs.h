// The template dialogs of the report library: PreViewSet ("出力テンプレート
// 設定") shows the current template's not-output flags and column widths and
// applies them, saves them as a template file or reads another template;
// PreViewFileIO picks the file name to read or save.
//
// Calling convention (program-wide values of CommonState):
//   PreViewSet: the caller sets TemplateDlgMode (1 from the calculator's menu,
//   0 from the preview window, which also empties TemplateFileSel) and shows
//   it with ShowPreViewSet. Afterwards TemplateDlgMode -1 = cancelled;
//   TemplateFileSel "" = applied without saving (ReportSections and
//   ReportSettings.TemplateTitle hold the new values); TemplateFileSel =
//   ReportSettings.TemplateName = the settings were saved to that file.
//   PreViewFileIO: DlgResult in 0 open, 1 save; TemplateFileSel in the name to
//   preselect. Out: DlgResult -1 when cancelled; else TemplateFileSel the
//   chosen file name (with its extension) and TemplateTitleSel the title.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/startup.h"
#include "report/pdf_output.h"  // RunModalFn
#include "report/template_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel::report {

// How a calculator's template dialog is laid out: one tab per section group
// with the width boxes of its sections, and the not-output boxes.
struct TemplateDialogTab {
  std::string Caption;
  std::vector<int> Sections;  // sections whose width boxes stand on the tab
  std::vector<int> Flags;     // ChkNotOutPut indexes shown on the tab
};
struct TemplateDialogLayout {
  std::vector<TemplateDialogTab> Tabs;
  // Captions of ChkNotOutPut(i); ReportSections.Hidden(i + 1) is its value.
  std::vector<std::string> FlagCaptions;
  // FlagSections[i]: the sections whose boxes ChkNotOutPut(i) greys out.
  std::vector<std::vector<int>> FlagSections;
  // Column headings above the width boxes, per section (index = section).
  std::array<std::vector<std::string>, 10> Headings;
};

// The shaft calculator's: seven tabs, eight flags (the eighth the comment).
TemplateDialogLayout ShaftTemplateDialogLayout();

class PreViewSet : public QDialog {
  Q_OBJECT
 public:
  PreViewSet(CommonState& st, QWidget* owner = nullptr);
  PreViewSet(CommonState& st, TemplateDialogLayout layout, TemplateShape shape,
             QWidget* owner = nullptr);

  QLineEdit* TxtARSetTitle = nullptr;
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QTabWidget* TabInput = nullptr;
  std::vector<QCheckBox*> ChkNotOutPut;
  // TxtColW[k]: the width boxes of section k (TxtN1ColW .. TxtN8ColW);
  // LblColX[k]: the position labels under them (LblN1ColX .. LblN8ColX).
  std::array<std::vector<QLineEdit*>, 10> TxtColW;
  std::array<std::vector<QLabel*>, 10> LblColX;

  // Runs the file dialog modally; tests answer it through its handlers.
  RunModalFn RunModal;

  void ChkNotOutPut_Click(int index);
  void BtnOK_Click();
  void BtnSave_Click();
  void BtnRead_Click();
  void BtnCancel_Click();
  void TxtColW_Change(int section, int index);
  void TxtColW_GotFocus(int section, int index);
  void TxtColW_KeyPress(int section, int index, int& KeyAscii);
  void UpdateColumnPositions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;  // Escape presses the cancel button
  // The close box closes without running a button handler.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  bool closing_ = false;
  void Form_Load();
  int FlagOfSection(int section) const;
  CommonState& st_;
  TemplateDialogLayout layout_;
  TemplateShape shape_;
};

// Shows PreViewSet modally (TemplateDlgMode set by the caller); returns
// TemplateDlgMode afterwards. `runModal` replaces exec() (tests).
int ShowPreViewSet(CommonState& st, QWidget* owner, const RunModalFn& runModal = {});

class PreViewFileIO : public QDialog {
  Q_OBJECT
 public:
  explicit PreViewFileIO(CommonState& st, QWidget* owner = nullptr);

  QListWidget* File1 = nullptr;
  QLineEdit* TxtFile = nullptr;
  QLineEdit* TxtCom = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  void File1_Click();
  void TxtFile_Change();
  void BtnOK_Click();
  void BtnCancel_Click();

  // The file name taken from TxtFile, and the folder listed.
  std::string FileName;
  std::string FolderPath;

 protected:
  void reject() override;  // Escape presses the cancel button

 private:
  void Form_Load();
  CommonState& st_;
  bool saveMode_ = false;
};

// Shows PreViewFileIO modally (DlgResult and TemplateFileSel set by the
// caller); returns DlgResult afterwards.
int ShowPreViewFileIO(CommonState& st, QWidget* owner, const RunModalFn& runModal = {});

// A template file name typed by the user is a bare name: no folder
// separators, no "..", no control characters.
bool IsTemplateFileName(const std::string& name);

}  // namespace zel::report
