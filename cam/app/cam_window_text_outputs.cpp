// The cam window's text outputs: the clipboard and spreadsheet buttons, the
// CSV file and the HTML page with the shown picture beside it. The window
// fills the text model once per output from its controls and the last
// result; cam/text_outputs renders it.
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "cam/app/cam_window.h"
#include "cam/text_outputs/cam_text_outputs.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/ui/hourglass.h"
#include "common/ui/picture_box.h"
#include "common/workbook.h"
#include "frame/ui/output_runner.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/handoff_data.h"

namespace zel::cam {

// Turns the chosen sections, the controls and the last result into one text model and passes it to
// the renderer of the pressed button. Clipboard, spreadsheet and CSV first ask TextSectionChosen;
// HTML skips that check and reads its templates instead. Every path calls RebuildFileDateText
// before TextModel, because the model takes the date text from the shared report settings. CSV and
// HTML do this inside the callback given to RunTextOutput, so their content dates from the moment
// it is called.
void CamWindow::ConnectTextOutputs() {
  ConnectOutputButtons(this, {{BtnClipCopy, &CamWindow::BtnClipCopy_Click},
                              {BtnExcelOut, &CamWindow::BtnExcelOut_Click},
                              {BtnCsvOut, &CamWindow::BtnCsvOut_Click},
                              {BtnHtmlOut, &CamWindow::BtnHtmlOut_Click}});
}

// Derives the text from the window title, so a changed caption shows in the output only after this
// call.
void CamWindow::RebuildFileDateText() {
  report::Set_OutPut_FileDate(st_.Report.ReportSettings, S(windowTitle()));
}

// Reads the step again from its box, so it does not depend on an earlier TextSectionChosen. The
// model points into Result.tables and must be rendered before Result changes.
CamTextModel CamWindow::TextModel() {
  OutputStep = OutputStepOf(S(ComboStep->currentText()));
  const ReportSettingsRecord& rs = st_.Report.ReportSettings;
  CamTextModel m;
  m.BaseCaption = BaseCaption;
  m.Title = rs.Title;
  m.FileDateText = rs.FileDateText;
  m.Comment = rs.Comment;
  // The model's array sets the count, so ChkTxtOut needs at least as many boxes.
  for (size_t k = 0; k < m.Chosen.size(); ++k) m.Chosen[k] = ChkTxtOut[k]->isChecked();
  m.Step = OutputStep;
  for (const QLabel* label : LblData) m.ItemCaptions.push_back(S(label->text()));
  m.ItemTexts = ItemTexts();
  // The outputs run only on a valid result, so the calculation's input is
  // what the controls show.
  m.Rotation = LastInput.Rotation;
  m.InitText = S(TxtInit->text());
  // Input segments count from 1 and the model's from 0, so segment 1 lands in Segments[0]. The
  // second bound keeps the index inside the arrays whatever SegmentCount holds.
  for (int k = 1; k <= LastInput.SegmentCount && k < kSegmentSlots; ++k) {
    const size_t i = static_cast<size_t>(k);
    m.Segments.push_back({LastInput.SegStart[i], LastInput.SegEnd[i], LastInput.SegDisp[i],
                          CurveText(LastInput.SegCurve[i])});
  }
  for (size_t k = 0; k < 3; ++k) {
    m.LblPress[k] = S(LblPress[k]->text());
    m.LblTotu[k] = S(LblTotu[k]->text());
    m.LblOu[k] = S(LblOu[k]->text());
  }
  m.DispHeading = profile_.CoordinateDispHeading();
  m.Tables = &Result.tables;
  return m;
}

// ---- clipboard and spreadsheet --------------------------------------------------------------

bool CamWindow::TextSectionChosen() {
  // Stored even when the answer turns out to be false.
  OutputStep = OutputStepOf(S(ComboStep->currentText()));
  // The comment box does not count: the comment alone is no output.
  for (size_t k = kCamDataSection; k <= kCoordinateSection; ++k) {
    if (ChkTxtOut[k]->isChecked()) return true;
  }
  // The warning is given here, so callers simply return on false.
  platform().MsgBox(kNoTextChoiceText, vbExclamation, kNoTextChoiceTitle);
  return false;
}

// An empty result means that no section was ticked and the clipboard was left alone. Otherwise the
// returned rows are the ones just copied.
std::optional<PasteRows> CamWindow::BuildClipboardText() {
  if (!TextSectionChosen()) return std::nullopt;
  RebuildFileDateText();
  const Hourglass busy;
  PasteRows rows = CamPasteRows(TextModel());
  CopyPasteRows(rows);
  // Reached only after the copy has returned; an early return or an exception leaves the former
  // status.
  OutputStatus = 0;
  return rows;
}

void CamWindow::BtnClipCopy_Click() { BuildClipboardText(); }

void CamWindow::BtnExcelOut_Click() {
  // Set first, so that the status stays -1 when no rows come back; BuildClipboardText changes it
  // to 0 once the copy is done.
  OutputStatus = -1;
  const std::optional<PasteRows> rows = BuildClipboardText();
  if (!rows) return;  // nothing chosen: the warning was the answer
  // Uses the rows that went to the clipboard instead of building them again, so both hold the same
  // content.
  SpreadsheetOutput(st_.StartUp.WorkPath, *rows);
}

// ---- CSV ------------------------------------------------------------------------------------

void CamWindow::BtnCsvOut_Click() {
  if (!TextSectionChosen()) return;
  RunTextOutput(CsvOutputKind(), Settings.CsvFolder, st_.Report.ReportSettings.OutFileName,
                st_.StartUp.RestrictedUser, [this](const std::string& path) -> std::optional<std::string> {
                  RebuildFileDateText();
                  TextWriter out;
                  WriteCamCsv(out, TextModel());
                  return out.Content();
                });
}

// ---- HTML -----------------------------------------------------------------------------------

void CamWindow::BtnHtmlOut_Click() {
  // Read before any question is asked: without templates the output ends here and no picture is
  // written.
  const std::optional<HtmlTemplates> templates = ReadHtmlTemplates(st_.StartUp.WorkPath, kCamHtmlPage, kCamHtmlTable, kCamHtmlKeywords);
  if (!templates) return;
  OutputStep = OutputStepOf(S(ComboStep->currentText()));
  const bool chart = Tab1->currentIndex() == 1;
  // Only the chart tab asks; anything but OK leaves before a file is written.
  if (chart && platform().MsgBox("タイミングチャートの画像を出力します．", vbOKCancel + vbInformation, "ＨＴＭＬ出力") != vbOK) {
    return;
  }
  PictureBox* shown = chart ? PicKoutei : PicCam;
  ReportSettingsRecord& rs = st_.Report.ReportSettings;
  // The callback captures locals such as templates and shown by reference, so it has to run before
  // this method returns.
  RunTextOutput(HtmlOutputKind(), Settings.HtmlFolder, rs.OutFileName, st_.StartUp.RestrictedUser,
                [&](const std::string& path) -> std::optional<std::string> {
                  const std::string pictureName = HtmlPictureName(rs.OutFileName);
                  // The folder and the name are joined without a separator, so HtmlFolder has to
                  // end in one. The picture comes before the page text: if saving fails, no page
                  // is composed that would point to a missing picture.
                  if (!shown->SavePicture(Settings.HtmlFolder + pictureName)) return std::nullopt;
                  // The heading of this output's day, as the CSV output has it.
                  RebuildFileDateText();
                  const CamTextModel model = TextModel();
                  HtmlPageContent content;
                  content.FileDateText = rs.FileDateText;
                  content.Title = rs.Title;
                  content.PictureName = pictureName;
                  // Refers to the model above, which lives until the page text is returned; each
                  // keyword line is therefore answered from the same snapshot.
                  content.Keyword = [&](const std::string& line) {
                    return CamHtmlKeyword(line, model, templates->Table);
                  };
                  return HtmlPageText(*templates, ComposeHtmlPage(*templates, content));
                });
}

}  // namespace zel::cam
