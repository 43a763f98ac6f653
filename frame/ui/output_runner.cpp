#include "frame/ui/output_runner.h"

#include <QPushButton>
#include <optional>

#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"

namespace zel {

namespace {

bool RunOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName, int restrictedUser,
               const OutputWriter& write, const std::vector<std::string>& unheld) {
  if (!ChooseOutputFile(kind, folder, outFileName)) return false;
  if (outFileName.empty() || folder.empty()) return false;
  const std::string path = folder + outFileName;
  bool written;
  {
    std::optional<Hourglass> busy;
    if (kind.ShowsHourglass) busy.emplace();
    written = write(path);
  }
  return FinishFileOutput(kind, path, written, restrictedUser, unheld);
}

}  // namespace

bool RunFileOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputWriter& write) {
  return RunOutput(kind, folder, outFileName, restrictedUser, write, {});
}

bool RunTextOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputComposer& compose) {
  std::vector<std::string> unheld;
  const OutputWriter write = [&](const std::string& path) {
    const std::optional<std::string> content = compose(path);
    return content && WriteOutputText(kind, path, *content, unheld);
  };
  return RunOutput(kind, folder, outFileName, restrictedUser, write, unheld);
}

void ConnectOutputButtons(QWidget* window, const std::vector<OutputButton>& buttons) {
  for (const OutputButton& b : buttons) {
    QObject::connect(b.Button, &QPushButton::clicked, window, [window, run = b.Run] {
      if (NumberBoxesTaken(window)) run();
    });
  }
}

}  // namespace zel
