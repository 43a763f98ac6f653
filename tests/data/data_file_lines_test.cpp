// Every shipped sample read by its calculator with one line changed: a line
// that holds a number or a choice replaced by what no box or list could
// hold ("1,450" of a spreadsheet's thousands separator, full-width digits,
// a word, two points) is refused by name, and nothing is taken; a line that
// holds a text (a title, a name, a comment, a folder) takes any text. A
// line added to or lost from the values is named too, where the lines
// after it no longer fit their places. The text lines of each sample are
// counted here from the layouts the calculators write, not asked of the
// readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "belt/core/belt_kinds.h"
#include "belt/files/belt_data_file.h"
#include "cam/files/cam_data_file.h"
#include "cam/files/cam_profile.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "chain/files/chain_data_file.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gd2/core/gd2_table.h"
#include "gd2/files/gd2_data_file.h"
#include "gear/files/gear_data_file.h"
#include "linkage/files/linkage_data_file.h"
#include "platform/fake_platform.h"
#include "power/files/power_data_file.h"
#include "shaft/files/shaft_data_file.h"
#include "spring/compression/files/compression_data_file.h"
#include "spring/tension/files/tension_data_file.h"
#include "spring/torsion/files/torsion_data_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// What a read made of a file: whether it took the data, and the message the
// user was shown of a file it did not take.
struct Read {
  bool taken = false;
  std::string shown;
};

// Reads folder & name the way the calculator's open command does; `taken`
// is true only when the data reached the calculator.
using Reader = std::function<Read(const std::string& folder, std::string name)>;

Read Shown(bool taken, const FakePlatform& fake) {
  return {taken, fake.messages.empty() ? std::string() : fake.LastMessage().prompt};
}

// A reader whose window shows the failure: the message it shows.
Read Failed(bool taken, const std::string& name, const DataFileFault& fault) {
  return {taken, taken ? std::string() : ReadFailedText(name, fault)};
}

template <typename File, typename Data>
Read SpringRead(const std::string& folder, std::string name) {
  ScopedFakePlatform fake;
  Data data;
  ReportSettingsRecord report;
  File file(data, report);
  bool applied = false;
  file.AfterRead = [&applied] { applied = true; };
  std::string comment;
  file.ReadDataFile(folder, name, comment);
  return Shown(applied, *fake);
}

