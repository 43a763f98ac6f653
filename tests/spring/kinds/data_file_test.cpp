// The data file of each spring kind over the shared spring data file: its
// kind and dialog types, the current layout line by line, both layouts read
// back, another calculator's file refused, files cut short or holding what
// the window cannot show refused whole, the file's unit system taken with
// its texts as written, box texts up to their comma, the name deciding the
// layout, a file ending after its values, the memory slots and snapshots,
// and the window's boxes written.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "frame/data_file_commands.h"
#include "tests/spring/kinds/data_file_fixture.h"
#include "tests/spring/kinds/file_kinds.h"
#include "tests/support/crlf_lines.h"

namespace zel::testing_kinds {
namespace {

template <typename Kind>
std::string Head() {
  return std::string("Korvanaゼルヴァ・") + Kind::Facts.Caption;
}

template <typename Kind>
std::string Tag(const std::string& stem) {
  return stem + "." + Kind::Facts.KindTag;
}

// The index of the first box text in a current file: three head lines, the
// material row, the options and five reserved lines before it.
template <typename Kind>
size_t FirstBoxIndex() {
  return 4 + std::size(Kind::Options) + 5;
}

template <typename Kind>
using SpringDataFile = DataFileFixture<Kind>;
TYPED_TEST_SUITE(SpringDataFile, SpringFileKinds, KindName);

TYPED_TEST(SpringDataFile, CaptionsTagsAndDialogTypes) {
  using Kind = TypeParam;
  const DataFileKind k = Kind::FileKind();
  const std::string tag = Kind::Facts.KindTag, previous = Kind::Facts.PreviousExt;
  EXPECT_EQ(k.BaseCaption, Kind::Facts.Caption);
  EXPECT_EQ(k.KindTag, tag);
  EXPECT_EQ(k.FileTypes, "ゼルヴァ８データファイル(*." + tag + ")|*." + tag + "|ゼルヴァ７以前のデータファイル(*." +
                             previous + ")|*." + previous);
  EXPECT_EQ(k.ReservedLines, ReservedLinesPlace::InBody);
  EXPECT_TRUE(HasPreviousExtension(k, "a." + Lower(previous)));
  EXPECT_FALSE(HasPreviousExtension(k, "a." + tag));
  // The command line takes a current file in any case, never a previous one.
  EXPECT_TRUE(HasKindTag(k, "spring." + Lower(tag)));
  EXPECT_FALSE(HasKindTag(k, "spring." + previous));
}

TYPED_TEST(SpringDataFile, CurrentLayoutLineByLine) {
  using Kind = TypeParam;
  this->data = Kind::SampleSpring();
  this->report.Title = "タイトル";
  this->report.Comment = "一\r\n二\r\n三";
  ASSERT_TRUE(this->Write(Tag<Kind>("a"), "Ver8"));
  std::vector<std::string> expected = {Head<Kind>(), Kind::Facts.KindTag, "Ver8"};
  for (const std::string& line : Kind::SampleBody()) expected.push_back(line);
  for (const char* line : {"タイトル", "一", "二", "三"}) expected.push_back(line);
  EXPECT_EQ(ReadBytes(this->dir.path() + Tag<Kind>("a")), Utf8ToCp932(Lines(expected)));
}

TYPED_TEST(SpringDataFile, RoundTripsInBothLayoutsWithAThreeLineComment) {
  using Kind = TypeParam;
  using Data = typename Kind::Data;
  struct Case {
    std::string name;
    bool previous;
  };
  const Case cases[] = {{Tag<Kind>("cur"), false},
                        {"old." + Lower(Kind::Facts.PreviousExt), true},
                        {std::string("old.") + Kind::Facts.PreviousExt, true},
                        {"x.qv$", false}};
  for (const Case& c : cases) {
    this->data = Kind::SampleSpring();
    this->report.Title = "題";
    this->report.Comment = "一\r\n二\r\n三";
    ASSERT_TRUE(this->Write(c.name, "memo")) << c.name;
    const auto lines = this->FileLines(c.name);
    EXPECT_EQ(lines[1], Kind::Facts.KindTag) << c.name;
    // The body, the title and three comment lines.
    EXPECT_EQ(lines.size(), (c.previous ? Kind::Facts.PreviousLines : Kind::Facts.CurrentLines) + 4) << c.name;

    // Read back into a data set that differs everywhere: the wire choice of
    // a previous-version file, the last option, stays as it was.
    const Data written = this->data;
    this->data = Data{};
    this->data.WireFromList = 0;
    this->report = {};
    std::string memo;
    ASSERT_TRUE(this->Read(c.name, &memo)) << c.name;
    EXPECT_EQ(memo, "memo");
    EXPECT_EQ(this->data.*Kind::Fields.MaterialRow, written.*Kind::Fields.MaterialRow);
    for (const auto& option : Kind::Options) {
      if (&option == &std::end(Kind::Options)[-1]) continue;
      EXPECT_EQ(this->data.*option.Field, written.*option.Field) << c.name;
    }
    EXPECT_EQ(this->data.WireFromList, c.previous ? 0 : 1) << c.name;
    EXPECT_EQ(this->data.*Kind::Fields.UnitSystem, kUnitEngineering);
    EXPECT_EQ(this->data.UnitFactor, 1.0);
    EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(written));
    for (size_t i = 0; i < Kind::Held(written).size(); ++i) {
      EXPECT_EQ(*Kind::Held(this->data)[i], *Kind::Held(written)[i]) << i;
    }
    EXPECT_EQ(this->data.*Kind::Fields.Calculated, 0);
    EXPECT_EQ(this->report.Title, "題");
    EXPECT_EQ(this->report.Comment, "一\r\n二\r\n三");
    EXPECT_TRUE(this->fake->messages.empty());
  }
}

// The winding stands on the first reserved line of a current file ("0"
// right-hand, as every earlier file has it, "1" left-hand); a previous
// version's file has no place for it and leaves the window's as it is.
TYPED_TEST(SpringDataFile, TheWindingIsOnTheFirstReservedLine) {
  using Kind = TypeParam;
  const struct {
    std::string name;
    int written, before, read;
  } cases[] = {{Tag<Kind>("left"), 1, 0, 1},
               {Tag<Kind>("right"), 0, 1, 0},
               {std::string("old.") + Kind::Facts.PreviousExt, 1, 0, 0},
               {std::string("old.") + Kind::Facts.PreviousExt, 0, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.written));
    this->data = Kind::SampleSpring();
    this->data.ArcReverse = c.written;
    ASSERT_TRUE(this->Write(c.name));
    const auto lines = this->FileLines(c.name);
    if (c.name.starts_with("old.")) {
      EXPECT_EQ(lines.size(), Kind::Facts.PreviousLines + 2);
    } else {
      const size_t reserved = FirstBoxIndex<Kind>() - 5;
      EXPECT_EQ(lines[reserved], c.written == 1 ? "1" : "0");
      for (size_t i = 1; i < 5; ++i) EXPECT_EQ(lines[reserved + i], "0");
    }
    this->data.ArcReverse = c.before;
    ASSERT_TRUE(this->Read(c.name));
    EXPECT_EQ(this->data.ArcReverse, c.read);
  }
}

