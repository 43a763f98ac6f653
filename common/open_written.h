// Opening a file that an output has just written, with the desktop's program
// for its type. The file is there whether or not the desktop has such a
// program (no xdg-open, no program for the type), so a failed opening is not
// the output's failure: the user is told where the file was written. Every
// output that opens what it wrote goes through here, the drawing adapter's
// DXF included.
#pragma once

#include <string>

namespace zel {

// path & " に出力しました．" CR LF "このファイルを開くプログラムが見つからないため、ファイルは開いていません．"
std::string WrittenNotOpenedText(const std::string& path);

// Opens `path` with the desktop's program. When that fails, shows
// WrittenNotOpenedText under `title` (exclamation icon) and returns false.
// A desktop that gives its answer only after a while is not waited for: the
// message then comes when the answer does (true is returned meanwhile).
bool OpenWrittenFile(const std::string& path, const std::string& title);

}  // namespace zel
