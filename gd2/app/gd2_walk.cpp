// The walk's table of the window: see walk/walk_target.h.
#include "gd2/app/gd2_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile Gd2WalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<gd2::GD2>();
  // The four totals: a part row's command sums them with nine decimals, a
  // read and a calculation show them in six significant digits.
  for (const char* total : {"QGroupBox#3/QLabel#1", "QGroupBox#3/QLabel#3", "QGroupBox#3/QLabel#5", "QGroupBox#3/QLabel#7"}) {
    p.byDesign.push_back({"bf", total, "the totals' digits after a part row's command and after a read differ"});
  }
  return p;
}

}  // namespace zel::walk
