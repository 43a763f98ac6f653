// Where the tests find what the source tree holds: the shipped files of
// data/ (window_rig/shipped_data.h) and the fixtures beside the tests; and
// where in the build folder they leave what a person may look at.
#pragma once

#include <string>

#include "window_rig/shipped_data.h"

namespace zel::testing_paths {

// A fixture of the tests: Fixture("report/fixtures/shaft/ZEL8DATA.TMP").
// Appended in place, as ShippedData is.
inline std::string Fixture(const std::string& relative) {
  std::string path = SourceRoot();
  path += "tests/";
  path += relative;
  return path;
}

// The reports, pages and pictures the tests keep to look at:
// ReportOutput("gear_metal_report.pdf"); ReportOutput() is the folder.
inline std::string ReportOutput(const std::string& name = "") {
  std::string path = BuildRoot();
  path += "tests/report_output/";
  path += name;
  return path;
}

// The shaft power calculator's report kept to look at.
inline std::string PowerOutput(const std::string& name = "") {
  std::string path = BuildRoot();
  path += "tests/power_output/";
  path += name;
  return path;
}

}  // namespace zel::testing_paths
