// Timing of the shaft window (offscreen) on a 100-node shaft:
// - the first calculate click in a window just started, at the highest
//   subdivision, beside a second click there;
// - the calculate button at the default subdivision (4) and at the highest
//   (110): again on the result it showed (edit:0), and after a load was
//   typed into the node table (edit:1); beside it the parts a click cannot
//   do without, each once: the calculation with its labels, the result
//   tables and one drawing of the picture;
// - the PDF of the report of a 5-node and of the 100-node shaft, as the
//   window hands it over, and beside it a bare QPdfWriter drawing the same
//   texts, boxes, lines and pictures with no state kept but pen and font.
// peak_MB is the most heap one run holds at once beyond what was in use
// before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTabWidget>
#include <memory>
#include <variant>

#include "common/program_state.h"
#include "report/page_paint.h"
#include "report/pdf_output.h"
#include "report/report_path.h"
#include "shaft/core/shaft_tables.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/shaft/core/shaft_fixture.h"
#include "tests/support/heap_peak.h"

namespace zel {
namespace {

using test::HundredNodeShaft;

// A simply supported five-node shaft with two loads.
ShaftModel FiveNodeShaft() {
  ShaftModel m;
  m.UnitSystem = 1;
  m.UnitFactor = 1.0;
  m.NodeCount = 5;
  for (int i = 1; i <= 5; ++i) {
    m.NodeX[i] = 50.0 * (i - 1);
    m.NodeSupport[i] = (i == 1 || i == 5) ? kSupportSimple : kSupportFree;
    if (i < 5) {
      m.DiaOut[i] = i == 4 ? 30 : 40;
      m.DiaIn[i] = i == 4 ? 10 : 0;
      CalcSectionProperties(m, i);
    }
  }
  m.LoadF[2] = 500;
  m.LoadF[3] = 1000;
  return m;
}

// One window for every benchmark, shown at its own size; it goes before the
// application does.
std::unique_ptr<testing_app::Rig> rig;

testing_app::Rig& Window() {
  if (!rig) {
    rig = std::make_unique<testing_app::Rig>();
    rig->Start();
    rig->w->show();
    QApplication::processEvents();
  }
  return *rig;
}

// The shaft shown in the rig's window with its material, not calculated.
Jiku& Shown(testing_app::Rig& r, const ShaftModel& model) {
  Jiku& w = *r.w;
  w.Model = model;
  w.TxtYang->setText("21000");
  w.TxtYoko->setText("8100");
  w.TxtMitudo->setText("7.85");
  w.TxtTuyosaM->setText("60");
  w.TxtTuyosaS->setText("36");
  w.TxtTuyosaT->setText("36");
  w.ShowData();
  return w;
}

// The shaft shown in the window and calculated once, its result on show.
Jiku& Loaded(const ShaftModel& model) {
  testing_app::Rig& r = Window();
  Jiku& w = Shown(r, model);
  w.BtnClc_Click();
  r.fake->messages.clear();
  QApplication::processEvents();
  return w;
}

Jiku& Loaded(int div) { return Loaded(HundredNodeShaft(div)); }

void BM_CalculateButton(benchmark::State& state) {
  Jiku& w = Loaded(static_cast<int>(state.range(0)));
  const bool edit = state.range(1) != 0;
  testing_heap::PeakScope heap;
  int typed = 0;
  for (auto _ : state) {
    if (edit) {
      state.PauseTiming();
      w.TabMain->setCurrentIndex(0);
      Window().OpenNode(7, 3);
      w.TxtLoadF->setText(++typed % 2 == 0 ? "150" : "160");
      state.ResumeTiming();
    }
    w.BtnClc_Click();
    state.PauseTiming();
    if (w.Model.ResultValid != 1) state.SkipWithError("calculation refused");
    Window().fake->messages.clear();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = heap.PeakMegabytes();
}

// The first click in a window just started, beside a click again on the
// same shaft in that window.
void BM_FirstCalculateButton(benchmark::State& state) {
  const ShaftModel model = HundredNodeShaft(static_cast<int>(state.range(0)));
  const bool again = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<testing_app::Rig>();
    fresh->Start();
    fresh->w->show();
    Jiku& w = Shown(*fresh, model);
    QApplication::processEvents();
    if (again) {
      w.BtnClc_Click();
      QApplication::processEvents();
    }
    state.ResumeTiming();
    w.BtnClc_Click();
    state.PauseTiming();
    if (w.Model.ResultValid != 1) state.SkipWithError("calculation refused");
    fresh.reset();
    state.ResumeTiming();
  }
}

void BM_WindowCalculation(benchmark::State& state) {
  Jiku& w = Loaded(static_cast<int>(state.range(0)));
  ShaftCalcHooks hooks;
  hooks.Confirm = [](const ShaftMessage&) { return true; };
  for (auto _ : state) {
    CalculateShaft(w.Model, w.MaterialBoxes(), w.Results, hooks);
    benchmark::DoNotOptimize(CalcResultLabels(w.Model, w.Results));
  }
}

void BM_ResultTables(benchmark::State& state) {
  Jiku& w = Loaded(static_cast<int>(state.range(0)));
  for (auto _ : state) w.ShowResultTables();
}

void BM_OneDrawing(benchmark::State& state) {
  Jiku& w = Loaded(static_cast<int>(state.range(0)));
  for (auto _ : state) w.DrawShaftImage();
}

// The report of the shaft of `nodes` nodes (5 or 100), as the preview
// window gets it from the window's hand-off files.
report::FinishedReport ReportOf(int nodes) {
  Jiku& w = nodes == 5 ? Loaded(FiveNodeShaft()) : Loaded(HundredNodeShaft(4));
  w.SavePreViewData();
  return report::RunMasterReport(ReportContextOf(w.St()), ShaftReportProfile([] {}), report::ReportSeams{});
}

void BM_ReportPdf(benchmark::State& state) {
  const report::FinishedReport doc = ReportOf(static_cast<int>(state.range(0)));
  testing_heap::PeakScope heap;
  for (auto _ : state) {
    const QByteArray pdf = report::ReportPdfBytes(doc, "軸の応力計算");
    if (pdf.isEmpty()) state.SkipWithError("no PDF");
  }
  state.counters["pages"] = doc.PageCount();
  state.counters["peak_MB"] = heap.PeakMegabytes();
}

// The floor of the PDF: the same page setup and operations painted plainly,
// every text unclipped in its full-size font.
QByteArray BarePdf(const report::FinishedReport& doc) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(1200);
  writer.setTitle("軸の応力計算");
  QPainter p(&writer);
  const QSizeF sheet = writer.pageLayout().fullRectPixels(writer.resolution()).size();
  for (int i = 0; i < doc.PageCount(); ++i) {
    if (i > 0) writer.newPage();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(sheet.width() / doc.PageWidth, sheet.height() / doc.PageHeight);
    std::string fontName;
    double fontSize = -1;
    bool fontBold = false;
    QColor pen = Qt::transparent;
    double penWidth = -1;
    for (const report::PageOp& op : doc.Pages[static_cast<size_t>(i)].Ops) {
      if (const auto* t = std::get_if<report::TextOp>(&op)) {
        const QRectF box(t->Left, t->Top, t->Width, t->Height);
        if (t->Opaque) p.fillRect(box, QColor(t->BackColor & 0xFF, (t->BackColor >> 8) & 0xFF, t->BackColor >> 16));
        if (t->Text.empty()) continue;
        if (t->font.Name != fontName || t->font.Size != fontSize || t->font.Bold != fontBold) {
          fontName = t->font.Name;
          fontSize = t->font.Size;
          fontBold = t->font.Bold;
          p.setFont(report::ReportQtFont(t->font));
        }
        const QColor c(t->ForeColor & 0xFF, (t->ForeColor >> 8) & 0xFF, t->ForeColor >> 16);
        if (c != pen || penWidth != 0) {
          pen = c;
          penWidth = 0;
          p.setPen(c);
        }
        const int align = t->Alignment == report::Align::Right    ? Qt::AlignRight
                          : t->Alignment == report::Align::Center ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
        p.drawText(box, align | Qt::AlignTop | Qt::TextDontClip | (t->MultiLine ? Qt::TextWordWrap : Qt::TextSingleLine),
                   QString::fromUtf8(t->Text.c_str()));
      } else if (const auto* l = std::get_if<report::LineOp>(&op)) {
        const QColor c(l->color & 0xFF, (l->color >> 8) & 0xFF, l->color >> 16);
        if (c != pen || penWidth != l->Width) {
          pen = c;
          penWidth = l->Width;
          QPen qp(c);
          qp.setWidthF(l->Width);
          qp.setCapStyle(Qt::RoundCap);
          p.setPen(qp);
        }
        p.drawLine(QPointF(l->X1, l->Y1), QPointF(l->X2, l->Y2));
      } else if (const auto* im = std::get_if<report::ImageOp>(&op)) {
        p.drawImage(QRectF(im->Left, im->Top, im->Width, im->Height), im->Picture);
      }
    }
  }
  p.end();
  return bytes;
}

void BM_BarePdf(benchmark::State& state) {
  const report::FinishedReport doc = ReportOf(static_cast<int>(state.range(0)));
  int texts = 0;
  for (const report::ReportPage& page : doc.Pages) {
    for (const report::PageOp& op : page.Ops) texts += std::holds_alternative<report::TextOp>(op);
  }
  testing_heap::PeakScope heap;
  for (auto _ : state) benchmark::DoNotOptimize(BarePdf(doc));
  state.counters["pages"] = doc.PageCount();
  state.counters["texts"] = texts;
  state.counters["peak_MB"] = heap.PeakMegabytes();
}

BENCHMARK(BM_CalculateButton)
    ->ArgNames({"div", "edit"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({110, 0})
    ->Args({110, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCalculateButton)
    ->ArgNames({"div", "again"})
    ->Args({110, 0})
    ->Args({110, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCalculation)->ArgName("div")->Arg(4)->Arg(110)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultTables)->ArgName("div")->Arg(4)->Arg(110)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDrawing)->ArgName("div")->Arg(4)->Arg(110)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdf)->ArgName("nodes")->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePdf)->ArgName("nodes")->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zel::rig.reset();
  return 0;
}
