// The CAD as the drawing adapter sees it: the objects of its automation
// server, and the connection that creates the server and finds the CAD's
// window. Only what the adapter calls is here.
//
// A call that the CAD cannot carry out throws (CadError or any other
// std::exception); the adapter then stops drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace zel {

class CadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The current drawing of the CAD. Positions, lengths in millimetres, angles
// in degrees, as the drawing file holds them.
class CadDocument {
 public:
  virtual ~CadDocument() = default;
  // Waits for the user to pick a point in the drawing (snapped by the CAD)
  // and writes it into x and y; leaves them as they are when none is given.
  virtual void GetSnapPoint(double& x, double& y) = 0;
  // The following entities go to this layer (a number above 0).
  virtual void SetModalLayer(std::int32_t layer) = 0;
  // A CAD whose layers have names takes a layer record as the calculator
  // wrote it: the layer name and the colour number, either may be empty.
  // False from a CAD whose layers are numbered, which is then given the
  // record's number through SetModalLayer.
  virtual bool SetNamedLayer(const std::string& /*layer*/, const std::string& /*colour*/) { return false; }
  virtual void AddLine(double x1, double y1, double x2, double y2) = 0;
  // Arc of centre (cx, cy) and radius r from angle a1 to angle a2.
  virtual void AddArc(double cx, double cy, double r, double a1, double a2) = 0;
  virtual void AddCircle(double cx, double cy, double r) = 0;
  // Elliptic arc of centre (cx, cy): first axis of length r1 in the
  // direction `rotation`, second axis of length r2, from angle a1 to a2.
  virtual void AddEllipseArc(double cx, double cy, double r1, double r2, double rotation,
                             double a1, double a2) = 0;
  // Text at (x, y) with character width and height; the adapter passes 0 for
  // both trailing values.
  virtual void AddText(const std::string& text, double x, double y, double width, double height,
                       std::int16_t option1, std::int16_t option2) = 0;
};

// The running CAD program.
class CadApplication {
 public:
  virtual ~CadApplication() = default;
  virtual std::shared_ptr<CadDocument> GetDoc() = 0;
  // Shows a text on the CAD's message line.
  virtual void SetMessage(const std::string& text) = 0;
};

// The object created first; it serves to reach the application.
class CadServer {
 public:
  virtual ~CadServer() = default;
  virtual std::shared_ptr<CadApplication> Application() = 0;
};

// How the adapter reaches the CAD from the desktop.
class CadConnection {
 public:
  virtual ~CadConnection() = default;
  // The automation server; nullptr (or a throw) when the CAD is not
  // installed.
  virtual std::unique_ptr<CadServer> CreateServer() = 0;
  // Looks for the main window of a running CAD; true when one was found.
  virtual bool FindCadWindow() = 0;
  // Brings the window found to the front.
  virtual void BringCadToFront() = 0;
};

}  // namespace zel
