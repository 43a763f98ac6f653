// The shaft calculator's output content: the tables that the report data
// file, the clipboard, the CSV file and the HTML page hold, and the shaft
// outline that the report picture, the drawing file and the DXF file draw.
// Plain C++: the window hands over the texts it shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/html_output.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"
#include "shaft/core/shaft_model.h"
#include "shaft/core/shaft_tables.h"

namespace zel {

// What the outputs read of the window besides the model.
struct ShaftOutputSource {
  const ShaftModel* Model = nullptr;
  std::string AccuracyName;  // "標準"
  int Subdivisions = 0;
  // Captions of the unit labels.
  std::string LoadTan;  // LblLoadTan "(N)"
  std::string DistTan;  // LblDistTan(0) "(N/mm)"
  std::string MMTan;    // LblMMTan "(N･mm)"
  std::string YTan;     // LblYTan(0) "(mm)"
  std::string YaTan;    // LblYaTan "(rad)"
  std::string FTan;     // LblFTan "(N)"
  std::string MOTan;    // LblMOTan "(N/mm2)"
  std::string YangTan;  // LblYangTan(0) "N/mm2"
  // Texts of the material list and boxes.
  std::string ComboZai, TxtKigou, TxtYang, TxtYoko, TxtMitudo, TxtTuyosaM, TxtTuyosaS, TxtTuyosaT;
  ShaftResultLabels Labels;
  ShaftGrid GridRes;  // row 0 the heading row
  ShaftGrid GridTrq;
};

// Self-weight is taken into account: the gravity text reads above 0 and the
// switch is on.
bool ShaftSelfWeightCounted(const ShaftModel& model);

// The shaft's report sections in their order: key and column count. The
// window's section table and the report data file both come from it.
struct ShaftSectionDef {
  const char* Key;
  int Columns;
};
inline constexpr std::array<ShaftSectionDef, 8> kShaftReportSections{{{"BASE_DATA", 5},
                                                                        {"NODE_DATA", 7},
                                                                        {"MAT_DATA", 5},
                                                                        {"ELEM_DATA", 9},
                                                                        {"MAX_DATA", 4},
                                                                        {"RES1_DATA", 10},
                                                                        {"MIN_DATA", 4},
                                                                        {"RES2_DATA", 12}}};

// The eight report sections BASE_DATA .. RES2_DATA.
std::vector<report::HandoffSection> ShaftReportSections(const ShaftOutputSource& src);

// The heading lines and the comment the clipboard and CSV outputs add.
struct ShaftOutputHeading {
  std::string Caption;  // BaseCaption
  std::string Title;
  std::string FileDateText;
  std::string Comment;
};

// The clipboard's and the spreadsheet's rows.
PasteRows ShaftPasteRows(const ShaftOutputSource& src, const ShaftOutputHeading& heading);

// The CSV file's records.
void WriteShaftCsv(TextWriter& out, const ShaftOutputSource& src, const ShaftOutputHeading& heading);

// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kShaftHtmlKeywords = {
    "TABLE_軸データ",         "TABLE_節点データ",           "TABLE_材料データ",       "TABLE_要素データ",
    "TABLE_各種最大値データ", "TABLE_たわみ・曲げ関係データ", "TABLE_ねじり関係データ", "TABLE_コメント"};
// The lines generated for a table keyword line of the HTML page template
// ("TABLE_節点データ", …); nothing for any other line.
std::optional<std::vector<std::string>> ShaftHtmlKeyword(const std::string& line, const ShaftOutputSource& src,
                                                         const std::string& comment,
                                                         const HtmlTablePieces& pieces);

// ---- the shaft outline -------------------------------------------------------------
struct OutlineSegment {
  double x1, y1, x2, y2;
  bool operator==(const OutlineSegment&) const = default;
};
enum class OutlineGroup { Outer, Bore };
std::vector<OutlineSegment> ShaftOutline(const ShaftModel& model, OutlineGroup group);

// CADDRAW.DAT: "LAYER" with the outer contour's layer row, its lines, then
// "LAYER" with the bore's row and its lines.
void WriteShaftCadDrawing(TextWriter& out, const ShaftModel& model, const std::array<std::string, 11>& layerNames,
                          const std::array<std::string, 11>& layerColors);
// The DXF file: framing around the LINE entities of both groups. `style`
// keeps the bore row's layer and colour afterwards.
void WriteShaftDxf(TextWriter& out, const ShaftModel& model, const std::array<std::string, 11>& layerNames,
                   const std::array<std::string, 11>& layerColors, DxfStyle& style);
// ZEL8IMG.TMP: caption, the picture box's height and width in twips, the
// extents 0..length and ±maxDiameter/2, then "PENCOLOR" 7, "PENWIDTH" 1, the
// outer contour, "RGBCOLOR" 200 200 200 and the bore.
report::PictureFileWriter ShaftPictureFile(const ShaftModel& model, const std::string& caption,
                                           double heightTwips, double widthTwips, double maxDiameter);

}  // namespace zel
