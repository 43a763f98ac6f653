// The node and element tables of the shaft window: row editors, row commit,
// section properties, the model display, the node commands and the smaller
// commands around the tables.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <numeric>

#include "common/format.h"
#include "common/textio.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "shaft/app/jiku.h"
#include "common/ui/picture_box.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

// The general text form of a number in an editor (up to 15 significant
// digits, no blanks).
std::string General(double v) { return NumberText(v); }

std::string Trimmed(const std::string& s) { return TrimBlanks(s); }

// Width of the input-assistant buttons at the right end of their cells.
constexpr int kAssistWidth = 16;

}  // namespace

// ---- editors placement ---------------------------------------------------------

void Jiku::ShowNodeEditors(bool visible) {
  for (QWidget* w : {static_cast<QWidget*>(TxtPos), static_cast<QWidget*>(ComboSup),
                     static_cast<QWidget*>(TxtLoadF), static_cast<QWidget*>(TxtLoadD),
                     static_cast<QWidget*>(TxtLoadM), static_cast<QWidget*>(TxtLoadT),
                     static_cast<QWidget*>(BtnGetSunpou[0]), static_cast<QWidget*>(BtnGetSunpou2[0]),
                     static_cast<QWidget*>(BtnGetSunpou2[1]), static_cast<QWidget*>(BtnGetSunpou2[2]),
                     static_cast<QWidget*>(BtnGetSunpou3)}) {
    w->setVisible(visible);
    if (visible) w->raise();
  }
}

void Jiku::ShowElemEditors(bool visible) {
  for (QWidget* w : {static_cast<QWidget*>(TxtDiaOut), static_cast<QWidget*>(TxtDiaIn),
                     static_cast<QWidget*>(TxtLoadE), static_cast<QWidget*>(BtnGetSunpou[1]),
                     static_cast<QWidget*>(BtnGetSunpou[2]), static_cast<QWidget*>(BtnGetSunpou2[3])}) {
    w->setVisible(visible);
    if (visible) w->raise();
  }
}

void Jiku::PlaceNodeEditors() {
  const int top = GridNode->RowTopInParent(GridNode->Row());
  const int h = GridNode->RowHeightPixels();
  struct Place {
    QWidget* editor;
    QWidget* assist;
    int col;
  };
  const Place places[] = {{TxtPos, BtnGetSunpou[0], 1},   {ComboSup, nullptr, 2},
                          {TxtLoadF, BtnGetSunpou2[0], 3}, {TxtLoadD, BtnGetSunpou2[1], 4},
                          {TxtLoadM, BtnGetSunpou2[2], 5}, {TxtLoadT, BtnGetSunpou3, 6}};
  for (const Place& p : places) {
    const int left = GridNode->ColLeftInParent(p.col);
    const int width = GridNode->columnWidth(p.col);
    p.editor->setGeometry(left, top, width - (p.assist ? kAssistWidth : 0), h);
    if (p.assist) p.assist->setGeometry(left + width - kAssistWidth, top, kAssistWidth, h);
  }
}

void Jiku::PlaceElemEditors() {
  const int top = GridElem->RowTopInParent(GridElem->Row());
  const int h = GridElem->RowHeightPixels();
  struct Place {
    QWidget* editor;
    QWidget* assist;
    int col;
  };
  const Place places[] = {{TxtDiaOut, BtnGetSunpou[1], 2},
                          {TxtDiaIn, BtnGetSunpou[2], 3},
                          {TxtLoadE, BtnGetSunpou2[3], 4}};
  for (const Place& p : places) {
    const int left = GridElem->ColLeftInParent(p.col);
    const int width = GridElem->columnWidth(p.col);
    p.editor->setGeometry(left, top, width - kAssistWidth, h);
    p.assist->setGeometry(left + width - kAssistWidth, top, kAssistWidth, h);
  }
}

void Jiku::FillSupportList(bool withFixed) {
  // Filled without a selection, so that no entry is taken as a choice.
  const QSignalBlocker block(ComboSup);
  ComboSup->clear();
  ComboSup->addItem(Q(kSupportFree));
  ComboSup->addItem(Q(kSupportSimple));
  if (withFixed) ComboSup->addItem(Q(kSupportFixed));
  ComboSup->setCurrentIndex(-1);
}

