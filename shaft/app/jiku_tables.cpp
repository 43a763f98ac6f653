// The node and element tables of the shaft window: row editors, row commit,
// section properties, the model display, the node commands (their model side
// is the core's node table) and the smaller commands around the tables.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <optional>

#include "common/format.h"
#include "common/textio.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "common/ui/flex_grid.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/row_editor_value.h"
#include "shaft/app/jiku.h"
#include "shaft/core/shaft_node_table.h"
#include "common/ui/picture_box.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

// The general text form of a number in an editor (up to 15 significant
// digits, no blanks).
std::string General(double v) { return NumberText(v); }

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

std::array<std::pair<QLineEdit*, Jiku::EditedValues>, 5> Jiku::NodeNumberEditors() const {
  return {{{TxtPos, &ShaftModel::NodeX},
           {TxtLoadF, &ShaftModel::LoadF},
           {TxtLoadD, &ShaftModel::LoadD},
           {TxtLoadM, &ShaftModel::LoadM},
           {TxtLoadT, &ShaftModel::LoadT}}};
}

std::array<std::pair<QLineEdit*, Jiku::EditedValues>, 3> Jiku::ElemNumberEditors() const {
  return {{{TxtDiaOut, &ShaftModel::DiaOut}, {TxtDiaIn, &ShaftModel::DiaIn}, {TxtLoadE, &ShaftModel::LoadE}}};
}

