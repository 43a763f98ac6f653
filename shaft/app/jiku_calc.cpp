// The calculation of the shaft window, the result tables and evaluation and
// the enabling of the outputs.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/textio.h"
#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/platform.h"
#include "common/ui/picture_box.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"

namespace zel {

ShaftMaterialBoxes Jiku::MaterialBoxes() const {
  ShaftMaterialBoxes b;
  b.TxtYang = S(TxtYang->text());
  b.TxtYoko = S(TxtYoko->text());
  b.TxtMitudo = S(TxtMitudo->text());
  b.TxtKigou = S(TxtKigou->text());
  b.TxtTuyosaM = S(TxtTuyosaM->text());
  b.TxtTuyosaS = S(TxtTuyosaS->text());
  b.TxtTuyosaT = S(TxtTuyosaT->text());
  return b;
}

// The picture is shown as the steps so far drew it, and draws at once while
// the box is open.
int Jiku::ClickMessage(const ShaftMessage& message) {
  const int held = std::exchange(drawingHeld_, 0);
  DrawHeldPicture();
  const int answer = platform().MsgBox(message.Message, message.Style, message.Title);
  drawingHeld_ = held;
  return answer;
}

void Jiku::BtnClc_Click() {
  if (busyClc_ != 0 || !NumberBoxesTaken(this)) return;
  // Committing the editors, the calculation's tab switches and the results
  // each redraw the picture; it is drawn once, as the last of them would.
  struct HeldDrawing {
    Jiku& w;
    explicit HeldDrawing(Jiku& window) : w(window) { ++w.drawingHeld_; }
    ~HeldDrawing() {
      if (--w.drawingHeld_ == 0) w.DrawHeldPicture();
    }
  } held(*this);
  // With no editor open and node editing already off, the steps below change
  // nothing the picture shows: their redraws would repeat the picture as it
  // stands, so none of them is made even before the long-calculation
  // question.
  const bool nothingToCommit = CurNodeRow == 0 && CurElemRow == 0 && OptNodeImg[0]->isChecked();
  CommitNodeRow(0);
  CommitElementRow(0);
  if (!OptNodeImg[0]->isChecked()) OptNodeImg[0]->setChecked(true);
  if (nothingToCommit) drawingPending_ = false;

  std::optional<Hourglass> busy;
  ShaftCalcHooks hooks;
  hooks.SaveSettings = [this] { SaveSettings(); };
  hooks.Confirm = [this](const ShaftMessage& q) { return ClickMessage(q) == vbYes; };
  hooks.BeginBusy = [this, &busy] {
    busy.emplace();
    BtnClc->setText(Q("計算中！"));
    BtnClc->setEnabled(false);
    TabMain->setTabEnabled(2, false);
  };
  busyClc_ = 1;
  const ShaftCalcResult result = CalculateShaft(Model, MaterialBoxes(), Results, hooks);
  busyClc_ = 0;
  auto endBusy = [this, &busy] {
    if (!busy) return;
    busy.reset();
    BtnClc->setText(Q("計算実行(G)"));
    BtnClc->setEnabled(true);
  };
  if (result.Outcome != ShaftCalcOutcome::Done) {
    endBusy();
    // No new result (ResultValid is 0): the outputs and the result tabs of
    // an earlier one go, as after any input change.
    UpdateOutputButtons();
    if (!result.Message.Empty()) {
      if (result.Message.Tab >= 0) TabMain->setCurrentIndex(result.Message.Tab);
      ClickMessage(result.Message);
    }
    return;
  }
  DrawShaftImage();
  ShowResultTables();
  UpdateOutputButtons();
  endBusy();
  Pic1->setFocus();
  TabMain->setCurrentIndex(ResultTables.Evaluation.ImgGoodVisible() ? 2 : 3);
}

void Jiku::ShowResultTables() {
  const ShaftResultLabels labels = CalcResultLabels(Model, Results);
  ShowShaftResults(Model, Results, S(TxtYoko->text()), labels, ResultTables);
  auto fill = [](FlexGrid* grid, const ShaftGrid& cells) {
    grid->SetRows(static_cast<int>(cells.size()));
    for (size_t r = 0; r < cells.size(); ++r) {
      for (size_t c = 0; c < cells[r].size(); ++c) {
        grid->SetTextMatrix(static_cast<int>(r), static_cast<int>(c), cells[r][c]);
      }
    }
  };
  fill(GridRes, ResultTables.GridRes);
  fill(GridTrq, ResultTables.GridTrq);
  const ShaftEvaluation& ev = ResultTables.Evaluation;
  Img_GOOD->setVisible(ev.Picture == EvalPicture::Good);
  Img_CAUTION->setVisible(ev.Picture == EvalPicture::Caution);
  Img_NG->setVisible(ev.Picture == EvalPicture::Ng);
  LblSafeCom->setText(Q(ev.Comment));
  RgbColor bg{255, 255, 255};
  if (ev.Background == EvalBackground::Caution) bg = st_.StartUp.EvalCautionColor;
  if (ev.Background == EvalBackground::Danger) bg = st_.StartUp.EvalDangerColor;
  QPalette p = LblSafeCom->palette();
  p.setColor(QPalette::Window, QColor(bg.r, bg.g, bg.b));
  LblSafeCom->setPalette(p);
}

void Jiku::UpdateOutputButtons() {
  if (Undo.UndoRecording == 0 || Undo.UndoGuard == 0) return;
  const bool valid = Model.ResultValid != 0;
  TabMain->setTabEnabled(2, valid);
  TabMain->setTabEnabled(3, valid);
  if (!valid && TabMain->currentIndex() > 1) TabMain->setCurrentIndex(0);
  for (QPushButton* b : {BtnPdfOut, BtnBmpOut, BtnPrintOut, BtnCsvOut, BtnHtmlOut, BtnClipCopy,
                         BtnExcelOut, BtnDxfOut, BtnPreView}) {
    b->setEnabled(valid);
  }
  const bool cad = valid && !st_.StartUp.CadName.empty() && !st_.StartUp.CadProgram.empty();
  BtnCadOut->setEnabled(cad);
  MnuCadOut->setEnabled(cad);
  if (valid) {
    MnuCsvOut->setEnabled(true);
    MnuHtmlOut->setEnabled(true);
  }
  MnuExcelOut->setEnabled(valid);
  MnuFileOut->menuAction()->setEnabled(valid);
  MnuPrintOut->setEnabled(valid);
}

void Jiku::ClearResultLabels() {
  for (QLabel* l : {LblYMax, LblYMaxPos, LblMMax, LblMMaxPos, LblMOMax, LblMOMaxPos, LblMSafeMin,
                    LblMSafeMinPos, LblSTSafeMin, LblSTSafeMinPos, LblSMSafeMin, LblSMSafeMinPos,
                    LblJuryo}) {
    l->clear();
  }
}

}  // namespace zel
