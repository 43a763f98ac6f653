#include "report/template_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/geometry.h"

namespace zel::report {

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";

// Whole twips as the canvas takes them: to the nearest, halves to even.
double Whole(double v) { return std::nearbyint(v); }

// A value made a 16-bit whole number (halves to even), held to its range.
int Whole16(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r)) return 0;
  return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}

TextReader OpenHandOff(const std::string& path) {
  std::optional<TextReader> in = TextReader::Open(path);
  if (!in) throw ReportError("cannot read " + path);
  return std::move(*in);
}

std::string SubReportName(int k) { return "SubReport" + std::to_string(k); }

}  // namespace

SectionHideFlags ShaftHideFlags() { return {0, 1, 2, 3, 4, 5, 6, 7, 7, 8}; }

Color PenColorFromRgb(long red, long green, long blue, const ReportSettingsRecord& settings) {
  if (settings.ImgColor == 1) return kBlack;
  auto part = [](long v) { return static_cast<int>(std::clamp(v, 0L, 255L)); };
  return Rgb(part(red), part(green), part(blue));
}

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

std::string ScaleText(double k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", k);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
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
  TextControl& title = ReportHeader.AddLabel("LblTitle");
  place(title, 0, 0, 8646, 283);
  title.Caption = "Title";
  title.font = {kGothic, 12, true};
  TextControl& date = ReportHeader.AddLabel("LblDate");
  place(date, 5386, 0, 4960, 283);
  date.Caption = "Date";
  date.font = {kGothic, 9, false};
  date.Alignment = Align::Right;
  TextControl& kind = ReportHeader.AddLabel("LblDspKind");
  place(kind, 0, 283, 10346, 284);
  kind.font = {kGothic, 9, false};
  ImageControl& image = ReportHeader.AddImage("Image1");
  place(image, 0, 567, 5953, 142);
  ReportHeader.Height = 709;

  static const double kTops[kSectionPlaces] = {0, 283, 567, 850, 1134, 1417, 1701, 1984, 2268};
  for (int k = 1; k <= kSectionPlaces; ++k) {
    SubReportControl& sub = Detail.AddSubReport(SubReportName(k));
    place(sub, 0, kTops[k - 1], 16583, k % 2 == 1 ? 283 : 284);
  }

  TextControl& page = PageFooter.AddField("Txt1");
  place(page, 1559, 0, 425, 283);
  page.summary = TextControl::Summary::PageNumber;
  page.Alignment = Align::Right;
  TextControl& slash = PageFooter.AddLabel("LblPage");
  place(slash, 2409, 0, 284, 283);
  slash.Caption = "/";
  slash.Alignment = Align::Center;
  TextControl& count = PageFooter.AddField("Txt2");
  place(count, 3118, 0, 425, 283);
  count.summary = TextControl::Summary::PageCount;
  for (TextControl* c : {&page, &slash, &count}) c->font = {kGothic, 9, false};
  PageFooter.Height = 283;
}

void ActRep1::ReportStart() {
  // Always A4 portrait; another paper is reached by scaling whole pages.
  Printer.PaperSize = kPaperA4;
  Printer.Orientation = kPortrait;
  sections_.PageWidth = Printer.PageWidth();
  sections_.PageHeight = Printer.PageHeight();
  sections_.PrintableWidth = sections_.PageWidth - settings_.MarginLeft * kTwipsPerMm -
                             settings_.MarginRight * kTwipsPerMm;
  sections_.WidthFactor = sections_.PrintableWidth / sections_.PageWidth;
  Margins.Bottom = settings_.MarginBottom * kTwipsPerMm;
  Margins.Top = settings_.MarginTop * kTwipsPerMm;
  Margins.Left = settings_.MarginLeft * kTwipsPerMm;
  Margins.Right = settings_.MarginRight * kTwipsPerMm;

  // The file-name and date line and the page number end at the right margin.
  const double P = sections_.PageWidth - Margins.Left - Margins.Right;
  TextControl& date = ReportHeader.Text("LblDate");
  TextControl& txt1 = PageFooter.Text("Txt1");
  TextControl& slash = PageFooter.Text("LblPage");
  TextControl& txt2 = PageFooter.Text("Txt2");
  date.Left = P - date.Width;
  txt1.Left = P - txt1.Width - slash.Width - txt2.Width;
  slash.Left = P - slash.Width - txt2.Width;
  txt2.Left = P - txt2.Width;
}

