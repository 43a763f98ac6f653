/*
 * Supplies the shaft calculator's fixed data to the shared start-up and report library. The shape,
 * the hide flags and the dialog layout describe the same template from three sides, and
 * ShaftTemplateLayout joins them for the report profile. A change to the sections or flags has to
 * be carried through all three.
 */
#include "shaft/outputs/shaft_report_profile.h"

namespace zel {

CalculatorConstants ShaftConstants() {
  CalculatorConstants c;
  c.TemplateExt = "ZSJ";
  c.ProgramId = "ZEL8JIKU";
  c.ProgramTitle = "軸の応力計算";
  c.startUpKind = StartUpKind::Shaft;
  return c;
}

report::TemplateShape ShaftTemplateShape() {
  report::TemplateShape s;
  s.Lines = 25;
  s.Fields = 12;
  s.Sections = 8;
  for (int k = 1; k <= 7; ++k) {
    s.FlagLine[static_cast<size_t>(k)] = 3 * k - 1;
    s.WidthLine[static_cast<size_t>(k)] = 3 * k + 1;
  }
  s.WidthLine[8] = 24;
  s.FlagLine[8] = 25;
  return s;
}

// Entry k holds the flag of section k; entries 7 and 8 share flag 7, and entry 9 is the comment's.
report::SectionHideFlags ShaftHideFlags() { return {0, 1, 2, 3, 4, 5, 6, 7, 7, 8}; }

report::TemplateDialogLayout ShaftTemplateDialogLayout() {
  report::TemplateDialogLayout l;
  const char* tabs[] = {"基本データ", "節点データ", "材料条件", "軸径・断面性能", "最大値", "たわみ・応力"};
  // Sections count from 1 and flag boxes from 0, so the second tab holds section 2 and box 1.
  for (int i = 0; i < 6; ++i) l.Tabs.push_back({tabs[i], {i + 1}, {i}});
  l.Tabs.push_back({"ねじり関係", {7, 8}, {6, 7}});
  for (int i = 0; i < 7; ++i) l.FlagCaptions.push_back("全て出力しない");
  l.FlagCaptions.push_back("コメントは出力しない");
  // Listed by flag box; the comment's box covers no section, hence the empty last entry.
  l.FlagSections = {{1}, {2}, {3}, {4}, {5}, {6}, {7, 8}, {}};
  // The number of headings matches the section's column count in kShaftReportSections, such as 5
  // here and 12 for section 8.
  l.Headings[1] = {"総節点数", "総重量", "自重条件", "Gv", "計算精度"};
  l.Headings[2] = {"節点", "位置", "支持条件", "集中荷重", "分布荷重", "曲げﾓｰﾒﾝﾄ荷重", "ねじりﾓｰﾒﾝﾄ荷重"};
  l.Headings[3] = {"材質", "記号", "縦弾性係数／曲げ基準強さ", "横弾性係数／せん断基準強さ",
                   "密度／ねじり基準強さ"};
  l.Headings[4] = {"要素",   "外径",         "内径",     "節点間等分布荷重", "断面積",
                   "断面二次ﾓｰﾒﾝﾄ", "断面係数", "断面二次極ﾓｰﾒﾝﾄ",  "極断面係数"};
  l.Headings[5] = {"最大たわみ／最大曲げ応力", "発生Ｘ座標", "最大曲げﾓｰﾒﾝﾄ／曲げ応力最小安全率", "発生Ｘ座標"};
  l.Headings[6] = {"節点",   "たわみ",   "たわみ角",   "支持点反力", "曲げﾓｰﾒﾝﾄ",
                   "曲げ応力", "曲げ応力安全率", "せん断力", "せん断応力", "せん断応力安全率"};
  l.Headings[7] = {"相当ねじり応力最小安全率", "発生Ｘ座標", "相当曲げ応力最小安全率", "発生Ｘ座標"};
  l.Headings[8] = {"要素",         "節点",         "ねじりﾓｰﾒﾝﾄ",       "ねじり角",
                   "ねじり応力",   "曲げﾓｰﾒﾝﾄ",     "相当ねじりﾓｰﾒﾝﾄ",   "相当ねじり応力",
                   "相当ねじり応力安全率", "相当曲げﾓｰﾒﾝﾄ", "相当曲げ応力", "相当曲げ応力安全率"};
  return l;
}

report::TemplateLayout ShaftTemplateLayout() {
  return {ShaftTemplateShape(), ShaftHideFlags(), ShaftTemplateDialogLayout()};
}

report::ReportProfile ShaftReportProfile(std::function<void()> savePreViewData) {
  return report::ReportProfile::TemplateFamily(ShaftTemplateLayout(), std::move(savePreViewData));
}

}  // namespace zel
