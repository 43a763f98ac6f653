// The canvas painted into an image, and the picture box showing it: the
// coordinate window, round circles, arcs, fills, text anchors, the overlay,
// BMP output, mouse events in user coordinates, pointers and tooltips.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

using namespace zel;

namespace {

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

// Any dark pixel in the rectangle.
bool AnyDark(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (Dark(img, x, y)) return true;
    }
  }
  return false;
}

// The image canvas as it painted before it kept its painters: a painter of
// its own for every drawing, set up from scratch, on the persistent image
// and the shown one (a temporary drawing on the shown one only, which a
// Refresh makes the persistent one again). The reference of pixels.
class PainterPerDrawing : public Canvas {
 public:
  PainterPerDrawing(QSize size, const QFont& font)
      : image(size, QImage::Format_RGB32), shown(size, QImage::Format_RGB32), font_(font) {
    image.fill(Qt::white);
    shown.fill(Qt::white);
  }
  void Refresh() override { shown = image.copy(); }
  void SetPointer(PicturePointer) override {}
  void SetToolTipText(const std::string&) override {}
  void SetFocus() override {}

  QImage image, shown;

 protected:
  void DoCls(Color background) override {
    image.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    shown = image.copy();
  }
  void DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) override {
    for (QImage* target : Targets(pen)) {
      QPainter p(target);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Pen(pen));
      p.drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
    }
  }
  void DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole, double startDeg,
                 double endDeg, bool filled, Color fill) override {
    const double longer = std::fabs(r) * std::fabs(image.width() / (ScaleRight() - ScaleLeft()));
    double rx = longer, ry = longer;
    if (aspect >= 1) {
      rx = longer / aspect;
    } else if (aspect > 0) {
      ry = longer * aspect;
    }
    const QPointF c = ToPixel(cx, cy);
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    for (QImage* target : Targets(pen)) {
      QPainter p(target);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Pen(pen));
      if (whole) {
        if (filled) {
          p.setBrush(QColor(RedOf(fill), GreenOf(fill), BlueOf(fill)));
        } else {
          p.setBrush(Qt::NoBrush);
        }
        p.drawEllipse(box);
      } else {
        double span = endDeg - startDeg;
        while (span < 0) span += 360;
        while (span > 360) span -= 360;
        p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(span * 16)));
      }
    }
  }
  void DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) override {
    QFont f = font_;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * 96.0 / 72.0))));
    for (QImage* target : Targets(pen)) {
      QPainter p(target);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setFont(f);
      p.setPen(QColor(RedOf(pen.color), GreenOf(pen.color), BlueOf(pen.color)));
      p.drawText(QRectF(ToPixel(x, y), QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                 Q(text));
    }
  }
  // Measuring is not drawing: the reference only paints.
  PixelSize DoTextSize(const std::string&, double) const override { return {}; }
  PixelSize DoPictureSize() const override {
    return {static_cast<double>(image.width()), static_cast<double>(image.height())};
  }

 private:
  std::vector<QImage*> Targets(const CanvasPen& pen) {
    if (pen.overlay) return {&shown};
    return {&image, &shown};
  }
  QPointF ToPixel(double x, double y) const {
    return {(x - ScaleLeft()) / (ScaleRight() - ScaleLeft()) * image.width(),
            (y - ScaleTop()) / (ScaleBottom() - ScaleTop()) * image.height()};
  }
  static QPen Pen(const CanvasPen& pen) {
    QPen p(QColor(RedOf(pen.color), GreenOf(pen.color), BlueOf(pen.color)));
    p.setWidth(pen.width);
    p.setStyle(pen.style == LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
  }
  QFont font_;
};

}  // namespace

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void coordinateWindowHasYUp();
  void circlesAreRoundWhateverTheScales();
  void aKeptPainterPaintsWhatAPainterPerDrawingDid();
  void arcsAndAspect();
  void fillAndOwnColour();
  void textHangsFromItsPoint();
  void textMeasuresWhatItPaints();
  void overlayIsRemovedByRefresh();
  void aLaterRefreshKeepsTheShapesUntilTheNextDrawing();
  void onlyTheChangedAreaIsRepainted();
  void bmpOfThePersistentImage();
  void aBmpThatCannotBeWrittenWholeKeepsTheOldFile();
  void mouseEventsInUserCoordinates();
  void pointerTooltipAndFocus();
};

