#include "frame/data_file_commands.h"

#include "common/files.h"
#include "common/paths.h"

namespace zel {

FileDialogRequest OpenDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName) {
  FileDialogRequest r;
  r.title = kOpenTitle;
  r.filter = kind.FileTypes;
  r.filterIndex = 1;
  r.initialDir = WithSlash(dataFolder);
  r.fileName = StripExtension(outFileName);
  r.overwritePrompt = false;
  return r;
}

FileDialogRequest SaveDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName) {
  FileDialogRequest r = OpenDataRequest(kind, dataFolder, std::move(outFileName));
  r.title = kSaveDialogTitle;
  r.defaultExt = kind.KindTag;
  r.overwritePrompt = true;
  return r;
}

ChosenFile SplitChosenPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string CaptionWithFile(const DataFileKind& kind, const std::string& fileName) {
  return kind.BaseCaption + " - [" + fileName + "]";
}

std::string SavedMessage(const std::string& folder, const std::string& name) {
  return folder + name + "にデータを保存しました．";
}

}  // namespace zel
