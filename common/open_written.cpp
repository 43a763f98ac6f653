#include "common/open_written.h"

#include "platform/platform.h"

namespace zel {

std::string WrittenNotOpenedText(const std::string& path) {
  return path + " に出力しました．\r\nこのファイルを開くプログラムが見つからないため、ファイルは開いていません．";
}

bool OpenWrittenFile(const std::string& path, const std::string& title) {
  const auto notOpened = [path, title] { platform().MsgBox(WrittenNotOpenedText(path), vbExclamation, title); };
  if (platform().OpenDocument(path, notOpened)) return true;
  notOpened();
  return false;
}

}  // namespace zel