Reader ReaderOf(const std::string& ext) {
  if (ext == "Z8JK") {
    return [](const std::string& folder, std::string name) {
      ScopedFakePlatform fake;
      ShaftModel model;
      ReportSettingsRecord report;
      ShaftDataFile file(model, report);
      bool applied = false;
      file.AfterRead = [&applied] { applied = true; };
      std::string comment;
      const bool read = file.ReadDataFile(folder, name, comment);
      return Shown(read && applied, *fake);
    };
  }
  if (ext == "Z8S1") return SpringRead<CompressionDataFile, CompressionSpringData>;
  if (ext == "Z8S2") return SpringRead<TensionDataFile, TensionSpringData>;
  if (ext == "Z8S3") return SpringRead<TorsionDataFile, TorsionSpringData>;
  if (ext == "Z8LK") {
    return [](const std::string& folder, std::string name) {
      const auto load = linkage::LoadLinkageDataFile(folder, name, linkage::LinkageModel{});
      return Failed(load.Read.has_value(), name, load.Fault);
    };
  }
  if (ext == "Z8GR") {
    return [](const std::string& folder, std::string name) {
      ScopedFakePlatform fake;
      ReportSettingsRecord report;
      GearDataFile file(report);
      bool applied = false;
      file.Apply = [&applied](const GearInputs&) { applied = true; };
      std::string comment;
      file.ReadDataFile(folder, name, comment);
      return Shown(applied, *fake);
    };
  }
  if (ext == "Z8CH") {
    return [](const std::string& folder, std::string name) {
      ScopedFakePlatform fake;
      ReportSettingsRecord report;
      ChainDataFile file(report);
      file.Sizes = [] { return ChainListSizes{30, 10}; };
      bool applied = false;
      file.Apply = [&applied](const ChainInputs&) { applied = true; };
      std::string comment;
      file.ReadDataFile(folder, name, comment);
      return Shown(applied, *fake);
    };
  }
  if (ext == "Z8BL") {
    return [](const std::string& folder, std::string name) {
      ScopedFakePlatform fake;
      ReportSettingsRecord report;
      BeltDataFile file(report);
      file.KindCount = [] { return kStoredFlatBelt; };
      bool applied = false;
      file.Unpack = [&applied](const BeltRecord&) { applied = true; };
      std::string comment;
      file.ReadDataFile(folder, name, comment);
      return Shown(applied, *fake);
    };
  }
  if (ext == "Z8GD") {
    return [](const std::string& folder, std::string name) {
      const auto load = gd2::LoadGd2DataFile(folder, name);
      return Failed(load.Frame.has_value(), name, load.Fault);
    };
  }
  if (ext == "Z8PW") {
    return [](const std::string& folder, std::string name) {
      ScopedFakePlatform fake;
      ReportSettingsRecord report;
      power::PowerDataFile file(report);
      bool applied = false;
      file.Apply = [&applied](const power::PowerData&) { applied = true; };
      std::string memo;
      file.ReadDataFile(folder, name, memo);
      return Shown(applied, *fake);
    };
  }
  if (ext == "Z8CC") {
    return [](const std::string& folder, std::string name) {
      const auto load = cam_curve::LoadCamCurveDataFile(folder, name);
      return Failed(load.Status == DataFileStatus::Read, name, load.Fault);
    };
  }
  for (const cam::CamProgram program : cam::AllCamPrograms()) {
    const cam::CamProgramProfile& profile = cam::CamProfile(program);
    if (ext != profile.KindTag) continue;
    return [&profile](const std::string& folder, std::string name) {
      const cam::CamFileContent content = cam::ReadCamDataFile(profile, folder, name, cam::CamData{});
      return Failed(content.Status == cam::CamReadStatus::Read, name, content.Fault);
    };
  }
  return {};
}

// ---- the text lines of each layout (line numbers from 1) ----

struct Layout {
  int titleLine = 0;        // the report title: the body is line 4 up to the line before it
  std::set<int> textLines;  // lines of the body that hold a text
  // Lines of the body that hold a whole number or a choice of a list, and
  // whether -1 is one of the values the place holds (a list whose entries
  // include none chosen, a number that may be negative).
  std::map<int, bool> wholeLines = {};
};

int Whole(const std::vector<std::string>& lines, int line) {
  return static_cast<int>(Val(lines[static_cast<size_t>(line - 1)]));
}

// The linkage's model lines (Part of the linkage data file's layout): the
// drawing's folder and name, 24 layers of a name and three colour parts, 20
// base nodes, 6 display switches and 4 display texts, the four shape lists
// (each a count, then per shape its layer's name, its layer number and its
// coordinates), the view, the nodes, the releases, 50 drive titles and 500
// drive rows of six values.
Layout LinkageLayout(const std::vector<std::string>& lines) {
  Layout l;
  int at = 4;
  l.textLines = {at, at + 1};
  at += 2;
  // Each colour part 0 to 255.
  for (int layer = 0; layer < 24; ++layer, at += 4) {
    l.textLines.insert(at);
    for (int part = 1; part <= 3; ++part) l.wholeLines[at + part] = false;
  }
  // The base nodes (a node or blank), the display's option and check values.
  for (int i = 0; i < 20 + 6; ++i) l.wholeLines[at++] = false;
  at += 4;
  for (const int values : {4, 2, 6, 3}) {
    const int count = Whole(lines, at);
    l.wholeLines[at++] = false;
    for (int s = 0; s < count; ++s, at += 2 + values) {
      l.textLines.insert(at);
      l.wholeLines[at + 1] = false;  // the layer's slot
    }
  }
  at += 3;
  const int nodes = Whole(lines, at);
  l.wholeLines[at++] = false;
  for (int n = 0; n < nodes; ++n, at += 3) l.wholeLines[at + 2] = false;  // the trace flag
  const int releases = Whole(lines, at);
  for (int r = 0; r <= releases; ++r) l.wholeLines[at++] = false;  // the count, the release nodes
  for (int t = 0; t < 50; ++t) l.textLines.insert(at++);
  // A row's two nodes and two steps are any whole numbers its boxes take;
  // its drive kind is one of three.
  for (int r = 0; r < 500; ++r, at += 6) {
    for (const int k : {0, 1, 3, 4}) l.wholeLines[at + k] = true;
    l.wholeLines[at + 2] = false;
  }
  l.titleLine = at;
  return l;
}

