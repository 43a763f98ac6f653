// Every character CP932 holds, as the suite writes it: for tests that hold
// for every text rather than a few chosen ones.
#pragma once

#include <string>
#include <vector>

#include "common/textio.h"

namespace zel {

struct Cp932Char {
  std::string bytes;  // CP932, in the form Utf8ToCp932 gives
  std::string utf8;
};

// The printable single bytes and every two-byte character, less the
// characters CP932 has twice (the suite writes the other form).
inline std::vector<Cp932Char> EveryCp932Character() {
  std::vector<Cp932Char> chars;
  auto take = [&](std::string bytes) {
    const std::string utf8 = Cp932ToUtf8(bytes);
    if (utf8 != "?" && Utf8ToCp932(utf8) == bytes) chars.push_back({std::move(bytes), utf8});
  };
  for (int b = 0x20; b <= 0xDF; ++b) {
    if (b != 0x7F) take(std::string(1, static_cast<char>(b)));
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail != 0x7F) take({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  return chars;
}

}  // namespace zel
