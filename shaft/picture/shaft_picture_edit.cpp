// Picking nodes in the shaft picture: selection of table rows, and moving,
// adding and deleting nodes with the mouse.
#include <cmath>
#include <limits>
#include <string>

#include "common/format.h"
#include "common/textio.h"
#include "platform/platform.h"
#include "shaft/files/shaft_undo.h"
#include "shaft/picture/shaft_picture.h"

namespace zel {

namespace {

const char* const kAddTitle = "節点追加";

}  // namespace

std::string FormatFixedTrimmed(double x) {
  std::string t = FormatFixedValue(x, 3);
  const auto first = t.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : t.substr(first);
}

double ShaftPicture::Snap(double x) {
  const double pitch = host_.SnapPitch();
  if (host_.SnapOn() == 1 && pitch > 0) return std::floor(x / pitch + 0.5) * pitch;
  return x;
}

// Node i is within the pick tolerance of x and both its neighbours are
// farther; the places before the first and after the last node count as
// infinitely far.
bool ShaftPicture::StrictlyNearest(int i, double x) const {
  const ShaftModel& m = host_.Model();
  const int n = m.NodeCount;
  if (i < 1 || i > n) return false;
  const double d = std::fabs(m.NodeX[i] - x);
  if (!(d < PickTolerance)) return false;
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const double left = i > 1 ? std::fabs(m.NodeX[i - 1] - x) : kFar;
  const double right = i < n ? std::fabs(m.NodeX[i + 1] - x) : kFar;
  return left > d && right > d;
}

void ShaftPicture::NodeEditPress(int button, double x) {
  if (button != 1) {
    ViewScale = 1.0;
    host_.SelectNodeEditOption(kNodeEditOff);
    return;
  }
  const ShaftModel& m = host_.Model();
  if (NodeEditMode == kNodeEditMove) {
    for (int i = 2; i <= m.NodeCount - 1; ++i) {
      if (!StrictlyNearest(i, x)) continue;
      host_.SetNodeGridRow(i - 1);
      host_.CommitNodeRow(-1);
      NodeDragging = 1;
      host_.SetEditOldText(host_.TxtPosText());
      host_.SetUndoRecording(0);
      return;
    }
  } else if (NodeEditMode == kNodeEditAdd) {
    AddNodeAt(x);
  } else if (NodeEditMode == kNodeEditDelete) {
    DeleteNodeAt(x);
  }
}

void ShaftPicture::AddNodeAt(double x) {
  ShaftModel& m = host_.Model();
  const int n = m.NodeCount;
  if (NodeTableFull(m)) {
    platform().MsgBox("これ以上、節点の追加はできません．", vbOKOnly + vbExclamation, kAddTitle);
    return;
  }
  const float xf = static_cast<float>(x);
  if (xf < static_cast<float>(ShaftXMin) || xf > static_cast<float>(ShaftXMax)) {
    platform().MsgBox("軸の範囲をはずれています．", vbOKOnly + vbExclamation, kAddTitle);
    return;
  }
  x = Snap(x);
  int at = 0;
  for (int i = 1; i <= n; ++i) {
    if (x < m.NodeX[i]) {
      at = i;
      break;
    }
  }
  // Snapping can carry the position onto or past the ends of the shaft;
  // a node there would lie outside it, so the click is refused as one
  // outside the shaft.
  if (at == 0 || x < ShaftXMin) {
    platform().MsgBox("軸の範囲をはずれています．", vbOKOnly + vbExclamation, kAddTitle);
    return;
  }
  NodeInsertAt = at;
  // The node stands where the tooltip said: rounded to three decimals.
  InsertPickedNode(m, at, Val(FormatFixedTrimmed(x)));
  host_.ShiftUndoIndexes(at, +1);

  host_.SetUndoRecording(-1);
  host_.RecordUndo(kUndoNodeRow, -at, "ADD", "");
  m.ResultValid = 0;
  host_.ShowData();
  DrawShaftImage();
  host_.SetDataChanged(1);
}

void ShaftPicture::DeleteNodeAt(double x) {
  ShaftModel& m = host_.Model();
  const int n = m.NodeCount;
  if (n <= 0) return;
  int p = 0;
  for (int i = n; i >= 1; --i) {
    if (StrictlyNearest(i, x)) {
      p = i;
      break;
    }
  }
  if (p == 0) return;

  host_.SetCurrentNodeRow(p);
  DeletePickedNode(m, host_.DeletedRows(), p);
  host_.SetUndoIndexAside(p);
  host_.ShiftUndoIndexes(p + 1, -1);
  host_.EnableRestore();

  host_.SetUndoRecording(-1);
  host_.RecordUndo(kUndoNodeRow, -p, "DEL", "");
  host_.SetCurrentNodeRow(0);
  host_.ShowData();
  m.ResultValid = 0;
  DrawShaftImage();
  host_.SetDataChanged(1);
}

void ShaftPicture::SelectionPress(double x) {
  const ShaftModel& m = host_.Model();
  const int n = m.NodeCount;
  int p = 0;
  for (int i = n; i >= 1; --i) {
    if (std::fabs(m.NodeX[i] - x) < PickTolerance) {
      p = i;
      break;
    }
  }
  const int tab = host_.CurrentTab();
  if (p > 0) {
    if (tab == 0) {
      host_.SetNodeGridRow(p - 1);
      host_.CommitNodeRow(-1);
      host_.FocusComboSup();
    } else if (tab == 1) {
      host_.CommitElementRow(0);
      // The last node starts no element: nothing to open there.
      if (p <= n - 1) {
        host_.SetElemGridRow(p - 1);
        host_.CommitElementRow(-1);
      }
    }
    return;
  }
  const float xf = static_cast<float>(x);
  for (int i = 1; i <= n - 1; ++i) {
    if (static_cast<float>(m.NodeX[i]) < xf && xf < static_cast<float>(m.NodeX[i + 1])) {
      if (tab == 1) {
        host_.CommitElementRow(0);
        host_.FocusComboZai();
      }
      return;
    }
  }
}

}  // namespace zel
