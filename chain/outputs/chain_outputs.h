// What the chain calculator puts into its outputs: the report hand-off files
// (the 40 result rows, an empty second section and the comment cut to the
// width the report prints it in), the vector picture of the entity list, the
// clipboard text, the CSV file, the HTML page's tables, and the drawing file
// and DXF file on the two layers: pitch lines up to entry 8, link shapes
// from entry 9.
//
// Plain C++: the window hands over its caption, the picture box's size, a
// way to save its bitmap and the printer's text measure; the shared writers
// do the formats (report/handoff_data.h, report/picture_file.h,
// common/entity_list.h, common/output_files.h, common/html_output.h).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chain/core/chain_layout.h"
#include "chain/core/chain_selection.h"
#include "common/html_output.h"
#include "common/report_settings.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"

namespace zel {

inline constexpr const char* kChainHtmlPage = "CHAIN_HTML_SET.TXT";
inline constexpr const char* kChainHtmlTable = "CHAIN_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kChainHtmlKeywords = {"TABLE_伝動条件データ", "TABLE_チェーン仕様データ",
                                                             "TABLE_従動側条件データ", "TABLE_基本諸元データ",
                                                             "TABLE_コメント"};

// Rows 1..40 of the result list.
using ChainResultRows = std::array<std::string, kResultRows + 1>;

// ZEL8IMG.TMP: the caption, the picture box's height and width in twips,
// the fitted box, "PENCOLOR" 7, "PENWIDTH" 1, then one record per entry.
report::PictureFileWriter ChainPictureFile(const ChainLayout& layout, const std::string& caption, double heightTwips,
                                           double widthTwips);

// "RES1_DATA" with every row 1..40 (empty names too) and an empty "RES2_DATA".
std::vector<report::HandoffSection> ChainReportSections(const ChainResultRows& names, const ChainResultRows& values);

struct ChainReportSource {
  std::string BaseCaption;
  std::string WindowCaption;
  const ChainResultRows* Names = nullptr;
  const ChainResultRows* Values = nullptr;
  const ChainLayout* Layout = nullptr;
  double PictureHeightTwips = 0, PictureWidthTwips = 0;
  std::function<bool(const std::string& path)> SaveBitmap;
  std::function<report::TextWidthMm(double fontSize)> Measure;
  report::HeadingDate Date;
};

// The whole millimetres a comment line prints in: the report's comment width
// between the margins, to the nearest millimetre.
int ChainCommentWidth(const ReportSettingsRecord& rs);

// Writes ZEL8IMG.BMP, ZEL8IMG.TMP and ZEL8DATA.TMP into `workPath` after
// the heading (Set_OutPut_FileDate); ReportSections.CommentLines takes the
// number of comment lines. Throws std::runtime_error naming a file that
// could not be written.
void SaveChainPreViewData(ReportState& report, const std::string& workPath, const ChainReportSource& src);

struct ChainOutputHeading {
  std::string Caption;
  std::string Title;
  std::string FileDateText;
  std::string Comment;
};
// Which values of rows 1..40 are numbers (SelectionResult::ResultIsNumber).
using ChainResultNumbers = std::array<bool, kResultRows + 1>;
// The clipboard's and the spreadsheet's rows: the caption, "出力タイトル",
// "ファイル名，作成日付", the rows with a name (item and value),
// "出力コメント" and the comment.
PasteRows ChainPasteRows(const ChainResultRows& names, const ChainResultRows& values,
                         const ChainResultNumbers& numbers, const ChainOutputHeading& heading);
// The same lines as CSV records of quoted texts.
void WriteChainCsv(TextWriter& out, const ChainResultRows& names, const ChainResultRows& values,
                   const ChainOutputHeading& heading);
// The table keyword lines of the chain page; nothing for any other line.
std::optional<std::vector<std::string>> ChainHtmlKeyword(const std::string& line, const ChainResultRows& names,
                                                         const ChainResultRows& values, const std::string& comment,
                                                         const HtmlTablePieces& pieces);

// CADDRAW.DAT and the DXF file: entries 1 to 8 on layer 0 (pitch lines),
// from 9 on layer 1 (link shapes). `last` takes the DXF layer last used.
struct ChainLayers {
  std::array<std::string, 2> Names, Colors;
};
void WriteChainCadDrawing(TextWriter& out, const EntityList& list, const ChainLayers& layers);
void WriteChainDxf(TextWriter& out, const EntityList& list, const ChainLayers& layers, DxfStyle* last = nullptr);

}  // namespace zel
