/*
 * Prints a calculator's report as a master report holding one subreport per section place, laid
 * out by the design and the template's flags and widths. The master creates the subreports, closes
 * the gaps of hidden sections and sets CurSection to 1. Each subreport takes its section from
 * CurSection when it initializes, and adds one when its FetchData reports the end. The subreports
 * must therefore run one after another in place order, since the shared section table is all that
 * tells them which section is theirs.
 */
#include "report/template_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "report/report_parts.h"

namespace zel::report {

namespace {

// Whole twips as the canvas takes them: to the nearest, halves to even.
double Whole(double v) { return std::nearbyint(v); }

std::string SubReportName(int k) { return "SubReport" + std::to_string(k); }

}  // namespace

// ImgColor 1 turns every pen black, greys included; otherwise parts outside 0 to 255 are clamped,
// so 300 becomes 255 and -5 becomes 0.
Color PenColorFromRgb(long red, long green, long blue, const ReportSettingsRecord& settings) {
  if (settings.ImgColor == 1) return kBlack;
  auto part = [](long v) { return static_cast<int>(std::clamp(v, 0L, 255L)); };
  return Rgb(part(red), part(green), part(blue));
}

// A number without a case, such as 0 or 7, leaves all three parts 0 and gives black.
Color PenColorFromNumber(int number, const ReportSettingsRecord& settings) {
  int r = 0, g = 0, b = 0;
  switch (number) {
    case 1: r = 255; break;
    case 2: r = 255; g = 255; break;
    case 3: g = 255; break;
    case 4: g = 255; b = 255; break;
    case 5: b = 255; break;
    case 6: r = 255; b = 255; break;
    case 8: r = g = b = 200; break;
    case 9: r = g = b = 240; break;
    default: break;
  }
  return PenColorFromRgb(r, g, b, settings);
}

// Two decimals at most, without trailing zeros: 2.50 gives "2.5". The point stops the stripping,
// so 100.00 gives "100", not "1".
std::string ScaleText(double k) {
  char buf[400];  // the longest double in fixed form
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, k, std::chars_format::fixed, 2).ptr);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A small negative such as -0.001 is rounded to "-0.00" and stripped to "-0".
  if (s == "-0") s = "0";
  return s;
}

// ---- master report ----------------------------------------------------------

ActRep1::ActRep1(const TemplateReportContext& context)
    : ctx_(context), settings_(*context.Settings), sections_(*context.Sections) {
  auto place = [](auto& c, double l, double t, double w, double h) {
    c.Left = l;
    c.Top = t;
    c.Width = w;
    c.Height = h;
  };
  AddHeadingAndFooter(*this);
  ReportHeader.Height = 709;

  // Tops match the alternating heights 283 and 284: 0 + 283 = 283, 283 + 284 = 567. Design.Places
  // must not exceed kSectionPlaces, the size of this table.
  static const double kTops[kSectionPlaces] = {0, 283, 567, 850, 1134, 1417, 1701, 1984, 2268};
  for (int k = 1; k <= ctx_.Design.Places; ++k) {
    SubReportControl& sub = Detail.AddSubReport(SubReportName(k));
    place(sub, 0, kTops[k - 1], 16583, k % 2 == 1 ? 283 : 284);
  }

  PageFooter.Height = 283;
}

void ActRep1::ReportStart() {
  StartMasterReport(*this, settings_, sections_);
  sections_.WidthFactor = sections_.PrintableWidth / sections_.PageWidth;
}

void ActRep1::PageStart() {
  Canvas.Width = Whole(sections_.PageWidth);
  Canvas.Height = Whole(sections_.PageHeight);
}

void ActRep1::DataInitialize() {
  const int places = ctx_.Design.Places;
  for (int k = 1; k <= places; ++k) {
    Detail.SubReport(SubReportName(k)).report = std::make_unique<ActRepSub1>(ctx_);
  }
  for (int k = 1; k <= places; ++k) {
    const int flag = ctx_.HideFlags[k];
    // Flag 0 means the place cannot be hidden.
    if (flag > 0 && flag < ReportSectionTable::kSections && sections_.Hidden[flag] == 1) {
      Detail.SubReport(SubReportName(k)).Height = 0;
    }
  }
  sections_.CurSection = 1;
  // Runs after the heights are settled, so that later places move up: with place 2 hidden, place 3
  // starts at 283 instead of 567.
  for (int k = 2; k <= places; ++k) {
    const SubReportControl& before = Detail.SubReport(SubReportName(k - 1));
    Detail.SubReport(SubReportName(k)).Top = before.Top + before.Height;
  }
  ReadHeading(*this, ctx_.WorkPath);
}

void ActRep1::ReportHeaderFormat() {
  PictureRules rules;
  rules.Extents = ctx_.Design.Extents;
  rules.DrawingEnlarge = ctx_.Design.DrawingEnlarge;
  rules.NoScaleWord = ctx_.Design.NoScaleWord;
  if (ctx_.Design.ScaleWithoutLeadingZero) rules.Style = ScaleStyle::NoLeadingZero;
  FormatHeaderPicture(*this, ctx_.WorkPath, settings_, sections_, rules);
}

