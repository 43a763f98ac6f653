// Every character CP932 holds, as the suite writes it, and those it writes
// as the bytes of another: for tests that hold for every text rather than a
// few chosen ones.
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

// The characters CP932 writes as the bytes of another character, which is
// what those bytes read back as ("〜" as "～", "¥" as a backslash): CP932
// holds none of them.
struct Cp932LookAlike {
  std::string utf8;
  std::string readBack;
  char32_t code;
};
inline const std::vector<Cp932LookAlike> kCp932LookAlikes = {
    {"〜", "～", 0x301C}, {"−", "－", 0x2212}, {"¥", "\\", 0x00A5}, {"‖", "∥", 0x2016}, {"—", "―", 0x2014},
    {"¢", "￠", 0x00A2}, {"£", "￡", 0x00A3}, {"¬", "￢", 0x00AC}, {"‾", "~", 0x203E},
};
// All of them in one text.
inline constexpr const char* kCp932LookAlikeText = "〜−¥‖—¢£¬‾";

}  // namespace zel
