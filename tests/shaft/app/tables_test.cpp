// The shaft window's tables, node commands, material and units, the
// calculation and the settings dialogs, driven through their handlers.
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "common/files.h"
#include "common/format.h"
#include "common/ui/picture_box.h"
#include "platform/qt_app.h"
#include "shaft/files/shaft_data_file.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/save_and_read_back.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_app;

namespace {

double CellValue(FlexGrid* g, int r, int c) { return Val(g->TextMatrix(r, c)); }

// Whether row `row` of `grid` shows whole.
bool RowShown(FlexGrid* grid, int row) {
  return grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(row, 1)));
}

// The mouse wheel turned over `grid`, `notches` towards the user (down the
// table) or away from the user where negative.
void TurnWheelOver(FlexGrid* grid, int notches) {
  testing_window::Wheel(grid->viewport(), QPoint(20, 10), -120 * notches);
}

}  // namespace

class ShaftWindowTablesTest : public QObject {
  Q_OBJECT

  Rig* rig_ = nullptr;
  Jiku* w_ = nullptr;

  void Fresh() {
    delete rig_;
    rig_ = new Rig;
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    w_->show();
  }

  // Nodes at the given X, supports at both ends.
  void Nodes(std::initializer_list<double> xs) {
    int i = 0;
    const int n = static_cast<int>(xs.size());
    for (double x : xs) {
      ++i;
      rig_->AddNode(x, i == 1 || i == n ? "支持" : "自由");
    }
  }

  // Two nodes, the element tab shown in the active window and "任意"
  // chosen by key; `before` is the table's material shown until then.
  bool FreeEntryChosen(int& before) {
    Fresh();
    Nodes({0, 100});
    w_->BtnNodeCmd_Click(4);
    w_->TabMain->setCurrentIndex(1);
    if (!testing_window::ActivateWindowOf(w_->TxtYang)) return false;
    before = w_->ComboZai->currentIndex();
    w_->ComboZai->setFocus();
    QTest::keyClick(w_->ComboZai, Qt::Key_End);
    return w_->ComboZai->currentText() == Q("任意");
  }

  // The data saved as `name`, the table's first material chosen over it,
  // and the file opened again.
  void SavedAndReadBack(const std::string& name) {
    testing_window::SaveChangeAndReadBack(*rig_, name, w_->BtnSave, w_->BtnRead, [this] {
      w_->ComboZai->setFocus();
      QTest::keyClick(w_->ComboZai, Qt::Key_Home);
    });
  }

  std::vector<double> Xs() const {
    std::vector<double> v;
    for (int i = 1; i <= w_->Model.NodeCount; ++i) v.push_back(w_->Model.NodeX[static_cast<size_t>(i)]);
    return v;
  }

