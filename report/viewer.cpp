#include "report/viewer.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/platform.h"
#include "platform/qt_text.h"
#include "report/page_paint.h"
#include "report/print_layout.h"

namespace zel::report {

namespace {

constexpr int kGap = 8;  // pixels around and between pages
constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 150, 200, 300, 400};

struct OwnTool {
  const char* caption;
  int kind;
};

// The viewer's own tools 0 to 20.
constexpr OwnTool kOwnTools[kViewerOwnTools] = {
    {"", kToolButton},       {"", kToolSeparator},   {"印刷", kToolButton},
    {"", kToolSeparator},    {"", kToolButton},      {"", kToolSeparator},
    {"", kToolButton},       {"", kToolSeparator},   {"１ページ", kToolButton},
    {"複数ページ", kToolButton}, {"", kToolSeparator}, {"－", kToolButton},
    {"＋", kToolButton},     {"", kToolButton},      {"", kToolSeparator},
    {"◀", kToolButton},      {"▶", kToolButton},     {"", kToolButton},
    {"", kToolSeparator},    {"", kToolButton},      {"", kToolButton},
};
constexpr int kToolZoomList = 13;
constexpr int kToolPageNumber = 17;

}  // namespace

// ---- the pages ------------------------------------------------------------

class PageCanvasWidget : public QWidget {
 public:
  explicit PageCanvasWidget(ReportViewer* viewer) : QWidget(nullptr), viewer_(viewer) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
  }

  QSize PageSize() const {
    const double k = viewer_->PixelsPerTwip();
    return QSize(std::max(1, static_cast<int>(viewer_->Pages().PageWidth * k)),
                 std::max(1, static_cast<int>(viewer_->Pages().PageHeight * k)));
  }

  void Relayout() {
    const QSize page = PageSize();
    const int shown = viewer_->MultiPage() ? std::max(1, viewer_->PageCount()) : 1;
    resize(page.width() + 2 * kGap, shown * (page.height() + kGap) + kGap);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const FinishedReport& report = viewer_->Pages();
    if (report.PageCount() == 0) return;
    const QSize page = PageSize();
    const int first = viewer_->MultiPage() ? 0 : viewer_->CurrentPage();
    const int last = viewer_->MultiPage() ? report.PageCount() - 1 : viewer_->CurrentPage();
    int y = kGap;
    for (int i = first; i <= last; ++i) {
      const QRect r(kGap, y, page.width(), page.height());
      painter.fillRect(r.translated(3, 3), QColor(64, 64, 64));
      painter.fillRect(r, Qt::white);
      PaintReportPage(painter, report, i, QRectF(r));
      y += page.height() + kGap;
    }
  }

 private:
  ReportViewer* viewer_;
};

// ---- tools ----------------------------------------------------------------

void ViewerTool::SetCaption(const std::string& caption) {
  caption_ = caption;
  Apply();
}

void ViewerTool::SetToolTip(const std::string& tip) {
  toolTip_ = tip;
  Apply();
}

void ViewerTool::SetKind(int kind) {
  kind_ = kind;
  Apply();
}

void ViewerTool::SetVisible(bool visible) {
  visible_ = visible;
  Apply();
}

void ViewerTool::Apply() {
  if (!action_) return;
  if (index_ != kToolZoomList && index_ != kToolPageNumber) {
    QString text = Q(caption_);
    action_->setText(text);
    action_->setIconText(text);
  }
  action_->setToolTip(toolTip_.empty() ? Q(caption_).remove(QLatin1Char('&')) : Q(toolTip_));
  action_->setVisible(visible_ && kind_ != kToolSeparator);
  separator_->setVisible(visible_ && kind_ == kToolSeparator);
}

// ---- the viewer -------------------------------------------------------------

ReportViewer::ReportViewer(QWidget* parent, std::unique_ptr<PrinterObject> printer)
    : QWidget(parent), printer_(printer ? std::move(printer) : std::make_unique<QtPrinterObject>()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolBar_ = new QToolBar(this);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(toolBar_);
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  canvas_ = new PageCanvasWidget(this);
  scroll_->setWidget(canvas_);
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->viewport()->installEventFilter(this);
  layout->addWidget(scroll_, 1);

  zoomList_ = new QComboBox(this);
  for (const char* entry : {"100%", "ページ幅", "全体"}) zoomList_->addItem(Q(entry));
  for (int z : kZoomSteps) {
    if (z != 100) zoomList_->addItem(QString::number(z) + QLatin1Char('%'));
  }
  pageLabel_ = new QLabel(this);
  pageLabel_->setMinimumWidth(60);
  pageLabel_->setAlignment(Qt::AlignCenter);

  for (int i = 0; i < kViewerOwnTools; ++i) {
    AddTool(kOwnTools[i].caption);
    tools_.back()->SetKind(kOwnTools[i].kind);
  }
  connect(zoomList_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (settingZoom_ || entry < 0) return;
    if (entry == 1) SetZoom(kZoomPageWidth);
    else if (entry == 2) SetZoom(kZoomWholePage);
    else SetZoom(zoomList_->itemText(entry).remove(QLatin1Char('%')).toInt());
  });
  SetZoom(100);
}

