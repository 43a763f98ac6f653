// The linkage data file: its length and line order, a golden file that
// round-trips, texts that hold commas, the report lines at its end, and
// broken files that change nothing. Set ZEL_UPDATE_GOLDEN=1 to rewrite the
// golden file after a deliberate change.
#include "linkage/files/linkage_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "linkage/core/link_elements.h"
#include "tests/linkage/files/linkage_test_model.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::linkage {
namespace {

using testing::FourBarModel;

std::vector<std::string> Lines(const std::string& content) { return SplitLines(content); }

std::string Golden(const std::string& name) {
  return testing_paths::Fixture("linkage/files/golden/" + name);
}

LinkageFileLoad Parse(const std::vector<std::string>& lines, const LinkageModel& current,
                      const std::string& name = "a.Z8LK") {
  return ParseLinkageDataFile(lines, name, current);
}

TEST(LinkageDataFile, EmptyModelWith3192Lines) {
  const LinkageModel m = DefaultLinkageModel();
  const auto lines = Lines(ComposeLinkageDataFile(m, ControlTextsOf(m, 0), "title", "one line"));
  ASSERT_EQ(lines.size(), 3192u);
  EXPECT_EQ(lines[0], "Korvanaゼルヴァ・リンク機構の計算");
  EXPECT_EQ(lines[1], "Z8LK");
  EXPECT_EQ(lines[2], "Ver8");
  EXPECT_EQ(lines[5], "LINK00");
  EXPECT_EQ(lines[6], " 0 ");
  EXPECT_EQ(lines[101], "");  // the first base node box, nothing chosen
  EXPECT_EQ(lines[3190], "title");
  EXPECT_EQ(lines[3191], "one line");
}

TEST(LinkageDataFile, DisplayValuesInTheDataFileOrder) {
  LinkageModel m = DefaultLinkageModel();
  m.Display = {1, 0, 1, 0, 0, 1, 0, "10", "0", "1", "1"};  // trace, acceleration set
  const auto lines = Lines(ComposeLinkageDataFile(m, ControlTextsOf(m, 0), "", ""));
  // Lines 122..127: DrawMode, RunMode, trace, acceleration, node number, velocity.
  const std::vector<std::string> expected = {" 1 ", " 0 ", " 1 ", " 1 ", " 0 ", " 0 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 121, lines.begin() + 127), expected);
}

TEST(LinkageDataFile, GoldenFileRoundTrips) {
  const LinkageModel m = FourBarModel();
  const std::string content = ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "Four-bar, test",
                                                     "first line\r\n\"second\r\nthird, last");
  const std::string bytes = Utf8ToCp932(content);
  EXPECT_EQ(test::GoldenDifference(bytes, Golden("fourbar.Z8LK")), "");

  const auto load = Parse(Lines(Cp932ToUtf8(ReadBytes(Golden("fourbar.Z8LK")))),
                          DefaultLinkageModel());
  ASSERT_EQ(load.Status, DataFileStatus::Read);
  const LinkageFileRead& r = *load.Read;
  EXPECT_TRUE(r.Frame.HasReport);
  EXPECT_EQ(r.Frame.Title, "Four-bar, test");
  EXPECT_EQ(r.Frame.Comment, "first line\r\n\"second\r\nthird, last");
  EXPECT_EQ(r.Model.ShapeDxfFolder, m.ShapeDxfFolder);
  EXPECT_EQ(r.Model.ShapeDxfName, m.ShapeDxfName);
  EXPECT_EQ(r.Model.Layer(3).Name, "arm, left");
  EXPECT_EQ(r.Model.Layer(4).Name, "\"rocker");
  EXPECT_EQ(r.Model.Layer(3).R, 128);
  EXPECT_EQ(r.BaseNodes[0], 1);
  EXPECT_EQ(r.BaseNodes[2], 4);
  EXPECT_EQ(r.BaseNodes[5], 0);
  EXPECT_EQ(r.Model.DriveTitles[0], "crank, one turn");
  EXPECT_EQ(r.Model.Drives[0], m.Drives[0]);
  EXPECT_EQ(r.Model.Drives[1], m.Drives[1]);
  EXPECT_EQ(r.Model.Display.FontSize, "12");
  EXPECT_EQ(r.Model.Display.Delay, ".5");
  EXPECT_EQ(r.Model.Display.ShowVelocity, 1);
  ASSERT_EQ(r.Model.Nodes.size(), 4u);
  EXPECT_EQ(r.Model.Nodes[2].X, 35.5);
  EXPECT_EQ(r.Model.Nodes[1].Trace, 1);
  ASSERT_EQ(r.Model.Circles.size(), 1u);
  EXPECT_EQ(r.Model.Circles[0].Layer, "arm, left");
  EXPECT_EQ(r.Model.Arcs[0].SX, 5);
  EXPECT_EQ(r.Model.Arcs[0].EY, 5);
  EXPECT_EQ(r.Model.View.Left, -30);
  EXPECT_EQ(r.Model.ReleaseNode[1], 2);
  // Written again with the base nodes chosen, the file is the same.
  LinkageModel again = r.Model;
  for (int slot = 2; slot <= kElementSlots; ++slot)
    again.Layer(slot).MoveBaseNode = r.BaseNodes[slot - 2];
  EXPECT_TRUE(ComposeLinkageDataFile(again, ControlTextsOf(again, 4), r.Frame.Title,
                                     r.Frame.Comment) == content);
}

// A file of four elements read over a model of more: the elements past the
// file's count have no release of the model before, which more elements
// built from the shapes would otherwise show and save again.
TEST(LinkageDataFile, ReleasesPastTheFilesCountAreNone) {
  LinkageModel before = FourBarModel();
  before.ReleaseNode.fill(9);
  const auto load = Parse(Lines(Cp932ToUtf8(ReadBytes(Golden("fourbar.Z8LK")))), before);
  ASSERT_EQ(load.Status, DataFileStatus::Read);
  const LinkageModel& m = load.Read->Model;
  EXPECT_EQ(m.ReleaseNode[1], 2);
  EXPECT_EQ(m.ReleaseNode[0], 0);
  for (size_t e = 4; e < kMaxElements; ++e) EXPECT_EQ(m.ReleaseNode[e], 0) << e;
}

// A release line holds its box's text as the box held it: a node typed with
// a leading zero reads back as the node it names, as a blank or 0 reads as
// none; what the box cannot hold is refused by its line.
TEST(LinkageDataFile, AReleaseLineIsReadAsItsBoxHeldIt) {
  const LinkageModel m = FourBarModel();
  ControlTexts controls = ControlTextsOf(m, 4);
  const struct {
    const char* text;
    int node;  // -1: the file is refused
  } cases[] = {{"2", 2}, {"02", 2}, {"002", 2}, {"", 0}, {"0", 0}, {"00", 0},
               {"200", 200}, {"201", -1}, {"2.5", -1}, {"-1", -1}, {"1,5", -1}, {"abc", -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    controls.Release[1] = k.text;
    const auto load = Parse(Lines(ComposeLinkageDataFile(m, controls, "", "")), DefaultLinkageModel());
    if (k.node < 0) {
      EXPECT_EQ(load.Status, DataFileStatus::NotUnderstood);
      EXPECT_EQ(load.Fault.Line, 205);
      continue;
    }
    ASSERT_EQ(load.Status, DataFileStatus::Read);
    EXPECT_EQ(load.Read->Model.ReleaseNode[1], k.node);
  }
}

TEST(LinkageDataFile, NodeMovedByHandKeepsItsElement) {
  LinkageModel m = FourBarModel();
  LinkElements elements;
  auto pairs = std::make_unique<PairTable>();
  BuildLinkElements(m, elements, *pairs);
  const auto before = elements.Members;
  m.Nodes[2].X += 3;  // moved in its box after the import
  m.Nodes[2].Y -= 1;
  const auto load = Parse(Lines(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "", "")),
                          DefaultLinkageModel());
  ASSERT_TRUE(load.Read);
  LinkageModel read = load.Read->Model;
  LinkElements again;
  ASSERT_FALSE(BuildLinkElements(read, again, *pairs).NoElement);
  EXPECT_EQ(again.Members, before);
}

TEST(LinkageDataFile, FileEndingAfterTheDriveRowsKeepsTitleAndComment) {
  const LinkageModel m = FourBarModel();
  auto lines = Lines(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "t", "c"));
  lines.resize(lines.size() - 2);
  const auto load = Parse(lines, DefaultLinkageModel());
  ASSERT_EQ(load.Status, DataFileStatus::Read);
  EXPECT_FALSE(load.Read->Frame.HasReport);
  // A file named with the previous extension and any first line that
  // merely contains "リンク" reads the same.
  lines[0] = "古いリンクのデータ";
  EXPECT_EQ(Parse(lines, DefaultLinkageModel(), "old.lk1").Status, DataFileStatus::Read);
}