// ---- row commit ------------------------------------------------------------------

void Jiku::CommitNodeRow(int mode) {
  if (Picture().NodeDragging == 1) return;
  ShowNodeEditors(false);
  RedrawHold = 1;
  if (GridNode->Rows() >= 1) {
    if (CurNodeRow > 0) {
      const int r = CurNodeRow;
      const size_t i = static_cast<size_t>(r);
      Model.NodeX[i] = Val(S(TxtPos->text()));
      const std::string sup = S(ComboSup->currentText());
      Model.NodeSupport[i] = sup == kSupportFixed && r < Model.NodeCount ? kSupportSimple : sup;
      Model.LoadF[i] = Val(S(TxtLoadF->text()));
      Model.LoadM[i] = Val(S(TxtLoadM->text()));
      Model.LoadD[i] = Val(S(TxtLoadD->text()));
      Model.LoadT[i] = Val(S(TxtLoadT->text()));
      GridNode->SetTextMatrix(r - 1, 1, FormatSignificantTrim(Model.NodeX[i]));
      GridNode->SetTextMatrix(r - 1, 2, Model.NodeSupport[i]);
      GridNode->SetTextMatrix(r - 1, 3, FormatSignificantTrim(Model.LoadF[i]));
      GridNode->SetTextMatrix(r - 1, 4, FormatSignificantTrim(Model.LoadD[i]));
      GridNode->SetTextMatrix(r - 1, 5, FormatSignificantTrim(Model.LoadM[i]));
      GridNode->SetTextMatrix(r - 1, 6, FormatSignificantTrim(Model.LoadT[i]));
    }
    CurNodeRow = GridNode->Row() + 1;
    if (mode == -1 && CurNodeRow > 0) {
      const int r = CurNodeRow;
      const size_t i = static_cast<size_t>(r);
      Undo.UndoRecording = 0;
      PlaceNodeEditors();
      TxtPos->setText(Q(General(Model.NodeX[i])));
      FillSupportList(r == Model.NodeCount);
      const std::string sup =
          Model.NodeSupport[i] == kSupportFixed && r < Model.NodeCount ? kSupportSimple : Model.NodeSupport[i];
      ComboSup->setCurrentIndex(ComboSup->findText(Q(sup)));
      TxtLoadF->setText(Q(General(Model.LoadF[i])));
      TxtLoadD->setText(Q(General(Model.LoadD[i])));
      TxtLoadM->setText(Q(General(Model.LoadM[i])));
      TxtLoadT->setText(Q(General(Model.LoadT[i])));
      ShowNodeEditors(true);
      QWidget* focus = TxtPos;
      switch (GridNode->Col()) {
        case 2: focus = ComboSup; break;
        case 3: focus = TxtLoadF; break;
        case 4: focus = TxtLoadD; break;
        case 5: focus = TxtLoadM; break;
        case 6: focus = TxtLoadT; break;
        default: break;
      }
      focus->setFocus();
      Undo.UndoRecording = -1;
    } else {
      CurNodeRow = 0;
    }
  }
  RedrawHold = 0;
  DrawShaftImage();
}

void Jiku::CommitElementRow(int mode) {
  ShowElemEditors(false);
  if (GridElem->Rows() >= 1) {
    if (CurElemRow > 0) {
      const int e = CurElemRow;
      const size_t i = static_cast<size_t>(e);
      Model.DiaOut[i] = Val(S(TxtDiaOut->text()));
      GridElem->SetTextMatrix(e - 1, 2, FormatSignificantTrim(Model.DiaOut[i]));
      Model.DiaIn[i] = Val(S(TxtDiaIn->text()));
      GridElem->SetTextMatrix(e - 1, 3, FormatSignificantTrim(Model.DiaIn[i]));
      Model.LoadE[i] = Val(S(TxtLoadE->text()));
      GridElem->SetTextMatrix(e - 1, 4, FormatSignificantTrim(Model.LoadE[i]));
      CalcSectionProperties(e);
      GridElem->SetTextMatrix(e - 1, 5, FormatSignificantTrim(Model.SecA[i]));
      GridElem->SetTextMatrix(e - 1, 6, FormatSignificantTrim(Model.SecZ[i]));
      GridElem->SetTextMatrix(e - 1, 7, FormatSignificantTrim(Model.SecZp[i]));
    }
    CurElemRow = GridElem->Row() + 1;
    if (mode == -1 && CurElemRow > 0) {
      const size_t i = static_cast<size_t>(CurElemRow);
      Undo.UndoRecording = 0;
      PlaceElemEditors();
      TxtDiaOut->setText(Q(General(Model.DiaOut[i])));
      TxtDiaIn->setText(Q(General(Model.DiaIn[i])));
      TxtLoadE->setText(Q(General(Model.LoadE[i])));
      ShowElemEditors(true);
      const int col = GridElem->Col();
      (col <= 2 ? TxtDiaOut : col == 3 ? TxtDiaIn : TxtLoadE)->setFocus();
      Undo.UndoRecording = -1;
    } else {
      CurElemRow = 0;
    }
  }
  DrawShaftImage();
}