// ---- section subreport ------------------------------------------------------

ActRepSub1::ActRepSub1(const TemplateReportContext& context)
    : ctx_(context), settings_(*context.Settings), sections_(*context.Sections) {}

// A section out of range or without a flag counts as 0, not hidden.
int ActRepSub1::Flag(int section) const {
  if (section < 0 || section > ctx_.Design.Places) return 0;
  const int flag = ctx_.HideFlags[section];
  if (flag <= 0 || flag >= ReportSectionTable::kSections) return 0;
  return sections_.Hidden[flag];
}

void ActRepSub1::DataInitialize() {
  const int s = sections_.CurSection;
  // Kept because FetchData moves CurSection on, while the rows still need this section's key and
  // columns.
  section_ = s;
  const bool inTable = s >= 0 && s < ReportSectionTable::kSections;
  const int n = inTable ? std::clamp(sections_.ColCount[s], 0, ReportSectionTable::kColumns - 1) : 0;
  columns_ = n;

  SectionDone = 0;
  if (Flag(s) == 1) {
    // No file is opened for a hidden section; FetchData sees SectionDone and only passes the turn
    // to the next one.
    SectionDone = 1;
    return;
  }
  ShadePhase = -1;
  ShadeColor = ShadingColor(settings_.RowShading);
  const double rh = RowHeight(settings_);
  const int commentPlace = ctx_.Design.Places;
  const bool comment = s == commentPlace && Flag(s) == 0;
  GroupHeader.Height = rh;
  const double gap = ctx_.Design.CommentHeaderGap;
  // A negative gap puts the comment lines in the group footer; otherwise they go into the group
  // header, which grows to hold them plus the gap.
  if (comment && gap < 0) {
    AddCommentLabels(*this, sections_.CommentLines, 0, sections_.PrintableWidth, rh,
                     settings_.FontSize);
    GroupFooter.Height = rh * sections_.CommentLines;
  } else if (comment && sections_.CommentLines > 0) {
    AddCommentLabels(*this, sections_.CommentLines, gap, sections_.PrintableWidth, rh,
                     settings_.FontSize, &GroupHeader);
    GroupHeader.Height = rh * sections_.CommentLines + gap;
  }
  // The rows are read ahead to size the columns to their texts.
  file_.emplace(OpenHandOff(ctx_.WorkPath + kDataFileName));
  const bool table = s >= 1 && s < commentPlace && n > 0 && !sections_.Keys[s].empty();
  // Leaves file_ at the section's item, from where FetchData takes the rows.
  const bool rows = table && SeekItem(*file_, sections_.Keys[s]);
  ColumnWidths widths{};
  if (inTable) widths = sections_.ColWidth[s];
  AddRowFields(*this, widths, n, ctx_.Design.WidthsInTrueMm ? ColumnScale::TrueMm : ColumnScale::PaperLine,
               sections_.PrintableWidth, sections_.PageWidth, rh, settings_.FontSize,
               rows ? PeekRows(*file_, n, SectionEndKey(sections_, s)) : std::vector<std::vector<std::string>>{});
  // Needs the fields AddRowFields has just made, Field0 to Field n. AlignedSection 0 turns this
  // off.
  if (s == ctx_.Design.AlignedSection && s > 0) {
    const std::vector<int>& centred = ctx_.Design.CentredFields;
    for (int c = 0; c <= n; ++c) {
      const bool middle = std::find(centred.begin(), centred.end(), c) != centred.end();
      Detail.Text("Field" + std::to_string(c)).Alignment = middle ? Align::Center : Align::Right;
    }
  }

  auto finish = [this] {
    SectionDone = 1;
    file_.reset();
  };

  if (s >= 1 && s < commentPlace) {
    // A section without columns or key has no rows to give.
    if (!rows) finish();
    return;
  }
  if (comment && SeekItem(*file_, "COM_DATA")) {
    // The target must be the same band the labels were added to above.
    ReadCommentLines(*file_, *this, sections_.CommentLines, gap < 0 ? nullptr : &GroupHeader);
  }
  // The comment prints in the group footer; this place gives no table rows.
  finish();
}

// True means no more rows. Both ending paths advance CurSection exactly once; without that the
// next subreport would print this section again.
bool ActRepSub1::FetchData() {
  if (SectionDone == 1) {
    ++sections_.CurSection;
    return true;
  }
  const int s = section_;
  const int n = columns_;
  const std::string endKey = SectionEndKey(sections_, s);
  RowShade shade{settings_.RowShading > 0, ShadeColor, ShadePhase};
  // The two tests differ for a first cell of plain text: it is not empty, but its Val is 0.
  const bool ended =
      ctx_.Design.ShadeFromAnyFirstCell
          ? FetchRow(*file_, *this, n, endKey, shade, [](const std::string& first) { return !first.empty(); })
          : FetchRow(*file_, *this, n, endKey, shade, [](const std::string& first) { return Val(first) > 0; });
  // RowShade is a local copy, so the phase is carried back for the next row.
  ShadePhase = shade.Phase;
  if (ended) {
    ++sections_.CurSection;
    file_.reset();
    return true;
  }
  return false;
}

}  // namespace zel::report
