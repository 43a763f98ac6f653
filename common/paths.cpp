#include "common/paths.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace zel {

std::string GetLongPath(const std::string& path) {
  if (path.empty()) return {};
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return {};
  std::string result = resolved;
  std::free(resolved);
  return result;
}

std::string StripExtension(std::string& name) {
  // Byte offsets of the characters, so that counting is by character.
  std::vector<size_t> starts;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  const size_t n = starts.size();
  if (n >= 6 && name[starts[n - 5]] == '.') {
    name.resize(starts[n - 5]);
  } else if (n >= 5 && name[starts[n - 4]] == '.') {
    name.resize(starts[n - 4]);
  }
  return name;
}

}  // namespace zel
