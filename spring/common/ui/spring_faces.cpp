#include "spring/common/ui/spring_faces.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/qt_app.h"

namespace zel {

QPixmap JudgementPicture(int level, int height) {
  static const char* const kWords[] = {"GOOD", "CAUTION", "NG"};
  static const QColor kColours[] = {QColor(0, 150, 60), QColor(225, 170, 0), QColor(215, 30, 30)};
  level = level < 0 ? 0 : (level > 2 ? 2 : level);
  const int width = height * 3;
  QPixmap pm(width, height);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c = kColours[level];
  // A mark on the left: a circle, a triangle or a cross.
  const double m = height * 0.12;
  const QRectF mark(m, m, height - 2 * m, height - 2 * m);
  QPen pen(c, std::max(2.0, height / 9.0));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  if (level == 0) {
    p.drawEllipse(mark);
  } else if (level == 1) {
    const QPointF tri[] = {{mark.center().x(), mark.top()}, mark.bottomRight(), mark.bottomLeft()};
    p.drawPolygon(tri, 3);
    p.drawLine(QPointF(mark.center().x(), mark.top() + mark.height() * 0.35),
               QPointF(mark.center().x(), mark.top() + mark.height() * 0.68));
    p.drawPoint(QPointF(mark.center().x(), mark.top() + mark.height() * 0.84));
  } else {
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
  }
  // The word beside it.
  QFont f = JapaneseFont("ＭＳ Ｐゴシック", 9);
  f.setBold(true);
  f.setPixelSize(std::max(8, static_cast<int>(height * 0.42)));
  p.setFont(f);
  p.setPen(c.darker(115));
  p.drawText(QRectF(height, 0, width - height, height), Qt::AlignCenter, kWords[level]);
  return pm;
}

QIcon ZoomFaceIcon(ZoomFace face, bool enabled) {
  const int s = 16;
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = enabled ? QColor(20, 60, 150) : QColor(160, 160, 160);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (face) {
    case ZoomFace::PreviousView: {
      // A bent arrow pointing back.
      QPainterPath path;
      path.moveTo(13, 12);
      path.cubicTo(13, 5, 8, 4, 4, 6);
      p.drawPath(path);
      const QPointF head[] = {{2.5, 6.5}, {7, 2.5}, {7, 9}};
      p.setBrush(ink);
      p.drawPolygon(head, 3);
      break;
    }
    case ZoomFace::WholePicture:
      // A frame with four corners pointing out.
      p.drawRect(QRectF(4.5, 4.5, 7, 7));
      for (const auto& [x, y, dx, dy] : {std::array<double, 4>{1.5, 1.5, 1, 1}, {14.5, 1.5, -1, 1},
                                          {1.5, 14.5, 1, -1}, {14.5, 14.5, -1, -1}}) {
        p.drawLine(QPointF(x, y), QPointF(x + 3 * dx, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + 3 * dy));
      }
      break;
    case ZoomFace::ZoomMode:
      // A magnifier.
      p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
      p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
      break;
  }
  return QIcon(pm);
}

}  // namespace zel
