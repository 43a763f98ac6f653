// Where the tests find what the source tree holds: the shipped files of
// data/ (window_rig/shipped_data.h) and the fixtures beside the tests.
#pragma once

#include <string>

#include "window_rig/shipped_data.h"

namespace zel::testing_paths {

// A fixture of the tests: Fixture("report/fixtures/shaft/ZEL8DATA.TMP").
inline std::string Fixture(const std::string& relative) { return SourceRoot() + "tests/" + relative; }

}  // namespace zel::testing_paths
