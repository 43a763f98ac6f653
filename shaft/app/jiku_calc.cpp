// The calculation of the shaft window, the result tables and evaluation, the
// picture's redraw and the enabling of the outputs.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "common/textio.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "shaft/app/flex_grid.h"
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

void Jiku::BtnClc_Click() {
  if (busyClc_ != 0) return;
  CommitNodeRow(0);
  CommitElementRow(0);
  if (!OptNodeImg[0]->isChecked()) OptNodeImg[0]->setChecked(true);

  bool busy = false;
  ShaftCalcHooks hooks;
  hooks.SaveSettings = [this] { SaveSettings(); };
  hooks.Confirm = [](const ShaftMessage& q) { return platform().MsgBox(q.Message, q.Style, q.Title) == vbYes; };
  hooks.BeginBusy = [this, &busy] {
    busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BtnClc->setText(Q("計算中！"));
    BtnClc->setEnabled(false);
    TabMain->setTabEnabled(2, false);
  };
  busyClc_ = 1;
  const ShaftCalcResult result = CalculateShaft(Model, MaterialBoxes(), Results, hooks);
  busyClc_ = 0;
  auto endBusy = [this, &busy] {
    if (!busy) return;
    QApplication::restoreOverrideCursor();
    BtnClc->setText(Q("計算実行(G)"));
    BtnClc->setEnabled(true);
    busy = false;
  };
  if (result.Outcome != ShaftCalcOutcome::Done) {
    endBusy();
    if (!result.Message.Empty()) {
      if (result.Message.Tab >= 0) TabMain->setCurrentIndex(result.Message.Tab);
      platform().MsgBox(result.Message.Message, result.Message.Style, result.Message.Title);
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
  if (ev.Background == EvalBackground::Caution) bg = st_.EvalCautionColor;
  if (ev.Background == EvalBackground::Danger) bg = st_.EvalDangerColor;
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
  const bool cad = valid && !st_.CadName.empty() && !st_.CadProgram.empty();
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

// The picture shows the shaft outline; the full picture with loads and
// diagrams takes this place.
void Jiku::DrawShaftImage() {
  if (RedrawHold == 1 || ShowDataBusy == 1 || LoadingHold == 1) return;
  const QSize size = Pic1->contentsRect().size().expandedTo(QSize(1, 1));
  picture_ = QImage(size, QImage::Format_RGB32);
  picture_.fill(Qt::white);
  const int n = Model.NodeCount;
  if (n >= 2) {
    double xmin = Model.NodeX[1], xmax = Model.NodeX[1];
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
      xmin = std::min(xmin, Model.NodeX[i]);
      xmax = std::max(xmax, Model.NodeX[i]);
    }
    const double length = xmax - xmin;
    Model.ShaftLength = length;
    if (length <= 0) {
      LblZentyo->setText(QString());
    } else {
      LblZentyo->setText(Q(NumberText(length)));
      UpdateOutputButtons();
      DrawOutline(length);
      if (Model.ResultValid == 1) {
        const ShaftResultLabels r = CalcResultLabels(Model, Results);
        LblYMax->setText(Q(r.LblYMax));
        LblYMaxPos->setText(Q(r.LblYMaxPos));
        LblMMax->setText(Q(r.LblMMax));
        LblMMaxPos->setText(Q(r.LblMMaxPos));
        LblMOMax->setText(Q(r.LblMOMax));
        LblMOMaxPos->setText(Q(r.LblMOMaxPos));
        LblMSafeMin->setText(Q(r.LblMSafeMin));
        LblMSafeMinPos->setText(Q(r.LblMSafeMinPos));
        LblSTSafeMin->setText(Q(r.LblSTSafeMin));
        LblSTSafeMinPos->setText(Q(r.LblSTSafeMinPos));
        LblSMSafeMin->setText(Q(r.LblSMSafeMin));
        LblSMSafeMinPos->setText(Q(r.LblSMSafeMinPos));
        LblJuryo->setText(Q(r.LblJuryo));
      }
    }
  }
  Pic1->setPixmap(QPixmap::fromImage(picture_));
}

void Jiku::DrawOutline(double length) {
  const int n = Model.NodeCount;
  const double s = ViewZoom;
  const double mid = (Model.NodeX[1] + Model.NodeX[static_cast<size_t>(n)]) / 2;
  const double h = 0.6 * length;
  const double xMin = mid + h * ViewPanX - h * s, xMax = mid + h * ViewPanX + h * s;
  const double yTop = 16 * s, yBottom = -16 * s;
  const double w = picture_.width(), ht = picture_.height();
  auto px = [&](double x) { return (x - xMin) / (xMax - xMin) * w; };
  auto py = [&](double y) { return (yTop - y) / (yTop - yBottom) * ht; };
  QPainter p(&picture_);
  p.setRenderHint(QPainter::Antialiasing);
  DiaOutMax = 0;
  for (size_t i = 1; i + 1 <= static_cast<size_t>(n); ++i) DiaOutMax = std::max(DiaOutMax, Model.DiaOut[i]);
  const double R = Val(Settings.ImageSettings.ShaftRef);
  if (DiaOutMax <= 0 || R == 0) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(px(0), py(0)), QPointF(px(length), py(0)));
    return;
  }
  for (int i = 1; i <= n - 1; ++i) {
    const size_t k = static_cast<size_t>(i);
    const double x1 = Model.NodeX[k], x2 = Model.NodeX[k + 1];
    if (x2 <= x1) continue;
    if (Model.DiaIn[k] > 0) {
      const double r = Model.DiaIn[k] / DiaOutMax * R;
      p.setPen(QPen(QColor(200, 200, 200), 1));
      p.drawLine(QPointF(px(x1), py(r)), QPointF(px(x2), py(r)));
      p.drawLine(QPointF(px(x1), py(-r)), QPointF(px(x2), py(-r)));
    }
    const double ro = Model.DiaOut[k] / DiaOutMax * R;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(px(x1), py(ro)), QPointF(px(x2), py(ro)));
    p.drawLine(QPointF(px(x1), py(-ro)), QPointF(px(x2), py(-ro)));
    if (i == 1) p.drawLine(QPointF(px(x1), py(ro)), QPointF(px(x1), py(-ro)));
    if (i == n - 1) p.drawLine(QPointF(px(x2), py(ro)), QPointF(px(x2), py(-ro)));
    if (i < n - 1 && Model.DiaOut[k] != Model.DiaOut[k + 1]) {
      const double r2 = std::max(ro, Model.DiaOut[k + 1] / DiaOutMax * R);
      p.drawLine(QPointF(px(x2), py(r2)), QPointF(px(x2), py(-r2)));
    }
  }
  p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  p.drawLine(QPointF(px(0), py(0)), QPointF(px(length), py(0)));
}

void Jiku::vbWheelzoomup() {}
void Jiku::vbWheelzoomdown() {}

}  // namespace zel
