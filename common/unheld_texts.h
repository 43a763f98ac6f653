// The texts a CP932 file could not keep whole. A file written for others
// (a data file, a CSV output) holds "?" for a character CP932 has not; every
// writer of such a file names the texts it changed so in one message, as
// the data file's save and the CSV outputs do, each text by what it is to
// the user (a name, a title, a comment, a path) and with the characters it
// lost.
#pragma once

#include <string>
#include <vector>

namespace zel {

// What a text a file keeps is to the user, as the message calls it.
enum class TextKind {
  Name,     // 名称: a material, a part, a layer, a curve
  Title,    // タイトル: the report title, a calculation or drive title
  Comment,  // コメント: a line of a comment
  Path,     // パス: a file's folder and name
  Item,     // 項目: an item of a CSV output
  Drawing,  // 作図データ: a text drawn by the drawing file a CAD adapter reads
};

struct KeptText {
  TextKind Kind;
  std::string Text;
};

// Each of `texts` as a text of `kind`.
std::vector<KeptText> TextsOfKind(TextKind kind, const std::vector<std::string>& texts);

// The message naming those of `texts` that a CP932 file cannot keep whole
// (Cp932Keeps), which it therefore holds with "?" for such characters: per
// kind, in the order the kinds first come, a sentence with the characters
// lost and the texts, each once; empty when CP932 keeps them all.
std::string UnheldTextsMessage(const std::vector<KeptText>& texts);
// Shows that message, when there is one, under `title`.
void SayUnheldTexts(const std::vector<KeptText>& texts, const std::string& title);

}  // namespace zel
