// The data-file frame with the toy calculator: the three places of the
// reserved lines, the previous version's layout, refused files and failed
// writes; the dialog requests of the open and save commands.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "common/files.h"
#include "common/format.h"
#include "frame/data_file_commands.h"
#include "tests/frame/toy_calculator.h"

namespace zel {
namespace {

using toy::ToyData;
using toy::ToyFile;
using toy::ToyKind;
using Place = ReservedLinesPlace;
using Lines = std::vector<std::string>;

ToyData Sample() { return {2, .5, 7, "ラベル, カンマ付き"}; }

TEST(DataFileFrame, ReservedLinesStandWhereTheKindPlacesThem) {
  const Lines head{"Korvanaゼルヴァ・おもちゃ計算", "Z8TY", "memo"};
  const Lines report{"題名", "一行目", "二行目"};
  const Lines five(5, "0");
  auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const Lines body{" 2 ", " .5 ", " 7 "};
  const Lines label{"ラベル, カンマ付き"};
  const Lines previous = join({head, {" 2 ", " .5 "}, label, report});
  const struct {
    const char* name;
    Place place;
    const char* fileName;
    Lines lines;
  } cases[] = {
      {"after the body", Place::AfterBody, "a.Z8TY", join({head, body, label, five, report})},
      {"inside the body", Place::InBody, "a.Z8TY", join({head, body, five, label, report})},
      {"none", Place::None, "a.Z8TY", join({head, body, label, report})},
      {"after the body, previous extension", Place::AfterBody, "a.TY1", previous},
      {"inside the body, previous extension", Place::InBody, "a.ty1", previous},
      {"none, previous extension", Place::None, "a.Ty1", previous},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToyFile file(c.place);
    file.data = Sample();
    const std::string content =
        ComposeDataFile(file.kind, c.fileName, "memo", file.Writer(), "題名", "一行目\r\n二行目");
    EXPECT_EQ(SplitLines(content), c.lines);

    // Read back through the same kind: every value, the memo and the report.
    ToyData read{};
    const auto frame = ParseDataFile(file.kind, c.lines, c.fileName, [&](LineCursor& in, bool prev) {
      return toy::ReadToyBody(in, read, c.place, prev);
    });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Memo, "memo");
    EXPECT_TRUE(frame->HasReport);
    EXPECT_EQ(frame->Title, "題名");
    EXPECT_EQ(frame->Comment, "一行目\r\n二行目");
    ToyData expected = Sample();
    if (c.lines == previous) expected.Extra = 0;  // the previous layout has no Extra
    EXPECT_EQ(read, expected);
  }
}

// Each read of the line cursor takes what its place holds, in every form
// the suite and the original write; anything else is refused naming the
// line and citing it, never made into another value.
TEST(LineCursorRule, EachPlaceTakesWhatItHoldsAndNothingElse) {
  using Read = std::function<std::string(LineCursor&)>;
  const Read number = [](LineCursor& in) { return NumberText(in.Number()); };
  const Read blankZero = [](LineCursor& in) { return NumberText(in.NumberOrBlank()); };
  const Read box = [](LineCursor& in) { return in.BoxText(); };
  const Read switch01 = [](LineCursor& in) { return std::to_string(in.WholeIn(0, 1)); };
  const Read whole = [](LineCursor& in) { return std::to_string(in.Whole()); };
  const Read nodeOrNone = [](LineCursor& in) { return std::to_string(in.WholeInOrBlank(0, 200)); };
  const Read shape = [](LineCursor& in) { return in.OneOf({"円筒", "角柱"}, true); };
  const Read reserved = [](LineCursor& in) {
    in.Reserved();
    return std::string("0");
  };
  // Boxes that hold a range: one that cuts a larger number (the cam's
  // initial displacement), one of whole millimetres (a column width).
  const Read boxUpTo = [](LineCursor& in) { return in.BoxText(NumberRange{.Most = 1e8}); };
  const Read numberUpTo = [](LineCursor& in) { return NumberText(in.Number(NumberRange{.Most = 1e8})); };
  const Read widthBox = [](LineCursor& in) { return in.BoxText(NumberRange{0, 32767, true}); };
  const Read count = [](LineCursor& in) { return std::to_string(in.WholeIn(NumberRange{0, 32767, true})); };
  // Longer than any number box takes: damage, not a number.
  const std::string longLine(kNumberLineLength + 1, '1');
  const struct {
    const char* line;
    Read read;
    const char* taken;  // nullptr: refused with `why`
    const char* why;
  } cases[] = {
      {" 1.5 ", number, "1.5", ""},
      {".5", number, ".5", ""},
      {"-.25", number, "-.25", ""},
      {"1E-05", number, "1E-05", ""},
      {"\"12\"", number, "12", ""},
      {"1,450", number, nullptr, "この行は数値です（「1,450」とあります）"},
      {"１５", number, nullptr, "この行は数値です（「１５」とあります）"},
      {"abc", number, nullptr, "この行は数値です（「abc」とあります）"},
      {"12.5.3", number, nullptr, "この行は数値です（「12.5.3」とあります）"},
      {"", number, nullptr, "この行は数値です（空欄です）"},
      {"", blankZero, "0", ""},
      {"1,450", blankZero, nullptr, "この行は数値か空欄です（「1,450」とあります）"},
      {" 3.5", box, "3.5", ""},
      {"", box, "", ""},
      {"-", box, "-", ""},
      {"-.", box, "-.", ""},
      {"0012", box, "0012", ""},
      {" 1.2E+03 ", box, "1.2E+03", ""},
      {"1,450", box, nullptr, "この行は数値か空欄です（「1,450」とあります）"},
      {"12.5.3", box, nullptr, "この行は数値か空欄です（「12.5.3」とあります）"},
      {"5-", box, nullptr, "この行は数値か空欄です（「5-」とあります）"},
      {longLine.c_str(), box, nullptr, nullptr},
      {" 100000000 ", boxUpTo, "100000000", ""},
      {"-2E+08", boxUpTo, "-2E+08", ""},
      {"", boxUpTo, "", ""},
      {"200000000", boxUpTo, nullptr, "この行は100000000以下の数値か空欄です（「200000000」とあります）"},
      {"1,450", boxUpTo, nullptr, "この行は数値か空欄です（「1,450」とあります）"},
      {"1E+08", numberUpTo, "100000000", ""},
      {"100000000.5", numberUpTo, nullptr, "この行は100000000以下の数値です（「100000000.5」とあります）"},
      {"", numberUpTo, nullptr, "この行は数値です（空欄です）"},
      {"32767", widthBox, "32767", ""},
      {"-", widthBox, "-", ""},
      {"99999", widthBox, nullptr, "この行は0から32767までの整数か空欄です（「99999」とあります）"},
      {"12.5", widthBox, nullptr, "この行は0から32767までの整数か空欄です（「12.5」とあります）"},
      {"-5", widthBox, nullptr, "この行は0から32767までの整数か空欄です（「-5」とあります）"},
      {"abc", widthBox, nullptr, "この行は数値か空欄です（「abc」とあります）"},
      {" 0 ", count, "0", ""},
      {"-1", count, nullptr, "この行は0から32767までの整数です（「-1」とあります）"},
      {" 1 ", switch01, "1", ""},
      {"2", switch01, nullptr, "この行は0から1までの整数です（「2」とあります）"},
      {"1,0", switch01, nullptr, "この行は0から1までの整数です（「1,0」とあります）"},
      {"32768", whole, nullptr, "この行は-32768から32767までの整数です（「32768」とあります）"},
      // A whole number or a list's choice is written as one: a fraction is
      // never rounded to its neighbour, "01" is two lines run together, and
      // -1 is no entry of a list that has no none.
      {"1.5", switch01, nullptr, "この行は0から1までの整数です（「1.5」とあります）"},
      {".5", switch01, nullptr, "この行は0から1までの整数です（「.5」とあります）"},
      {"-1", switch01, nullptr, "この行は0から1までの整数です（「-1」とあります）"},
      {"01", switch01, nullptr, "この行は0から1までの整数です（「01」とあります）"},
      {"2.6", whole, nullptr, "この行は-32768から32767までの整数です（「2.6」とあります）"},
      {" 3.0 ", whole, "3", ""},
      {"", nodeOrNone, "0", ""},
      {" 12 ", nodeOrNone, "12", ""},
      {"0.5", nodeOrNone, nullptr, "この行は0から200までの整数か空欄です（「0.5」とあります）"},
      {"-1", nodeOrNone, nullptr, "この行は0から200までの整数か空欄です（「-1」とあります）"},
      {" 円筒 ", shape, "円筒", ""},
      {"", shape, "", ""},
      {"18.94003", shape, nullptr, "この行は「円筒」か「角柱」か空欄です（「18.94003」とあります）"},
      {" 0 ", reserved, "0", ""},
      {"1", reserved, nullptr, "この行は予備の行（0）です（「1」とあります）"},
      {"題名", reserved, nullptr, "この行は予備の行（0）です（「題名」とあります）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LineCursor in({"head", c.line, "after"}, 1);
    if (c.taken) {
      EXPECT_EQ(c.read(in), c.taken);
      EXPECT_EQ(in.Position(), 2u);
      continue;
    }
    try {
      c.read(in);
      ADD_FAILURE() << "taken";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.Fault().Line, 2);
      EXPECT_FALSE(e.Fault().Missing);
      if (c.why) {
        EXPECT_EQ(e.Fault().Why, c.why);
      }
    }
  }
}

// A cursor over lines that another reader hands on (the linkage's model
// inside its settings file) takes a line from it only as it reads one, so
// that the lines after the block are left to that reader.
TEST(LineCursorRule, ACursorOverASourceTakesNoLinePastWhatItReads) {
  const std::vector<std::string> lines = {" 1 ", "name", "after"};
  size_t handed = 0;
  LineCursor in([&]() -> std::optional<std::string> {
    if (handed >= lines.size()) return std::nullopt;
    return lines[handed++];
  });
  EXPECT_EQ(in.WholeIn(0, 1), 1);
  EXPECT_EQ(in.Line(), "name");
  EXPECT_EQ(handed, 2u);
  in.Skip(1);
  try {
    in.Number();
    ADD_FAILURE() << "read past the end";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.Fault().Line, 4);
    EXPECT_TRUE(e.Fault().Missing);
  }
}