void PictureBoxTest::coordinateWindowHasYUp() {
  ImageCanvas c(QSize(100, 50), JapaneseFont("ＭＳ Ｐゴシック", 12));
  c.Scale(0, 10, 100, 0);
  c.SetDrawWidth(1);
  c.Line(10, 1, 90, 1);  // near the bottom
  QVERIFY(AnyDark(c.Image(), QRect(40, 44, 20, 2)));
  QVERIFY(!AnyDark(c.Image(), QRect(0, 0, 100, 40)));
  QCOMPARE(c.ToUserX(50), 50.0);
  QCOMPARE(c.ToUserY(50), 0.0);
  QCOMPARE(c.ToPixel(100, 10), QPointF(100, 0));
  // Cls clears to the background.
  c.Cls(Rgb(0, 0, 255));
  QCOMPARE(c.Image().pixelColor(50, 45), QColor(0, 0, 255));
  // Sizes passed through as a window is laid out: the picture keeps what
  // fits of its last drawing and is the background where it grew.
  c.Resize(QSize(30, 20));
  c.Resize(QSize(120, 60));
  QCOMPARE(c.Size(), QSize(120, 60));
  QCOMPARE(c.Image().size(), QSize(120, 60));
  QCOMPARE(c.Image().pixelColor(90, 45), QColor(0, 0, 255));
  QCOMPARE(c.Image().pixelColor(110, 55), QColor(0, 0, 255));
  QCOMPARE(c.ToPixel(100, 0), QPointF(120, 60));
}

void PictureBoxTest::circlesAreRoundWhateverTheScales() {
  ImageCanvas c(QSize(200, 100), QFont());
  c.Scale(0, 10, 100, 0);  // 2 px an x unit, 10 px a y unit
  c.SetDrawWidth(1);
  c.Circle(50, 5, 10);  // 20 px round
  const QImage& img = c.Image();
  QVERIFY(AnyDark(img, QRect(118, 48, 4, 4)));   // right
  QVERIFY(AnyDark(img, QRect(98, 28, 4, 4)));    // top: 20 px, not 100
  QVERIFY(!AnyDark(img, QRect(95, 0, 10, 20)));
  QVERIFY(!AnyDark(img, QRect(90, 40, 20, 20)));  // hollow
}

// Random drawings in every state the canvas keeps (colours, widths, styles,
// fills, font sizes, persistent or temporary), with the images read and
// cleared in between: the same pixels as painting each drawing with a fresh
// painter, in the persistent image and in the shown one.
void PictureBoxTest::aKeptPainterPaintsWhatAPainterPerDrawingDid() {
  const QSize size(320, 160);
  const QFont font = JapaneseFont("ＭＳ Ｐゴシック", 12);
  ImageCanvas kept(size, font);
  PainterPerDrawing fresh(size, font);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> x(-10, 110), y(-20, 20);
  for (int round = 0; round < 3; ++round) {
    for (Canvas* c : {static_cast<Canvas*>(&kept), static_cast<Canvas*>(&fresh)}) {
      c->Cls(round == 1 ? Rgb(250, 250, 240) : kWhite);
      c->Scale(0, 16, 100, -16);
    }
    for (int i = 0; i < 300; ++i) {
      const int kind = static_cast<int>(rng() % 6);
      const double a = x(rng), b = y(rng), c2 = x(rng), d = y(rng);
      const bool onImage = rng() % 5 != 0;
      const int width = 1 + static_cast<int>(rng() % 3);
      const LineStyle style = rng() % 4 == 0 ? LineStyle::DashDot : LineStyle::Solid;
      // Few colours, so that one drawing often finds the pen of another.
      const Color palette[] = {kBlack, Rgb(255, 0, 255), Rgb(0, 0, 255)};
      const Color fore = palette[rng() % 3];
      const FillStyle fillStyle = rng() % 3 == 0 ? FillStyle::Solid : FillStyle::None;
      const Color fill = palette[rng() % 2];
      const double points = rng() % 3 == 0 ? 8 : 10 + 2 * (rng() % 2);
      for (Canvas* c : {static_cast<Canvas*>(&kept), static_cast<Canvas*>(&fresh)}) {
        c->SetAutoRedraw(onImage);
        c->SetDrawWidth(width);
        c->SetDrawStyle(style);
        c->SetForeColor(fore);
        c->SetFillStyle(fillStyle);
        c->SetFillColor(fill);
        c->SetFontSize(points);
        switch (kind) {
          case 0:
          case 1: c->Line(a, b, c2, d); break;
          case 2: c->Line(a, b, c2, d, Rgb(255, 0, 0)); break;
          case 3: c->Circle(a, b, 0.5 + std::fabs(d) / 4); break;
          case 4: c->Arc(a, b, 3, 90, 270, 1.5); break;
          default: c->Print(a, b, i % 2 ? "節点 12(345.6)" : " 1.234567"); break;
        }
      }
      if (i % 97 == 0) QVERIFY(kept.Image() == fresh.image);
      if (i % 61 == 0) QVERIFY(kept.Composed() == fresh.shown);
      if (i % 151 == 0) {
        kept.Refresh();
        fresh.Refresh();
      }
    }
    QVERIFY(kept.Image() == fresh.image);
    QVERIFY(kept.Composed() == fresh.shown);
  }
}

