// The walk's table of the window: see walk/walk_target.h.
#include "spring/common/ui/spring_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile SpringWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<SpringWindow>();
  // How the picture and the outputs show the spring, not what it is: every
  // start, open and new data begins them afresh, and no undo step holds
  // them (the winding, which is the spring's, is kept).
  const char* shownLength = "which length or angle the spring picture shows, a view no file keeps";
  for (const char* option : {"自由時", "取付時", "使用時", "最大荷重時", "密着時", "最大動作時"}) {
    p.byDesign.push_back({"bcef", option, shownLength});
  }
  for (const char* option : {"外形図", "断面図"}) {
    p.byDesign.push_back({"bcef", option, "whether the picture shows the outline or the section, a view no file keeps"});
  }
  for (const char* tick : {"ばねを垂直に作図", "ばねを水平に作図"}) {
    p.byDesign.push_back(
        {"bcef", tick, "how the picture and the drawing outputs lie; the settings file notes it, a start does not apply it"});
  }
  p.byDesign.push_back({"bcef", "フックの向きを旧ＪＩＳとする",
                        "the convention the picture draws the hooks by, which the calculation does not see; the "
                        "settings file notes it, a start does not apply it"});
  p.byDesign.push_back({"bcef", "CSVを要目表ﾃﾞｰﾀとする", "which layout the CSV output writes, a choice no file keeps"});
  return p;
}

}  // namespace zel::walk
