// Where the tests find what the source tree holds: the shipped files of
// data/ and the fixtures beside the tests. The build gives the one source
// folder; every path is formed from it here.
#pragma once

#include <string>

namespace zel::testing_paths {

// The source tree's root, ending in "/".
inline std::string SourceRoot() { return std::string(ZEL_SOURCE_DIR) + "/"; }

// A shipped file or folder: ShippedData("Template/Default.ZSJ").
inline std::string ShippedData(const std::string& relative = "") {
  return SourceRoot() + "data/" + relative;
}

// A fixture of the tests: Fixture("report/fixtures/shaft/ZEL8DATA.TMP").
inline std::string Fixture(const std::string& relative) { return SourceRoot() + "tests/" + relative; }

}  // namespace zel::testing_paths
