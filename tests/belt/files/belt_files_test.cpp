// The belt record, data file and settings file: both data layouts with their
// line counts, numbers written cut to the fixed width, the flat-belt record,
// a move direction of 0, another calculator's file and a file that cannot be
// read whole; the settings file's lines, a cut file and a long comment.
#include <gtest/gtest.h>

#include <filesystem>

#include "belt/core/belt_kinds.h"
#include "belt/core/belt_record.h"
#include "belt/files/belt_data_file.h"
#include "belt/files/belt_settings.h"
#include "common/report_look.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

using namespace zel;

namespace {

// The toothed kinds of a belt table the settings are read against.
constexpr int kListedKinds = 20;

// A record as a reader gives it back: each item one field, blanks removed.
BeltRecord AsRead(BeltRecord r) {
  for (std::string& item : r) item = TrimBlanks(item);
  return r;
}

BeltModel Sample() {
  BeltModel m;
  m.BeltKindCount = 15;
  m.KindIndex = 3;
  m.PulleyXText[0] = "123.4567";
  m.PulleyX[0] = 123.4567;
  m.PulleyYText[0] = "0";
  m.PulleyTeethText[0] = "24";
  m.PulleyTeeth[0] = 24;
  m.PulleyXText[1] = "300";
  m.PulleyX[1] = 300;
  m.PulleyYText[1] = "-12.5";
  m.PulleyY[1] = -12.5;
  m.PulleyTeethText[1] = "0";
  m.BackPulleyODText[1] = "40";
  m.BackPulleyOD[1] = 40;
  m.PulleyRot[1] = kRotReversed;
  m.PulleyRot[5] = kRotOff;
  m.TargetLengthText = "1200";
  m.TargetLength = 1200;
  m.MovePulleyNoText = "2";
  m.MovePulleyNo = 2;
  m.SavedX = 300;
  m.SavedY = -12.5;
  return m;
}

struct Fixture {
  TempFolder folder;
  ScopedFakePlatform fake;
  ReportSettingsRecord report;
  BeltDataFile file{report};
  BeltModel shown = Sample();
  BeltRecord applied;
  int applies = 0;
  Fixture() {
    file.Pack = [this] { return PackBeltRecord(shown, 1); };
    file.KindCount = [] { return 15; };
    file.Unpack = [this](const BeltRecord& r) {
      applied = r;
      ++applies;
    };
    report.Title = "題";
    report.Comment = "一行目";
  }
  std::vector<std::string> Lines(const std::string& name) { return *ReadTextLines(folder.path() + name); }
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    TextWriter w;
    for (const auto& l : lines) w.Line(l);
    ASSERT_TRUE(w.Commit(folder.path() + name));
  }
};

}  // namespace

TEST(BeltRecord, NumbersAreWrittenCutToTheFixedWidth) {
  BeltModel m = Sample();
  m.MoveDirectionText = "0";
  const BeltRecord r = PackBeltRecord(m, 0);
  EXPECT_EQ(r[0], "3");
  EXPECT_EQ(r[1], "2");
  EXPECT_EQ(r[5], "1");
  EXPECT_EQ(r[21], "0");
  EXPECT_EQ(r[22], " 123.456");
  EXPECT_EQ(m.PulleyXText[0], " 123.456");  // the text itself takes the form
  EXPECT_EQ(r[62], "  24");
  EXPECT_EQ(r[43], " -12.5");
  EXPECT_EQ(r[83], "  40");
  EXPECT_EQ(r[124], "2");
  EXPECT_EQ(r[130], "300");
  EXPECT_EQ(r[131], "-12.5");
  EXPECT_EQ(r[20], "0");
  EXPECT_EQ(r[129], "0");

  BeltModel back;
  back.BeltKindCount = 15;
  EXPECT_EQ(UnpackBeltRecord(r, back), 0);
  EXPECT_EQ(back.PulleyTeeth[0], 24);
  EXPECT_EQ(back.PulleyX[0], 123.456);
  EXPECT_EQ(back.PulleyRot[1], kRotReversed);
  EXPECT_EQ(back.KindIndex, 3);
  EXPECT_EQ(back.MoveDirectionText, "0.000");  // a direction of 0 shows so
  EXPECT_EQ(back.MoveCentreXText, "");         // a centre left blank is not entered
  EXPECT_EQ(back.MoveCentreYText, "");
  EXPECT_EQ(back.MovePulleyNoText, "2");
  EXPECT_EQ(back.SavedY, -12.5);
}

