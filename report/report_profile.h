// What a calculator's report is: its family (template-driven or the fixed
// item/value list), and for the template family the calculator's own data:
// the shape of its template files, which not-output flag leaves which
// section place out of the report, and the tabs, flag boxes and column
// headings of its template settings dialog. The report library holds only
// the mechanisms; each calculator supplies its profile, so a calculator
// cannot run on another's values by forgetting its own.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/picture_file.h"
#include "report/template_file.h"

namespace zel::report {

// The report family of a calculator: template-driven reports, or the fixed
// item/value list.
enum class ReportFamily { Template, FixedList };

inline constexpr int kSectionPlaces = 9;

// HideFlag[s]: the flag of ReportSections.Hidden that leaves section place s
// (1 to 9) out when it is exactly 1; 0 = no flag.
using SectionHideFlags = std::array<int, kSectionPlaces + 1>;

// How a calculator's template dialog is laid out: one tab per section group
// with the width boxes of its sections, and the not-output boxes.
struct TemplateDialogTab {
  std::string Caption;
  std::vector<int> Sections;  // sections whose width boxes stand on the tab
  std::vector<int> Flags;     // ChkNotOutPut indexes shown on the tab
};
struct TemplateDialogLayout {
  std::vector<TemplateDialogTab> Tabs;
  // Captions of ChkNotOutPut(i); ReportSections.Hidden(i + 1) is its value.
  std::vector<std::string> FlagCaptions;
  // FlagSections[i]: the sections whose boxes ChkNotOutPut(i) greys out.
  std::vector<std::vector<int>> FlagSections;
  // Column headings above the width boxes, per section (index = section).
  std::array<std::vector<std::string>, 10> Headings;
};

// Where the report designs of one calculator differ: how many section
// places the master report stacks (the last one is the comment), how the
// picture file's extents are ordered, how the line drawing is sized, where
// the row shading starts, and which picture titles print without a scale. The defaults are the shaft's designs.
struct TemplateDesign {
  int Places = kSectionPlaces;
  ExtentOrder Extents = ExtentOrder::MinMax;
  double DrawingEnlarge = 1.2;  // the line drawing's natural size × this
  // Shading starts at the first row whose first cell is not empty (else:
  // whose first cell has a value above 0).
  bool ShadeFromAnyFirstCell = false;
  // A picture title holding this word gets no "  倍率=" (empty: every title).
  std::string NoScaleWord;
  // The calculator window sets ReportSections.Hidden before every run; the
  // template holds no flags.
  bool HiddenByWindow = false;
  // The caption writes the drawing's scale without a zero before the point
  // ("倍率=.45").
  bool ScaleWithoutLeadingZero = false;
  // The fields of section AlignedSection are centred at CentredFields and
  // right-aligned elsewhere, the filler included; 0 = every field of every
  // section keeps the default alignment.
  int AlignedSection = 0;
  std::vector<int> CentredFields;
  // The comment's labels stand in the group header from this gap (twips)
  // down, the header as high as they are (unchanged without a comment);
  // below 0: in the group footer from its top.
  double CommentHeaderGap = -1;
  // Column positions and widths in true millimetres, not scaled to the
  // printable width (but kept within it like every table, PlaceRowFields).
  bool WidthsInTrueMm = false;
  // The picture is always the bitmap: the preview offers no choice of
  // picture colour.
  bool BitmapOnly = false;
  // The preview shows the picture's scale and position frames only while
  // ReportSections.Hidden(PictureFlag) is 1 (the hand-off carries a
  // picture); below 0 always.
  int PictureFlag = -1;
  // The report has a result picture; without one the report window shows no
  // picture settings ("イメージ設定", "イメージ位置").
  bool Picture = true;
};

// A calculator of the template family: its template file shape, the flags
// that hide its section places, its template settings dialog and its report
// designs.
struct TemplateLayout {
  TemplateShape Shape;
  SectionHideFlags HideFlags{};
  TemplateDialogLayout Dialog;
  TemplateDesign Design{};
};

// Throws std::invalid_argument naming the first part that does not fit: a
// shape without lines, fields or sections, a section without its width line,
// flag lines that are not 1..n, a dialog whose flag boxes do not match the
// flag lines, a section on no tab or on two, a tab naming a section or flag
// that does not exist, a hide flag that no flag line feeds, or a flag that
// hides no section place.
void CheckTemplateLayout(const TemplateLayout& layout);

// How a calculator's fixed-list report and its report window differ from the
// spring windows' (the defaults): the result picture with its settings, the
// width boxes of the result table (one per column of section 1), the file
// name in the heading with its delimiters, the choice between the bitmap and
// the line drawing, and what the settings-complete button stores.
struct FixedListWindow {
  std::vector<std::string> WidthCaptions{"項目幅", "値幅"};  // at most 3
  // The picture in the report header and the picture settings in the window;
  // without it the report runs the designs without picture.
  bool Picture = true;
  // The choice between the bitmap and the line drawing.
  bool PictureKind = true;
  // The file-name heading controls; without them the heading is the date
  // alone and the file-name flag and delimiters stay as they are.
  bool FileHeading = true;
  // The refresh stores the widths into sections 1 and 2 (else section 1).
  bool WidthsInBothSections = false;
  // What the settings-complete button stores besides the heading; the
  // refresh always stores the picture position and the widths.
  enum class OkStores { PlaceAndWidths, Place, Nothing };
  OkStores OkButtonStores = OkStores::PlaceAndWidths;
};

class ReportProfile {
 public:
  // The template family; `layout` is checked (CheckTemplateLayout).
  // `savePreViewData` is the calculator window's SavePreViewData: it
  // rewrites the hand-off files from the current results and throws on
  // failure. Neither may be missing (std::invalid_argument).
  static ReportProfile TemplateFamily(TemplateLayout layout, std::function<void()> savePreViewData);
  // The fixed item/value-list family: the preview has column-width boxes in
  // place of the template frame, and a printer setting that the printer
  // refuses reaches the caller.
  static ReportProfile FixedListFamily(std::function<void()> savePreViewData, FixedListWindow window = {});
  // The fixed list's window (the defaults for the template family).
  const FixedListWindow& FixedListSettings() const { return listWindow_; }
  const FixedListWindow& ListWindow() const { return listWindow_; }

  ReportFamily Family() const { return family_; }
  // Set_Prt_Init and the printer panel report a printer setting that the
  // printer refuses to their caller (the report button then shows its
  // step); otherwise such a setting is skipped. On a system without any
  // printer the window skips them in either family
  // (PreView::PrinterFailuresPass).
  bool PrinterFailuresPass() const { return family_ == ReportFamily::FixedList; }
  // The template family's data; std::logic_error for the fixed list.
  const TemplateLayout& Template() const;
  void SavePreViewData() const { savePreViewData_(); }

 private:
  ReportProfile(ReportFamily family, std::optional<TemplateLayout> layout, std::function<void()> save);
  ReportFamily family_;
  std::optional<TemplateLayout> template_;
  std::function<void()> savePreViewData_;
  FixedListWindow listWindow_;
};

}  // namespace zel::report
