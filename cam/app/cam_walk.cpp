// The walk's table of the window: see walk/walk_target.h.
#include <QCheckBox>
#include <QLineEdit>

#include "cam/app/cam_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

namespace {

// Out of line: GCC 12 takes a literal this long, copied into a table's
// string, for an out-of-bounds copy (-Warray-bounds).
std::string ChkCutterCaption() { return "カッタ半径はローラ半径と等しいとする"; }

}  // namespace

WalkProfile CamWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<cam::CamWindow>();
  // While tied, the cutter radius is the roller radius.
  Tie cutter;
  cutter.name = ChkCutterCaption();
  cutter.broken = [](QWidget& w) -> std::optional<std::string> {
                      auto& cam = dynamic_cast<cam::CamWindow&>(w);
                      if (!cam.ChkCutter || !cam.ChkCutter->isChecked()) return std::nullopt;
                      const QLineEdit* cutter = cam.TxtData[static_cast<size_t>(cam.Profile().CutterIndex())];
                      const QLineEdit* roller = cam.TxtData[1];
                      if (cutter->text() == roller->text()) return std::nullopt;
                      return "the cutter radius shows 「" + cutter->text().toStdString() + "」, the roller radius 「" +
                             roller->text().toStdString() + "」";
  };
  p.ties.push_back(std::move(cutter));
  return p;
}

}  // namespace zel::walk
