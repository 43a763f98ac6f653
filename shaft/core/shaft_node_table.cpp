// The node table's row commands on the model; see shaft_node_table.h for
// which values move with a row and how the table and the picture differ.
#include "shaft/core/shaft_node_table.h"

#include <algorithm>
#include <utility>

namespace zel {

namespace {

DeletedRow RowAt(const ShaftModel& m, int node) {
  const size_t k = static_cast<size_t>(node);
  return {node,         m.NodeX[k],  m.NodeSupport[k], m.LoadF[k], m.LoadM[k], m.LoadD[k],
          m.LoadT[k],   m.DiaOut[k], m.DiaIn[k],       m.LoadE[k]};
}

void PutNodeValues(ShaftModel& m, int node, const NodeRowValues& v) {
  const size_t k = static_cast<size_t>(node);
  m.NodeX[k] = v.X;
  m.NodeSupport[k] = v.Support;
  m.LoadF[k] = v.LoadF;
  m.LoadM[k] = v.LoadM;
  m.LoadD[k] = v.LoadD;
  m.LoadT[k] = v.LoadT;
}

void PutRow(ShaftModel& m, int node, const DeletedRow& r) {
  PutNodeValues(m, node, {r.DelX, r.DelSupport, r.DelF, r.DelM, r.DelD, r.DelT});
  const size_t k = static_cast<size_t>(node);
  m.DiaOut[k] = r.DelDout;
  m.DiaIn[k] = r.DelDin;
  m.LoadE[k] = r.DelE;
}

// The nine values and the five sections.
void CopyWholeNode(ShaftModel& m, int from, int to) {
  CopyNodeRow(m, from, to);
  const size_t f = static_cast<size_t>(from), t = static_cast<size_t>(to);
  m.SecA[t] = m.SecA[f];
  m.SecZ[t] = m.SecZ[f];
  m.SecZp[t] = m.SecZp[f];
  m.SecI[t] = m.SecI[f];
  m.SecIp[t] = m.SecIp[f];
}

// Row k's entry on the stack. When k is the last row, the element before it
// loses its end node with it and goes along, to come back with the row.
DeletedRow TakeAside(const ShaftModel& m, int k) {
  DeletedRow row = RowAt(m, k);
  if (k == m.NodeCount && k > 1) {
    const size_t e = static_cast<size_t>(k - 1);
    row.DelClosed = ClosedElement{m.DiaOut[e], m.DiaIn[e], m.LoadE[e]};
  }
  return row;
}

// Row k of the table has gone and the rows after it moved down: NodeCount
// shrinks by one, the element that ended at a removed last row goes with it,
// and no slot past the table keeps a value of the rows that were there.
void CloseRemovedRow(ShaftModel& m, int k) {
  if (k == m.NodeCount && k > 1) ClearElementSlot(m, k - 1);
  --m.NodeCount;
  ClearSlotsPastCount(m);
}

}  // namespace

std::string SupportOfRow(const std::string& support, int node, int nodeCount) {
  return support == kSupportFixed && node < nodeCount ? kSupportSimple : support;
}

bool NodeTableFull(const ShaftModel& model) { return model.NodeCount >= kNodeCommandLimit; }

void CopyNodeRow(ShaftModel& m, int from, int to) { PutRow(m, to, RowAt(m, from)); }

int AddNodeRow(ShaftModel& m, DeletedRowStack& deleted, const NodeRowValues& v) {
  if (NodeTableFull(m)) return 0;
  const int n = ++m.NodeCount;
  PutNodeValues(m, n, v);
  ClearElementSlot(m, n);
  deleted.clear();
  return n;
}

bool InsertNodeRow(ShaftModel& m, DeletedRowStack& deleted, int k) {
  if (k < 1 || NodeTableFull(m)) return false;
  for (int i = m.NodeCount; i >= k; --i) {
    CopyNodeRow(m, i, i + 1);
    CalcSectionProperties(m, i + 1);
  }
  if (k > 1) {
    const size_t ik = static_cast<size_t>(k);
    m.NodeX[ik] = (m.NodeX[ik] + m.NodeX[ik - 1]) / 2;
  }
  ++m.NodeCount;
  deleted.clear();
  return true;
}

bool DeleteNodeRow(ShaftModel& m, DeletedRowStack& deleted, int k) {
  if (m.NodeCount < 1 || k < 1) return false;
  deleted.push_back(TakeAside(m, k));
  for (int l = k; l <= m.NodeCount - 1; ++l) {
    CopyNodeRow(m, l + 1, l);
    CalcSectionProperties(m, l);
  }
  CloseRemovedRow(m, k);
  return true;
}

std::optional<DeletedRow> RestoreNodeRow(ShaftModel& m, DeletedRowStack& deleted) {
  if (deleted.empty()) return std::nullopt;
  DeletedRow d = deleted.back();
  deleted.pop_back();
  // Rows removed since the delete (the equal-X merge, a whole-data undo) can
  // have left its place beyond the table; it then becomes the new last row.
  const int place = std::clamp(d.DelNode, 1, m.NodeCount + 1);
  // The element its delete closed comes back only at its own place: moved
  // there, the row ends another element.
  const bool ownPlace = place == d.DelNode;
  d.DelNode = place;
  const int k = d.DelNode;
  for (int l = m.NodeCount; l >= k; --l) CopyNodeRow(m, l, l + 1);
  ++m.NodeCount;
  PutRow(m, k, d);
  int firstChanged = k;
  if (d.DelClosed && ownPlace && k == m.NodeCount && k > 1) {
    const size_t e = static_cast<size_t>(k - 1);
    m.DiaOut[e] = d.DelClosed->Dout;
    m.DiaIn[e] = d.DelClosed->Din;
    m.LoadE[e] = d.DelClosed->E;
    firstChanged = k - 1;
  }
  for (int e = firstChanged; e <= m.NodeCount; ++e) CalcSectionProperties(m, e);
  return d;
}

bool MergeSameXNodes(ShaftModel& m, std::vector<int>* placeOf) {
  // The row of the table before that each place holds, for `placeOf`.
  const int before = std::max(m.NodeCount, 0);
  std::vector<int> origin(static_cast<size_t>(before) + 1);
  for (size_t r = 0; r < origin.size(); ++r) origin[r] = static_cast<int>(r);
  bool removed = false;
  bool again = true;
  while (again) {
    again = false;
    for (int b = 1; b <= m.NodeCount - 1 && !again; ++b) {
      for (int i = b + 1; i <= m.NodeCount; ++i) {
        if (m.NodeX[static_cast<size_t>(i)] == m.NodeX[static_cast<size_t>(b)]) {
          for (int l = i; l <= m.NodeCount - 1; ++l) CopyNodeRow(m, l + 1, l);
          origin.erase(origin.begin() + i);
          CloseRemovedRow(m, i);
          removed = true;
          again = true;
          break;
        }
      }
    }
  }
  const int n = m.NodeCount;
  if (n > 1) {
    std::vector<std::pair<DeletedRow, int>> rows;
    for (int r = 1; r <= n; ++r) rows.emplace_back(RowAt(m, r), origin[static_cast<size_t>(r)]);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first.DelX < b.first.DelX; });
    for (int r = 1; r <= n; ++r) {
      PutRow(m, r, rows[static_cast<size_t>(r - 1)].first);
      origin[static_cast<size_t>(r)] = rows[static_cast<size_t>(r - 1)].second;
    }
  }
  if (placeOf) {
    placeOf->assign(static_cast<size_t>(before) + 1, 0);
    for (int r = 1; r <= n; ++r) (*placeOf)[static_cast<size_t>(origin[static_cast<size_t>(r)])] = r;
  }
  return removed;
}

void InsertPickedNode(ShaftModel& m, int at, double x) {
  for (int i = m.NodeCount; i >= at; --i) CopyWholeNode(m, i, i + 1);
  const size_t a = static_cast<size_t>(at);
  // Both halves of the split element keep its diameters.
  const size_t source = at > 1 ? a - 1 : a + 1;
  PutRow(m, at, DeletedRow{at, x, kSupportFree, 0, 0, 0, 0, m.DiaOut[source], m.DiaIn[source], 0});
  CalcSectionProperties(m, at);
  ++m.NodeCount;
}

void DeletePickedNode(ShaftModel& m, DeletedRowStack& deleted, int p) {
  const int n = m.NodeCount;
  deleted.push_back(TakeAside(m, p));
  for (int i = p + 1; i <= n; ++i) CopyWholeNode(m, i, i - 1);
  CloseRemovedRow(m, p);
}

}  // namespace zel
