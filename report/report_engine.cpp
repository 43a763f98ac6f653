/*
 * Lays a report out as a FinishedReport, a list of pages holding drawing operations. Report::Run
 * fetches the rows and passes each band to Layout, which turns it into Blocks, growing texts and
 * unrolling subreports on the way. PageBuilder stacks the blocks down the page and starts a new
 * page, with its header and footer, when one does not fit. Positions in a Block count from its top
 * and the left margin until PageBuilder::Put moves them to their place on the paper. Page numbers
 * and counts are filled in last, by Finish, once the number of pages is known.
 */
#include "report/report_engine.h"

#include <QFontMetricsF>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "common/textio.h"
#include "report/page_paint.h"

namespace zel::report {

namespace {

// Slack for comparing sums of doubles, so that a block which fits exactly is not sent to the next
// page by a rounding error.
constexpr double kEps = 1e-6;
// A design whose data never ends would run forever; no report has this many rows.
constexpr long kMaxRows = 1000000;

template <class T>
T& Named(std::deque<T>& items, const std::string& name) {
  // With duplicate names the first one added is found.
  for (T& item : items) {
    if (item.Name == name) return item;
  }
  throw ReportError("no control named " + name);
}

void Offset(PageOp& op, double dx, double dy) {
  std::visit(
      [&](auto& o) {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, LineOp>) {
          o.X1 += dx;
          o.X2 += dx;
          o.Y1 += dy;
          o.Y2 += dy;
        } else {
          o.Left += dx;
          o.Top += dy;
        }
      },
      op);
}

// The height of a text at the control's width: one line, or the wrapped
// lines of a multi-line control.
double TextHeight(const TextControl& c, const std::string& text) {
  // The text itself plays no part here: without wrapping, the height is that of one line of the
  // font.
  if (!c.MultiLine) return QFontMetricsF(ReportQtFont(c.font)).height();
  return WrappedTextHeight(c.font, text, c.Width);
}

}  // namespace

// A piece of a laid-out report that goes onto one page whole, unless it is
// taller than a page's body (PageBuilder::Place). Its ops are relative to
// the left margin and the block's top.
struct Block {
  double Height = 0;
  bool Spacer = false;  // blank room, dropped at a page break
  std::vector<PageOp> Ops;
  // Pairs an index into Ops with the page number or page count that the text there is to show; the
  // indexes must follow when operations move.
  std::vector<std::pair<size_t, TextControl::Summary>> PageFields;
};

// ---- band ---------------------------------------------------------------

TextControl& Band::AddLabel(const std::string& name) {
  // A deque keeps references to its elements valid while it grows at the end, so the returned
  // control can still be used after further Add calls.
  TextControl& c = texts_.emplace_back();
  c.Name = name;
  return c;
}

TextControl& Band::AddField(const std::string& name) {
  TextControl& c = texts_.emplace_back();
  c.Name = name;
  c.DataField = name;
  return c;
}

ImageControl& Band::AddImage(const std::string& name) {
  ImageControl& c = images_.emplace_back();
  c.Name = name;
  return c;
}

SubReportControl& Band::AddSubReport(const std::string& name) {
  SubReportControl& c = subReports_.emplace_back();
  c.Name = name;
  return c;
}

TextControl& Band::Text(const std::string& name) { return Named(texts_, name); }
ImageControl& Band::Image(const std::string& name) { return Named(images_, name); }
SubReportControl& Band::SubReport(const std::string& name) { return Named(subReports_, name); }

// ---- pages ----------------------------------------------------------------

class PageBuilder {
 public:
  explicit PageBuilder(Report& r) : r_(r) {}

  // Needs at least one page, as back() on an empty list is undefined; PageCanvas::Emit asks
  // HasPage first.
  std::vector<PageOp>& Ops() { return r_.document_.Pages.back().Ops; }
  bool HasPage() const { return !r_.document_.Pages.empty(); }

  void NewPage();
  void Place(Block block);
  void Finish();

 private:
  void EndPage();
  void Put(Block& block, double top);

