/*
 * Reads and writes the launcher's small settings files and holds the date and CAD list rules its
 * windows go by. For the update schedule, ReadUpdateIni fills a record whose date text UpdateDue
 * parses with ParseDateTime, comparing the day count from CalendarDaysBetween with the interval.
 * The readers change values the caller has preset, so what a file lacks keeps its preset. The
 * schedule and menu files have no keys: reader and writer go by line order and must change
 * together.
 */
#include "launcher/launcher_core.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"

namespace zel::launcher {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  // Counts January and February to the year before, so that a leap day comes last and one formula
  // covers the month lengths. 2024-05-01 gives era 5, year 24 of the era, day 61 from 1 March and
  // day 8827 of the era: 5 * 146097 + 8827 - 719468 = 19844.
  y -= m <= 2;
  // The y - 399 makes the division round down for negative years, which keeps yoe within 0..399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

}  // namespace

// ---- dates ------------------------------------------------------------------

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string DateTimeText(const DateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

// One index, i, walks through the text and the lambdas move it on. The second separator must equal
// the first, so "2024/05-01" is refused, while text after the date that is no time is ignored.
std::optional<DateTime> ParseDateTime(std::string_view text) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  // Stops at maxDigits even when more digits follow: "12024/05/01" gives the year 1202, and the 4
  // standing where a separator belongs makes the text no date.
  auto number = [&](int maxDigits) -> std::optional<int> {
    int v = 0, n = 0;
    while (i < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[i]))) {
      v = v * 10 + (text[i++] - '0');
      ++n;
    }
    if (n == 0) return std::nullopt;
    return v;
  };
  skipBlanks();
  DateTime t;
  const auto y = number(4);
  if (!y || i >= text.size() || (text[i] != '/' && text[i] != '-')) return std::nullopt;
  const char sep = text[i++];
  const auto m = number(2);
  if (!m || i >= text.size() || text[i] != sep) return std::nullopt;
  ++i;
  const auto d = number(2);
  if (!d || *m < 1 || *m > 12 || *d < 1 || *d > 31 || *y < 100) return std::nullopt;
  t.year = *y;
  t.month = *m;
  t.day = *d;
  skipBlanks();
  // An optional time of day.
  const size_t mark = i;
  const auto h = number(2);
  if (h && i < text.size() && text[i] == ':') {
    ++i;
    const auto mi = number(2);
    int s = 0;
    if (mi && i < text.size() && text[i] == ':') {
      ++i;
      s = number(2).value_or(0);
    }
    // The time is taken whole or not at all: "2024/05/01 24:10" keeps its date with the time
    // 00:00:00.
    if (mi && *h < 24 && *mi < 60 && s < 60) {
      t.hour = *h;
      t.minute = *mi;
      t.second = s;
    }
  } else {
    i = mark;
  }
  return t;
}

// Negative when `to` is the earlier date. From 2024/04/30 23:59 to 2024/05/01 00:01 is one day.
long CalendarDaysBetween(const DateTime& from, const DateTime& to) {
  return DaysFromCivil(to.year, static_cast<unsigned>(to.month), static_cast<unsigned>(to.day)) -
         DaysFromCivil(from.year, static_cast<unsigned>(from.month), static_cast<unsigned>(from.day));
}

// ---- UPDATE.INI ---------------------------------------------------------------

bool UpdaterPresent(const std::string& appPath) { return FindProgram(appPath, kUpdaterName).has_value(); }

int UpdateIntervalDays(int index) {
  int days = index * 5;
  if (days <= 0) days = 1;
  if (days > 20) days = 30;
  return days;
}

namespace {

// The date of the last update: what stands before a "(" (a note the updater
// may add).
std::string DateBeforeNote(const std::string& line) { return line.substr(0, line.find('(')); }

}  // namespace

bool ReadUpdateIni(const std::string& path, UpdateSchedule& schedule) {
  return ReadSettingsFile(FolderOf(path), FileNameOf(path), [&](SettingsLines& in) {
    // The tick and the interval are written without blanks, so a line end
    // lost after either ("10", "12024/05/01") is no value of its place and
    // is named, rather than read as the tick off and the longest interval.
    in.Flag(schedule.AutoUpdate);
    if (in.EndsHere()) return;
    in.Choice(schedule.UpdateInterval, kUpdateIntervals);
    if (in.EndsHere()) return;
    in.Text(schedule.LastUpdate, DateBeforeNote);
  });
}

bool WriteUpdateIni(const std::string& path, const UpdateSchedule& schedule) {
  TextWriter w;
  // Tick, interval, date text: the order in which ReadUpdateIni takes them.
  w.Line(NumberText(schedule.AutoUpdate));
  w.Line(NumberText(schedule.UpdateInterval));
  w.Line(schedule.LastUpdate);
  // CP932 as ever, unless a date note's kanji would read back as other text.
  return WriteFileAtomic(path, UserTableBytes(w.Content()));
}