// The GD² body: the calculation title, then 20 rows of 14 cells, the name
// and the material of a row texts.
Layout Gd2Layout() {
  Layout l{5 + gd2::kRows * gd2::kCells, {4}};
  for (int r = 0; r < gd2::kRows; ++r) {
    l.textLines.insert(5 + r * gd2::kCells + gd2::kCellName);
    l.textLines.insert(5 + r * gd2::kCells + gd2::kCellMaterial);
    l.wholeLines[5 + r * gd2::kCells + gd2::kCellType] = false;  // a shape of the list, or blank
  }
  return l;
}

// The shaft body: unit system and node count, 12 lines a node (its support a
// choice), the material name, three material boxes, the self weight and
// gravity, then the "V5_DATA" block: the nodes' E, the symbol, three
// strengths, the accuracy, its text and the division; five reserved lines.
Layout ShaftLayout(const std::vector<std::string>& lines) {
  const int nodes = Whole(lines, 5);
  const int material = 6 + 12 * nodes;
  const int symbol = material + 7 + nodes;
  Layout l{symbol + 4 + 3 + 5, {material, symbol, symbol + 5}};
  // The unit system, the node count, each node's support, the self-weight
  // switch, the accuracy choice and the subdivision.
  for (const int line : {4, 5, material + 4, symbol + 4, symbol + 6}) l.wholeLines[line] = false;
  for (int n = 0; n < nodes; ++n) l.wholeLines[7 + 12 * n] = false;
  return l;
}

// The power body: the calculation title, the two switches, 13 rows of a name
// and three boxes, the four control boxes, five reserved lines.
Layout PowerLayout() {
  Layout l{4 + 3 + 13 * 4 + 4 + 5, {4}, {{5, false}, {6, false}}};
  for (int r = 0; r < 13; ++r) l.textLines.insert(7 + 4 * r);
  return l;
}

// The free cam curve editor: 20 records of a quoted name, six breakpoints
// and a quoted comment.
Layout CamCurveLayout() {
  Layout l{4 + 20 * 8, {}};
  for (int r = 0; r < 20; ++r) {
    l.textLines.insert(4 + 8 * r);
    l.textLines.insert(11 + 8 * r);
  }
  return l;
}

// The other calculators' bodies hold numbers and empty boxes alone: the
// title, a text in every sample, is their first line that holds a text.
Layout NumbersOnlyLayout(const std::vector<std::string>& lines) {
  int line = 4;
  for (; line <= static_cast<int>(lines.size()); ++line) {
    const std::string t = TrimBlanks(lines[static_cast<size_t>(line - 1)]);
    if (!t.empty() && !ParseNumberText(t)) break;
  }
  return {line, {}};
}

// The gear: the two material rows (from 1) and the nine lists, each of which
// always shows one of its entries.
Layout GearLayout(const std::vector<std::string>& lines) {
  Layout l = NumbersOnlyLayout(lines);
  for (int line = 14; line <= 22; ++line) l.wholeLines[line] = false;
  for (const int line : {25, 26}) l.wholeLines[line] = false;
  return l;
}

