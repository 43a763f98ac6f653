// The template dialogs of the report library: PreViewSet ("出力テンプレート
// 設定") shows the current template's not-output flags and column widths and
// applies them, saves them as a template file or reads another template;
// PreViewFileIO picks the file name to read or save.
//
// Calling convention (values of the report part, and DlgResult of the
// start-up part, reached through the ReportContext):
//   PreViewSet: the caller sets TemplateDlgMode (1 from the calculator's menu,
//   0 from the preview window, which also empties TemplateFileSel) and shows
//   it with ShowPreViewSet. Afterwards TemplateDlgMode -1 = cancelled
//   (ｷｬﾝｾﾙ, Escape or the close box alike): nothing was applied or saved, a
//   template read meanwhile included, and TemplateFileSel and
//   TemplateTitleSel hold what they held before; TemplateFileSel "" =
//   applied without saving (ReportSections and ReportSettings.TemplateTitle
//   hold the new values, and a template read meanwhile is the one in force);
//   TemplateFileSel = ReportSettings.TemplateName = the settings were saved
//   to that file.
//   PreViewFileIO: DlgResult in 0 open, 1 save; TemplateFileSel in the name to
//   preselect. Out: DlgResult -1 when cancelled; else TemplateFileSel the
//   chosen file name (with its extension) and TemplateTitleSel the title.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "report/report_profile.h"
#include "report/template_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel::report {

class PreViewSet : public QDialog {
  Q_OBJECT
 public:
  // The calculator's tabs, flag boxes and headings and its template shape
  // come from `layout` (its report profile's).
  PreViewSet(const ReportContext& ctx, const TemplateLayout& layout, QWidget* owner = nullptr);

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
  void reject() override;  // Escape and the close box press the cancel button

 private:
  void Build();
  void Form_Load();
  int FlagOfSection(int section) const;
  ReportContext ctx_;
  ReportState& st_;
  TemplateDialogLayout layout_;
  TemplateShape shape_;
  // The template the dialog works on: the one in force, or the one
  // 設定を読み込む brought in, which becomes the one in force only with an
  // apply or a save, so that a way out that takes nothing leaves it as it was.
  TemplateCells grid_;
  std::string templateName_;
  // The file dialog's hand-off values as the caller left them, given back on
  // a cancel (a template title typed there is printed by some calculators).
  std::string fileSelBefore_;
  std::string titleSelBefore_;
};

// Shows PreViewSet modally through RunModal (TemplateDlgMode set by the
// caller); returns TemplateDlgMode afterwards.
int ShowPreViewSet(const ReportContext& ctx, const TemplateLayout& layout, QWidget* owner);

class PreViewFileIO : public QDialog {
  Q_OBJECT
 public:
  explicit PreViewFileIO(const ReportContext& ctx, QWidget* owner = nullptr);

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
  ReportContext ctx_;
  ReportState& st_;
  bool saveMode_ = false;
};

// Shows PreViewFileIO modally through RunModal (DlgResult and
// TemplateFileSel set by the caller); returns DlgResult afterwards.
int ShowPreViewFileIO(const ReportContext& ctx, QWidget* owner);

// A template file name typed by the user is a bare name: no folder
// separators, no "..", no control characters.
bool IsTemplateFileName(const std::string& name);

}  // namespace zel::report