void PictureBoxTest::arcsAndAspect() {
  ImageCanvas c(QSize(200, 200), QFont());
  c.Scale(0, 100, 100, 0);  // 2 px a unit both ways
  c.SetDrawWidth(1);
  c.Arc(50, 50, 30, 90, 270, 1.5);  // left half; 60 px high, 40 px wide
  const QImage& img = c.Image();
  QVERIFY(AnyDark(img, QRect(58, 98, 4, 4)));    // leftmost at 100 - 40
  QVERIFY(!AnyDark(img, QRect(38, 90, 15, 20)));  // not at 100 - 60
  QVERIFY(AnyDark(img, QRect(98, 38, 4, 4)));    // top at 100 - 60
  QVERIFY(!AnyDark(img, QRect(110, 30, 90, 140)));  // nothing right of the centre
}

void PictureBoxTest::fillAndOwnColour() {
  ImageCanvas c(QSize(100, 100), QFont());
  c.Scale(0, 100, 100, 0);
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(50, 50, 10);
  QCOMPARE(c.Image().pixelColor(50, 50), QColor(Qt::black));
  c.SetFillStyle(FillStyle::None);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(3);
  c.Line(0, 90, 100, 90, Rgb(255, 0, 0));
  QCOMPARE(c.Image().pixelColor(20, 10), QColor(255, 0, 0));
  QCOMPARE(c.ForeColor(), kBlack);
}

void PictureBoxTest::textHangsFromItsPoint() {
  ImageCanvas c(QSize(300, 100), JapaneseFont("ＭＳ Ｐゴシック", 12));
  c.Scale(0, 100, 300, 0);
  c.SetFontSize(12);
  c.Print(100, 50, "計算精度");
  const QImage& img = c.Image();
  QVERIFY(AnyDark(img, QRect(100, 50, 70, 18)));
  QVERIFY(!AnyDark(img, QRect(0, 0, 300, 49)));
  QVERIFY(!AnyDark(img, QRect(0, 0, 99, 100)));
  // Smaller font, smaller text.
  ImageCanvas small(QSize(300, 100), JapaneseFont("ＭＳ Ｐゴシック", 12));
  small.Scale(0, 100, 300, 0);
  small.SetFontSize(8);
  small.Print(100, 50, "計算精度");
  QVERIFY(!AnyDark(small.Image(), QRect(100, 64, 200, 36)));
}

// The measure a picture keeps its texts apart by covers the painted text
// and no more than a little beyond it, in the window's units.
void PictureBoxTest::textMeasuresWhatItPaints() {
  for (const double points : {8.0, 12.0}) {
    ImageCanvas c(QSize(400, 100), JapaneseFont("ＭＳ Ｐゴシック", 12));
    c.Scale(0, 50, 200, -50);  // 2 pixels a unit, y upwards
    c.SetFontSize(points);
    const std::string text = " 125000.0(N･mm)";
    c.Print(20, 30, text);
    const double w = c.TextWidth(text) * 2, h = c.TextHeight(text) * 2;  // pixels
    QVERIFY(w > 50 && h > 8);
    const QImage& img = c.Image();
    const QRect inside(40, 20, static_cast<int>(w), static_cast<int>(h));
    // Any ink: the strokes of a small text are light grey at their edges.
    const auto anyInk = [&img](QRect r) {
      r = r.intersected(img.rect());
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
          if (qGray(img.pixel(x, y)) < 250) return true;
        }
      }
      return false;
    };
    // The text reaches to the last tenth of its measure, and stays inside it.
    QVERIFY(anyInk(inside.adjusted(static_cast<int>(w * 0.9), 0, 0, 0)));
    for (const QRect& outside : {QRect(0, 0, 400, 19), QRect(0, 0, 39, 100), QRect(inside.right() + 2, 0, 400, 100),
                                 QRect(0, inside.bottom() + 2, 400, 100)}) {
      QVERIFY(!anyInk(outside));
    }
  }
}

