// What the tension spring's settings file alone is tried with: the folders
// of a first start. What it does as every spring's settings file does:
// tests/spring/kinds/settings_test.cpp.
#include <gtest/gtest.h>

#include "common/program_state.h"
#include "spring/tension/files/tension_settings.h"

namespace zel {
namespace {

TEST(TensionSettings, TheStartFoldersAreTheWorkFoldersSample) {
  ProgramState st;
  st.StartUp.WorkPath = "/work/";
  TensionSettings settings;
  settings.SetStartFolders(st);
  EXPECT_EQ(settings.DataFolder, "/work/Sample");
  EXPECT_EQ(settings.CsvFolder, "/work/Sample");
  EXPECT_EQ(settings.DxfFolder, "/work/Sample");
  EXPECT_EQ(st.Report.ReportSettings.PdfFolder, "/work/Sample");
}

}  // namespace
}  // namespace zel