void Jiku::CalcSectionProperties(int e) {
  zel::CalcSectionProperties(Model, e);
  if (Model.NodeCount >= 2) {
    GridElem->SetRows(Model.NodeCount - 1);
    for (int i = 1; i <= Model.NodeCount - 1; ++i) {
      const size_t k = static_cast<size_t>(i);
      GridElem->SetTextMatrix(i - 1, 5, FormatSignificantTrim(Model.SecA[k]));
      GridElem->SetTextMatrix(i - 1, 6, FormatSignificantTrim(Model.SecZ[k]));
      GridElem->SetTextMatrix(i - 1, 7, FormatSignificantTrim(Model.SecZp[k]));
    }
  }
}

// ---- the model in the tables --------------------------------------------------------

void Jiku::WriteNodeRowCells(int node) {
  const size_t i = static_cast<size_t>(node);
  GridNode->SetTextMatrix(node - 1, 0, std::to_string(node));
  GridNode->SetTextMatrix(node - 1, 1, FormatSignificantTrim(Model.NodeX[i]));
  GridNode->SetTextMatrix(node - 1, 2, Model.NodeSupport[i]);
  GridNode->SetTextMatrix(node - 1, 3, FormatSignificantTrim(Model.LoadF[i]));
  GridNode->SetTextMatrix(node - 1, 4, FormatSignificantTrim(Model.LoadD[i]));
  GridNode->SetTextMatrix(node - 1, 5, FormatSignificantTrim(Model.LoadM[i]));
  GridNode->SetTextMatrix(node - 1, 6, FormatSignificantTrim(Model.LoadT[i]));
}

void Jiku::ShowData() {
  if (ShowDataBusy == 1) return;
  ShowDataBusy = 1;
  Undo.UndoRecording = 0;
  {
    const QSignalBlocker block(ComboZai);
    for (int i = 0; i < ComboZai->count(); ++i) {
      if (Trimmed(S(ComboZai->itemText(i))) == Trimmed(Model.MatName)) {
        ComboZai->setCurrentIndex(i);
        break;
      }
    }
    if (ComboZai->currentIndex() < 0 && ComboZai->count() > 0) ComboZai->setCurrentIndex(0);
  }
  ComboZai_Click();
  if (!Model.MatE.empty() && TxtYang->isEnabled()) {
    TxtYang->setText(Q(Model.MatE));
    TxtYoko->setText(Q(Model.MatG));
    TxtMitudo->setText(Q(Model.MatDensity));
    TxtKigou->setText(Q(Model.MatSymbol));
    TxtTuyosaM->setText(Q(Model.MatStrengthBend));
    TxtTuyosaS->setText(Q(Model.MatStrengthShear));
    TxtTuyosaT->setText(Q(Model.MatStrengthTorsion));
  }
  GridNode->SetRows(Model.NodeCount);
  LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
  for (int b = 1; b <= Model.NodeCount; ++b) WriteNodeRowCells(b);
  if (Model.NodeCount < 2) {
    GridElem->SetRows(0);
  } else {
    GridElem->SetRows(Model.NodeCount - 1);
    for (int e = 1; e <= Model.NodeCount - 1; ++e) {
      const size_t i = static_cast<size_t>(e);
      CalcSectionProperties(e);
      GridElem->SetTextMatrix(e - 1, 0, std::to_string(e));
      GridElem->SetTextMatrix(e - 1, 1, std::to_string(e + 1));
      GridElem->SetTextMatrix(e - 1, 2, FormatSignificantTrim(Model.DiaOut[i]));
      GridElem->SetTextMatrix(e - 1, 3, FormatSignificantTrim(Model.DiaIn[i]));
      GridElem->SetTextMatrix(e - 1, 4, FormatSignificantTrim(Model.LoadE[i]));
      GridElem->SetTextMatrix(e - 1, 5, FormatSignificantTrim(Model.SecA[i]));
      GridElem->SetTextMatrix(e - 1, 6, FormatSignificantTrim(Model.SecZ[i]));
      GridElem->SetTextMatrix(e - 1, 7, FormatSignificantTrim(Model.SecZp[i]));
    }
  }
  ShowDataBusy = 0;
  Undo.UndoRecording = -1;
}

