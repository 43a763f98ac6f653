// The canvas painted with QPainter into a QImage. Used by the picture box on
// the screen and on its own to render a picture off the screen.
//
// Persistent and temporary drawings go into one image, the one shown: a
// temporary drawing first puts aside the persistent pixels it will cover
// (in a second image of the same size, by blocks of 32 pixels), and Refresh
// puts them back. A persistent drawing made while temporary ones are shown
// also goes onto the pixels put aside, so nothing persistent is lost.
//
// A picture is thousands of lines: each image keeps one painter open from
// its first drawing until the image is read, resized or cleared, the
// painter's pen, brush, font and antialiasing change only when a drawing
// needs other ones, and the owner hears of each changed area once until the
// image is shown again.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>

class QPainter;

#include "common/canvas.h"

namespace zel {

class ImageCanvas : public Canvas {
 public:
  // A white picture of the given size in pixels; texts in `font`'s family.
  ImageCanvas(QSize size, const QFont& font);
  ~ImageCanvas() override;

  // New size in pixels; the picture keeps what fits and is white elsewhere.
  // Temporary drawings are removed.
  void Resize(QSize size);
  QSize Size() const { return size_; }

  // The persistent image, every persistent drawing so far in it.
  const QImage& Image() const;
  // The persistent image with the temporary drawings on top.
  QImage Composed() const;
  // What the picture shows: as Composed, except that after RefreshLater the
  // temporary drawings stay until the next drawing replaces them.
  const QImage& Shown() const;
  // Saves the persistent image as a Windows bitmap, whole or not at all;
  // false on failure, the old file then unchanged.
  bool SaveBmp(const std::string& path) const;

  // Conversions between pixels and the user coordinate window.
  QPointF ToPixel(double x, double y) const;
  double ToUserX(double px) const;
  double ToUserY(double py) const;

  void Refresh() override;
  // Refresh for a picture about to be drawn again: the temporary drawings
  // go at the next drawing (or Refresh, read, resize or Cls), so that the
  // picture shows them until the new ones replace them.
  void RefreshLater();
  void SetPointer(PicturePointer p) override { pointer_ = p; }
  void SetToolTipText(const std::string& text) override { toolTip_ = text; }
  void SetFocus() override {}
  PicturePointer Pointer() const { return pointer_; }
  const std::string& ToolTip() const { return toolTip_; }

 protected:
  // Called with an area of the picture that changed (in pixels): once for
  // each area not yet reported since the picture was last shown; a whole
  // clear, resize or Refresh reports its area at once.
  virtual void Changed(const QRect& area) { (void)area; }

  void DoCls(Color background) override;
  void DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) override;
  void DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                 double startDeg, double endDeg, bool filled, Color fill) override;
  void DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) override;
  PixelSize DoTextSize(const std::string& text, double fontSize) const override;
  PixelSize DoPictureSize() const override {
    return {static_cast<double>(size_.width()), static_cast<double>(size_.height())};
  }

 private:
  // A painter open on one image, with what it was last set to.
  class Painter;
  // The painter of `image` (the shown one or the one put aside) with `pen`
  // (a text's pen only for its colour) and antialiasing as given.
  Painter& PainterFor(std::unique_ptr<Painter>& slot, QImage& image, const CanvasPen& pen, bool text,
                      bool antialiased);
  // Draws with `paint` on the shown image and, for a persistent drawing
  // while temporary ones are shown, on the pixels put aside; `area()` gives
  // where the drawing may leave ink, asked for only when it matters.
  template <typename Area, typename Paint>
  void Draw(const CanvasPen& pen, bool text, bool antialiased, Area&& area, Paint&& paint);
  // Puts aside the persistent pixels of `area` not put aside yet.
  void Cover(const QRect& area);
  // Puts the pixels put aside back; the temporary drawings are gone.
  void Uncover();
  // Reports `area` unless it was reported since the picture was last shown.
  void Report(const QRect& area);
  // Ends both painters, so that the images can be read or changed directly.
  void EndPainting() const;
  void Realize() const;
  double PixelsPerX() const;
  QFont FontAt(double points) const;

  QSize size_;  // the picture's size; the images follow it when next used
  // Made when first used at a new size (Realize), hence mutable.
  mutable QImage image_;  // shown: persistent drawings and the temporary ones on top
  mutable QImage under_;  // in `covered_`: the persistent pixels under the temporary drawings
  QRect covered_;
  bool refreshDue_ = false;
  mutable QRect reported_;  // reported since the picture was last shown
  // Reading the picture ends its painters; the persistent image is put
  // together apart while temporary drawings are shown.
  mutable std::unique_ptr<Painter> imagePainter_, underPainter_;
  mutable QImage persistent_;
  QFont font_;
  Color background_ = kWhite;
  PicturePointer pointer_ = PicturePointer::Default;
  std::string toolTip_;
};

}  // namespace zel
