// The walk's table of the window: see walk/walk_target.h.
#include <QComboBox>
#include <QLineEdit>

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
  // While the wire is chosen from the list, the list shows the size the
  // box holds, the size the calculation takes.
  Tie wire;
  wire.name = "線径をデータファイルより選択";
  wire.broken = [](QWidget& w) -> std::optional<std::string> {
    auto& spring = dynamic_cast<SpringWindow&>(w);
    QComboBox* list = spring.ComboSenkei;
    QLineEdit* box = spring.TxtStress;
    if (!list || !box || list->isHidden() || !list->isEnabled() || list->currentIndex() < 0) return std::nullopt;
    bool shownOk = false, heldOk = false;
    const double shown = list->currentText().trimmed().toDouble(&shownOk);
    const double held = box->text().trimmed().toDouble(&heldOk);
    if (!shownOk || !heldOk || shown == held) return std::nullopt;
    return "the list shows 「" + list->currentText().toStdString() + "」, the wire size box holds 「" +
           box->text().toStdString() + "」";
  };
  p.ties.push_back(std::move(wire));
  return p;
}

}  // namespace zel::walk
