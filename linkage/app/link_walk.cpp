// The walk's table of the window: see walk/walk_target.h.
#include <string>

#include "linkage/app/link.h"
#include "linkage/core/dxf_shape_import.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

namespace {

// The name a report gives a tick or a list of a table row: the row's label
// beside it and its place among its kind on the page.
std::string RowControl(const std::string& label, const char* kind, int place) {
  return label + " (" + kind + "#" + std::to_string(place) + ")";
}

}  // namespace

WalkProfile LinkageWalkProfile() {
  using namespace linkage;
  WalkProfile p;
  p.undoCounts = EngineCounts<Link>();
  // A drawing 取込 refuses.
  p.refusals = {kNoLayersMessage, kDxfReadFailedMessage, kNoPointsMessage, kNoFixedNodesMessage, "取込レイヤの "};

  // Which layers the picture shows and whether it names the drawing are
  // views of it that no file keeps; a data file keeps no drive-kind marks
  // either, which an open puts back as the start had them.
  for (int k = 0; k < kElementSlots; ++k) {
    p.byDesign.push_back({"be", RowControl(SlotLabel(k), "QCheckBox", k), "a layer shown or hidden in the picture"});
  }
  p.byDesign.push_back({"be", "ﾊﾟｽ・ﾌｧｲﾙ名の表示", "the drawing's name shown in the picture"});
  p.byDesign.push_back({"b", "駆動種類の表示", "no data file keeps it: an open puts back its value at start"});

  // A row's box (a colour, a node, a drive row) edits its row's number:
  // the files keep the number, which an open and a continued start show in
  // the program's form ("1.5" for "1.50" typed, "12" for "012"), and a box
  // left without a number never changed its row, whose number they show.
  const std::string number = "a row box: the files keep its row's number, shown in the program's form";
  for (int k = 0; k < kLayerSlots; ++k) {
    for (const char* part : {" Ｒ", " Ｇ", " Ｂ"}) p.byDesign.push_back({"be", "レイヤ " + SlotLabel(k) + part, number});
  }
  for (int n = 1; n <= kMaxNodes; ++n) {
    for (const char* axis : {" Ｘ座標", " Ｙ座標"}) p.byDesign.push_back({"be", "節点" + std::to_string(n) + axis, number});
  }
  for (int r = 1; r <= kDriveRows; ++r) {
    for (const char* column : {" 開始ｽﾃｯﾌﾟ", " 終了ｽﾃｯﾌﾟ", " 節点1", " 節点2", " 駆動量/ｽﾃｯﾌﾟ"}) {
      p.byDesign.push_back({"be", "No" + std::to_string(r) + column, number});
    }
  }
  // An open and a continued start show the first page of the node and the
  // drive tables: a row on another page, and the drive page's title, are
  // seen there.
  const std::string page = "a row past the table's first page, which an open and a continued start show";
  p.byDesign.push_back({"be", "タイトル (QLineEdit#0)", "the title of the drive page shown: " + page});
  for (int n = kNodeRows + 1; n <= kMaxNodes; ++n) {
    p.byDesign.push_back({"be", RowControl(std::to_string(n), "QCheckBox", (n - 1) % kNodeRows), page});
  }
  for (int r = kDriveRowsPerPage + 1; r <= kDriveRows; ++r) {
    p.byDesign.push_back({"be", RowControl(std::to_string(r), "QComboBox", (r - 1) % kDriveRowsPerPage), page});
  }
  // The lock-up dialog asks how the run ends: 実行中止 (and Escape) keeps
  // the steps run before the lock, 限界まで実行 runs to the limit.
  p.choiceDialogs = {"zel::linkage::Err3"};
  return p;
}

}  // namespace zel::walk