  Report& r_;
  // y_ is where the next block goes, from the paper's top. The body runs from bodyTop_, under the
  // page header, to bodyBottom_, over the page footer.
  double y_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
  // Laid out when its page begins, because its height fixes bodyBottom_, and put down when the
  // page ends. Its fields therefore show the values they had at the start of the page.
  Block footer_;
  // Page index, operation index on that page, and which number belongs there.
  std::vector<std::tuple<int, size_t, TextControl::Summary>> pageFields_;
};

struct Layout {
  static Block PlainBand(Report& r, Band& band);
  static void BandBlocks(Report& r, Band& band, std::vector<Block>& out);
  static void SubReportBlocks(Report& sub, std::vector<Block>& out);
  static void Place(PageBuilder& pb, Report& r, Band& band) {
    std::vector<Block> blocks;
    BandBlocks(r, band, blocks);
    for (Block& b : blocks) pb.Place(std::move(b));
  }
};

void PageBuilder::NewPage() {
  if (HasPage()) EndPage();
  // The page is added before PageStart runs, so that canvas drawing done there lands on the new
  // page, ahead of the header's operations.
  r_.document_.Pages.emplace_back();
  r_.PageStart();
  const double paperHeight = r_.Printer.PageHeight();
  y_ = r_.Margins.Top;
  // Header and footer go through PlainBand, which lays out texts and images only; subreports in
  // these two bands do not print.
  Block header = Layout::PlainBand(r_, r_.PageHeader);
  Put(header, y_);
  y_ += header.Height;
  bodyTop_ = y_;
  footer_ = Layout::PlainBand(r_, r_.PageFooter);
  // A paper height of 16840 with a bottom margin of 720 and a footer of 400 ends the body at
  // 15720.
  bodyBottom_ = paperHeight - r_.Margins.Bottom - footer_.Height;
}

void PageBuilder::EndPage() { Put(footer_, bodyBottom_); }

void PageBuilder::Put(Block& block, double top) {
  std::vector<PageOp>& ops = Ops();
  const int page = static_cast<int>(r_.document_.Pages.size()) - 1;
  // Done before the operations are appended, while ops.size() is still the block's starting point:
  // a field at index 2 of a block put on a page with 10 operations is recorded as 12.
  for (const auto& [index, summary] : block.PageFields) {
    pageFields_.emplace_back(page, ops.size() + index, summary);
  }
  for (PageOp& op : block.Ops) {
    Offset(op, r_.Margins.Left, top);
    ops.push_back(std::move(op));
  }
}

namespace {

// The top and bottom of an operation of a block.
std::pair<double, double> Extent(const PageOp& op) {
  return std::visit(
      [](const auto& o) -> std::pair<double, double> {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, LineOp>) {
          return {std::min(o.Y1, o.Y2), std::max(o.Y1, o.Y2)};
        } else {
          return {o.Top, o.Top + o.Height};
        }
      },
      op);
}

// The lowest line of the block, at most `room` down and below its top, that
// passes through none of its operations; 0 when there is none.
double LowestCut(const Block& block, double room) {
  std::vector<std::pair<double, double>> extents;
  for (const PageOp& op : block.Ops) extents.push_back(Extent(op));
  double cut = 0;
  // Only tops and bottoms of operations are tried as cuts. With extents 0-300, 200-500 and 500-900
  // and a room of 700, 200 and 300 each run through a neighbour, 900 is too low, and 500 is the
  // result.
  for (const auto& [top, bottom] : extents) {
    for (double y : {top, bottom}) {
      if (y <= cut + kEps || y > room + kEps) continue;
      const bool clear = std::none_of(extents.begin(), extents.end(), [y](const std::pair<double, double>& e) {
        return e.first < y - kEps && e.second > y + kEps;
      });
      if (clear) cut = y;
    }
  }
  return cut;
}