void PictureBoxTest::overlayIsRemovedByRefresh() {
  ImageCanvas c(QSize(100, 100), QFont());
  c.Scale(0, 100, 100, 0);
  c.Line(0, 50, 100, 50);
  c.SetAutoRedraw(false);
  c.Line(50, 0, 50, 100);
  QVERIFY(!AnyDark(c.Image(), QRect(49, 10, 3, 20)));  // not in the persistent image
  QVERIFY(AnyDark(c.Composed(), QRect(49, 10, 3, 20)));
  c.Refresh();
  QVERIFY(!AnyDark(c.Composed(), QRect(49, 10, 3, 20)));
  QVERIFY(AnyDark(c.Composed(), QRect(10, 49, 20, 3)));
  c.SetAutoRedraw(true);
  c.Line(50, 0, 50, 100);
  c.Refresh();
  QVERIFY(AnyDark(c.Composed(), QRect(49, 10, 3, 20)));
}

// The run of an animation shows each step until the next one replaces it:
// after RefreshLater the temporary shapes stay on show, but they are no
// longer part of the picture, and the next drawing takes them away.
void PictureBoxTest::aLaterRefreshKeepsTheShapesUntilTheNextDrawing() {
  ImageCanvas c(QSize(100, 100), QFont());
  c.Scale(0, 100, 100, 0);
  c.Line(0, 50, 100, 50);  // persistent
  c.SetAutoRedraw(false);
  c.Line(50, 0, 50, 100);  // temporary
  c.RefreshLater();
  QVERIFY(AnyDark(c.Shown(), QRect(49, 10, 3, 20)));
  QVERIFY(!AnyDark(c.Composed(), QRect(49, 10, 3, 20)));
  QVERIFY(!AnyDark(c.Image(), QRect(49, 10, 3, 20)));
  c.SetAutoRedraw(true);
  c.Line(10, 0, 10, 100);  // the next step's drawing
  QVERIFY(!AnyDark(c.Shown(), QRect(49, 10, 3, 20)));
  QVERIFY(AnyDark(c.Shown(), QRect(10, 49, 20, 3)));
  QVERIFY(AnyDark(c.Shown(), QRect(9, 10, 3, 20)));
  // A persistent drawing under a temporary one stays when the temporary goes.
  c.SetAutoRedraw(false);
  c.Line(0, 30, 100, 30);
  c.SetAutoRedraw(true);
  c.Line(0, 30, 100, 30, Rgb(0, 0, 255));
  c.Refresh();
  const QColor under = c.Shown().pixelColor(70, 70);  // half a pixel of the line
  QVERIFY(under.blue() == 255 && under.red() < 160 && under.red() == under.green());
  QVERIFY(c.Shown() == c.Image());
}

// A short line in a corner repaints its corner of the picture box, not the
// whole picture; a Refresh repaints where the temporary drawings were.
void PictureBoxTest::onlyTheChangedAreaIsRepainted() {
  class Recording : public PictureBox {
   public:
    using PictureBox::PictureBox;
    QRegion painted;

   protected:
    void paintEvent(QPaintEvent* e) override {
      painted += e->region();
      PictureBox::paintEvent(e);
    }
  };
  Recording box{QFont()};
  box.resize(400, 300);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  Canvas& c = box.canvas();
  c.Scale(0, 300, 400, 0);
  QApplication::processEvents();
  box.painted = QRegion();
  c.Line(10, 290, 20, 280);  // near the top-left corner
  QApplication::processEvents();
  QVERIFY(!box.painted.isEmpty());
  QVERIFY(box.painted.boundingRect().right() < 64 && box.painted.boundingRect().bottom() < 64);
  box.painted = QRegion();
  c.SetAutoRedraw(false);
  c.Circle(300, 50, 10);  // near the bottom-right corner
  QApplication::processEvents();
  c.Refresh();
  QApplication::processEvents();
  QVERIFY(box.painted.boundingRect().left() >= 224 && box.painted.boundingRect().top() >= 192);
  QVERIFY(!AnyDark(box.grab().toImage(), QRect(280, 230, 40, 40)));
}

