// The one rule of what a control character is: the codes below a blank and
// DEL. Key codes, pasted text, value lines of data files and texts written
// into drawings all go by it.
#pragma once

namespace zel {

constexpr bool IsControlCode(char32_t c) { return c < 0x20 || c == 0x7F; }

// The same for a byte of UTF-8 or CP932 text: no byte of a multi-byte
// character is below 0x40, so a control byte is always a control character.
constexpr bool IsControlByte(char c) { return IsControlCode(static_cast<unsigned char>(c)); }

// Key codes of the classic key-press handlers.
enum KeyCode : int {
  kKeyCtrlC = 3,
  kKeyBack = 8,
  kKeyEnter = 13,
  kKeyCtrlV = 22,
  kKeyCtrlX = 24,
  kKeyCtrlY = 25,
  kKeyCtrlZ = 26,
};

}  // namespace zel
