// Opening a file that is there, with the desktop's program for its type: a
// file an output has just written, or a tutorial. The file is there whether
// or not the desktop has such a program (no xdg-open, no program for the
// type, as on a fresh system without a browser), so a failed opening is not
// the output's failure: the user is told where the file is. Every output
// that opens what it wrote goes through here, the drawing adapter's DXF
// included, and so do the launcher's and the calculators' tutorials.
#pragma once

#include <string>

namespace zel {

// path & " に出力しました．" CR LF "このファイルを開くプログラムが見つからないため、ファイルは開いていません．"
std::string WrittenNotOpenedText(const std::string& path);
// "チュートリアルは " & path & " にあります．" CR LF and the same second line.
std::string TutorialNotOpenedText(const std::string& path);

// Opens `path` with the desktop's program. When that fails, shows
// WrittenNotOpenedText under `title` (exclamation icon) and returns false.
// A desktop that gives its answer only after a while is not waited for: the
// message then comes when the answer does (true is returned meanwhile).
bool OpenWrittenFile(const std::string& path, const std::string& title);

// A tutorial document (the launcher's start page, a calculator's PDF),
// opened as OpenWrittenFile opens a file, with TutorialNotOpenedText under
// "チュートリアル" when it does not open.
bool OpenTutorialDocument(const std::string& path);

}  // namespace zel
