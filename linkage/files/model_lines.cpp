// Writing and reading the model's lines for both files.
#include "linkage/files/model_lines.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_helpers.h"
#include "frame/data_file_frame.h"
#include "linkage/core/drive_conditions.h"
#include "linkage/core/linkage_run.h"

namespace zel::linkage {

namespace {

std::string NumberOrEmpty(int v) { return v >= 1 ? std::to_string(v) : std::string(); }

// A count of groups: 0 to the list's capacity.
int Count(LineCursor& in, int cap) { return in.WholeIn(0, cap); }

// The layer slot a shape was imported into: one of the element layers.
int LayerSlot(LineCursor& in) { return in.WholeIn(1, kElementSlots); }

// A node number as its box or list shows it: blank (0) when none is chosen.
int NodeOrNone(LineCursor& in) { return in.WholeInOrBlank(0, kMaxNodes); }

// A release line: the text of its box as the box held it, so a node typed
// with a leading zero ("07") reads back as the node it names; blank for none.
int ReleaseNode(LineCursor& in) { return static_cast<int>(Val(in.BoxText(kReleaseNodeRange))); }

// A whole number of the drive table: what its box can hold.
int DriveWhole(LineCursor& in) { return in.WholeIn(-kMaxStepNumber - 1, kMaxStepNumber); }

// Reads a count of at most `cap` groups and the groups into `list`.
template <typename T, typename ReadOne>
void ReadGroups(LineCursor& in, std::vector<T>& list, int cap, ReadOne readOne) {
  list.assign(static_cast<size_t>(Count(in, cap)), T{});
  for (T& item : list) readOne(item);
}

}  // namespace

ControlTexts ControlTextsOf(const LinkageModel& model, int elementCount) {
  ControlTexts t;
  for (int slot = 2; slot <= kElementSlots; ++slot)
    t.BaseNode[slot - 2] = NumberOrEmpty(model.Layer(slot).MoveBaseNode);
  for (int e = 1; e <= std::min(elementCount, kMaxElements); ++e)
    t.Release.push_back(NumberOrEmpty(model.ReleaseNode[e - 1]));
  return t;
}

void WriteModelLines(TextWriter& w, const LinkageModel& m, const ControlTexts& controls,
                     ModelLayout layout) {
  for (const ImportLayer& l : m.Layers) w.Line(l.Name).Item(l.R).Item(l.G).Item(l.B);
  for (const std::string& t : controls.BaseNode) w.Line(t);
  const DisplaySettings& d = m.Display;
  w.Item(d.DrawMode).Item(d.RunMode);
  if (layout == ModelLayout::DataFile)
    w.Item(d.ShowTrace).Item(d.ShowAcceleration).Item(d.ShowNodeNo).Item(d.ShowVelocity);
  else
    w.Item(d.ShowTrace).Item(d.ShowNodeNo).Item(d.ShowVelocity).Item(d.ShowAcceleration).Item(
        d.ShowDriveKind);
  w.Line(d.FontSize).Line(d.Delay).Line(d.CalcStep).Line(d.StepTime);

  w.Item(static_cast<double>(m.Lines.size()));
  for (const LineShape& s : m.Lines)
    w.Line(s.Layer).Item(s.LayerSlot).Item(s.X1).Item(s.Y1).Item(s.X2).Item(s.Y2);
  // A point carries the position of its node, so that a node moved by hand
  // finds its point again when the file is read.
  w.Item(static_cast<double>(m.Points.size()));
  for (const PointShape& p : m.Points) {
    double x = p.X, y = p.Y;
    if (p.Node >= 1 && p.Node <= m.NodeCount()) {
      x = m.Nodes[p.Node - 1].X;
      y = m.Nodes[p.Node - 1].Y;
    }
    w.Line(p.Layer).Item(p.LayerSlot).Item(x).Item(y);
  }
  w.Item(static_cast<double>(m.Arcs.size()));
  for (const ArcShape& a : m.Arcs)
    w.Line(a.Layer).Item(a.LayerSlot).Item(a.CX).Item(a.CY).Item(a.SX).Item(a.SY).Item(a.EX).Item(
        a.EY);
  w.Item(static_cast<double>(m.Circles.size()));
  for (const CircleShape& c : m.Circles)
    w.Line(c.Layer).Item(c.LayerSlot).Item(c.CX).Item(c.CY).Item(c.Radius);
  w.Item(m.View.Size).Item(m.View.Left).Item(m.View.Bottom);
  w.Item(static_cast<double>(m.Nodes.size()));
  for (const LinkNode& n : m.Nodes) w.Item(n.X).Item(n.Y).Item(n.Trace);
  w.Item(static_cast<double>(controls.Release.size()));
  for (const std::string& t : controls.Release) w.Line(t);
  for (const std::string& t : m.DriveTitles) w.Line(t);
  for (const DriveRow& r : m.Drives)
    w.Item(r.N1).Item(r.N2).Item(r.Kind).Item(r.StartStep).Item(r.EndStep).Item(r.Amount);
}

std::vector<KeptText> ModelLineTexts(const LinkageModel& m) {
  std::vector<KeptText> texts;
  for (const ImportLayer& l : m.Layers) texts.push_back({TextKind::Name, l.Name});
  for (const LineShape& s : m.Lines) texts.push_back({TextKind::Name, s.Layer});
  for (const PointShape& p : m.Points) texts.push_back({TextKind::Name, p.Layer});
  for (const ArcShape& a : m.Arcs) texts.push_back({TextKind::Name, a.Layer});
  for (const CircleShape& c : m.Circles) texts.push_back({TextKind::Name, c.Layer});
  for (const std::string& t : m.DriveTitles) texts.push_back({TextKind::Title, t});
  return texts;
}

ModelLinesRead ReadModelLines(LineCursor& in, LinkageModel& m, ModelLayout layout) {
  ModelLinesRead out;
  for (ImportLayer& l : m.Layers) {
    l.Name = in.Line();
    // A colour's parts, and the display's ticks below, hold what their
    // controls can.
    l.R = in.WholeIn(0, kColourPartMost);
    l.G = in.WholeIn(0, kColourPartMost);
    l.B = in.WholeIn(0, kColourPartMost);
  }
  for (int& node : out.BaseNodes) node = NodeOrNone(in);
  DisplaySettings& d = m.Display;
  d.DrawMode = in.WholeIn(0, 1);
  d.RunMode = in.WholeIn(0, 1);
  if (layout == ModelLayout::DataFile) {
    for (int* v : {&d.ShowTrace, &d.ShowAcceleration, &d.ShowNodeNo, &d.ShowVelocity}) *v = in.WholeIn(0, 1);
  } else {
    for (int* v : {&d.ShowTrace, &d.ShowNodeNo, &d.ShowVelocity, &d.ShowAcceleration, &d.ShowDriveKind})
      *v = in.WholeIn(0, 1);
  }
  d.FontSize = in.BoxText();
  // A save refuses a delay longer than the run waits, by name, as the run
  // does; 終了 keeps it as left, for the next start to show and refuse so.
  d.Delay = layout == ModelLayout::DataFile ? in.BoxText(kStepDelayRange) : in.BoxText();
  d.CalcStep = in.BoxText(kCalcStepRange);
  d.StepTime = in.BoxText();

  ReadGroups(in, m.Lines, kMaxShapes, [&](LineShape& s) {
    s.Layer = in.Line();
    s.LayerSlot = LayerSlot(in);
    for (double* v : {&s.X1, &s.Y1, &s.X2, &s.Y2}) *v = in.NumberOrBlank();
  });
  ReadGroups(in, m.Points, kMaxShapes, [&](PointShape& p) {
    p.Layer = in.Line();
    p.LayerSlot = LayerSlot(in);
    p.X = in.NumberOrBlank();
    p.Y = in.NumberOrBlank();
  });
  ReadGroups(in, m.Arcs, kMaxShapes, [&](ArcShape& a) {
    a.Layer = in.Line();
    a.LayerSlot = LayerSlot(in);
    for (double* v : {&a.CX, &a.CY, &a.SX, &a.SY, &a.EX, &a.EY}) *v = in.NumberOrBlank();
  });
  ReadGroups(in, m.Circles, kMaxShapes, [&](CircleShape& c) {
    c.Layer = in.Line();
    c.LayerSlot = LayerSlot(in);
    for (double* v : {&c.CX, &c.CY, &c.Radius}) *v = in.NumberOrBlank();
  });
  m.View.Size = in.NumberOrBlank();
  m.View.Left = in.NumberOrBlank();
  m.View.Bottom = in.NumberOrBlank();
  ReadGroups(in, m.Nodes, kMaxNodes, [&](LinkNode& n) {
    n.X = in.NumberOrBlank();
    n.Y = in.NumberOrBlank();
    n.Trace = in.WholeIn(0, 1);
  });
  // An element the file has no release for has none, not one of the model
  // the file replaces.
  m.ReleaseNode.fill(0);
  const int releases = Count(in, kMaxElements);
  for (int e = 0; e < releases; ++e) m.ReleaseNode[static_cast<size_t>(e)] = ReleaseNode(in);
  for (std::string& t : m.DriveTitles) t = in.Line();
  for (DriveRow& r : m.Drives) {
    r.N1 = DriveWhole(in);
    r.N2 = DriveWhole(in);
    r.Kind = in.WholeIn(kDriveNone, kDriveRotate);
    r.StartStep = DriveWhole(in);
    r.EndStep = DriveWhole(in);
    r.Amount = in.NumberOrBlank();
  }
  return out;
}

}  // namespace zel::linkage