void PictureBoxTest::bmpOfThePersistentImage() {
  QTemporaryDir dir;
  ImageCanvas c(QSize(64, 32), QFont());
  c.Scale(0, 10, 10, 0);
  c.SetDrawWidth(4);
  c.Line(0, 5, 10, 5, Rgb(0, 128, 255));
  c.SetAutoRedraw(false);
  c.Line(5, 0, 5, 10, Rgb(255, 0, 0));
  const std::string path = (dir.path() + "/ZEL8IMG.BMP").toStdString();
  QVERIFY(c.SaveBmp(path));
  QImage back(QString::fromStdString(path));
  QCOMPARE(back.size(), QSize(64, 32));
  QCOMPARE(back.pixelColor(10, 16), QColor(0, 128, 255));
  QCOMPARE(back.pixelColor(32, 4), QColor(Qt::white));
  QVERIFY(!c.SaveBmp("/nonexistent-folder/x.bmp"));
}

// The disk fills up while the bitmap is written: the file-size limit makes
// every write past 16 KB fail as a full disk does. The user's old picture
// stays whole and no temporary file is left beside it.
void PictureBoxTest::aBmpThatCannotBeWrittenWholeKeepsTheOldFile() {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/ZEL8IMG.BMP").toStdString();
  const std::string old(1000, 'x');
  std::ofstream(path, std::ios::binary) << old;
  ImageCanvas c(QSize(200, 100), QFont());  // some 60 KB as a bitmap
  c.Scale(0, 10, 10, 0);
  c.Line(0, 5, 10, 5);

  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
  rlimit full = saved;
  full.rlim_cur = 16 * 1024;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
  const bool saved1 = c.SaveBmp(path);
  PictureBox box{QFont()};
  box.resize(200, 100);
  const bool saved2 = box.SavePicture(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  QVERIFY(!saved1);
  QVERIFY(!saved2);
  std::ifstream in(path, std::ios::binary);
  QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), old);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZEL8IMG.BMP"});
  QVERIFY(c.SaveBmp(path));  // with room again, the new picture replaces it
  QCOMPARE(QImage(QString::fromStdString(path)).size(), QSize(200, 100));
}

void PictureBoxTest::mouseEventsInUserCoordinates() {
  PictureBox box(JapaneseFont("ＭＳ Ｐゴシック", 12));
  box.resize(200, 100);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QCOMPARE(box.image().Size(), QSize(200, 100));
  box.canvas().Scale(-50, 16, 550, -16);
  QSignalSpy down(&box, &PictureBox::MouseDown);
  QSignalSpy move(&box, &PictureBox::MouseMove);
  QSignalSpy up(&box, &PictureBox::MouseUp);

  QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 25));
  QCOMPARE(down.count(), 1);
  QCOMPARE(down[0][0].toInt(), kMouseRight);
  QCOMPARE(down[0][1].toInt(), kShiftKey);
  QCOMPARE(down[0][2].toDouble(), 250.0);
  QCOMPARE(down[0][3].toDouble(), 8.0);
  QTest::mouseRelease(&box, Qt::RightButton, Qt::NoModifier, QPoint(50, 75));
  QCOMPARE(up[0][0].toInt(), kMouseRight);
  QCOMPARE(up[0][2].toDouble(), 100.0);
  QCOMPARE(up[0][3].toDouble(), -8.0);

  QMouseEvent held(QEvent::MouseMove, QPointF(0, 50), box.mapToGlobal(QPointF(0, 50)), Qt::NoButton,
                   Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &held);
  QCOMPARE(move.count(), 1);
  QCOMPARE(move[0][0].toInt(), kMouseLeft | kMouseMiddle);
  QCOMPARE(move[0][2].toDouble(), -50.0);
  QCOMPARE(move[0][3].toDouble(), 0.0);

  // A new size: the canvas follows and the window says so.
  QSignalSpy resized(&box, &PictureBox::Resized);
  box.resize(300, 120);
  QCOMPARE(resized.count(), 1);
  QCOMPARE(box.image().Size(), QSize(300, 120));
}

void PictureBoxTest::pointerTooltipAndFocus() {
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* box = new PictureBox(QFont(), &window);
  box->setGeometry(0, 30, 100, 50);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  other->setFocus();
  box->canvas().SetPointer(PicturePointer::GrabbingHand);
  QCOMPARE(box->cursor().shape(), Qt::ClosedHandCursor);
  box->canvas().SetPointer(PicturePointer::Zoom);
  QCOMPARE(box->cursor().shape(), Qt::BitmapCursor);
  box->canvas().SetPointer(PicturePointer::PointingHand);
  QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
  box->canvas().SetPointer(PicturePointer::Default);
  QVERIFY(!box->testAttribute(Qt::WA_SetCursor));
  box->canvas().SetToolTipText("移動する節点をピック");
  QCOMPARE(box->toolTip(), QString("移動する節点をピック"));
  box->canvas().SetFocus();
  QCOMPARE(window.focusWidget(), box);
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