void Jiku::FillNodeEditors(int node) {
  const size_t i = static_cast<size_t>(node);
  for (auto [editor, values] : NodeNumberEditors()) {
    HoldRowValue(editor, (Model.*values)[i]);
    editor->setText(Q(General((Model.*values)[i])));
  }
  FillSupportList(node == Model.NodeCount);
  const std::string sup = SupportOfRow(Model.NodeSupport[i], node, Model.NodeCount);
  ComboSup->setCurrentIndex(ComboSup->findText(Q(sup)));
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
  // Closed editors hold nothing the user typed (a command may have filled
  // them from another row): only open ones are written into their row.
  const int r = ChosenNodeRow();
  ShowNodeEditors(false);
  RedrawHold = 1;
  if (GridNode->Rows() >= 1) {
    if (r > 0) {
      const size_t i = static_cast<size_t>(r);
      SayEditorsTaken({TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT});
      for (auto [editor, values] : NodeNumberEditors()) (Model.*values)[i] = RowEditorValue(editor);
      Model.NodeSupport[i] = SupportOfRow(S(ComboSup->currentText()), r, Model.NodeCount);
      GridNode->SetTextMatrix(r - 1, 1, FormatSignificantTrim(Model.NodeX[i]));
      GridNode->SetTextMatrix(r - 1, 2, Model.NodeSupport[i]);
      GridNode->SetTextMatrix(r - 1, 3, FormatSignificantTrim(Model.LoadF[i]));
      GridNode->SetTextMatrix(r - 1, 4, FormatSignificantTrim(Model.LoadD[i]));
      GridNode->SetTextMatrix(r - 1, 5, FormatSignificantTrim(Model.LoadM[i]));
      GridNode->SetTextMatrix(r - 1, 6, FormatSignificantTrim(Model.LoadT[i]));
    }
    CurNodeRow = GridNode->Row() + 1;
    if (mode == -1 && CurNodeRow > 0) {
      Undo.UndoRecording = 0;
      PlaceNodeEditors();
      // Open before they take the row's values: the change handlers the
      // fill runs store into the row the editors stand on, and a value of
      // the row must not go to another place (no node) that a later fill
      // or an add reads.
      ShowNodeEditors(true);
      FillNodeEditors(CurNodeRow);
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
  const int e = ChosenElemRow();
  ShowElemEditors(false);
  if (GridElem->Rows() >= 1) {
    if (e > 0) {
      const size_t i = static_cast<size_t>(e);
      SayEditorsTaken({TxtDiaOut, TxtDiaIn, TxtLoadE});
      int col = 2;
      for (auto [editor, values] : ElemNumberEditors()) {
        (Model.*values)[i] = RowEditorValue(editor);
        GridElem->SetTextMatrix(e - 1, col++, FormatSignificantTrim((Model.*values)[i]));
      }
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
      // Open first, as the node editors: the inner diameter's handler
      // weighs the row's own outer diameter.
      ShowElemEditors(true);
      for (auto [editor, values] : ElemNumberEditors()) {
        HoldRowValue(editor, (Model.*values)[i]);
        editor->setText(Q(General((Model.*values)[i])));
      }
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

void Jiku::ShowTableRows() {
  GridNode->SetRows(Model.NodeCount);
  LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
  for (int b = 1; b <= Model.NodeCount; ++b) WriteNodeRowCells(b);
  const int elements = std::max(Model.NodeCount - 1, 0);
  GridElem->SetRows(elements);
  for (int e = 1; e <= elements; ++e) {
    const size_t i = static_cast<size_t>(e);
    zel::CalcSectionProperties(Model, e);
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

void Jiku::ShowData() {
  if (ShowDataBusy == 1) return;
  ShowDataBusy = 1;
  Undo.UndoRecording = 0;
  {
    const QSignalBlocker block(ComboZai);
    int entry = MaterialEntry(Model.MatName, MaterialList().Entries);
    // The data's own material, one the list lacks or one whose values differ
    // from its row, shows its values under "任意".
    if (!UnlistedMaterial.empty() && Model.MatName == UnlistedMaterial) {
      entry = ComboZai->findText(Q(kShaftFreeMaterial));
    }
    if (entry >= 0) ComboZai->setCurrentIndex(entry);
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
  ShowTableRows();
  ShowDataBusy = 0;
  Undo.UndoRecording = -1;
}

// ---- node commands ---------------------------------------------------------------

void Jiku::SetRestoreEnabled(bool enabled) { BtnNodeCmd[3]->setEnabled(enabled); }

int Jiku::ChosenNodeRow() const { return TxtPos->isHidden() ? 0 : CurNodeRow; }

int Jiku::ChosenElemRow() const { return TxtLoadE->isHidden() ? 0 : CurElemRow; }

void Jiku::OpenNodeEditorsOn(int node) {
  {
    // Set silently: a move of the current cell would open the editors by
    // itself, and only where the cell changes.
    const QSignalBlocker quiet(GridNode);
    GridNode->SetRow(node - 1);
    GridNode->SetCol(0);
  }
  // Shown as a click shows it: the editors open where the row stands.
  GridNode->ShowCell(node - 1, 0);
  CommitNodeRow(-1);
}

void Jiku::BtnNodeCmd_Click(int index) {
  auto commonEnd = [this] {
    // A row command moves the element values with their rows (and its undo
    // moves them back): the element table follows at once, not only at the
    // next 更新, whichever tab shows and however the command was pressed.
    ShowTableRows();
    RedrawHold = 0;
    DrawShaftImage();
  };
  switch (index) {
    case 0: {  // add at the end
      if (NodeTableFull(Model)) {
        platform().MsgBox("これ以上節点数は増やせません", vbExclamation, "節点追加");
        return;
      }
      // A fixed support stands at the last row only: the row that was last
      // takes a simple support, which the undo of the add gives back.
      const int last = Model.NodeCount;
      const std::string lastSupport = Model.NodeSupport[static_cast<size_t>(last)];
      Undo.UndoRecording = 0;
      if (TxtPos->isHidden()) FillNodeEditors(Model.NodeCount);
      // The new row copies the row the editors show, with its values from
      // before the edit where an editor holds no number.
      const int n = AddNodeRow(Model, DeletedRows,
                               {RowEditorValue(TxtPos), S(ComboSup->currentText()), RowEditorValue(TxtLoadF),
                                RowEditorValue(TxtLoadM), RowEditorValue(TxtLoadD), RowEditorValue(TxtLoadT)});
      LblNodeCnt->setText(Q(std::to_string(n)));
      DataChanged = 1;
      Model.ResultValid = 0;
      GridNode->SetRows(n);
      GridNode->SetTopRow(n - 1);
      GridNode->SetRow(n - 1);
      GridNode->SetTextMatrix(n - 1, 0, std::to_string(n));
      GridNode->SetCol(1);
      if (n == 1) CommitNodeRow(-1);
      // The move of the editors committed the row that was last only where
      // they stood on it: the row takes its support here, and its cells
      // show it, whichever row the editors stood on.
      if (last >= 1) {
        const size_t l = static_cast<size_t>(last);
        Model.NodeSupport[l] = SupportOfRow(Model.NodeSupport[l], last, n);
        WriteNodeRowCells(last);
      }
      PlaceNodeEditors();
      CurNodeRow = n;
      SetRestoreEnabled(false);
      Undo.UndoRecording = -1;
      std::vector<InputChange> writes;
      if (last >= 1 && Model.NodeSupport[static_cast<size_t>(last)] != lastSupport) {
        writes.push_back({kUndoSupport, last, lastSupport, Model.NodeSupport[static_cast<size_t>(last)]});
      }
      Undo.RecordUndo({kUndoNodeRow, -n, "ADD", ""}, writes);
      commonEnd();
      return;
    }
    case 1: {  // insert above the current row
      const int k = ChosenNodeRow();
      if (k == 0) return;
      if (NodeTableFull(Model)) {
        platform().MsgBox("これ以上節点数は増やせません", vbExclamation, "節点挿入");
        return;
      }
      InsertNodeRow(Model, DeletedRows, k);
      Undo.ShiftIndexes(k, +1);
      Undo.UndoRecording = 0;
      if (k > 1) {
        HoldRowValue(TxtPos, Model.NodeX[static_cast<size_t>(k)]);
        TxtPos->setText(Q(General(Model.NodeX[static_cast<size_t>(k)])));
      }
      LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
      DataChanged = 1;
      Model.ResultValid = 0;
      GridNode->SetRows(Model.NodeCount);
      for (int r = k; r <= Model.NodeCount; ++r) WriteNodeRowCells(r);
      SetRestoreEnabled(false);
      Undo.UndoRecording = -1;
      RecordUndo(kUndoNodeRow, -k, "INS", "");
      commonEnd();
      return;
    }
    case 2: {  // delete the current row
      const int k = ChosenNodeRow();
      if (!DeleteNodeRow(Model, DeletedRows, k)) {
        commonEnd();
        return;
      }
      SetRestoreEnabled(true);
      SetDeletedRowStepsAside(k);
      Undo.ShiftIndexes(k + 1, -1);
      Undo.UndoRecording = 0;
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
        FillNodeEditors(CurNodeRow);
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
      const std::optional<DeletedRow> top =
          DeletedRows.empty() ? std::nullopt : std::optional<DeletedRow>(DeletedRows.back());
      if (!DeletedRows.empty()) CommitNodeRow(0);
      if (const std::optional<DeletedRow> d = RestoreNodeRow(Model, DeletedRows)) {
        const int k = d->DelNode;
        Undo.ShiftIndexes(k, +1);
        RowRestored(*top, k);
        Undo.UndoRecording = 0;
        LblNodeCnt->setText(Q(std::to_string(Model.NodeCount)));
        DataChanged = 1;
        Model.ResultValid = 0;
        GridNode->SetRows(Model.NodeCount);
        for (int r = k; r <= Model.NodeCount; ++r) WriteNodeRowCells(r);
        // The editors stand on the row brought back: the row the grid shows
        // chosen is the one the next command acts on.
        OpenNodeEditorsOn(k);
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
  ShaftModel merged = Model;
  std::vector<int> placeOf;
  const bool removed = zel::MergeSameXNodes(merged, &placeOf);
  bool moved = false;
  for (size_t i = 1; i < placeOf.size(); ++i) moved = moved || placeOf[i] != static_cast<int>(i);
  if (moved) {
    // The steps recorded so far name rows by their number, which the merge
    // changes; the rows before it go to a snapshot, so that one undo brings
    // back every removed node with its loads and the order the steps knew.
    RecordUndo(kUndoNodeMerge, 1, "0", "1");
    Model = merged;
    // A step undone before the merge is redone on its own row where that
    // row went; the steps of a row removed go with it, and so do those of
    // an element whose values went to the last row, which starts none.
    const int nodes = Model.NodeCount;
    Undo.RenumberIndexes([&placeOf, nodes](int item, int index) -> std::optional<int> {
      using K = ShaftUndoTarget::Kind;
      const K kind = ShaftUndoTargetOf(item, index).kind;
      if ((kind != K::NodeEditor && kind != K::ElemEditor) || index < 1 ||
          index >= static_cast<int>(placeOf.size())) {
        return index;
      }
      const int place = placeOf[static_cast<size_t>(index)];
      if (place == 0 || (kind == K::ElemEditor && place >= nodes)) return std::nullopt;
      return place;
    });
  }
  if (removed) {
    platform().MsgBox("Ｘ座標が同じ節点が見つかりました。この節点を削除します.", vbInformation,
                      "節点座標チェック");
  }
}

// ---- editors --------------------------------------------------------------------

void Jiku::SayEditorsTaken(const std::vector<QLineEdit*>& editors) {
  for (const QLineEdit* box : editors) {
    if (!NumberBoxTaken(box)) return;
  }
}

bool Jiku::RowEditorsTaken() {
  return NumberBoxesTaken({TxtPos, TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadT, TxtDiaOut, TxtDiaIn, TxtLoadE});
}

std::string Jiku::NodeCaption(const char* column) const {
  return "節点" + std::to_string(CurNodeRow) + " " + column;
}

std::string Jiku::ElementCaption(const char* column) const {
  return "要素" + std::to_string(CurElemRow) + " " + column;
}

void Jiku::NodeEditorChange(QLineEdit* box, ShaftModel::PerIndex<double>& target, int item) {
  // Closed editors write into index 0, which is no node.
  const int r = ChosenNodeRow();
  const std::string text = S(box->text());
  double& value = target[static_cast<size_t>(r)];
  value = RowEditorValue(box);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(item, r, EditOldText, text);
}

void Jiku::TxtPos_Change() { NodeEditorChange(TxtPos, Model.NodeX, kUndoNodeX); }
void Jiku::TxtLoadF_Change() { NodeEditorChange(TxtLoadF, Model.LoadF, kUndoLoadF); }
void Jiku::TxtLoadD_Change() { NodeEditorChange(TxtLoadD, Model.LoadD, kUndoLoadD); }
void Jiku::TxtLoadM_Change() { NodeEditorChange(TxtLoadM, Model.LoadM, kUndoLoadM); }
void Jiku::TxtLoadT_Change() { NodeEditorChange(TxtLoadT, Model.LoadT, kUndoLoadT); }

void Jiku::ComboSup_Click() {
  const int node = ChosenNodeRow();
  const size_t r = static_cast<size_t>(node);
  const std::string old = Model.NodeSupport[r];
  Model.NodeSupport[r] = S(ComboSup->currentText());
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoSupport, node, old, Model.NodeSupport[r]);
}

void Jiku::TxtDiaOut_Change() {
  const int e = ChosenElemRow();
  const std::string text = S(TxtDiaOut->text());
  double& value = Model.DiaOut[static_cast<size_t>(e)];
  value = RowEditorValue(TxtDiaOut);
  CalcSectionProperties(e);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoDiaOut, e, EditOldText, text);
}

void Jiku::TxtDiaIn_Change() {
  const int row = ChosenElemRow();
  const std::string text = S(TxtDiaIn->text());
  const size_t e = static_cast<size_t>(row);
  const double v = RowEditorValue(TxtDiaIn);
  // An inner diameter typed larger than the outer one becomes the outer one.
  // What the program puts into the box (a row's editors opened on it, a step
  // undone or redone) is the row's own value: an outer diameter typed below
  // it later left it as it stands, and a fill must not change it.
  if (Undo.UndoRecording != 0 && v > Model.DiaOut[e]) {
    TxtDiaIn->setText(Q(General(Model.DiaOut[e])));
    return;
  }
  Model.DiaIn[e] = v;
  CalcSectionProperties(row);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoDiaIn, row, EditOldText, text);
}

void Jiku::TxtLoadE_Change() {
  const int row = ChosenElemRow();
  const std::string text = S(TxtLoadE->text());
  const size_t e = static_cast<size_t>(row);
  const std::string old = NumberText(Model.LoadE[e]);
  Model.LoadE[e] = RowEditorValue(TxtLoadE);
  Model.ResultValid = 0;
  DrawShaftImage();
  DataChanged = 1;
  RecordUndo(kUndoLoadE, row, old, text);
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
  if (TakeNumberPaste(box, KeyAscii, 3, st_.StartUp.KeyLimit, box != TxtLoadE ? &EditOldText : nullptr)) return;
  const std::string before = S(box->text());
  KeyAscii = FilterBoxKey(box, KeyAscii, 3, st_.StartUp.KeyLimit);
  if (box != TxtLoadE) EditOldText = before;
}

void Jiku::TxtDia_KeyPress(QLineEdit* box, int& KeyAscii) {
  if (KeyAscii == kKeyEnter) {
    KeyAscii = 0;
    (box == TxtDiaOut ? TxtDiaIn : TxtLoadE)->setFocus();
    return;
  }
  if (TakeNumberPaste(box, KeyAscii, 2, st_.StartUp.KeyLimit, &EditOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 2, st_.StartUp.KeyLimit);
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
  if (ChosenNodeRow() > 0) {
    CommitNodeRow(0);
    CurNodeRow = 0;
  }
}
void Jiku::GridElem_Click() { CommitElementRow(-1); }
void Jiku::GridElem_RowColChange() { CommitElementRow(-1); }
void Jiku::GridElem_Scroll() {
  if (ChosenElemRow() > 0) {
    CommitElementRow(0);
    CurElemRow = 0;
  }
}

// ---- commands around the tables -----------------------------------------------------

void Jiku::BtnLoadClr_Click() {
  if (!RowEditorsTaken()) return;
  CommitNodeRow(0);
  CommitElementRow(0);
  if (platform().MsgBox("荷重条件を全て消去してもよろしいですか？", vbOKCancel + vbExclamation,
                        "荷重条件全消去") != vbOK) {
    return;
  }
  // One step of the whole data: the steps before it name loads it clears,
  // and one undo gives every load back.
  RecordUndo(kUndoLoadClear, 1, "0", "1");
  ClearBendingLoads(Model);
  Model.ResultValid = 0;
  ShowData();
  DrawShaftImage();
  DataChanged = 1;
}

void Jiku::BtnNew_Click() {
  if (!RowEditorsTaken() || !Document.New()) return;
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
  ResetShaftData(Model);
  UnlistedMaterial.clear();
  FillSupportList(false);
  setWindowTitle(Q("軸の応力計算"));
  DeletedRows.clear();
  SetRestoreEnabled(false);
  // The views kept belong to the old shaft.
  Picture().ClearZoomHistory();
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
    if (!releasingForUndo_) MergeSameXNodes();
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
