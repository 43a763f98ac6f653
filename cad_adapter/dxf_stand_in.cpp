#include "cad_adapter/dxf_stand_in.h"

#include <cmath>
#include <string>
#include <utility>

#include "cad_adapter/cad_draw.h"
#include "common/drawfile.h"
#include "common/files.h"
#include "common/geometry.h"
#include "common/open_written.h"

namespace zel {

// The one drawing of the stand-in: its application, document and the
// entities written so far.
class DxfStandIn::Drawing : public CadApplication,
                            public CadDocument,
                            public std::enable_shared_from_this<DxfStandIn::Drawing> {
 public:
  bool begun = false;
  DxfStyle style;  // the layer set last; "0" until a layer is set
  TextWriter entities;

  std::shared_ptr<CadDocument> GetDoc() override {
    return std::static_pointer_cast<CadDocument>(shared_from_this());
  }
  void SetMessage(const std::string&) override {}

  void GetSnapPoint(double& x, double& y) override {
    begun = true;
    x = 0.0;
    y = 0.0;
  }
  void SetModalLayer(std::int32_t layer) override { style.layer = std::to_string(layer); }
  // The layer names and colours the calculator wrote go into the DXF as its
  // own DXF output writes them.
  bool SetNamedLayer(const std::string& layer, const std::string& colour) override {
    style = DxfStyle{layer, colour};
    return true;
  }
  void AddLine(double x1, double y1, double x2, double y2) override {
    WriteDxfLine(entities, style, x1, y1, x2, y2);
  }
  void AddArc(double cx, double cy, double r, double a1, double a2) override {
    if (r < kMinDrawLength) return;
    WriteDxfEntityHead(entities, style, "ARC");
    Point(10, cx, cy);
    Group(40, r);
    Group(50, a1);
    Group(51, a2);
  }
  void AddCircle(double cx, double cy, double r) override {
    WriteDxfCircle(entities, style, cx, cy, r);
  }
  // The angles run from the first axis, as parameters of the ellipse. DXF
  // wants the longer axis first, so a longer second axis is turned a quarter.
  void AddEllipseArc(double cx, double cy, double r1, double r2, double rotation, double a1,
                     double a2) override {
    double major = r1, minor = r2, dir = rotation;
    if (r2 > r1) {
      std::swap(major, minor);
      dir += 90.0;
      a1 -= 90.0;
      a2 -= 90.0;
    }
    if (major < kMinDrawLength) return;
    WriteDxfEntityHead(entities, style, "ELLIPSE");
    Point(10, cx, cy);
    Point(11, major * CosDeg(dir), major * SinDeg(dir));
    Group(40, minor / major);
    Group(41, DegToRad(a1));
    Group(42, DegToRad(a2));
  }
  void AddText(const std::string& text, double x, double y, double, double height, std::int16_t,
               std::int16_t) override {
    WriteDxfEntityHead(entities, style, "TEXT");
    Point(10, x, y);
    Group(40, height);
    entities.Line("  1").Line(OneLine(text));
  }

 private:
  // A quoted text of the drawing file may run over line ends; a DXF value
  // stands on one line, so each line break becomes a blank.
  static std::string OneLine(const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
  }
  void Group(int code, double v) {
    std::string c = std::to_string(code);
    entities.Line(std::string(3 - c.size(), ' ') + c).Line(DxfNumber(v));
  }
  void Point(int code, double x, double y) {
    Group(code, x);
    Group(code + 10, y);
  }
};

namespace {

class StandInServer : public CadServer {
 public:
  explicit StandInServer(std::shared_ptr<DxfStandIn::Drawing> d) : drawing_(std::move(d)) {}
  std::shared_ptr<CadApplication> Application() override { return drawing_; }

 private:
  std::shared_ptr<DxfStandIn::Drawing> drawing_;
};

}  // namespace

DxfStandIn::DxfStandIn(std::string workFolder)
    : folder_(WithSlash(std::move(workFolder))), drawing_(std::make_shared<Drawing>()) {}

DxfStandIn::~DxfStandIn() = default;

std::unique_ptr<CadServer> DxfStandIn::CreateServer() {
  return std::make_unique<StandInServer>(drawing_);
}

bool DxfStandIn::DrawingBegun() const { return drawing_->begun; }

std::string DxfStandIn::DxfPath() const { return folder_ + kStandInDxfFile; }

std::string DxfStandIn::DxfContent() const {
  TextWriter head, tail;
  BeginDxfEntities(head);
  EndDxfEntities(tail);
  return head.Content() + drawing_->entities.Content() + tail.Content();
}

bool DxfStandIn::Publish() {
  if (!drawing_->begun) return true;
  if (!WriteFileAtomic(DxfPath(), FileBytes(DxfContent(), FileForm::Dxf))) return false;
  OpenWrittenFile(DxfPath(), kQyDrawTitle);
  return true;
}

}  // namespace zel
