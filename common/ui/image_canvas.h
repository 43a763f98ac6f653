// The canvas painted with QPainter into a QImage (and an overlay image).
// Used by the picture box on the screen and on its own to render a picture
// off the screen.
//
// A picture is thousands of lines: each image keeps one painter open from
// its first drawing until the image is read, resized or cleared, the
// painter's pen, brush, font and antialiasing change only when a drawing
// needs other ones, and the owner hears of the change once.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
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
  void Resize(QSize size);
  QSize Size() const { return image_.size(); }

  // The persistent image and the overlay (transparent where nothing was
  // drawn on it), with every drawing so far.
  const QImage& Image() const;
  const QImage& Overlay() const;
  // The image with the overlay on top.
  QImage Composed() const;
  // Saves the persistent image as a Windows bitmap, whole or not at all;
  // false on failure, the old file then unchanged.
  bool SaveBmp(const std::string& path) const;

  // Conversions between pixels and the user coordinate window.
  QPointF ToPixel(double x, double y) const;
  double ToUserX(double px) const;
  double ToUserY(double py) const;

  void Refresh() override;
  void SetPointer(PicturePointer p) override { pointer_ = p; }
  void SetToolTipText(const std::string& text) override { toolTip_ = text; }
  void SetFocus() override {}
  PicturePointer Pointer() const { return pointer_; }
  const std::string& ToolTip() const { return toolTip_; }

 protected:
  // Called after a change of the image or the overlay: after every one that
  // clears, resizes or removes, and after the first drawing since the images
  // were last read (later drawings join it until they are read again).
  virtual void Changed() {}

  void DoCls(Color background) override;
  void DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) override;
  void DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                 double startDeg, double endDeg, bool filled, Color fill) override;
  void DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) override;
  PixelSize DoTextSize(const std::string& text, double fontSize) const override;
  PixelSize DoPictureSize() const override {
    return {static_cast<double>(image_.width()), static_cast<double>(image_.height())};
  }

 private:
  // The painter of the image a pen draws on, with that pen (a text's pen
  // only for its colour) and antialiasing as given; `opened` tells whether
  // it was opened for this drawing.
  class Painter;
  QPainter& PainterFor(const CanvasPen& pen, bool text, bool antialiased, bool& opened);
  // Ends both painters, so that the images can be read or changed directly.
  void EndPainting() const;
  double PixelsPerX() const;
  QFont FontAt(double points) const;

  QImage image_;
  QImage overlay_;
  mutable std::unique_ptr<Painter> imagePainter_, overlayPainter_;
  QFont font_;
  Color background_ = kWhite;
  PicturePointer pointer_ = PicturePointer::Default;
  std::string toolTip_;
};

}  // namespace zel
