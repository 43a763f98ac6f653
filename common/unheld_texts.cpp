#include "common/unheld_texts.h"

#include <algorithm>
#include <string_view>

#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::string UnheldTextsMessage(const std::vector<std::string>& texts) {
  std::string names;
  std::vector<std::string_view> named;
  for (const std::string& text : texts) {
    if (Cp932Holds(text) || std::find(named.begin(), named.end(), text) != named.end()) continue;
    named.push_back(text);
    names += "\r\n" + text;
  }
  if (names.empty()) return {};
  return "次の名称には保存できない文字があり，「?」として保存しました．" + names;
}

void SayUnheldTexts(const std::vector<std::string>& texts, const std::string& title) {
  const std::string message = UnheldTextsMessage(texts);
  if (!message.empty()) platform().MsgBox(message, vbExclamation, title);
}

}  // namespace zel
