/*
 * Writes the result of a linkage run in several forms: drawing records, DXF entities, CSV, rows to
 * paste, HTML tables, a picture file and report sections. The drawn forms start with the shapes at
 * their imported positions and then go through the steps, adding traces, velocity and acceleration
 * segments, and the shapes again at the steps marked for it. The table forms take their rounded
 * values from one step table and share its captions. Each of them reads the same source, whose
 * step table may be absent, so the small helpers at the top settle which nodes, steps and layers
 * count.
 */
#include "linkage/outputs/linkage_outputs.h"

#include <cmath>
#include <functional>

#include "common/output_files.h"

namespace zel::linkage {

namespace {

// The captions stand in the order in which StepRows and the HTML table put their cells; a change
// of order here needs the same change there.
constexpr const char* kTableHeader[] = {"ｽﾃｯﾌﾟNo", "節点No", "X座標(mm)", "Y座標(mm)", "速度(mm/sec)",
                                        "加速度(mm/sec^2)"};
constexpr const char* kDxfPathCaption = "形状DXFﾊﾟｽ・ﾌｧｲﾙ名";
constexpr const char* kStepTimeCaption = "１ｽﾃｯﾌﾟ相当時間(sec)";
constexpr int kDigits = 3;

std::string R3(double v) { return RoundToDigits(v, kDigits); }

// The nodes whose traces and segments are drawn: traced ones from node 2.
std::vector<int> TracedFrom(const LinkageOutputSource& src, int first) {
  // Node numbers start at 1 and the vector at 0. The smaller of the two node counts is the limit,
  // so neither the model nor the step table is read past its end: 5 nodes in the model and 4 in
  // the table give nodes up to 4. Without a step table the list is empty.
  std::vector<int> nodes;
  const int n = std::min(src.Model->NodeCount(), src.Steps ? src.Steps->Nodes : 0);
  for (int k = first; k <= n; ++k)
    if (src.Model->Nodes[static_cast<size_t>(k - 1)].Trace != 0) nodes.push_back(k);
  return nodes;
}

int Nodes(const LinkageOutputSource& src) {
  return std::min(src.Model->NodeCount(), src.Steps ? src.Steps->Nodes : 0);
}

// Gives −1 without a result, so loops that start at step 0 or 1 do not run at all; otherwise the
// last step is held to what the table has.
int Last(const LinkageOutputSource& src) {
  if (!src.HasResult || !src.Steps) return -1;
  return std::min(src.LastStep, src.Steps->Steps);
}

// The range is tested before the index is used, so a shape with slot 0 or a slot above the element
// layers counts as hidden.
bool Shown(const LinkageOutputSource& src, int slot) {
  return slot >= 1 && slot <= kElementSlots && src.LayerShown[static_cast<size_t>(slot - 1)];
}

// Where the drawing content goes: the drawing file's records or DXF entities.
class Drawing {
 public:
  // The style is held by reference: layer and colour changes made while drawing stay in the
  // caller's object afterwards.
  Drawing(TextWriter& out, bool cad, DxfStyle& state) : out_(out), cad_(cad), state_(state) {}
  void SwitchTo(const std::string& name, const std::string& color) {
    state_.layer = name;
    state_.color = color;
    LayerRecord();
  }
  // Drawing records depend on a layer record written before them, while each DXF call is given the
  // current style itself. So a change of style must be followed by this call, which does nothing
  // for DXF.
  void LayerRecord() {
    if (cad_) WriteDrawLayer(out_, state_.layer, state_.color);
  }
  void Line(double x1, double y1, double x2, double y2) {
    if (cad_) WriteDrawLine(out_, x1, y1, x2, y2);
    else WriteDxfLine(out_, state_, x1, y1, x2, y2);
  }
  // The order is start, centre, end, unlike the model's arcs and the step table, which put the
  // centre first.
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey) {
    if (cad_) WriteDrawArc(out_, sx, sy, cx, cy, ex, ey, false);
    else WriteDxfArc(out_, state_, sx, sy, cx, cy, ex, ey, false);
  }
  void Circle(double cx, double cy, double r) {
    if (cad_) WriteDrawCircle(out_, cx, cy, r);
    else WriteDxfCircle(out_, state_, cx, cy, r);
  }
  void Point(double x, double y) {
    if (cad_) WriteDrawPoint(out_, x, y);
    else WriteDxfPoint(out_, state_, x, y);
  }
  DxfStyle& State() { return state_; }