// The chain: eight lists, each of which may have nothing chosen.
Layout ChainLayout(const std::vector<std::string>& lines) {
  Layout l = NumbersOnlyLayout(lines);
  for (const int line : {4, 5, 8, 9, 11, 12, 15, 16}) l.wholeLines[line] = true;
  return l;
}

// The belt: the kind list (none chosen is one of its entries), the nineteen
// turning directions and the move tab.
Layout BeltLayout(const std::vector<std::string>& lines) {
  Layout l = NumbersOnlyLayout(lines);
  l.wholeLines[4] = true;
  for (int line = 5; line <= 23; ++line) l.wholeLines[line] = false;
  l.wholeLines[25] = false;
  return l;
}

// A plate cam: the item count, then after the items the rotation, the
// segment count and the one-curve switch, and each segment's curve (none
// chosen is one of the list's entries).
Layout CamLayout(const std::vector<std::string>& lines) {
  Layout l = NumbersOnlyLayout(lines);
  const int items = Whole(lines, 4);
  const int segments = Whole(lines, 4 + items + 2);
  for (const int line : {4, 4 + items + 1, 4 + items + 2, 4 + items + 4}) l.wholeLines[line] = false;
  for (int k = 0; k < segments; ++k) l.wholeLines[4 + items + 4 + 4 * (k + 1)] = true;
  return l;
}

// A spring: the material row and the option lists before the reserved lines.
Layout SpringLayout(const std::vector<std::string>& lines, size_t options) {
  Layout l = NumbersOnlyLayout(lines);
  for (int line = 4; line <= 4 + static_cast<int>(options); ++line) l.wholeLines[line] = false;
  return l;
}

Layout LayoutOf(const std::string& ext, const std::vector<std::string>& lines) {
  if (ext == "Z8LK") return LinkageLayout(lines);
  if (ext == "Z8GD") return Gd2Layout();
  if (ext == "Z8JK") return ShaftLayout(lines);
  if (ext == "Z8PW") return PowerLayout();
  if (ext == "Z8CC") return CamCurveLayout();
  if (ext == "Z8GR") return GearLayout(lines);
  if (ext == "Z8CH") return ChainLayout(lines);
  if (ext == "Z8BL") return BeltLayout(lines);
  if (ext == "Z8S1") return SpringLayout(lines, std::size(kCompressionOptions));
  if (ext == "Z8S2") return SpringLayout(lines, std::size(kTensionOptions));
  if (ext == "Z8S3") return SpringLayout(lines, std::size(kTorsionOptions));
  if (ext.size() == 4 && ext.rfind("Z8C", 0) == 0) return CamLayout(lines);
  return NumbersOnlyLayout(lines);
}

struct Sample {
  std::string name;
  std::string ext;
  std::vector<std::string> lines;
  Layout layout;
  Reader read;
};

std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  for (const auto& e : fs::directory_iterator(testing_paths::ShippedData("Sample"))) {
    std::string ext = e.path().extension().string().substr(1);
    if (ext == "dxf" || ext == "DXF") continue;
    const auto lines = ReadTextLines(e.path().string(), kDataFileLimit);
    if (!lines) continue;
    Sample s{e.path().filename().string(), ext, *lines, LayoutOf(ext, *lines), ReaderOf(ext)};
    samples.push_back(std::move(s));
  }
  return samples;
}

Read ReadLines(const Sample& s, const std::string& folder, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  WriteBytes(folder + s.name, Utf8ToCp932(content));
  return s.read(folder, s.name);
}

std::string Named(const Sample& s, int line) {
  return "データファイル（" + s.name + "）の" + std::to_string(line) + "行目";
}