// ---- node commands ---------------------------------------------------------------

void Jiku::CopyRow(int from, int to) {
  const size_t f = static_cast<size_t>(from), t = static_cast<size_t>(to);
  Model.NodeX[t] = Model.NodeX[f];
  Model.NodeSupport[t] = Model.NodeSupport[f];
  Model.LoadF[t] = Model.LoadF[f];
  Model.LoadM[t] = Model.LoadM[f];
  Model.LoadD[t] = Model.LoadD[f];
  Model.LoadT[t] = Model.LoadT[f];
  Model.DiaOut[t] = Model.DiaOut[f];
  Model.DiaIn[t] = Model.DiaIn[f];
  Model.LoadE[t] = Model.LoadE[f];
}

void Jiku::SetRestoreEnabled(bool enabled) { BtnNodeCmd[3]->setEnabled(enabled); }

void Jiku::PushDeletedRow(int node) {
  const size_t k = static_cast<size_t>(node);
  DeletedRow d;
  d.DelNode = node;
  d.DelX = Model.NodeX[k];
  d.DelSupport = Model.NodeSupport[k];
  d.DelF = Model.LoadF[k];
  d.DelM = Model.LoadM[k];
  d.DelD = Model.LoadD[k];
  d.DelT = Model.LoadT[k];
  d.DelDout = Model.DiaOut[k];
  d.DelDin = Model.DiaIn[k];
  d.DelE = Model.LoadE[k];
  DeletedRows.push_back(d);
  SetRestoreEnabled(true);
}

