// The walk's table of the window: see walk/walk_target.h.
#include "gear/app/gear1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile GearWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Gear1>();
  // How far the picture turns the gears into mesh, not what the pair is: a
  // read and a start show the first entry again, and no step records it.
  p.byDesign.push_back({"bcef", "ずらし歯数 (QComboBox#0)", "the picture's tooth shift, which no file keeps"});
  // What the picture shows, not what the pair is: the settings file keeps
  // them, no undo step records them.
  for (const char* view : {"小歯車", "大歯車", "両歯車", "歯底・歯先円", "ピッチ円作図"}) {
    p.byDesign.push_back({"c", view, "the picture's view, which no undo step records"});
  }
  // How the teeth are drawn: besides, the drawing of a pair of over 1000
  // teeth turns 全歯形 into 一部歯形 by itself, whenever the pair is drawn,
  // in a window read or continued too.
  for (const char* view : {"全歯形", "一部歯形", "歯形なし"}) {
    p.byDesign.push_back({"bce", view, "the picture's tooth drawing, which a large pair switches when drawn"});
  }
  // The strength page's two tables of factors (歯元曲げ強度計算詳細データ,
  // 歯面強度計算詳細データ) are results of the calculation.
  p.results = {"QTabWidget#0/QStackedWidget#0/zel::FlexGrid#0", "QTabWidget#0/QStackedWidget#0/zel::FlexGrid#1"};
  return p;
}

}  // namespace zel::walk