// The sentence the failed read shows below its first: the file, the line
// and what it holds, or the first line a file lacks.
TEST(LineCursorRule, TheMessageNamesTheFileAndTheLine) {
  LineCursor in({"a", "b"});
  in.Skip(2);
  try {
    in.Number();
    ADD_FAILURE() << "read past the end";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.Fault().Line, 3);
    EXPECT_TRUE(e.Fault().Missing);
    EXPECT_EQ(ReadFailedText("x.Z8PW", e.Fault()),
              "データ読込に失敗しました．\r\nデータファイル（x.Z8PW）の3行目から後がありません．");
  }
  EXPECT_EQ(ReadFailedText("x.Z8PW", {8, false, "この行は数値か空欄です（「1,450」とあります）"}),
            "データ読込に失敗しました．\r\nデータファイル（x.Z8PW）の8行目が読み込めません．"
            "この行は数値か空欄です（「1,450」とあります）．");
  // A failure without a line (a file that could not be opened) says no more.
  EXPECT_EQ(ReadFailedText("x.Z8PW", {}), "データ読込に失敗しました．");
}

TEST(DataFileFrame, KindNamesAndTypes) {
  const DataFileKind k = ToyKind(Place::None);
  EXPECT_TRUE(HasPreviousExtension(k, "a.TY1"));
  EXPECT_TRUE(HasPreviousExtension(k, "a.ty1"));
  EXPECT_TRUE(HasPreviousExtension(k, "aTY1"));
  EXPECT_FALSE(HasPreviousExtension(k, "a.Z8TY"));
  EXPECT_FALSE(HasPreviousExtension(k, "Y1"));
  EXPECT_EQ(k.FileTypes,
            "ゼルヴァ８データファイル(*.Z8TY)|*.Z8TY|ゼルヴァ７以前のデータファイル(*.TY1)|*.TY1");
  EXPECT_EQ(RefusalMessage(k), "選択したファイルはおもちゃ計算のデータではありません。");
  EXPECT_STREQ(kRefusalTitle, "既存データを開く");
}

