// The shipped files brought into a per-user work folder: what is replaced,
// what is only added, and copies that their user can write.
#include "common/shipped_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"
#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, const std::string& utf8) {
  ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(utf8))) << path;
}

std::string Read(const std::string& path) { return ReadCp932Text(path); }

bool Has(const std::string& path, fs::perms p) { return (fs::status(path).permissions() & p) != fs::perms::none; }

// ---- shipped files -----------------------------------------------------------------------

class ShippedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    app = appDir.path();
    work = workDir.path();
    MakeFolder(app + "Default/");
  }
  void Put(const std::string& path, const std::string& text) { Write(path, text); }
  TempFolder appDir, workDir;
  std::string app, work;
};

// The launcher replaces the adapter and the page files at every start; a
// calculator started first only adds what the work folder lacks. Neither
// touches the user's registered cam curves.
TEST_F(ShippedFiles, RefreshFilesReplacedOrOnlyAddedButCamCurvesKept) {
  Put(app + "qyDraw", "new adapter");
  fs::permissions(app + "qyDraw", fs::perms::owner_all);
  Put(app + "CamCurve1.dat", "shipped curves");
  Put(app + "style.css", "new style");
  Put(app + "topimg1.gif", "picture");
  for (RefreshCopy refresh : {RefreshCopy::Replace, RefreshCopy::MissingOnly}) {
    const bool replace = refresh == RefreshCopy::Replace;
    SCOPED_TRACE(replace ? "replace" : "missing only");
    TempFolder folder;
    const std::string w = folder.path();
    Put(w + "QYDRAW", "old adapter");
    Put(w + "camcurve1.DAT", "user curves");
    Put(w + "style.css", "old style");
    ASSERT_TRUE(CopyShippedFiles(app, w, refresh));
    EXPECT_EQ(Read(w + "QYDRAW"), replace ? "new adapter" : "old adapter");
    EXPECT_EQ(Has(w + "QYDRAW", fs::perms::owner_exec), replace);
    EXPECT_FALSE(FileExists(w + "qyDraw"));
    EXPECT_EQ(Read(w + "style.css"), replace ? "new style" : "old style");
    EXPECT_EQ(Read(w + "topimg1.gif"), "picture");
    EXPECT_EQ(Read(w + "camcurve1.DAT"), "user curves");
    EXPECT_FALSE(FileExists(w + "CamCurve1.dat"));
    EXPECT_FALSE(FileExists(w + "QYDRAW.copying"));
  }
}

TEST_F(ShippedFiles, CamCurvesCopiedIntoAFolderWithoutThem) {
  Put(app + "CamCurve1.dat", "shipped curves");
  ASSERT_TRUE(CopyShippedFiles(app, work));
  EXPECT_EQ(Read(work + "CamCurve1.dat"), "shipped curves");
}

TEST_F(ShippedFiles, TablesTextsSamplesAndTemplatesOnlyWhenMissing) {
  Put(app + "Default/MAT_JIKU.CSV", "shipped jiku");
  Put(app + "Default/BELT.CSV", "shipped belt");
  Put(work + "mat_jiku.csv", "user jiku");
  Put(app + "JIKU_HTML_SET.TXT", "set");
  Put(app + "Memo.txt", "memo");
  Put(app + "notes.md", "not a text file of the pattern");
  Put(work + "jiku_html_set.txt", "user set");
  MakeFolder(app + "Sample/");
  MakeFolder(app + "Template/");
  Put(app + "Sample/a.Z8JK", "sample a");
  Put(app + "Sample/b.Z8JK", "sample b");
  Put(app + "Template/Default.ZSJ", "template");
  MakeFolder(work + "Sample/");
  Put(work + "Sample/a.Z8JK", "user a");

  ASSERT_TRUE(CopyShippedFiles(app, work));
  EXPECT_EQ(Read(work + "mat_jiku.csv"), "user jiku");
  EXPECT_FALSE(FileExists(work + "MAT_JIKU.CSV"));
  EXPECT_EQ(Read(work + "BELT.CSV"), "shipped belt");
  EXPECT_FALSE(FileExists(work + "CHAIN.CSV"));  // not shipped in this build: skipped
  EXPECT_EQ(Read(work + "jiku_html_set.txt"), "user set");
  EXPECT_EQ(Read(work + "Memo.txt"), "memo");
  EXPECT_FALSE(FileExists(work + "notes.md"));
  EXPECT_EQ(Read(work + "Sample/a.Z8JK"), "user a");
  EXPECT_EQ(Read(work + "Sample/b.Z8JK"), "sample b");
  EXPECT_EQ(Read(work + "Template/Default.ZSJ"), "template");
}

