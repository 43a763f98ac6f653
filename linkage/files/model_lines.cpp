// Writing and reading the model's lines for both files.
#include "linkage/files/model_lines.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_helpers.h"
#include "frame/data_file_frame.h"
#include "frame/settings_lines.h"
#include "linkage/core/linkage_run.h"

namespace zel::linkage {

namespace {

std::string NumberOrEmpty(int v) { return v >= 1 ? std::to_string(v) : std::string(); }

// Reads values off a line source, strictly (throwing DataFileError) or
// leniently (a value that cannot be read keeps its target).
class ValueReader {
 public:
  ValueReader(const NextLine& next, bool lenient) : next_(next), lenient_(lenient) {}

  bool Ended() const { return ended_; }

  std::optional<std::string> Line() {
    if (ended_) return std::nullopt;
    auto line = next_();
    if (!line) {
      ended_ = true;
      if (!lenient_) throw DataFileError("the file ends inside the model");
    }
    return line;
  }

  // A line holding a value (a number, a box's text): one with a control
  // character is damaged and no value, strictly refused.
  std::optional<std::string> ValueLine() {
    auto line = Line();
    if (!line || !HoldsControlCharacter(*line)) return line;
    Refuse("制御文字のない値", *line);
    return std::nullopt;
  }

  // A name, as it stands.
  void Text(std::string& v) {
    if (auto line = Line()) v = *line;
  }

  // A number box's text: what the box could hold.
  void BoxText(std::string& v) {
    const auto line = ValueLine();
    if (!line) return;
    if (NumberBoxCouldHold(*line)) {
      v = *line;
      return;
    }
    Refuse("数値か空欄", *line);
  }

  // The text of a number box that holds `range` alone.
  void BoxText(std::string& v, const NumberRange& range) {
    std::string text = v;
    BoxText(text);
    const auto x = ParseNumberText(Item(text));
    if (x && !range.Holds(*x)) return Refuse(range.Text() + "か空欄", text);
    v = text;
  }

  void Real(double& v) {
    const auto line = ValueLine();
    if (!line) return;
    const std::string item = Item(*line);
    if (item.empty()) {
      v = 0;
      return;
    }
    if (const auto x = ParseNumberText(item)) {
      v = *x;
      return;
    }
    Refuse("数値か空欄", *line);
  }

  // A 16-bit whole number within [lo, hi].
  void Whole(int& v, int lo = -32768, int hi = 32767) {
    const auto line = ValueLine();
    if (!line) return;
    const std::string item = Item(*line);
    const std::string range = std::to_string(lo) + "から" + std::to_string(hi) + "までの整数";
    if (item.empty()) {
      if (lo <= 0 && 0 <= hi) v = 0;
      else Refuse(range, *line);
      return;
    }
    // Strictly, as the writer writes it (WrittenWhole: "01" is two values).
    const auto x = lenient_ ? ParseWholeText(item) : WrittenWhole(item);
    if (!x || *x < lo || *x > hi) return Refuse(range + "か空欄", *line);
    v = *x;
  }

  // A count of groups: strictly within 0..cap; leniently any count read
  // (a negative one as 0), the caller keeping the first `cap` groups.
  int Count(int current, int cap) {
    int n = current;
    Whole(n, lenient_ ? -32768 : 0, lenient_ ? 32767 : cap);
    return std::max(n, 0);
  }

 private:
  // A number's item: the whole line, so that "1,450" is no 1.
  static std::string Item(const std::string& line) { return LineCursor::ValueItem(line); }
  void Refuse(const std::string& holds, const std::string& line) {
    if (!lenient_) throw LineRefusal(holds, line);
  }