class DataFileOnDisk : public ::testing::Test {
 protected:
  ScopedFakePlatform fake;
  TempFolder dir;
  ToyFile file{Place::InBody};

  bool Write(std::string name, const std::string& memo = "m") {
    return WriteDataFileFrame(file.kind, dir.path(), name, memo, file.Writer(), file.title,
                              file.comment);
  }
  void WriteLines(const std::string& name, const Lines& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    WriteBytes(dir.path() + name, Utf8ToCp932(text));
  }
  // Reads through the toy's prepare and commit, as a window does.
  bool Read(const std::string& name, std::string* memo = nullptr) {
    auto prepared = file.Access().Prepare(dir.path(), name);
    if (!prepared) return false;
    prepared->Commit();
    if (memo) *memo = prepared->Memo;
    return true;
  }
};

TEST_F(DataFileOnDisk, RoundTripInCp932WithTheMemoOnLineThree) {
  file.data = Sample();
  file.title = "題名";
  file.comment = "一\r\n二\r\n";
  ASSERT_TRUE(Write("r.Z8TY", "案Ｂ"));
  const std::string bytes = ReadBytes(dir.path() + "r.Z8TY");
  EXPECT_NE(bytes.find("\r\n\x88\xc4\x82\x61\r\n"), std::string::npos);  // 案Ｂ in CP932
  file.data = {};
  file.title = file.comment = "";
  std::string memo;
  ASSERT_TRUE(Read("r.Z8TY", &memo));
  EXPECT_EQ(memo, "案Ｂ");
  EXPECT_EQ(file.data, Sample());
  EXPECT_EQ(file.title, "題名");
  EXPECT_EQ(file.comment, "一\r\n二\r\n");
  EXPECT_TRUE(fake->messages.empty());
}