TEST_F(ShippedFiles, FolderWithMoreThanHundredFiles) {
  MakeFolder(app + "Sample/");
  for (int i = 0; i < 130; ++i) Put(app + "Sample/s" + std::to_string(i) + ".dat", "x");
  ASSERT_TRUE(CopyShippedFiles(app, work));
  EXPECT_EQ(ListFiles(work + "Sample/").size(), 130u);
}

TEST_F(ShippedFiles, SampleFolderThatCannotBeMadeFails) {
  Put(work + "Sample", "a file where the folder belongs");
  EXPECT_FALSE(CopyShippedFiles(app, work));
}

// The spring calculators' tables as data/Default/ ships them, one of them
// spelled in mixed case: both reach a work folder that lacks them, unchanged.
TEST_F(ShippedFiles, ShippedSpringTablesRestored) {
  for (const char* name : {"MAT_BANE.CSV", "Senkei_Bane.CSV"}) {
    fs::copy_file(testing_paths::ShippedData(std::string("Default/") + name), app + "Default/" + name);
  }
  ASSERT_TRUE(RestoreDataTables(app, work));
  for (const char* name : {"MAT_BANE.CSV", "Senkei_Bane.CSV"}) {
    const auto restored = FindFile(work, name);
    ASSERT_TRUE(restored) << name;
    EXPECT_EQ(ReadBytes(*restored), ReadBytes(app + "Default/" + name)) << name;
  }
}

TEST_F(ShippedFiles, RestoreTablesInsideTheProgramFolder) {
  Put(app + "Default/GD2_MAT.CSV", "shipped gd2");
  Put(app + "Default/KOUSA_A.CSV", "shipped kousa");
  Put(app + "KOUSA_A.CSV", "edited kousa");
  ASSERT_TRUE(RestoreDataTables(app, app));
  EXPECT_EQ(Read(app + "GD2_MAT.CSV"), "shipped gd2");
  EXPECT_EQ(Read(app + "KOUSA_A.CSV"), "edited kousa");
}

// An installation's files are read-only; the user's copies are not, and a
// program stays a program.
TEST_F(ShippedFiles, CopiesOfReadOnlyFilesCanBeWrittenByTheirUser) {
  MakeFolder(app + "Sample/");
  Put(app + "Default/MAT_JIKU.CSV", "shipped jiku");
  Put(app + "JIKU_HTML_SET.TXT", "set");
  Put(app + "Sample/a.Z8JK", "sample");
  Put(app + "qyDraw", "adapter");
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const char* f : {"Default/MAT_JIKU.CSV", "JIKU_HTML_SET.TXT", "Sample/a.Z8JK"}) {
    fs::permissions(app + f, readOnly);
  }
  fs::permissions(app + "qyDraw", readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  ASSERT_TRUE(CopyShippedFiles(app, work));
  for (const char* f : {"MAT_JIKU.CSV", "JIKU_HTML_SET.TXT", "Sample/a.Z8JK", "qyDraw"}) {
    EXPECT_TRUE(Has(work + f, fs::perms::owner_write)) << f;
    EXPECT_TRUE(Has(work + f, fs::perms::others_read)) << f;
    EXPECT_FALSE(Has(work + f, fs::perms::group_write | fs::perms::others_write)) << f;
  }
  EXPECT_TRUE(Has(work + "qyDraw", fs::perms::owner_exec));
  EXPECT_FALSE(Has(work + "MAT_JIKU.CSV", fs::perms::owner_exec));
}

}  // namespace
}  // namespace zel
