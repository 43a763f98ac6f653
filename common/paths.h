// Path routines for command-line arguments and offered output names.
#pragma once

#include <string>

namespace zel {

// The full, resolved form of an existing path; an empty text when the path
// does not exist.
std::string GetLongPath(const std::string& path);

// Removes a three- or four-letter extension with its dot ("data.Z8JK" →
// "data", "a.txt" → "a"); other names are left unchanged. Changes the
// caller's variable and returns the new value.
std::string StripExtension(std::string& name);

}  // namespace zel
