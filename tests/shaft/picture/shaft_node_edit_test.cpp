// Picking, moving, adding and deleting nodes in the shaft picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fake_platform.h"
#include "picture_rig.h"

namespace zel {
namespace {

using test::FakePictureHost;
using test::PictureRig;
using test::SetNodes;

constexpr int kLeft = 1, kRight = 2;

bool Called(const FakePictureHost& h, const std::string& what) {
  return std::find(h.calls.begin(), h.calls.end(), what) != h.calls.end();
}

// Nodes at 0, 100, 200, 300 mm: ViewUnit 3, PickTolerance 4.5.
struct EditRig : PictureRig {
  explicit EditRig(std::vector<double> xs = {0, 100, 200, 300}) {
    SetNodes(host.model, xs, 40);
    Draw();
  }
};

TEST(ShaftPictureNodes, MovePickTakesOnlyStrictlyNearestInnerNodes) {
  struct Case {
    const char* name;
    std::vector<double> xs;
    double x;
    int picked;  // 0: none
  };
  const Case cases[] = {
      {"near an inner node", {0, 100, 200, 300}, 102, 2},
      {"first node cannot be moved", {0, 100, 200, 300}, 1, 0},
      {"last node cannot be moved", {0, 100, 200, 300}, 299, 0},
      {"outside the tolerance", {0, 100, 200, 300}, 104.5, 0},
      {"nearer of two close nodes", {0, 100, 103, 300}, 102, 3},
      {"midway between two close nodes", {0, 100, 103, 300}, 101.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditRig r(c.xs);
    ASSERT_EQ(r.picture.PickTolerance, 4.5);
    r.picture.NodeEditMode = kNodeEditMove;
    r.picture.Pic1_MouseDown(kLeft, 0, c.x, 0);
    if (c.picked) {
      EXPECT_EQ(r.host.nodeGridRow, c.picked - 1);
      EXPECT_TRUE(Called(r.host, "CommitNodeRow -1"));
      EXPECT_EQ(r.picture.NodeDragging, 1);
      EXPECT_EQ(r.host.editOldText, r.host.txtPosText);
      EXPECT_EQ(r.host.undoRecording, 0);
    } else {
      EXPECT_TRUE(r.host.calls.empty());
      EXPECT_EQ(r.picture.NodeDragging, 0);
    }
  }
}

TEST(ShaftPictureNodes, DragIsOneUndoStep) {
  EditRig r;
  r.picture.NodeEditMode = kNodeEditMove;
  r.picture.Pic1_MouseDown(kLeft, 0, 101, 0);
  ASSERT_EQ(r.host.txtPosText, "100");
  for (const double x : {105.0, 110.0, 120.0, 130.0}) r.picture.Pic1_MouseMove(kLeft, 0, x, 0);
  EXPECT_EQ(r.host.model.NodeX[2], 130);
  EXPECT_TRUE(r.host.undo.empty());
  r.picture.Pic1_MouseUp(kLeft, 0, 130, 0);
  ASSERT_EQ(r.host.undo.size(), 1u);
  EXPECT_EQ(r.host.undo[0], (FakePictureHost::UndoRecord{1, 2, "100", "130.0"}));
  EXPECT_EQ(r.host.undoRecording, -1);
  EXPECT_EQ(r.picture.NodeDragging, 0);
  EXPECT_EQ(r.host.dataChanged, 1);
}

TEST(ShaftPictureNodes, DragFollowsTheSnap) {
  EditRig r;
  r.host.snapOn = 1;
  r.host.snapPitch = 25;
  r.picture.NodeEditMode = kNodeEditMove;
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  r.picture.Pic1_MouseMove(kLeft, 0, 137.4, 0);
  EXPECT_EQ(r.host.txtPosText, "125.0");
  EXPECT_EQ(r.pic.pointer, PicturePointer::PointingHand);
}

TEST(ShaftPictureNodes, ReleaseInMoveModeRunsTheChangeHandlerEvenWithoutAPick) {
  EditRig r;
  r.picture.NodeEditMode = kNodeEditMove;
  r.picture.Pic1_MouseDown(kLeft, 0, 50, 0);
  EXPECT_FALSE(Called(r.host, "TxtPos_Change"));
  r.picture.Pic1_MouseUp(kLeft, 0, 50, 0);
  EXPECT_TRUE(Called(r.host, "TxtPos_Change"));
}

TEST(ShaftPictureNodes, SnappedAddSplitsTheElement) {
  EditRig r;
  auto& m = r.host.model;
  m.DiaIn[2] = 10;
  CalcSectionProperties(m, 2);
  m.LoadE[2] = 0.5;
  m.NodeSupport[3] = kSupportSimple;
  m.LoadF[3] = 7;
  m.ResultValid = 1;
  r.host.snapOn = 1;
  r.host.snapPitch = 50;
  r.picture.NodeEditMode = kNodeEditAdd;
  r.picture.Pic1_MouseMove(0, 0, 137, 0);
  EXPECT_EQ(r.pic.toolTip, "節点追加 位置= 150.0");
  r.picture.Pic1_MouseDown(kLeft, 0, 137, 0);

  EXPECT_EQ(m.NodeCount, 5);
  EXPECT_EQ(r.picture.NodeInsertAt, 3);
  const double want[] = {0, 100, 150, 200, 300};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.NodeX[i], want[i - 1]) << i;
  EXPECT_EQ(m.NodeSupport[3], kSupportFree);
  EXPECT_EQ(m.LoadF[3], 0);
  EXPECT_EQ(m.DiaOut[3], 40);
  EXPECT_EQ(m.DiaIn[3], 10);
  EXPECT_EQ(m.SecA[3], m.SecA[2]);
  EXPECT_EQ(m.LoadE[3], 0);
  EXPECT_EQ(m.LoadE[2], 0.5);
  // The old node 3 moved up with all its values.
  EXPECT_EQ(m.NodeSupport[4], kSupportSimple);
  EXPECT_EQ(m.LoadF[4], 7);
  EXPECT_EQ(m.DiaIn[4], 0);
  ASSERT_EQ(r.host.undo.size(), 1u);
  EXPECT_EQ(r.host.undo[0], (FakePictureHost::UndoRecord{21, -3, "ADD", ""}));
  EXPECT_EQ(m.ResultValid, 0);
  EXPECT_EQ(r.host.dataChanged, 1);
  EXPECT_TRUE(Called(r.host, "ShowData"));
}

TEST(ShaftPictureNodes, AddRoundsToThreeDecimals) {
  EditRig r;
  r.picture.NodeEditMode = kNodeEditAdd;
  r.picture.Pic1_MouseDown(kLeft, 0, 123.45678, 0);
  EXPECT_EQ(r.host.model.NodeX[3], 123.457);
}

TEST(ShaftPictureNodes, AddRefusals) {
  struct Case {
    const char* name;
    int nodes;
    int snap;
    double x;
    const char* message;
  };
  const Case cases[] = {
      {"left of the first node", 4, 0, -1, "軸の範囲をはずれています．"},
      {"right of the last node", 4, 0, 301, "軸の範囲をはずれています．"},
      {"on the last node", 4, 0, 300, "軸の範囲をはずれています．"},
      {"snapped onto the last node", 4, 1, 290, "軸の範囲をはずれています．"},
      {"snapped before the first node", 4, 1, 0.5, nullptr},  // lands on node 1: allowed
      {"with 99 nodes", 99, 0, 150, "これ以上、節点の追加はできません．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedFakePlatform fake;
    std::vector<double> xs;
    for (int i = 0; i < c.nodes; ++i) xs.push_back(i * 300.0 / (c.nodes - 1));
    EditRig r(xs);
    r.host.snapOn = c.snap;
    r.host.snapPitch = 50;
    r.picture.NodeEditMode = kNodeEditAdd;
    r.picture.Pic1_MouseDown(kLeft, 0, c.x, 0);
    if (c.message) {
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->messages[0].prompt, c.message);
      EXPECT_EQ(fake->messages[0].title, "節点追加");
      EXPECT_EQ(fake->messages[0].style, vbExclamation);
      EXPECT_EQ(r.host.model.NodeCount, c.nodes);
      EXPECT_TRUE(r.host.undo.empty());
    } else {
      EXPECT_TRUE(fake->messages.empty());
      EXPECT_EQ(r.host.model.NodeCount, c.nodes + 1);
    }
  }
}

TEST(ShaftPictureNodes, DeletePickNeverReadsBeyondTheNodes) {
  // Stale values beyond the last node and at place 0 lie exactly on the
  // picked node; the end nodes must still be picked.
  struct Case {
    const char* name;
    double x;
    int deleted;
  };
  const Case cases[] = {
      {"last node", 200, 3},
      {"first node", 0, 1},
      {"inner node", 98, 2},
      {"nothing near", 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditRig r({0, 100, 200});  // tolerance 3
    auto& m = r.host.model;
    m.NodeX[0] = 0;
    m.NodeX[4] = 200;
    m.NodeSupport[c.deleted ? c.deleted : 1] = kSupportSimple;
    r.picture.NodeEditMode = kNodeEditDelete;
    r.picture.Pic1_MouseDown(kLeft, 0, c.x, 0);
    if (!c.deleted) {
      EXPECT_EQ(m.NodeCount, 3);
      EXPECT_TRUE(r.host.deletedRows.empty());
      continue;
    }
    EXPECT_EQ(m.NodeCount, 2);
    ASSERT_EQ(r.host.deletedRows.size(), 1u);
    EXPECT_EQ(r.host.deletedRows[0].DelNode, c.deleted);
    EXPECT_EQ(r.host.deletedRows[0].DelX, (c.deleted - 1) * 100.0);
    EXPECT_TRUE(r.host.restoreEnabled);
    ASSERT_EQ(r.host.undo.size(), 1u);
    EXPECT_EQ(r.host.undo[0], (FakePictureHost::UndoRecord{21, -c.deleted, "DEL", ""}));
    EXPECT_EQ(r.host.currentNodeRow, 0);
    EXPECT_EQ(m.ResultValid, 0);
    EXPECT_EQ(r.host.dataChanged, 1);
    // The rest moved down; the freed place is cleared.
    for (int i = 1; i <= 2; ++i) EXPECT_NE(m.NodeX[i], (c.deleted - 1) * 100.0);
    EXPECT_EQ(m.NodeSupport[1], kSupportFree);
    EXPECT_EQ(m.NodeSupport[2], kSupportFree);
    EXPECT_EQ(m.NodeSupport[3], kSupportFree);
  }
}

// Steps recorded before an add or a delete stay on their nodes: the nodes
// after the place move up or down, and the deleted node's steps are set
// aside for the undo of the delete.
TEST(ShaftPictureNodes, AddAndDeleteKeepRecordedStepsOnTheirNodes) {
  using Step = FakePictureHost::UndoRecord;
  const std::vector<Step> recorded = {{3, 1, "0", "1"}, {3, 2, "0", "2"}, {3, 3, "0", "3"}, {10, 0, "a", "b"}};
  EditRig add;
  add.host.undo = recorded;
  add.picture.NodeEditMode = kNodeEditAdd;
  add.picture.Pic1_MouseDown(kLeft, 0, 150, 0);  // the new node 3
  EXPECT_EQ(add.host.undo, (std::vector<Step>{{3, 1, "0", "1"}, {3, 2, "0", "2"}, {3, 4, "0", "3"},
                                              {10, 0, "a", "b"}, {21, -3, "ADD", ""}}));
  EditRig del;
  del.host.undo = recorded;
  del.picture.NodeEditMode = kNodeEditDelete;
  del.picture.Pic1_MouseDown(kLeft, 0, 100, 0);  // node 2
  EXPECT_EQ(del.host.undo,
            (std::vector<Step>{{3, 1, "0", "1"}, {3, 2, "0", "3"}, {10, 0, "a", "b"}, {21, -2, "DEL", ""}}));
  EXPECT_EQ(del.host.aside, (std::vector<Step>{{3, 2, "0", "2"}}));
}

TEST(ShaftPictureNodes, DeleteWithoutNodesDoesNothing) {
  PictureRig r;
  r.picture.NodeEditMode = kNodeEditDelete;
  r.picture.PickTolerance = 10;
  r.picture.Pic1_MouseDown(kLeft, 0, 0, 0);
  EXPECT_TRUE(r.host.deletedRows.empty());
  EXPECT_EQ(r.host.model.NodeCount, 0);
}

TEST(ShaftPictureNodes, OtherButtonsLeaveNodeEditing) {
  EditRig r;
  r.picture.NodeEditMode = kNodeEditAdd;
  r.picture.ViewScale = 3;
  r.picture.Pic1_MouseDown(kRight, 0, 150, 0);
  EXPECT_EQ(r.picture.ViewScale, 1);
  EXPECT_EQ(r.picture.NodeEditMode, kNodeEditOff);
  EXPECT_TRUE(Called(r.host, "SelectNodeEditOption 0"));
  EXPECT_EQ(r.host.model.NodeCount, 4);
}

TEST(ShaftPictureNodes, ToolTipsOfTheEditingModes) {
  struct Case {
    int mode;
    const char* tip;
  };
  for (const Case c : {Case{kNodeEditMove, "移動する節点をピック"}, Case{kNodeEditAdd, "節点追加 位置= 123.457"},
                       Case{kNodeEditDelete, "削除する節点をピック"}}) {
    EditRig r;
    r.picture.NodeEditMode = c.mode;
    r.picture.Pic1_MouseMove(0, 0, 123.4567, 0);
    ASSERT_EQ(r.pic.toolTipHistory.size(), 2u);
    EXPECT_EQ(r.pic.toolTipHistory[0], "");
    EXPECT_EQ(r.pic.toolTip, c.tip);
    // Moves while editing leave the view alone.
    EXPECT_EQ(r.picture.DragStartX, 0);
    // With a button held the tooltip stays.
    r.picture.Pic1_MouseMove(kRight, 0, 10, 0);
    EXPECT_EQ(r.pic.toolTipHistory.size(), 2u);
  }
}

TEST(ShaftPictureNodes, SelectionOpensTheRowOfTheShownTable) {
  struct Case {
    const char* name;
    int tab;
    double x;
    std::vector<std::string> calls;
    int nodeGridRow;
  };
  const Case cases[] = {
      {"node on the node tab", 0, 101, {"CommitNodeRow -1", "FocusComboSup"}, 1},
      {"node on the element tab", 1, 199, {"CommitElementRow 0", "SetElemGridRow 2", "CommitElementRow -1"}, 0},
      {"last node on the element tab starts no element", 1, 300, {"CommitElementRow 0"}, 0},
      {"between nodes on the element tab", 1, 150, {"CommitElementRow 0", "FocusComboZai"}, 0},
      {"between nodes on the node tab", 0, 150, {}, 0},
      {"node on a result tab", 2, 100, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditRig r;
    r.host.tab = c.tab;
    r.picture.Pic1_MouseDown(kLeft, 0, c.x, 0);
    EXPECT_EQ(r.host.calls, c.calls);
    EXPECT_EQ(r.host.nodeGridRow, c.nodeGridRow);
  }
}

TEST(ShaftPictureNodes, SelectionAmongCloseNodesTakesTheLast) {
  EditRig r({0, 100, 102, 300});
  r.picture.Pic1_MouseDown(kLeft, 0, 101, 0);
  EXPECT_EQ(r.host.nodeGridRow, 2);
}

}  // namespace
}  // namespace zel
