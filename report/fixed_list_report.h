// The report designs of the calculators whose report is a fixed item/value
// list (springs, chain, fit, screw, bearing): the master report ActRep1
// (heading, result picture, three section places, page footer) and the
// section subreport ActRepSub1: section 1 the item/value list (RES1_DATA),
// section 2 one column of text (RES2_DATA), section 3 the comment lines.
// Both read the hand-off files in the work folder and the calculator's
// report settings and section table.
//
// The same two designs without the result picture serve the calculators
// whose report is a heading, two tables and a comment (shaft power, screw,
// bearing): the kind line alone in the header, columns laid out on a 210 mm
// line scaled to the printable width, and every section always run
// (DesignWithoutPicture).
#pragma once

#include <optional>
#include <string>

#include "common/report_settings.h"
#include "common/textio.h"
#include "report/report_engine.h"
#include "report/report_parts.h"

namespace zel::report::fixed_list {

inline constexpr int kSections = 3;
inline constexpr int kListSection = 1;     // item and value
inline constexpr int kTextSection = 2;     // one column of text
inline constexpr int kCommentSection = 3;  // the comment lines
// The comment labels start this far below the top of their section.
inline constexpr double kCommentTop = 160;

// Where the designs of one calculator differ. The defaults are the fixed
// item/value list's.
struct FixedListDesign {
  // The result picture in the report header; without it the header shows
  // the first item of ZEL8IMG.TMP as the kind line and nothing else.
  bool Picture = true;
  // Column widths on a 210 mm line × ReportSections.WidthFactor (the
  // printable width over the paper width), else absolute millimetres; either
  // kept within the printable width (PlaceRowFields).
  bool ScaleColumns = false;
  // Section 1 left out by its not-output flag, section 2 when it has no
  // columns; otherwise every section runs.
  bool HideSections = true;
};

// The designs without picture: kind line only, scaled columns, nothing hidden.
inline FixedListDesign DesignWithoutPicture() { return {false, true, false}; }

struct FixedListReportContext {
  std::string WorkPath;  // ends in "/"
  const ReportSettingsRecord* Settings = nullptr;
  ReportSectionTable* Sections = nullptr;  // its run-time values are written
  FixedListDesign Design{};
};

class ActRep1 : public Report {
 public:
  explicit ActRep1(const FixedListReportContext& context);

 protected:
  void ReportStart() override;
  void PageStart() override;
  void DataInitialize() override;
  void ReportHeaderFormat() override;

 private:
  FixedListReportContext ctx_;
  const ReportSettingsRecord& settings_;
  ReportSectionTable& sections_;
};

class ActRepSub1 : public Report {
 public:
  explicit ActRepSub1(const FixedListReportContext& context);

  int SectionDone = 0;
  RowShade Shade;

 protected:
  void DataInitialize() override;
  bool FetchData() override;

 private:
  FixedListReportContext ctx_;
  const ReportSettingsRecord& settings_;
  ReportSectionTable& sections_;
  int section_ = 0;
  int columns_ = 0;
  std::optional<TextReader> file_;
};

// Runs a new master report over the work folder's hand-off files with the
// report part's settings and sections.
FinishedReport RunReport(const ReportContext& ctx, FixedListDesign design = {});

}  // namespace zel::report::fixed_list
