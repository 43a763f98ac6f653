// The linkage window's layer, node and element inputs: each handler keeps
// the model in step with its control, redraws where it must, marks the data
// changed where it must and records the edit for undo. Out-of-range input
// is corrected in place, without a message.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <functional>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/ui/focus_hook.h"
#include "common/ui/numeric_key_filter.h"
#include "common/ui/row_editor_value.h"
#include "linkage/app/link.h"
#include "linkage/files/linkage_undo.h"
#include "platform/key_press_hook.h"
#include "platform/qt_text.h"

namespace zel::linkage {

namespace {

std::string Text(const QLineEdit* box) { return S(box->text()); }

void SelectAllOnFocus(QLineEdit* box) {
  OnGotFocus(box, [box] { box->selectAll(); });
}

}  // namespace

std::array<QLineEdit*, kLayerSlots>& Link::ColourBoxes(int component) {
  return component == 0 ? txtLayR : component == 1 ? txtLayG : txtLayB;
}

void Link::ConnectInputs() {
  for (int i = 0; i < kLayerSlots; ++i) {
    const size_t s = static_cast<size_t>(i);
    DeclareTextBox(txtLayName[s]);
    connect(txtLayName[s], &QLineEdit::textChanged, this, [this, i] { txtLayName_Change(i); });
    OnKeyPress(txtLayName[s], [this, i](int& k) { txtLayName_KeyPress(i, k); });
    for (int c = 0; c < 3; ++c) {
      QLineEdit* box = ColourBoxes(c)[s];
      connect(box, &QLineEdit::textChanged, this, [this, c, i] { txtLayColor_Change(c, i); });
      OnKeyPress(box, [this, c, i](int& k) { txtLayColor_KeyPress(c, i, k); });
      SelectAllOnFocus(box);
      RequireNumber(box);
      MakeRowEditor(box);
      OnLostFocus(box, [box] { NumberBoxTaken(box); });
    }
  }
  for (int k = 1; k < kElementSlots; ++k)
    connect(cmbLayK[static_cast<size_t>(k)], &QComboBox::currentIndexChanged, this, [this, k] { cmbLayK_Click(k); });
  connect(ChkLaySet, &QCheckBox::toggled, this, [this] { ChkLaySet_Click(); });
  for (int r = 0; r < kNodeRows; ++r) {
    for (int axis = 0; axis < 2; ++axis) {
      QLineEdit* box = (axis == 0 ? txtNodeX : txtNodeY)[static_cast<size_t>(r)];
      connect(box, &QLineEdit::textChanged, this, [this, axis, r] { txtNode_Change(axis, r); });
      OnKeyPress(box, [this, axis, r](int& k) { txtNode_KeyPress(axis, r, k); });
      SelectAllOnFocus(box);
      RequireNumber(box);
      MakeRowEditor(box);
      OnLostFocus(box, [box] { NumberBoxTaken(box); });
    }
  }
  for (int e = 0; e < kMaxElements; ++e) {
    QLineEdit* box = txtKaijo[static_cast<size_t>(e)];
    connect(box, &QLineEdit::textChanged, this, [this, e] { txtKaijo_Change(e); });
    OnKeyPress(box, [this, e](int& k) { txtKaijo_KeyPress(e, k); });
    SelectAllOnFocus(box);
    OnLostFocus(box, [this, e] { txtKaijo_LostFocus(e); });
    // A blank releases no node.
    NameNumberBox(box, [this, e] { return "要素" + S(lblElemNo[static_cast<size_t>(e)]->text()) + " 拘束を解除する節点"; });
    TakeBlankAsNoEntry(box);
  }
  connect(txtFontSize, &QLineEdit::textChanged, this, [this] { txtFontSize_Change(); });
  OnKeyPress(txtFontSize, [this](int& k) { txtFontSize_KeyPress(k); });
  SelectAllOnFocus(txtFontSize);
  // A blank leaves the picture its own size of letters.
  NameNumberBox(txtFontSize, "表示フォントサイズ");
  TakeBlankAsNoEntry(txtFontSize);
}

// ---- layers ----------------------------------------------------------------------------

void Link::txtLayName_Change(int index) {
  // The name is the layer's as typed: a save, the settings, the import and
  // the outputs all take it from the model.
  const std::string name = Text(txtLayName[static_cast<size_t>(index)]);
  RenameLayer(Model, index + 1, name);
  RecordUndo(kItemLayerName, UndoOldText, name, index);
}

void Link::txtLayName_KeyPress(int index, int&) { UndoOldText = Text(txtLayName[static_cast<size_t>(index)]); }

void Link::txtLayColor_Change(int component, int index) {
  QLineEdit* box = ColourBoxes(component)[static_cast<size_t>(index)];
  const std::string text = Text(box);
  if (Val(text) > kColourPartMost) {
    box->setText(QString::number(kColourPartMost));  // runs this handler again
    return;
  }
  // A blank is no number: the layer keeps the colour it had before the edit
  // until the box holds one, and leaving the box says so.
  ImportLayer& layer = Model.Layers[static_cast<size_t>(index)];
  int& value = component == 0 ? layer.R : component == 1 ? layer.G : layer.B;
  value = static_cast<int>(RowEditorValue(box));
  shpLayColor[static_cast<size_t>(index)]->setStyleSheet(
      QString("background-color: rgb(%1,%2,%3);").arg(layer.R).arg(layer.G).arg(layer.B));
  DrawStepResult();
  RecordUndo(kItemLayerR + component, UndoOldText, text, index);
}

void Link::txtLayColor_KeyPress(int component, int index, int& KeyAscii) {
  QLineEdit* box = ColourBoxes(component)[static_cast<size_t>(index)];
  const std::string text = Text(box);
  UndoOldText = text;
  if (TakeNumberPaste(box, KeyAscii, 0, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 0, st_.StartUp.KeyLimit);
}

void Link::cmbLayK_Click(int index) {
  QComboBox* box = cmbLayK[static_cast<size_t>(index)];
  if (box->currentIndex() < 0) return;
  ImportLayer& layer = Model.Layers[static_cast<size_t>(index)];
  const std::string old = std::to_string(layer.MoveBaseNode);
  layer.MoveBaseNode = static_cast<int>(Val(S(box->currentText())));
  RecordUndo(kItemBaseNode, old, std::to_string(layer.MoveBaseNode), index);
}

void Link::ChkLaySet_Click() {
  const bool on = ChkLaySet->isChecked();
  RecordUndo(kItemLaySetBox, on ? "0" : "1", on ? "1" : "0", 1);
}

void Link::txtFontSize_KeyPress(int& KeyAscii) {
  if (TakeNumberPaste(txtFontSize, KeyAscii, 0, st_.StartUp.KeyLimit)) return;
  KeyAscii = FilterBoxKey(txtFontSize, KeyAscii, 0, st_.StartUp.KeyLimit);
}

// ---- nodes -----------------------------------------------------------------------------

void Link::txtNode_Change(int axis, int row) {
  QLineEdit* box = (axis == 0 ? txtNodeX : txtNodeY)[static_cast<size_t>(row)];
  const std::string text = Text(box);
  const int node = NodePageStart + row;
  if (node < 1 || node > Model.NodeCount()) return;
  LinkNode& n = Model.Nodes[static_cast<size_t>(node - 1)];
  // A blank, a sign or a point alone is no number: the node stands where it
  // stood before the edit until the box holds one, and leaving the box says so.
  (axis == 0 ? n.X : n.Y) = RowEditorValue(box);
  ResultState = 0;
  DataChanged = 1;
  DrawLinkModel();
  RecordUndo(axis == 0 ? kItemNodeX : kItemNodeY, UndoOldText, text, node - 1);
}

void Link::txtNode_KeyPress(int axis, int row, int& KeyAscii) {
  QLineEdit* box = (axis == 0 ? txtNodeX : txtNodeY)[static_cast<size_t>(row)];
  if (TakeNumberPaste(box, KeyAscii, 3, st_.StartUp.KeyLimit, &UndoOldText)) return;
  KeyAscii = FilterBoxKey(box, KeyAscii, 3, st_.StartUp.KeyLimit);
  UndoOldText = Text(box);
}

void Link::btnNodePage_Click(int index) {
  const int old = NodePage();
  ShowNodePage(old + (index == 1 ? 1 : -1));
  RecordUndo(kItemNodePage, std::to_string(old), std::to_string(NodePage()), 1);
}

// The boxes of the rows shown write their shown numbers back into their
// nodes through their change handlers; rows past the last node are hidden.
void Link::ShowNodePage(int page) {
  const int lastPage = std::max(1, (Model.NodeCount() + kNodeRows - 1) / kNodeRows);
  DrawSuspended = 1;
  const QScopedValueRollback<int> quiet(UndoRecording(), 0);
  NodePageStart = (std::clamp(page, 1, lastPage) - 1) * kNodeRows + 1;
  for (int r = 0; r < kNodeRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    const int node = NodePageStart + r;
    const bool shown = node <= Model.NodeCount();
    lblNodeNo[i]->setVisible(shown);
    BtnGetSunpouX[i]->setVisible(shown);
    BtnGetSunpouY[i]->setVisible(shown);
    txtNodeX[i]->setVisible(shown);
    txtNodeY[i]->setVisible(shown);
    chkTrace[i]->setVisible(shown);
    if (!shown) continue;
    const LinkNode n = Model.Nodes[static_cast<size_t>(node - 1)];
    lblNodeNo[i]->setText(QString::number(node));
    HoldRowValue(txtNodeX[i], n.X);
    HoldRowValue(txtNodeY[i], n.Y);
    txtNodeX[i]->setText(Q(NumberText(n.X)));
    txtNodeY[i]->setText(Q(NumberText(n.Y)));
    chkTrace[i]->setChecked(n.Trace != 0);
  }
  btnNodePage[0]->setEnabled(NodePageStart > 1);
  btnNodePage[1]->setEnabled(Model.NodeCount() >= NodePageStart + kNodeRows);
  // A page change ends any hold of the drawing: the import's hold ends here
  // even where the drawing gives no link element.
  DrawSuspended = 0;
}

// ---- release nodes -----------------------------------------------------------------------

void Link::txtKaijo_Change(int index) {
  DataChanged = 1;
  RecordUndo(kItemRelease, UndoOldText, Text(txtKaijo[static_cast<size_t>(index)]), index);
}

void Link::txtKaijo_KeyPress(int index, int& KeyAscii) {
  // A node number: no more than the files read as one.
  RangedBoxKeyPress(txtKaijo[static_cast<size_t>(index)], KeyAscii, 0, kReleaseNodeRange.Most, st_.StartUp.KeyLimit,
                    UndoOldText);
}

void Link::txtKaijo_LostFocus(int index) {
  QLineEdit* box = txtKaijo[static_cast<size_t>(index)];
  const std::string text = Text(box);
  if (text.empty()) return;
  const double value = Val(text);
  const bool member = index < Elements.Count() &&
                      std::any_of(Elements.Members[static_cast<size_t>(index)].begin(),
                                  Elements.Members[static_cast<size_t>(index)].end(),
                                  [&](int node) { return node == value; });
  if (!member) box->setText("");
}

}  // namespace zel::linkage