TEST(DataFileLines, EverySampleReadsWhole) {
  const std::vector<Sample> samples = Samples();
  ASSERT_GE(samples.size(), 20u);
  TempFolder dir;
  for (const Sample& s : samples) {
    ASSERT_TRUE(s.read) << s.name;
    const Read read = ReadLines(s, dir.path(), s.lines);
    EXPECT_TRUE(read.taken) << s.name << ": " << read.shown;
    EXPECT_GT(s.layout.titleLine, 4) << s.name;
    EXPECT_LE(s.layout.titleLine, static_cast<int>(s.lines.size())) << s.name;
  }
}

// A sound file as an editor may leave it: blanks or a tab after every line,
// or its last line end cut off (the empty comment line of most samples then
// goes with it, and the file ends after its title). Each opens as saved.
TEST(DataFileLines, BlanksAtLineEndsAndALostLastLineEndAreNoDamage) {
  TempFolder dir;
  for (const Sample& s : Samples()) {
    for (const std::string blanks : {"  ", "\t"}) {
      std::vector<std::string> lines = s.lines;
      for (std::string& line : lines) line += blanks;
      const Read read = ReadLines(s, dir.path(), lines);
      EXPECT_TRUE(read.taken) << s.name << " with \"" << blanks << "\": " << read.shown;
    }
    std::string content;
    for (const std::string& line : s.lines) content += (content.empty() ? "" : "\r\n") + line;
    WriteBytes(dir.path() + s.name, Utf8ToCp932(content));
    const Read read = s.read(dir.path(), s.name);
    EXPECT_TRUE(read.taken) << s.name << " without its last line end: " << read.shown;
  }
}

// A box that holds a number to a range (cutting a larger one, or refusing it
// where its value is taken) gets from a file only what it holds: a number
// past the range is named by its line, as a text no box holds is, and the
// number at the range's end is read.
TEST(DataFileLines, ANumberPastWhatItsBoxHoldsIsNamedByItsLine) {
  struct Place {
    const char* what;
    int line;
    std::vector<std::string> past;
    std::string end;  // the largest the box holds
  };
  const auto placesOf = [](const Sample& s) -> std::vector<Place> {
    const std::vector<std::string>& l = s.lines;
    if (s.ext.rfind("Z8C", 0) == 0 && s.ext != "Z8CC" && s.ext != "Z8CH") {
      // Line 4 counts the dimension boxes; rotation and segments follow.
      return {{"初期変位", 7 + Whole(l, 4), {"200000000", "1E+09"}, "100000000"}};
    }
    if (s.ext == "Z8GR") {
      return {{"歯数 z1", 5, {"10000", "12.5"}, "9999"}, {"歯数 z2", 6, {"12345", "0.5"}, "9999"}};
    }
    if (s.ext == "Z8LK") {
      return {{"レイヤ色 R", 7, {"256"}, "255"},
              {"遅延時間", 129, {"2000001", "3E+06"}, "2000000"},
              {"設定ステップ", 130, {"32768", "2.5"}, "32767"}};
    }
    if (s.ext == "Z8JK") {
      // Past the nodes, the material and the V5 block's strengths.
      return {{"精度係数", 6 + 12 * Whole(l, 5) + 7 + Whole(l, 5) + 6, {"-1", "4.5"}, "32767"}};
    }
    return {};
  };
  TempFolder dir;
  int tried = 0;
  for (const Sample& s : Samples()) {
    for (const Place& p : placesOf(s)) {
      const std::string at = TrimBlanks(s.lines[static_cast<size_t>(p.line - 1)]);
      ASSERT_TRUE(ParseNumberText(at)) << s.name << " " << p.what << " line " << p.line << ": " << at;
      for (const std::string& past : p.past) {
        std::vector<std::string> lines = s.lines;
        lines[static_cast<size_t>(p.line - 1)] = past;
        const Read read = ReadLines(s, dir.path(), lines);
        ++tried;
        EXPECT_FALSE(read.taken) << s.name << " " << p.what << " " << past;
        EXPECT_NE(read.shown.find(Named(s, p.line) + "が読み込めません．"), std::string::npos)
            << s.name << " " << p.what << " " << past << ": " << read.shown;
        EXPECT_NE(read.shown.find("「" + past + "」とあります"), std::string::npos)
            << s.name << " " << p.what << " " << past << ": " << read.shown;
      }
      std::vector<std::string> lines = s.lines;
      lines[static_cast<size_t>(p.line - 1)] = p.end;
      const Read read = ReadLines(s, dir.path(), lines);
      EXPECT_TRUE(read.taken) << s.name << " " << p.what << " " << p.end << ": " << read.shown;
    }
  }
  // The six cams, the gear's two tooth numbers, the linkage's three boxes
  // and the three shafts.
  EXPECT_GE(tried, 6 * 2 + 2 * 2 + 5 + 3 * 2);
}