 private:
  TextWriter& out_;
  bool cad_;
  DxfStyle& state_;
};

// Cycles through 1 to 7 for steps from 1 up: step 7 gives "7", step 8 gives "1" again.
std::string StepColor(int s) { return std::to_string((s - 1) % 7 + 1); }

// The shapes at step `s` (−1: their imported positions).
void WriteShapes(Drawing& d, const LinkageOutputSource& src, const StepLayers& layers, int s) {
  const LinkageModel& m = *src.Model;
  int layer = 0;
  // Switches layer only when the slot differs from the one before, and does so before the
  // visibility test, so a hidden shape can change the layer too. Starting from 0 makes the first
  // shape with a real slot switch. With a layer per step the step's own layer stays in force.
  auto use = [&](int slot) {
    if (slot != layer) {
      layer = slot;
      if (!layers.PerStep)
        d.SwitchTo(slot >= 1 && slot <= kLayerSlots ? m.Layer(slot).Name : std::string(), d.State().color);
    }
    return Shown(src, slot);
  };
  // May be null when the imported positions are drawn; it is read only for steps from 0 up.
  const StepTable* t = src.Steps;
  for (size_t k = 0; k < m.Lines.size(); ++k) {
    const LineShape& l = m.Lines[k];
    if (!use(l.LayerSlot)) continue;
    if (s < 0) {
      d.Line(l.X1, l.Y1, l.X2, l.Y2);
    } else {
      const auto& v = t->StepLine(s, static_cast<int>(k));
      d.Line(v[0], v[1], v[2], v[3]);
    }
  }
  for (size_t k = 0; k < m.Arcs.size(); ++k) {
    const ArcShape& a = m.Arcs[k];
    if (!use(a.LayerSlot)) continue;
    if (s < 0) {
      d.Arc(a.SX, a.SY, a.CX, a.CY, a.EX, a.EY);
    } else {
      const auto& v = t->StepArc(s, static_cast<int>(k));
      // The step's values hold centre, start, end, so they are reordered: entries 2 and 3 come
      // first as the start point.
      d.Arc(v[2], v[3], v[0], v[1], v[4], v[5]);
    }
  }
  for (size_t k = 0; k < m.Circles.size(); ++k) {
    const CircleShape& c = m.Circles[k];
    if (!use(c.LayerSlot)) continue;
    if (s < 0) {
      d.Circle(c.CX, c.CY, c.Radius);
    } else {
      const auto& v = t->StepCircle(s, static_cast<int>(k));
      // The step gives only a new centre; the radius stays that of the imported circle.
      d.Circle(v[0], v[1], c.Radius);
    }
  }
  for (size_t k = 0; k < m.Points.size(); ++k) {
    const PointShape& p = m.Points[k];
    if (!use(p.LayerSlot)) continue;
    if (s < 0) {
      d.Point(p.X, p.Y);
    } else {
      const auto& v = t->StepPoint(s, static_cast<int>(k));
      d.Point(v[0], v[1]);
    }
  }
}

void WriteContent(Drawing& d, const LinkageOutputSource& src, const StepLayers& layers) {
  const LinkageModel& m = *src.Model;
  DxfStyle& st = d.State();
  // The imported shapes count as step 0 when each step has its own layer.
  if (layers.PerStep) st.layer = StepLayerName(layers.Head, 0, src.LastStep);
  st.color = "";
  d.LayerRecord();
  WriteShapes(d, src, layers, -1);
  const int last = Last(src);
  const StepTable* t = src.Steps;
  const std::vector<int> traced = TracedFrom(src, 2);
  for (int s = 1; s <= last; ++s) {
    st.color = "";
    // Each segment joins the previous step to this one, so step 1 starts from step 0. The traces
    // go to layer 22 even when each step has its own layer.
    if (src.Traces) {
      d.SwitchTo(m.Layer(22).Name, "");
      for (int k : traced) d.Line(t->StepNodeX(s - 1, k), t->StepNodeY(s - 1, k), t->StepNodeX(s, k), t->StepNodeY(s, k));
    }
    // Has to follow the traces, which have just switched to their own layer.
    if (layers.PerStep) d.SwitchTo(StepLayerName(layers.Head, s, src.LastStep), StepColor(s));
    if (src.Velocity) {
      if (!layers.PerStep) d.SwitchTo(m.Layer(23).Name, "5");
      for (int k : traced) d.Line(t->VelBaseX(s, k), t->VelBaseY(s, k), t->VelTipX(s, k), t->VelTipY(s, k));
    }
    if (src.Acceleration) {
      if (!layers.PerStep) d.SwitchTo(m.Layer(24).Name, "1");
      for (int k : traced) d.Line(t->AccBaseX(s, k), t->AccBaseY(s, k), t->AccTipX(s, k), t->AccTipY(s, k));
    }
    // Without step layers the velocity and acceleration colours "5" and "1" would still be set
    // here, and WriteShapes passes the current colour on, so it is cleared first.
    st.color = layers.PerStep ? StepColor(s) : "";
    d.LayerRecord();
    if (t->StepFixed[static_cast<size_t>(s)] == 1) WriteShapes(d, src, layers, s);
  }
}

// The rows of the step table: every node from `first` (or only the traced
// ones), step 0 with `step0Tail` in place of speed and acceleration.
template <typename Cell>
void StepRows(const LinkageOutputSource& src, bool tracedOnly, const std::function<void(std::vector<Cell>&&)>& row,
              const std::function<Cell(int)>& whole, const std::function<Cell(const std::string&)>& text,
              const std::vector<std::string>& step0Tail) {
  // Rows run step by step and, within a step, from node 1 up, whereas the drawn traces start at
  // node 2. The callers supply the cell makers, so one loop serves cells of different types.
  const int last = Last(src);
  const StepTable& t = *src.Steps;
  for (int s = 0; s <= last; ++s)
    for (int k = 1; k <= Nodes(src); ++k) {
      if (tracedOnly && src.Model->Nodes[static_cast<size_t>(k - 1)].Trace == 0) continue;
      std::vector<Cell> r = {whole(s), whole(k), text(R3(t.StepNodeX(s, k))), text(R3(t.StepNodeY(s, k)))};
      // Step 0 shows no speed or acceleration. An empty tail leaves its rows at four cells; two
      // empty texts fill them up to six.
      if (s == 0) {
        for (const std::string& c : step0Tail) r.push_back(text(c));
      } else {
        r.push_back(text(R3(t.Speed(s, k))));
        r.push_back(text(R3(t.AccelMagnitude(s, k))));
      }
      row(std::move(r));
    }
}

}  // namespace

