#include "launcher/launcher_core.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::launcher {
namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, const std::string& utf8) {
  ASSERT_TRUE(WriteFileAtomic(path, Utf8ToCp932(utf8))) << path;
}

std::string Read(const std::string& path) { return ReadCp932Text(path); }

std::string Records(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "\"CAD" + std::to_string(i) + "\",\"p" + std::to_string(i) + ".exe\"\r\n";
  return s;
}

// ---- CAD list ------------------------------------------------------------------

TEST(LauncherCadList, DefaultsMergedByAdapterNameWithoutCase) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  struct Case {
    const char* what;
    std::string content;  // empty: no file
    int index;
    std::vector<std::string> names;  // entries 0..count
  };
  const Case cases[] = {
      {"no file", "", 0, {"使用しない", "CADPAC 2D", "IJCAD", "CADSUPER 20XX"}},
      {"two defaults named in other case",
       "2\r\n\"Mine\",\"qyDRAW.EXE\"\r\n\"C2\",\"CPDRAW.exe\"\r\n\"C3\",\"csdraw.EXE\"\r\n",
       2,
       {"使用しない", "Mine", "C2", "C3", "IJCAD"}},
      {"all three named", "1\r\n\"a\",\"ijdraw.exe\"\r\n\"b\",\"cpdraw.exe\"\r\n\"c\",\"CSDRAW.EXE\"\r\n", 1,
       {"使用しない", "a", "b", "c"}},
      {"index beyond the list kept", "7\r\n\"Mine\",\"qyDRAW.EXE\"\r\n", 7,
       {"使用しない", "Mine", "CADPAC 2D", "IJCAD", "CADSUPER 20XX"}},
      {"index above 100 kept", "150\r\n", 150, {"使用しない", "CADPAC 2D", "IJCAD", "CADSUPER 20XX"}},
      {"index beyond a whole number held in range, not wrapped onto a record", "4294967297\r\n\"Mine\",\"qyDRAW.EXE\"\r\n",
       32767, {"使用しない", "Mine", "CADPAC 2D", "IJCAD", "CADSUPER 20XX"}},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(path, ec);
    if (!c.content.empty()) Write(path, c.content);
    CadList list;
    list.Add("stale", "stale.exe");
    LoadLauncherCadList(path, list);
    EXPECT_EQ(list.CadIndex, c.index) << c.what;
    EXPECT_EQ(list.CadNames, c.names) << c.what;
    EXPECT_EQ(list.CadPrograms[0], "") << c.what;
  }
}

// The list holds 100 records: the defaults go in while there is room, and a
// file of more is refused by the line of its 101st record, entry 0 alone
// and no default added, so that nothing is written over it.
TEST(LauncherCadList, HundredRecordsAndDefaultsOnlyWhileThereIsRoom) {
  TempFolder dir;
  const std::string path = dir.path() + "CADDRAW.INI";
  struct Case {
    int records;
    CadListRead read;
    int count;
    const char* last;
  };
  const Case cases[] = {
      {98, CadListRead::Read, 100, "IJCAD"},     // room for two of the three defaults
      {100, CadListRead::Read, 100, "CAD100"},   // full: no default
      {150, CadListRead::Refused, 0, "使用しない"},
  };
  for (const Case& c : cases) {
    Write(path, "3\r\n" + Records(1, c.records));
    CadList list;
    TableNotes notes;
    EXPECT_EQ(LoadLauncherCadList(path, list, &notes), c.read) << c.records;
    EXPECT_EQ(list.CadCount(), c.count) << c.records;
    EXPECT_EQ(list.CadNames.back(), c.last) << c.records;
    EXPECT_EQ(notes.SpoiltLine, c.read == CadListRead::Refused ? 102 : 0) << c.records;
  }
}