// Each line of a sample's body that holds a number or a choice, replaced by
// what no box or list holds: refused, the message naming the file, the line
// and what it holds, and nothing taken.
TEST(DataFileLines, ALineNoBoxCouldHoldIsRefusedByName) {
  const char* const damages[] = {"1,450", "１５", "abc", "12.5.3"};
  TempFolder dir;
  int tried = 0;
  for (const Sample& s : Samples()) {
    for (int line = 4; line < s.layout.titleLine; ++line) {
      if (s.layout.textLines.count(line)) continue;
      // Past its first 400 lines the linkage's 500 drive rows repeat one
      // layout: a line in every 97 of them stands for the rest.
      if (line > 400 && line % 97 != 0) continue;
      for (const char* damage : damages) {
        std::vector<std::string> lines = s.lines;
        lines[static_cast<size_t>(line - 1)] = damage;
        const Read read = ReadLines(s, dir.path(), lines);
        ++tried;
        EXPECT_FALSE(read.taken) << s.name << " line " << line << " " << damage;
        EXPECT_NE(read.shown.find(Named(s, line) + "が読み込めません．"), std::string::npos)
            << s.name << " line " << line << " " << damage << ": " << read.shown;
        EXPECT_NE(read.shown.find(std::string("「") + damage + "」とあります"), std::string::npos)
            << s.name << " line " << line << " " << damage << ": " << read.shown;
      }
    }
  }
  EXPECT_GE(tried, 4 * 1000);
}

// Each line that holds a whole number or a choice of a list, written with a
// fraction or with -1 where its place holds no -1: refused by name and
// nothing taken. A fraction is never rounded to its neighbour, nor a value
// its list lacks taken for another entry; where nothing chosen is one of the
// list's entries, -1 is what the line may hold.
TEST(DataFileLines, AWholeNumberLineTakesNoFractionNorAValueItsPlaceLacks) {
  TempFolder dir;
  int tried = 0;
  for (const Sample& s : Samples()) {
    for (const auto& [line, minusOneHeld] : s.layout.wholeLines) {
      if (line > 400 && line % 97 != 0) continue;
      for (const std::string value : {"1.5", "0.5", "-1"}) {
        std::vector<std::string> lines = s.lines;
        lines[static_cast<size_t>(line - 1)] = value;
        const Read read = ReadLines(s, dir.path(), lines);
        const bool named = read.shown.find(Named(s, line) + "が読み込めません．") != std::string::npos;
        if (value == "-1" && minusOneHeld) {
          EXPECT_FALSE(named) << s.name << " line " << line << ": " << read.shown;
          continue;
        }
        ++tried;
        EXPECT_FALSE(read.taken) << s.name << " line " << line << " " << value;
        EXPECT_TRUE(named) << s.name << " line " << line << " " << value << ": " << read.shown;
        EXPECT_NE(read.shown.find("「" + value + "」とあります"), std::string::npos)
            << s.name << " line " << line << " " << value << ": " << read.shown;
      }
    }
  }
  EXPECT_GE(tried, 3 * 300);
}

