// The part dialog GD2_Sele "個別部品の選定": one row of the GD² parts table
// edited as a shape (one tab per shape, each with its reference drawing),
// dimensions L1..L5, material and density, name and count. It recalculates
// the part on every change (CalcPart), keeps an undo list of its own, puts
// the part out as CSV, HTML with the shape's picture, clipboard text, a
// spreadsheet paste and a report (sections 4 and 5 of the GD² report), and
// returns the part to the main window through the shared part record:
// "選定確定(&S)" writes it, "削除(&E)" empties it, the close box leaves the
// row as it was.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/program_state.h"
#include "common/switched_texts.h"
#include "gd2/core/gd2_part.h"
#include "gd2/core/gd2_table.h"
#include "gd2/core/gd2_undo.h"
#include "gd2/outputs/gd2_outputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {
class FixedListReportButtons;
}

namespace zel::gd2 {

class GD2_Sele : public QDialog {
  Q_OBJECT
 public:
  // `setOutputFileDate` is the main window's Set_OutPut_FileDate.
  GD2_Sele(ProgramState& st, Gd2Module& module, std::function<void()> setOutputFileDate, QWidget* owner = nullptr);
  ~GD2_Sele() override;

  // ---- controls ----
  QPushButton* BtnPrintConfig = nullptr;
  QPushButton* BtnPreView = nullptr;
  std::array<QPushButton*, 2> BtnUndoRedo{};
  QPushButton* BtnPrintOut = nullptr;
  QPushButton* BtnPdfOut = nullptr;
  QPushButton* BtnCsvOut = nullptr;
  QPushButton* BtnHtmlOut = nullptr;
  QPushButton* BtnClipCopy = nullptr;
  QPushButton* BtnExcelOut = nullptr;
  QPushButton* BtnDel = nullptr;
  QPushButton* BtnOK = nullptr;
  QTabWidget* Tab1 = nullptr;
  std::array<QLabel*, kShapeCount> Picture1{};
  QLineEdit* TxtMeisho = nullptr;
  std::array<QLineEdit*, 5> TxtL{};
  std::array<QLabel*, 5> LblL{};
  std::array<QPushButton*, 5> BtnGetSunpou{};
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtMitudo = nullptr;
  QLineEdit* TxtKosuu = nullptr;
  std::array<QLabel*, 8> LblResult{};

  // ---- state ----
  int ShapeMode = 0;
  int DialogLoading = 0;
  // The dimensions typed on the shapes a tab switch left, for the way back.
  SwitchedTexts shapeTexts_;
  std::string UndoOldText;
  UndoList PartUndo;

  // ---- handlers ----
  void Form_Load();
  void Tab1_Click();
  void CalcPart();
  void UpdateOutputButtons();
  void ComboZai_Click();
  void TxtL_Change(int index);
  void TxtL_KeyPress(int index, int& KeyAscii);
  void TxtL_GotFocus(int index);
  void TxtKosuu_Change();
  void TxtKosuu_KeyPress(int& KeyAscii);
  void TxtKosuu_GotFocus();
  void TxtMeisho_Change();
  void TxtMeisho_KeyPress(int& KeyAscii);
  void TxtMitudo_Change();
  void TxtMitudo_KeyPress(int& KeyAscii);
  void BtnGetSunpou_Click(int index);
  // The material the part is stored with: the chosen entry's text, else
  // the material of the part handed in.
  std::string MaterialText() const;
  void BtnOK_Click();
  void BtnDel_Click();
  void Form_KeyPress(int& KeyAscii);
  void RecordUndo(int item, const std::string& oldText, const std::string& newText);
  void UndoRedo(char direction);
  void UpdateUndoButtons();
  void InitUndo();

  // ---- outputs ----
  PartOutput Output() const;
  void SavePreViewData();
  // The rows of the clipboard and the spreadsheet, put on the clipboard.
  PasteRows BuildClipboardText();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnExcelOut_Click();
  FixedListReportButtons& ReportButtons();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  // The box of an undo item: 2 the name, 3..7 the dimensions, 9 the
  // density, 10 the count; null for the material choice (8) and others.
  QLineEdit* UndoBox(int item) const;
  ProgramState& st_;
  Gd2Module& m_;
  std::function<void()> setOutputFileDate_;
  std::unique_ptr<FixedListReportButtons> report_;
};

}  // namespace zel::gd2
