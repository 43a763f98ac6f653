// The walk's table of the window: see walk/walk_target.h.
#include <QPushButton>

#include "cam_curve/app/cam_curve1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile CamCurveWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<CamCurve1>();
  // The row being edited opens its boxes and greys the others: an open
  // selects the first row, and undoing a row's selection leaves it chosen.
  p.byDesign.push_back({"bc", kGreyedByDesign, "the row being edited is a view of the curves, not kept"});
  for (int row = 1; row <= 20; ++row) {
    p.byDesign.push_back({"bc", (row < 10 ? "U0" : "U") + std::to_string(row),
                          "an open chooses the first row; undoing a choice made from none keeps it"});
  }
  // A curve's breakpoints are saved as numbers and read back in the number
  // form (0.50 as 0.5); the window opened on the file, which f calculates,
  // shows them so too.
  static const char* const kBreakpoints[] = {"Ｔ１", "Ｔ２", "Ｔ３", "Ｔ４", "Ｔ５", "Ｔ６"};
  for (int row = 1; row <= 20; ++row) {
    for (const char* t : kBreakpoints) {
      p.byDesign.push_back({"bf", (row < 10 ? "U0" : "U") + std::to_string(row) + " " + t,
                            "a curve's breakpoints are saved as numbers, shown again in the number form"});
    }
  }
  // The row being edited, which an open does not keep, decides what the
  // results and the COPY text show.
  p.sameView = [](QWidget& walked, QWidget& fresh) {
    auto& from = static_cast<CamCurve1&>(walked);
    auto& to = static_cast<CamCurve1&>(fresh);
    if (from.SelectedRow >= 1 && from.SelectedRow != to.SelectedRow) to.OptNo[static_cast<size_t>(from.SelectedRow - 1)]->click();
  };
  return p;
}

}  // namespace zel::walk
