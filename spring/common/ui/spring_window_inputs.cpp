// The spring window base's input handlers: the material grid and chart, the
// unit switch, the wire-size list, the numeric boxes and their assistants,
// the undo record, the output buttons' state and the comment dialog.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/flex_grid.h"
#include "common/ui/focus_hook.h"
#include "common/ui/input_assist_buttons.h"
#include "common/ui/modal.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/picture_box.h"
#include "frame/ui/memory_frame.h"
#include "platform/key_press_hook.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "spring/common/ui/bane_com.h"
#include "spring/common/ui/spring_faces.h"
#include "spring/common/chart/material_chart.h"
#include "spring/common/outputs/spring_outputs.h"
#include "spring/common/spring_units.h"
#include "spring/common/ui/spring_window.h"

namespace zel {

// ---- material grid and chart ---------------------------------------------------------------

void SpringWindow::DrawMaterialChart(WireSizes list) {
  // Looking at the chart leaves a calculated result as it is: only a change
  // of the material or of an input makes it stale, and those handlers say so.
  // The heading names the chart only while the chart is the picture shown.
  SpringFrameValues v = FrameValues();
  if (Tab1->currentIndex() == 0) LblImage->setText(Q("ばね材の線径と最大許容応力"));
  v.MatIndex = GridZai->Row();
  const MaterialTable& table = Materials();
  MaterialChartInput in;
  for (int i = 1; i <= table.MatCount; ++i) {
    const auto k = static_cast<size_t>(i);
    in.Materials.push_back({table.MatTabMinDia[k], table.MatTabMaxDia[k],
                            {table.MatTabCoef4[k], table.MatTabCoef3[k], table.MatTabCoef2[k], table.MatTabCoef1[k],
                             table.MatTabCoef0[k]}});
  }
  in.Selected = v.MatIndex;
  in.UnitMode = v.UnitMode;
  in.UnitFactor = v.UnitFactor;
  const bool rowSelected = v.MatIndex >= 1 && v.MatIndex <= table.MatCount;
  if (rowSelected) {
    in.Title = GridZai->TextMatrix(v.MatIndex, 1) + "  " + GridZai->TextMatrix(v.MatIndex, 2);
  }
  Canvas& pic = PicZai->canvas();
  pic.SetFontSize(12);
  DrawChartPicture(pic, in);

  if (ComboSenkei == nullptr || ComboSenkei->isHidden()) return;
  // Only the user's own choice picks a size, as its step, and its redo; a
  // read, a memory slot, an undo (the undo guard off) and a redraw show the
  // size the data hold.
  if (list == WireSizes::Pick && (ChangeGuard(1) != 0 || redoing_)) {
    PickWireSize();
  } else {
    ShowHeldWireSize();
  }
}

double SpringWindow::WantedWireSize() {
  if (const std::optional<double> size = HeldWireSize(TrimBlanks(S(TxtStress->text())))) return *size;
  const SpringFrameValues v = FrameValues();
  return v.WireDia > 0 ? v.WireDia : Val(S(ComboSenkei->currentText()));
}

void SpringWindow::PickWireSize() {
  const WireChoice choice = FillWireList(WantedWireSize());
  // Selecting runs the list's click handler.
  if (choice.Selected >= 0) {
    ComboSenkei->setCurrentIndex(choice.Selected);
    return;
  }
  // An empty list gives no size: the size of the material chosen before
  // goes too, or the next redraw would show it as the data's own.
  TxtStress->clear();
}

WireChoice SpringWindow::FillWireList(double target) {
  const MaterialTable& table = Materials();
  const int row = GridZai->Row();
  const bool rowSelected = row >= 1 && row <= table.MatCount;
  const WireDiameterList& wires = Wires();
  const std::vector<double> sizes(wires.WireList.begin() + 1, wires.WireList.begin() + 1 + wires.WireCount);
  const auto k = static_cast<size_t>(rowSelected ? row : 0);
  const WireChoice choice = FilterWireList(sizes, table.MatTabMinDia[k], table.MatTabMaxDia[k], target);
  const QSignalBlocker block(ComboSenkei);
  ComboSenkei->clear();
  for (double size : choice.Sizes) ComboSenkei->addItem(Q(GeneralText(size)));
  ComboSenkei->setCurrentIndex(-1);
  return choice;
}

void SpringWindow::ShowHeldWireSize() {
  if (ComboSenkei == nullptr || ComboSenkei->isHidden()) return;
  const std::string held = TrimBlanks(S(TxtStress->text()));
  const std::optional<double> size = HeldWireSize(held);
  const WireChoice choice = FillWireList(WantedWireSize());
  const QSignalBlocker block(ComboSenkei);
  if (!size) {
    // Data that hold no size yet take the one the list offers first.
    if (choice.Selected < 0) return;
    ComboSenkei->setCurrentIndex(choice.Selected);
    TxtStress->setText(ComboSenkei->currentText());
    return;
  }
  int entry = HeldWireEntry(choice.Sizes, held);
  if (entry < 0) {
    // A size the material's list lacks (a colleague's list, a table changed
    // since) stays what the data use: shown in its place among the sizes.
    entry = static_cast<int>(std::lower_bound(choice.Sizes.begin(), choice.Sizes.end(), *size) - choice.Sizes.begin());
    ComboSenkei->insertItem(entry, Q(held));
  }
  ComboSenkei->setCurrentIndex(entry);
}

void SpringWindow::DrawChartPicture(Canvas& pic, const MaterialChartInput& in) { zel::DrawMaterialChart(pic, in); }

void SpringWindow::GridZai_RowColChange() {
  if (GridGuard == 1) return;
  SpringFrameValues v = FrameValues();
  const int oldRow = v.MatIndex;
  const int row = GridZai->Row();
  GridGuard = 1;
  GridZai->SetCol(0);
  GridZai->clearSelection();
  if (row >= 1) GridZai->setRangeSelected(QTableWidgetSelectionRange(row - 1, 0, row - 1, 4), true);
  GridGuard = 0;
  // Another cell of the material chosen changes nothing.
  if (row == oldRow) return;
  // The wire-size list follows the material: the step keeps the size it
  // showed and what it put into TxtStress.
  const InputWatch watch = WatchInputs();
  {
    const FlagScope quiet(ChangeGuard(0), 0);
    DrawMaterialChart(WireSizes::Pick);
  }
  if (v.MatIndex != oldRow) InputsChanged();
  Undo.RecordUndo({setup_.GridItem, 0, std::to_string(oldRow), std::to_string(v.MatIndex)}, watch.Changes());
  ResultsOutdated();
}

// ---- unit system -------------------------------------------------------------------------------

void SpringWindow::ApplyUnitSystem(int unitMode) {
  SpringFrameValues v = FrameValues();
  const SpringUnitSystem units = UnitSystemFor(unitMode);
  v.UnitFactor = units.UnitFactor;
  v.UnitMode = units.UnitMode;
  DrawMaterialChart(WireSizes::Held);
  for (QLabel* l : LblTanStress) l->setText(Q(units.StressLabel));
  for (QLabel* l : LblTanLoad) l->setText(Q(units.LoadLabel));
  for (QLabel* l : LblTanBaneK) l->setText(Q(units.RateLabel));
  const QSignalBlocker block(GridZai);
  const MaterialTable& table = Materials();
  GridZai->SetTextMatrix(0, 4, units.GColumnTitle);
  for (int r = 1; r <= table.MatCount; ++r) {
    GridZai->SetTextMatrix(r, 4, GColumnText(table.MatTabG[static_cast<size_t>(r)], units.UnitMode));
  }
}

void SpringWindow::OptTanni_Click(int index) {
  SpringFrameValues v = FrameValues();
  // The system already shown: its captions again, no text converted.
  if (index == v.UnitMode) {
    ApplyUnitSystem(index);
    return;
  }
  if (Undo.UndoEnabled() || Undo.RedoEnabled()) {
    const SpringMessage q = UnitSwitchQuestion();
    if (platform().MsgBox(q.Text, q.Icon, q.Title) != vbOK) {
      const QSignalBlocker block0(OptTanni[0]);
      const QSignalBlocker block1(OptTanni[1]);
      OptTanni[static_cast<size_t>(v.UnitMode)]->setChecked(true);
      return;
    }
  }
  {
    const FlagScope quiet(ChangeGuard(0), 0);
    // Forces, spring constants and stresses typed by the user follow; on the
    // way back, as typed.
    const std::vector<std::string> before = NumberBoxTexts();
    const std::vector<int> statesBefore = NumberBoxStates();
    ConvertTypedTexts(v.UnitMode, index);
    ApplyUnitSystem(index);
    KeepTypedTexts(before, statesBefore, true);
    v.ResultsValid = 0;
    DataChanged = 1;
    Undo.InitUndo();
  }
  UpdateOutputButtons();
}

// ---- wire sizes and numeric boxes ----------------------------------------------------------------

void SpringWindow::ComboSenkei_Click() {
  // The size goes into TxtStress first: the output buttons may leave the
  // results page, whose redraw shows the size TxtStress holds.
  const std::string text = S(ComboSenkei->currentText());
  const std::string old = S(TxtStress->text());
  TxtStress->setText(Q(text));
  // Picked by the user or put back by undo, not by a choice that refills the list.
  if (ChangeGuard(0) != 0 && text != old) InputsChanged();
  ResultsOutdated();
  RecordUndo(setup_.ListItem, old, text);
}

void SpringWindow::NumberBox_KeyPress(QLineEdit* box, int& KeyAscii) {
  NumberBoxKeyPress(box, KeyAscii, 2, st_.StartUp.KeyLimit, PrevText);
}

void SpringWindow::NumberBox_Change(QLineEdit* box, int item) {
  if (box == TxtStress && box->isHidden()) return;
  // Typed, or put back by undo; a switch writes with the guard off.
  if (ChangeGuard(0) != 0) InputsChanged();
  ResultsOutdated();
  RecordUndo(item, PrevText, S(box->text()));
}

void SpringWindow::WireNumberBox(QLineEdit* box, int item, bool selectOnFocus) {
  numberBoxes_.emplace_back(box, item);
  connect(box, &QLineEdit::textChanged, this, [this, box, item] { NumberBox_Change(box, item); });
  OnKeyPress(box, [this, box](int& k) { NumberBox_KeyPress(box, k); });
  if (selectOnFocus) OnGotFocus(box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
}

void SpringWindow::RunAssistant(QLineEdit* box, const std::string& label, bool lengthAssistant) {
  AssistHandOver handOver;
  handOver.kind = lengthAssistant ? AssistantKind::Length : AssistantKind::Plain;
  handOver.label = label;
  handOver.value = Val(S(box->text()));
  handOver.minusOK = 0;
  RunAssistButton(AssistContextOf(st_), handOver, box, PrevText, this);
}

// ---- picture options ------------------------------------------------------------------------------

void SpringWindow::OptLen_Click(int index) {
  LenChoice = index;
  DrawSpringPicture();
}

void SpringWindow::OptRot_Click(int index) {
  // The winding is the spring's own, kept with its data: one undo step that
  // changes no number, so the results stand and say it.
  SpringFrameValues v = FrameValues();
  const int old = v.ArcReverse;
  v.ArcReverse = index;
  st_.StartUp.ArcReverse = index;
  v.Results.TakeWinding(index == 0);
  if (old != index) DataChanged = 1;
  RecordUndo(setup_.WindingItem, std::to_string(old), std::to_string(index));
  DrawSpringPicture();
}

void SpringWindow::ChkRot_Click() { DrawSpringPicture(); }

// ---- undo, outputs, comments ----------------------------------------------------------------------

void SpringWindow::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  Undo.RecordUndo(item, 0, oldText, newText);
}

InputWatch SpringWindow::WatchInputs() {
  // The list first: putting its size back writes TxtStress, whose own text
  // then follows.
  std::vector<WatchedInput> inputs{
      {setup_.ListItem, 0, [this] { return ComboSenkei ? S(ComboSenkei->currentText()) : std::string(); }}};
  for (const auto& [box, item] : numberBoxes_) inputs.push_back({item, 0, [box = box] { return S(box->text()); }});
  return InputWatch(std::move(inputs));
}

void SpringWindow::UpdateOutputButtons() {
  const SpringOutputButtonState state = SpringOutputButtons(ChangeGuard(0), ChangeGuard(1), FrameValues().ResultsValid,
                                                            st_.StartUp.CadName, st_.StartUp.CadProgram);
  if (!state.Acts) return;
  const bool valid = state.Results;
  // Stale results leave the results tab for the first tab (before the tab
  // is disabled, which would move to its neighbour).
  if (!valid && Tab1->currentIndex() == 3) Tab1->setCurrentIndex(0);
  Tab1->setTabEnabled(3, valid);
  for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy, BtnExcelOut,
                         BtnDxfOut, BtnPreView}) {
    b->setEnabled(valid);
  }
  for (QAction* a : {MnuCsvOut, MnuHtmlOut, MnuExcelOut, MnuPrintOut, MnuPdfOut, MnuDxfOut, MnuBmpOut}) {
    if (a) a->setEnabled(valid);
  }
  if (MnuFileOut) MnuFileOut->setEnabled(valid);
  const bool cad = state.Cad;
  BtnCadOut->setEnabled(cad);
  if (MnuCadOut) MnuCadOut->setEnabled(cad);
}

void SpringWindow::ShowJudgement(int level) {
  JudgementLevel = level;
  const QPixmap face = JudgementPicture(level, BtnComment->height() - 14);
  BtnComment->setIcon(QIcon(face));
  BtnComment->setIconSize(face.size());
}

void SpringWindow::BtnComment_Click() {
  BaneCom dialog(this);
  std::vector<std::pair<std::string, Color>> shown(Comments.begin(),
                                                      Comments.begin() + std::min<size_t>(Comments.size(), 5));
  dialog.ShowComments(shown);
  dialog.move(mapToGlobal(QPoint(0, 0)) + QPoint(TwipsToPixels(6700), TwipsToPixels(1270)));
  RunModal(dialog);
}

}  // namespace zel
