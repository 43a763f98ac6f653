// Expected file content in tests: lines joined with CR LF, each line ended.
#pragma once

#include <string>
#include <vector>

namespace zel {

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace zel