// Moves the operations of `block` that lie below `cut` into a block of
// their own, from its top, and gives it back; `block` keeps those above.
Block SplitBlock(Block& block, double cut) {
  Block above, below;
  above.Height = cut;
  below.Height = block.Height - cut;
  std::vector<std::pair<Block*, size_t>> moved;  // where each operation went
  for (PageOp& op : block.Ops) {
    // An operation that starts exactly at the cut goes below. One that starts above it also ends
    // above it, since LowestCut accepts no line through an operation.
    Block& into = Extent(op).first < cut - kEps ? above : below;
    if (&into == &below) Offset(op, 0, -cut);
    moved.emplace_back(&into, into.Ops.size());
    into.Ops.push_back(std::move(op));
  }
  // Indexes change with the split: if operation 0 stays above and 1 and 2 go below, a field at
  // index 2 becomes index 1 of the lower block.
  for (const auto& [index, summary] : block.PageFields) {
    const auto& [into, at] = moved[index];
    into->PageFields.emplace_back(at, summary);
  }
  block = std::move(above);
  return below;
}

}  // namespace

void PageBuilder::Place(Block block) {
  // A band of no height that still has operations is placed; it just takes up no room.
  if (block.Height <= kEps && block.Ops.empty()) return;
  // Without this check a block too tall for any page would leave an empty page behind before being
  // split.
  const bool pageHasBody = y_ > bodyTop_ + kEps;
  if (y_ + block.Height > bodyBottom_ + kEps && pageHasBody) {
    NewPage();
    if (block.Spacer) return;
  }
  if (block.Spacer) {
    // On a page with an empty body a spacer may carry y_ past bodyBottom_; the next block then
    // starts a new page.
    y_ += block.Height;
    return;
  }
  // Taller than a whole page's body, the block breaks between its controls
  // rather than run into the page footer; a control taller than that by
  // itself stays whole.
  for (double cut; y_ + block.Height > bodyBottom_ + kEps && (cut = LowestCut(block, bodyBottom_ - y_)) > kEps;) {
    // Each pass cuts off a piece of more than kEps, so the loop ends. With a body of 1000 and
    // controls at 0-900, 900-1800 and 1800-2500, it cuts at 900 twice and leaves 700 for the last
    // page.
    Block rest = SplitBlock(block, cut);
    Put(block, y_);
    NewPage();
    block = std::move(rest);
  }
  Put(block, y_);
  y_ += block.Height;
}

void PageBuilder::Finish() {
  if (!HasPage()) return;
  EndPage();
  auto& pages = r_.document_.Pages;
  const int count = static_cast<int>(pages.size());
  // The recorded indexes still hold, because Put and the canvas only append to a page. PlainBand
  // records text operations alone, so std::get finds its type.
  for (const auto& [page, index, summary] : pageFields_) {
    TextOp& op = std::get<TextOp>(pages[page].Ops[index]);
    op.Text = std::to_string(summary == TextControl::Summary::PageNumber ? page + 1 : count);
  }
}

// ---- band layout ----------------------------------------------------------