void ActRep1::PageStart() {
  Canvas.Width = Whole(sections_.PageWidth);
  Canvas.Height = Whole(sections_.PageHeight);
}

void ActRep1::DataInitialize() {
  for (int k = 1; k <= kSectionPlaces; ++k) {
    Detail.SubReport(SubReportName(k)).report = std::make_unique<ActRepSub1>(ctx_);
  }
  for (int k = 1; k <= kSectionPlaces; ++k) {
    const int flag = ctx_.HideFlags[k];
    if (flag > 0 && flag < ReportSectionTable::kSections && sections_.Hidden[flag] == 1) {
      Detail.SubReport(SubReportName(k)).Height = 0;
    }
  }
  sections_.CurSection = 1;
  for (int k = 2; k <= kSectionPlaces; ++k) {
    const SubReportControl& before = Detail.SubReport(SubReportName(k - 1));
    Detail.SubReport(SubReportName(k)).Top = before.Top + before.Height;
  }
  TextReader in = OpenHandOff(ctx_.WorkPath + kDataFileName);
  in.InputItem();  // "計算タイトル"
  ReportHeader.Text("LblTitle").Caption = in.InputItem();
  in.InputItem();  // "ファイル名，作成日付"
  ReportHeader.Text("LblDate").Caption = in.InputItem();
}

void ActRep1::ReportHeaderFormat() {
  Canvas.SetDrawRect(0, 0, Canvas.Width, Canvas.Height);
  Canvas.BeginDraw();
  TextReader in = OpenHandOff(ctx_.WorkPath + kPictureFileName);
  const PictureHeader head = ReadPictureHeader(in);

  TextControl& title = ReportHeader.Text("LblTitle");
  TextControl& kind = ReportHeader.Text("LblDspKind");
  ImageControl& image = ReportHeader.Image("Image1");
  const double lm = Margins.Left, rm = Margins.Right, tm = Margins.Top, bm = Margins.Bottom;
  const double x0 = lm;
  const double x1 = x0 + sections_.PageWidth - lm - rm;
  const double y0 = tm + kind.Height + title.Height;
  double y1 = y0;
  double K = 0, mx = 0, my = 0, dx = 0, dy = 0;

  if (settings_.ImgColor == 0) {
    double pw = head.WidthTwips / 100 * settings_.ImgScale;
    double ph = head.HeightTwips / 100 * settings_.ImgScale;
    if (x1 - x0 < pw) {
      pw = x1 - x0;
      ph = pw / head.WidthTwips * head.HeightTwips;
    }
    const double cx = settings_.ImgPos == 0 ? (x0 + x1) / 2 : x0 + pw / 2;
    y1 = y0 + ph;
    image.Height = ph;
    image.Width = pw;
    image.Left = cx - pw / 2 - lm;
    const std::string bmp = ctx_.WorkPath + kPictureBitmapName;
    if (!image.Picture.load(QString::fromUtf8(bmp.c_str()))) {
      throw ReportError("cannot read " + bmp);
    }
    kind.Caption = head.Caption;
  } else {
    image.Visible = false;
    K = settings_.ImgScale / 100.0;
    const double dw = std::fabs(head.XMin - head.XMax) * kTwipsPerMm * K * 1.2;
    const double dh = std::fabs(head.YMin - head.YMax) * kTwipsPerMm * K * 1.2;
    y1 = y0 + (sections_.PageHeight - tm - kind.Height - title.Height - bm);
    double aw = x1 - x0;
    double ah = y1 - y0;
    if (dw <= aw && dh <= ah) {
      aw = dw;
      ah = dh;
    } else if (dw <= aw) {
      K = ah * K / dh;
    } else if (dh <= ah) {
      K = K * aw / dw;
      ah = aw * dh / dw;
    } else if (aw / dw > ah / dh) {
      K = ah * K / dh;
    } else {
      K = K * aw / dw;
      ah = aw * dh / dw;
    }
    K = std::floor(K * 100 + 0.001) / 100;
    const double cx = settings_.ImgPos == 0 ? (x0 + x1) / 2 : x0 + aw / 2;
    const double left = cx - aw / 2, right = cx + aw / 2;
    y1 = y0 + ah;
    mx = (left + right) / 2;
    my = (y0 + y1) / 2;
    dx = (head.XMin + head.XMax) / 2;
    dy = (head.YMin + head.YMax) / 2;
    kind.Caption = head.Caption + "  倍率=" + ScaleText(K);
  }

  ReportHeader.Height = y1 - tm + 113.4;  // 2 mm below the picture

  Canvas.PenWidth = 1;
  Canvas.PenColor = kRed;
  Canvas.font.Name = kGothic;
  Canvas.SetDrawRect(Whole(lm), Whole(y0), Whole(sections_.PageWidth - lm - rm), Whole(y1 - y0));

  if (settings_.ImgColor != 0) {
    PictureRecord rec;
    while (ReadPictureRecord(in, rec)) DrawPictureRecord(rec, K, mx, my, dx, dy);
  }
  Canvas.PenColor = kBlack;
  Canvas.EndDraw();
}