// A whole part wider than the column is written whole, never as "not
// entered": the pulley stays in the path of the file read back.
TEST(BeltRecord, AWholePartTooLongIsKeptWhole) {
  BeltModel m;
  m.PulleyXText[4] = "123456789";
  m.PulleyYText[4] = "-12345678.5";
  const BeltRecord rec = PackBeltRecord(m, 0);
  EXPECT_EQ(rec[26], "123456789");
  EXPECT_EQ(rec[46], "-12345678.5");
  EXPECT_EQ(m.PulleyXText[4], "123456789");
  BeltModel back;
  UnpackBeltRecord(rec, back);
  EXPECT_EQ(back.PulleyX[4], 123456789.0);
  EXPECT_EQ(back.PulleyY[4], -12345678.5);
}

TEST(BeltDataFile, BothLayoutsRoundTrip) {
  for (const std::string ext : {".Z8BL", ".BL1", ".bl1"}) {
    SCOPED_TRACE(ext);
    Fixture f;
    std::string name = "belt" + ext;
    ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
    const auto lines = f.Lines(name);
    const bool previous = ext != ".Z8BL";
    ASSERT_EQ(lines.size(), previous ? 137u : 142u);
    EXPECT_EQ(lines[0], "Korvanaゼルヴァ・ベルトの長さ計算");
    EXPECT_EQ(lines[1], "Z8BL");
    EXPECT_EQ(lines[2], "Ver8");
    EXPECT_EQ(lines[3], "3");
    EXPECT_EQ(lines[25], " 123.456");
    EXPECT_EQ(lines.back(), "一行目");
    f.report.Title.clear();
    std::string memo;
    ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, memo));
    EXPECT_EQ(memo, "Ver8");
    EXPECT_EQ(f.applied, AsRead(PackBeltRecord(f.shown, 1)));
    EXPECT_EQ(f.report.Title, "題");
  }
}

