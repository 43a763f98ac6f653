// The launcher's files and rules without windows: dates of the update
// schedule, UPDATE.INI, version.txt, ZELVA.MNU, NotNetInfo.dat and the CAD
// list with its default entries. The copying of the shipped files into the
// work folder is common/shipped_files.h.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cadlist.h"
#include "platform/platform.h"
#include "platform/screen_place.h"

namespace zel::launcher {

// ---- dates ------------------------------------------------------------------
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// The local time now; tests pass a clock of their own.
using Clock = std::function<DateTime()>;
DateTime LocalNow();
// "2024/05/01 09:05:03", the form the update schedule is written in.
std::string DateTimeText(const DateTime& t);
// Reads a date ("2024/5/1", "2024-05-01", each optionally followed by a time).
// Nothing when the text does not begin with a date.
std::optional<DateTime> ParseDateTime(std::string_view text);
// Calendar days from the date of `from` to the date of `to` (times ignored).
long CalendarDaysBetween(const DateTime& from, const DateTime& to);

// ---- UPDATE.INI ---------------------------------------------------------------
inline constexpr const char* kUpdateFile = "UPDATE.INI";

struct UpdateSchedule {
  int AutoUpdate = 0;       // 1 = automatic update on
  int UpdateInterval = 0;   // index 0..5 of the interval list
  std::string LastUpdate;   // date text as read, without a "(" and what follows
};

// The updater, a program outside the suite found in the program folder.
// Nothing is asked about an update when it is not there.
inline constexpr const char* kUpdaterName = "brisken_ud.exe";
bool UpdaterPresent(const std::string& appPath);

// Days of an interval index: index × 5, where 0 (and below) gives 1 day and
// more than 20 days give 30 (0..5 → 1, 5, 10, 15, 20, 30).
int UpdateIntervalDays(int index);
// The intervals the version dialog offers: indexes 0..5.
inline constexpr int kUpdateIntervals = 6;
// Reads the schedule as a settings file (SettingsLines): the tick 0 or 1, an
// interval index the dialog offers, the date text. A line that is not what
// its place holds is named (under kSettingsCheckTitle) and keeps its value
// in `schedule`, as do the values after it and those of lines the file
// lacks. False when there is no file or it cannot be read (named too).
bool ReadUpdateIni(const std::string& path, UpdateSchedule& schedule);
bool WriteUpdateIni(const std::string& path, const UpdateSchedule& schedule);
// True when automatic update is on and the interval has passed in calendar
// days. A last-update text that holds no date counts as today.
bool UpdateDue(const UpdateSchedule& schedule, const DateTime& today);

// ---- version ------------------------------------------------------------------
inline constexpr int kVersionMajor = 8;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 17;
// "8.0.17"
std::string VersionText();

inline constexpr const char* kMakerUrl = "https://korvana.example/";
inline constexpr const char* kProductUrl = "https://korvana.example/zelva8/";
inline constexpr const char* kSupportMail = "support@korvana.example";
inline constexpr const char* kOnlineInfoUrl = "https://korvana.example/support/info/zel8/index.html";
inline constexpr const char* kUpdateDescriptionUrl = "https://korvana.example/support/download/zelva8.txt";

// Writes version.txt for the updater.
bool WriteVersionTxt(const std::string& path);

// ---- ZELVA.MNU ----------------------------------------------------------------
inline constexpr const char* kMenuSettingsFile = "ZELVA.MNU";

struct MenuSettings {
  double Left = 0;  // twips
  double Top = 0;   // twips
  int ChkEnd = 0;
  int ChkInfo = 1;
};
// Reads the file's lines as the calculators read theirs (SettingsLines,
// which names a damaged file); a value whose line is missing stays as it
// is. The place is a single-precision number of twips (a place right of
// 32767 twips, about 2184 pixels, lies on a screen right of another); the
// two options are numbers held as 16-bit whole numbers. False when there is
// no file.
bool ReadMenuSettings(const std::string& path, MenuSettings& settings);
bool WriteMenuSettings(const std::string& path, const MenuSettings& settings);
// The launcher, its client area `width` by `height` twips inside `frame`,
// goes where the calculators go (PlaceFrameOnScreens): its kept frame
// corner is moved as little as it takes for the whole frame to lie on the
// connected screen (`screens`, the primary one first) that it overlaps most;
// a place on none of them (a screen unplugged or made smaller) is centred on
// the primary screen, wherever it stands.
void KeepOnScreen(MenuSettings& settings, const std::vector<ScreenRect>& screens, double width, double height,
                  const FrameMargins& frame = {});

// ---- NotNetInfo.dat ------------------------------------------------------------
inline constexpr const char* kNotNetInfoFile = "NotNetInfo.dat";

// The information panel's suppress value: the whole number on line 2, or
// on line 1 when the file has one line, within 16 bits. 0 (also for a
// missing or empty file) lets the online page be fetched. A line that holds
// anything else is named, as a settings file names it, and reads as 0.
int ReadInfoSuppressValue(const std::string& path);

// ---- CAD list -----------------------------------------------------------------
struct DefaultCad {
  const char* name;
  const char* program;
};
// Appended to the list when no record names their adapter.
inline constexpr std::array<DefaultCad, 3> kDefaultCads{{
    {"CADPAC 2D", "cpDRAW.EXE"},
    {"IJCAD", "ijDRAW.EXE"},
    {"CADSUPER 20XX", "csDRAW.EXE"},
}};
inline constexpr const char* kNoCadName = "使用しない";

// The launcher keeps the first line of CADDRAW.INI as it stands.
inline constexpr CadListReadRules kLauncherCadRules{false};
// The launcher's reading of CADDRAW.INI (ReadCadList by kLauncherCadRules),
// then each default entry whose adapter no record names (without regard to
// case) appended while the list has room. A missing file gives selection 0
// and the defaults alone; a file that refused the list gives entry 0 alone
// and no default, since the list is not written.
CadListRead LoadLauncherCadList(const std::string& path, CadList& list, TableNotes* notes = nullptr);
// The list entry to select for an index: the index when it lies in
// 0..count, else -1 (no selection).
int CadSelection(const CadList& list);

}  // namespace zel::launcher