// Halves go up towards plus infinity, not away from zero: with one digit 0.25 becomes 0.3 and
// −0.25 becomes −0.2.
std::string RoundToDigits(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  const double r = std::floor(value * scale + 0.5) / scale;
  return DisplayNumberText(r == 0 ? 0.0 : r);
}

// Pads the number to the width of the last step, so names sort as text in step order: head "S",
// step 7 of 120 gives "S007". A negative last step counts as 0, and a longer number is never cut.
std::string StepLayerName(const std::string& head, int step, int lastStep) {
  const size_t width = std::to_string(std::max(lastStep, 0)).size();
  std::string n = std::to_string(step);
  if (n.size() < width) n.insert(0, width - n.size(), '0');
  return head + n;
}

void WriteLinkageCadDrawing(TextWriter& out, const LinkageOutputSource& src, const StepLayers& layers, DxfStyle& state) {
  Drawing d(out, true, state);
  WriteContent(d, src, layers);
}

void WriteLinkageDxf(TextWriter& out, const LinkageOutputSource& src, const StepLayers& layers, DxfStyle& state) {
  BeginDxfEntities(out);
  Drawing d(out, false, state);
  WriteContent(d, src, layers);
  EndDxfEntities(out);
}

void WriteLinkageCsv(TextWriter& out, const LinkageOutputSource& src, const LinkageHeading& h) {
  const LinkageModel& m = *src.Model;
  out.Line(CsvRecord({h.BaseCaption}));
  out.Line(CsvRecord({"出力タイトル", h.Title}));
  out.Line(CsvRecord({"ファイル名，作成日付", h.FileDateText}));
  out.Line(CsvRecord({kDxfPathCaption, m.ShapeDxfFolder + m.ShapeDxfName}));
  out.Line(CsvRecord({kStepTimeCaption, CsvItem::Shown(src.StepTime)}));
  std::vector<CsvItem> header;
  for (const char* c : kTableHeader) header.emplace_back(c);
  out.Line(CsvRecord(header));
  // Takes every node, traced or not; the empty tail ends step 0 rows after the coordinates.
  StepRows<CsvItem>(
      src, false, [&](std::vector<CsvItem>&& r) { out.Line(CsvRecord(r)); },
      [](int v) { return CsvItem::Number(v); }, [](const std::string& s) { return CsvItem(s); }, {});
  out.Line(CsvRecord({"出力コメント", h.Comment}));
}