TYPED_TEST(SpringDataFile, TheCaptionAnywhereInLineOneFitsAnotherCalculatorsFileIsRefused) {
  using Kind = TypeParam;
  this->data = Kind::SampleSpring();
  const auto sample = BoxTextsOf(this->data);
  ASSERT_TRUE(this->Write(Tag<Kind>("a")));
  auto lines = this->FileLines(Tag<Kind>("a"));
  auto boxesWith = [&](const std::string& first) {
    auto boxes = sample;
    boxes[0] = first;
    SetBoxTexts(this->data, boxes);
  };
  lines[0] = std::string("前置き") + Kind::Facts.Caption + "後書き";
  this->WriteLines(Tag<Kind>("b"), lines);
  boxesWith("1");
  EXPECT_TRUE(this->Read(Tag<Kind>("b")));
  EXPECT_EQ(BoxTextsOf(this->data)[0], sample[0]);

  lines[0] = Kind::Facts.OtherHead;
  this->WriteLines(Tag<Kind>("c"), lines);
  boxesWith("1");
  this->report.Title = "題";
  std::string after;
  EXPECT_FALSE(this->Read(Tag<Kind>("c"), nullptr, &after));
  EXPECT_EQ(BoxTextsOf(this->data)[0], "1");
  EXPECT_EQ(this->report.Title, "題");
  EXPECT_EQ(after, "");
  ASSERT_EQ(this->fake->messages.size(), 1u);
  EXPECT_EQ(this->fake->messages[0].prompt,
            std::string("選択したファイルは") + Kind::Facts.Caption + "のデータではありません。");
  EXPECT_EQ(this->fake->messages[0].title, "既存データを開く");
  EXPECT_EQ(this->fake->messages[0].style, vbExclamation);
}

