/*
 * Builds the warning about texts that lose characters in a CP932 file. UnheldTextsMessage runs the
 * texts through Cp932Loses, collects the affected ones in one group per kind, and then writes a
 * paragraph per group. SayUnheldTexts shows the result and stays silent when it is empty.
 */
#include "common/unheld_texts.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {

const char* KindWord(TextKind kind) {
  switch (kind) {
    case TextKind::Name: return "名称";
    case TextKind::Title: return "タイトル";
    case TextKind::Comment: return "コメント";
    case TextKind::Path: return "パス";
    case TextKind::Item: return "項目";
    case TextKind::Drawing: return "作図データ";
  }
  // Reached only by a value outside the enumeration, since the switch returns for each enumerator.
  return "名称";
}

// A character that shows nothing by itself (a control, a blank, a joiner, a
// combining mark, a variation selector) as its code, so that the message
// names something the user can see.
std::string Shown(const std::string& c) {
  const char32_t code = CodePoint(c);
  const bool invisible = (code >= 0x80 && code <= 0xA0) || code == 0xAD || (code >= 0x300 && code <= 0x36F) ||
                         (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
                         (code >= 0x205F && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) ||
                         code == 0xFEFF || (code >= 0xE0000 && code <= 0xE01EF);
  if (!invisible) return c;
  char buf[16];
  // At least four digits, more where the code needs them: a no-break space reads "U+00A0", a
  // variation selector "U+E0100".
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(code));
  return buf;
}

}  // namespace

std::vector<KeptText> TextsOfKind(TextKind kind, const std::vector<std::string>& texts) {
  std::vector<KeptText> kept;
  kept.reserve(texts.size());
  for (const std::string& text : texts) kept.push_back({kind, text});
  return kept;
}

std::string UnheldTextsMessage(const std::vector<KeptText>& texts) {
  struct Group {
    TextKind kind;
    std::vector<std::string> lost;
    // Views into the caller's `texts`, which outlives the groups, so no text is copied.
    std::vector<std::string_view> texts;
  };
  std::vector<Group> groups;
  for (const KeptText& text : texts) {
    // Cp932Keeps, told by the one encoding that also gives the characters
    // lost.
    bool malformed = false;
    const std::vector<std::string> lost = Cp932Loses(text.Text, &malformed);
    // Malformed bytes alone are enough to list a text, so a group may have texts but no lost
    // characters.
    if (lost.empty() && !malformed) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.kind == text.Kind; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{text.Kind, {}, {}});
    // Duplicates are dropped within a kind only: a text used both as a name and as a comment
    // appears in both paragraphs.
    if (std::find(group->texts.begin(), group->texts.end(), text.Text) != group->texts.end()) continue;
    group->texts.push_back(text.Text);
    for (const std::string& c : lost) {
      if (std::find(group->lost.begin(), group->lost.end(), c) == group->lost.end()) group->lost.push_back(c);
    }
  }
  std::string message;
  for (const Group& group : groups) {
    // A blank line separates the paragraphs; the first one gets none in front.
    if (!message.empty()) message += "\r\n\r\n";
    std::string lost;
    for (const std::string& c : group.lost) lost += "「" + Shown(c) + "」";
    message += std::string("次の") + KindWord(group.kind) + "には保存できない文字" + lost + "があり，「?」として保存しました．";
    for (std::string_view text : group.texts) message.append("\r\n").append(text);
  }
  return message;
}

void SayUnheldTexts(const std::vector<KeptText>& texts, const std::string& title) {
  const std::string message = UnheldTextsMessage(texts);
  if (!message.empty()) platform().MsgBox(message, vbExclamation, title);
}

}  // namespace zel
