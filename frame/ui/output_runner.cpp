#include "frame/ui/output_runner.h"

#include <QPushButton>
#include <optional>

#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"

namespace zel {

namespace {

// Writes the whole output file at `path`, adding to `unheld` each text the
// file could not keep whole; false when it could not be written.
using NamingWriter = std::function<bool(const std::string& path, std::vector<KeptText>& unheld)>;

bool RunOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName, int restrictedUser,
               const NamingWriter& write) {
  if (!ChooseOutputFile(kind, folder, outFileName)) return false;
  if (outFileName.empty() || folder.empty()) return false;
  const std::string path = folder + outFileName;
  std::vector<KeptText> unheld;
  bool written;
  {
    std::optional<Hourglass> busy;
    if (kind.ShowsHourglass) busy.emplace();
    written = write(path, unheld);
  }
  return FinishFileOutput(kind, path, written, restrictedUser, unheld);
}

}  // namespace

bool RunFileOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputWriter& write) {
  return RunOutput(kind, folder, outFileName, restrictedUser,
                   [&write](const std::string& path, std::vector<KeptText>&) { return write(path); });
}

bool RunTextOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputComposer& compose) {
  return RunOutput(kind, folder, outFileName, restrictedUser,
                   [&](const std::string& path, std::vector<KeptText>& unheld) {
                     const std::optional<std::string> content = compose(path);
                     return content && WriteOutputText(kind, path, *content, unheld);
                   });
}

void ConnectOutputButtons(QWidget* window, const std::vector<OutputButton>& buttons) {
  for (const OutputButton& b : buttons) {
    QObject::connect(b.Button, &QPushButton::clicked, window, [window, run = b.Run] {
      if (NumberBoxesTaken(window)) run();
    });
  }
}

}  // namespace zel