Block Layout::PlainBand(Report& r, Band& band) {
  struct Item {
    // top and height are as designed, grown is the height after growing, and shift is how far
    // controls above push this one down.
    double top = 0, height = 0, grown = 0, shift = 0;
    const TextControl* text = nullptr;
    const ImageControl* image = nullptr;
    std::string value;
  };
  std::vector<Item> items;
  for (const TextControl& c : band.Texts()) {
    if (!c.Visible) continue;
    Item it;
    it.top = c.Top;
    it.height = it.grown = c.Height;
    it.text = &c;
    // Page numbers and counts keep an empty value here, which is also what CanGrow measures for
    // them.
    if (c.summary == TextControl::Summary::None) {
      it.value = c.DataField.empty() ? c.Caption : r.Fields[c.DataField];
    }
    // Growing never makes a control lower than its designed height.
    if (c.CanGrow) it.grown = std::max(c.Height, TextHeight(c, it.value));
    items.push_back(std::move(it));
  }
  for (const ImageControl& c : band.Images()) {
    if (!c.Visible) continue;
    Item it;
    it.top = c.Top;
    it.height = it.grown = c.Height;
    it.image = &c;
    items.push_back(std::move(it));
  }
  // Sorted by top, a control comes after those above it, whose shift is then final when it is
  // read. Equal tops keep their order, texts before images.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.top < b.top; });
  // A control that grows pushes down the controls that stand below it.
  for (size_t i = 0; i < items.size(); ++i) {
    // If A at 0-200 grows to 500, B at 200-400 shifts by 300, and C at 400 takes B's 300 over. A
    // control beside A, starting above A's bottom, stays where it is.
    for (size_t j = 0; j < i; ++j) {
      if (items[j].top + items[j].height <= items[i].top + kEps) {
        items[i].shift =
            std::max(items[i].shift, items[j].shift + items[j].grown - items[j].height);
      }
    }
  }
  Block block;
  block.Height = band.Height;
  for (Item& it : items) {
    const double top = it.top + it.shift;
    // Pushed or grown controls can make the block higher than the band, never lower.
    block.Height = std::max(block.Height, top + it.grown);
    if (it.text) {
      const TextControl& c = *it.text;
      TextOp op;
      op.Left = c.Left;
      op.Top = top;
      op.Width = c.Width;
      op.Height = it.grown;
      op.Text = std::move(it.value);
      op.font = c.font;
      op.Alignment = c.Alignment;
      op.ForeColor = c.ForeColor;
      op.Opaque = c.Opaque;
      op.BackColor = c.BackColor;
      op.MultiLine = c.MultiLine;
      if (c.summary != TextControl::Summary::None) {
        // Noted before the operation is appended, so the size is the index it is about to get.
        block.PageFields.emplace_back(block.Ops.size(), c.summary);
      }
      block.Ops.emplace_back(std::move(op));
    } else {
      const ImageControl& c = *it.image;
      // An image without a picture draws nothing, though it has counted for the height and the
      // shifts.
      if (!c.Picture.isNull()) {
        block.Ops.emplace_back(ImageOp{c.Left, top, c.Width, it.grown, c.Picture});
      }
    }
  }
  return block;
}

void Layout::BandBlocks(Report& r, Band& band, std::vector<Block>& out) {
  Block plain = PlainBand(r, band);
  if (band.SubReports().empty()) {
    out.push_back(std::move(plain));
    return;
  }
  // Subreports flow one after the other in the order of their tops, each
  // taking at least its own height; the band's other controls print at its
  // top.
  std::vector<SubReportControl*> subs;
  for (SubReportControl& s : band.SubReports()) subs.push_back(&s);
  std::stable_sort(subs.begin(), subs.end(),
                   [](const SubReportControl* a, const SubReportControl* b) { return a->Top < b->Top; });
  // The cursor follows the designed positions in the band, not the room really used; content that
  // outgrows its subreport pushes the rest down simply by being placed earlier.
  double cursor = subs.front()->Top;
  // The plain block takes only the room above the first subreport, which starts right under it.
  plain.Height = std::min(plain.Height, cursor);
  if (!plain.Ops.empty() || plain.Height > kEps) out.push_back(std::move(plain));
  auto spacer = [&out](double h) {
    if (h <= kEps) return;
    Block b;
    b.Height = h;
    b.Spacer = true;
    out.push_back(std::move(b));
  };
  for (SubReportControl* s : subs) {
    // A subreport ending at 800 with the next at 1000 gives a spacer of 200; overlapping ones give
    // a negative gap, which is ignored.
    spacer(s->Top - cursor);
    double content = 0;
    if (s->report) {
      std::vector<Block> blocks;
      SubReportBlocks(*s->report, blocks);
      for (Block& b : blocks) {
        // Moves the content to the control's left edge. Nested subreports pass through here once a
        // level, so their offsets add up.
        for (PageOp& op : b.Ops) Offset(op, s->Left, 0);
        content += b.Height;
        out.push_back(std::move(b));
      }
    }
    // Fills up to the control's own height: content of 200 in a height of 300 adds 100.
    spacer(s->Height - content);
    cursor = std::max(cursor, s->Top + s->Height);
  }
  spacer(band.Height - cursor);
}

