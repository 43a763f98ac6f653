// What every table output of the spur gear calculator prints: the 33-row
// result table (item, symbol, pinion, gear, common) filled from the texts the
// window shows, the strength block of the open strength page, and the row
// sequences, report sections and HTML tables built from them. The strength
// question that decides whether the strength block is added is asked here
// once for all outputs, each with its own title.
//
// The cells hold the window's texts as they stand; nothing is reformatted.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/html_output.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"
#include "gear/picture/gear_shape.h"

namespace zel::gear {

inline constexpr int kResultRows = 33;

// HeadTexts(0..5).
const std::array<std::string, 6>& HeadTexts();
const std::array<std::string, kResultRows>& ItemNames();
const std::array<std::string, kResultRows>& ItemSymbols();

// The texts of the window the 33 rows are made of.
struct GearShownTexts {
  std::array<std::string, 5> DatTxt;      // m, z1, z2, x1, x2
  std::array<std::string, 54> RLbl0;      // result captions
  std::array<std::string, 2> TxtOverPin;  // pin diameters as typed
};

// The value columns of the table; each row's name and symbol are fixed.
// The values are numbers but in the rows of words (the undercut and the
// pointed tip: "有り", "無し").
struct GearResultTable {
  std::array<std::string, kResultRows> Pinion, Gear, Common;
  std::array<bool, kResultRows> Words{};
};

// FormatGearResults: fills the assigned cells of the 33 rows; the others
// stay empty.
GearResultTable FormatGearResults(const GearShownTexts& shown);

// The strength page as the window shows it.
struct GearStrengthTexts {
  bool Metal = true;  // Tab2 page 0
  std::array<std::string, 2> TxtB, TxtC;
  std::string TxtN, LblNrpm2;
  std::array<std::string, 12> MatTitles;                // element 0 unused
  std::array<std::array<std::string, 12>, 2> MatFields;  // the pinion's and gear's material rows, field 1..11
  std::array<std::string, 12> LblKyoudoM;                // metal captions
  std::array<std::string, 12> MetalValues;  // 8 lists, TxtSF, TxtSH, LblPower(0), LblPower(1)
  std::array<std::array<std::string, 2>, 16> GridKeisuuF;
  std::array<std::array<std::string, 2>, 22> GridKeisuuH;
  std::array<std::string, 6> LblKyoudoN;  // nylon captions
  std::array<std::string, 2> NylonLists;  // ComboJunkatuN, ComboOndoN
  std::array<std::string, 9> LblKeisuuN;
  std::string NylonPower;  // LblPower(2)
};

// Rows of cells, each declared a text or a number the window shows.
using TextRows = PasteRows;

// The report's KYODO_DATA rows: 4 on the nylon page, 16 on the metal page
// (an empty row before the material rows).
TextRows StrengthDataRows(const GearStrengthTexts& s);
// The report's RES_DATA rows: 55 on the metal page, 13 on the nylon page.
TextRows StrengthResultRows(const GearStrengthTexts& s);

// The heading of the text outputs.
struct GearHeading {
  std::string BaseCaption, Title, FileDateText, Comment;
};

// The rows of the CSV file, the clipboard text and the spreadsheet:
// heading, table, the strength block when given, the comment row.
TextRows GearOutputRows(const GearHeading& h, const GearResultTable& t, const GearStrengthTexts* strength);
// Every cell quoted (an embedded quote doubled), one row a line.
void WriteGearCsv(TextWriter& out, const TextRows& rows);

// The three table sections of ZEL8DATA.TMP; the strength sections keep their
// key lines and stay empty without a strength block.
std::vector<report::HandoffSection> GearReportSections(const GearResultTable& t, const GearStrengthTexts* strength);

// The gear picture of ZEL8IMG.TMP after its header: the shapes of the CAD
// and DXF outputs, each layer's lines after a PENCOLOR of its colour. False,
// with no record written, when there is nothing to draw.
bool WriteGearPicture(report::PictureFileWriter& out, const GearDrawing& d,
                      const std::array<std::string, 3>& layerColors);

// The lines of the HTML page's gear keywords ("TABLE_歯車データ",
// "TABLE_コメント"); nothing for another line. Empty cells of the data table
// are written as "　" on the page only.
std::optional<std::vector<std::string>> GearHtmlKeyword(const std::string& line, const GearResultTable& t,
                                                         const GearStrengthTexts* strength,
                                                         const std::string& comment, const HtmlTablePieces& pieces);

inline constexpr const char* kGearHtmlPage = "GEAR_HTML_SET.TXT";
inline constexpr const char* kGearHtmlTable = "GEAR_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kGearHtmlKeywords = {"TABLE_歯車データ", "TABLE_コメント"};

// The strength question. Asked only while the strength page is shown.
enum class StrengthAnswer { Leave, Add, Cancel };
inline constexpr const char* kStrengthTitleOutput = "計算結果出力";
inline constexpr const char* kStrengthTitleClipboard = "クリップコピー";
// `ask` shows the Yes/No/Cancel question (text, title) and gives vbYes,
// vbNo or vbCancel.
StrengthAnswer AskStrength(bool strengthPageShown, bool metal, const std::string& title,
                           const std::function<int(const std::string& text, const std::string& title)>& ask);

}  // namespace zel::gear