TEST(LauncherCadList, SelectionOutsideTheListIsNone) {
  CadList list;
  list.Add("a", "a.exe");
  list.Add("b", "b.exe");
  const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {-5, -1}, {32767, -1}};
  for (auto [index, selection] : cases) {
    list.CadIndex = index;
    EXPECT_EQ(CadSelection(list), selection) << index;
  }
}

// ---- information panel -------------------------------------------------------------

// The value is a whole number alone on its line, as a settings line holds
// one; anything else is named and lets the page be fetched.
TEST(InfoSuppressValue, LineTwoOrTheOnlyLineAsASettingsLine) {
  TempFolder dir;
  const std::string path = dir.path() + kNotNetInfoFile;
  struct Case {
    const char* content;  // nullptr: no file
    int value;
    int namedLine;  // 0: nothing named
  };
  const Case cases[] = {
      {nullptr, 0, 0},         {"", 0, 0},
      {"x\r\n0\r\n", 0, 0},      {"1\r\n", 1, 0},
      {"5\r\n0\r\n", 0, 0},      {" 2 \r\n3\r\nignored\r\n", 3, 0},
      {"x\r\n-2\r\n", -2, 0},
      {"01\r\n", 0, 1},           // "0" and "1" joined by a lost line end
      {"x\r\n10abc\r\n", 0, 2},  {"x\r\n1E300\r\n", 0, 2},
      {"x\r\n4294967296\r\n", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "no file");
    ScopedFakePlatform fake;
    std::error_code ec;
    fs::remove(path, ec);
    if (c.content) Write(path, c.content);
    EXPECT_EQ(ReadInfoSuppressValue(path), c.value);
    if (c.namedLine == 0) {
      EXPECT_TRUE(fake->messages.empty());
    } else {
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->messages[0].prompt.rfind("設定ファイル（NotNetInfo.dat）の" + std::to_string(c.namedLine) +
                                                   "行目が読み込めません．",
                                               0),
                0u);
    }
  }
}

// ---- update schedule -----------------------------------------------------------------

TEST(UpdateSchedule, IntervalTable) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {2, 10}, {3, 15}, {4, 20}, {5, 30},
                                       {6, 30}, {-1, 1}};
  for (auto [index, days] : cases) EXPECT_EQ(UpdateIntervalDays(index), days) << index;
}

TEST(UpdateSchedule, DueByCalendarDaysWithTheClock) {
  const DateTime lateEvening{2024, 2, 28, 23, 50, 0};
  struct Case {
    const char* what;
    UpdateSchedule schedule;
    DateTime today;
    bool due;
  };
  const Case cases[] = {
      {"next calendar day, ten minutes later", {1, 0, "2024/02/28 23:50:00"}, {2024, 2, 29, 0, 0, 0}, true},
      {"same day", {1, 0, "2024/02/28 00:00:01"}, lateEvening, false},
      {"30 days wait: day 29", {1, 5, "2024/01/31 12:00:00"}, {2024, 2, 29, 12, 0, 0}, false},
      {"30 days wait: day 30", {1, 5, "2024/01/31 12:00:00"}, {2024, 3, 1, 0, 0, 1}, true},
      {"5 days over a year end", {1, 1, "2023/12/29"}, {2024, 1, 3, 8, 0, 0}, true},
      {"automatic update off", {0, 0, "2000/01/01 00:00:00"}, lateEvening, false},
      {"automatic update other than 1", {-1, 0, "2000/01/01 00:00:00"}, lateEvening, false},
      {"no date in the text counts as today", {1, 0, "unknown"}, lateEvening, false},
      {"dashes", {1, 2, "2024-02-18 10:00:00"}, lateEvening, true},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateDue(c.schedule, c.today), c.due) << c.what;
}