void Layout::SubReportBlocks(Report& sub, std::vector<Block>& out) {
  // The subreport runs from its start each time the band holding it is laid out, so its row count
  // must begin anew. Its page header and footer are not used; the outer report supplies the pages.
  sub.fetches_ = 0;
  sub.ReportStart();
  sub.DataInitialize();
  BandBlocks(sub, sub.ReportHeader, out);
  BandBlocks(sub, sub.GroupHeader, out);
  // FetchData returns true when there are no more rows, so a section without data prints its
  // headers and footers and no detail.
  for (long rows = 0; !sub.FetchData(); ++rows) {
    if (rows >= kMaxRows) throw ReportError("a report section does not end");
    BandBlocks(sub, sub.Detail, out);
  }
  BandBlocks(sub, sub.GroupFooter, out);
  BandBlocks(sub, sub.ReportFooter, out);
}

// ---- canvas ---------------------------------------------------------------

void PageCanvas::Emit(PageOp op) {
  // Canvas positions are taken as given, without the margins that Put adds. Outside a run, or
  // before the first page, drawing is dropped.
  if (builder_ && builder_->HasPage()) builder_->Ops().push_back(std::move(op));
}

void PageCanvas::DrawLine(double x1, double y1, double x2, double y2) {
  Emit(LineOp{x1, y1, x2, y2, PenColor, PenWidth * 15.0});
}

void PageCanvas::DrawText(const std::string& text, double left, double top, double width,
                          double height) {
  TextOp op;
  op.Left = left;
  op.Top = top;
  op.Width = width;
  op.Height = height;
  op.Text = text;
  op.font = font;
  op.ForeColor = PenColor;
  op.Clip = false;
  Emit(std::move(op));
}

void PageCanvas::SetDrawRect(double left, double top, double width, double height) {
  Emit(ClipOp{true, left, top, width, height});
}

void PageCanvas::BeginDraw() {}

void PageCanvas::EndDraw() { Emit(ClipOp{}); }

// ---- report ---------------------------------------------------------------

Report::Report() = default;
Report::~Report() = default;

// The default returns false once and true from then on, so a report that does not override it
// prints exactly one detail band.
bool Report::FetchData() { return fetches_++ > 0; }

void Report::Run() {
  document_ = FinishedReport{};
  fetches_ = 0;
  PageBuilder pb(*this);
  // Clears the canvas's pointer to the local builder on every way out, exceptions included, so it
  // never outlives pb.
  struct CanvasScope {
    PageCanvas& canvas;
    ~CanvasScope() { canvas.builder_ = nullptr; }
  } scope{Canvas};
  try {
    ReportStart();
    DataInitialize();
    // Read after ReportStart and DataInitialize, so paper settings changed there count.
    document_.PageWidth = Printer.PageWidth();
    document_.PageHeight = Printer.PageHeight();
    Canvas.builder_ = &pb;
    // The first page must exist before ReportHeaderFormat, or what that draws on the canvas would
    // be lost.
    pb.NewPage();
    ReportHeaderFormat();
    Layout::Place(pb, *this, ReportHeader);
    Layout::Place(pb, *this, GroupHeader);
    for (long rows = 0; !FetchData(); ++rows) {
      if (rows >= kMaxRows) throw ReportError("the report does not end");
      Layout::Place(pb, *this, Detail);
    }
    Layout::Place(pb, *this, GroupFooter);
    Layout::Place(pb, *this, ReportFooter);
    pb.Finish();
  } catch (const TextReadError& e) {
    // A failed run leaves an empty document, not half of one. A read error goes on as a
    // ReportError with the same text; other exceptions pass unchanged.
    document_ = FinishedReport{};
    throw ReportError(e.what());
  } catch (...) {
    document_ = FinishedReport{};
    throw;
  }
}

}  // namespace zel::report