void Jiku::BtnNodeCmd_Click(int index) {
  auto commonEnd = [this] {
    RedrawHold = 0;
    DrawShaftImage();
  };
  switch (index) {
    case 0: {  // add at the end
      if (Model.NodeCount >= 99) {
        platform().MsgBox("これ以上節点数は増やせません", vbExclamation, "節点追加");
        return;
      }
      Undo.UndoRecording = 0;
      if (TxtPos->isHidden()) {
        const size_t last = static_cast<size_t>(Model.NodeCount);
        TxtPos->setText(Q(General(Model.NodeX[last])));
        FillSupportList(true);
        ComboSup->setCurrentIndex(ComboSup->findText(Q(Model.NodeSupport[last])));
        TxtLoadF->setText(Q(General(Model.LoadF[last])));
        TxtLoadM->setText(Q(General(Model.LoadM[last])));
        TxtLoadD->setText(Q(General(Model.LoadD[last])));
        TxtLoadT->setText(Q(General(Model.LoadT[last])));
      }
      const int n = ++Model.NodeCount;
      const size_t i = static_cast<size_t>(n);
      LblNodeCnt->setText(Q(std::to_string(n)));
      DataChanged = 1;
      Model.ResultValid = 0;
      Model.NodeX[i] = Val(S(TxtPos->text()));
      Model.NodeSupport[i] = S(ComboSup->currentText());
      Model.LoadF[i] = Val(S(TxtLoadF->text()));
      Model.LoadM[i] = Val(S(TxtLoadM->text()));
      Model.LoadD[i] = Val(S(TxtLoadD->text()));
      Model.LoadT[i] = Val(S(TxtLoadT->text()));
      GridNode->SetRows(n);
      GridNode->SetTopRow(n - 1);
      GridNode->SetRow(n - 1);
      GridNode->SetTextMatrix(n - 1, 0, std::to_string(n));
      GridNode->SetCol(1);
      if (n == 1) CommitNodeRow(-1);
      PlaceNodeEditors();
      CurNodeRow = n;
      SetRestoreEnabled(false);
      DeletedRows.clear();
      Undo.UndoRecording = -1;
      RecordUndo(kUndoNodeRow, -n, "ADD", "");
      commonEnd();
      return;
    }
    case 1: {  // insert above the current row
      const int k = CurNodeRow;
      if (k == 0) return;
      if (Model.NodeCount >= 99) {
        platform().MsgBox("これ以上節点数は増やせません", vbExclamation, "節点挿入");
        return;
      }
      for (int i = Model.NodeCount; i >= k; --i) {
        CopyRow(i, i + 1);
        zel::CalcSectionProperties(Model, i + 1);
      }
      Undo.ShiftIndexes(k, +1);
      Undo.UndoRecording = 0;
      if (k > 1) {
        const size_t ik = static_cast<size_t>(k);
        Model.NodeX[ik] = (Model.NodeX[ik] + Model.NodeX[ik - 1]) / 2;
        TxtPos->setText(Q(General(Model.NodeX[ik])));
      }
      ++Model.NodeCount;
      LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
      DataChanged = 1;
      Model.ResultValid = 0;
      GridNode->SetRows(Model.NodeCount);
      for (int r = k; r <= Model.NodeCount; ++r) WriteNodeRowCells(r);
      SetRestoreEnabled(false);
      DeletedRows.clear();
      Undo.UndoRecording = -1;
      RecordUndo(kUndoNodeRow, -k, "INS", "");
      commonEnd();
      return;
    }
    case 2: {  // delete the current row
      if (Model.NodeCount < 1 || CurNodeRow < 1) {
        commonEnd();
        return;
      }
      const int k = CurNodeRow;
      PushDeletedRow(k);
      for (int l = k; l <= Model.NodeCount - 1; ++l) {
        CopyRow(l + 1, l);
        zel::CalcSectionProperties(Model, l);
      }
      Undo.RemoveIndex(k);
      Undo.ShiftIndexes(k + 1, -1);
      Undo.UndoRecording = 0;
      --Model.NodeCount;
      LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
      DataChanged = 1;
      Model.ResultValid = 0;
      GridNode->SetRows(Model.NodeCount);
      for (int r = k; r <= Model.NodeCount; ++r) WriteNodeRowCells(r);
      if (Model.NodeCount < CurNodeRow) CurNodeRow = Model.NodeCount;
      if (CurNodeRow < 1) {
        ShowNodeEditors(false);
      } else {
        // The editors take the row's values before the current row moves, so
        // that the commit of the move writes this row's own values back.
        const size_t c = static_cast<size_t>(CurNodeRow);
        TxtPos->setText(Q(General(Model.NodeX[c])));
        FillSupportList(CurNodeRow == Model.NodeCount);
        const std::string sup = Model.NodeSupport[c] == kSupportFixed && CurNodeRow < Model.NodeCount
                                    ? kSupportSimple
                                    : Model.NodeSupport[c];
        ComboSup->setCurrentIndex(ComboSup->findText(Q(sup)));
        TxtLoadF->setText(Q(General(Model.LoadF[c])));
        TxtLoadM->setText(Q(General(Model.LoadM[c])));
        TxtLoadD->setText(Q(General(Model.LoadD[c])));
        TxtLoadT->setText(Q(General(Model.LoadT[c])));
        GridNode->SetRow(CurNodeRow - 1);
        GridNode->SetCol(4);
        GridNode->SetCol(0);
      }
      Undo.UndoRecording = -1;
      RecordUndo(kUndoNodeRow, -CurNodeRow, "DEL", "");
      commonEnd();
      return;
    }
    case 3: {  // restore the row deleted last
      if (!DeletedRows.empty()) {
        const DeletedRow d = DeletedRows.back();
        const int k = d.DelNode;
        CurNodeRow = k;
        for (int l = Model.NodeCount; l >= k; --l) CopyRow(l, l + 1);
        Undo.ShiftIndexes(k, +1);
        Undo.UndoRecording = 0;
        ++Model.NodeCount;
        LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
        DataChanged = 1;
        Model.ResultValid = 0;
        const size_t ik = static_cast<size_t>(k);
        Model.NodeX[ik] = d.DelX;
        Model.NodeSupport[ik] = d.DelSupport;
        Model.LoadF[ik] = d.DelF;
        Model.LoadM[ik] = d.DelM;
        Model.LoadD[ik] = d.DelD;
        Model.LoadT[ik] = d.DelT;
        Model.DiaOut[ik] = d.DelDout;
        Model.DiaIn[ik] = d.DelDin;
        Model.LoadE[ik] = d.DelE;
        for (int e = k; e <= Model.NodeCount; ++e) zel::CalcSectionProperties(Model, e);
        TxtPos->setText(Q(General(d.DelX)));
        TxtLoadF->setText(Q(General(d.DelF)));
        TxtLoadM->setText(Q(General(d.DelM)));
        TxtLoadD->setText(Q(General(d.DelD)));
        TxtLoadT->setText(Q(General(d.DelT)));
        const int entry = ComboSup->findText(Q(d.DelSupport));
        if (entry >= 0) ComboSup->setCurrentIndex(entry);
        GridNode->SetRows(Model.NodeCount);
        for (int r = k; r <= Model.NodeCount; ++r) WriteNodeRowCells(r);
        DeletedRows.pop_back();
        Undo.UndoRecording = -1;
      }
      if (DeletedRows.empty()) {
        SetRestoreEnabled(false);
        Pic1->setFocus();
      }
      commonEnd();
      return;
    }
    case 4:  // update
      CommitNodeRow(0);
      MergeSameXNodes();
      ShowData();
      Pic1->setFocus();
      commonEnd();
      return;
    default:
      return;
  }
}

