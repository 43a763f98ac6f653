#include "cad_adapter/cad_draw.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "common/files.h"
#include "common/geometry.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {

// The placement prompt stays on top of every window, the CAD's included.
constexpr int kSystemModal = 4096;

const char* const kMsgNotInstalled = "ミルダ2DCADがインストールされていません。終了します。";
const char* const kMsgNotRunning = "起動しているミルダ2DCADが見つかりません。";
const char* const kMsgFailed = "作図に失敗しました。";
const char* const kTitleFailed = "ミルダ2DCAD作図";

// What one run of the adapter holds.
struct QyDrawVars {
  double X0 = 0.0;  // placement point
  double Y0 = 0.0;
  bool cadWindowFound = false;
  std::shared_ptr<CadApplication> app;
  std::shared_ptr<CadDocument> doc;
};

// A value handed to the CAD must be a number; an overflow ends the drawing.
double Checked(double v) {
  if (!std::isfinite(v)) throw CadError("arithmetic overflow");
  return v;
}

// The layer item's leading number as a whole number, halves to even.
std::int32_t LayerNumber(const std::string& item) {
  const double v = Val(item);
  double n = std::floor(v);
  const double frac = v - n;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(n, 2.0) != 0.0)) n += 1.0;
  if (!(n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())) {
    throw CadError("layer number out of range");
  }
  return static_cast<std::int32_t>(n);
}

// Replays the records of the drawing file, each position shifted by
// (x0, y0). A record cut short by the end of the file throws.
void Replay(TextReader& in, CadDocument& doc, double x0, double y0) {
  while (!in.Eof()) {
    const std::string key = in.InputItem();
    if (key == "LAYER") {
      const std::string layer = in.InputItem();
      const std::string colour = in.InputItem();
      if (!doc.SetNamedLayer(layer, colour)) {
        // A numbered layer: the colour is the CAD's layer's own.
        const std::int32_t n = LayerNumber(layer);
        if (n > 0) doc.SetModalLayer(n);
      }
    } else if (key == "LINE") {
      const double x1 = in.InputNumber(), y1 = in.InputNumber();
      const double x2 = in.InputNumber(), y2 = in.InputNumber();
      doc.AddLine(Checked(x1 + x0), Checked(y1 + y0), Checked(x2 + x0), Checked(y2 + y0));
    } else if (key == "ARC") {
      const double cx = in.InputNumber(), cy = in.InputNumber(), r = in.InputNumber();
      const double a1 = in.InputNumber(), a2 = in.InputNumber();
      doc.AddArc(Checked(cx + x0), Checked(cy + y0), Checked(r), Checked(a1), Checked(a2));
    } else if (key == "CIRCLE") {
      const double cx = in.InputNumber(), cy = in.InputNumber(), r = in.InputNumber();
      doc.AddCircle(Checked(cx + x0), Checked(cy + y0), Checked(r));
    } else if (key == "ELLIPSE") {
      const double cx = in.InputNumber(), cy = in.InputNumber();
      const double p1x = in.InputNumber(), p1y = in.InputNumber();
      const double p2x = in.InputNumber(), p2y = in.InputNumber();
      const double a1 = in.InputNumber(), a2 = in.InputNumber();
      const double r1 = std::sqrt((p1x - cx) * (p1x - cx) + (p1y - cy) * (p1y - cy));
      const double r2 = std::sqrt((p2x - cx) * (p2x - cx) + (p2y - cy) * (p2y - cy));
      double axisX = p1x - cx;
      const double rotation = ATAN2D(axisX, p1y - cy);
      doc.AddEllipseArc(Checked(cx + x0), Checked(cy + y0), Checked(r1), Checked(r2),
                        Checked(rotation), Checked(a1), Checked(a2));
    } else if (key == "TEXT") {
      const double x = in.InputNumber(), y = in.InputNumber(), h = in.InputNumber();
      const std::string text = in.InputItem();
      doc.AddText(text, Checked(x + x0), Checked(y + y0), Checked(0.6 * h), Checked(h), 0, 0);
    }
    // Anything else is dropped on its own and the next item read as a key.
  }
}

}  // namespace

void ShowCadDrawFailure() { platform().MsgBox(kMsgFailed, vbExclamation + vbOKOnly, kTitleFailed); }

double ATAN2D(double& X, double Y) {
  if (std::fabs(X) < 1e-10) X = 0.0;
  return Atan2Deg(X, Y);
}

CadDrawEnd RunCadDraw(CadConnection& cad, const std::string& programFolder) {
  QyDrawVars v;
  std::unique_ptr<CadServer> server;
  try {
    server = cad.CreateServer();
  } catch (const std::exception&) {
    server.reset();
  }
  if (!server) {
    platform().MsgBox(kMsgNotInstalled, vbOKOnly, kQyDrawTitle);
    return CadDrawEnd::NotInstalled;
  }
  try {
    v.cadWindowFound = cad.FindCadWindow();
    if (!v.cadWindowFound) {
      platform().MsgBox(kMsgNotRunning, vbOKOnly, kQyDrawTitle);
      return CadDrawEnd::CadNotRunning;
    }
    cad.BringCadToFront();
    v.app = server->Application();
    v.doc = v.app->GetDoc();
    server.reset();  // served only to reach the application

    const std::optional<std::string> path = FindFile(WithSlash(programFolder), kCadDrawFile);
    if (!path) return CadDrawEnd::NoDrawingFile;

    v.app->SetMessage("配置点を指定");
    platform().MsgBox("配置点を指定してください。", vbOKOnly + kSystemModal, "配置点");
    v.doc->GetSnapPoint(v.X0, v.Y0);

    std::optional<TextReader> in = TextReader::Open(*path, kDrawingFileLimit);
    if (!in) throw CadError("the drawing file cannot be read");
    Replay(*in, *v.doc, v.X0, v.Y0);

    v.app->SetMessage("コマンドを選択してください");
    v.doc.reset();
    return CadDrawEnd::Drawn;
  } catch (const std::exception&) {
    ShowCadDrawFailure();
    return CadDrawEnd::Failed;
  }
}

}  // namespace zel