TEST(LinkageDataFile, BrokenFilesAreNotTaken) {
  const LinkageModel m = FourBarModel();
  const auto good = Lines(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "t", "c"));
  // Line numbers (1-based) in the golden model's file.
  const size_t lineCount = 132, pointCount = 139, nodeCount = 190, elementCount = 203;
  ASSERT_EQ(good[lineCount - 1], " 1 ");
  ASSERT_EQ(good[pointCount - 1], " 8 ");
  ASSERT_EQ(good[nodeCount - 1], " 4 ");
  ASSERT_EQ(good[elementCount - 1], " 4 ");
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
    DataFileStatus status;
  };
  const Case cases[] = {
      {"line 1 without the name", [](auto& l) { l[0] = "Korvanaゼルヴァ・軸"; },
       DataFileStatus::Refused},
      {"3001 lines", [&](auto& l) { l[lineCount - 1] = "3001"; }, DataFileStatus::NotUnderstood},
      {"201 nodes", [&](auto& l) { l[nodeCount - 1] = "201"; }, DataFileStatus::NotUnderstood},
      {"22 release entries", [&](auto& l) { l[elementCount - 1] = "22"; },
       DataFileStatus::NotUnderstood},
      {"a text where a number is due", [](auto& l) { l[6] = "red"; },
       DataFileStatus::NotUnderstood},
      {"a drive kind outside its list", [](auto& l) { l[l.size() - 3000 - 2 + 2] = "3"; },
       DataFileStatus::NotUnderstood},
      {"the end inside the drive rows", [](auto& l) { l.resize(l.size() - 3); },
       DataFileStatus::NotUnderstood},
      {"cut in the middle", [](auto& l) { l.resize(150); }, DataFileStatus::NotUnderstood},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = good;
    c.damage(lines);
    const auto load = Parse(lines, DefaultLinkageModel());
    EXPECT_EQ(load.Status, c.status);
    EXPECT_FALSE(load.Read);
  }
}

