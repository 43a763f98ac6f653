#include "common/open_written.h"

#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kNoProgram = "このファイルを開くプログラムが見つからないため、ファイルは開いていません．";

bool OpenOrSayWhere(const std::string& path, const std::string& notOpened, const std::string& title) {
  const auto say = [notOpened, title] { platform().MsgBox(notOpened, vbExclamation, title); };
  if (platform().OpenDocument(path, say)) return true;
  say();
  return false;
}

}  // namespace

std::string WrittenNotOpenedText(const std::string& path) {
  return path + " に出力しました．\r\n" + kNoProgram;
}

std::string TutorialNotOpenedText(const std::string& path) {
  return "チュートリアルは " + path + " にあります．\r\n" + kNoProgram;
}

bool OpenWrittenFile(const std::string& path, const std::string& title) {
  return OpenOrSayWhere(path, WrittenNotOpenedText(path), title);
}

bool OpenTutorialDocument(const std::string& path) {
  return OpenOrSayWhere(path, TutorialNotOpenedText(path), "チュートリアル");
}

}  // namespace zel