bool UpdateDue(const UpdateSchedule& schedule, const DateTime& today) {
  if (schedule.AutoUpdate != 1) return false;
  const auto last = ParseDateTime(schedule.LastUpdate);
  // A text without a date gives a difference of 0, below the shortest interval of 1 day, so
  // nothing falls due. "2024/04/26" with index 1 (5 days) is due from 2024/05/01 on.
  const DateTime from = last ? *last : today;
  return CalendarDaysBetween(from, today) >= UpdateIntervalDays(schedule.UpdateInterval);
}

// ---- version ------------------------------------------------------------------

std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

bool WriteVersionTxt(const std::string& path) {
  TextWriter w;
  w.Line("KorvanaZelva8");
  w.Line("8.0.0");
  w.Line(kMakerUrl);
  w.Line(kUpdateDescriptionUrl);
  return w.Commit(path);
}

// ---- ZELVA.MNU ----------------------------------------------------------------

bool ReadMenuSettings(const std::string& path, MenuSettings& settings) {
  return ReadSettingsFile(FolderOf(path), FileNameOf(path), [&](SettingsLines& in) {
    // Each value only while the file has lines left. The ticks are written
    // without blanks, so two of them joined by a lost line end ("01") are
    // no tick and are named.
    in.Single(settings.Left);
    if (in.EndsHere()) return;
    in.Single(settings.Top);
    if (in.EndsHere()) return;
    in.Flag(settings.ChkEnd);
    if (in.EndsHere()) return;
    in.Flag(settings.ChkInfo);
  });
}

bool WriteMenuSettings(const std::string& path, const MenuSettings& settings) {
  TextWriter w;
  for (double v : {settings.Left, settings.Top}) w.Line(NumberText(v));
  for (int v : {settings.ChkEnd, settings.ChkInfo}) w.Line(NumberText(v));
  return w.Commit(path);
}

void KeepOnScreen(MenuSettings& settings, const std::vector<ScreenRect>& screens, double width, double height,
                  const FrameMargins& frame) {
  // Without a screen there is nothing to place the window on, and the saved corner stays.
  if (screens.empty()) return;
  const ScreenPlace place = PlaceFrameOnScreens(screens, settings.Left, settings.Top, width, height, frame);
  settings.Left = place.left;
  settings.Top = place.top;
}

// ---- NotNetInfo.dat ------------------------------------------------------------

int ReadInfoSuppressValue(const std::string& path) {
  int value = 0;
  std::string firstLine;  // read past, when the value is on line 2
  ReadSettingsFileWith(FolderOf(path), FileNameOf(path),
                       [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                         // An empty file lets the page be fetched, as a missing one does.
                         if (lines.empty()) return SettingsNotes{};
                         return ApplySettingsLines(
                             lines,
                             [&](SettingsLines& in) {
                               if (lines.size() >= 2) in.Text(firstLine);
                               in.Whole(value, -32768, 32767);
                             },
                             badLines);
                       });
  return value;
}

// ---- CAD list -----------------------------------------------------------------

CadListRead LoadLauncherCadList(const std::string& path, CadList& list, TableNotes* notes) {
  // PerUserPath may load into a list that is already filled, so entries of the first reading are
  // dropped here.
  list = CadList{};
  const CadListRead read = ReadCadList(path, list, kLauncherCadRules, notes);
  if (!list.Refused) {
    // The adapters are looked up by program, not by name: a record with "ijdraw.exe" under another
    // name still keeps the IJCAD default out.
    std::array<bool, kDefaultCads.size()> present{};
    for (int n = 1; n <= list.CadCount(); ++n) {
      const std::string program = UpperAscii(list.CadPrograms[static_cast<size_t>(n)]);
      for (size_t d = 0; d < kDefaultCads.size(); ++d) {
        if (program == UpperAscii(kDefaultCads[d].program)) present[d] = true;
      }
    }
    for (size_t d = 0; d < kDefaultCads.size(); ++d) {
      if (!present[d] && list.CadCount() < kMaxCadRecords) {
        list.Add(kDefaultCads[d].name, kDefaultCads[d].program);
      }
    }
  }
  // Entry 0 is set whatever the file gave, so index 0 stands for no CAD and the records count from
  // 1.
  list.CadNames[0] = kNoCadName;
  list.CadPrograms[0].clear();
  return read;
}

int CadSelection(const CadList& list) {
  // CadCount() itself is a valid index because entry 0 comes before the records: with 3 records
  // 0..3 can be selected and 4 gives -1.
  return list.CadIndex >= 0 && list.CadIndex <= list.CadCount() ? list.CadIndex : -1;
}

}  // namespace zel::launcher