// The first line of a sample from which a line written twice leaves a file
// that reads as another sound one: every line after it moves into a place
// that holds it, the last line of the body into the reserved lines or the
// title, the title into the comment. Nothing in such a file tells it from
// one the calculator writes for other data.
int FirstLineTwiceUntold(const Sample& s) {
  // Lines moved down the five reserved lines leave them five "0" and make
  // the title "0": in every file that has them.
  const int reserved = s.layout.titleLine - 5;
  // The gear's support method, on its first reserved line, goes into a
  // reserved 0 when a line before it is written twice; after it, the zeros
  // move into zeros and the title.
  if (s.ext == "Z8GR") return reserved + 1;
  // The chain from its row list on: the lists' small indexes fit the lists
  // and table rows after them, the boxes take any number, the tensioner
  // row's 1 ends in the reserved lines.
  if (s.ext == "Z8CH") return 9;
  // The belt's record ends in three "0" items (a constant and the moved
  // pulley's saved centre), which take one another's place.
  if (s.ext == "Z8BL") return reserved - 3;
  // The cam curves' last record is an empty row: its empty comment moves into
  // the title.
  if (s.ext == "Z8CC") return s.layout.titleLine - 1;
  // The parts table's rows after the four used ones are empty lines.
  if (s.ext == "Z8GD") return 5 + 4 * gd2::kCells;
  // The drive table from the first row's kind on: its kind and steps fit the
  // steps, the amount and the next row's nodes, the empty rows are zeros and
  // the last amount becomes the title.
  if (s.ext == "Z8LK") return s.layout.titleLine - 3000 + 2;
  // A spring's body after its material row: option indexes that each fit the
  // next option, then numbers in places that all take any number.
  if (s.ext == "Z8S1" || s.ext == "Z8S2" || s.ext == "Z8S3") return 5;
  return reserved;
}

// Each line of a sample up to its title written twice, as a slip in an
// editor leaves it: every line after it moves one place down, and the file
// is refused, naming the line where one comes to a place that cannot hold
// it, and nothing is taken. Only where no such place follows
// (FirstLineTwiceUntold) is the file read, as the other sound file it is.
TEST(DataFileLines, ALineWrittenTwiceIsNamed) {
  TempFolder dir;
  int named = 0;
  for (const Sample& s : Samples()) {
    const int untold = FirstLineTwiceUntold(s);
    ASSERT_GT(untold, 4) << s.name;
    for (int line = 1; line < s.layout.titleLine; ++line) {
      if (line > 400 && line % 97 != 0) continue;
      std::vector<std::string> lines = s.lines;
      lines.insert(lines.begin() + line - 1, lines[static_cast<size_t>(line - 1)]);
      const Read read = ReadLines(s, dir.path(), lines);
      if (line >= untold) {
        EXPECT_TRUE(read.taken) << s.name << " line " << line << ": " << read.shown;
        continue;
      }
      ++named;
      EXPECT_FALSE(read.taken) << s.name << " line " << line;
      EXPECT_NE(read.shown.find("データファイル（" + s.name + "）の"), std::string::npos)
          << s.name << " line " << line << ": " << read.shown;
    }
  }
  EXPECT_GE(named, 1000);
}

// A text line takes any text, full-width digits and a comma included: a
// title, a name or a comment is never read as a number.
TEST(DataFileLines, ATextLineTakesAnyText) {
  TempFolder dir;
  int tried = 0;
  for (const Sample& s : Samples()) {
    std::set<int> texts = s.layout.textLines;
    texts.insert(s.layout.titleLine);
    for (const int line : texts) {
      for (const std::string text : {"１５", "1,450", "abc", "12.5.3"}) {
        std::vector<std::string> lines = s.lines;
        std::string& at = lines[static_cast<size_t>(line - 1)];
        // A text the file keeps in quotes stays in them.
        const bool quoted = at.size() >= 2 && at.front() == '"' && at.back() == '"';
        at = quoted ? "\"" + text + "\"" : text;
        const Read read = ReadLines(s, dir.path(), lines);
        ++tried;
        EXPECT_TRUE(read.taken) << s.name << " line " << line << " " << at << ": " << read.shown;
      }
    }
  }
  EXPECT_GE(tried, 4 * 150);
}

