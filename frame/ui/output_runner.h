// The file outputs behind a calculator window's CSV, HTML, BMP and DXF
// buttons: the save dialog of the output's kind (which updates the output's
// folder and the shared output file name), the writing of the file under
// the hourglass where the kind shows it, then the open offer or completion
// message, or the failure message with its restricted-user wording. And the
// one gate every output button of a window passes before its handler runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/output_files.h"

class QPushButton;
class QWidget;

namespace zel {

// Writes the whole output file at `path`; false when it could not.
using OutputWriter = std::function<bool(const std::string& path)>;

// Runs one output. Nothing happens (and nothing is said) when the dialog is
// cancelled or leaves the folder or the name empty. True when the file was
// written, also when the desktop could not open it afterwards.
bool RunFileOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputWriter& write);

// Composes the whole text of a CSV or HTML output to be written at `path`
// (a CSV file's text in UTF-8, CR LF; a page's file as HtmlPageText gives
// it); nothing when the output cannot go on (a picture beside a page could
// not be written).
using OutputComposer = std::function<std::optional<std::string>(const std::string& path)>;

// Runs a text output as RunFileOutput does, writing the composed text by
// the kind's rule (WriteOutputText): a page as composed, in the charset its
// template declares; a CSV file in CP932, naming the texts that lost a
// character before its completion message.
bool RunTextOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputComposer& compose);

// An output button of a window and the handler it runs.
struct OutputButton {
  QPushButton* Button;
  std::function<void()> Run;
};

// Connects the output buttons of `window` (preview, print settings, print,
// PDF, CSV, HTML, BMP, DXF, CAD, clipboard, spreadsheet) to their handlers
// through one gate: a click runs its handler only when every named number
// box of the window holds a number, as a save takes them (NumberBoxesTaken).
// A box left holding a sign or a point alone has kept the results of its
// last number, which no output may show beside that text: the box is named,
// and nothing is written, shown or handed on. The menu items press these
// buttons, so they pass the gate too.
void ConnectOutputButtons(QWidget* window, const std::vector<OutputButton>& buttons);

// The same for a table of the window's own handlers.
template <class Window>
void ConnectOutputButtons(Window* window,
                          std::initializer_list<std::pair<QPushButton*, void (std::type_identity_t<Window>::*)()>> buttons) {
  std::vector<OutputButton> runs;
  for (const auto& entry : buttons) {
    runs.push_back({entry.first, [window, handler = entry.second] { (window->*handler)(); }});
  }
  ConnectOutputButtons(static_cast<QWidget*>(window), runs);
}

}  // namespace zel