  const NextLine& next_;
  bool lenient_;
  bool ended_ = false;
};

// Reads `n` groups into `list`, keeping the first `cap` of them; the
// entries already there are the targets a lenient read keeps.
template <typename T, typename ReadOne>
void ReadGroups(std::vector<T>& list, int n, int cap, ReadOne readOne) {
  list.resize(static_cast<size_t>(std::min(n, cap)));
  T scratch{};
  for (int i = 0; i < n; ++i) readOne(i < cap ? list[static_cast<size_t>(i)] : scratch);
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

ModelLinesRead ReadModelLines(const NextLine& next, LinkageModel& m, ModelLayout layout,
                              bool lenient) {
  ModelLinesRead out;
  for (int slot = 2; slot <= kElementSlots; ++slot)
    out.BaseNodes[slot - 2] = m.Layer(slot).MoveBaseNode;
  ValueReader in(next, lenient);
  for (ImportLayer& l : m.Layers) {
    in.Text(l.Name);
    // A colour's parts, and the display's ticks below, hold what their
    // controls can.
    in.Whole(l.R, 0, kColourPartMost);
    in.Whole(l.G, 0, kColourPartMost);
    in.Whole(l.B, 0, kColourPartMost);
  }
  for (int& node : out.BaseNodes) in.Whole(node);
  DisplaySettings& d = m.Display;
  in.Whole(d.DrawMode, 0, 1);
  in.Whole(d.RunMode, 0, 1);
  if (layout == ModelLayout::DataFile) {
    for (int* v : {&d.ShowTrace, &d.ShowAcceleration, &d.ShowNodeNo, &d.ShowVelocity}) in.Whole(*v, 0, 1);
  } else {
    for (int* v : {&d.ShowTrace, &d.ShowNodeNo, &d.ShowVelocity, &d.ShowAcceleration,
                   &d.ShowDriveKind})
      in.Whole(*v, 0, 1);
  }
  in.BoxText(d.FontSize);
  in.BoxText(d.Delay, kStepDelayRange);
  in.BoxText(d.CalcStep, kCalcStepRange);
  in.BoxText(d.StepTime);

  ReadGroups(m.Lines, in.Count(static_cast<int>(m.Lines.size()), kMaxShapes), kMaxShapes,
             [&](LineShape& s) {
               in.Text(s.Layer);
               in.Whole(s.LayerSlot);
               for (double* v : {&s.X1, &s.Y1, &s.X2, &s.Y2}) in.Real(*v);
             });
  ReadGroups(m.Points, in.Count(static_cast<int>(m.Points.size()), kMaxShapes), kMaxShapes,
             [&](PointShape& p) {
               in.Text(p.Layer);
               in.Whole(p.LayerSlot);
               in.Real(p.X);
               in.Real(p.Y);
             });
  ReadGroups(m.Arcs, in.Count(static_cast<int>(m.Arcs.size()), kMaxShapes), kMaxShapes,
             [&](ArcShape& a) {
               in.Text(a.Layer);
               in.Whole(a.LayerSlot);
               for (double* v : {&a.CX, &a.CY, &a.SX, &a.SY, &a.EX, &a.EY}) in.Real(*v);
             });
  ReadGroups(m.Circles, in.Count(static_cast<int>(m.Circles.size()), kMaxShapes), kMaxShapes,
             [&](CircleShape& c) {
               in.Text(c.Layer);
               in.Whole(c.LayerSlot);
               for (double* v : {&c.CX, &c.CY, &c.Radius}) in.Real(*v);
             });
  in.Real(m.View.Size);
  in.Real(m.View.Left);
  in.Real(m.View.Bottom);
  ReadGroups(m.Nodes, in.Count(static_cast<int>(m.Nodes.size()), kMaxNodes), kMaxNodes,
             [&](LinkNode& n) {
               in.Real(n.X);
               in.Real(n.Y);
               in.Whole(n.Trace);
             });
  const int releases = in.Count(0, kMaxElements);
  for (int e = 0; e < releases; ++e) {
    int scratch = 0;
    in.Whole(e < kMaxElements ? m.ReleaseNode[static_cast<size_t>(e)] : scratch);
  }
  // An element the file has no release for has none, not one of the model
  // the file replaces.
  for (int e = std::max(releases, 0); e < kMaxElements; ++e) m.ReleaseNode[static_cast<size_t>(e)] = 0;
  for (std::string& t : m.DriveTitles) in.Text(t);
  for (DriveRow& r : m.Drives) {
    in.Whole(r.N1);
    in.Whole(r.N2);
    in.Whole(r.Kind, kDriveNone, kDriveRotate);
    in.Whole(r.StartStep);
    in.Whole(r.EndStep);
    in.Real(r.Amount);
  }
  out.Complete = !in.Ended();
  return out;
}

}  // namespace zel::linkage
