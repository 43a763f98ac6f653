#include "frame/ui/output_runner.h"

#include <QPushButton>
#include <optional>

#include "common/ui/hourglass.h"
#include "common/ui/numeric_key_filter.h"

namespace zel {

bool RunFileOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputWriter& write) {
  if (!ChooseOutputFile(kind, folder, outFileName)) return false;
  if (outFileName.empty() || folder.empty()) return false;
  const std::string path = folder + outFileName;
  bool written;
  {
    std::optional<Hourglass> busy;
    if (kind.ShowsHourglass) busy.emplace();
    written = write(path);
  }
  return FinishFileOutput(kind, path, written, restrictedUser);
}

void ConnectOutputButtons(QWidget* window, const std::vector<OutputButton>& buttons) {
  for (const OutputButton& b : buttons) {
    QObject::connect(b.Button, &QPushButton::clicked, window, [window, run = b.Run] {
      if (NumberBoxesTaken(window)) run();
    });
  }
}

}  // namespace zel
