// What a widget paints as text, rather than as pixels: the widget (with its
// children) is rendered through a paint engine that keeps each run of text
// drawn, with where it starts and ends in the widget's coordinates. A test
// then sees whether a field shows a number from its first digit, whole, or
// only its tail with the rest run off the edge.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <QTextItem>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

namespace zel::testing_window {

struct PaintedRun {
  QString Text;
  double Left = 0, Right = 0;  // widget coordinates
  double PointSize = 0;        // of the run's font
};

namespace painted_text_detail {

class Engine : public QPaintEngine {
 public:
  explicit Engine(std::vector<PaintedRun>& runs) : QPaintEngine(QPaintEngine::AllFeatures), runs_(runs) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QTransform t = state->transform();
    const QPointF from = t.map(p);
    const QPointF to = t.map(p + QPointF(item.width(), 0));
    runs_.push_back({item.text(), from.x(), to.x(), item.font().pointSizeF()});
  }
  Type type() const override { return QPaintEngine::User; }

 private:
  std::vector<PaintedRun>& runs_;
};

// QWidget::metric is protected; a widget of the same screen answers it.
class MetricWidget : public QWidget {
 public:
  using QWidget::metric;
};

class Device : public QPaintDevice {
 public:
  Device(QSize size, const MetricWidget* like) : size_(size), like_(like), engine_(Runs) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<PaintedRun> Runs;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return like_->metric(m);  // the screen's size in mm and dots per inch
    }
  }

 private:
  QSize size_;
  const MetricWidget* like_;
  mutable Engine engine_;
};

}  // namespace painted_text_detail

// The runs of text `widget` paints, left to right.
inline std::vector<PaintedRun> PaintedText(QWidget* widget) {
  using namespace painted_text_detail;
  MetricWidget like;
  Device device(widget->size(), &like);
  {
    QPainter painter(&device);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  std::vector<PaintedRun> runs = device.Runs;
  std::sort(runs.begin(), runs.end(), [](const PaintedRun& a, const PaintedRun& b) { return a.Left < b.Left; });
  return runs;
}

// The runs painted within `area` (widget coordinates) joined left to right
// into one, from the leftmost start to the rightmost end.
inline PaintedRun PaintedIn(QWidget* widget, const QRect& area) {
  PaintedRun joined;
  bool first = true;
  for (const PaintedRun& r : PaintedText(widget)) {
    if (r.Right <= area.left() || r.Left >= area.right() + 1) continue;
    joined.Text += r.Text;
    joined.Left = first ? r.Left : std::min(joined.Left, r.Left);
    joined.Right = first ? r.Right : std::max(joined.Right, r.Right);
    joined.PointSize = r.PointSize;
    first = false;
  }
  return joined;
}

}  // namespace zel::testing_window