// The imported drawing's folder and name as the disk names them: the file
// keeps a folder "図〜" as CP932's "図～", which names no folder.
TEST(LinkageDataFile, TheDrawingsPathReadsBackAsTheFolderOnDisk) {
  TempFolder dir;
  const std::string folder = dir.path() + "図〜/";
  std::filesystem::create_directories(folder);
  WriteBytes(folder + "形状−1.dxf", "");
  LinkageModel m = FourBarModel();
  m.ShapeDxfFolder = folder;
  m.ShapeDxfName = "形状−1.dxf";
  ASSERT_TRUE(WriteLinkageDataFile(dir.path(), "a.Z8LK", m, ControlTextsOf(m, 4), "t", "c"));
  ASSERT_EQ(SplitLines(TextOfFileBytes(ReadBytes(dir.path() + "a.Z8LK")))[3], dir.path() + "図～/");
  const auto load = LoadLinkageDataFile(dir.path(), "a.Z8LK", DefaultLinkageModel());
  ASSERT_TRUE(load.Read);
  EXPECT_EQ(load.Read->Model.ShapeDxfFolder, folder);
  EXPECT_EQ(load.Read->Model.ShapeDxfName, "形状−1.dxf");
}

TEST(LinkageDataFile, WrittenWholeOrNotAtAll) {
  TempFolder dir;
  const LinkageModel m = FourBarModel();
  ASSERT_TRUE(WriteLinkageDataFile(dir.path(), "a.Z8LK", m, ControlTextsOf(m, 4), "t", "c"));
  const std::string before = ReadBytes(dir.path() + "a.Z8LK");
  EXPECT_FALSE(WriteLinkageDataFile(dir.path() + "missing/", "a.Z8LK", m, ControlTextsOf(m, 4),
                                    "t", "c"));
  const auto load = LoadLinkageDataFile(dir.path(), "a.Z8LK", DefaultLinkageModel());
  EXPECT_EQ(load.Status, DataFileStatus::Read);
  EXPECT_EQ(ReadBytes(dir.path() + "a.Z8LK"), before);
  EXPECT_EQ(LoadLinkageDataFile(dir.path(), "none.Z8LK", m).Status, DataFileStatus::Unreadable);
}

}  // namespace
}  // namespace zel::linkage