TEST(BeltDataFile, FilesNotTakenChangeNothing) {
  Fixture f;
  std::string name = "belt.Z8BL";
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  auto lines = f.Lines(name);
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;
    bool nameKept;
  };
  std::vector<std::string> other = lines, shortFile = lines, badKind = lines, badRot = lines;
  other[0] = "Korvanaゼルヴァ・チェーンの計算";
  shortFile.resize(100);
  badKind[3] = "-2";
  badRot[4] = "3";
  // A file of the belt's that is not understood names its line.
  const std::string failed = "データ読込に失敗しました．\r\nデータファイル（x.Z8BL）の";
  const std::string cutText = failed + "101行目から後がありません．";
  const std::string kindText = failed + "4行目が読み込めません．この行は-1から32767までの整数です（「-2」とあります）．";
  const std::string rotText = failed + "5行目が読み込めません．この行は0から2までの整数です（「3」とあります）．";
  const Case cases[] = {
      {"another calculator", other, "選択したファイルはベルトの長さ計算のデータではありません。", false},
      {"cut inside the record", shortFile, cutText.c_str(), true},
      {"a kind index below -1", badKind, kindText.c_str(), true},
      {"a turning direction the list lacks", badRot, rotText.c_str(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Write("x.Z8BL", c.lines);
    std::string n = "x.Z8BL", memo;
    EXPECT_FALSE(f.file.ReadDataFile(f.folder.path(), n, memo));
    EXPECT_EQ(f.applies, 0);
    ASSERT_FALSE(f.fake->messages.empty());
    EXPECT_EQ(f.fake->LastMessage().prompt, c.message);
    EXPECT_EQ(!n.empty(), c.nameKept);
  }
}

// The stored kind index means what it always meant, whatever the table's
// length: 15 is the flat belt; a toothed kind the table lacks is none. Tables of 11, 15 and 20 toothed kinds.
TEST(BeltKindIndex, StoredIndexKeepsItsMeaningWhateverTheTableLength) {
  struct Case {
    int kinds, list, stored;
  };
  const Case cases[] = {
      {11, -1, -1}, {11, 0, 0}, {11, 10, 10}, {11, 11, 15},                 // flat belt at list 11
      {15, 0, 0},   {15, 14, 14}, {15, 15, 15},                              // the Parts' own table
      {20, 14, 14}, {20, 15, 16}, {20, 19, 20}, {20, 20, 15},                // kinds behind the flat belt's index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kinds) + " kinds, list " + std::to_string(c.list));
    EXPECT_EQ(StoredKindIndex(c.list, c.kinds), c.stored);
    EXPECT_EQ(ListKindIndex(c.stored, c.kinds), c.list);
  }
  for (const auto& [kinds, stored] : {std::pair{11, 11}, std::pair{11, 14}, std::pair{11, 16}, std::pair{15, 16},
                                      std::pair{20, 21}, std::pair{20, -2}}) {
    EXPECT_FALSE(ListKindIndex(stored, kinds)) << kinds << " kinds, stored " << stored;
  }
  // A model of 11 kinds packs and unpacks the flat belt as 15.
  BeltModel m;
  m.BeltKindCount = 11;
  m.KindIndex = 11;
  const BeltRecord r = PackBeltRecord(m, 0);
  EXPECT_EQ(r[0], "15");
  BeltModel back;
  back.BeltKindCount = 11;
  UnpackBeltRecord(r, back);
  EXPECT_EQ(back.KindIndex, 11);
  EXPECT_TRUE(back.FlatKind());
}

TEST(BeltDataFile, AShorterTableReadsTheFlatBeltAndTakesAMissingKindAsNone) {
  Fixture f;
  std::string name = "belt.Z8BL";
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  auto lines = f.Lines(name);
  f.file.KindCount = [] { return 11; };
  for (const char* stored : {"15", "10", "-1"}) {
    SCOPED_TRACE(stored);
    lines[3] = stored;
    f.Write("x.Z8BL", lines);
    std::string n = "x.Z8BL", memo;
    EXPECT_TRUE(f.file.ReadDataFile(f.folder.path(), n, memo));
    EXPECT_EQ(f.applied[0], stored);
  }
  EXPECT_TRUE(f.fake->messages.empty());
  // A kind of a longer table: the record is taken with no kind chosen, and
  // the read says which kind the table lacks.
  size_t said = 0;
  for (const int stored : {11, 14}) {
    lines[3] = std::to_string(stored);
    f.Write("x.Z8BL", lines);
    std::string n = "x.Z8BL", memo;
    EXPECT_TRUE(f.file.ReadDataFile(f.folder.path(), n, memo));
    EXPECT_EQ(f.applied[0], "-1");
    EXPECT_EQ(f.applied[1], TrimBlanks(lines[4]));
    ASSERT_EQ(f.fake->messages.size(), ++said);
    EXPECT_EQ(f.fake->LastMessage().prompt, "データのベルト種類（番号 " + std::to_string(stored + 1) +
                                                 "）がベルトデータファイル（BELT.CSV）にありません．ベルト種類を未選択にしました．");
    EXPECT_EQ(f.fake->LastMessage().title, "既存データ読込");
    EXPECT_EQ(f.fake->LastMessage().style, vbExclamation);
    // A memory slot or snapshot of that data is taken the same way and
    // does not say it again.
    auto slot = f.file.Access().Prepare(f.folder.path(), "x.Z8BL");
    ASSERT_TRUE(slot);
    f.applied[0] = "";
    slot->Commit();
    EXPECT_EQ(f.applied[0], "-1");
    EXPECT_EQ(f.fake->messages.size(), said);
  }
}

TEST(BeltDataFile, AFileEndingAfterTheRecordKeepsTitleAndComment) {
  Fixture f;
  std::string name = "belt.BL1";
  ASSERT_TRUE(f.file.WriteDataFile(f.folder.path(), name, "Ver8"));
  auto lines = f.Lines(name);
  lines.resize(135);
  f.Write(name, lines);
  f.report.Title = "今の題";
  std::string memo;
  ASSERT_TRUE(f.file.ReadDataFile(f.folder.path(), name, memo));
  EXPECT_EQ(f.report.Title, "今の題");
  EXPECT_EQ(f.applies, 1);
}

namespace {

// A work folder with the shipped belt table, whose kinds the settings'
// kind is one of.
struct SettingsFixture {
  TempFolder folder;
  ProgramState st;
  SettingsFixture() {
    st.StartUp.WorkPath = folder.path();
    report_look::SetStartLook(st.Report.ReportSettings);
    std::filesystem::copy_file(testing_paths::ShippedData("Default/BELT.CSV"), folder.path() + "BELT.CSV");
  }
};

void FillSettings(BeltSettings& s, ProgramState& st) {
  s.Left = 120;
  s.Top = 240;
  s.Width = 15585;
  s.Height = 10275;
  s.DataFolder = "/data/belts";
  BeltModel m = Sample();
  s.Record = PackBeltRecord(m, 1);
  st.StartUp.LayerNames[0] = "BELT";
  st.StartUp.LayerColors[0] = "3";
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.ImgScale = 80;
  rs.TemplateName = "Mine.ZSB";
  rs.FileFlag = 0;
  rs.DateFlag = 0;
  rs.Delims = {"<", ">", "/"};
  rs.Title = "題";
  rs.Comment = "c";
  st.Assist.SunCadIndex = 1;
}

}  // namespace

TEST(BeltSettingsFile, AllLinesRoundTrip) {
  SettingsFixture f;
  BeltSettings s;
  FillSettings(s, f.st);
  ASSERT_TRUE(SaveBeltSettings(s, f.st));
  const auto lines = *ReadTextLines(f.folder.path() + kBeltSettingsFile);
  ASSERT_EQ(lines.size(), 171u);
  EXPECT_EQ(lines[146], "BELT");
  EXPECT_EQ(lines[158], "Mine.ZSB");

  ProgramState st2;
  st2.StartUp.WorkPath = f.folder.path();
  BeltSettings back;
  ASSERT_TRUE(ReadBeltSettings(back, st2));
  EXPECT_EQ(back.Record, AsRead(s.Record));
  EXPECT_EQ(back.Left, 120);
  EXPECT_EQ(back.DataFolder, "/data/belts");
  EXPECT_EQ(st2.StartUp.LayerColors[0], "3");
  EXPECT_EQ(st2.Report.ReportSettings.ImgScale, 80);  // the window sets 100 after reading
  EXPECT_EQ(st2.Report.ReportSettings.TemplateName, "Mine.ZSB");
  EXPECT_EQ(st2.Report.ReportSettings.FileFlag, 0);
  EXPECT_EQ(st2.Report.ReportSettings.Delims[2], "/");
  EXPECT_EQ(st2.Report.ReportSettings.Comment, "c");
  EXPECT_EQ(st2.Assist.SunCadIndex, 1);
}

// A layer name the user typed with a comma and quotes comes back whole.
TEST(BeltSettingsFile, ALayerNameWithACommaAndQuotesComesBackWhole) {
  SettingsFixture f;
  BeltSettings s;
  FillSettings(s, f.st);
  f.st.StartUp.LayerNames[0] = "My, \"X\" layer";
  ASSERT_TRUE(SaveBeltSettings(s, f.st));
  ProgramState st2;
  st2.StartUp.WorkPath = f.folder.path();
  BeltSettings back;
  ASSERT_TRUE(ReadBeltSettings(back, st2));
  EXPECT_EQ(st2.StartUp.LayerNames[0], "My, \"X\" layer");
}

TEST(BeltSettingsFile, ACutTailKeepsItsDefaults) {
  for (size_t keep : {161u, 169u}) {
    SCOPED_TRACE(keep);
    SettingsFixture f;
    BeltSettings s;
    FillSettings(s, f.st);
    auto lines = SplitLines(ComposeBeltSettings(s, f.st));
    lines.resize(keep);
    ProgramState st2;
    st2.Report.ReportSettings.FileFlag = 1;
    st2.Report.ReportSettings.DateFlag = 1;
    st2.Report.ReportSettings.Delims = {"[", "]", "-"};
    BeltSettings back;
    ApplyBeltSettings(lines, back, st2, kListedKinds);
    EXPECT_EQ(back.Record, AsRead(s.Record));
    EXPECT_EQ(st2.Report.ReportSettings.FileFlag, 1);
    EXPECT_EQ(st2.Report.ReportSettings.DateFlag, 1);
    EXPECT_EQ(st2.Report.ReportSettings.Delims[0], "[");
    EXPECT_EQ(st2.Report.ReportSettings.Title, "");
  }
}

TEST(BeltSettingsFile, ALongCommentComesBackWhole) {
  SettingsFixture f;
  BeltSettings s;
  FillSettings(s, f.st);
  std::string comment;
  for (int i = 0; i < 120; ++i) comment += (i ? "\r\n" : "") + std::string("行") + std::to_string(i);
  f.st.Report.ReportSettings.Comment = comment;
  ProgramState st2;
  BeltSettings back;
  ApplyBeltSettings(SplitLines(ComposeBeltSettings(s, f.st)), back, st2, kListedKinds);
  EXPECT_EQ(st2.Report.ReportSettings.Comment, comment);
}

// Each record line is read by what its item holds, as the data file reads
// it: the whole line its one field, quoted or not. A turning direction is
// one of its list, a number box's line what a box could hold, the numbers
// the program wrote numbers. A line holding an item too many, a fraction
// where a choice belongs or a text where a number does refuses the record;
// what is read is written so that it reads back the same.
TEST(BeltSettingsFile, EachRecordLineIsReadWholeByWhatItsItemHolds) {
  constexpr size_t kDirection = 1, kNumber = 20, kBox = 22;
  const struct {
    size_t item;
    const char* line;
    const char* field;  // nullptr: the line is refused
  } cases[] = {
      {kDirection, " 2 ", "2"},  {kDirection, "\"0\"", "0"},   {kDirection, "1.5", nullptr},
      {kDirection, "3", nullptr}, {kDirection, "0,2", nullptr},  {kDirection, "", nullptr},
      {kBox, " 300 ", "300"},    {kBox, "\"12\"", "12"},       {kBox, "\"\"", ""},
      {kBox, "", ""},            {kBox, "-", "-"},             {kBox, "1,450", nullptr},
      {kBox, "12,5", nullptr},   {kBox, "\"1.5\" tail", nullptr}, {kBox, "\"-7", nullptr},
      {kBox, "abc", nullptr},    {kBox, "\"a,b\" tail", nullptr}, {kNumber, " 1.5 ", "1.5"},
      {kNumber, "1,450", nullptr}, {kNumber, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + ": " + c.line);
    SettingsFixture f;
    BeltSettings s;
    FillSettings(s, f.st);
    auto lines = SplitLines(ComposeBeltSettings(s, f.st));
    const int line = 15 + static_cast<int>(c.item);
    lines[static_cast<size_t>(line - 1)] = c.line;
    ProgramState st2;
    BeltSettings back;
    back.Record[c.item] = "kept";
    const SettingsNotes notes = ApplyBeltSettings(lines, back, st2, kListedKinds);
    if (!c.field) {
      EXPECT_EQ(notes.DamagedLine, line);
      EXPECT_EQ(back.Record[c.item], "kept");
      continue;
    }
    EXPECT_FALSE(notes.Say());
    EXPECT_EQ(back.Record[c.item], c.field);
    const std::string written = ComposeBeltSettings(back, st2);
    ProgramState st3;
    BeltSettings again;
    ApplyBeltSettings(SplitLines(written), again, st3, kListedKinds);
    EXPECT_EQ(again.Record[c.item], c.field);
    EXPECT_EQ(ComposeBeltSettings(again, st3), written);
  }
}

// A session that never held a last run (the file gave none) writes its
// record blank; read back, that is no last run again (nothing to continue),
// without a word, while a record blank but for one line is still refused at
// its first blank place.
TEST(BeltSettingsFile, ARecordWrittenBlankIsNoLastRun) {
  SettingsFixture f;
  BeltSettings none;
  const std::string written = ComposeBeltSettings(none, f.st);
  ProgramState st2;
  BeltSettings back;
  back.Record[1] = "kept";
  const SettingsNotes notes = ApplyBeltSettings(SplitLines(written), back, st2, kListedKinds);
  EXPECT_FALSE(notes.Say());
  EXPECT_FALSE(notes.LastRunKept);
  EXPECT_FALSE(notes.DataSetLost);
  EXPECT_EQ(back.Record, BeltRecord{});
  EXPECT_EQ(ComposeBeltSettings(back, st2), written);

  auto lines = SplitLines(written);
  lines[15 + 22 - 1] = "300";
  ProgramState st3;
  BeltSettings partly;
  EXPECT_EQ(ApplyBeltSettings(lines, partly, st3, kListedKinds).DamagedLine, 15 + 1);
}

// The boxes a last run left with a text not taken stand on the tail's
// reserved text line; an entry of another form, a row past the table or a
// text no number box holds gives nothing.
TEST(BeltSettingsFile, BoxesLeftUntakenOnTheReservedTextLine) {
  const std::vector<LeftBoxText> left{{'X', 10, "."}, {'Y', 3, ""}, {'W', 0, "-"}, {'O', 5, "-."}, {'O', 0, "94"}};
  const std::string line = LeftBoxesLine(left);
  EXPECT_EQ(line, "X10=.;Y3=;W0=-;O5=-.;O0=94");
  EXPECT_EQ(LeftBoxesOf(line), left);
  EXPECT_EQ(LeftBoxesOf(""), std::vector<LeftBoxText>{});
  EXPECT_EQ(LeftBoxesOf("kept as read"), std::vector<LeftBoxText>{});
  EXPECT_EQ(LeftBoxesOf("X20=.;Q1=.;X1=1,5;Yx=.;O1=abc;P2=-"), (std::vector<LeftBoxText>{{'P', 2, "-"}}));
}

// The first reserved line of a data file holds the boxes left with a text
// not taken ("0" for none); a line of any other form there is named.
TEST(BeltDataFile, TheFirstReservedLineHoldsTheBoxesLeft) {
  BeltModel model = Sample();
  const BeltRecord record = PackBeltRecord(model, 1);
  const std::vector<LeftBoxText> left{{'Y', 2, "-"}, {'O', 0, "94"}};
  const auto compose = [&](const std::vector<LeftBoxText>& l) {
    return ComposeDataFile(BeltDataKind(), "a.Z8BL", "Ver8",
                           [&](TextWriter& w, bool previous) { WriteBeltBody(w, record, previous, l); }, "題", "");
  };
  auto lines = SplitLines(compose(left));
  EXPECT_EQ(lines[3 + record.size()], "Y2=-;O0=94");
  EXPECT_EQ(SplitLines(compose({}))[3 + record.size()], "0");
  const auto parse = [&](const std::vector<std::string>& ls, std::vector<LeftBoxText>& back) {
    BeltRecord r{};
    return ParseDataFile(BeltDataKind(), ls, "a.Z8BL",
                         [&](LineCursor& in, bool previous) { return ReadBeltBody(in, r, previous, &back); })
        .has_value();
  };
  std::vector<LeftBoxText> back;
  ASSERT_TRUE(parse(lines, back));
  EXPECT_EQ(back, left);
  for (const std::string bad : {"12.5", "Y2=-;abc", "Y20=-", "O0=1,450"}) {
    lines[3 + record.size()] = bad;
    EXPECT_FALSE(parse(lines, back)) << bad;
  }
}
