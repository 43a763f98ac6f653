// The chain data file: both layouts round trip, a file of another
// calculator is refused and a file whose fixed list index lies outside its
// list is not taken, a chain or tensioning row the tables lack is taken as
// no selection with a message, and a file ending after its inputs keeps the
// title and comment.
#include <gtest/gtest.h>

#include "chain/files/chain_data_file.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

void WriteCrlfLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteCp932Text(path, Lines(lines));
}

ChainInputs Sample() {
  return ChainInputs{0, 1, "7.5", "1500", 6, 1, "1.2", 3, 17, "400", "-0", 2, 5};
}

struct Fixture {
  TempFolder folder;
  ScopedFakePlatform fake;
  ReportSettingsRecord report;
  ChainDataFile file{report};
  ChainInputs shown = Sample();
  ChainInputs applied;
  int applies = 0;
  Fixture() {
    file.Inputs = [this] { return shown; };
    file.Sizes = [] { return ChainListSizes{14, 9}; };
    file.Apply = [this](const ChainInputs& in) {
      applied = in;
      ++applies;
    };
    report.Title = "題";
    report.Comment = "一行目\r\n二行目";
  }
  std::vector<std::string> Lines(const std::string& name) { return *ReadTextLines(folder.path() + name); }
};

}  // namespace

TEST(ChainDataFile, BothLayoutsRoundTrip) {
  for (const std::string ext : {".Z8CH", ".CH1", ".ch1"}) {
    Fixture f;
    std::string name = "drive" + ext;
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
    const auto lines = f.Lines(name);
    const bool previous = ext != ".Z8CH";
    ASSERT_EQ(lines.size(), (previous ? 16u : 21u) + 3) << ext;  // title and two comment lines
    EXPECT_EQ(lines[0], "Korvanaゼルヴァ・チェーンの計算");
    EXPECT_EQ(lines[1], "Z8CH");
    EXPECT_EQ(lines[2], "Ver8");
    EXPECT_EQ(lines[3], " 0");
    EXPECT_EQ(lines[5], "7.5");
    EXPECT_EQ(lines[12], "400");
    EXPECT_EQ(lines[15], " 5");
    EXPECT_EQ(lines[16], previous ? "題" : "0");
    f.report.Title.clear();
    f.report.Comment.clear();
    std::string comment;
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, comment)) << ext;
    EXPECT_EQ(comment, "Ver8");
    EXPECT_EQ(f.applied, Sample());
    EXPECT_EQ(f.report.Title, "題");
    EXPECT_EQ(f.report.Comment, "一行目\r\n二行目");
  }
}

// A drive kept without its tension says so on the first reserved line, so
// that its read leaves it untensioned; an earlier file's 0 says nothing and
// is tensioned again, the previous layout has no place for it, and any
// other value there is named.
TEST(ChainDataFile, TheFirstReservedLineSaysADriveKeptWithoutItsTension) {
  for (const std::string ext : {".Z8CH", ".CH1"}) {
    Fixture f;
    f.shown.Untensioned = true;
    std::string name = "loose" + ext, comment;
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
    const auto lines = f.Lines(name);
    const bool previous = ext == ".CH1";
    EXPECT_EQ(lines[16], previous ? "題" : "1");
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, comment));
    EXPECT_EQ(f.applied.Untensioned, !previous) << ext;
  }
  Fixture f;
  std::string name = "drive.Z8CH", comment;
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  auto lines = f.Lines(name);
  EXPECT_EQ(lines[16], "0");
  for (const std::string value : {"2", "-1", "x"}) {
    lines[16] = value;
    WriteCrlfLines(f.folder.path() + name, lines);
    EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), name, comment)) << value;
    EXPECT_EQ(f.fake->LastMessage().prompt.rfind("データ読込に失敗しました．\r\nデータファイル（drive.Z8CH）の17行目", 0), 0u)
        << f.fake->LastMessage().prompt;
  }
  EXPECT_EQ(f.applies, 0);
}

