// The one rule of what a control character is: the codes below a blank and
// DEL. Key codes, pasted text, value lines of data files and texts written
// into drawings all go by it.
#pragma once

namespace zel {

constexpr bool IsControlCode(char32_t c) { return c < 0x20 || c == 0x7F; }

// The same for a byte of UTF-8 or CP932 text: no byte of a multi-byte
// character is below 0x40, so a control byte is always a control character.
constexpr bool IsControlByte(char c) { return IsControlCode(static_cast<unsigned char>(c)); }

}  // namespace zel
