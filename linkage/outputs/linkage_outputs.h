// What the linkage writes into its outputs: the drawing content of the CAD
// drawing file and the DXF file (initial shapes, then every step of a run,
// on the shapes' layers or on a layer per step), the CSV file, the
// clipboard text, the keyword tables of the HTML page, the report's
// picture file and its two data sections. The window hands in the model,
// the run's step table and its display boxes; the formats are here, over
// the shared record writers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/html_output.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "linkage/core/linkage_model.h"
#include "linkage/core/step_table.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"

namespace zel::linkage {

// The value rounded to `digits` places, halves upward, as a table shows it:
// with the zero before the point (0.5 → "0.5", 0.0006 → "0.001").
std::string RoundToDigits(double value, int digits);

struct LinkageOutputSource {
  const LinkageModel* Model = nullptr;
  const StepTable* Steps = nullptr;
  bool HasResult = false;  // ResultState 1
  int LastStep = 0;
  double StepTime = 1;
  std::array<bool, kElementSlots> LayerShown{};  // chkDsp
  bool Traces = true, Velocity = false, Acceleration = false;
};

// The per-step layer option of the CAD/DXF settings.
struct StepLayers {
  bool PerStep = false;  // StepLayerMode 1
  std::string Head;      // StepLayerHead
};

// The per-step layer name of step s: the head and s padded with zeros to
// the digit count of the last step (STEP000, STEP007, STEP120).
std::string StepLayerName(const std::string& head, int step, int lastStep);

// The drawing content written into CADDRAW.DAT (with its LAYER records) or
// as DXF entities. `state` is the DxfLayer and DxfColor kept between
// outputs: read at the start, left as the content leaves it.
void WriteLinkageCadDrawing(TextWriter& out, const LinkageOutputSource& src, const StepLayers& layers, DxfStyle& state);
// The whole DXF file, its framing included.
void WriteLinkageDxf(TextWriter& out, const LinkageOutputSource& src, const StepLayers& layers, DxfStyle& state);

struct LinkageHeading {
  std::string BaseCaption, Title, FileDateText, Comment;
};

// The CSV records: the heading, every node of every step from node 1 (four
// fields at step 0, six after), the comment.
void WriteLinkageCsv(TextWriter& out, const LinkageOutputSource& src, const LinkageHeading& heading);
// The same table as the clipboard's and the spreadsheet's rows.
PasteRows LinkagePasteRows(const LinkageOutputSource& src, const LinkageHeading& heading);

// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kLinkageHtmlKeywords = {"TABLE_リンクデータ", "TABLE_軌跡点データ", "TABLE_コメント"};
// The lines of a linkage keyword line of the HTML page ("TABLE_リンクデータ",
// "TABLE_軌跡点データ", "TABLE_コメント"); nothing for any other line.
std::optional<std::vector<std::string>> LinkageHtmlKeyword(const std::string& line, const LinkageOutputSource& src,
                                                          const std::string& comment, const HtmlTablePieces& pieces);

// ZEL8IMG.TMP: the shapes at their initial position, then per step traces,
// segments and kept shapes, where their display boxes are on.
report::PictureFileWriter LinkagePictureFile(const LinkageOutputSource& src, const report::PictureHeader& header);
// LINK_DATA and KISEKI_DATA of ZEL8DATA.TMP (traced nodes from node 1).
std::vector<report::HandoffSection> LinkageReportSections(const LinkageOutputSource& src);

}  // namespace zel::linkage
