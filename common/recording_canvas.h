// A canvas that records what is drawn on it, for the tests of every
// calculator's pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/canvas.h"

namespace zel {

struct CanvasOp {
  enum class Kind { Line, Circle, Arc, Text };
  Kind kind = Kind::Line;
  CanvasPen pen;
  // Line: (x1, y1)–(x2, y2). Circle and arc: centre (x1, y1), radius r.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double r = 0, aspect = 1, startDeg = 0, endDeg = 0;
  bool filled = false;
  Color fillColor = kBlack;
  std::string text;
  double fontSize = 0;
};

class RecordingCanvas : public Canvas {
 public:
  // What the persistent image holds since the last Cls.
  std::vector<CanvasOp> ops;
  // What the overlay holds since the last Refresh or Cls.
  std::vector<CanvasOp> overlay;

  int clsCount = 0;
  Color background = kWhite;
  int refreshCount = 0;
  int focusCount = 0;
  PicturePointer pointer = PicturePointer::Default;
  std::string toolTip;
  // Every tooltip text set, in order.
  std::vector<std::string> toolTipHistory;

  // The picture's size in pixels, against which texts are measured. A text
  // measures as in a fixed-pitch font: an ASCII character 0.6 em wide, any
  // other 1 em, the line 1.2 em high (em: the font size in pixels at 96 dpi).
  PixelSize pixels{1000, 240};

  void Refresh() override;
  void SetPointer(PicturePointer p) override { pointer = p; }
  void SetToolTipText(const std::string& text) override;
  void SetFocus() override { ++focusCount; }

  // ---- queries over `ops` ----
  std::vector<CanvasOp> Select(const std::function<bool(const CanvasOp&)>& pred) const;
  std::vector<CanvasOp> Lines() const;
  std::vector<CanvasOp> Lines(Color color) const;
  std::vector<CanvasOp> Circles() const;
  std::vector<CanvasOp> Arcs() const;
  std::vector<CanvasOp> Texts() const;
  // Lines joining the two points in either direction, within tol.
  int CountLines(double x1, double y1, double x2, double y2, double tol = 1e-9) const;
  // The first text op with this text, or nullptr.
  const CanvasOp* FindText(const std::string& text) const;

 protected:
  void DoCls(Color bg) override;
  void DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) override;
  void DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                 double startDeg, double endDeg, bool filled, Color fill) override;
  void DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) override;
  PixelSize DoTextSize(const std::string& text, double fontSize) const override;
  PixelSize DoPictureSize() const override { return pixels; }

 private:
  void Add(const CanvasOp& op);
};

}  // namespace zel