TEST(ChainDataFile, DamagedAndForeignFilesChangeNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> body;  // lines 4 on
  } cases[] = {
      {"T2 beyond ten times T1", {" 0", " 0", "1", "1", " 0", " 0", "1", " 0", " 100", "1", "1", " 0", " 0"}},
      {"index below -1", {"-2", " 0", "1", "1", " 0", " 0", "1", " 0", " 0", "1", "1", " 0", " 0"}},
      {"chain index beyond 16 bits", {" 0", " 0", "1", "1", " 0", " 0", "1", " 32768", " 0", "1", "1", " 0", " 0"}},
      {"index not a number", {"x", " 0", "1", "1", " 0", " 0", "1", " 0", " 0", "1", "1", " 0", " 0"}},
      {"ends inside the inputs", {" 0", " 0", "1"}},
      {"ends before the five lines", {" 0", " 0", "1", "1", " 0", " 0", "1", " 0", " 0", "1", "1", " 0", " 0", "0"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::vector<std::string> lines{"Korvanaゼルヴァ・チェーンの計算", "Z8CH", "Ver8"};
    lines.insert(lines.end(), c.body.begin(), c.body.end());
    WriteCrlfLines(f.folder.path() + "bad.Z8CH", lines);
    std::string name = "bad.Z8CH", comment;
    EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), name, comment)) << c.what;
    EXPECT_EQ(name, "bad.Z8CH") << c.what;  // the chain's own file, not read whole
    EXPECT_EQ(f.applies, 0) << c.what;
    EXPECT_EQ(f.report.Title, "題") << c.what;
    ASSERT_EQ(f.fake->messages.size(), 1u) << c.what;
    // The message names the line it could not read.
    EXPECT_EQ(f.fake->messages[0].prompt.rfind("データ読込に失敗しました．\r\nデータファイル（bad.Z8CH）の", 0), 0u)
        << c.what << ": " << f.fake->messages[0].prompt;
  }
  // A shaft data file is another calculator's.
  Fixture f;
  WriteCrlfLines(f.folder.path() + "shaft.Z8CH", {"Korvanaゼルヴァ・軸の応力計算", "Z8JK", "Ver8", "0", "2"});
  std::string name = "shaft.Z8CH", comment;
  EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), name, comment));
  EXPECT_EQ(name, "");
  EXPECT_EQ(f.applies, 0);
  EXPECT_EQ(f.fake->LastMessage().prompt, "選択したファイルはチェーンの計算のデータではありません。");
}

// A chain or tensioning row the tables at hand lack (a file made with longer
// tables) is taken as no selection, the rest of the file as it stands, and
// the read says which rows and what was chosen.
TEST(ChainDataFile, RowsTheTablesLackAreTakenAsNoSelection) {
  const std::string chain = "データのチェーン（番号 15）がチェーンデータファイル（CHAIN.CSV）にありません．チェーンを未選択にしました．";
  const std::string tension =
      "データの張りタイプ（番号 21）がチェーンデータファイル（CHAIN_T.CSV）にありません．張りタイプを未選択にしました．";
  const struct {
    int yobi, tension;
    std::string message;
  } cases[] = {
      {14, 5, chain},
      {3, 20, tension},
      {14, 20, chain + "\r\n" + tension},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.shown.Yobi = c.yobi;
    f.shown.Tension = c.tension;
    std::string name = "long.Z8CH", comment;
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, comment)) << c.message;
    ChainInputs expected = Sample();
    expected.Yobi = c.yobi == 14 ? -1 : c.yobi;
    expected.Tension = c.tension == 20 ? -1 : c.tension;
    EXPECT_EQ(f.applied, expected) << c.message;
    ASSERT_EQ(f.fake->messages.size(), 1u) << c.message;
    EXPECT_EQ(f.fake->LastMessage().prompt, c.message);
    EXPECT_EQ(f.fake->LastMessage().title, "既存データ読込");
    // A memory slot of the same file says it again only after a read that
    // had all its rows.
    auto slot = f.file.Access().Prepare(f.folder.path(), name);
    ASSERT_TRUE(slot);
    slot->Commit();
    EXPECT_EQ(f.fake->messages.size(), 1u);
    f.shown = Sample();
    std::string plain = "plain.Z8CH";
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), plain, "Ver8"));
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), plain, comment));
    slot = f.file.Access().Prepare(f.folder.path(), name);
    ASSERT_TRUE(slot);
    slot->Commit();
    EXPECT_EQ(f.fake->messages.size(), 2u);
    EXPECT_EQ(f.applied, expected);
  }
}

TEST(ChainDataFile, FileEndingAfterItsInputsKeepsTitleAndComment) {
  for (const bool previous : {false, true}) {
    Fixture f;
    std::vector<std::string> lines{"Korvanaゼルヴァ・チェーンの計算", "Z8CH", "memo",
                                   "-1", "-1", "", "", "-1", "-1", "", "-1", " 0", "", "", "-1", "-1"};
    if (!previous) lines.insert(lines.end(), 5, "0");
    const std::string name0 = previous ? "short.CH1" : "short.Z8CH";
    WriteCrlfLines(f.folder.path() + name0, lines);
    std::string name = name0, comment;
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, comment)) << previous;
    EXPECT_EQ(comment, "memo");
    EXPECT_EQ(f.applied.T2, 0);
    EXPECT_EQ(f.applied.Kikai, -1);
    EXPECT_EQ(f.report.Title, "題");
    EXPECT_EQ(f.report.Comment, "一行目\r\n二行目");
  }
}

TEST(ChainDataFile, IndexesFitTheirLists) {
  const ChainListSizes sizes{14, 3};
  EXPECT_TRUE(IndexesFit(Sample(), {14, 9}));
  ChainInputs in = Sample();
  in.T1 = 55;  // 66 teeth: T2 up to 660 teeth, 595 entries
  in.T2 = 594;
  EXPECT_TRUE(IndexesFit(in, sizes));
  in.T2 = 595;
  EXPECT_FALSE(IndexesFit(in, sizes));
  in = Sample();
  in.Tension = 7;
  EXPECT_TRUE(IndexesFit(in, sizes));
  in.Tension = 8;
  EXPECT_FALSE(IndexesFit(in, sizes));
  EXPECT_EQ(DrivenTeethListSize(-1), 1);
}