// A file cut inside the options, the reserved lines, the texts or the
// values leaves everything as it was.
TYPED_TEST(SpringDataFile, ATruncatedFileLeavesEverythingAsItWas) {
  using Kind = TypeParam;
  using Data = typename Kind::Data;
  this->data = Kind::SampleSpring();
  this->report.Title = "題";
  ASSERT_TRUE(this->Write(Tag<Kind>("t")));
  const auto whole = this->FileLines(Tag<Kind>("t"));
  this->data = Data{};
  auto boxes = BoxTextsOf(this->data);
  boxes[0] = "99";
  SetBoxTexts(this->data, boxes);
  this->data.*Kind::Fields.MaterialRow = 1;
  Kind::SetUnitSystem(this->data, kUnitSI);
  this->report.Title = "今の題";
  const Data before = this->data;
  for (const size_t keep : Kind::Facts.CutLines) {
    this->WriteLines(Tag<Kind>("t"), {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)});
    this->fake->messages.clear();
    EXPECT_FALSE(this->Read(Tag<Kind>("t"))) << keep;
    EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(before)) << keep;
    EXPECT_EQ(this->data.*Kind::Fields.MaterialRow, before.*Kind::Fields.MaterialRow);
    for (const auto& option : Kind::Options) EXPECT_EQ(this->data.*option.Field, before.*option.Field) << keep;
    EXPECT_EQ(this->data.UnitFactor, before.UnitFactor);
    EXPECT_EQ(*Kind::Held(this->data)[0], *Kind::Held(before)[0]);
    EXPECT_EQ(this->report.Title, "今の題");
    ASSERT_EQ(this->fake->messages.size(), 1u) << keep;
    // The message names the first line the file lacks.
    EXPECT_EQ(this->fake->messages[0].prompt, "データ読込に失敗しました．\r\nデータファイル（" + Tag<Kind>("t") + "）の" +
                                                  std::to_string(keep + 1) + "行目から後がありません．");
    EXPECT_EQ(this->fake->messages[0].title, "既存データ読込");
  }
}

// An option beyond its set could not be selected in the window, and a
// value that is no number cannot be held: such a file is not taken.
TYPED_TEST(SpringDataFile, AnOptionTheWindowDoesNotHaveOrAValueThatIsNoNumberIsNotUnderstood) {
  using Kind = TypeParam;
  using Data = typename Kind::Data;
  this->data = Kind::SampleSpring();
  ASSERT_TRUE(this->Write(Tag<Kind>("o")));
  const auto lines = this->FileLines(Tag<Kind>("o"));
  std::vector<std::pair<size_t, std::string>> bad;
  size_t line = 4;  // the first option, after the material row
  for (const auto& option : Kind::Options) bad.push_back({line++, " " + std::to_string(option.Last + 1) + " "});
  const size_t firstHeld = Kind::Facts.CurrentLines - Kind::Held(this->data).size();
  bad.push_back({4, "x"});
  // The first held value, one inside the list and the last.
  bad.push_back({firstHeld, "x"});
  bad.push_back({firstHeld + 5, "x"});
  bad.push_back({Kind::Facts.CurrentLines - 1, "x"});
  for (const auto& [index, text] : bad) {
    auto broken = lines;
    broken[index] = text;
    this->WriteLines(Tag<Kind>("o"), broken);
    this->data = Data{};
    this->report.Title = "今の題";
    this->fake->messages.clear();
    EXPECT_FALSE(this->Read(Tag<Kind>("o"))) << index;
    EXPECT_EQ(this->data.*Kind::Fields.MaterialRow, Data{}.*Kind::Fields.MaterialRow) << index;
    for (const auto& option : Kind::Options) EXPECT_EQ(this->data.*option.Field, Data{}.*option.Field) << index;
    EXPECT_EQ(this->data.UnitFactor, Data{}.UnitFactor) << index;
    EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(Data{})) << index;
    EXPECT_EQ(this->report.Title, "今の題") << index;
    ASSERT_EQ(this->fake->messages.size(), 1u) << index;
    // The message names the line and what it holds.
    const std::string& prompt = this->fake->messages[0].prompt;
    EXPECT_EQ(prompt.rfind("データ読込に失敗しました．\r\nデータファイル（" + Tag<Kind>("o") + "）の" +
                               std::to_string(index + 1) + "行目が読み込めません．",
                           0),
              0u)
        << prompt;
    EXPECT_NE(prompt.find("（「" + TrimBlanks(text) + "」とあります）"), std::string::npos) << prompt;
    EXPECT_EQ(this->fake->messages[0].title, "既存データ読込");
  }
}