TEST_F(DataFileOnDisk, EmptyCommentIsOneEmptyLineAndMayBeMissing) {
  file.title = "T";
  ASSERT_TRUE(Write("e.Z8TY"));
  const std::string bytes = ReadBytes(dir.path() + "e.Z8TY");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "T\r\n\r\n");
  file.comment = "x";
  ASSERT_TRUE(Read("e.Z8TY"));
  EXPECT_EQ(file.comment, "");
  // An editor that dropped the last empty line leaves the file readable.
  WriteBytes(dir.path() + "e.Z8TY", bytes.substr(0, bytes.size() - 2));
  file.comment = "x";
  ASSERT_TRUE(Read("e.Z8TY"));
  EXPECT_EQ(file.title, "T");
  EXPECT_EQ(file.comment, "");
}

// A file that is not taken changes nothing: one that is not of the kind
// shows the refusal, one of the kind that is not understood whole the failed
// read naming its line.
TEST_F(DataFileOnDisk, RefusedFilesChangeNothing) {
  file.data = Sample();
  file.title = "T";
  file.comment = "C";
  ASSERT_TRUE(Write("good.Z8TY"));
  const Lines lines = *ReadTextLines(dir.path() + "good.Z8TY");
  auto without = [&](size_t from, size_t count) {
    Lines ls = lines;
    ls.erase(ls.begin() + static_cast<long>(from), ls.begin() + static_cast<long>(from + count));
    return ls;
  };
  auto with = [&](size_t i, const std::string& text) {
    Lines ls = lines;
    ls[i] = text;
    return ls;
  };
  const std::string file_ = "データファイル（bad.Z8TY）の";
  const struct {
    const char* what;
    Lines content;
    std::string line;
  } cases[] = {
      {"another program's file", with(0, "Korvanaゼルヴァ・軸の応力計算"), ""},
      {"empty file", {}, ""},
      {"ends in the head", {lines[0], lines[1]}, file_ + "3行目から後がありません．"},
      {"text for a number", with(4, "abc"), file_ + "5行目が読み込めません．この行は数値です（「abc」とあります）．"},
      {"mode out of range", with(3, " 4 "),
       file_ + "4行目が読み込めません．この行は0から3までの整数です（「4」とあります）．"},
      {"ends in the reserved lines", Lines(lines.begin(), lines.begin() + 9), file_ + "10行目から後がありません．"},
      {"reserved lines missing", without(6, 5),
       file_ + "7行目が読み込めません．この行は予備の行（0）です（「ラベル, カンマ付き」とあります）．"},
      {"ends before the title", Lines(lines.begin(), lines.begin() + 12), file_ + "13行目から後がありません．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLines("bad.Z8TY", c.content);
    file.data = {1, 3, 0, "before"};
    file.title = "old title";
    file.comment = "old comment";
    fake->messages.clear();
    std::string name = "bad.Z8TY";
    EXPECT_FALSE(ReadDataFileFrame(file.kind, dir.path(), name, [&](LineCursor& in, bool p) {
      ToyData scratch;
      return toy::ReadToyBody(in, scratch, Place::InBody, p);
    }));
    EXPECT_EQ(name, c.line.empty() ? "" : "bad.Z8TY");
    EXPECT_FALSE(Read("bad.Z8TY"));
    EXPECT_EQ(file.data, (ToyData{1, 3, 0, "before"}));
    EXPECT_EQ(file.title, "old title");
    EXPECT_EQ(file.comment, "old comment");
    ASSERT_EQ(fake->messages.size(), 2u);  // one for each reading
    for (const auto& m : fake->messages) {
      if (c.line.empty()) {
        EXPECT_EQ(m.prompt, RefusalMessage(file.kind));
        EXPECT_EQ(m.title, kRefusalTitle);
        EXPECT_EQ(m.style, vbExclamation);
      } else {
        EXPECT_EQ(m.prompt, std::string(kReadFailedMessage) + "\r\n" + c.line);
        EXPECT_EQ(m.title, kReadFailedTitle);
        EXPECT_EQ(m.style, vbCritical);
      }
    }
  }
  // A missing file cannot be read.
  fake->messages.clear();
  EXPECT_FALSE(Read("none.Z8TY"));
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, kReadFailedMessage);
  // Line 2 is compared only with the kind lines of the other calculators
  // whose files pass the name check: one of them refuses the file, in any
  // case and with blanks around it; any other kind line is read.
  WriteLines("tag.Z8TY", with(1, "Z8JK"));
  EXPECT_TRUE(Read("tag.Z8TY"));
  EXPECT_EQ(file.data, Sample());
  file.kind.OtherKindLines = {"Z8JK", "JK1"};
  for (const char* kindLine : {"Z8JK", " z8jk ", "jk1"}) {
    SCOPED_TRACE(kindLine);
    WriteLines("tag.Z8TY", with(1, kindLine));
    file.data = {1, 3, 0, "before"};
    fake->messages.clear();
    EXPECT_FALSE(Read("tag.Z8TY"));
    EXPECT_EQ(file.data, (ToyData{1, 3, 0, "before"}));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].prompt, RefusalMessage(file.kind));
  }
  WriteLines("tag.Z8TY", with(1, "Z8JK1"));
  EXPECT_TRUE(Read("tag.Z8TY"));
}

