// The report viewer: a finished report's pages on screen with a toolbar of
// tools addressed by index, a zoom list, a page list and a printer object.
//
// Its own tools are numbered 0 to 20; a window may add more after them.
//   2 print (every page, one a sheet, on the viewer's printer)
//   8 single page, 9 several pages, 11 zoom out, 12 zoom in, 13 zoom list,
//   15 previous page, 16 next page, 17 page number;
//   1, 3, 5, 7, 10, 14, 18 separators; 0, 4, 6, 19, 20 kept for their places.
// Zoom values: a percentage, or kZoomPageWidth / kZoomWholePage.
#pragma once

#include <QToolBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/printer.h"
#include "report/report_engine.h"

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace zel::report {

inline constexpr int kZoomPageWidth = -1;
inline constexpr int kZoomWholePage = -2;
inline constexpr int kViewerOwnTools = 21;

enum ToolKind : int {
  kToolButton = 0,
  kToolSeparator = 2,
};

class ReportViewer;

// One tool of the toolbar.
class ViewerTool {
 public:
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  std::string ToolTip() const { return toolTip_; }
  void SetToolTip(const std::string& tip);
  int Kind() const { return kind_; }
  void SetKind(int kind);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  QAction* Action() const { return action_; }

 private:
  friend class ReportViewer;
  void Apply();
  ReportViewer* viewer_ = nullptr;
  int index_ = 0;
  std::string caption_, toolTip_;
  int kind_ = kToolButton;
  bool visible_ = true;
  QAction* action_ = nullptr;     // the button
  QAction* separator_ = nullptr;  // shown for kind 2
};

class PageCanvasWidget;

class ReportViewer : public QWidget {
  Q_OBJECT
 public:
  explicit ReportViewer(QWidget* parent = nullptr,
                        std::unique_ptr<PrinterObject> printer = nullptr);
  ~ReportViewer() override;

  // The report shown; setting it shows its first page.
  void SetReport(FinishedReport report);
  const FinishedReport& Pages() const { return report_; }
  int PageCount() const { return report_.PageCount(); }

  PrinterObject& Printer() { return *printer_; }
  void SetPrinter(std::unique_ptr<PrinterObject> printer);

  // Tools by index; AddTool appends one and returns its index.
  int ToolCount() const { return static_cast<int>(tools_.size()); }
  ViewerTool& Tool(int index) { return *tools_.at(static_cast<size_t>(index)); }
  int AddTool(const std::string& caption);

  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);
  // The zoom list (entry 1 fits the page width, entry 2 the whole page).
  QComboBox* ZoomList() const { return zoomList_; }
  void SetZoomCaption(int entry, const std::string& caption);

  int CurrentPage() const { return page_; }  // 0-based
  void ShowPage(int index);
  bool MultiPage() const { return multi_; }
  void SetMultiPage(bool multi);

  // The viewer's own print tool: every page, one a sheet, on its printer;
  // a failure shows the print failure message.
  void PrintReport();
  std::string PrintDocName;  // document name of its print jobs
  // Asked before the print tool prints; false stops it (the owner has said
  // why). Empty: the tool always prints.
  std::function<bool()> MayPrint;

  QToolBar* ToolBar() const { return toolBar_; }
  QScrollArea* ScrollArea() const { return scroll_; }
  // Scale of page twips to screen pixels for the current zoom.
  double PixelsPerTwip() const;

 signals:
  // A tool was pressed (every tool, also those the viewer handles itself).
  void ToolClick(int index);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pressed(int index);
  void UpdateView();
  void ZoomStep(int direction);
  FinishedReport report_;
  std::unique_ptr<PrinterObject> printer_;
  std::vector<std::unique_ptr<ViewerTool>> tools_;
  QToolBar* toolBar_ = nullptr;
  QComboBox* zoomList_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  PageCanvasWidget* canvas_ = nullptr;
  int zoom_ = 100;
  int page_ = 0;
  bool multi_ = false;
  bool settingZoom_ = false;
};

}  // namespace zel::report