// A material row the table at hand lacks (a file made with a longer table)
// is read as row 1, the grid's first, with the rest of the file, and the
// read names it; a slot of the same data does not say it again.
TYPED_TEST(SpringDataFile, AMaterialRowTheTableLacksIsReadAsRowOne) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  ASSERT_EQ(sample.*Kind::Fields.MaterialRow, 3);
  this->data = sample;
  ASSERT_TRUE(this->Write(Tag<Kind>("m")));
  const std::string message = std::string("データの材料（番号 3）が材料ファイル（") + Kind::Facts.MaterialTable +
                              "）にありません．代わりに番号 1 の材料を選びました．";
  for (const int rows : {3, 2}) {
    this->data = typename Kind::Data{};
    this->data.Materials.MatCount = rows;
    this->fake->messages.clear();
    ASSERT_TRUE(this->Read(Tag<Kind>("m"))) << rows;
    EXPECT_EQ(this->data.*Kind::Fields.MaterialRow, rows == 3 ? 3 : 1);
    EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(sample));
    EXPECT_EQ(*Kind::Held(this->data)[0], *Kind::Held(sample)[0]);
    if (rows == 3) {
      EXPECT_TRUE(this->fake->messages.empty());
      continue;
    }
    ASSERT_EQ(this->fake->messages.size(), 1u);
    EXPECT_EQ(this->fake->messages[0].prompt, message);
    EXPECT_EQ(this->fake->messages[0].title, "既存データ読込");
    auto slot = this->file.Access().Prepare(this->dir.path(), Tag<Kind>("m"));
    ASSERT_TRUE(slot);
    slot->Commit();
    EXPECT_EQ(this->fake->messages.size(), 1u);
    EXPECT_EQ(this->data.*Kind::Fields.MaterialRow, 1);
  }
}

TYPED_TEST(SpringDataFile, AnEngineeringFileUnderSiTakesItsUnitsTextsUnconverted) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  this->data = sample;
  ASSERT_TRUE(this->Write(Tag<Kind>("e")));
  this->data = typename Kind::Data{};
  Kind::SetUnitSystem(this->data, kUnitSI);
  ASSERT_TRUE(this->Read(Tag<Kind>("e")));
  EXPECT_EQ(this->data.*Kind::Fields.UnitSystem, kUnitEngineering);
  EXPECT_EQ(this->data.UnitFactor, 1.0);
  EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(sample));
  for (size_t i = 0; i < Kind::Held(sample).size(); ++i) {
    EXPECT_EQ(*Kind::Held(this->data)[i], *Kind::Held(sample)[i]) << i;
  }
}

