// The canvas painted with QPainter into a QImage (and an overlay image).
// Used by the picture box on the screen and on its own to render a picture
// off the screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <string>

#include "common/canvas.h"

namespace zel {

class ImageCanvas : public Canvas {
 public:
  // A white picture of the given size in pixels; texts in `font`'s family.
  ImageCanvas(QSize size, const QFont& font);

  // New size in pixels; the picture keeps what fits and is white elsewhere.
  void Resize(QSize size);
  QSize Size() const { return image_.size(); }

  // The persistent image and the overlay (transparent where nothing was
  // drawn on it).
  const QImage& Image() const { return image_; }
  const QImage& Overlay() const { return overlay_; }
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
  // Called after every change of the image or the overlay.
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
  QImage& Target(const CanvasPen& pen) { return pen.overlay ? overlay_ : image_; }
  double PixelsPerX() const;
  QFont FontAt(double points) const;

  QImage image_;
  QImage overlay_;
  QFont font_;
  Color background_ = kWhite;
  PicturePointer pointer_ = PicturePointer::Default;
  std::string toolTip_;
};

}  // namespace zel
