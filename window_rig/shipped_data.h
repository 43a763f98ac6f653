// Where the shipped files of data/ lie in the source tree, which the tests
// and the tutorials' tool copy into their scratch program folders. The build
// gives the source and build folders to shipped_data.cpp alone
// (ZEL_SOURCE_DIR, ZEL_BINARY_DIR).
#pragma once

#include <string>

namespace zel::testing_paths {

// The source tree's root, ending in "/". Out of line: where GCC 12 sees the
// folder as a literal of known length joined into a path, it reports some
// of std::string's copies as out of bounds (-Warray-bounds), and only for
// some lengths, so that the warnings of a build hung on where its clone
// lies.
std::string SourceRoot();

// The build folder's root, ending in "/"; out of line for the same reason.
std::string BuildRoot();

// A shipped file or folder: ShippedData("Template/Default.ZSJ").
// Appended in place: GCC 12 takes the joined temporaries of `a + "x" + b`
// inlined from the precompiled headers for an out-of-bounds copy.
inline std::string ShippedData(const std::string& relative = "") {
  std::string path = SourceRoot();
  path += "data/";
  path += relative;
  return path;
}

}  // namespace zel::testing_paths