// A box text is read without the blanks around it; one that no number box
// could hold ("1,5": a spreadsheet's separator) is refused by its line,
// never read as its first field. The title is a whole line.
TYPED_TEST(SpringDataFile, ABoxTextNoBoxCouldHoldIsRefusedByItsLine) {
  using Kind = TypeParam;
  this->data = Kind::SampleSpring();
  const auto sample = BoxTextsOf(this->data);
  auto boxes = sample;
  boxes[4] = " 3.5";
  SetBoxTexts(this->data, boxes);
  this->report.Title = "a, b";
  ASSERT_TRUE(this->Write(Tag<Kind>("comma")));
  this->data = typename Kind::Data{};
  this->report = {};
  ASSERT_TRUE(this->Read(Tag<Kind>("comma")));
  const auto read = BoxTextsOf(this->data);
  EXPECT_EQ(read[0], sample[0]);
  EXPECT_EQ(read[4], "3.5");
  EXPECT_EQ(read.back(), sample.back());
  EXPECT_EQ(this->report.Title, "a, b");

  boxes[0] += ",5";
  this->data = Kind::SampleSpring();
  SetBoxTexts(this->data, boxes);
  ASSERT_TRUE(this->Write(Tag<Kind>("comma")));
  this->data = typename Kind::Data{};
  this->fake->messages.clear();
  EXPECT_FALSE(this->Read(Tag<Kind>("comma")));
  EXPECT_EQ(BoxTextsOf(this->data), BoxTextsOf(typename Kind::Data{}));
  ASSERT_EQ(this->fake->messages.size(), 1u);
  EXPECT_EQ(this->fake->messages[0].prompt,
            "データ読込に失敗しました．\r\nデータファイル（" + Tag<Kind>("comma") + "）の" +
                std::to_string(FirstBoxIndex<Kind>() + 1) + "行目が読み込めません．この行は数値か空欄です（「" +
                boxes[0] + "」とあります）．");
}

TYPED_TEST(SpringDataFile, TheNameDecidesTheLayoutNotLineTwo) {
  using Kind = TypeParam;
  namespace fs = std::filesystem;
  const std::string previous = Kind::Facts.PreviousExt;
  this->data = Kind::SampleSpring();
  ASSERT_TRUE(this->Write(Tag<Kind>("cur")));
  ASSERT_TRUE(this->Write("old." + previous));
  fs::copy_file(this->dir.path() + Tag<Kind>("cur"), this->dir.path() + "cur." + previous);
  fs::copy_file(this->dir.path() + "old." + previous, this->dir.path() + Tag<Kind>("old"));
  auto setFirstBox = [&](const std::string& text) {
    auto boxes = BoxTextsOf(this->data);
    boxes[0] = text;
    SetBoxTexts(this->data, boxes);
  };
  // A current file under a previous name is read in the previous layout:
  // the wire choice becomes the first box text.
  setFirstBox("4321");
  ASSERT_TRUE(this->Read("cur." + previous));
  EXPECT_EQ(BoxTextsOf(this->data)[0], "1");
  // A previous file under a current name ends inside the values.
  setFirstBox("4321");
  std::string after;
  EXPECT_FALSE(this->Read(Tag<Kind>("old"), nullptr, &after));
  EXPECT_EQ(BoxTextsOf(this->data)[0], "4321");
  ASSERT_EQ(this->fake->messages.size(), 1u);
  EXPECT_EQ(this->fake->messages[0].prompt.rfind("データ読込に失敗しました．\r\nデータファイル（" + Tag<Kind>("old") + "）の", 0),
            0u);
  EXPECT_EQ(this->fake->messages[0].title, "既存データ読込");
  EXPECT_EQ(this->fake->messages[0].style, vbCritical);
  EXPECT_EQ(after, Tag<Kind>("old"));  // the chosen name stays
}

TYPED_TEST(SpringDataFile, AFileEndingAfterTheValuesKeepsTitleAndComment) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  this->data = sample;
  ASSERT_TRUE(this->Write(Tag<Kind>("short")));
  auto lines = this->FileLines(Tag<Kind>("short"));
  lines.resize(Kind::Facts.CurrentLines);
  this->WriteLines(Tag<Kind>("short"), lines);
  this->data = typename Kind::Data{};
  this->report.Title = "前の題";
  this->report.Comment = "前のコメント";
  ASSERT_TRUE(this->Read(Tag<Kind>("short")));
  EXPECT_EQ(*Kind::Held(this->data).back(), *Kind::Held(sample).back());
  EXPECT_EQ(BoxTextsOf(this->data).back(), BoxTextsOf(sample).back());
  EXPECT_EQ(this->report.Title, "前の題");
  EXPECT_EQ(this->report.Comment, "前のコメント");
}

