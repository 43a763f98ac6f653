// The platform layer on a Qt desktop: message boxes, file dialogs, programs,
// documents, clipboard, screen and printer defaults.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/platform.h"

class QEventLoop;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace zel {

class QtPlatform : public Platform {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDir) override;
  bool OpenDocument(const std::string& path, std::function<void()> failedLater = {}) override;
  void AwaitOpenings(int maxMs) override;
  bool OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  std::optional<std::string> SelectionText() override;
  void Beep() override;
  int ScreenWidthTwips() override;
  int ScreenHeightTwips() override;
  std::vector<ScreenRect> ScreensTwips() override;
  PrinterInfo DefaultPrinter() override;
  long ProcessId() override;
  bool OtherInstanceRunning(InstanceOwners owners) override;
  // Through a local socket of the user's own, named after the program file.
  void AnswerLaterInstances(std::function<void()> toFront) override;
  bool CallFirstInstance() override;
  double Timer() override;
  // Windows of other programs are not reachable from a Qt program on Linux:
  // no window is ever found, and none is brought to the front.
  WindowHandle FindTopLevelWindow(const std::string& titlePrefix) override;
  bool BringWindowToFront(WindowHandle window) override;

 protected:
  std::optional<std::string> ShowOpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveFileDialog(const FileDialogRequest& request) override;

 private:
  // Takes the answer of an undecided opener when it comes.
  void WatchOpening(sys::OpenerWatch watch, std::function<void()> failedLater);
  int openingsPending_ = 0;
  QEventLoop* awaiting_ = nullptr;  // AwaitOpenings' loop while it runs
};

// The pieces of QtPlatform that can be checked without a modal loop.

// A message box for a classic style (buttons = style & 7, icon 16/32/48/64,
// default button 256/512). Escape and the window's close button answer Cancel
// where the box has one and OK in an OK-only box; in Yes/No and
// Abort/Retry/Ignore boxes they do nothing.
std::unique_ptr<QMessageBox> CreateMessageBox(const std::string& prompt, int style, const std::string& title,
                                              QWidget* parent);

// The classic answer (vbOK .. vbNo) of a finished box made by CreateMessageBox.
int MessageBoxAnswer(const QMessageBox& box, int style);

// "description|pattern|description|pattern" to Qt name filters. Patterns are
// separated by ";" in the classic form. The description is kept as it is
// (it is what the dialog shows; the dialog hides the pattern part), and the
// patterns match regardless of case, as on the desktop the files come from;
// "*.*" matches every file, also one without an extension.
QStringList ClassicFilterToQt(const std::string& classicFilter);

// Sets up a dialog from a request: title, filters and the chosen one, folder,
// offered name, default extension, overwrite prompt; the files it lists are
// typed by their names, without reading them.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

// The printer codes of paper sizes and paper sources, and the Qt sizes and
// sources they stand for. One table each; everything that turns a code into
// a Qt value or back goes through them.
struct ClassicPaper {
  int code;                // paper size code of the printer settings
  QPageSize::PageSizeId id;
  const char* name;        // shown in paper lists
  bool alias;              // another Qt size read as the same code; not listed
};
struct ClassicBin {
  int code;  // paper source code of the printer settings
  int qtSource;  // QPrinter::PaperSource
  const char* name;
};
const std::vector<ClassicPaper>& ClassicPaperTable();
const std::vector<ClassicBin>& ClassicBinTable();

// The table row of a paper code (not an alias); nullptr for an unknown code.
const ClassicPaper* ClassicPaperOfCode(int code);
// The table row of a page size (aliases included); nullptr when none.
const ClassicPaper* ClassicPaperOfSize(QPageSize::PageSizeId id);
// The table row of a paper source code, or of a Qt paper source.
const ClassicBin* ClassicBinOfCode(int code);
const ClassicBin* ClassicBinOfSource(int qtSource);

// Classic paper code of a page size: Letter 1, Legal 5, A3 8, A4 9, A5 11,
// B4 12, B5 13 (ISO or JIS alike); any other size gives A4 (9).
int ClassicPaperSize(QPageSize::PageSizeId id);

}  // namespace zel
