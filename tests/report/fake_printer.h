// A printer object for tests: scripted settings and lists, a sheet of A4
// (turned for landscape), and a record of the sheets and the page
// rectangles; it can refuse values, fail an operation or cancel the job.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "report/print_layout.h"
#include "report/printer.h"

namespace zel::report {

class FakePrinter : public PrinterObject {
 public:
  struct Placed {
    int page = 0;
    SheetRect rect;
  };

  std::string name = "TestPrinter";
  int paper = 9, bin = 7, orientation = 1;
  std::vector<PaperEntry> sizes = {{9, "A4 (210 x 297 mm)"}, {8, "A3 (297 x 420 mm)"}};
  std::vector<PaperEntry> bins = {{7, "自動選択"}, {1, "上段トレイ"}};
  std::set<std::string> knownPrinters = {"TestPrinter", "OtherPrinter"};
  double portraitWidth = 11906, portraitHeight = 16838;

  // Failure script: the failAt-th call (from 1) of the operation named
  // failOp ("PageWidth", "StartJob", "StartPage", "PrintPage", "EndPage",
  // "EndJob") throws.
  std::string failOp;
  int failAt = 1;
  // The job status turns to cancelled once this many pages were drawn.
  int cancelAfterPages = -1;
  // The setup dialog: confirmed or not, and what the user changed.
  bool setupConfirms = false;
  std::function<void(FakePrinter&)> setupChanges;
  int setupShown = 0;
  // Called after page `index` was drawn.
  std::function<void(int index)> onPage;

  // What happened.
  std::vector<std::string> docNames;
  std::vector<std::vector<Placed>> sheets;
  int jobsEnded = 0;
  int aborted = 0;
  bool sheetOpen = false;
  int status = kJobIdle;

  std::string DeviceName() const override { return name; }
  bool SetDeviceName(const std::string& n) override {
    if (!knownPrinters.count(n)) return false;
    name = n;
    return true;
  }
  int PaperSize() const override { return paper; }
  bool SetPaperSize(int code) override {
    for (const PaperEntry& e : sizes) {
      if (e.code == code) {
        paper = code;
        return true;
      }
    }
    return false;
  }
  int PaperBin() const override { return bin; }
  bool SetPaperBin(int code) override {
    for (const PaperEntry& e : bins) {
      if (e.code == code) {
        bin = code;
        return true;
      }
    }
    return false;
  }
  int Orientation() const override { return orientation; }
  bool SetOrientation(int o) override {
    if (o != 1 && o != 2) return false;
    orientation = o;
    return true;
  }
  std::vector<PaperEntry> PaperSizes() const override { return sizes; }
  std::vector<PaperEntry> PaperBins() const override { return bins; }
  bool Setup(QWidget*) override {
    ++setupShown;
    if (setupConfirms && setupChanges) setupChanges(*this);
    return setupConfirms;
  }
  double PageWidth() const override {
    Fail("PageWidth");
    return orientation == 2 ? portraitHeight : portraitWidth;
  }
  double PageHeight() const override { return orientation == 2 ? portraitWidth : portraitHeight; }
  void StartJob(const std::string& docName) override {
    Fail("StartJob");
    docNames.push_back(docName);
    status = kJobPrinting;
  }
  void StartPage() override {
    Fail("StartPage");
    sheets.emplace_back();
    sheetOpen = true;
  }
  void PrintPage(const FinishedReport&, int index, double left, double top, double width,
                 double height) override {
    Fail("PrintPage");
    sheets.back().push_back({index, {left, top, width, height}});
    if (cancelAfterPages >= 0 && PagesDrawn() >= cancelAfterPages) status = kJobCancelled;
    if (onPage) onPage(index);
  }
  void EndPage() override {
    Fail("EndPage");
    sheetOpen = false;
  }
  void EndJob() override {
    Fail("EndJob");
    ++jobsEnded;
    status = kJobIdle;
  }
  int Status() const override { return status; }
  void AbortJob() override {
    ++aborted;
    status = kJobCancelled;
  }

  int PagesDrawn() const {
    int n = 0;
    for (const auto& s : sheets) n += static_cast<int>(s.size());
    return n;
  }

 private:
  void Fail(const std::string& op) const {
    if (op != failOp) return;
    if (++calls_ == failAt) throw PrinterError("scripted failure of " + op);
  }
  mutable int calls_ = 0;
};

// A report of `pages` A4 pages, page k showing "頁k" large at its middle.
inline FinishedReport NumberedReport(int pages) {
  FinishedReport report;
  for (int k = 1; k <= pages; ++k) {
    ReportPage page;
    TextOp text;
    text.Left = 1000;
    text.Top = 5000;
    text.Width = report.PageWidth - 2000;
    text.Height = 6000;
    text.Text = "頁" + std::to_string(k);
    text.font.Size = 200;
    text.Alignment = Align::Center;
    page.Ops.push_back(text);
    LineOp frame{500, 500, report.PageWidth - 500, 500};
    page.Ops.push_back(frame);
    report.Pages.push_back(std::move(page));
  }
  return report;
}

}  // namespace zel::report