TEST(UpdateSchedule, ReadCutsAtParenthesisAndKeepsMissingLines) {
  ScopedFakePlatform fake;
  TempFolder dir;
  const std::string path = dir.path() + "UPDATE.INI";
  Write(path, "1\r\n3\r\n2024/05/01 10:20:30(some note)\r\n");
  UpdateSchedule s;
  ASSERT_TRUE(ReadUpdateIni(path, s));
  EXPECT_EQ(s.AutoUpdate, 1);
  EXPECT_EQ(s.UpdateInterval, 3);
  EXPECT_EQ(s.LastUpdate, "2024/05/01 10:20:30");
  ASSERT_TRUE(ParseDateTime(s.LastUpdate).has_value());
  EXPECT_EQ(ParseDateTime(s.LastUpdate)->day, 1);

  Write(path, "1\r\n");
  UpdateSchedule kept{0, 4, "2024/01/01 00:00:00"};
  ASSERT_TRUE(ReadUpdateIni(path, kept));
  EXPECT_EQ(kept.AutoUpdate, 1);
  EXPECT_EQ(kept.UpdateInterval, 4);
  EXPECT_EQ(kept.LastUpdate, "2024/01/01 00:00:00");

  EXPECT_FALSE(ReadUpdateIni(dir.path() + "none.ini", kept));
}

// The tick and the interval are written without blanks, so a line end lost
// after either joins it to the next line ("10", "12024/05/01"): such a line,
// and an interval the dialog does not offer, is named, and that value and
// those after it keep theirs, rather than the tick being read as off and
// the interval as the longest.
TEST(UpdateSchedule, ALineThatIsNotItsPlacesValueIsNamed) {
  TempFolder dir;
  const std::string path = dir.path() + "UPDATE.INI";
  const struct {
    const char* content;
    int line;
    int autoUpdate;
    int interval;
  } cases[] = {
      {"10\r\n2024/05/01 10:20:30\r\n", 1, 0, 4},
      {"1\r\n02024/05/01 10:20:30\r\n", 2, 1, 4},
      {"1\r\n6\r\n2024/05/01 10:20:30\r\n", 2, 1, 4},
      {"2\r\n3\r\n2024/05/01 10:20:30\r\n", 1, 0, 4},
      {"1\r\n-1\r\n2024/05/01 10:20:30\r\n", 2, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ScopedFakePlatform fake;
    Write(path, c.content);
    UpdateSchedule s{0, 4, "2024/01/01 00:00:00"};
    ASSERT_TRUE(ReadUpdateIni(path, s));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].prompt.rfind("設定ファイル（UPDATE.INI）の" + std::to_string(c.line) + "行目が読み込めません．", 0),
              0u);
    EXPECT_EQ(fake->messages[0].title, "設定ファイルチェック");
    EXPECT_EQ(s.AutoUpdate, c.autoUpdate);
    EXPECT_EQ(s.UpdateInterval, c.interval);
    EXPECT_EQ(s.LastUpdate, "2024/01/01 00:00:00");
  }
}

TEST(UpdateSchedule, WrittenFileBytes) {
  TempFolder dir;
  const std::string path = dir.path() + "UPDATE.INI";
  ASSERT_TRUE(WriteUpdateIni(path, {0, 0, DateTimeText({2024, 5, 1, 9, 5, 3})}));
  EXPECT_EQ(Read(path), "0\r\n0\r\n2024/05/01 09:05:03\r\n");
}

// A date note a user wrote is kept as written: in CP932 as ever, and where
// its kanji's CP932 bytes would read as other UTF-8 text ("茉ｶ" as "䝶"),
// after the UTF-8 mark.
TEST(UpdateSchedule, ADateNoteReadsBackAsWritten) {
  for (const char* note : {"2024/05/01 点検", "2024/05/01 茉ｶ", "逶ｿ"}) {
    SCOPED_TRACE(note);
    TempFolder dir;
    const std::string path = dir.path() + "UPDATE.INI";
    ASSERT_TRUE(WriteUpdateIni(path, {1, 2, note}));
    ScopedFakePlatform fake;
    UpdateSchedule back;
    ASSERT_TRUE(ReadUpdateIni(path, back));
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_EQ(back.LastUpdate, note);
  }
}

