// Paints the tension spring picture off the screen into PNG files, to look
// at: every hook shape at every quarter fraction of the coils, at the free
// length (coils close together) and stretched (back strands showing), and
// each also left-handed and upright, zoomed in so that the spring fills
// the picture:
//   tension_picture_render OUTPUT_FOLDER
// writes hook<kind>_<name>_f<fraction>_<free|open|left|upright>.png.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <string>

#include "common/ui/image_canvas.h"
#include "platform/qt_app.h"
#include "spring/tension/picture/tension_picture.h"

namespace {

const char* const kHookNames[] = {"round", "reverse", "half", "square", "U", "V"};

// Mean diameter 20, wire 2, n' = 6 + fraction coils; the square, U and V
// hooks 16 long.
zel::TensionPictureInput Spring(int kind, double fraction, bool open) {
  zel::TensionPictureInput in;
  in.HookKind = kind;
  in.HalfMean = 10;
  in.HalfInner = 9;
  in.HalfOuter = 11;
  in.HalfWire = 1;
  in.CoilCount = 6 + fraction;
  in.HookLen = kind <= zel::kHookReverseRound ? 18 : kind == zel::kHookHalfRound ? 9 : 16;
  const double totalTurns = in.CoilCount + 0.5;
  const double body = kind == zel::kHookReverseRound ? totalTurns + 0.5 : totalTurns;
  // Free length: the coils touch; open: a half pitch of 2.5.
  const double drawn = kind == zel::kHookReverseRound ? in.CoilCount + 0.5 : in.CoilCount;
  const double wire = 2;
  in.DrawLen = 2 * in.HookLen + wire + (open ? 2 * drawn * 2.5 : body * wire);
  in.BoxAspect = 800.0 / 360.0;
  return in;
}

// Zooms in so that the spring fills the box with a small margin.
void FitZoom(zel::TensionPictureInput& in) {
  const zel::SpringView v = zel::BuildTensionSpringPicture(in).Picture.View;
  const double ax = in.BoxAspect >= 1 ? in.BoxAspect : 1;
  const double ay = in.BoxAspect >= 1 ? 1 : 1 / in.BoxAspect;
  const double zx = 1.1 * (v.ViewMaxX - v.ViewMinX) / (2 * v.ViewHalf * ax);
  const double zy = 1.1 * (v.ViewMaxY - v.ViewMinY) / (2 * v.ViewHalf * ay);
  in.ZoomScale = zx > zy ? zx : zy;
}

bool Render(zel::ImageCanvas& canvas, zel::TensionPictureInput in, const std::string& path) {
  FitZoom(in);
  zel::TensionSpringPicture picture;
  zel::DrawTensionSpring(canvas, in, picture);
  if (!canvas.Image().save(QString::fromStdString(path), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %d primitives%s\n", path.c_str(), picture.Picture.List.PrimCount,
              picture.Picture.Drawn ? "" : " (not drawn)");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tension_picture_render OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  zel::ImageCanvas canvas(QSize(800, 360), zel::JapaneseFont("ＭＳ Ｐゴシック", 9));
  const double fractions[] = {0, 0.25, 0.5, 0.75};
  const char* const fractionNames[] = {"0", "025", "05", "075"};
  for (int kind = 0; kind <= 5; ++kind) {
    for (int i = 0; i < 4; ++i) {
      const std::string stem =
          out + "hook" + std::to_string(kind) + "_" + kHookNames[kind] + "_f" + fractionNames[i];
      for (bool open : {false, true}) {
        const std::string path = stem + (open ? "_open.png" : "_free.png");
        if (!Render(canvas, Spring(kind, fractions[i], open), path)) return 1;
      }
      zel::TensionPictureInput left = Spring(kind, fractions[i], true);
      left.ArcReverse = 1;
      if (!Render(canvas, left, stem + "_left.png")) return 1;
      zel::TensionPictureInput upright = Spring(kind, fractions[i], true);
      upright.ChkRot = 1;
      upright.BoxAspect = 360.0 / 800.0;
      zel::ImageCanvas tall(QSize(360, 800), zel::JapaneseFont("ＭＳ Ｐゴシック", 9));
      if (!Render(tall, upright, stem + "_upright.png")) return 1;
    }
  }
  return 0;
}
