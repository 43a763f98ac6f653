// Where the shipped files of data/ lie in the source tree, which the tests
// and the tutorials' tool copy into their scratch program folders. The build
// gives the one source folder (ZEL_SOURCE_DIR).
#pragma once

#include <string>

namespace zel::testing_paths {

// The source tree's root, ending in "/".
inline std::string SourceRoot() { return std::string(ZEL_SOURCE_DIR) + "/"; }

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