PasteRows LinkagePasteRows(const LinkageOutputSource& src, const LinkageHeading& h) {
  const LinkageModel& m = *src.Model;
  // The same rows in the same order as the CSV file, with the comment last, after the step rows.
  PasteRows rows{{h.BaseCaption},
                 {"出力タイトル", h.Title},
                 {"ファイル名，作成日付", h.FileDateText},
                 {kDxfPathCaption, m.ShapeDxfFolder + m.ShapeDxfName},
                 {kStepTimeCaption, PasteCell::Number(DisplayNumberText(src.StepTime))},
                 PasteRow(std::begin(kTableHeader), std::end(kTableHeader))};
  // Every cell of the step table is a number: step, node, coordinates, speed
  // and acceleration.
  StepRows<PasteCell>(
      src, false, [&](std::vector<PasteCell>&& r) { rows.push_back(std::move(r)); },
      [](int v) { return PasteCell::Number(std::to_string(v)); },
      [](const std::string& s) { return PasteCell::Number(s); }, {});
  rows.push_back({"出力コメント", h.Comment});
  return rows;
}

// The line must equal a keyword exactly. An empty optional means it is no keyword, which differs
// from a keyword whose replacement is a list of lines.
std::optional<std::vector<std::string>> LinkageHtmlKeyword(const std::string& line, const LinkageOutputSource& src,
                                                          const std::string& comment, const HtmlTablePieces& pieces) {
  std::vector<std::string> lines;
  const LinkageModel& m = *src.Model;
  if (line == "TABLE_リンクデータ") {
    AppendHtmlTable(lines, pieces,
                    {{kDxfPathCaption, m.ShapeDxfFolder + m.ShapeDxfName},
                     {kStepTimeCaption, DisplayNumberText(src.StepTime)}});
    return lines;
  }
  if (line == "TABLE_軌跡点データ") {
    std::vector<HtmlRow> rows;
    rows.push_back(HtmlRow(std::begin(kTableHeader), std::end(kTableHeader)));
    const std::vector<int> traced = TracedFrom(src, 2);
    const int last = Last(src);
    const StepTable& t = *src.Steps;
    // One row a step: six cells for each traced node side by side.
    for (int s = 0; s <= last; ++s) {
      HtmlRow r;
      // A row holds six cells for each node, so 3 traced nodes give 18. The full-width space keeps
      // step 0 at the same number of cells as later steps.
      for (int k : traced) {
        for (const std::string& c : {std::to_string(s), std::to_string(k), R3(t.StepNodeX(s, k)), R3(t.StepNodeY(s, k))})
          r.emplace_back(c);
        r.emplace_back(s == 0 ? std::string("　") : R3(t.Speed(s, k)));
        r.emplace_back(s == 0 ? std::string("　") : R3(t.AccelMagnitude(s, k)));
      }
      rows.push_back(std::move(r));
    }
    AppendHtmlTable(lines, pieces, rows);
    return lines;
  }
  if (line == "TABLE_コメント") {
    // An empty comment gives a single plain line instead of a table.
    if (comment.empty()) return std::vector<std::string>{"無し"};
    AppendHtmlTable(lines, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
    return lines;
  }
  return std::nullopt;
}

report::PictureFileWriter LinkagePictureFile(const LinkageOutputSource& src, const report::PictureHeader& header) {
  report::PictureFileWriter p(header);
  p.PenColor(7);
  p.PenWidth(1);
  const LinkageModel& m = *src.Model;
  // Follows the walk of WriteShapes for lines, arcs and circles, but without layers and without
  // the point shapes; the pen set above serves for everything.
  auto shapes = [&](int s) {
    for (size_t k = 0; k < m.Lines.size(); ++k) {
      const LineShape& l = m.Lines[k];
      if (!Shown(src, l.LayerSlot)) continue;
      if (s < 0) {
        p.Line(l.X1, l.Y1, l.X2, l.Y2);
      } else {
        const auto& v = src.Steps->StepLine(s, static_cast<int>(k));
        p.Line(v[0], v[1], v[2], v[3]);
      }
    }
    for (size_t k = 0; k < m.Arcs.size(); ++k) {
      const ArcShape& a = m.Arcs[k];
      if (!Shown(src, a.LayerSlot)) continue;
      if (s < 0) {
        p.Arc(a.SX, a.SY, a.CX, a.CY, a.EX, a.EY, false);
      } else {
        const auto& v = src.Steps->StepArc(s, static_cast<int>(k));
        p.Arc(v[2], v[3], v[0], v[1], v[4], v[5], false);
      }
    }
    for (size_t k = 0; k < m.Circles.size(); ++k) {
      const CircleShape& c = m.Circles[k];
      if (!Shown(src, c.LayerSlot)) continue;
      if (s < 0) {
        p.Circle(c.CX, c.CY, c.Radius);
      } else {
        const auto& v = src.Steps->StepCircle(s, static_cast<int>(k));
        p.Circle(v[0], v[1], c.Radius);
      }
    }
  };
  shapes(-1);
  const int last = Last(src);
  const std::vector<int> traced = TracedFrom(src, 2);
  for (int s = 1; s <= last; ++s) {
    const StepTable& t = *src.Steps;
    if (src.Traces)
      for (int k : traced) p.Line(t.StepNodeX(s - 1, k), t.StepNodeY(s - 1, k), t.StepNodeX(s, k), t.StepNodeY(s, k));
    if (src.Velocity)
      for (int k : traced) p.Line(t.VelBaseX(s, k), t.VelBaseY(s, k), t.VelTipX(s, k), t.VelTipY(s, k));
    if (src.Acceleration)
      for (int k : traced) p.Line(t.AccBaseX(s, k), t.AccBaseY(s, k), t.AccTipX(s, k), t.AccTipY(s, k));
    // As in WriteContent, the shapes are repeated only at steps whose mark is 1, while traces and
    // segments are drawn at each step.
    if (t.StepFixed[static_cast<size_t>(s)] == 1) shapes(s);
  }
  return p;
}

std::vector<report::HandoffSection> LinkageReportSections(const LinkageOutputSource& src) {
  using report::HandoffCell;
  using report::HandoffRow;
  const LinkageModel& m = *src.Model;
  report::HandoffSection link{"LINK_DATA",
                              {{kDxfPathCaption, m.ShapeDxfFolder + m.ShapeDxfName},
                               {kStepTimeCaption, HandoffCell::Shown(src.StepTime)}}};
  report::HandoffSection track{"KISEKI_DATA", {HandoffRow(std::begin(kTableHeader), std::end(kTableHeader))}};
  // Last is 0 or more only with a result and a step table, so otherwise the section keeps just its
  // caption row. Here only traced nodes are listed, node 1 included if it is traced, and step 0
  // gets two empty cells to match the six captions.
  if (Last(src) >= 0)
    StepRows<HandoffCell>(
        src, true, [&](std::vector<HandoffCell>&& r) { track.Rows.push_back(std::move(r)); },
        [](int v) { return HandoffCell::Int(v); }, [](const std::string& s) { return HandoffCell(s); }, {"", ""});
  return {link, track};
}

}  // namespace zel::linkage