void ActRep1::DrawPictureRecord(const PictureRecord& rec, double K, double mx, double my,
                                double dx, double dy) {
  using Kind = PictureRecord::Kind;
  const std::vector<double>& v = rec.values;
  auto X = [&](double x) { return (x - dx) * K * kTwipsPerMm + mx; };
  auto Y = [&](double y) { return (dy - y) * K * kTwipsPerMm + my; };
  auto line = [&](double xa, double ya, double xb, double yb) {
    Canvas.DrawLine(Whole(xa), Whole(ya), Whole(xb), Whole(yb));
  };
  switch (rec.kind) {
    case Kind::PenColor:
      Canvas.PenColor = PenColorFromNumber(Whole16(v[0]), settings_);
      break;
    case Kind::RgbColor: {
      auto whole = [](double x) {
        return static_cast<long>(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
      };
      Canvas.PenColor = PenColorFromRgb(whole(v[0]), whole(v[1]), whole(v[2]), settings_);
      break;
    }
    case Kind::PenWidth:
      Canvas.PenWidth = v[0] > 1 ? Whole16((v[0] - 1) * 3) : 1;
      break;
    case Kind::FontSize:
      if (v[0] > 0) Canvas.font.Size = v[0];
      break;
    case Kind::Line:
      line(X(v[0]), Y(v[1]), X(v[2]), Y(v[3]));
      break;
    case Kind::Circle: {
      const double cx = X(v[0]), cy = Y(v[1]), R = K * kTwipsPerMm * v[2];
      for (int i = 0; i <= 360; ++i) {
        line(cx + R * SinDeg(i), cy + R * CosDeg(i), cx + R * SinDeg(i + 1),
             cy + R * CosDeg(i + 1));
      }
      break;
    }
    case Kind::Arc: {
      const double cx = X(v[0]), cy = Y(v[1]), R = K * kTwipsPerMm * v[2];
      const double a1 = v[3];
      double a2 = v[4];
      if (a2 < a1) a2 += 360;
      const int n = std::clamp(Whole16(std::floor(a2 - a1)) + 1, 1, 32767);
      const double step = (a2 - a1) / n;
      for (int j = 0; j < n; ++j) {
        const double t = a1 + j * step;
        line(cx + R * CosDeg(t), cy - R * SinDeg(t), cx + R * CosDeg(t + step),
             cy - R * SinDeg(t + step));
      }
      break;
    }
    case Kind::Text: {
      const double s = std::nearbyint(Canvas.font.Size * 10000) / 10000;
      long chars = 0;  // characters, not bytes
      for (unsigned char c : rec.text) chars += (c & 0xC0) != 0x80;
      Canvas.DrawText(rec.text, Whole(X(v[0])), Whole(Y(v[1])),
                      Whole(chars * s * kTwipsPerMm), Whole(s * kTwipsPerMm));
      break;
    }
  }
}

// ---- section subreport ------------------------------------------------------

ActRepSub1::ActRepSub1(const TemplateReportContext& context)
    : ctx_(context), settings_(*context.Settings), sections_(*context.Sections) {}

int ActRepSub1::Flag(int section) const {
  if (section < 0 || section > kSectionPlaces) return 0;
  const int flag = ctx_.HideFlags[section];
  if (flag <= 0 || flag >= ReportSectionTable::kSections) return 0;
  return sections_.Hidden[flag];
}

void ActRepSub1::DataInitialize() {
  const int s = sections_.CurSection;
  section_ = s;
  const bool inTable = s >= 0 && s < ReportSectionTable::kSections;
  const int n = inTable ? std::clamp(sections_.ColCount[s], 0, ReportSectionTable::kColumns - 1) : 0;
  columns_ = n;

  SectionDone = 0;
  if (Flag(s) == 1) {
    SectionDone = 1;
    return;
  }
  ShadePhase = -1;
  ShadeColor = settings_.RowShading == 1   ? Rgb(240, 240, 240)
               : settings_.RowShading == 2 ? Rgb(220, 220, 220)
                                           : kWhite;
  // Column widths in mm and column starts: c[k + 1] is the width of columns 1..k.
  std::array<double, ReportSectionTable::kColumns + 1> w{}, c{};
  for (int k = 1; k <= n; ++k) w[k] = sections_.ColWidth[s][k];
  for (int k = 1; k <= n + 1; ++k) c[k] = c[k - 1] + w[k - 1];

  const double rh = (settings_.LineSpacing + settings_.FontSize) * kMmPerPoint * kTwipsPerMm;
  const double factor = sections_.WidthFactor;
  const bool comment = s == kCommentSection && Flag(s) == 0;

  if (comment) {
    for (int i = 0; i < sections_.CommentLines; ++i) {
      TextControl& label = GroupFooter.AddLabel("Label" + std::to_string(i));
      label.Left = 0;
      label.Top = i * rh;
      label.Width = sections_.PrintableWidth;
      label.Height = rh;
      label.font = {kGothic, settings_.FontSize, false};
      label.Tag = i;
      label.MultiLine = false;
    }
    GroupFooter.Height = rh * sections_.CommentLines;
  }
  GroupHeader.Height = rh;

  for (int k = 0; k <= n; ++k) {
    TextControl& field = Detail.AddField("Field" + std::to_string(k));
    field.Top = 0;
    field.Left = c[k + 1] * kTwipsPerMm * factor;
    // The last field is the filler that runs to the right margin; a table
    // wider than the paper leaves it no width.
    const double mm = k < n ? w[k + 1] : std::max(0.0, 210 - c[n + 1]);
    field.Width = mm * kTwipsPerMm * factor;
    field.Height = rh;
    field.font = {kGothic, settings_.FontSize, false};
    field.CanGrow = false;
    field.Tag = k;
    field.Opaque = true;
    field.BackColor = kWhite;
    field.MultiLine = false;
    Fields[field.Name] = "";
  }

  file_.emplace(OpenHandOff(ctx_.WorkPath + kDataFileName));
  auto seek = [this](const std::string& key) {
    while (!file_->Eof()) {
      if (file_->InputItem() == key) return true;
    }
    return false;
  };
  auto finish = [this] {
    SectionDone = 1;
    file_.reset();
  };

  if (s >= 1 && s < kCommentSection) {
    // A section without columns or key has no rows to give.
    if (n == 0 || sections_.Keys[s].empty() || !seek(sections_.Keys[s])) finish();
    return;
  }
  if (comment && seek("COM_DATA")) {
    for (int i = 0; i < sections_.CommentLines && !file_->Eof(); ++i) {
      const std::string line = file_->LineInput();
      // The writer puts the comment line between double quotes.
      GroupFooter.Text("Label" + std::to_string(i)).Caption =
          line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
    }
  }
  // The comment prints in the group footer; this place gives no table rows.
  finish();
}

bool ActRepSub1::FetchData() {
  if (SectionDone == 1) {
    ++sections_.CurSection;
    return true;
  }
  const int s = section_;
  const int n = columns_;
  const std::string endKey =
      sections_.EndKeys[s].empty() ? sections_.Keys[s] + "_END" : sections_.EndKeys[s];
  const bool shading = settings_.RowShading > 0;
  auto shade = [&](TextControl& field) {
    if (ShadePhase == 0) field.BackColor = ShadeColor;
    if (ShadePhase == 1) field.BackColor = kWhite;
  };
  bool ended = false;
  int a = 0;
  for (; a < n; ++a) {
    std::string item = file_->InputItem();
    if (item == endKey) {
      ended = true;
      break;
    }
    TextControl& field = Detail.Text("Field" + std::to_string(a));
    field.ForeColor = kBlack;
    if (shading) {
      if (a == 0 && Val(item) > 0 && ShadePhase == -1) ShadePhase = 0;
      shade(field);
    }
    Fields[field.Name] = std::move(item);
  }
  if (shading) {
    shade(Detail.Text("Field" + std::to_string(a)));
    if (ShadePhase == 0) {
      ShadePhase = 1;
    } else if (ShadePhase == 1) {
      ShadePhase = 0;
    }
  }
  if (ended) {
    ++sections_.CurSection;
    file_.reset();
    return true;
  }
  return false;
}

}  // namespace zel::report