// Read quietly, a file tells why it was not taken: a calculator that shows a
// failed read apart from a refused file (the springs) needs the difference.
TEST_F(DataFileOnDisk, LoadingTellsARefusedFileFromOneNotUnderstood) {
  file.data = Sample();
  ASSERT_TRUE(Write("good.Z8TY"));
  const Lines lines = *ReadTextLines(dir.path() + "good.Z8TY");
  auto reader = [](LineCursor& in, bool p) {
    ToyData scratch;
    return toy::ReadToyBody(in, scratch, Place::InBody, p);
  };
  WriteLines("cut.Z8TY", Lines(lines.begin(), lines.begin() + 5));
  Lines other = lines;
  other[0] = "Korvanaゼルヴァ・軸の応力計算";
  WriteLines("other.Z8TY", other);
  other[0] = " \"おもちゃ曲線\"";  // a curve name of the cam-curve file holding the test word
  WriteLines("quoted.Z8TY", other);
  WriteLines("empty.Z8TY", {});
  const struct {
    const char* folder;
    const char* name;
    DataFileStatus status;
  } cases[] = {
      {"dir", "good.Z8TY", DataFileStatus::Read},       {"dir", "cut.Z8TY", DataFileStatus::NotUnderstood},
      {"dir", "other.Z8TY", DataFileStatus::Refused},   {"dir", "empty.Z8TY", DataFileStatus::Refused},
      {"dir", "quoted.Z8TY", DataFileStatus::Refused},
      {"dir", "none.Z8TY", DataFileStatus::Unreadable}, {"", "good.Z8TY", DataFileStatus::NoName},
      {"dir", "", DataFileStatus::NoName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = std::string(c.folder) == "dir" ? dir.path() : "";
    const LoadedDataFile loaded = LoadDataFileFrame(file.kind, folder, c.name, reader);
    EXPECT_EQ(loaded.Status, c.status);
    EXPECT_EQ(loaded.Frame.has_value(), c.status == DataFileStatus::Read);
  }
  EXPECT_TRUE(fake->messages.empty());
}

// A file named like a data file that no data file can be: one far beyond
// any data file's size, a FIFO, a device. Each is given up at once as a
// file that cannot be read, without being read (a FIFO would wait for good).
TEST_F(DataFileOnDisk, HugeFilesAndFifosNamedLikeADataFileAreRefusedAtOnce) {
  const std::string huge = dir.path() + "huge.Z8TY";
  WriteBytes(huge, "x");
  std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);
  ASSERT_EQ(::mkfifo((dir.path() + "fifo.Z8TY").c_str(), 0644), 0);
  auto reader = [](LineCursor&, bool) { return BodyEnd::Full; };
  const auto start = std::chrono::steady_clock::now();
  for (const char* name : {"huge.Z8TY", "fifo.Z8TY"}) {
    EXPECT_EQ(LoadDataFileFrame(file.kind, dir.path(), name, reader).Status, DataFileStatus::Unreadable) << name;
    std::string kept = name;
    EXPECT_FALSE(ReadDataFileFrame(file.kind, dir.path(), kept, reader)) << name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_EQ(fake->messages.size(), 2u);
  EXPECT_EQ(fake->messages[0].title, kReadFailedTitle);
  // The message says why where the file tells: one too large to be a data
  // file is no refusal of another calculator's file.
  EXPECT_EQ(fake->messages[0].prompt,
            std::string(kReadFailedMessage) +
                "\r\nデータファイル（huge.Z8TY）が読み込めません．ファイルの大きさが16MBを超えています．");
  EXPECT_EQ(fake->messages[1].prompt, kReadFailedMessage);
}

TEST_F(DataFileOnDisk, EmptyFolderOrNameWritesAndReadsNothing) {
  std::string name = "a.Z8TY";
  std::string empty;
  EXPECT_TRUE(WriteDataFileFrame(file.kind, "", name, "m", file.Writer(), "", ""));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(WriteDataFileFrame(file.kind, dir.path(), empty, "m", file.Writer(), "", ""));
  EXPECT_TRUE(ListFiles(dir.path()).empty());
  name = "a.Z8TY";
  EXPECT_FALSE(ReadDataFileFrame(file.kind, "", name, [](LineCursor&, bool) { return BodyEnd::Full; }));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(fake->messages.empty());
}

TEST_F(DataFileOnDisk, FolderNamedLikeTheFileStaysWhole) {
  const std::string sub = dir.path() + "a.Z8TY/";
  ASSERT_TRUE(MakeFolder(sub));
  file.data = Sample();
  std::string name = "a.Z8TY";
  ASSERT_TRUE(WriteDataFileFrame(file.kind, sub, name, "m", file.Writer(), "", ""));
  EXPECT_TRUE(FileExists(sub + "a.Z8TY"));
  file.data = {};
  ASSERT_TRUE(file.Access().Prepare(sub, name));
}

TEST_F(DataFileOnDisk, FailedWriteKeepsTheOldFile) {
  file.data = Sample();
  ASSERT_TRUE(Write("k.Z8TY", "old"));
  const std::string before = ReadBytes(dir.path() + "k.Z8TY");
  file.data.Label = "new";
  std::string missing = "k.Z8TY";
  EXPECT_FALSE(WriteDataFileFrame(file.kind, dir.path() + "no/such/", missing, "new",
                                  file.Writer(), "", ""));
  // A target that cannot be replaced: the rename fails, no half file is left.
  ASSERT_TRUE(MakeFolder(dir.path() + "d.Z8TY"));
  EXPECT_FALSE(Write("d.Z8TY", "new"));
  EXPECT_EQ(ReadBytes(dir.path() + "k.Z8TY"), before);
  EXPECT_EQ(ListFiles(dir.path()), std::vector<std::string>{"k.Z8TY"});
}

TEST(DataFileCommands, DialogRequestsAndChosenPaths) {
  const DataFileKind k = ToyKind(Place::AfterBody);
  const FileDialogRequest open = OpenDataRequest(k, "/w/Sample", "axle.Z8TY");
  EXPECT_EQ(open.title, "既存データを開く");
  EXPECT_EQ(open.filter, k.FileTypes);
  EXPECT_EQ(open.filterIndex, 1);
  EXPECT_EQ(open.initialDir, "/w/Sample/");
  EXPECT_EQ(open.fileName, "axle");
  EXPECT_EQ(open.defaultExt, "Z8TY");
  const FileDialogRequest save = SaveDataRequest(k, "/w/Sample/", "old.TY1");
  EXPECT_EQ(save.title, "現データを保存する");
  EXPECT_EQ(save.defaultExt, "Z8TY");
  EXPECT_EQ(save.fileName, "old");
  EXPECT_TRUE(save.overwritePrompt);
  // A folder named like the file stays whole.
  const ChosenFile c = SplitChosenPath("/home/u/a.Z8TY/a.Z8TY");
  EXPECT_EQ(c.Folder, "/home/u/a.Z8TY/");
  EXPECT_EQ(c.Name, "a.Z8TY");
  EXPECT_EQ(CaptionWithFile(k, "a.Z8TY"), "おもちゃ計算 - [a.Z8TY]");
  EXPECT_EQ(SavedMessage(c.Folder, c.Name), "/home/u/a.Z8TY/a.Z8TYにデータを保存しました．");
}

TEST(DataFileFrame, FailureMessagesOfAReadTellRefusedFromUnread) {
  struct Case {
    DataFileStatus status;
    const char* message;  // empty: none
    bool nameKept;
  } cases[] = {
      {DataFileStatus::Read, "", true},
      {DataFileStatus::NoName, "", false},
      {DataFileStatus::Refused, "選択したファイルはおもちゃ計算のデータではありません。", false},
      {DataFileStatus::Unreadable, kReadFailedMessage, true},
      {DataFileStatus::NotUnderstood, kReadFailedMessage, true},
  };
  for (const Case& c : cases) {
    ScopedFakePlatform fake;
    std::string name = "a.Z8TY";
    ShowDataFileFailure(ToyKind(Place::AfterBody), c.status, name);
    EXPECT_EQ(fake->LastMessage().prompt, c.message);
    EXPECT_EQ(!name.empty(), c.nameKept);
  }
}

// Two rows a table lacks, in one message a line each, in the form every
// calculator's read uses.
TEST(DataFileFrame, MissingRowsAreOneMessageALineARow) {
  const TableNaming gear{"材料ファイル", "材料", "材料ファイルチェック"};
  const TableNaming belt{"ベルトデータファイル", "ベルト種類", "ベルトデータファイルチェック"};
  EXPECT_EQ(MissingRowsText({}), "");
  EXPECT_EQ(MissingRowsText({{gear, "MAT_GEAR.CSV", "小歯車の材料", RowNumberText(5), InsteadChosen(RowNumberText(1) + " の材料")},
                             {belt, "BELT.CSV", "ベルト種類", RowNumberText(20), NoneChosen("ベルト種類")}}),
            "データの小歯車の材料（番号 5）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．\r\n"
            "データのベルト種類（番号 20）がベルトデータファイル（BELT.CSV）にありません．ベルト種類を未選択にしました．");
}

// A row named by its index from 0 (the chain's, the belt's) is counted from
// 1 in the message, as a material row is.
TEST(DataFileFrame, ARowLeftUnchosenIsCountedFromOne) {
  const TableNaming chain{"チェーンデータファイル", "チェーン", "チェーンデータファイルチェック"};
  EXPECT_EQ(MissingRowsText({RowLeftUnchosen(chain, "CHAIN.CSV", "チェーン", 0),
                             RowLeftUnchosen(chain, "CHAIN.CSV", "チェーン", 13)}),
            "データのチェーン（番号 1）がチェーンデータファイル（CHAIN.CSV）にありません．チェーンを未選択にしました．\r\n"
            "データのチェーン（番号 14）がチェーンデータファイル（CHAIN.CSV）にありません．チェーンを未選択にしました．");
}

// Every line that held an unreadable byte is named, up to a bound past
// which the rest are counted.
TEST(DataFileFrame, TheBadLinesOfATableAreAllNamed) {
  const TableNaming wires{"線径ファイル", "線径", "線径ファイルチェック"};
  std::vector<int> many;
  for (int line = 2; line <= 31; ++line) many.push_back(line);
  const struct {
    std::vector<int> lines;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{5}, "線径ファイル（Senkei_Bane.CSV）の5行目に読めない文字があります．"},
      {{1, 5}, "線径ファイル（Senkei_Bane.CSV）の1，5行目に読めない文字があります．"},
      {many,
       "線径ファイル（Senkei_Bane.CSV）の2，3，4，5，6，7，8，9，10，11，12，13，14，15，16，17，18，19，20，21"
       "行目ほか 10 行に読めない文字があります．"},
  };
  for (const auto& c : cases) EXPECT_EQ(TableBadLineText(wires, "Senkei_Bane.CSV", c.lines), c.text);
  EXPECT_EQ(EmptyTableProblem({}), TableProblem::Empty);
  EXPECT_EQ(EmptyTableProblem({{5}, 0, {}}), TableProblem::Unreadable);
  EXPECT_EQ(EmptyTableProblem({{}, 3, {}}), TableProblem::Unreadable);
}