// A line lost from a sample's values moves every later line up: the title
// at last into the place of a value, so the file is refused, and the message
// names the line where it no longer fits. A line added moves every later
// line down, and is named where a line comes to a place that cannot hold it:
// at the latest the last value into the first reserved line, which holds 0.
// A spring's body is numbers from its first line to its last, every place
// taking any number; a number added there leaves every line a number of its
// place, the last one taken for the title, and nothing tells such a file
// from one whose title is that number. The added line is tried at the first
// value line, as a copied row or a line pasted twice makes it.
TEST(DataFileLines, ALineAddedOrLostIsNamed) {
  TempFolder dir;
  for (const Sample& s : Samples()) {
    int first = 5;
    while (s.layout.textLines.count(first)) ++first;
    const int middle = (4 + s.layout.titleLine) / 2;
    std::vector<std::pair<std::string, std::vector<std::string>>> changed;
    for (const int line : {first, middle}) {
      std::vector<std::string> lost = s.lines;
      lost.erase(lost.begin() + line - 1);
      changed.push_back({"line " + std::to_string(line) + " lost", lost});
    }
    const bool spring = s.ext == "Z8S1" || s.ext == "Z8S2" || s.ext == "Z8S3";
    if (!spring) {
      std::vector<std::string> added = s.lines;
      added.insert(added.begin() + first - 1, added[static_cast<size_t>(first - 1)]);
      changed.push_back({"line " + std::to_string(first) + " added", added});
    }
    for (const auto& [how, lines] : changed) {
      const Read read = ReadLines(s, dir.path(), lines);
      EXPECT_FALSE(read.taken) << s.name << " " << how;
      EXPECT_NE(read.shown.find("データファイル（" + s.name + "）の"), std::string::npos)
          << s.name << " " << how << ": " << read.shown;
    }
  }
}

// A file that ends inside its values names the first line it lacks.
TEST(DataFileLines, AFileThatEndsEarlyIsNamedSo) {
  TempFolder dir;
  for (const Sample& s : Samples()) {
    const int keep = (4 + s.layout.titleLine) / 2;
    const std::vector<std::string> cut(s.lines.begin(), s.lines.begin() + keep);
    const Read read = ReadLines(s, dir.path(), cut);
    EXPECT_FALSE(read.taken) << s.name;
    EXPECT_NE(read.shown.find(Named(s, keep + 1) + "から後がありません．"), std::string::npos)
        << s.name << ": " << read.shown;
  }
}

// Numbers stand as the suite and the original write them, blanks around
// them: such a line is what its place holds.
TEST(DataFileLines, NumbersInEveryWrittenFormAreRead) {
  TempFolder dir;
  const Sample* power = nullptr;
  const std::vector<Sample> samples = Samples();
  for (const Sample& s : samples) {
    if (s.ext == "Z8PW") power = &s;
  }
  ASSERT_NE(power, nullptr);
  // Line 9 is the control shaft's GD² box.
  for (const std::string text : {" 1.5 ", ".5", "-.25", "1E-05", " 1.2E+03 ", "\"0.012\"", "", "-", "0012"}) {
    std::vector<std::string> lines = power->lines;
    lines[8] = text;
    const Read read = ReadLines(*power, dir.path(), lines);
    EXPECT_TRUE(read.taken) << "\"" << text << "\": " << read.shown;
  }
}

}  // namespace
}  // namespace zel