void Jiku::MergeSameXNodes() {
  bool removed = false;
  bool again = true;
  while (again) {
    again = false;
    for (int b = 1; b <= Model.NodeCount - 1 && !again; ++b) {
      for (int i = b + 1; i <= Model.NodeCount; ++i) {
        if (Model.NodeX[static_cast<size_t>(i)] == Model.NodeX[static_cast<size_t>(b)]) {
          for (int l = i; l <= Model.NodeCount - 1; ++l) CopyRow(l + 1, l);
          --Model.NodeCount;
          removed = true;
          again = true;
          break;
        }
      }
    }
  }
  // Sort the rows by X; each row moves with its nine values.
  const int n = Model.NodeCount;
  if (n > 1) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
      return Model.NodeX[static_cast<size_t>(a)] < Model.NodeX[static_cast<size_t>(b)];
    });
    const ShaftModel before = Model;
    for (int r = 1; r <= n; ++r) {
      const size_t t = static_cast<size_t>(r), f = static_cast<size_t>(order[static_cast<size_t>(r - 1)]);
      Model.NodeX[t] = before.NodeX[f];
      Model.NodeSupport[t] = before.NodeSupport[f];
      Model.LoadF[t] = before.LoadF[f];
      Model.LoadM[t] = before.LoadM[f];
      Model.LoadD[t] = before.LoadD[f];
      Model.LoadT[t] = before.LoadT[f];
      Model.DiaOut[t] = before.DiaOut[f];
      Model.DiaIn[t] = before.DiaIn[f];
      Model.LoadE[t] = before.LoadE[f];
    }
  }
  if (removed) {
    platform().MsgBox("Ｘ座標が同じ節点が見つかりました。この節点を削除します.", vbInformation,
                      "節点座標チェック");
  }
}

// ---- editors --------------------------------------------------------------------

void Jiku::NodeEditorChange(QLineEdit* box, ShaftModel::PerIndex<double>& target, int item) {
  const std::string text = S(box->text());
  target[static_cast<size_t>(CurNodeRow)] = Val(text);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(item, CurNodeRow, EditOldText, text);
}

void Jiku::TxtPos_Change() { NodeEditorChange(TxtPos, Model.NodeX, kUndoNodeX); }
void Jiku::TxtLoadF_Change() { NodeEditorChange(TxtLoadF, Model.LoadF, kUndoLoadF); }
void Jiku::TxtLoadD_Change() { NodeEditorChange(TxtLoadD, Model.LoadD, kUndoLoadD); }
void Jiku::TxtLoadM_Change() { NodeEditorChange(TxtLoadM, Model.LoadM, kUndoLoadM); }
void Jiku::TxtLoadT_Change() { NodeEditorChange(TxtLoadT, Model.LoadT, kUndoLoadT); }

