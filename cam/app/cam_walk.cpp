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
  // What the timing chart shows, not what the cam is.
  p.byDesign.push_back({"bce", "カム曲線を表示", "a view choice of the timing chart, which no file keeps and no undo step records"});
  // The data file holds the initial displacement and the stroke table's
  // angles and displacements as numbers, shown again in the program's
  // number form.
  const std::string asNumber = "the data file holds its number, shown again in the number form (30.0 as 30)";
  for (const char* unit : {"mm", "deg"}) {
    p.byDesign.push_back({"b", std::string("初期変位(") + unit + ")", asNumber});
  }
  for (size_t i = 0; i < cam::kMaxSegments; ++i) {
    const std::string row = cam::SegmentRowName(i);
    for (const char* box : {"開始角度", "終了角度", "相対変位(mm)", "相対変位(deg)"}) {
      p.byDesign.push_back({"b", row + box, asNumber});
    }
  }
  return p;
}

}  // namespace zel::walk