// The message of rows a table lacks comes once the data are in place; an
// opened file says it every time, a slot or snapshot not again what the last
// read said, until a read whose rows are all there.
TEST(DataFileFrame, MissingRowsAreSaidAfterTheCommitAndNotRepeatedByARestore) {
  ScopedFakePlatform fake;
  MissingRowsNotice notice;
  std::vector<std::string> events;
  auto read = [&](const std::string& missing, ReadPath path) {
    PreparedData data;
    data.Commit = [&] { events.push_back("commit:" + std::to_string(fake->messages.size())); };
    data.MissingRows = missing;
    notice.TellOnCommit(data, path);
    data.Commit();
    return fake->messages.size();
  };
  EXPECT_EQ(read("A", ReadPath::Opened), 1u);
  EXPECT_EQ(events.back(), "commit:0");  // the message follows the commit
  EXPECT_EQ(fake->LastMessage().prompt, "A");
  EXPECT_EQ(fake->LastMessage().title, "既存データ読込");
  EXPECT_EQ(fake->LastMessage().style, vbExclamation);
  EXPECT_EQ(read("A", ReadPath::Restored), 1u);
  EXPECT_EQ(read("B", ReadPath::Restored), 2u);
  EXPECT_EQ(read("B", ReadPath::Opened), 3u);
  EXPECT_EQ(read("", ReadPath::Restored), 3u);
  EXPECT_EQ(read("B", ReadPath::Restored), 4u);

  // The open command's read commits, tells and gives line 3.
  std::optional<PreparedData> opened = PreparedData{"memo", [&] { events.push_back("opened"); }, "B"};
  std::string comment;
  EXPECT_TRUE(CommitOpened(opened, comment, notice));
  EXPECT_EQ(events.back(), "opened");
  EXPECT_EQ(comment, "memo");
  EXPECT_EQ(fake->messages.size(), 5u);
  std::optional<PreparedData> none;
  EXPECT_FALSE(CommitOpened(none, comment, notice));
}

}  // namespace
}  // namespace zel