void Jiku::ComboSup_Click() {
  const size_t r = static_cast<size_t>(CurNodeRow);
  const std::string old = Model.NodeSupport[r];
  Model.NodeSupport[r] = S(ComboSup->currentText());
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoSupport, CurNodeRow, old, Model.NodeSupport[r]);
}

void Jiku::TxtDiaOut_Change() {
  const std::string text = S(TxtDiaOut->text());
  Model.DiaOut[static_cast<size_t>(CurElemRow)] = Val(text);
  CalcSectionProperties(CurElemRow);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoDiaOut, CurElemRow, EditOldText, text);
}

void Jiku::TxtDiaIn_Change() {
  const std::string text = S(TxtDiaIn->text());
  const size_t e = static_cast<size_t>(CurElemRow);
  const double v = Val(text);
  if (v > Model.DiaOut[e]) {
    // An inner diameter larger than the outer one becomes the outer one.
    TxtDiaIn->setText(Q(General(Model.DiaOut[e])));
    return;
  }
  Model.DiaIn[e] = v;
  CalcSectionProperties(CurElemRow);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoDiaIn, CurElemRow, EditOldText, text);
}

void Jiku::TxtLoadE_Change() {
  const std::string text = S(TxtLoadE->text());
  const size_t e = static_cast<size_t>(CurElemRow);
  const std::string old = NumberText(Model.LoadE[e]);
  Model.LoadE[e] = Val(text);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoLoadE, CurElemRow, old, text);
}

void Jiku::SignedEditor_KeyPress(QLineEdit* box, int& KeyAscii) {
  if (KeyAscii == kKeyEnter) {
    KeyAscii = 0;
    if (box == TxtPos) {
      ComboSup->setFocus();
    } else if (box == TxtLoadF) {
      TxtLoadD->setFocus();
    } else if (box == TxtLoadD) {
      TxtLoadM->setFocus();
    } else if (box == TxtLoadM) {
      TxtLoadT->setFocus();
    } else if (box == TxtLoadT) {
      GridNode->SetCol(1);
      GridNode->SetRow(CurNodeRow < GridNode->Rows() ? CurNodeRow : 0);
    } else if (box == TxtLoadE) {
      GridElem->SetCol(1);
      GridElem->SetRow(CurElemRow < GridElem->Rows() ? CurElemRow : 0);
    }
    return;
  }
  std::string text = S(box->text());
  const QString sel = box->selectedText();
  if (!sel.isEmpty() && sel.at(0) == QLatin1Char('-') && !text.empty()) text.erase(0, 1);
  const std::string before = S(box->text());
  KeyAscii = FilterNumericKey(KeyAscii, 3, text, st_.StartUp.KeyLimit);
  if (box != TxtLoadE) EditOldText = before;
}

void Jiku::TxtDia_KeyPress(QLineEdit* box, int& KeyAscii) {
  if (KeyAscii == kKeyEnter) {
    KeyAscii = 0;
    (box == TxtDiaOut ? TxtDiaIn : TxtLoadE)->setFocus();
    return;
  }
  KeyAscii = FilterNumericKey(KeyAscii, 2, S(box->text()), st_.StartUp.KeyLimit);
  EditOldText = S(box->text());
}

void Jiku::ComboSup_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyEnter) {
    KeyAscii = 0;
    TxtLoadF->setFocus();
  }
}

void Jiku::GridNode_Click() { CommitNodeRow(-1); }
void Jiku::GridNode_RowColChange() { CommitNodeRow(-1); }
void Jiku::GridNode_Scroll() {
  if (!TxtPos->isHidden() && CurNodeRow > 0) {
    CommitNodeRow(0);
    CurNodeRow = 0;
  }
}
void Jiku::GridElem_Click() { CommitElementRow(-1); }
void Jiku::GridElem_RowColChange() { CommitElementRow(-1); }
void Jiku::GridElem_Scroll() {
  if (!TxtLoadE->isHidden() && CurElemRow > 0) {
    CommitElementRow(0);
    CurElemRow = 0;
  }
}

// ---- commands around the tables -----------------------------------------------------

