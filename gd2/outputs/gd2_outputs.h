// The GD² calculator's outputs as text: the main window's parts table and
// totals, and the part dialog's one part, each as CSV, clipboard text, HTML
// page and report hand-off (ZEL8DATA.TMP sections and the ZEL8IMG.TMP
// header). Everything is written as the windows show it; nothing is
// recomputed here. The windows supply the values and write the files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/html_output.h"
#include "common/report_settings.h"
#include "common/workbook.h"
#include "gd2/core/gd2_table.h"
#include "report/handoff_data.h"

namespace zel::gd2 {

// ---- the main window ----------------------------------------------------------------

struct MainOutput {
  std::string Title;  // the calculation title
  const PartsTable* Table = nullptr;
  std::array<std::string, 4> Totals;  // as shown
};

std::string MainCsvContent(const MainOutput& out, const ReportSettingsRecord& rs);
// The clipboard's and the spreadsheet's rows; the totals, the sizes, counts,
// densities and results are numbers.
PasteRows MainPasteRows(const MainOutput& out, const ReportSettingsRecord& rs);
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kMainHtmlKeywords = {"計算タイトル", "TABLE_積算結果データ", "TABLE_部品データ",
                                                            "TABLE_コメント"};
// The page from GD2_HTML_SET.TXT; `templateTitle` is TemplateTitleSel,
// printed under the file-name and date line.
std::vector<std::string> MainHtmlPage(const HtmlTemplates& templates, const MainOutput& out,
                                      const ReportSettingsRecord& rs, const std::string& templateTitle);
// Sections DATA1 to DATA5 (4 and 5 empty).
std::vector<report::HandoffSection> MainReportSections(const MainOutput& out);
// Line 1 of ZEL8IMG.TMP: the caption, and the calculation title after it.
std::string MainPictureCaption(const std::string& title);

// ---- the part dialog ----------------------------------------------------------------

struct PartOutput {
  int Row = 0;  // SelRow: the heading shows Row + 1
  std::string Name, ShapeType;
  std::array<std::string, 5> L;
  std::string Material, Density, Count;
  std::array<std::string, 8> Result;  // LblResult(0..7)
};

// "ＧＤ＾２の計算：個別部品(No=n)"
std::string PartHeading(int row);
std::string PartCsvContent(const PartOutput& out, const ReportSettingsRecord& rs);
PasteRows PartPasteRows(const PartOutput& out, const ReportSettingsRecord& rs);
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kPartHtmlKeywords = {"TABLE_個別部品データ", "TABLE_単体データ", "TABLE_合算データ",
                                                            "TABLE_コメント"};
// The page from GD2K_HTML_SET.TXT with the shape's picture `pictureName`.
std::vector<std::string> PartHtmlPage(const HtmlTemplates& templates, const PartOutput& out,
                                      const ReportSettingsRecord& rs, const std::string& templateTitle,
                                      const std::string& pictureName);
// Sections DATA1 to DATA3 empty, DATA4 and DATA5 the part.
std::vector<report::HandoffSection> PartReportSections(const PartOutput& out);

// ---- both -------------------------------------------------------------------------

// The flags of ReportSections.Hidden(0..5) each writer sets: element 0 tells
// the report whose hand-off it is (1 = the part dialog's, with its picture),
// 1..5 leave sections out.
inline constexpr std::array<int, 6> kMainHiddenFlags = {0, 0, 0, 0, 1, 1};
inline constexpr std::array<int, 6> kPartHiddenFlags = {1, 1, 1, 1, 0, 0};

// ZEL8IMG.TMP: the caption line, the picture height and width (twips).
std::string PictureHeaderContent(const std::string& caption, int heightTwips, int widthTwips);

}  // namespace zel::gd2
