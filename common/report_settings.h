// The report library's part of a program's state: the report settings and
// section table that a calculator shares with its report windows, the
// current template's cells, the mode and step values of the report path and
// the template dialogs' hand-over. Start values come from the common start-up
// and the calculator's load; the settings file keeps some of them.
#pragma once

#include <array>
#include <string>

namespace zel {

struct ReportRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;  // twips
};

struct ReportSettingsRecord {
  std::string Title;
  std::string Comment;  // lines joined by CR LF
  std::string FileDateText;
  std::string HeadingFileName;  // the data file's name taken from the caption
  int FileFlag = 0;
  int DateFlag = 0;
  std::array<std::string, 3> Delims;
  std::string PdfFolder;
  int ImgColor = 0;
  double MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;  // mm
  std::string PrinterName;
  int PaperSize = 0;
  int PaperBin = 0;
  int Orientation = 0;
  int PrintLayout = 0;
  double FontSize = 0;     // pt
  double LineSpacing = 0;  // pt
  int PdfPassFlag = 0;
  std::string PdfPassword;  // held in memory only
  std::array<int, 3> PdfPerms{};
  ReportRect PreViewRect;
  int ImgScale = 100;  // percent, 10 to 100 as the preview takes it
  int RowShading = 0;
  std::string TemplateName;
  std::string TemplateTitle;
  std::string PrintDocName;
  int ImgPos = 0;
  std::string OutFileName;
};

struct ReportSectionTable {
  static constexpr int kSections = 51;  // section numbers 0..50
  static constexpr int kColumns = 21;   // columns 0..20
  int CommentLines = 0;
  double PageWidth = 0, PageHeight = 0, PrintableWidth = 0, WidthFactor = 0;
  int CurSection = 0;
  std::array<int, kSections> ColCount{};
  std::array<std::string, kSections> Keys;
  std::array<std::string, kSections> EndKeys;
  std::array<std::array<int, kColumns>, kSections> ColWidth{};
  std::array<int, kSections> Hidden{};
};

// The cells of the current report template (the template grid) as read: lines 0..120 and
// fields 0..15 (line numbers from 1, fields as split at ",").
struct TemplateCells {
  static constexpr int kLines = 121;
  static constexpr int kFields = 16;
  std::array<std::array<std::string, kFields>, kLines> Cells;
  std::string& operator()(int line, int field) {
    return Cells[static_cast<size_t>(line)][static_cast<size_t>(field)];
  }
  const std::string& operator()(int line, int field) const {
    return Cells[static_cast<size_t>(line)][static_cast<size_t>(field)];
  }
  void Clear() { Cells = {}; }
};

// Values of DlgMode: the mode the preview window opens in and the outcome it
// leaves. The calculators' small settings dialogs use it too: the caller
// sets 0, their OK sets 1, Cancel -1.
enum DlgModeValue : int {
  kDlgPrintSettings = 0,         // print settings only: no report, no viewer
  kDlgPrintSettingsPreview = 1,  // print settings with the report previewed beside them
  kDlgPdfSettings = 2,           // PDF settings with the report previewed beside them
  kDlgFullPreview = 3,           // the viewer fills the window
  kDlgCancelled = -1,            // either cancel button
  kDlgPdfWritten = 0,            // a PDF was written (the caller offers to open it)
  kDlgTemplateSettings = 0,      // left by the template settings button
  kDlgSmallOk = 1,               // a small settings dialog confirmed
};

// Program-wide variables of the report library. One per calculator process;
// tests make a fresh one.
struct ReportState {
  ReportSettingsRecord ReportSettings;
  ReportSectionTable ReportSections;
  TemplateCells TemplateGrid;  // the current template's cells
  int DlgMode = 0;             // the preview window's mode and outcome (DlgModeValue)
  int PrtErrStep = 0;          // step of the report buttons, shown in their failure message
  int TemplateDlgMode = 0;     // 1 from the menu, 0 from the preview; -1 after a cancel
  std::string TemplateFileSel;   // the template file handed to and returned by the template dialogs
  std::string TemplateTitleSel;  // the title typed in the template file dialog
  std::string TemplateExt;   // report template extension, set by the start-up
  std::string ProgramId;     // written into report templates, set by the start-up
  std::string ProgramTitle;  // the calculator's title in template messages
};

// The report library's view of a program: its own part, and the few values of
// the start-up part it reads or hands over, by reference into that part so
// that none can go stale. Made from the program's parts (ReportContextOf).
struct ReportContext {
  ReportState& Report;
  const std::string& WorkPath;  // templates and hand-off files live here
  const int& RestrictedUser;    // picks the wording of the PDF failure message
  double& KeyLimit;             // the numeric key filter's limit
  int& DlgResult;               // the template file dialog's mode and outcome; 0 after direct printing
  std::string& LineBuf;         // carries the expected PDF password into its confirmation
};

}  // namespace zel
