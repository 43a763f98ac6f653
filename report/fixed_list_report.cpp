#include "report/fixed_list_report.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "report/picture_file.h"

namespace zel::report::fixed_list {

namespace {

std::string SubReportName(int k) { return "SubReport" + std::to_string(k); }

// Rows are shaded from the first row that has a first item.
bool HasFirstItem(const std::string& first) { return !first.empty(); }

}  // namespace

// ---- master report ----------------------------------------------------------------

ActRep1::ActRep1(const FixedListReportContext& context)
    : ctx_(context), settings_(*context.Settings), sections_(*context.Sections) {
  AddHeadingAndFooter(*this);
  ReportHeader.Height = 810;
  const double tops[kSections] = {0, 283, 567};
  const double heights[kSections] = {283, 284, 283};
  for (int k = 1; k <= kSections; ++k) {
    SubReportControl& sub = Detail.AddSubReport(SubReportName(k));
    sub.Left = 0;
    sub.Top = tops[k - 1];
    sub.Width = 16583;
    sub.Height = heights[k - 1];
  }
  Detail.Height = 15;
  PageFooter.Height = 255;
}

void ActRep1::DataInitialize() {
  for (int k = 1; k <= kSections; ++k) {
    Detail.SubReport(SubReportName(k)).report = std::make_unique<ActRepSub1>(ctx_);
  }
  sections_.CurSection = 1;
  SubReportControl& sub1 = Detail.SubReport(SubReportName(1));
  SubReportControl& sub2 = Detail.SubReport(SubReportName(2));
  SubReportControl& sub3 = Detail.SubReport(SubReportName(3));
  // An empty text section takes no room where the design hides sections.
  if (ctx_.Design.HideSections && sections_.ColCount[kTextSection] == 0) sub2.Height = 0;
  sub2.Top = sub1.Height;
  sub3.Top = sub2.Top + sub2.Height;
  ReadHeading(*this, ctx_.WorkPath);
}

void ActRep1::ReportStart() {
  StartMasterReport(*this, settings_, sections_);
  if (ctx_.Design.ScaleColumns) sections_.WidthFactor = sections_.PrintableWidth / sections_.PageWidth;
}

void ActRep1::PageStart() {
  Canvas.Width = std::nearbyint(sections_.PageWidth);
  Canvas.Height = std::nearbyint(sections_.PageHeight);
}

void ActRep1::ReportHeaderFormat() {
  if (!ctx_.Design.Picture) {
    // The kind line is the first item of the picture file's only line: a
    // title holding a comma shows up to that comma.
    TextReader in = OpenHandOff(ctx_.WorkPath + kPictureFileName, kDrawingFileLimit);
    TextControl& kind = ReportHeader.Text("LblDspKind");
    kind.Caption = in.Eof() ? std::string() : in.InputItem();
    KeepCaptionWhole(*this);
    KeepHeaderOnFirstPage(*this, std::max(0.0, ReportHeader.Height - kind.Top - kind.Height), settings_.FontSize);
    return;
  }
  FormatHeaderPicture(*this, ctx_.WorkPath, settings_, sections_, ScaleStyle::NoLeadingZero);
}

// ---- section subreport ------------------------------------------------------------

ActRepSub1::ActRepSub1(const FixedListReportContext& context)
    : ctx_(context), settings_(*context.Settings), sections_(*context.Sections) {}

void ActRepSub1::DataInitialize() {
  const int s = sections_.CurSection;
  section_ = s;
  SectionDone = 0;
  // 1. A hidden list or an empty text section delivers nothing (where the
  // design hides sections).
  const bool hidden = ctx_.Design.HideSections &&
                      ((s == kListSection && sections_.Hidden[kListSection] == 1) ||
                       (s == kTextSection && sections_.ColCount[kTextSection] == 0));
  if (hidden || s < kListSection || s > kCommentSection) {
    SectionDone = 1;
    return;
  }
  // 2. to 4.
  Shade = {settings_.RowShading > 0, ShadingColor(settings_.RowShading), -1};
  const double rh = RowHeight(settings_);
  // 5. The comment lines in the group footer.
  const int lines = std::max(sections_.CommentLines, 0);
  if (s == kCommentSection && lines > 0) {
    AddCommentLabels(*this, lines, kCommentTop, sections_.PrintableWidth, rh, settings_.FontSize);
    GroupFooter.Height = rh * lines + kCommentTop;
  }
  // 6. The fields of the list and text sections, at the widths in mm (on
  // the 210 mm line scaled to the printable width, where the design does so),
  // kept within the printable width (PlaceRowFields).
  // 7. to 9. The rows are read ahead to size the columns to their texts.
  file_.emplace(OpenHandOff(ctx_.WorkPath + kDataFileName));
  const std::string key = s == kCommentSection ? "COM_DATA" : sections_.Keys[s];
  const bool found = !key.empty() && SeekItem(*file_, key);
  if (s != kCommentSection) {
    columns_ = std::clamp(sections_.ColCount[s], 0, ReportSectionTable::kColumns - 1);
    AddRowFields(*this, sections_.ColWidth[s], columns_,
                 ctx_.Design.ScaleColumns ? ColumnScale::PaperLine : ColumnScale::TrueMm, sections_.PrintableWidth,
                 sections_.PageWidth, rh, settings_.FontSize,
                 found ? PeekRows(*file_, columns_, SectionEndKey(sections_, s))
                       : std::vector<std::vector<std::string>>{});
  }
  if (found && s != kCommentSection && columns_ > 0) return;  // rows follow
  // A section whose key is missing (or without columns) shows nothing; the
  // comment shows the lines found and delivers no rows.
  if (found && s == kCommentSection) ReadCommentLines(*file_, *this, lines);
  file_.reset();
  SectionDone = 1;
}

bool ActRepSub1::FetchData() {
  if (SectionDone == 1) {
    ++sections_.CurSection;
    return true;
  }
  const int s = section_;
  if (FetchRow(*file_, *this, columns_, SectionEndKey(sections_, s), Shade, HasFirstItem)) {
    ++sections_.CurSection;
    file_.reset();
    return true;
  }
  return false;
}

FinishedReport RunReport(const ReportContext& ctx, FixedListDesign design) {
  ActRep1 master({ctx.WorkPath, &ctx.Report.ReportSettings, &ctx.Report.ReportSections, design});
  master.Run();
  return master.TakeDocument();
}

}  // namespace zel::report::fixed_list
