// The picture box every calculator draws its pictures on.
//
// A user coordinate window is mapped linearly onto the whole picture, each
// axis by itself: Scale(left, top, right, bottom) puts (left, top) at the
// top-left corner and (right, bottom) at the bottom-right one, so a window
// with top > bottom has y growing upwards.
//
// Drawing goes into the persistent image while AutoRedraw is on, and onto a
// temporary overlay while it is off; Refresh removes the overlay, Cls clears
// both. Drawing state (colour, pen width, line style, fill, font size) stays
// until changed. The drawing routines resolve that state and hand plain
// primitives to the implementation: an image painted with QPainter in the
// windows, a recording of the primitives in tests.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// A colour as 0x00BBGGRR, like the classic RGB().
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>(r & 255) | (static_cast<Color>(g & 255) << 8) |
         (static_cast<Color>(b & 255) << 16);
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 255); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 255); }

inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kBlack = Rgb(0, 0, 0);

enum class LineStyle { Solid, DashDot };
enum class FillStyle { Solid, None };

// Mouse pointers of a picture: the default arrow and the custom pictures.
enum class PicturePointer {
  Default,
  OpenHand,      // ready to pan
  GrabbingHand,  // panning
  Zoom,          // zoom mode
  PointingHand,  // picking nodes or points
};

// A width and a height in pixels.
struct PixelSize {
  double width = 0;
  double height = 0;
};

// The resolved pen of one primitive.
struct CanvasPen {
  Color color = kBlack;
  int width = 1;  // pixels
  LineStyle style = LineStyle::Solid;
  bool overlay = false;  // drawn on the temporary overlay
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // ---- coordinate window ----
  void Scale(double left, double top, double right, double bottom);
  double ScaleLeft() const { return left_; }
  double ScaleTop() const { return top_; }
  double ScaleRight() const { return right_; }
  double ScaleBottom() const { return bottom_; }

  // ---- drawing state ----
  void SetForeColor(Color c) { foreColor_ = c; }
  Color ForeColor() const { return foreColor_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawStyle(LineStyle s) { drawStyle_ = s; }
  LineStyle DrawStyle() const { return drawStyle_; }
  void SetFillStyle(FillStyle f) { fillStyle_ = f; }
  FillStyle GetFillStyle() const { return fillStyle_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  Color FillColor() const { return fillColor_; }
  void SetFontSize(double points) { fontSize_ = points; }
  double FontSize() const { return fontSize_; }
  // On: drawing goes into the persistent image; off: onto the overlay.
  void SetAutoRedraw(bool on) { autoRedraw_ = on; }
  bool AutoRedraw() const { return autoRedraw_; }

  // ---- drawing ----
  // Clears the image and the overlay to the background colour.
  void Cls(Color background);
  // A straight line in the drawing colour, or in its own colour.
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Color color);
  // A circle whose radius is in x units; it is round on the screen whatever
  // the two axes' scales. Filled with the fill colour while the fill style
  // is solid.
  void Circle(double cx, double cy, double r);
  void Circle(double cx, double cy, double r, Color color);
  // An elliptic arc counter-clockwise from startDeg to endDeg (degrees from
  // the positive x direction). The radius in x units gives the on-screen
  // length r' of the longer semi-axis: with aspect a >= 1 the vertical one
  // is r' and the horizontal one r' / a; with a < 1 the horizontal one is r'
  // and the vertical one r' · a.
  void Arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect);
  void Arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect, Color color);
  // A text in the drawing colour with its top-left corner at (x, y), on a
  // transparent background, at the current font size.
  void Print(double x, double y, const std::string& text);
  // The width and the height `text` takes at the current font size, in the
  // units of the coordinate window (both positive whatever the axes'
  // directions), so that a picture can keep its texts apart.
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;

  // ---- the picture box ----
  // Removes the overlay.
  virtual void Refresh() = 0;
  virtual void SetPointer(PicturePointer pointer) = 0;
  virtual void SetToolTipText(const std::string& text) = 0;
  virtual void SetFocus() = 0;

 protected:
  CanvasPen CurrentPen(Color color) const { return {color, drawWidth_, drawStyle_, !autoRedraw_}; }

  virtual void DoCls(Color background) = 0;
  virtual void DoScale() {}
  virtual void DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) = 0;
  // A whole ellipse when `whole`, else the arc from startDeg to endDeg;
  // `filled` only for whole ones.
  virtual void DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                         double startDeg, double endDeg, bool filled, Color fill) = 0;
  virtual void DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) = 0;
  // The size of `text` at `fontSize` points, and of the whole picture.
  virtual PixelSize DoTextSize(const std::string& text, double fontSize) const = 0;
  virtual PixelSize DoPictureSize() const = 0;

 private:
  double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
  Color foreColor_ = kBlack;
  int drawWidth_ = 1;
  LineStyle drawStyle_ = LineStyle::Solid;
  FillStyle fillStyle_ = FillStyle::None;
  Color fillColor_ = kBlack;
  double fontSize_ = 9;
  bool autoRedraw_ = true;
};

}  // namespace zel
