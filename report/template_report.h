// The report designs of the template-driven calculators: the master report
// ActRep1 (heading, result picture, nine section places, page footer) and the
// section subreport ActRepSub1 (one table of the data file, or the comment).
// Both read the hand-off files in the work folder and the calculator's
// report settings and section table.
#pragma once

#include <optional>
#include <string>

#include "common/report_settings.h"
#include "common/textio.h"
#include "report/picture_file.h"
#include "report/report_engine.h"
#include "report/report_profile.h"

namespace zel::report {

inline constexpr int kCommentSection = 9;  // the shaft's: the last of its nine places

// What a report run reads. The section table's run-time values (page size,
// printable width, width factor, CurSection) are written by the run.
struct TemplateReportContext {
  std::string WorkPath;  // ends in "/"
  const ReportSettingsRecord* Settings = nullptr;
  ReportSectionTable* Sections = nullptr;
  SectionHideFlags HideFlags{};  // the calculator's (its report profile)
  TemplateDesign Design{};       // the calculator's (its report profile)
};

// Pen colour of a colour number of the picture file; the triple goes
// through PenColorFromRgb.
Color PenColorFromNumber(int number, const ReportSettingsRecord& settings);
// Black while the picture is the monochrome drawing (ImgColor 1), else the
// colour of the triple (each part held to 0..255).
Color PenColorFromRgb(long red, long green, long blue, const ReportSettingsRecord& settings);

// The scale of the drawing in the picture caption: up to two decimals, no
// blanks ("0.85", "1").
std::string ScaleText(double k);

class ActRep1 : public Report {
 public:
  explicit ActRep1(const TemplateReportContext& context);

 protected:
  void ReportStart() override;
  void PageStart() override;
  void DataInitialize() override;
  void ReportHeaderFormat() override;

 private:
  TemplateReportContext ctx_;
  const ReportSettingsRecord& settings_;
  ReportSectionTable& sections_;
};

class ActRepSub1 : public Report {
 public:
  explicit ActRepSub1(const TemplateReportContext& context);

  int SectionDone = 0;
  int ShadePhase = -1;
  Color ShadeColor = kWhite;

 protected:
  void DataInitialize() override;
  bool FetchData() override;

 private:
  int Flag(int section) const;
  TemplateReportContext ctx_;
  const ReportSettingsRecord& settings_;
  ReportSectionTable& sections_;
  int section_ = 0;
  int columns_ = 0;
  std::optional<TextReader> file_;
};

}  // namespace zel::report