TEST(DateText, ParseForms) {
  struct Case {
    const char* text;
    bool ok;
    int y, m, d, h;
  };
  const Case cases[] = {
      {"2024/5/1", true, 2024, 5, 1, 0},       {"2024/05/01 13:04:05", true, 2024, 5, 1, 13},
      {" 2024-12-31 23:59", true, 2024, 12, 31, 23}, {"2024/13/01", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},                 {"5/1/2024", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto t = ParseDateTime(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << c.text;
    if (!t) continue;
    EXPECT_EQ(t->year, c.y) << c.text;
    EXPECT_EQ(t->month, c.m) << c.text;
    EXPECT_EQ(t->day, c.d) << c.text;
    EXPECT_EQ(t->hour, c.h) << c.text;
  }
}

// ---- version and settings -------------------------------------------------------------

TEST(Version, TextAndVersionFile) {
  EXPECT_EQ(VersionText(), "8.0.17");
  TempFolder dir;
  ASSERT_TRUE(WriteVersionTxt(dir.path() + "version.txt"));
  EXPECT_EQ(Read(dir.path() + "version.txt"),
            "KorvanaZelva8\r\n8.0.0\r\nhttps://korvana.example/\r\n"
            "https://korvana.example/support/download/zelva8.txt\r\n");
}

TEST(MenuSettings, ReadKeepsValuesPastTheEndAndNamesANonNumber) {
  ScopedFakePlatform fake;
  TempFolder dir;
  const std::string path = dir.path() + "ZELVA.MNU";
  // A file that ends early is an older one; a text where a number is due is
  // named and keeps the value, as in every settings file.
  Write(path, " 1500 \r\n");
  MenuSettings m{7, 8, 1, 0};
  ASSERT_TRUE(ReadMenuSettings(path, m));
  EXPECT_TRUE(fake->messages.empty());
  EXPECT_EQ(m.Left, 1500);
  EXPECT_EQ(m.Top, 8);
  Write(path, " 1500 \r\nabc\r\n 0 \r\n");
  ASSERT_TRUE(ReadMenuSettings(path, m));
  EXPECT_EQ(fake->LastMessage().prompt.rfind("設定ファイル（ZELVA.MNU）の2行目が読み込めません．", 0), 0u);
  EXPECT_EQ(m.Left, 1500);
  EXPECT_EQ(m.Top, 8);
  EXPECT_EQ(m.ChkEnd, 1);
  EXPECT_EQ(m.ChkInfo, 0);
  EXPECT_FALSE(ReadMenuSettings(dir.path() + "none", m));

  ASSERT_TRUE(WriteMenuSettings(path, {-1200, 300, 0, 1}));
  EXPECT_EQ(Read(path), "-1200\r\n300\r\n0\r\n1\r\n");

  // The place is not held to 16 bits (a launcher on a screen right of
  // another lies beyond 32767 twips).
  Write(path, "39000\r\n-40000.5\r\n1\r\n0\r\n");
  ASSERT_TRUE(ReadMenuSettings(path, m));
  EXPECT_EQ(m.Left, 39000);
  EXPECT_EQ(m.Top, -40000.5);
  ASSERT_TRUE(WriteMenuSettings(path, m));
  EXPECT_EQ(Read(path), "39000\r\n-40000.5\r\n1\r\n0\r\n");
}

// The ticks are written without blanks, so a line end lost between them or
// after the place joins them into "00", "01" or "10", and the file reads
// as an older, shorter one: a tick line holds 0 or 1 alone, and anything
// else is named with its line while both ticks keep their values.
TEST(MenuSettings, TicksJoinedByALostLineEndAreNamed) {
  const struct {
    const char* content;
    int line;
  } cases[] = {
      {"1500\r\n300\r\n01\r\n", 3}, {"1500\r\n300\r\n10\r\n", 3}, {"1500\r\n300\r\n00\r\n", 3},
      {"1500\r\n300\r\n0\r\n11\r\n", 4}, {"1500\r\n300\r\n99999\r\n0\r\n", 3},
      {"1500\r\n300\r\n0\r\n-1\r\n", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ScopedFakePlatform fake;
    TempFolder dir;
    const std::string path = dir.path() + "ZELVA.MNU";
    Write(path, c.content);
    MenuSettings m{7, 8, 0, 1};
    ASSERT_TRUE(ReadMenuSettings(path, m));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->LastMessage().prompt.rfind("設定ファイル（ZELVA.MNU）の" + std::to_string(c.line) + "行目が読み込めません．", 0),
              0u);
    EXPECT_EQ(m.Left, 1500);
    EXPECT_EQ(m.ChkEnd, 0);
    EXPECT_EQ(m.ChkInfo, 1);
  }
}

TEST(MenuSettings, KeepOnScreen) {
  struct Case {
    double left, top, wantLeft, wantTop;
  };
  // A launcher of 9000 by 6000 twips. The primary screen alone: a place off
  // it comes back centred on it (its right and bottom edges are off it); one
  // that leaves the window over its edges comes back whole on it.
  const Case alone[] = {
      {500, 600, 500, 600},     {20000, 600, 5100, 2400},   {500, -15, 500, 0},
      {19185, 10785, 10200, 4800}, {19200, 10800, 5100, 2400}, {-1, 10801, 5100, 2400},
      {10200, 4800, 10200, 4800}, {12000, 300, 10200, 300},
  };
  for (const Case& c : alone) {
    MenuSettings m{c.left, c.top, 0, 1};
    KeepOnScreen(m, {{0, 0, 19200, 10800}}, 9000, 6000);
    EXPECT_EQ(m.Left, c.wantLeft) << c.left << "," << c.top;
    EXPECT_EQ(m.Top, c.wantTop) << c.left << "," << c.top;
  }
  // With a screen to the right and one to the left: the window goes whole
  // onto the screen it overlaps most; one on none of them is centred on the
  // primary screen.
  const std::vector<ScreenRect> three{{0, 0, 19200, 10800}, {19200, 0, 28800, 16200}, {-19200, 1500, 19200, 10800}};
  const Case several[] = {
      {20000, 600, 20000, 600}, {30000, 15000, 30000, 10200}, {-3000, 2000, 0, 2000},
      {-6000, 2000, -9000, 2000}, {-3000, 600, 0, 600},      {50000, 600, 5100, 2400},
      {500, 12000, 5100, 2400},
  };
  for (const Case& c : several) {
    MenuSettings m{c.left, c.top, 0, 1};
    KeepOnScreen(m, three, 9000, 6000);
    EXPECT_EQ(m.Left, c.wantLeft) << c.left << "," << c.top;
    EXPECT_EQ(m.Top, c.wantTop) << c.left << "," << c.top;
  }
  // The primary screen right of a second screen that is gone (the primary
  // at 1600 px): a place on the gone screen lands on the primary, not at
  // the desktop's origin where no screen is any more.
  const std::vector<ScreenRect> shifted{{24000, 0, 19200, 10800}};
  const Case gone[] = {
      {6000, 9000, 29100, 2400}, {0, 0, 29100, 2400}, {24000, 0, 24000, 0}, {30000, 5000, 30000, 4800},
  };
  for (const Case& c : gone) {
    MenuSettings m{c.left, c.top, 0, 1};
    KeepOnScreen(m, shifted, 9000, 6000);
    EXPECT_EQ(m.Left, c.wantLeft) << c.left << "," << c.top;
    EXPECT_EQ(m.Top, c.wantTop) << c.left << "," << c.top;
  }
}

}  // namespace
}  // namespace zel::launcher
