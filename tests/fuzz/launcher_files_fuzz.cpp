// The launcher's own files, each given the input: UPDATE.INI, ZELVA.MNU,
// NotNetInfo.dat, and WORKPATH.DAT as the work-folder rule of every program
// reads it. (version.txt is only written.)
//
// Holds: every value read stays in its range (the update tick 0 or 1, an
// interval the dialog offers), what could not be taken is named in one
// message at most, and the update schedule and the window settings read and
// written again read back the same without one. The work
// folder named on line 2 of WORKPATH.DAT is used when it can be written, else
// the standard folder after the message; to keep the run in its own folder,
// line 2 is taken as a folder below the sandbox (its letters and digits
// only), the other lines as they are.
#include <cctype>

#include "common/files.h"
#include "common/startup.h"
#include "frame/settings_lines.h"
#include "launcher/launcher_core.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;
using namespace zel::launcher;

void CheckUpdateIni(const std::string& path) {
  FakePlatform& fake = fuzz::FreshPlatform();
  UpdateSchedule schedule;
  ZEL_FUZZ_CHECK(ReadUpdateIni(path, schedule));
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  ZEL_FUZZ_CHECK(schedule.AutoUpdate == 0 || schedule.AutoUpdate == 1);
  ZEL_FUZZ_CHECK(schedule.UpdateInterval >= 0 && schedule.UpdateInterval < kUpdateIntervals);
  ZEL_FUZZ_CHECK(schedule.LastUpdate.find('(') == std::string::npos);
  UpdateDue(schedule, DateTime{2024, 5, 1});
  const int days = UpdateIntervalDays(schedule.UpdateInterval);
  ZEL_FUZZ_CHECK(days >= 1 && days <= 30);
  const std::string backPath = fuzz::SandboxFolder("back") + kUpdateFile;
  ZEL_FUZZ_CHECK(WriteUpdateIni(backPath, schedule));
  UpdateSchedule back;
  fake.messages.clear();
  ZEL_FUZZ_CHECK(ReadUpdateIni(backPath, back));
  ZEL_FUZZ_CHECK(fake.messages.empty());
  ZEL_FUZZ_CHECK(back.AutoUpdate == schedule.AutoUpdate && back.UpdateInterval == schedule.UpdateInterval &&
                 back.LastUpdate == fuzz::AsExchanged(schedule.LastUpdate));
}

void CheckMenuSettings(const std::string& path) {
  FakePlatform& fake = fuzz::FreshPlatform();
  MenuSettings settings;
  ZEL_FUZZ_CHECK(ReadMenuSettings(path, settings));
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  const std::string backPath = fuzz::SandboxFolder("back") + kMenuSettingsFile;
  ZEL_FUZZ_CHECK(WriteMenuSettings(backPath, settings));
  MenuSettings back{-1, -1, -1, -1};
  fake.messages.clear();
  ZEL_FUZZ_CHECK(ReadMenuSettings(backPath, back));
  ZEL_FUZZ_CHECK(fake.messages.empty());
  ZEL_FUZZ_CHECK(back.Left == settings.Left && back.Top == settings.Top && back.ChkEnd == settings.ChkEnd &&
                 back.ChkInfo == settings.ChkInfo);
  KeepOnScreen(settings, {{0, 0, 1920 * 15, 1080 * 15}}, 10380, 6000);
  ZEL_FUZZ_CHECK(settings.Left >= 0 && settings.Left < 1920 * 15);
  ZEL_FUZZ_CHECK(settings.Top >= 0 && settings.Top < 1080 * 15);
}

// The input with its line 2 made a folder name below `base`.
std::string ConfinedWorkPathFile(std::string_view bytes, const std::string& base) {
  // Line ends are single bytes in CP932 (no second byte is CR or LF), so the
  // lines can be found in the bytes themselves.
  std::string out;
  size_t line = 1, i = 0;
  while (i < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = bytes.size();
    size_t next = end;
    if (next < bytes.size()) next += bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
    const std::string_view text = bytes.substr(i, end - i);
    if (line == 2 && !text.empty()) {
      std::string name;
      for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) && name.size() < 32) name += c;
      }
      out += base + name;
    } else {
      out += text;
    }
    out += bytes.substr(end, next - end);
    i = next;
    ++line;
  }
  return out;
}

void CheckWorkPath(std::string_view bytes) {
  const std::string app = fuzz::SandboxFolder("app");
  const std::string base = fuzz::SandboxFolder("named");
  fuzz::PutFile(app + "WORKPATH.DAT", ConfinedWorkPathFile(bytes, base));
  FakePlatform& fake = fuzz::FreshPlatform();
  WorkFolderOptions options;
  options.appPath = app;
  options.dataHome = fuzz::Sandbox() + "home";
  CadList cad;
  const auto work = SetUpWorkFolder(options, cad);
  ZEL_FUZZ_CHECK(work.has_value());
  ZEL_FUZZ_CHECK(FolderExists(*work) && work->back() == '/');
  ZEL_FUZZ_CHECK(work->rfind(fuzz::Sandbox(), 0) == 0);
  ZEL_FUZZ_CHECK(fake.messages.size() <= 1);
  ZEL_FUZZ_CHECK(FileExists(*work + kCadListFile));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string folder = fuzz::SandboxFolder("launcher");
  for (const char* name : {kUpdateFile, kMenuSettingsFile, kNotNetInfoFile}) {
    fuzz::PutFile(folder + name, bytes);
  }
  CheckUpdateIni(folder + kUpdateFile);
  CheckMenuSettings(folder + kMenuSettingsFile);
  fuzz::FreshPlatform();
  const int suppress = ReadInfoSuppressValue(folder + kNotNetInfoFile);
  ZEL_FUZZ_CHECK(suppress >= -32768 && suppress <= 32767);
  fuzz::CheckAtMostOneMessage(kSettingsCheckTitle);
  CheckWorkPath(bytes);
  return 0;
}
