// A CAD for the adapter's tests: it writes every call it receives, with its
// arguments, into a log that the test compares with what it expects. The log
// is shared with LoggingPlatform so that message boxes show in their place.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cad_adapter/cad_server.h"
#include "platform/fake_platform.h"

namespace zel {

using CallLog = std::vector<std::string>;

inline std::string Num(double v) {
  std::ostringstream s;
  s.precision(15);
  s << v;
  return s.str();
}

// The fake platform, also logging each message box as "MsgBox(prompt|style|title)".
class LoggingPlatform : public FakePlatform {
 public:
  explicit LoggingPlatform(CallLog& log) : log_(log), previous_(CurrentPlatform()) {
    SetPlatform(this);
  }
  ~LoggingPlatform() override { SetPlatform(previous_); }
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    log_.push_back("MsgBox(" + prompt + "|" + std::to_string(style) + "|" + title + ")");
    return FakePlatform::MsgBox(prompt, style, title);
  }

 private:
  CallLog& log_;
  Platform* previous_;
};

class RecordingCad : public CadConnection {
 public:
  explicit RecordingCad(CallLog& log) : log_(log) {}

  // What the CAD does.
  bool installed = true;
  bool createThrows = false;
  bool running = true;
  bool pickWrites = true;
  double pickX = 0.0, pickY = 0.0;
  // The name of a call that fails ("AddCircle"); empty for none.
  std::string failingCall;

  std::unique_ptr<CadServer> CreateServer() override {
    Log("CreateServer");
    if (createThrows) throw CadError("cannot create");
    if (!installed) return nullptr;
    return std::make_unique<Server>(*this);
  }
  bool FindCadWindow() override {
    Log("FindCadWindow");
    return running;
  }
  void BringCadToFront() override { Log("BringCadToFront"); }

 private:
  struct Doc : CadDocument {
    explicit Doc(RecordingCad& c) : cad(c) {}
    RecordingCad& cad;
    void GetSnapPoint(double& x, double& y) override {
      cad.Log("GetSnapPoint");
      if (cad.pickWrites) {
        x = cad.pickX;
        y = cad.pickY;
      }
    }
    void SetModalLayer(std::int32_t layer) override {
      cad.Log("SetModalLayer(" + std::to_string(layer) + ")");
    }
    void AddLine(double x1, double y1, double x2, double y2) override {
      cad.Log("AddLine", {x1, y1, x2, y2});
    }
    void AddArc(double cx, double cy, double r, double a1, double a2) override {
      cad.Log("AddArc", {cx, cy, r, a1, a2});
    }
    void AddCircle(double cx, double cy, double r) override { cad.Log("AddCircle", {cx, cy, r}); }
    void AddEllipseArc(double cx, double cy, double r1, double r2, double rot, double a1,
                       double a2) override {
      cad.Log("AddEllipseArc", {cx, cy, r1, r2, rot, a1, a2});
    }
    void AddText(const std::string& text, double x, double y, double w, double h, std::int16_t o1,
                 std::int16_t o2) override {
      cad.Log("AddText[" + text + "]", {x, y, w, h, double(o1), double(o2)});
    }
  };
  struct App : CadApplication {
    explicit App(RecordingCad& c) : cad(c) {}
    RecordingCad& cad;
    std::shared_ptr<CadDocument> GetDoc() override {
      cad.Log("GetDoc");
      return std::make_shared<Doc>(cad);
    }
    void SetMessage(const std::string& text) override { cad.Log("SetMessage(" + text + ")"); }
  };
  struct Server : CadServer {
    explicit Server(RecordingCad& c) : cad(c) {}
    RecordingCad& cad;
    std::shared_ptr<CadApplication> Application() override {
      cad.Log("Application");
      return std::make_shared<App>(cad);
    }
  };

  void Log(const std::string& call, const std::vector<double>& args = {}) {
    std::string entry = call;
    if (!args.empty()) {
      entry += "(";
      for (size_t i = 0; i < args.size(); ++i) entry += (i ? "," : "") + Num(args[i]);
      entry += ")";
    }
    log_.push_back(entry);
    const std::string name = call.substr(0, call.find_first_of("([" ));
    if (!failingCall.empty() && name == failingCall) throw CadError(name + " failed");
  }

  CallLog& log_;
};

}  // namespace zel
