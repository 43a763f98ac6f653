#include "common/recording_canvas.h"

#include <cmath>

namespace zel {

void RecordingCanvas::Refresh() {
  ++refreshCount;
  overlay.clear();
}

void RecordingCanvas::SetToolTipText(const std::string& text) {
  toolTip = text;
  toolTipHistory.push_back(text);
}

void RecordingCanvas::DoCls(Color bg) {
  ++clsCount;
  background = bg;
  ops.clear();
  overlay.clear();
}

void RecordingCanvas::Add(const CanvasOp& op) { (op.pen.overlay ? overlay : ops).push_back(op); }

void RecordingCanvas::DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Line;
  op.pen = pen;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  Add(op);
}

void RecordingCanvas::DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                                double startDeg, double endDeg, bool filled, Color fill) {
  CanvasOp op;
  op.kind = whole ? CanvasOp::Kind::Circle : CanvasOp::Kind::Arc;
  op.pen = pen;
  op.x1 = cx;
  op.y1 = cy;
  op.r = r;
  op.aspect = aspect;
  op.startDeg = startDeg;
  op.endDeg = endDeg;
  op.filled = filled;
  op.fillColor = fill;
  Add(op);
}

void RecordingCanvas::DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Text;
  op.pen = pen;
  op.x1 = x;
  op.y1 = y;
  op.text = text;
  op.fontSize = fontSize;
  Add(op);
}

PixelSize RecordingCanvas::DoTextSize(const std::string& text, double fontSize) const {
  const double em = fontSize * 96 / 72;
  double ems = 0;
  for (const unsigned char c : text) {
    if (c < 0x80) {
      ems += 0.6;
    } else if ((c & 0xC0) != 0x80) {
      ems += 1;  // the lead byte of a character beyond ASCII
    }
  }
  return {ems * em, 1.2 * em};
}

std::vector<CanvasOp> RecordingCanvas::Select(const std::function<bool(const CanvasOp&)>& pred) const {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : ops) {
    if (pred(op)) out.push_back(op);
  }
  return out;
}

std::vector<CanvasOp> RecordingCanvas::Lines() const {
  return Select([](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Line; });
}

std::vector<CanvasOp> RecordingCanvas::Lines(Color color) const {
  return Select([color](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Line && op.pen.color == color; });
}

std::vector<CanvasOp> RecordingCanvas::Circles() const {
  return Select([](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Circle; });
}

std::vector<CanvasOp> RecordingCanvas::Arcs() const {
  return Select([](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Arc; });
}

std::vector<CanvasOp> RecordingCanvas::Texts() const {
  return Select([](const CanvasOp& op) { return op.kind == CanvasOp::Kind::Text; });
}

int RecordingCanvas::CountLines(double x1, double y1, double x2, double y2, double tol) const {
  const auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
  int n = 0;
  for (const CanvasOp& op : ops) {
    if (op.kind != CanvasOp::Kind::Line) continue;
    const bool forward = near(op.x1, x1) && near(op.y1, y1) && near(op.x2, x2) && near(op.y2, y2);
    const bool backward = near(op.x1, x2) && near(op.y1, y2) && near(op.x2, x1) && near(op.y2, y1);
    if (forward || backward) ++n;
  }
  return n;
}

const CanvasOp* RecordingCanvas::FindText(const std::string& text) const {
  for (const CanvasOp& op : ops) {
    if (op.kind == CanvasOp::Kind::Text && op.text == text) return &op;
  }
  return nullptr;
}

}  // namespace zel