ReportViewer::~ReportViewer() {
  // The canvas refers to this viewer, so the scroll area goes first. Its
  // viewport still receives events while the scroll area is half destroyed:
  // the filter leaves before anything of it goes.
  QScrollArea* scroll = scroll_;
  scroll_ = nullptr;
  canvas_ = nullptr;
  scroll->viewport()->removeEventFilter(this);
  delete scroll;
}

int ReportViewer::AddTool(const std::string& caption) {
  auto tool = std::make_unique<ViewerTool>();
  tool->viewer_ = this;
  tool->index_ = static_cast<int>(tools_.size());
  tool->caption_ = caption;
  tool->separator_ = toolBar_->addSeparator();
  if (tool->index_ == kToolZoomList) {
    tool->action_ = toolBar_->addWidget(zoomList_);
  } else if (tool->index_ == kToolPageNumber) {
    tool->action_ = toolBar_->addWidget(pageLabel_);
  } else {
    tool->action_ = toolBar_->addAction(Q(caption));
    const int index = tool->index_;
    connect(tool->action_, &QAction::triggered, this, [this, index] { Pressed(index); });
  }
  tool->Apply();
  tools_.push_back(std::move(tool));
  return static_cast<int>(tools_.size()) - 1;
}

void ReportViewer::Pressed(int index) {
  switch (index) {
    case 2:
      PrintReport();
      break;
    case 8:
      SetMultiPage(false);
      break;
    case 9:
      SetMultiPage(true);
      break;
    case 11:
      ZoomStep(-1);
      break;
    case 12:
      ZoomStep(+1);
      break;
    case 15:
      ShowPage(page_ - 1);
      break;
    case 16:
      ShowPage(page_ + 1);
      break;
    default:
      break;
  }
  emit ToolClick(index);
}

void ReportViewer::SetReport(FinishedReport report) {
  report_ = std::move(report);
  page_ = 0;
  UpdateView();
}

void ReportViewer::SetPrinter(std::unique_ptr<PrinterObject> printer) {
  if (printer) printer_ = std::move(printer);
}

void ReportViewer::SetZoom(int zoom) {
  if (zoom != kZoomPageWidth && zoom != kZoomWholePage) zoom = std::clamp(zoom, 10, 400);
  zoom_ = zoom;
  settingZoom_ = true;
  if (zoom == kZoomPageWidth) {
    zoomList_->setCurrentIndex(1);
  } else if (zoom == kZoomWholePage) {
    zoomList_->setCurrentIndex(2);
  } else {
    const int entry = zoomList_->findText(QString::number(zoom) + QLatin1Char('%'));
    if (entry >= 0) {
      zoomList_->setCurrentIndex(entry);
    } else {
      zoomList_->setCurrentIndex(-1);
    }
  }
  settingZoom_ = false;
  UpdateView();
}

void ReportViewer::SetZoomCaption(int entry, const std::string& caption) {
  if (entry >= 0 && entry < zoomList_->count()) zoomList_->setItemText(entry, Q(caption));
}

void ReportViewer::ZoomStep(int direction) {
  const int now = std::max(10, static_cast<int>(PixelsPerTwip() * 15 * 100 + 0.5));
  if (direction > 0) {
    for (int z : kZoomSteps) {
      if (z > now) return SetZoom(z);
    }
    SetZoom(400);
  } else {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
      if (*it < now) return SetZoom(*it);
    }
    SetZoom(10);
  }
}

void ReportViewer::ShowPage(int index) {
  if (report_.PageCount() == 0) return;
  page_ = std::clamp(index, 0, report_.PageCount() - 1);
  UpdateView();
}

void ReportViewer::SetMultiPage(bool multi) {
  multi_ = multi;
  UpdateView();
}

double ReportViewer::PixelsPerTwip() const {
  if (zoom_ > 0) return zoom_ / 100.0 / 15.0;
  const QSize view = scroll_ ? scroll_->viewport()->size() : size();
  const double w = std::max(20, view.width() - 2 * kGap - 2);
  const double h = std::max(20, view.height() - 2 * kGap - 2);
  const double byWidth = w / report_.PageWidth;
  if (zoom_ == kZoomPageWidth) return byWidth;
  return std::min(byWidth, h / report_.PageHeight);
}

void ReportViewer::UpdateView() {
  if (!canvas_ || !scroll_) return;
  pageLabel_->setText(report_.PageCount() == 0
                          ? QString()
                          : QStringLiteral("%1 / %2").arg(page_ + 1).arg(report_.PageCount()));
  canvas_->Relayout();
  if (multi_ && report_.PageCount() > 0) {
    const int pageHeight = canvas_->PageSize().height() + kGap;
    scroll_->verticalScrollBar()->setValue(page_ * pageHeight);
  }
}

void ReportViewer::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (zoom_ < 0) UpdateView();
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
  // The fitting zooms follow the visible area.
  if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_ < 0) {
    UpdateView();
  }
  return QWidget::eventFilter(watched, event);
}

void ReportViewer::PrintReport() {
  if (report_.PageCount() == 0) return;
  if (MayPrint && !MayPrint()) return;
  if (!PrinterInstalled(kPrintFailureTitle)) return;
  int step = 0;
  PrintRun run;
  run.report = &report_;
  run.layout = kLayoutOneUp;
  run.docName = PrintDocName;
  if (PrintSheets(*printer_, run, step) == PrintOutcome::Failed) {
    platform().MsgBox(PrintFailureText(step), vbCritical, kPrintFailureTitle);
  }
}

}  // namespace zel::report
