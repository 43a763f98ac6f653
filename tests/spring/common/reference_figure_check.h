// What a spring window's input reference figure must show: every label
// naming an input's dimension, everything within the figure's grid, and ink
// on the window's picture box.
#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

#include "common/recording_canvas.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"

namespace zel::testing_window {

// The labels missing from `pic` and the primitives outside the figure's grid
// (its scale from the origin; texts by their corner), as readable lines.
inline QStringList ReferenceFigureProblems(const RecordingCanvas& pic, const std::vector<const char*>& labels) {
  QStringList problems;
  const double width = pic.ScaleRight(), height = pic.ScaleBottom();
  for (const char* label : labels) {
    if (pic.FindText(label) == nullptr) problems << QStringLiteral("missing ") + QString::fromUtf8(label);
  }
  auto inside = [&](double x, double y) { return x >= 0 && x <= width && y >= 0 && y <= height; };
  for (const CanvasOp& op : pic.ops) {
    const bool line = op.kind == CanvasOp::Kind::Line;
    const bool text = op.kind == CanvasOp::Kind::Text;
    const double reach = line || text ? 0 : op.r;
    if (!inside(op.x1 - reach, op.y1 - reach) || !inside(op.x1 + reach, op.y1 + reach) ||
        (line && !inside(op.x2, op.y2))) {
      problems << QStringLiteral("outside at %1, %2 %3").arg(op.x1).arg(op.y1).arg(QString::fromUtf8(op.text));
    }
  }
  return problems;
}

// The input tabs 1 and 2 of a spring window: the reference figure shown,
// its heading, and ink on it. The problems as readable lines.
template <class SpringWindow>
QStringList InputTabsFigureProblems(SpringWindow& w);

// The share of the image's pixels that are not white.
inline double InkShare(const QImage& image) {
  if (image.isNull()) return 0;
  long ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  }
  return static_cast<double>(ink) / (static_cast<double>(image.width()) * image.height());
}

template <class SpringWindow>
QStringList InputTabsFigureProblems(SpringWindow& w) {
  QStringList problems;
  for (int tab : {1, 2}) {
    w.Tab1->setCurrentIndex(tab);
    if (w.PicSanko->isHidden()) problems << QStringLiteral("tab %1: no figure").arg(tab);
    if (w.LblImage->text() != QStringLiteral("データ入力参考図")) problems << QStringLiteral("tab %1: heading").arg(tab);
    if (!(InkShare(w.PicSanko->image().Image()) > 0.01)) problems << QStringLiteral("tab %1: blank").arg(tab);
  }
  return problems;
}

}  // namespace zel::testing_window