// A memory slot or an undo snapshot: another calculator's file is refused
// with the warning; one not read whole says so only where the kind says
// so, and changes nothing either way.
TYPED_TEST(SpringDataFile, SnapshotsAndSlotsRefuseWithTheWarningAndFailAsTheKindSays) {
  using Kind = TypeParam;
  const auto sample = Kind::SampleSpring();
  this->data = sample;
  const DataFileAccess access = this->file.Access();
  const std::string dir = this->dir.path();
  ASSERT_TRUE(access.Write(dir, "slot.qv$", "メモ"));
  EXPECT_FALSE(access.Write(dir, "", "メモ"));
  auto prepared = access.Prepare(dir, "slot.qv$");
  ASSERT_TRUE(prepared);
  EXPECT_EQ(prepared->Memo, "メモ");
  auto boxes = BoxTextsOf(sample);
  boxes[0] = "1";
  SetBoxTexts(this->data, boxes);
  prepared->Commit();
  EXPECT_EQ(BoxTextsOf(this->data)[0], BoxTextsOf(sample)[0]);

  EXPECT_FALSE(access.Prepare(dir, "missing.qv$"));
  WriteCp932Text(dir + "short.qv$", Lines({Head<Kind>(), Kind::Facts.KindTag, "m", " 1 "}));
  EXPECT_FALSE(access.Prepare(dir, "short.qv$"));
  const size_t failures = Kind::Facts.SlotFailureShown ? 2 : 0;
  ASSERT_EQ(this->fake->messages.size(), failures);
  if (failures > 0) {
    EXPECT_EQ(this->fake->messages[0].prompt, "データ読込に失敗しました．");
  }
  WriteCp932Text(dir + "other.qv$", Lines({"Korvanaゼルヴァ・軸の応力計算", "Z8JK"}));
  EXPECT_FALSE(access.Prepare(dir, "other.qv$"));
  ASSERT_EQ(this->fake->messages.size(), failures + 1);
  EXPECT_EQ(this->fake->messages.back().prompt,
            std::string("選択したファイルは") + Kind::Facts.Caption + "のデータではありません。");
}

TYPED_TEST(SpringDataFile, AnEmptyFolderOrNameWritesAndReadsNothing) {
  using Kind = TypeParam;
  std::string name = Tag<Kind>("a");
  EXPECT_TRUE(this->file.WriteDataFile("", name, "c"));
  EXPECT_EQ(name, "");
  name = Tag<Kind>("a");
  std::string comment;
  EXPECT_FALSE(this->file.ReadDataFile("", name, comment));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(this->fake->messages.empty());
}

TYPED_TEST(SpringDataFile, TheWindowsBoxesAreWrittenAndCommitRunsAfterRead) {
  using Kind = TypeParam;
  using Boxes = typename Kind::DataFile::Boxes;
  this->data = Kind::SampleSpring();
  Boxes letters;
  for (size_t i = 0; i < letters.size(); ++i) letters[i] = std::to_string(i + 11);
  this->file.BoxTexts = [letters] { return letters; };
  int afterRead = 0;
  this->file.AfterRead = [&] { ++afterRead; };
  ASSERT_TRUE(this->Write(Tag<Kind>("w")));
  const auto lines = this->FileLines(Tag<Kind>("w"));
  EXPECT_EQ(lines[FirstBoxIndex<Kind>()], "11");
  EXPECT_EQ(lines[FirstBoxIndex<Kind>() + letters.size() - 1], letters.back());
  ASSERT_TRUE(this->Read(Tag<Kind>("w")));
  EXPECT_EQ(afterRead, 1);
  EXPECT_EQ(BoxTextsOf(this->data).back(), letters.back());
}

}  // namespace
}  // namespace zel::testing_kinds
