// The CAD the adapter drives on this desktop: everything it is asked to draw
// goes into a DXF file (framed as the calculators frame theirs, on the layers
// and in the colours the calculator named) in the work folder, which is then
// opened with the desktop's default program. It is always installed and
// running, it has no message line, and its picked point is the origin.
#pragma once

#include <memory>
#include <string>

#include "cad_adapter/cad_server.h"
#include "common/textio.h"

namespace zel {

// Name of the stand-in's DXF file, next to the drawing file.
inline constexpr const char* kStandInDxfFile = "CADDRAW.DXF";

class DxfStandIn : public CadConnection {
 public:
  explicit DxfStandIn(std::string workFolder);
  ~DxfStandIn() override;

  std::unique_ptr<CadServer> CreateServer() override;
  bool FindCadWindow() override { return true; }
  void BringCadToFront() override {}

  // True once a point was asked for, that is once a drawing began.
  bool DrawingBegun() const;
  // The DXF file as drawn so far: framing and entities.
  std::string DxfContent() const;
  // Writes the DXF file when a drawing began and opens it; when the desktop
  // has no program for it, says where it was written. False only when it
  // could not be written; true also when there was nothing to do.
  bool Publish();
  std::string DxfPath() const;

  class Drawing;

 private:
  std::string folder_;
  std::shared_ptr<Drawing> drawing_;
};

}  // namespace zel