void Jiku::BtnLoadClr_Click() {
  CommitNodeRow(0);
  CommitElementRow(0);
  if (platform().MsgBox("荷重条件を全て消去してもよろしいですか？", vbOKCancel + vbExclamation,
                        "荷重条件全消去") != vbOK) {
    return;
  }
  for (size_t i = 1; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
    Model.LoadF[i] = 0;
    Model.LoadM[i] = 0;
    Model.LoadD[i] = 0;
    Model.LoadE[i] = 0;
  }
  Model.ResultValid = 0;
  ShowData();
  DrawShaftImage();
  DataChanged = 1;
}

void Jiku::BtnNew_Click() {
  CommitNodeRow(0);
  CommitElementRow(0);
  OptNodeImg[0]->setChecked(true);
  const char* title = "新規（現データの消去）";
  if (Model.NodeCount == 0) {
    platform().MsgBox("消去するデータがありません。", vbExclamation, title);
    return;
  }
  if (platform().MsgBox("現データをすべて消去してもよろしいですか？", vbOKCancel + vbExclamation,
                        title) != vbOK) {
    return;
  }
  RedrawHold = 1;
  Model.ResultValid = 0;
  TabMain->setCurrentIndex(0);
  ResetData();
  ShowData();
  RedrawHold = 0;
  DrawShaftImage();
  Undo.InitUndo();
}

void Jiku::ResetData() {
  CommitNodeRow(0);
  CommitElementRow(0);
  OptNodeImg[0]->setChecked(true);
  Model.NodeCount = 0;
  for (size_t i = 0; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
    Model.NodeX[i] = 0;
    Model.DiaOut[i] = 0;
    Model.DiaIn[i] = 0;
    Model.LoadF[i] = 0;
    Model.LoadD[i] = 0;
    Model.LoadT[i] = 0;
    Model.LoadM[i] = 0;
    Model.LoadE[i] = 0;
    Model.SecA[i] = 0;
    Model.SecZ[i] = 0;
    Model.SecZp[i] = 0;
    Model.NodeSupport[i] = kSupportFree;
  }
  Model.ShaftLength = 0;
  FillSupportList(false);
  Model.MatName = "一般構造用鋼";
  setWindowTitle(Q("軸の応力計算"));
  DeletedRows.clear();
  SetRestoreEnabled(false);
  BtnZMBak->setEnabled(false);
  Model.ResultValid = 0;
  UpdateOutputButtons();
  DataChanged = 0;
}

void Jiku::OptNodeImg_Click(int index) {
  Pic1->canvas().SetPointer(PicturePointer::Default);
  CommitNodeRow(0);
  Picture().ImgMode = kImgNone;
  OptImgMode[0]->setChecked(false);
  OptImgMode[1]->setChecked(false);
  Picture().NodeEditMode = index;
  if (index == 0) {
    CommitNodeRow(0);
    MergeSameXNodes();
    Pic1->canvas().SetToolTipText("");
    ShowData();
  }
  RedrawHold = 0;
  ShowDataBusy = 0;
  DrawShaftImage();
}

namespace {
int Toggled(int v) { return v == 1 ? 0 : 1; }
}  // namespace

void Jiku::BtnDspForce_Click() {
  Settings.ImageSettings.Shear = Toggled(Settings.ImageSettings.Shear);
  DrawShaftImage();
  Pic1->setFocus();
}

void Jiku::BtnDspMoment_Click() {
  Settings.ImageSettings.Moment = Toggled(Settings.ImageSettings.Moment);
  DrawShaftImage();
  Pic1->setFocus();
}

void Jiku::BtnDspNodeNo_Click() {
  Settings.ImageSettings.NodeNo = Toggled(Settings.ImageSettings.NodeNo);
  DrawShaftImage();
  Pic1->setFocus();
}

void Jiku::BtnColWid_Click(int index) {
  const ShaftSettings defaults;
  if (index == 0) {
    for (int c = 0; c < kGridResColumns; ++c) {
      GridRes->SetColWidthTwips(c, static_cast<int>(defaults.GridResWidths[static_cast<size_t>(c)]));
    }
  } else if (index == 1) {
    for (int c = 0; c < kGridTrqColumns; ++c) {
      GridTrq->SetColWidthTwips(c, static_cast<int>(defaults.GridTrqWidths[static_cast<size_t>(c)]));
    }
  }
  Pic1->setFocus();
}

}  // namespace zel