  // The node rows as the model holds them, and the element rows.
  struct NodeRowValues {
    double x, f, d, m, t;
    std::string support;
    bool operator==(const NodeRowValues&) const = default;
  };
  std::vector<NodeRowValues> NodeRows() const {
    std::vector<NodeRowValues> rows;
    const ShaftModel& m = w_->Model;
    for (size_t i = 1; i <= static_cast<size_t>(m.NodeCount); ++i) {
      rows.push_back({m.NodeX[i], m.LoadF[i], m.LoadD[i], m.LoadM[i], m.LoadT[i], m.NodeSupport[i]});
    }
    return rows;
  }
  std::vector<std::array<double, 3>> ElemRows() const {
    std::vector<std::array<double, 3>> rows;
    const ShaftModel& m = w_->Model;
    for (size_t i = 1; i + 1 <= static_cast<size_t>(m.NodeCount); ++i) rows.push_back({m.DiaOut[i], m.DiaIn[i], m.LoadE[i]});
    return rows;
  }
  // The sample grown to 15 nodes by 追加, each new node's X typed, then
  // 更新: more rows than the node table shows at once.
  void FifteenNodes() {
    OpenSample("段付き中空軸.Z8JK");
    for (int x = 300; w_->Model.NodeCount < 15; x += 40) {
      testing_window::Click(w_->BtnNodeCmd[0]);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), QString::number(x));
    }
    testing_window::Click(w_->BtnNodeCmd[4]);
  }

  // The node the grid shows chosen: the row the open editors stand on, 0
  // while they are closed.
  int ShownChosenNode() const {
    if (!w_->TxtPos->isVisible()) return 0;
    for (int r = 0; r < w_->GridNode->Rows(); ++r) {
      if (w_->GridNode->RowTopInParent(r) == w_->TxtPos->y()) return r + 1;
    }
    return -1;
  }

 private slots:
  void cleanup() {
    delete rig_;
    rig_ = nullptr;
    w_ = nullptr;
  }

  void addOnAnEmptyTableMakesNodeOne() {
    Fresh();
    w_->BtnNodeCmd_Click(0);
    QCOMPARE(w_->Model.NodeCount, 1);
    QCOMPARE(w_->Model.NodeX[1], 0.0);
    QCOMPARE(w_->Model.NodeSupport[1], std::string("自由"));
    QCOMPARE(w_->CurNodeRow, 1);
    QVERIFY(!w_->TxtPos->isHidden());
    QCOMPARE(w_->LblNodeCnt->text(), Q("1"));
    QCOMPARE(w_->Undo.UndoList(w_->Undo.UndoCount()).Old, std::string("ADD"));
    QCOMPARE(w_->Undo.UndoList(w_->Undo.UndoCount()).Index, std::string("-1"));
    // Undo of the addition removes the row again.
    w_->UndoRedo('U');
    QCOMPARE(w_->Model.NodeCount, 0);
    QVERIFY(w_->TxtPos->isHidden());
    QCOMPARE(w_->CurNodeRow, 0);
  }

  void addCopiesTheEditedRowAndFixedMovesToTheLast() {
    Fresh();
    Nodes({0, 100, 200});
    w_->ComboSup->setCurrentIndex(w_->ComboSup->findText(Q("固定")));
    QCOMPARE(w_->Model.NodeSupport[3], std::string("固定"));
    w_->BtnNodeCmd_Click(0);
    QCOMPARE(w_->Model.NodeCount, 4);
    QCOMPARE(w_->Model.NodeSupport[4], std::string("固定"));
    QCOMPARE(w_->Model.NodeSupport[3], std::string("支持"));
    QCOMPARE(w_->Model.NodeX[4], 200.0);
    // Add on row 2 of 4 copies row 2; Update removes the copy with one message.
    rig_->OpenNode(2);
    w_->BtnNodeCmd_Click(0);
    QCOMPARE(w_->Model.NodeX[5], 100.0);
    w_->BtnNodeCmd_Click(4);
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200}));
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("Ｘ座標が同じ節点が見つかりました。この節点を削除します."));
    QVERIFY(w_->TxtPos->isHidden());
    QCOMPARE(w_->CurNodeRow, 0);
  }

  void insertTakesTheMiddleXAndKeepsTheRowValues() {
    Fresh();
    Nodes({0, 100, 200, 300});
    w_->BtnNodeCmd_Click(4);
    for (int e = 1; e <= 3; ++e) rig_->SetDiameters(e, 10.0 * e);
    w_->TabMain->setCurrentIndex(0);
    rig_->OpenNode(4);
    w_->TxtLoadF->setText("7");
    w_->BtnNodeCmd_Click(1);
    QCOMPARE(w_->Model.NodeCount, 5);
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200, 250, 300}));
    QCOMPARE(w_->Model.LoadF[4], 7.0);
    QCOMPARE(w_->Model.LoadF[5], 7.0);
    QCOMPARE(w_->Model.NodeSupport[4], std::string("支持"));
    QCOMPARE(w_->Model.DiaOut[4], 0.0);
    QCOMPARE(w_->Model.DiaOut[3], 30.0);
    QCOMPARE(w_->GridNode->TextMatrix(3, 1), std::string(" 250"));
    // The section of the moved element follows its diameters.
    const ShaftModel m = w_->Model;
    ShaftModel check = m;
    CalcSectionProperties(check, 3);
    QCOMPARE(m.SecA[3], check.SecA[3]);
    // Insert on row 1 leaves two rows at X 0; Update removes the later.
    rig_->OpenNode(1);
    w_->BtnNodeCmd_Click(1);
    QCOMPARE(w_->Model.NodeX[1], 0.0);
    QCOMPARE(w_->Model.NodeX[2], 0.0);
    w_->BtnNodeCmd_Click(4);
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200, 250, 300}));
  }

  void nodeLimitOf99() {
    Fresh();
    w_->Model.NodeCount = 98;
    for (int i = 1; i <= 98; ++i) w_->Model.NodeX[static_cast<size_t>(i)] = i;
    w_->ShowData();
    w_->BtnNodeCmd_Click(0);
    QCOMPARE(w_->Model.NodeCount, 99);
    for (const auto& [index, title] : {std::pair{0, "節点追加"}, std::pair{1, "節点挿入"}}) {
      rig_->OpenNode(5);
      const int undoBefore = w_->Undo.UndoCount();
      w_->BtnNodeCmd_Click(index);
      QCOMPARE(w_->Model.NodeCount, 99);
      QCOMPARE(w_->Undo.UndoCount(), undoBefore);
      const auto m = rig_->fake->LastMessage();
      QCOMPARE(m.prompt, std::string("これ以上節点数は増やせません"));
      QCOMPARE(m.title, std::string(title));
      QCOMPARE(m.style, static_cast<int>(vbExclamation));
    }
    w_->BtnNodeCmd_Click(2);
    QCOMPARE(w_->Model.NodeCount, 98);
  }

  void deleteAndRestore() {
    Fresh();
    Nodes({0, 100, 200, 300, 400});
    w_->BtnNodeCmd_Click(4);
    for (int e = 1; e <= 4; ++e) rig_->SetDiameters(e, 20.0 + e);
    w_->TabMain->setCurrentIndex(0);
    const ShaftModel before = w_->Model;
    // Delete a middle row: the editors stay on the row that moved up.
    rig_->OpenNode(2);
    w_->BtnNodeCmd_Click(2);
    QCOMPARE(Xs(), (std::vector<double>{0, 200, 300, 400}));
    QCOMPARE(w_->CurNodeRow, 2);
    QCOMPARE(w_->TxtPos->text(), Q("200"));
    QVERIFY(w_->BtnNodeCmd[3]->isEnabled());
    // Delete the last row: the editors go to the new last row.
    rig_->OpenNode(4);
    w_->BtnNodeCmd_Click(2);
    QCOMPARE(w_->CurNodeRow, 3);
    QCOMPARE(w_->TxtPos->text(), Q("300"));
    // Two restores give back the table with matching sections.
    w_->BtnNodeCmd_Click(3);
    w_->BtnNodeCmd_Click(3);
    QVERIFY(!w_->BtnNodeCmd[3]->isEnabled());
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200, 300, 400}));
    for (size_t i = 1; i <= 4; ++i) {
      QCOMPARE(w_->Model.DiaOut[i], before.DiaOut[i]);
      QCOMPARE(w_->Model.SecZ[i], before.SecZ[i]);
    }
    // After a delete, Add empties the stack: Restore then does nothing.
    rig_->OpenNode(3);
    w_->BtnNodeCmd_Click(2);
    w_->BtnNodeCmd_Click(0);
    QVERIFY(!w_->BtnNodeCmd[3]->isEnabled());
    QCOMPARE(w_->DelCount(), 0);
    const int n = w_->Model.NodeCount;
    w_->BtnNodeCmd_Click(3);
    QCOMPARE(w_->Model.NodeCount, n);
  }

  void deleteOfTheOnlyNodeAndUndoOfADelete() {
    Fresh();
    w_->BtnNodeCmd_Click(0);
    w_->BtnNodeCmd_Click(2);
    QCOMPARE(w_->Model.NodeCount, 0);
    QCOMPARE(w_->CurNodeRow, 0);
    QVERIFY(w_->TxtPos->isHidden());
    // Undo of the delete restores the row; it cannot be redone.
    w_->UndoRedo('U');
    QCOMPARE(w_->Model.NodeCount, 1);
    QCOMPARE(w_->Undo.RedoCount(), 0);
  }

  // A sample's middle node deleted, then a row added or inserted: each
  // press of undo gives back exactly the rows before its step, the deleted
  // row with its element, and a save writes them.
  void undoOfADeleteAfterAnAddGivesBackTheDeletedRow() {
    const struct {
      const char* what;
      int command;  // BtnNodeCmd
    } cases[] = {{"add", 0}, {"insert", 1}};
    for (const auto& c : cases) {
      qInfo() << c.what;
      Fresh();
      rig_->Ship({"Sample/片持ち軸.Z8JK", "cantilever.Z8JK"});
      rig_->fake->fileAnswers = {rig_->app + "cantilever.Z8JK"};
      testing_window::Click(w_->BtnRead);
      QCOMPARE(w_->Model.NodeCount, 3);
      const ShaftModel read = w_->Model;
      QVERIFY(testing_window::ActivateWindowOf(w_->GridNode));
      QTest::mouseClick(w_->GridNode->viewport(), Qt::LeftButton, {},
                        w_->GridNode->visualRect(w_->GridNode->model()->index(1, 1)).center());
      QCOMPARE(w_->CurNodeRow, 2);
      testing_window::Click(w_->BtnNodeCmd[2]);
      QCOMPARE(Xs(), (std::vector<double>{0, 200}));
      const ShaftModel deleted = w_->Model;
      testing_window::Click(w_->BtnNodeCmd[static_cast<size_t>(c.command)]);
      QCOMPARE(w_->Model.NodeCount, 3);

      const auto sameRows = [this](const ShaftModel& m) {
        if (w_->Model.NodeCount != m.NodeCount) return false;
        for (size_t i = 1; i <= static_cast<size_t>(m.NodeCount); ++i) {
          const ShaftModel& w = w_->Model;
          if (w.NodeX[i] != m.NodeX[i] || w.NodeSupport[i] != m.NodeSupport[i] || w.LoadF[i] != m.LoadF[i] ||
              w.LoadD[i] != m.LoadD[i] || w.LoadM[i] != m.LoadM[i] || w.LoadT[i] != m.LoadT[i]) {
            return false;
          }
          if (i < static_cast<size_t>(m.NodeCount) &&
              (w.DiaOut[i] != m.DiaOut[i] || w.DiaIn[i] != m.DiaIn[i] || w.LoadE[i] != m.LoadE[i])) {
            return false;
          }
        }
        return true;
      };
      testing_window::Click(w_->BtnUndoRedo[0]);
      QVERIFY(sameRows(deleted));
      testing_window::Click(w_->BtnUndoRedo[0]);
      QVERIFY(sameRows(read));
      QCOMPARE(w_->GridNode->TextMatrix(1, 2), std::string("自由"));

      const std::string path = rig_->app + "again.Z8JK";
      rig_->fake->fileAnswers = {path};
      testing_window::Click(w_->BtnSave);
      rig_->fake->msgAnswers = {vbOK};
      w_->BtnNew_Click();
      rig_->fake->fileAnswers = {path};
      testing_window::Click(w_->BtnRead);
      QVERIFY(sameRows(read));
    }
  }

  void undoStepsFollowTheirNodesThroughDelete() {
    Fresh();
    Nodes({0, 100, 200});
    // Each step's old text is the "0" the editor showed, as its key records it.
    rig_->OpenNode(3, 3);
    w_->EditOldText = "0";
    w_->TxtLoadF->setText("30");  // a step of node 3
    rig_->OpenNode(2, 3);
    w_->EditOldText = "0";
    w_->TxtLoadF->setText("20");  // a step of node 2
    rig_->OpenNode(1);
    w_->BtnNodeCmd_Click(2);      // node 1 goes: node 3 becomes node 2
    w_->BtnNodeCmd_Click(4);
    QCOMPARE(Xs(), (std::vector<double>{100, 200}));
    w_->UndoRedo('U');  // the delete
    w_->UndoRedo('U');  // the load of the former node 2
    QCOMPARE(w_->Model.LoadF[2], 0.0);
    QCOMPARE(w_->Model.LoadF[3], 30.0);
    w_->UndoRedo('U');  // the load of the former node 3
    QCOMPARE(w_->Model.LoadF[2], 0.0);
  }

  // Typing a node's X key by key, as the editor records it.
  void TypeX(const std::string& text) {
    for (size_t n = 1; n <= text.size(); ++n) {
      int key = text[n - 1];
      w_->SignedEditor_KeyPress(w_->TxtPos, key);
      w_->TxtPos->setText(Q(text.substr(0, n)));
    }
  }

  void undoOfTheEqualXMergeBringsBothNodesBack() {
    Fresh();
    Nodes({0, 60, 120, 180, 240});
    rig_->OpenNode(4, 6);
    w_->TxtLoadT->setText("50");
    rig_->OpenNode(5, 3);
    w_->TxtLoadF->setText("7");
    rig_->OpenNode(4);
    w_->TxtPos->selectAll();
    TypeX("120");
    w_->BtnNodeCmd_Click(4);  // 更新: node 4 goes, node 5 moves up
    QCOMPARE(Xs(), (std::vector<double>{0, 60, 120, 240}));
    QCOMPARE(w_->Model.LoadF[4], 7.0);

    // One undo brings back both nodes with their loads and supports.
    w_->BtnUndoRedo_Click(0);
    QCOMPARE(Xs(), (std::vector<double>{0, 60, 120, 120, 240}));
    QCOMPARE(w_->Model.LoadT[4], 50.0);
    QCOMPARE(w_->Model.LoadF[5], 7.0);
    QCOMPARE(w_->Model.NodeSupport[5], std::string("支持"));
    QCOMPARE(w_->GridNode->Rows(), 5);
    // The typing before it is undone on node 4, not on the node after it.
    w_->BtnUndoRedo_Click(0);
    QCOMPARE(Xs(), (std::vector<double>{0, 60, 120, 12, 240}));
    // Redo gives back the typed X, then the merge.
    w_->BtnUndoRedo_Click(1);
    QCOMPARE(Xs(), (std::vector<double>{0, 60, 120, 120, 240}));
    w_->BtnUndoRedo_Click(1);
    QCOMPARE(Xs(), (std::vector<double>{0, 60, 120, 240}));
    QCOMPARE(w_->Model.LoadF[4], 7.0);
    QCOMPARE(w_->Model.NodeSupport[4], std::string("支持"));
  }

  void restoreAfterTheMergeStaysInTheTable() {
    Fresh();
    Nodes({0, 100, 200, 300, 400});
    rig_->OpenNode(5);
    w_->BtnNodeCmd_Click(2);  // the last row goes onto the stack
    rig_->OpenNode(4);
    w_->TxtPos->setText("200");
    w_->BtnNodeCmd_Click(4);  // 更新 removes node 4
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200}));
    w_->BtnNodeCmd_Click(3);
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 200, 400}));
    QCOMPARE(w_->GridNode->Rows(), 4);
    QCOMPARE(w_->GridNode->TextMatrix(3, 1), std::string(" 400"));
    QCOMPARE(w_->CurNodeRow, 4);
  }

  void updateSortsWithoutMessage() {
    Fresh();
    Nodes({0, 300, 100});
    const size_t messages = rig_->fake->messages.size();
    w_->BtnNodeCmd_Click(4);
    QCOMPARE(Xs(), (std::vector<double>{0, 100, 300}));
    QCOMPARE(rig_->fake->messages.size(), messages);
  }

  // The signed row editors (load, position): a minus sign typed in front
  // only, so "10-20" key by key is refused at its minus; a paste only as one
  // number, so "10-20", a sign, a point or a blank cell keep the editor.
  void signedEditorsTakeOneNumber() {
    Fresh();
    Nodes({0, 100, 200});
    rig_->OpenNode(2, 3);
    QLineEdit* box = w_->TxtLoadF;
    QVERIFY(box->isVisible());
    QVERIFY(testing_window::ActivateWindowOf(box));
    testing_window::ClickAndRetype(box, QStringLiteral("10-20"));
    QCOMPARE(box->text(), QStringLiteral("1020"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, '-');
    QCOMPARE(box->text(), QStringLiteral("-1020"));
    const std::string failed = testing_window::CheckPasteRule(
        box, QStringLiteral("-7"), {"10-20", "12-34-56", "5-", "-", ".", " ", "\r\n"}, "-2.5", *rig_->fake);
    QVERIFY2(failed.empty(), failed.c_str());
  }

  void rowEditors() {
    Fresh();
    Nodes({0, 100, 200});
    // The support list offers "固定" only on the last row; a "固定" on
    // another row is committed and shown as "支持".
    rig_->OpenNode(3, 2);
    QCOMPARE(w_->ComboSup->count(), 3);
    w_->ComboSup->setCurrentIndex(2);
    rig_->OpenNode(2, 2);
    QCOMPARE(w_->ComboSup->count(), 2);
    QCOMPARE(w_->Model.NodeSupport[3], std::string("固定"));
    w_->CommitNodeRow(0);
    w_->Model.NodeSupport[2] = "固定";
    rig_->OpenNode(2);
    QCOMPARE(w_->ComboSup->currentText(), Q("支持"));
    // Enter in the torque box moves to the next row, from the last to the first.
    rig_->OpenNode(3, 6);
    int key = 13;
    w_->SignedEditor_KeyPress(w_->TxtLoadT, key);
    QCOMPARE(key, 0);
    QCOMPARE(w_->CurNodeRow, 1);
    QCOMPARE(w_->GridNode->Col(), 1);
    QCOMPARE(rig_->fake->beeps, 0);
    // "-" over a selected leading "-" is accepted; at the end it is refused.
    w_->TxtLoadF->setText("-5");
    w_->TxtLoadF->selectAll();
    key = '-';
    w_->SignedEditor_KeyPress(w_->TxtLoadF, key);
    QCOMPARE(key, static_cast<int>('-'));
    w_->TxtLoadF->deselect();
    key = '-';
    w_->SignedEditor_KeyPress(w_->TxtLoadF, key);
    QCOMPARE(key, 0);
    QCOMPARE(rig_->fake->beeps, 1);
    // An inner diameter above the outer one becomes the outer one.
    rig_->SetDiameters(1, 0);
    w_->TxtDiaIn->setText("3");
    QCOMPARE(w_->TxtDiaIn->text(), Q("0"));
    QCOMPARE(w_->Model.DiaIn[1], w_->Model.DiaOut[1]);
    // Section properties of a committed element row.
    w_->TxtDiaOut->setText("50");
    w_->TxtDiaIn->setText("30");
    w_->CommitElementRow(0);
    QVERIFY(std::fabs(w_->Model.SecA[1] - 1256.637061) < 1e-6);
    QVERIFY(std::fabs(w_->Model.SecZp[1] - 21362.83004) < 1e-5);
    QCOMPARE(w_->GridElem->TextMatrix(0, 5), std::string(" 1256.637"));
  }

  // Every number editor of both tables, emptied with Ctrl+A and BackSpace
  // (also after a digit typed first) and left with a blank or a sign or a
  // point alone for another row: the row stands at its value from before the
  // edit while the keys go and after the move, the message names the field,
  // and a save writes that value. Undone back to the emptied editor, the
  // row stands there too.
  void aBlankOrALoneSignKeepsTheRowsValue() {
    Fresh();
    Nodes({0, 100, 200, 300});
    for (int n = 1; n <= 4; ++n) {
      rig_->OpenNode(n);
      w_->TxtLoadF->setText(QString::number(10 * n));
      w_->TxtLoadD->setText(QString::number(-2 * n));
      w_->TxtLoadM->setText(QString::number(3 * n));
      w_->TxtLoadT->setText(QString::number(4 * n));
    }
    w_->CommitNodeRow(0);
    for (int e = 1; e <= 3; ++e) {
      rig_->SetDiameters(e, 50 - e, 20 + e);
      w_->TxtLoadE->setText(QString::number(5 * e));
    }
    w_->CommitElementRow(0);
    const ShaftModel before = w_->Model;

    struct Editor {
      QLineEdit* Jiku::*box;
      FlexGrid* Jiku::*grid;
      int tab;
      int col;
      ShaftModel::PerIndex<double> ShaftModel::*values;
      const char* caption;  // of row 2
    } editors[] = {
        {&Jiku::TxtPos, &Jiku::GridNode, 0, 1, &ShaftModel::NodeX, "節点2 Ｘ座標"},
        {&Jiku::TxtLoadF, &Jiku::GridNode, 0, 3, &ShaftModel::LoadF, "節点2 集中荷重"},
        {&Jiku::TxtLoadD, &Jiku::GridNode, 0, 4, &ShaftModel::LoadD, "節点2 分布荷重"},
        {&Jiku::TxtLoadM, &Jiku::GridNode, 0, 5, &ShaftModel::LoadM, "節点2 曲げﾓｰﾒﾝﾄ荷重"},
        {&Jiku::TxtLoadT, &Jiku::GridNode, 0, 6, &ShaftModel::LoadT, "節点2 ねじりﾓｰﾒﾝﾄ荷重"},
        {&Jiku::TxtDiaOut, &Jiku::GridElem, 1, 2, &ShaftModel::DiaOut, "要素2 軸外径"},
        {&Jiku::TxtDiaIn, &Jiku::GridElem, 1, 3, &ShaftModel::DiaIn, "要素2 軸内径"},
        {&Jiku::TxtLoadE, &Jiku::GridElem, 1, 4, &ShaftModel::LoadE, "要素2 節点間等分布荷重"},
    };
    // Typed after Ctrl+A, what is typed first and BackSpace; a key the
    // editor refuses ("-" in a diameter, "+" anywhere) leaves the blank.
    const char* const typedFirst[] = {"", "7"};
    const char* const typed[] = {"", "-", ".", "-.", "+"};
    for (const Editor& e : editors) {
      w_->TabMain->setCurrentIndex(e.tab);
      FlexGrid* grid = w_->*e.grid;
      QVERIFY(testing_window::ActivateWindowOf(grid));
      const auto click = [grid, &e](int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, e.col)).center());
      };
      QLineEdit* box = w_->*e.box;
      for (const char* first : typedFirst) for (const char* keys : typed) {
        const std::string where = std::string(e.caption) + " \"" + first + "\", BackSpace, \"" + keys + '"';
        click(1);  // row 2
        QVERIFY2(box->isVisible() && box->hasFocus(), where.c_str());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, first);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        QCOMPARE((w_->Model.*e.values)[2], (before.*e.values)[2]);
        const size_t shown = rig_->fake->messages.size();
        click(2);  // another row
        QCOMPARE(rig_->fake->messages.size(), shown + 1);
        QCOMPARE(rig_->fake->LastMessage().prompt, "「" + std::string(e.caption) + "」の値が数値ではありません．");
        QCOMPARE(rig_->fake->LastMessage().title, std::string("データチェック"));
        QVERIFY2((w_->Model.*e.values)[2] == (before.*e.values)[2], where.c_str());
        QCOMPARE(CellValue(grid, 1, e.col), (before.*e.values)[2]);
      }
      click(1);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClicks(box, "7");
      QCOMPARE((w_->Model.*e.values)[2], 7.0);
      // The undo empties the editor again (the load between the nodes, whose
      // steps hold the row's value, gives that back).
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE((w_->Model.*e.values)[2], (before.*e.values)[2]);
      click(2);
      QCOMPARE((w_->Model.*e.values)[2], (before.*e.values)[2]);
    }
    // A row added while the editor holds no number copies the row's kept value.
    w_->TabMain->setCurrentIndex(0);
    rig_->OpenNode(4);
    QTest::keyClick(w_->TxtPos, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w_->TxtPos, Qt::Key_Backspace);
    testing_window::Click(w_->BtnNodeCmd[0]);
    QCOMPARE(w_->Model.NodeCount, 5);
    QCOMPARE(w_->Model.NodeX[5], 300.0);
    QCOMPARE(w_->Model.NodeX[4], 300.0);
    w_->BtnNodeCmd_Click(2);  // the copy goes again

    const std::string path = rig_->app + "kept.Z8JK";
    rig_->fake->fileAnswers = {path};
    testing_window::Click(w_->BtnSave);
    QCOMPARE(rig_->fake->LastMessage().prompt, path + "にデータを保存しました．");
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnNew_Click();
    rig_->fake->fileAnswers = {path};
    w_->BtnRead_Click();
    QCOMPARE(w_->Model.NodeCount, 4);
    for (const Editor& e : editors) {
      for (size_t i = 1; i <= 4; ++i) QCOMPARE((w_->Model.*e.values)[i], (before.*e.values)[i]);
    }
  }

  // The shipped sample `name` opened with the open command, the window
  // active for clicks and keys.
  void OpenSample(const std::string& name) {
    Fresh();
    rig_->Ship({"Sample/" + name, "sample.Z8JK"});
    rig_->fake->fileAnswers = {rig_->app + "sample.Z8JK"};
    testing_window::Click(w_->BtnRead);
    QVERIFY(testing_window::ActivateWindowOf(w_->GridNode));
  }

  static void ClickCell(FlexGrid* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, col)).center());
  }

  // A left click on the shaft picture at the shaft's X `x`, halfway up.
  void ClickPictureAt(double x) {
    const Canvas& c = w_->Pic1->canvas();
    const double across = (x - c.ScaleLeft()) / (c.ScaleRight() - c.ScaleLeft());
    QTest::mouseClick(w_->Pic1, Qt::LeftButton, {},
                      QPoint(static_cast<int>(std::lround(across * w_->Pic1->width())), w_->Pic1->height() / 2));
  }

  static void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // A row editor's edit begins anew where the program fills the box, puts a
  // step back into it by undo or redo, or moves the focus into it (Enter in
  // the box before it): emptied then and left for another row, the row keeps
  // what the box showed, not a value the undo took away or one from before
  // the typing, and a save writes it.
  void anEmptiedRowEditorKeepsWhatItShowedLast() {
    const struct {
      const char* what;
      int tab;
      FlexGrid* Jiku::*grid;
      int row, col;       // the cell typed into after Ctrl+A
      const char* typed;
      // What follows the typing, ending with the focus in `box`.
      std::function<void(Jiku&)> then;
      QLineEdit* Jiku::*box;
      int leaveRow;       // the row clicked after the box is emptied
      ShaftModel::PerIndex<double> ShaftModel::*values;
      size_t index;
      double kept;
      const char* caption;
    } cases[] = {
        {"undo", 0, &Jiku::GridNode, 2, 1, "75",
         [](Jiku& w) {
           ClickCell(w.GridNode, 4, 1);
           KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
           KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
         },
         &Jiku::TxtPos, 4, &ShaftModel::NodeX, 3, 70, "節点3 Ｘ座標"},
        {"undo and redo", 0, &Jiku::GridNode, 2, 1, "75",
         [](Jiku& w) {
           ClickCell(w.GridNode, 4, 1);
           KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
           KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
           KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
         },
         &Jiku::TxtPos, 4, &ShaftModel::NodeX, 3, 7, "節点3 Ｘ座標"},
        {"Enter", 0, &Jiku::GridNode, 2, 4, "7",
         [](Jiku& w) {
           testing_window::Click(w.TxtLoadF);
           QTest::keyClick(w.TxtLoadF, Qt::Key_Return);
         },
         &Jiku::TxtLoadD, 6, &ShaftModel::LoadD, 3, 7, "節点3 分布荷重"},
        {"Enter on the element tab", 1, &Jiku::GridElem, 0, 3, "5",
         [](Jiku& w) {
           testing_window::Click(w.TxtDiaOut);
           QTest::keyClick(w.TxtDiaOut, Qt::Key_Return);
         },
         &Jiku::TxtDiaIn, 1, &ShaftModel::DiaIn, 1, 5, "要素1 軸内径"},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("段付き中空軸.Z8JK");
      w_->TabMain->setCurrentIndex(c.tab);
      FlexGrid* grid = w_->*c.grid;
      QLineEdit* box = w_->*c.box;
      ClickCell(grid, c.row, c.col);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), c.typed);
      c.then(*w_);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
      QCOMPARE(Val(S(box->text())), c.kept);
      QCOMPARE((w_->Model.*c.values)[c.index], c.kept);

      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
      QCOMPARE((w_->Model.*c.values)[c.index], c.kept);
      ClickCell(grid, c.leaveRow, c.col);
      QCOMPARE(rig_->fake->LastMessage().prompt, "「" + std::string(c.caption) + "」の値が数値ではありません．");
      QCOMPARE((w_->Model.*c.values)[c.index], c.kept);
      QCOMPARE(CellValue(grid, static_cast<int>(c.index) - 1, c.col), c.kept);

      testing_window::SaveChangeAndReadBack(*rig_, "kept.Z8JK", w_->BtnSave, w_->BtnRead, [] {});
      QCOMPARE((w_->Model.*c.values)[c.index], c.kept);
    }
    // A paste is typed, not put: emptied after it, the row keeps the value
    // the box showed before the paste.
    OpenSample("段付き中空軸.Z8JK");
    ClickCell(w_->GridNode, 2, 1);
    rig_->fake->clipboard = "75";
    KeyToFocus(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w_->Model.NodeX[3], 75.0);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    KeyToFocus(Qt::Key_Backspace);
    QCOMPARE(w_->Model.NodeX[3], 70.0);
  }

  // A step undone, then a node's X typed and 更新 pressed, which sorts the
  // rows: the redo puts the value back on the node it was typed for, in its
  // new row, not on the row at its old number, and a save writes it there;
  // undo and redo go on through the sort. A step of a node the merge removes
  // as equal in X goes with it: the redo writes nowhere.
  void aRedoFollowsItsNodeThroughTheSort() {
    const struct {
      const char* what;
      int tab;
      int row, col;      // the cell typed into, after Ctrl+A
      const char* node2X;  // then typed as node 2's X
      ShaftModel::PerIndex<double> ShaftModel::*values;
      size_t redoneAt;   // the row the redo writes into, 0 none
    } cases[] = {
        {"a node's load", 0, 4, 3, "200", &ShaftModel::LoadF, 4},
        {"an element's diameter", 1, 4, 2, "200", &ShaftModel::DiaOut, 4},
        {"a node merged away", 0, 4, 3, "190", &ShaftModel::LoadF, 0},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("段付き中空軸.Z8JK");
      QCOMPARE(w_->Model.NodeX[5], 190.0);
      w_->TabMain->setCurrentIndex(c.tab);
      FlexGrid* grid = c.tab == 0 ? w_->GridNode : w_->GridElem;
      ClickCell(grid, c.row, c.col);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "7");
      KeyToFocus(Qt::Key_Return);
      KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
      QTabBar* bar = w_->TabMain->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
      ClickCell(w_->GridNode, 1, 1);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), c.node2X);
      KeyToFocus(Qt::Key_Return);
      testing_window::Click(w_->BtnNodeCmd[4]);
      const std::vector<double> sorted = Xs();
      QVERIFY(std::is_sorted(sorted.begin(), sorted.end()));
      const ShaftModel merged = w_->Model;

      KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
      ShaftModel expected = merged;
      if (c.redoneAt > 0) {
        QCOMPARE(w_->Model.NodeX[c.redoneAt], 190.0);
        (expected.*c.values)[c.redoneAt] = 7;
      }
      for (size_t i = 1; i <= static_cast<size_t>(expected.NodeCount); ++i) {
        QCOMPARE((w_->Model.*c.values)[i], (expected.*c.values)[i]);
      }
      if (c.redoneAt == 0) continue;
      const std::vector<double> redone((w_->Model.*c.values).begin(), (w_->Model.*c.values).begin() + 8);
      // Back through the redo and the sort to the typed X, and forward again.
      KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE((w_->Model.*c.values)[c.redoneAt], (merged.*c.values)[c.redoneAt]);
      KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(w_->Model.NodeX[2], 200.0);
      QCOMPARE(w_->Model.NodeX[5], 190.0);
      KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
      KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(Xs(), sorted);
      QCOMPARE((w_->Model.*c.values)[c.redoneAt], 7.0);
      testing_window::SaveChangeAndReadBack(*rig_, "sorted.Z8JK", w_->BtnSave, w_->BtnRead, [] {});
      QCOMPARE(Xs(), sorted);
      QCOMPARE(std::vector<double>((w_->Model.*c.values).begin(), (w_->Model.*c.values).begin() + 8), redone);
    }
  }

  // A node's X typed out of order, then a picture mode chosen: 元に戻す
  // releases the mode and takes back the typing at its first press, without
  // sorting the rows, and やり直し gives the rows back in the order the
  // window showed, however the redo is reached.
  void undoFromAPictureModeLeavesTheRowOrderAlone() {
    const struct {
      const char* what;
      int mode;        // the picture's node mode chosen after the typing
      bool redoFromMode;  // the mode chosen again before the redo
    } cases[] = {
        {"追加, then redo", 2, false},
        {"移動, then redo", 1, false},
        {"追加, and 追加 again before the redo", 2, true},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("片持ち軸.Z8JK");
      const std::vector<double> start = Xs();
      QVERIFY(start.size() >= 3);
      ClickCell(w_->GridNode, 1, 1);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "1450");
      testing_window::Click(w_->OptNodeImg[static_cast<size_t>(c.mode)]);
      const std::vector<double> typed = Xs();
      QCOMPARE(typed[1], 1450.0);
      QVERIFY(!std::is_sorted(typed.begin(), typed.end()));

      testing_window::Click(w_->BtnUndoRedo[0]);
      QVERIFY(w_->OptNodeImg[0]->isChecked());
      QVERIFY(w_->Model.NodeX[2] != 1450.0);
      QCOMPARE(w_->Model.NodeX[3], start[2]);
      while (w_->BtnUndoRedo[0]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[0]);
      QCOMPARE(Xs(), start);
      if (c.redoFromMode) testing_window::Click(w_->OptNodeImg[static_cast<size_t>(c.mode)]);
      while (w_->BtnUndoRedo[1]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[1]);
      QCOMPARE(Xs(), typed);
      for (int r = 0; r < static_cast<int>(typed.size()); ++r) {
        QCOMPARE(CellValue(w_->GridNode, r, 1), typed[static_cast<size_t>(r)]);
      }
    }
  }

  // An element's step redone while the node editors hold an X out of
  // order: the redo shows the element tab and puts the value on its
  // element; the node rows stay as they are until the user sorts them.
  void aRedoOnTheElementTabLeavesTheNodeRowsAlone() {
    OpenSample("段付き中空軸.Z8JK");
    QTabBar* bar = w_->TabMain->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ClickCell(w_->GridElem, 2, 2);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "50");
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    ClickCell(w_->GridNode, 1, 1);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "200");
    const std::vector<double> typed = Xs();
    KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
    KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w_->TabMain->currentIndex(), 1);
    QCOMPARE(Xs(), typed);
    QCOMPARE(w_->Model.NodeX[3], 70.0);
    QCOMPARE(w_->Model.DiaOut[3], 50.0);
    QCOMPARE(w_->TxtDiaOut->text(), QString("50"));
  }

  // A step made on a row, then the table scrolled so that the row is out
  // of view, above or below it: undo and redo bring the row into view with
  // the editors over it and the focus in the box of the step, its text
  // selected as after a click, so that what is typed next replaces it where
  // it shows; a save writes it there.
  void anUndoBringsItsRowIntoView() {
    const struct {
      const char* what;
      int tab;
      int row, col;      // the cell clicked
      int scrollBefore;  // wheel notches before the click
      bool deleted;      // 削除 pressed there, else "9" typed and Tab
      int scrollAfter;   // then
      QLineEdit* Jiku::*box;
    } cases[] = {
        {"node 2, scrolled down", 0, 1, 3, -5, false, 5, &Jiku::TxtLoadF},
        {"node 14, scrolled up", 0, 13, 3, 5, false, -5, &Jiku::TxtLoadF},
        {"node 14 deleted, scrolled up", 0, 13, 1, 5, true, -5, &Jiku::TxtPos},
        {"element 2, scrolled down", 1, 1, 2, -5, false, 5, &Jiku::TxtDiaOut},
        {"element 13, scrolled up", 1, 12, 4, 5, false, -5, &Jiku::TxtLoadE},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      FifteenNodes();
      w_->TabMain->setCurrentIndex(c.tab);
      FlexGrid* grid = c.tab == 0 ? w_->GridNode : w_->GridElem;
      QLineEdit* box = w_->*c.box;
      TurnWheelOver(grid, c.scrollBefore);
      QVERIFY(RowShown(grid, c.row));
      ClickCell(grid, c.row, c.col);
      const std::vector<NodeRowValues> rows = NodeRows();
      const std::vector<std::array<double, 3>> elems = ElemRows();
      if (c.deleted) {
        testing_window::Click(w_->BtnNodeCmd[2]);
      } else {
        KeyToFocus(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        KeyToFocus(Qt::Key_Tab);
      }
      TurnWheelOver(grid, c.scrollAfter);
      QVERIFY(!RowShown(grid, c.row));

      const auto editorsOnTheRow = [&](const char* after) {
        const bool shown = RowShown(grid, c.row) && box->isVisible() &&
                           box->y() == grid->RowTopInParent(c.row) && QApplication::focusWidget() == box;
        if (!shown) qWarning() << after << "row shown" << RowShown(grid, c.row) << "box at" << box->y();
        return shown;
      };
      KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(editorsOnTheRow("undo"));
      QCOMPARE(NodeRows(), rows);
      QCOMPARE(ElemRows(), elems);
      if (!c.deleted) {
        TurnWheelOver(grid, -c.scrollAfter);
        KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(editorsOnTheRow("redo"));
        QCOMPARE(Val(S(box->text())), 9.0);
      }
      QTest::keyClicks(QApplication::focusWidget(), "77");
      QVERIFY(editorsOnTheRow("typing"));
      QCOMPARE(box->text(), QString("77"));
      testing_window::SaveChangeAndReadBack(*rig_, "scrolled.Z8JK", w_->BtnSave, w_->BtnRead, [] {});
      const size_t i = static_cast<size_t>(c.row + 1);
      QCOMPARE(c.tab == 0 ? (c.col == 1 ? w_->Model.NodeX[i] : w_->Model.LoadF[i])
                          : (c.col == 2 ? w_->Model.DiaOut[i] : w_->Model.LoadE[i]),
               77.0);
    }
  }

  // Opening a row's editors shows the row's own values and changes no other
  // place: an element's inner diameter stays what it is where the element
  // opened before was given an outer diameter equal to its own, and a node
  // added to a table emptied by 削除 starts afresh (X 0, 自由, no loads),
  // not as a copy of a row deleted.
  void openingARowChangesNoOtherPlace() {
    OpenSample("段付き中空軸.Z8JK");
    w_->TabMain->setCurrentIndex(1);
    QCOMPARE(w_->Model.DiaOut[2], 45.0);
    ClickCell(w_->GridElem, 1, 3);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "42");
    ClickCell(w_->GridElem, 0, 2);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "45");
    ClickCell(w_->GridElem, 1, 2);
    QCOMPARE(w_->TxtDiaIn->text(), QString("42"));
    ClickCell(w_->GridElem, 3, 2);
    testing_window::SaveChangeAndReadBack(*rig_, "inner.Z8JK", w_->BtnSave, w_->BtnRead, [] {});
    QCOMPARE(w_->Model.DiaIn[2], 42.0);

    OpenSample("段付き中空軸.Z8JK");
    ClickCell(w_->GridNode, 6, 1);
    while (w_->Model.NodeCount > 0) testing_window::Click(w_->BtnNodeCmd[2]);
    testing_window::Click(w_->BtnNodeCmd[0]);
    QCOMPARE(NodeRows(), (std::vector<NodeRowValues>{{0, 0, 0, 0, 0, "自由"}}));
  }

  // An outer diameter typed below the inner one typed before it leaves the
  // inner one as typed (its sections are then 0): neither undo back to the
  // start and redo, nor opening the row again, nor a save and open, change
  // the inner diameter behind the user's back.
  void anInnerDiameterAboveTheOuterIsKept() {
    const struct {
      const char* what;
      std::function<void()> then;
    } cases[] = {
        {"undone to the start and redone",
         [this] {
           while (w_->BtnUndoRedo[2]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[2]);
           QCOMPARE(w_->Model.DiaIn[1], 0.0);
           while (w_->BtnUndoRedo[3]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[3]);
         }},
        {"its row left and opened again",
         [this] {
           ClickCell(w_->GridElem, 1, 2);
           ClickCell(w_->GridElem, 0, 4);
         }},
        {"saved and opened",
         [this] { testing_window::SaveChangeAndReadBack(*rig_, "bore.Z8JK", w_->BtnSave, w_->BtnRead, [] {}); }},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("歯車軸_二点支持.Z8JK");
      QTabBar* bar = w_->TabMain->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
      QCOMPARE(w_->Model.DiaIn[1], 0.0);
      ClickCell(w_->GridElem, 0, 3);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "0.793");
      ClickCell(w_->GridElem, 0, 2);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "0.5");
      QCOMPARE(w_->Model.DiaIn[1], 0.793);
      c.then();
      QCOMPARE(w_->Model.DiaOut[1], 0.5);
      QCOMPARE(w_->Model.DiaIn[1], 0.793);
      QVERIFY(ElemGridShowsTheData(c.what));
    }
  }

  // A memory slot read over new data calculates; each undo and redo after it
  // offers the outputs only while the results shown are those of the data.
  void outputsAreOfferedOnlyWithTheirResults() {
    OpenSample("段付き中空軸.Z8JK");
    testing_window::Click(w_->OptClcMemoMode[1]);
    testing_window::Click(w_->BtnClcMemoNo[10]);
    rig_->fake->msgAnswers = {vbOK};
    testing_window::Click(w_->BtnNew);
    testing_window::Click(w_->BtnNodeCmd[0]);
    testing_window::Click(w_->OptClcMemoMode[0]);
    testing_window::Click(w_->BtnClcMemoNo[10]);
    QCOMPARE(w_->Model.ResultValid, 1);
    QVERIFY(w_->BtnPrintOut->isEnabled());
    for (int undo : {2, 2, 3, 3, 2, 2}) {
      if (!w_->BtnUndoRedo[static_cast<size_t>(undo)]->isEnabled()) continue;
      testing_window::Click(w_->BtnUndoRedo[static_cast<size_t>(undo)]);
      QCOMPARE(w_->BtnPrintOut->isEnabled(), w_->Model.ResultValid != 0);
    }
  }

  // Every row of the node grid shows what the data hold, the row under the
  // open editors in the editors, and only the last row a fixed support.
  bool NodeGridShowsTheData(const char* after) const {
    const ShaftModel& m = w_->Model;
    if (w_->GridNode->Rows() != m.NodeCount) return false;
    const int open = w_->TxtPos->isVisible() ? w_->CurNodeRow : 0;
    for (int n = 1; n <= m.NodeCount; ++n) {
      const size_t i = static_cast<size_t>(n);
      const auto shown = [&](int col, QLineEdit* editor) {
        return n == open ? Val(S(editor->text())) : CellValue(w_->GridNode, n - 1, col);
      };
      const std::string support = n == open ? S(w_->ComboSup->currentText()) : w_->GridNode->TextMatrix(n - 1, 2);
      if (shown(1, w_->TxtPos) != m.NodeX[i] || support != m.NodeSupport[i] || shown(3, w_->TxtLoadF) != m.LoadF[i] ||
          shown(4, w_->TxtLoadD) != m.LoadD[i] || shown(5, w_->TxtLoadM) != m.LoadM[i] ||
          shown(6, w_->TxtLoadT) != m.LoadT[i] || (support == "固定" && n != m.NodeCount)) {
        qWarning() << after << ": node" << n << "shows" << Q(support) << "for" << Q(m.NodeSupport[i]);
        return false;
      }
    }
    return true;
  }

  // Each node command, pressed by a click with or without a row chosen,
  // and the undo of each leave the node grid showing what the data hold: the
  // row that gave its fixed support to the new last row shows its simple
  // support at once.
  void theGridsShowTheDataAfterEveryNodeCommand() {
    const struct {
      const char* what;
      int row;      // the row chosen first (a click on its X), -1 none
      int command;  // BtnNodeCmd
    } cases[] = {
        {"追加 without a row", -1, 0}, {"追加 on the last row", 2, 0}, {"追加 on the first row", 0, 0},
        {"挿入", 1, 1},                 {"削除 of the last row", 2, 2}, {"削除 of the first row", 0, 2},
        {"更新", 1, 4},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("片持ち軸.Z8JK");
      QCOMPARE(w_->Model.NodeSupport[3], std::string("固定"));
      if (c.row >= 0) ClickCell(w_->GridNode, c.row, 1);
      testing_window::Click(w_->BtnNodeCmd[static_cast<size_t>(c.command)]);
      QVERIFY(NodeGridShowsTheData(c.what));
      testing_window::Click(w_->BtnUndoRedo[0]);
      QVERIFY(NodeGridShowsTheData("undo"));
    }
    // A save after 追加 without a row writes what the grid showed.
    OpenSample("片持ち軸.Z8JK");
    testing_window::Click(w_->BtnNodeCmd[0]);
    testing_window::SaveChangeAndReadBack(*rig_, "added.Z8JK", w_->BtnSave, w_->BtnRead, [] {});
    QCOMPARE(w_->Model.NodeCount, 4);
    QCOMPARE(w_->Model.NodeSupport[3], std::string("支持"));
    QCOMPARE(w_->Model.NodeSupport[4], std::string("固定"));
    QVERIFY(NodeGridShowsTheData("read back"));
  }

  // Every row of the element grid shows what the data hold: one row per
  // element, its nodes, diameters, load and the sections of its diameters;
  // the row under the open editors in the editors.
  bool ElemGridShowsTheData(const std::string& after) const {
    const ShaftModel& m = w_->Model;
    const int elements = std::max(m.NodeCount - 1, 0);
    if (w_->GridElem->Rows() != elements) {
      qWarning() << Q(after) << ": the element grid has" << w_->GridElem->Rows() << "rows for" << elements;
      return false;
    }
    const int open = w_->TxtLoadE->isVisible() ? w_->CurElemRow : 0;
    for (int e = 1; e <= elements; ++e) {
      const size_t i = static_cast<size_t>(e);
      ShaftModel sections = m;
      CalcSectionProperties(sections, e);
      const auto shown = [&](int col, QLineEdit* editor) {
        return e == open ? Val(S(editor->text())) : CellValue(w_->GridElem, e - 1, col);
      };
      const std::vector<std::pair<double, double>> cells = {
          {CellValue(w_->GridElem, e - 1, 0), e},
          {CellValue(w_->GridElem, e - 1, 1), e + 1},
          {shown(2, w_->TxtDiaOut), m.DiaOut[i]},
          {shown(3, w_->TxtDiaIn), m.DiaIn[i]},
          {shown(4, w_->TxtLoadE), m.LoadE[i]},
          {w_->GridElem->TextMatrix(e - 1, 5) == FormatSignificantTrim(sections.SecA[i]) ? 1.0 : 0.0, 1},
          {w_->GridElem->TextMatrix(e - 1, 6) == FormatSignificantTrim(sections.SecZ[i]) ? 1.0 : 0.0, 1},
          {w_->GridElem->TextMatrix(e - 1, 7) == FormatSignificantTrim(sections.SecZp[i]) ? 1.0 : 0.0, 1},
      };
      for (size_t col = 0; col < cells.size(); ++col) {
        if (cells[col].first != cells[col].second) {
          qWarning() << Q(after) << ": element" << e << "column" << col << "shows"
                     << Q(w_->GridElem->TextMatrix(e - 1, static_cast<int>(col))) << "for"
                     << (col < 5 ? cells[col].second : 0.0);
          return false;
        }
      }
    }
    return true;
  }

  // What the user does before undoing it all, and what each undo and redo
  // then meets: a value typed into an element, row commands on the last
  // node with the equal-X tidy-up of 更新 (a whole-data step), looks at the
  // element tab (steps of their own, which undo puts back without a
  // 更新), and a memory slot read over rows deleted. After every press of
  // undo and of redo the element table shows what the picture, the
  // calculation and a save use; back at the start it shows the sample.
  void theElementTableShowsTheDataAfterEveryUndo() {
    const auto clickTab = [this](int tab) {
      QTabBar* bar = w_->TabMain->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    };
    const auto typeInto = [](FlexGrid* grid, int row, int col, const char* keys) {
      ClickCell(grid, row, col);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), keys);
    };
    const struct {
      const char* what;
      std::function<void()> steps;
    } cases[] = {
        {"an element's diameter typed",
         [&] {
           clickTab(1);
           typeInto(w_->GridElem, 5, 2, "48");
           typeInto(w_->GridElem, 5, 3, "12");
           ClickCell(w_->GridElem, 0, 4);
           clickTab(0);
         }},
        {"node 7 削除, 追加, 更新 with looks at the element tab",
         [&] {
           clickTab(1);
           clickTab(0);
           ClickCell(w_->GridNode, 6, 1);
           testing_window::Click(w_->BtnNodeCmd[2]);
           testing_window::Click(w_->BtnNodeCmd[0]);
           testing_window::Click(w_->BtnNodeCmd[4]);
           clickTab(1);
           clickTab(0);
         }},
        {"a memory slot read over rows deleted",
         [&] {
           testing_window::Click(w_->OptClcMemoMode[1]);
           testing_window::Click(w_->BtnClcMemoNo[1]);
           ClickCell(w_->GridNode, 2, 1);
           testing_window::Click(w_->BtnNodeCmd[2]);
           ClickCell(w_->GridNode, 5, 1);
           testing_window::Click(w_->BtnNodeCmd[2]);
           clickTab(1);
           clickTab(0);
           testing_window::Click(w_->OptClcMemoMode[0]);
           testing_window::Click(w_->BtnClcMemoNo[1]);
           QCOMPARE(w_->Model.NodeCount, 7);
         }},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      OpenSample("段付き中空軸.Z8JK");
      const std::vector<NodeRowValues> rows = NodeRows();
      const std::vector<std::array<double, 3>> elems = ElemRows();
      QCOMPARE(elems[5][0], 40.0);
      c.steps();
      QVERIFY(ElemGridShowsTheData("the steps"));
      // The undo and redo buttons of the tab shown.
      const auto press = [this](bool undo) {
        const size_t tab = w_->TabMain->currentIndex() == 1 ? 2 : 0;
        QPushButton* button = w_->BtnUndoRedo[tab + (undo ? 0 : 1)];
        if (!button->isEnabled()) return false;
        testing_window::Click(button);
        return true;
      };
      int undone = 0;
      for (; undone < 40 && press(true); ++undone) {
        QVERIFY(ElemGridShowsTheData(std::string(c.what) + ", undo " + std::to_string(undone + 1)));
      }
      QVERIFY(undone > 1);
      QCOMPARE(NodeRows(), rows);
      QCOMPARE(ElemRows(), elems);
      for (int redone = 1; redone < 40 && press(false); ++redone) {
        QVERIFY(ElemGridShowsTheData(std::string(c.what) + ", redo " + std::to_string(redone)));
      }
    }
  }

  // After the undo of a row command (削除, 追加, 挿入), and after a redo
  // that follows it, each command acts on the row the grid shows chosen,
  // which is the row the undo put back, and writes nothing into any other
  // row; the element table takes what is typed into the element clicked
  // and nothing else; a save writes what the tables show.
  void everyRowCommandAfterAnUndoActsOnTheChosenRow() {
    const struct {
      const char* what;
      int command;  // BtnNodeCmd pressed on node 4, then undone
      bool redo;    // a typed step undone before it is redone after
      int chosen;   // the node shown chosen then
    } undone[] = {
        {"削除", 2, false, 4}, {"追加", 0, false, 7}, {"挿入", 1, false, 4},
        {"削除 and a redo", 2, true, 2}, {"追加 and a redo", 0, true, 2}, {"挿入 and a redo", 1, true, 2},
    };
    const struct {
      const char* what;
      int command;  // BtnNodeCmd; -1 an element typed into
    } next[] = {{"追加", 0}, {"挿入", 1}, {"削除", 2}, {"更新", 4}, {"an element", -1}};
    int saved = 0;
    for (const auto& u : undone) {
      for (const auto& c : next) {
        qInfo() << u.what << "then" << c.what;
        OpenSample("段付き中空軸.Z8JK");
        std::vector<NodeRowValues> rows = NodeRows();
        std::vector<std::array<double, 3>> elems = ElemRows();
        QCOMPARE(rows[3].x, 130.0);
        QCOMPARE(rows[3].f, 8000.0);
        if (u.redo) {
          ClickCell(w_->GridNode, 1, 3);
          KeyToFocus(Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(QApplication::focusWidget(), "5");
          testing_window::Click(w_->BtnUndoRedo[0]);
          rows[1].f = 5;
        }
        ClickCell(w_->GridNode, 3, 0);
        testing_window::Click(w_->BtnNodeCmd[static_cast<size_t>(u.command)]);
        KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
        if (u.redo) KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(NodeRows(), rows);
        const int chosen = ShownChosenNode();
        QCOMPARE(chosen, u.chosen);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(u.redo ? w_->TxtLoadF : w_->TxtPos));

        if (c.command >= 0) {
          testing_window::Click(w_->BtnNodeCmd[static_cast<size_t>(c.command)]);
          // With no row chosen, 追加 copies the last row and 挿入 and 削除
          // do nothing.
          const size_t at = static_cast<size_t>(chosen > 0 ? chosen - 1 : rows.size() - 1);
          if (c.command == 0) {
            rows.push_back(rows[at]);
          } else if (chosen == 0) {
          } else if (c.command == 1) {
            NodeRowValues inserted = rows[at];
            if (at > 0) inserted.x = (rows[at].x + rows[at - 1].x) / 2;
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), inserted);
          } else if (c.command == 2) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
          }
          QCOMPARE(NodeRows(), rows);
          QCOMPARE(ElemRows().size(), rows.size() - 1);
          for (size_t e = 0; e + 1 < rows.size() && e < elems.size(); ++e) {
            if (c.command == 0 || c.command == 4) QCOMPARE(ElemRows()[e], elems[e]);
          }
        } else {
          // The element tab by a click on its tab, element 3 typed into,
          // element 1 clicked.
          QTabBar* bar = w_->TabMain->tabBar();
          QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
          QCOMPARE(w_->TabMain->currentIndex(), 1);
          ClickCell(w_->GridElem, 2, 2);
          KeyToFocus(Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(QApplication::focusWidget(), "33");
          ClickCell(w_->GridElem, 0, 3);
          elems[2][0] = 33;
          QCOMPARE(ElemRows(), elems);
          QCOMPARE(NodeRows(), rows);
        }
        const std::vector<std::array<double, 3>> shownElems = ElemRows();
        testing_window::SaveChangeAndReadBack(*rig_, "rows" + std::to_string(++saved) + ".Z8JK", w_->BtnSave,
                                              w_->BtnRead, [] {});
        QCOMPARE(NodeRows(), rows);
        QCOMPARE(ElemRows(), shownElems);
      }
    }
  }

  // A delete and its undo keep the row's own steps: undo after the delete's
  // undo takes back what was typed into the row before it, key by key, and
  // redo gives it again.
  void undoingADeleteKeepsTheRowsSteps() {
    OpenSample("片持ち軸.Z8JK");
    const double moment = w_->Model.LoadM[2];
    ClickCell(w_->GridNode, 1, 5);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "74");
    QCOMPARE(w_->Model.LoadM[2], 74.0);
    testing_window::Click(w_->BtnNodeCmd[2]);
    QCOMPARE(w_->Model.NodeCount, 2);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.NodeCount, 3);
    QCOMPARE(w_->Model.LoadM[2], 74.0);
    QCOMPARE(w_->GridNode->TextMatrix(1, 5), FormatSignificantTrim(74));
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadM[2], 7.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadM[2], moment);
    QVERIFY(!w_->BtnUndoRedo[0]->isEnabled());
    testing_window::Click(w_->BtnUndoRedo[1]);
    testing_window::Click(w_->BtnUndoRedo[1]);
    QCOMPARE(w_->Model.LoadM[2], 74.0);
    // Steps of a row deleted in the picture come back with it the same way.
    ClickCell(w_->GridNode, 1, 6);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    testing_window::Click(w_->OptNodeImg[3]);
    ClickPictureAt(w_->Model.NodeX[2]);
    QCOMPARE(w_->Model.NodeCount, 2);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.NodeCount, 3);
    QCOMPARE(w_->Model.LoadT[2], 3.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadT[2], 0.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadM[2], 7.0);
  }

  // A row deleted and brought back by 復元 is back with its steps: the
  // undo of the delete puts no second copy of it into the table, and undo
  // then takes back what was typed into the row before the delete.
  void aRowRestoredByHandKeepsItsSteps() {
    OpenSample("片持ち軸.Z8JK");
    const int count = w_->Model.NodeCount;
    const double moment = w_->Model.LoadM[2];
    ClickCell(w_->GridNode, 1, 5);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "74");
    testing_window::Click(w_->BtnNodeCmd[2]);
    QCOMPARE(w_->Model.NodeCount, count - 1);
    testing_window::Click(w_->BtnNodeCmd[3]);
    QCOMPARE(w_->Model.NodeCount, count);
    QCOMPARE(w_->Model.LoadM[2], 74.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.NodeCount, count);
    QVERIFY(NodeGridShowsTheData("the undo of the delete"));
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadM[2], 7.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QCOMPARE(w_->Model.LoadM[2], moment);
    QCOMPARE(w_->Model.NodeCount, count);
    QVERIFY(NodeGridShowsTheData("undo"));
  }

  void loadClearKeepsTorques() {
    Fresh();
    Nodes({0, 100});
    w_->TxtLoadT->setText("40");
    w_->TxtLoadM->setText("3");
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnLoadClr_Click();
    QCOMPARE(w_->Model.LoadT[2], 40.0);
    QCOMPARE(w_->Model.LoadM[2], 0.0);
    QCOMPARE(rig_->fake->LastMessage().title, std::string("荷重条件全消去"));
  }

  // A command that a question or a dialog follows refuses an open row
  // editor left without a number before it takes the row: the box is named,
  // keeps its text and the focus, and nothing is asked or changed, so that
  // an answer of キャンセル cannot leave the row changed.
  void aCommandThatAsksRefusesARowEditorWithoutANumber() {
    const struct {
      const char* what;
      std::function<void(Jiku&)> press;
    } cases[] = {
        {"計算条件・単位設定",
         [](Jiku& w) { QVERIFY(testing_window::ClickMenuItem(w.menuBar(), w.MnuConfig, w.MnuClcConfig)); }},
        {"荷重条件 全消去", [](Jiku& w) { testing_window::Click(w.BtnLoadClr); }},
        {"開く", [](Jiku& w) { testing_window::Click(w.BtnRead); }},
        {"新規", [](Jiku& w) { testing_window::Click(w.BtnNew); }},
    };
    for (const auto& c : cases) {
      OpenSample("歯車軸_二点支持.Z8JK");
      const double x = w_->Model.NodeX[4];
      const auto rows = NodeRows();
      ClickCell(w_->GridNode, 3, 1);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      KeyToFocus(Qt::Key_Delete);
      QCOMPARE(w_->TxtPos->text(), QString());
      bool dialogShown = false;
      rig_->modal = {[&dialogShown](QDialog& d) {
        dialogShown = true;
        CancelDialog()(d);
      }};
      rig_->fake->messages.clear();
      rig_->fake->msgAnswers = {vbOK, vbOK};
      c.press(*w_);
      QVERIFY2(rig_->MessageStarting("「節点4 Ｘ座標」"), c.what);
      QCOMPARE(rig_->fake->messages.size(), size_t{1});
      QVERIFY2(!dialogShown, c.what);
      QVERIFY2(w_->TxtPos->isVisible() && w_->TxtPos->text().isEmpty(), c.what);
      QVERIFY2(w_->TxtPos->hasFocus(), c.what);
      QCOMPARE(w_->Model.NodeX[4], x);
      QVERIFY2(NodeRows() == rows, c.what);
    }
  }

  // 終了 with a row editor left without a number names it before its close
  // question; a window kept by that question (キャンセル, or はい and the
  // save dialog cancelled) shows the editor as typed.
  void aWindowKeptByTheCloseQuestionKeepsARowEditorAsTyped() {
    const struct {
      const char* what;
      std::deque<int> answers;  // after the message naming the editor
    } cases[] = {{"キャンセル", {vbCancel}}, {"はい, the save cancelled", {vbYes}}};
    for (const auto& c : cases) {
      OpenSample("歯車軸_二点支持.Z8JK");
      const auto rows = NodeRows();
      ClickCell(w_->GridNode, 1, 1);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), ".");
      rig_->fake->messages.clear();
      rig_->fake->msgAnswers = {vbOK};
      rig_->fake->msgAnswers.insert(rig_->fake->msgAnswers.end(), c.answers.begin(), c.answers.end());
      rig_->fake->fileAnswers = {std::nullopt};
      QVERIFY(testing_window::ClickMenuItem(w_->menuBar(), w_->MnuFile, w_->MnuEnd));
      QVERIFY2(rig_->MessageStarting("「節点2 Ｘ座標」"), c.what);
      QVERIFY2(w_->isVisible(), c.what);
      QVERIFY2(w_->TxtPos->isVisible(), c.what);
      QCOMPARE(w_->TxtPos->text(), QString("."));
      QVERIFY2(NodeRows() == rows, c.what);
    }
  }

  // 荷重条件 全消去 is one step: undo gives back every load it cleared, the
  // steps before it then go back one by one, and redo clears them again.
  void loadClearIsOneUndoStep() {
    OpenSample("歯車軸_二点支持.Z8JK");
    const auto opened = NodeRows();
    const auto elemOpened = ElemRows();
    ClickCell(w_->GridNode, 1, 3);
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "-49");
    const auto typed = NodeRows();
    QVERIFY(typed != opened);
    rig_->fake->msgAnswers = {vbOK};
    testing_window::Click(w_->BtnLoadClr);
    const auto cleared = NodeRows();
    QCOMPARE(w_->Model.LoadF[2], 0.0);
    testing_window::Click(w_->BtnUndoRedo[0]);
    QVERIFY(NodeRows() == typed);
    QVERIFY(ElemRows() == elemOpened);
    QVERIFY(NodeGridShowsTheData("the undo of the load clear"));
    while (w_->BtnUndoRedo[0]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[0]);
    QVERIFY(NodeRows() == opened);
    while (w_->BtnUndoRedo[1]->isEnabled()) testing_window::Click(w_->BtnUndoRedo[1]);
    QVERIFY(NodeRows() == cleared);
  }

  void newDataAsksAndResets() {
    Fresh();
    w_->BtnNew_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("消去するデータがありません。"));
    Nodes({0, 100});
    rig_->fake->msgAnswers = {vbCancel};
    w_->BtnNew_Click();
    QCOMPARE(w_->Model.NodeCount, 2);
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnNew_Click();
    QCOMPARE(w_->Model.NodeCount, 0);
    QCOMPARE(w_->GridNode->Rows(), 0);
    QCOMPARE(w_->Undo.UndoCount(), 0);
    QCOMPARE(w_->ComboZai->currentText(), Q("一般構造用鋼"));
  }

  // In either unit system every unit caption and the material frame's
  // captions show whole in the program's font ("kgf/mm2" is the widest).
  void unitCaptionsShowWhole() {
    const QFont before = QApplication::font();
    QApplication::setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));  // as the program starts
    Fresh();
    std::vector<QLabel*> labels(w_->LblYangTan.begin(), w_->LblYangTan.end());
    for (QLabel* l : {w_->LblLoadTan, w_->LblDistTan[0], w_->LblDistTan[1], w_->LblMomentTan[0],
                      w_->LblMomentTan[1], w_->LblMMtan2, w_->LblMOTan2}) {
      labels.push_back(l);
    }
    for (QObject* o : w_->FrmZai->children()) {
      if (auto* l = qobject_cast<QLabel*>(o)) labels.push_back(l);
    }
    for (int system : {1, 0}) {
      w_->Model.UnitSystem = system;
      w_->ApplyUnitSystem();
      for (QLabel* l : labels) {
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        QVERIFY2(needed <= l->contentsRect().width(), qPrintable(l->text()));
      }
    }
    QApplication::setFont(before);
  }

  // The result grid's default widths show a realistic deflection whole, at
  // the start and after "カラム幅リセット".
  void defaultDeflectionColumnShowsTheValueWhole() {
    const QFont before = QApplication::font();
    QApplication::setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));
    Fresh();
    FlexGrid* g = w_->GridRes;
    g->SetRows(2);
    g->SetTextMatrix(1, 1, "-0.0179123");
    const auto needed = [g] { return g->sizeHintForIndex(g->model()->index(0, 1)).width(); };
    QVERIFY(needed() <= g->columnWidth(1));
    g->setColumnWidth(1, 20);
    w_->BtnColWid_Click(0);
    QVERIFY(needed() <= g->columnWidth(1));
    QApplication::setFont(before);
  }

  // The support list's selected entry stays readable on the yellow editor:
  // its text stands out from its background.
  void selectedSupportEntryIsReadable() {
    Fresh();
    Nodes({0, 100});
    rig_->OpenNode(1, 2);
    w_->ComboSup->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = w_->ComboSup->view();
    // The popup highlights the list's current entry.
    const QRect entry = view->visualRect(view->model()->index(w_->ComboSup->currentIndex(), 0))
                            .intersected(view->viewport()->rect());
    QVERIFY(!entry.isEmpty());
    const QImage image = view->viewport()->grab(entry).toImage();
    // The background is the commonest grey level, the text the one farthest from it.
    std::map<int, int> count;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++count[qGray(image.pixel(x, y))];
    }
    const int background =
        std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int text = background;
    for (const auto& [grey, n] : count) {
      if (std::abs(grey - background) > std::abs(text - background)) text = grey;
    }
    QVERIFY2(std::abs(text - background) >= 100, qPrintable(QString("%1 on %2").arg(text).arg(background)));
    w_->ComboSup->hidePopup();
  }

  void materialChoiceAndUnits() {
    Fresh();
    // SI: table values as they stand; a material change records one step.
    QCOMPARE(w_->TxtTuyosaM->text(), Q("400"));
    QCOMPARE(w_->TxtMitudo->text(), Q("7.85"));
    const int steps = w_->Undo.UndoCount();
    w_->ComboZai->setCurrentIndex(w_->ComboZai->findText(Q("任意")));
    QCOMPARE(w_->Undo.UndoCount(), steps + 1);
    const UndoStepRecord& r = w_->Undo.UndoList(w_->Undo.UndoCount());
    QCOMPARE(r.Item, std::string("10"));
    QCOMPARE(r.Index, std::string("0"));
    QCOMPARE(r.Old, std::string("一般構造用鋼"));
    QCOMPARE(r.New, std::string("任意"));
    // "任意" keeps the values in the now enabled boxes; a box change records nothing.
    QVERIFY(w_->TxtYang->isEnabled());
    QCOMPARE(w_->TxtYang->text(), Q("210000"));
    w_->TxtYang->setText("200000");
    QCOMPARE(w_->Undo.UndoCount(), steps + 1);
    QCOMPARE(w_->DataChanged, 1);
    w_->UndoRedo('U');
    QCOMPARE(w_->ComboZai->currentText(), Q("一般構造用鋼"));

    // Engineering units: strengths in kgf/mm2 as converted, density unchanged.
    Nodes({0, 100});
    w_->TxtLoadF->setText("98.0665");
    w_->CommitNodeRow(0);
    w_->Model.UnitSystem = 1;
    w_->ApplyUnitSystem();
    w_->ShowData();
    QCOMPARE(w_->TxtTuyosaM->text(), Q("40.7886485191171"));
    QCOMPARE(w_->TxtMitudo->text(), Q("7.85"));
    QCOMPARE(w_->LblMomentTan[1]->text(), Q("(kgf･mm)"));
    QCOMPARE(w_->LblYaTan->text(), Q("(deg)"));
    QVERIFY(std::fabs(w_->Model.LoadF[2] - 10) < 1e-12);
    QCOMPARE(w_->Model.UnitFactor, 1.0);
    // And back: every load returns to its value.
    w_->Model.UnitSystem = 0;
    w_->ApplyUnitSystem();
    QVERIFY(std::fabs(w_->Model.LoadF[2] - 98.0665) < 1e-9);
    // Applying the same system again converts nothing.
    w_->ApplyUnitSystem();
    QVERIFY(std::fabs(w_->Model.LoadF[2] - 98.0665) < 1e-9);
  }

  // The unit switch there and back gives back the material values typed
  // under "任意", small, ordinary and many-digit alike, and a table's
  // material under engineering units takes its strengths as converted: the
  // same shaft gives the same safety factors in either unit system.
  void unitSwitchKeepsTheMaterialNumbers() {
    int before = 0;
    QVERIFY(FreeEntryChosen(before));
    QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
    const char* typed[] = {"398", "0.0000012", "123456.789012345", "205000", "81000.5"};
    QLineEdit* boxes[] = {w_->TxtTuyosaM, w_->TxtTuyosaS, w_->TxtTuyosaT, w_->TxtYang, w_->TxtYoko};
    for (size_t i = 0; i < std::size(boxes); ++i) {
      boxes[i]->setFocus();
      boxes[i]->selectAll();
      QTest::keyClicks(boxes[i], typed[i]);
      QCOMPARE(boxes[i]->text(), Q(typed[i]));
    }
    w_->Model.UnitSystem = 1;
    w_->ApplyUnitSystem();
    QCOMPARE(w_->TxtTuyosaS->text(), Q("0.000000122365945557351"));  // never 0
    QCOMPARE(w_->TxtTuyosaM->text(), Q("40.5847052765215"));
    w_->Model.UnitSystem = 0;
    w_->ApplyUnitSystem();
    for (size_t i = 0; i < std::size(boxes); ++i) QCOMPARE(boxes[i]->text(), Q(typed[i]));

    // S45C 焼入焼戻し (曲げ 690 N/mm2): the same results in SI and in 工学.
    Fresh();
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "自由", 1000);
    rig_->AddNode(200, "支持");
    rig_->SetDiameters(1, 20);
    rig_->SetDiameters(2, 20);
    w_->ComboZai->setCurrentIndex(w_->ComboZai->findText(Q("炭素鋼 S45C 焼入焼戻し")));
    QCOMPARE(w_->TxtTuyosaM->text(), Q("690"));
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    const QString si = w_->LblMSafeMin->text();
    QVERIFY(!si.isEmpty());
    w_->Model.UnitSystem = 1;
    w_->ApplyUnitSystem();
    w_->ShowData();
    // Chosen again under engineering units, from the table.
    const int s45c = w_->ComboZai->currentIndex();
    w_->ComboZai->setCurrentIndex(0);
    w_->ComboZai->setCurrentIndex(s45c);
    QCOMPARE(w_->TxtTuyosaM->text(), Q("70.3604186954771"));
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    QCOMPARE(w_->LblMSafeMin->text(), si);
  }

  // A colleague's file whose material this table lacks, or holds with other
  // values, opens under "任意" with the file's own values and name, and says
  // so once; the calculation, the outputs and a save take them. Choosing a
  // material of the table ends it, and undo brings the file's material back.
  void aFilesOwnMaterialValuesAreKept() {
    const std::string name = "炭素鋼 S45C 焼入焼戻し";
    // The shipped table with the file's row holding other values.
    const std::string table = Cp932ToUtf8(ReadFileBytes(testing_paths::ShippedData("Default/MAT_JIKU.CSV")).value_or(""));
    const std::string row = name + ",S45C,210000,81000,0.3,7.85,690,398,398";
    QVERIFY(table.find(row) != std::string::npos);
    std::string otherValues = table;
    otherValues.replace(otherValues.find(row), row.size(), name + ",S45C,205000,80000,0.3,7.85,700,404,404");
    const struct {
      const char* what;
      std::string table;  // empty: the shipped table's first four lines
      std::string said;
    } cases[] = {
        {"a material the table lacks", "",
         "データの材質（" + name + "）が材質ファイル（MAT_JIKU.CSV）にありません．「任意」を選び、データの値を使います．"},
        {"a material the table holds with other values", otherValues,
         "データの材質（" + name + "）の値が材質ファイル（MAT_JIKU.CSV）と異なります：縦弾性係数 210000（材質ファイル 205000），"
         "横弾性係数 81000（材質ファイル 80000），曲げ基準強さ 690（材質ファイル 700），せん断基準強さ 398（材質ファイル 404），"
         "ねじり基準強さ 398（材質ファイル 404）．「任意」を選び、データの値を使います．"},
    };
    for (const auto& c : cases) {
      qInfo() << c.what;
      delete rig_;
      rig_ = new Rig(false);
      if (c.table.empty()) {
        // 一般構造用鋼, S35C and S45C 焼ならし: not the file's S45C 焼入焼戻し.
        rig_->ShipFirstLines({"Default/MAT_JIKU.CSV", "MAT_JIKU.CSV"}, 4);
      } else {
        WriteBytes(rig_->app + "MAT_JIKU.CSV", Utf8ToCp932(c.table));
      }
      rig_->Ship({"Sample/歯車軸_二点支持.Z8JK", "colleague.Z8JK"});
      QVERIFY(rig_->Start());
      w_ = rig_->w.get();
      w_->show();
      const std::string path = rig_->app + "colleague.Z8JK";
      const auto original = ReadTextLines(path);
      QVERIFY(original);
      rig_->fake->fileAnswers = {path};
      testing_window::Click(w_->BtnRead);
      QCOMPARE(rig_->TimesShown(c.said), size_t(1));
      QCOMPARE(rig_->fake->LastMessage().prompt, std::string("データ読込が完了しました．"));
      QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
      QVERIFY(w_->TxtTuyosaM->isEnabled());
      const std::pair<QLineEdit*, const char*> kept[] = {{w_->TxtKigou, "S45C"},     {w_->TxtYang, "210000"},
                                                         {w_->TxtYoko, "81000"},     {w_->TxtMitudo, "7.85"},
                                                         {w_->TxtTuyosaM, "690"},    {w_->TxtTuyosaS, "398"},
                                                         {w_->TxtTuyosaT, "398"}};
      for (const auto& [box, text] : kept) QCOMPARE(box->text(), Q(text));
      QCOMPARE(w_->Model.MatName, name);

      testing_window::Click(w_->BtnClc);
      QCOMPARE(w_->Model.MatStrengthBend, std::string("690"));
      QCOMPARE(w_->Model.MatStrengthTorsion, std::string("398"));
      rig_->fake->clipboard.clear();
      testing_window::Click(w_->BtnClipCopy);
      QVERIFY(rig_->fake->clipboard.find("材質：" + name + "\t記号：S45C") != std::string::npos);
      QVERIFY(rig_->fake->clipboard.find("曲げ基準強さ(N/mm2)=690") != std::string::npos);

      // A save writes the file's material as it was read.
      rig_->fake->fileAnswers = {rig_->app + "again.Z8JK"};
      testing_window::Click(w_->BtnSave);
      const auto again = ReadTextLines(rig_->app + "again.Z8JK");
      QVERIFY(again);
      const auto at = std::find(original->begin(), original->end(), name) - original->begin();
      QCOMPARE((*again)[static_cast<size_t>(at)], name);
      QCOMPARE(again->size(), original->size());
      for (size_t i = static_cast<size_t>(at); i < original->size(); ++i) QCOMPARE((*again)[i], (*original)[i]);

      // A material of the table replaces it; undo brings the file's back.
      w_->TabMain->setCurrentIndex(1);
      w_->ComboZai->setFocus();
      QTest::keyClick(w_->ComboZai, Qt::Key_Home);
      QCOMPARE(w_->ComboZai->currentText(), Q("一般構造用鋼"));
      QCOMPARE(w_->TxtTuyosaM->text(), Q("400"));
      QCOMPARE(w_->Model.MatName, std::string("一般構造用鋼"));
      w_->UndoRedo('U');
      QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
      QCOMPARE(w_->TxtTuyosaM->text(), Q("690"));
      QCOMPARE(w_->Model.MatName, name);
      QCOMPARE(rig_->TimesShown(c.said), size_t(1));
      // Redo takes the table's again, and the next undo still knows the
      // file's material by its name.
      w_->UndoRedo('R');
      QCOMPARE(w_->Model.MatName, std::string("一般構造用鋼"));
      w_->UndoRedo('U');
      QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
      QCOMPARE(w_->TxtTuyosaM->text(), Q("690"));
      QCOMPARE(w_->Model.MatName, name);

      // The table's own row of that name replaces the file's values: undo
      // shows "任意" with them again, redo the row with its own.
      if (c.table.empty()) continue;
      QVERIFY(testing_window::ChooseEntry(w_->ComboZai, Q(name)));
      QCOMPARE(w_->TxtTuyosaM->text(), Q("700"));
      QVERIFY(!w_->TxtTuyosaM->isEnabled());
      for (int round = 0; round < 2; ++round) {
        testing_window::Click(w_->BtnUndoRedo[2]);
        QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
        QCOMPARE(w_->TxtTuyosaM->text(), Q("690"));
        QVERIFY(w_->TxtTuyosaM->isEnabled());
        QCOMPARE(w_->Model.MatName, name);
        testing_window::Click(w_->BtnUndoRedo[3]);
        QCOMPARE(w_->ComboZai->currentText(), Q(name));
        QCOMPARE(w_->TxtTuyosaM->text(), Q("700"));
        QVERIFY(!w_->TxtTuyosaM->isEnabled());
      }
    }
  }

  // A user's row added to the table in UTF-8, whose name holds "〜" as an
  // input method types it: chosen and saved, the data file holds it as
  // CP932 keeps it ("～"), and read again with the same table the row is
  // chosen with its values, without a word of a material the table lacks.
  void aUsersRowReadBackFromADataFileIsThatRow() {
    const std::string name = "調質鋼 HB217〜255";
    delete rig_;
    rig_ = new Rig(false);
    const std::string table = Cp932ToUtf8(ReadFileBytes(testing_paths::ShippedData("Default/MAT_JIKU.CSV")).value_or(""));
    WriteBytes(rig_->app + "MAT_JIKU.CSV", table + name + ",SCM440,210000,81000,0.3,7.85,780,450,450\r\n");
    rig_->Ship({"Sample/歯車軸_二点支持.Z8JK", "sample.Z8JK"});
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    w_->show();
    rig_->fake->fileAnswers = {rig_->app + "sample.Z8JK"};
    testing_window::Click(w_->BtnRead);
    w_->TabMain->setCurrentIndex(1);
    QVERIFY(testing_window::ChooseEntry(w_->ComboZai, Q(name)));
    QCOMPARE(w_->TxtTuyosaM->text(), Q("780"));
    const std::string path = rig_->app + "user.Z8JK";
    rig_->fake->fileAnswers = {path};
    testing_window::Click(w_->BtnSave);
    const auto saved = ReadTextLines(path);
    QVERIFY(saved);
    QVERIFY(std::find(saved->begin(), saved->end(), "調質鋼 HB217～255") != saved->end());

    rig_->fake->messages.clear();
    rig_->fake->fileAnswers = {path};
    testing_window::Click(w_->BtnRead);
    QCOMPARE(rig_->fake->messages.size(), size_t(1));
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("データ読込が完了しました．"));
    QCOMPARE(w_->ComboZai->currentText(), Q(name));
    QCOMPARE(w_->TxtTuyosaM->text(), Q("780"));
    QVERIFY(!w_->TxtTuyosaM->isEnabled());
  }

  // Values typed for "任意" are replaced by the table's when a material of
  // the table is chosen; one press of undo brings back "任意" with the
  // typed values in its boxes, redo the table's, and a save after the undo
  // keeps the typed values.
  void undoingAMaterialChoiceBringsBackTheTypedValues() {
    int steel = -1;
    QVERIFY(FreeEntryChosen(steel));
    testing_window::ClickAndRetype(w_->TxtYang, "205000");
    testing_window::ClickAndRetype(w_->TxtTuyosaM, "300");
    testing_window::ClickAndRetype(w_->TxtKigou, "X1");
    w_->ComboZai->setFocus();
    QTest::keyClick(w_->ComboZai, Qt::Key_Home);
    QCOMPARE(w_->ComboZai->currentIndex(), steel);
    QCOMPARE(w_->TxtYang->text(), Q("210000"));

    testing_window::Click(w_->BtnUndoRedo[2]);
    QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
    QCOMPARE(w_->TxtYang->text(), Q("205000"));
    QCOMPARE(w_->TxtTuyosaM->text(), Q("300"));
    QCOMPARE(w_->TxtKigou->text(), Q("X1"));
    QVERIFY(w_->TxtYang->isEnabled());
    testing_window::Click(w_->BtnUndoRedo[3]);
    QCOMPARE(w_->ComboZai->currentIndex(), steel);
    QCOMPARE(w_->TxtYang->text(), Q("210000"));
    QVERIFY(!w_->TxtYang->isEnabled());
    testing_window::Click(w_->BtnUndoRedo[2]);

    SavedAndReadBack("undone.Z8JK");
    QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
    QCOMPARE(w_->TxtYang->text(), Q("205000"));
    QCOMPARE(w_->TxtTuyosaM->text(), Q("300"));
    QCOMPARE(w_->TxtKigou->text(), Q("X1"));
  }

  // "任意" chosen and its values typed, which are no steps of their own:
  // undo brings back the table's material with its values, redo "任意" with
  // the typed values, again and again, and a save after the redo keeps them.
  void undoAndRedoOfFreeEntryKeepTheTypedValues() {
    int steel = -1;
    QVERIFY(FreeEntryChosen(steel));
    const auto boxes = w_->MaterialBoxControls();
    const char* typed[] = {"205000", "80000", "7.9", "300", "200", "150", "X1"};
    for (size_t i = 0; i < boxes.size(); ++i) testing_window::ClickAndRetype(boxes[i], typed[i]);
    auto shown = [&] {
      QStringList t;
      for (QLineEdit* b : boxes) t << b->text();
      return t.join("|");
    };
    const QString free = shown();
    QCOMPARE(free, Q("205000|80000|7.9|300|200|150|X1"));
    for (int round = 0; round < 2; ++round) {
      testing_window::Click(w_->BtnUndoRedo[2]);
      QCOMPARE(w_->ComboZai->currentIndex(), steel);
      QCOMPARE(w_->TxtYang->text(), Q("210000"));
      QVERIFY(!w_->TxtYang->isEnabled());
      testing_window::Click(w_->BtnUndoRedo[3]);
      QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
      QCOMPARE(shown(), free);
      QVERIFY(w_->TxtYang->isEnabled());
    }

    SavedAndReadBack("redone.Z8JK");
    QCOMPARE(w_->ComboZai->currentText(), Q("任意"));
    QCOMPARE(shown(), free);
  }

  void freeEntryMaterialFollowsAUnitSwitch() {
    Fresh();
    w_->ComboZai->setCurrentIndex(w_->ComboZai->findText(Q("任意")));
    w_->TxtYang->setText("205000");
    w_->TxtTuyosaM->setText("300");
    // The record of an earlier calculation, in SI units.
    w_->Model.MatE = "206000";
    w_->Model.MatStrengthBend = "400";
    rig_->modal = {[](QDialog& d) {
      auto& c = dynamic_cast<ClcSet&>(d);
      c.OptTanni[1]->setChecked(true);
      c.BtnOK_Click();
    }};
    rig_->fake->msgAnswers = {vbOK};
    w_->MnuClcConfig_Click();
    QCOMPARE(w_->LblYangTan[0]->text(), Q("kgf/mm2"));
    // The boxes hold the converted values, not the record of the old units.
    QVERIFY(std::fabs(Val(S(w_->TxtYang->text())) - 205000 / kGravityFactor) < 1e-6);
    QVERIFY(std::fabs(Val(S(w_->TxtTuyosaM->text())) - 300 / kGravityFactor) < 1e-9);
    QVERIFY(std::fabs(Val(w_->Model.MatE) - 205000 / kGravityFactor) < 1e-6);
  }

  // A file or slot saved in the other unit system with "任意" shows its own
  // values in its own units; the window's earlier texts are not converted
  // over them.
  void freeEntryMaterialOfAFileInTheOtherUnits() {
    Fresh();
    Nodes({0, 100});
    w_->TxtLoadF->setText("10");
    w_->CommitNodeRow(0);
    rig_->SetDiameters(1, 20);
    w_->ComboZai->setCurrentIndex(w_->ComboZai->findText(Q("任意")));
    auto typeMaterial = [this](const char* e, const char* g, const char* m) {
      w_->TxtYang->setText(Q(e));
      w_->TxtYoko->setText(Q(g));
      w_->TxtTuyosaM->setText(Q(m));
    };
    auto switchUnits = [this](int unitSystem) {
      w_->Model.UnitSystem = unitSystem;
      w_->ApplyUnitSystem();
    };
    switchUnits(1);
    typeMaterial("21000", "8100", "30");
    const std::string path = rig_->app + "kgf.Z8JK";
    rig_->fake->fileAnswers = {path};
    w_->BtnSave_Click();
    w_->TxtClcMemoCom->setText("kgf");
    w_->OptClcMemoMode_Click(1);
    w_->BtnClcMemoNo_Click(1);

    for (const char* source : {"file", "slot"}) {
      switchUnits(0);
      typeMaterial("100000", "40000", "500");
      if (std::string(source) == "file") {
        rig_->fake->msgAnswers = {vbOK};
        rig_->fake->fileAnswers = {path};
        w_->BtnRead_Click();
      } else {
        w_->OptClcMemoMode_Click(0);
        w_->BtnClcMemoNo_Click(1);
      }
      QVERIFY2(w_->LblYangTan[0]->text() == Q("kgf/mm2"), source);
      QVERIFY2(w_->TxtYang->text() == Q("21000"), source);
      QVERIFY2(w_->TxtYoko->text() == Q("8100"), source);
      QVERIFY2(w_->TxtTuyosaM->text() == Q("30"), source);
      QVERIFY2(w_->Model.MatE == "21000", source);
      QVERIFY2(std::fabs(w_->Model.LoadF[2] - 10 / kGravityFactor) < 1e-12, source);
    }
  }

  void calculationSettingsDialog() {
    Fresh();
    w_->Model.DivSetting = 6;
    rig_->modal = {[](QDialog& d) {
      auto& c = dynamic_cast<ClcSet&>(d);
      QCOMPARE(c.ComboSeido->currentText(), Q("標準"));
      QCOMPARE(c.TxtBunkatu->text(), Q("6"));
      QVERIFY(!c.TxtBunkatu->isEnabled());
      const char* presets[] = {"2", "4", "8"};
      for (int i = 0; i < 3; ++i) {
        c.ComboSeido->setCurrentIndex(i);
        QCOMPARE(c.TxtBunkatu->text(), Q(presets[i]));
        QVERIFY(!c.TxtBunkatu->isEnabled());
      }
      c.ComboSeido->setCurrentIndex(3);
      QVERIFY(c.TxtBunkatu->isEnabled());
      QCOMPARE(c.TxtBunkatu->text(), Q("8"));
      c.ChkJiju->setChecked(true);
      // A subdivision below the two parts the calculation divides an
      // element into at least, or beyond the 16 bits it is kept in, is
      // refused by name at 確定, not taken as another number; the dialog
      // stays with the box in focus.
      QVERIFY(testing_window::ActivateWindowOf(c.TxtBunkatu));
      for (const char* refused : {"0", "1", "99999"}) {
        testing_window::ClickAndRetype(c.TxtBunkatu, Q(refused));
        c.BtnOK->setFocus();
        testing_window::Click(c.BtnOK);
        QVERIFY2(c.isVisible(), refused);
        QVERIFY2(QApplication::focusWidget() == c.TxtBunkatu, refused);
        QCOMPARE(c.TxtBunkatu->text(), Q(refused));
      }
      testing_window::ClickAndRetype(c.TxtBunkatu, Q("8"));
      testing_window::Click(c.BtnOK);
    }};
    Nodes({0, 100});
    QVERIFY(w_->Undo.UndoCount() > 0);
    w_->MnuClcConfig_Click();
    QCOMPARE(w_->Model.AccuracyIndex, 3);
    QCOMPARE(w_->Model.AccuracyText, std::string("任意"));
    QCOMPARE(w_->Model.DivSetting, 8);
    QCOMPARE(rig_->TimesShown("「精度係数」の値は 2 から 32767 の範囲で入力してください．"), size_t{3});
    QCOMPARE(w_->Model.SelfWeightOn, 1);
    QCOMPARE(w_->Undo.UndoCount(), 0);  // confirmed without a unit change: no question, undo emptied
    QVERIFY(!rig_->MessageShown("単位を変更するとUNDO情報がクリアされますがよろしいですか？"));

    // A unit change answered with Cancel takes nothing, the accuracy neither.
    rig_->modal = {[](QDialog& d) {
      auto& c = dynamic_cast<ClcSet&>(d);
      c.OptTanni[1]->setChecked(true);
      c.ComboSeido->setCurrentIndex(0);
      c.BtnOK_Click();
    }};
    rig_->fake->msgAnswers = {vbCancel};
    w_->MnuClcConfig_Click();
    QCOMPARE(w_->Model.UnitSystem, 0);
    QCOMPARE(w_->Model.AccuracyIndex, 3);
    QCOMPARE(w_->Model.DivSetting, 8);
    QCOMPARE(rig_->fake->LastMessage().title, std::string("計算条件・単位設定"));
  }

  // 精度係数 typed under 任意 comes back on the way back to 任意 past the
  // presets, which show their own, in one dialog and in the next; data
  // read forget it.
  void subdivisionTypedUnderFreeAccuracyComesBack() {
    Fresh();
    Nodes({0, 100});
    const std::string path = rig_->app + "standard.Z8JK";
    rig_->fake->fileAnswers = {path};
    testing_window::Click(w_->BtnSave);
    auto dialog = [this](const std::function<void(ClcSet&)>& steps) {
      rig_->modal = {[steps](QDialog& d) {
        auto& c = dynamic_cast<ClcSet&>(d);
        QVERIFY(testing_window::ActivateWindowOf(c.TxtBunkatu));
        steps(c);
        testing_window::Click(c.BtnOK);
      }};
      w_->MnuClcConfig_Click();
    };
    // The accuracy chosen with the arrow keys, one entry a key.
    auto choose = [](ClcSet& c, const char* accuracy) {
      const int row = c.ComboSeido->findText(Q(accuracy));
      QVERIFY(row >= 0);
      c.ComboSeido->setFocus();
      while (c.ComboSeido->currentIndex() < row) QTest::keyClick(c.ComboSeido, Qt::Key_Down);
      while (c.ComboSeido->currentIndex() > row) QTest::keyClick(c.ComboSeido, Qt::Key_Up);
    };
    dialog([&](ClcSet& c) {
      choose(c, "任意");
      testing_window::ClickAndRetype(c.TxtBunkatu, "12");
      choose(c, "高");
      QCOMPARE(c.TxtBunkatu->text(), Q("8"));
      choose(c, "低");
      QCOMPARE(c.TxtBunkatu->text(), Q("2"));
      choose(c, "任意");
      QCOMPARE(c.TxtBunkatu->text(), Q("12"));
      choose(c, "高");
    });
    QCOMPARE(w_->Model.AccuracyIndex, 2);
    QCOMPARE(w_->Model.DivSetting, 8);
    dialog([&](ClcSet& c) {
      QCOMPARE(c.TxtBunkatu->text(), Q("8"));
      choose(c, "任意");
      QCOMPARE(c.TxtBunkatu->text(), Q("12"));
    });
    QCOMPARE(w_->Model.AccuracyIndex, 3);
    QCOMPARE(w_->Model.DivSetting, 12);
    rig_->fake->msgAnswers = {vbOK};
    rig_->fake->fileAnswers = {path};
    testing_window::Click(w_->BtnRead);
    QCOMPARE(w_->Model.AccuracyIndex, 1);
    dialog([&](ClcSet& c) {
      choose(c, "任意");
      QCOMPARE(c.TxtBunkatu->text(), Q("8"));
    });
    QCOMPARE(w_->Model.DivSetting, 8);
  }

  void pictureAndWorkAssistDialogs() {
    Fresh();
    rig_->modal = {[](QDialog& d) {
      auto& s = dynamic_cast<ImgSet&>(d);
      QVERIFY(s.ChkNodeNo->isChecked());
      QCOMPARE(s.TxtJMax->text(), Q("3"));
      s.OptFont[2]->setChecked(true);
      s.ChkElemNo->setChecked(true);
      s.TxtDMax->setText("12");
      s.BtnOK_Click();
    }};
    w_->MnuImgConfig_Click();
    QCOMPARE(w_->Settings.ImageSettings.FontIndex, 2);
    QCOMPARE(w_->Settings.ImageSettings.ElemNo, 1);
    QCOMPARE(w_->Settings.ImageSettings.DeflectionRef, std::string("12"));
    // Cancel keeps everything; the toggles set a value other than 0 or 1 to 1.
    w_->MnuImgConfig_Click();
    QCOMPARE(w_->Settings.ImageSettings.FontIndex, 2);
    w_->Settings.ImageSettings.Shear = 5;
    w_->BtnDspForce_Click();
    QCOMPARE(w_->Settings.ImageSettings.Shear, 1);
    w_->BtnDspNodeNo_Click();
    QCOMPARE(w_->Settings.ImageSettings.NodeNo, 0);
    // Work assistance: Cancel keeps the grid settings.
    w_->MnuDrawConfig_Click();
    QCOMPARE(w_->Settings.GridMode, 1);
    QCOMPARE(w_->Settings.GridPitch, 100.0);
  }

  void textbookTwoSupportShaft() {
    Fresh();
    // Supports at 0 and 200 mm, F = 1000 N at the middle, solid 20 mm.
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "自由", 1000);
    rig_->AddNode(200, "支持");
    rig_->SetDiameters(1, 20);
    rig_->SetDiameters(2, 20);
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    QCOMPARE(w_->BtnClc->text(), Q("計算実行(G)"));
    QVERIFY(w_->BtnClc->isEnabled());
    QVERIFY(w_->TabMain->isTabEnabled(2));
    QVERIFY(w_->BtnPreView->isEnabled());
    QVERIFY(!w_->BtnCadOut->isEnabled());  // no CAD chosen
    QCOMPARE(w_->GridRes->Rows(), 4);
    QCOMPARE(w_->GridTrq->Rows(), 5);
    const double I = 3.14159265358979 * std::pow(20.0, 4) / 64;
    const double expected = 1000 * std::pow(200.0, 3) / (48 * 210000 * I);
    QVERIFY(std::fabs(std::fabs(CellValue(w_->GridRes, 2, 1)) - expected) < 1e-6);
    QVERIFY(std::fabs(std::fabs(CellValue(w_->GridRes, 2, 4)) - 50000) < 1e-2);   // F·L/4
    QVERIFY(std::fabs(CellValue(w_->GridRes, 1, 4)) < 1e-6);                      // free end moment
    QVERIFY(std::fabs(std::fabs(CellValue(w_->GridRes, 1, 3)) - 500) < 1e-6);     // reaction
    QVERIFY(!w_->LblYMax->text().isEmpty());
    QVERIFY(!w_->LblJuryo->text().isEmpty());
    // One evaluation picture is shown, and the tab follows it.
    const int shown = !w_->Img_GOOD->isHidden() + !w_->Img_CAUTION->isHidden() + !w_->Img_NG->isHidden();
    QCOMPARE(shown, 1);
    QCOMPARE(w_->TabMain->currentIndex(), w_->Img_GOOD->isHidden() ? 3 : 2);
    QVERIFY(!w_->LblSafeCom->text().isEmpty());
    // The settings file was written when the calculation started.
    QVERIFY(FindFile(rig_->app, "ZEL8_JIKU.MNU").has_value());
    // An input change invalidates the result: tab 0, outputs off.
    w_->TabMain->setCurrentIndex(1);
    w_->TxtDiaOut->setText("21");
    QCOMPARE(w_->Model.ResultValid, 0);
    QVERIFY(!w_->TabMain->isTabEnabled(2));
    QVERIFY(!w_->BtnPreView->isEnabled());
  }

  // A shaft without loads and without self-weight: the evaluation tab says
  // that no stress arises instead of staying empty.
  void unloadedShaftShowsItsEvaluation() {
    Fresh();
    rig_->AddNode(0, "支持");
    rig_->AddNode(200, "支持");
    rig_->SetDiameters(1, 20);
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    QVERIFY(w_->LblSTSafeMin->text().isEmpty());
    QVERIFY(!w_->Img_GOOD->isHidden());
    QVERIFY(w_->Img_CAUTION->isHidden() && w_->Img_NG->isHidden());
    QCOMPARE(w_->LblSafeCom->text(), Q("相当ねじり応力、相当曲げ応力が共に発生していないので破壊する恐れはありません。"));
    QCOMPARE(w_->LblSafeCom->palette().color(QPalette::Window), QColor(Qt::white));
  }

  void refusedCalculationShowsItsCheck() {
    Fresh();
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "支持");
    w_->BtnClc_Click();
    const auto m = rig_->fake->LastMessage();
    QCOMPARE(m.title, std::string("データチェック"));
    QCOMPARE(m.prompt, std::string("節点間(1-2)の断面積が０になっています."));
    QCOMPARE(w_->TabMain->currentIndex(), 1);
    QCOMPARE(w_->Model.ResultValid, 0);
  }

  void saveAndOpenDataFile() {
    Fresh();
    rig_->AddNode(0, "支持");
    rig_->AddNode(150, "支持", 12.5);
    const std::string path = rig_->app + "shaft.Z8JK";
    rig_->fake->fileAnswers = {path};
    w_->BtnSave_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, rig_->app + "shaft.Z8JKにデータを保存しました．");
    QCOMPARE(w_->windowTitle(), Q("軸の応力計算 - [shaft.Z8JK]"));
    QCOMPARE(w_->DataChanged, 0);
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnNew_Click();
    rig_->fake->fileAnswers = {path};
    w_->BtnRead_Click();
    QCOMPARE(w_->Model.NodeCount, 2);
    QCOMPARE(w_->Model.LoadF[2], 12.5);
    QCOMPARE(w_->GridNode->TextMatrix(1, 1), std::string(" 150"));
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("データ読込が完了しました．"));
    QCOMPARE(w_->DataChanged, 0);
    // Nothing to save.
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnNew_Click();
    w_->BtnSave_Click();
    QCOMPARE(rig_->fake->LastMessage().prompt, std::string("保存するデータがありません。"));
  }

  void memorySlotStoreAndRead() {
    Fresh();
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "支持", 10);
    rig_->SetDiameters(1, 20);
    w_->TabMain->setCurrentIndex(0);
    w_->TxtClcMemoCom->setText("first");
    w_->OptClcMemoMode_Click(1);
    w_->BtnClcMemoNo_Click(7);
    QVERIFY(FileExists(rig_->app + "ClcMemoJiku_07.qv$"));
    QCOMPARE(w_->BtnClcMemoNo[7]->toolTip(), Q("first"));
    QVERIFY(!w_->BtnClcMemoNo[7]->isEnabled());
    QVERIFY(w_->BtnClcMemoMC->isEnabled());
    rig_->OpenNode(2);
    w_->TxtPos->setText("300");
    w_->OptClcMemoMode_Click(0);
    w_->BtnClcMemoNo_Click(7);
    QCOMPARE(w_->Model.NodeX[2], 100.0);
    QCOMPARE(w_->Model.ResultValid, 1);  // the slot was calculated at once
    QVERIFY(w_->BtnClcMemoMC->isEnabled());
    // Undo brings back the data from before the read.
    w_->UndoRedo('U');
    QCOMPARE(w_->Model.NodeX[2], 300.0);
  }

  // Rows the user adds after deleting rows or opening other data hold what
  // was typed and the row 追加 copies, nothing of a deleted row or of the
  // data closed: not on the node tab, not on 材質・軸径, not in the save.
  void newRowsTakeNothingOfDeletedOrClosedRows() {
    auto clickTab = [this](int tab) {
      QTabBar* bar = w_->TabMain->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      QCOMPARE(w_->TabMain->currentIndex(), tab);
    };
    auto typeElementLoad = [&](int e, const char* load) {
      clickTab(1);
      ClickCell(w_->GridElem, e - 1, 4);
      KeyToFocus(Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), load);
      clickTab(0);
      QCOMPARE(w_->Model.LoadE[static_cast<size_t>(e)], Val(load));
    };
    auto addNodes = [&](std::initializer_list<double> xs) {
      for (double x : xs) {
        testing_window::Click(w_->BtnNodeCmd[0]);
        KeyToFocus(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(x));
      }
      testing_window::Click(w_->BtnNodeCmd[4]);
    };
    // Nodes from `node` on carry no loads, elements from `element` on no
    // diameters, load or sections: in the model, in both tables and in the
    // file a save writes.
    auto expectEmptyFrom = [&](int node, int element) {
      const ShaftModel& m = w_->Model;
      clickTab(0);
      for (int n = node; n <= m.NodeCount; ++n) {
        const size_t k = static_cast<size_t>(n);
        for (const double v : {m.LoadF[k], m.LoadD[k], m.LoadM[k], m.LoadT[k]}) QCOMPARE(v, 0.0);
        for (int col = 3; col <= 6; ++col) QCOMPARE(rig_->Cell(w_->GridNode, n - 1, col), std::string(" 0"));
      }
      clickTab(1);
      QCOMPARE(w_->GridElem->Rows(), m.NodeCount - 1);
      for (int e = element; e < m.NodeCount; ++e) {
        const size_t k = static_cast<size_t>(e);
        for (const double v : {m.DiaOut[k], m.DiaIn[k], m.LoadE[k], m.SecA[k], m.SecZ[k], m.SecZp[k]}) {
          QCOMPARE(v, 0.0);
        }
        for (int col = 2; col <= 7; ++col) QCOMPARE(CellValue(w_->GridElem, e - 1, col), 0.0);
      }
      clickTab(0);
      const std::string path = rig_->app + "new rows.Z8JK";
      rig_->fake->fileAnswers = {path};
      testing_window::Click(w_->BtnSave);
      QCOMPARE(rig_->fake->LastMessage().prompt, path + "にデータを保存しました．");
      ShaftModel saved;
      ReportSettingsRecord report;
      ShaftDataFile reader(saved, report);
      std::string name = "new rows.Z8JK", comment;
      QVERIFY(reader.ReadDataFile(rig_->app, name, comment));
      QCOMPARE(saved.NodeCount, m.NodeCount);
      for (int n = 1; n <= m.NodeCount; ++n) {
        const size_t k = static_cast<size_t>(n);
        QCOMPARE(saved.NodeX[k], m.NodeX[k]);
        for (const double v : {saved.LoadF[k], saved.LoadD[k], saved.LoadM[k], saved.LoadT[k]}) {
          if (n >= node) QCOMPARE(v, 0.0);
        }
        for (const double v : {saved.DiaOut[k], saved.DiaIn[k], saved.LoadE[k], saved.SecA[k]}) {
          if (n >= element) QCOMPARE(v, 0.0);
        }
      }
    };

    // The last node deleted and another added: element 6 (40/20 with a load
    // of 5 typed before) ended with node 7.
    OpenSample("段付き中空軸.Z8JK");
    typeElementLoad(6, "5");
    ClickCell(w_->GridNode, 6, 1);
    testing_window::Click(w_->BtnNodeCmd[2]);
    QCOMPARE(w_->Model.NodeCount, 6);
    // The undo of the delete brings the element back with its load.
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w_->Model.NodeCount, 7);
    QCOMPARE(w_->Model.DiaOut[6], 40.0);
    QCOMPARE(w_->Model.LoadE[6], 5.0);
    ClickCell(w_->GridNode, 6, 1);
    testing_window::Click(w_->BtnNodeCmd[2]);
    QCOMPARE(w_->Model.NodeCount, 6);
    addNodes({300});
    QCOMPARE(w_->Model.NodeCount, 7);
    QCOMPARE(w_->Model.NodeX[7], 300.0);
    QCOMPARE(w_->Model.DiaOut[5], 45.0);  // the elements before stay
    expectEmptyFrom(7, 6);

    // Every row deleted from the end, then three nodes added.
    OpenSample("段付き中空軸.Z8JK");
    ClickCell(w_->GridNode, 6, 1);
    for (int i = 0; i < 7; ++i) testing_window::Click(w_->BtnNodeCmd[2]);
    QCOMPARE(w_->Model.NodeCount, 0);
    addNodes({0, 100, 200});
    QCOMPARE(w_->Model.NodeCount, 3);
    for (size_t k = 1; k <= 3; ++k) QCOMPARE(w_->Model.NodeSupport[k], std::string(kSupportFree));
    expectEmptyFrom(1, 1);

    // Other data opened over a shaft with a load typed on element 4, then
    // three nodes added after its three.
    OpenSample("段付き中空軸.Z8JK");
    typeElementLoad(4, "5");
    rig_->Ship({"Sample/片持ち軸.Z8JK", "cantilever.Z8JK"});
    rig_->fake->msgAnswers = {vbOK};
    rig_->fake->fileAnswers = {rig_->app + "cantilever.Z8JK"};
    testing_window::Click(w_->BtnRead);
    QCOMPARE(w_->Model.NodeCount, 3);
    addNodes({300, 400, 500});
    QCOMPARE(w_->Model.NodeCount, 6);
    QCOMPARE(w_->Model.DiaOut[2], 40.0);  // the file's own
    expectEmptyFrom(4, 3);
  }
};

QTEST_MAIN(ShaftWindowTablesTest)
#include "tables_test.moc"
