#include "common/shipped_files.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "common/cam_curve_file.h"
#include "common/files.h"
#include "common/text_helpers.h"

namespace fs = std::filesystem;

namespace zel {

namespace {

// Copies one file whole: to a temporary name beside the target, then renamed
// over it. The copy keeps the source's permissions and can be read and
// written by its user, also when the installation's file is read-only.
bool CopyFileWhole(const std::string& from, const std::string& to) {
  const std::string temp = to + ".copying";
  std::error_code ec;
  if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(temp, ec);
    return false;
  }
  // The user's own copy: a table the user extends can be saved again.
  const fs::perms shipped = fs::status(from, ec).permissions();
  fs::permissions(temp, shipped | fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  fs::rename(temp, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

// Copies each listed file of `from` that `to` lacks (by name, without regard
// to case). No limit on the number of files.
bool CopyMissing(const std::string& from, const std::string& to,
                 const std::function<bool(const std::string&)>& wanted) {
  for (const std::string& name : ListFiles(from)) {
    if (!wanted(name) || FindFile(to, name)) continue;
    if (!CopyFileWhole(from + name, to + name)) return false;
  }
  return true;
}

}  // namespace

bool RestoreDataTables(const std::string& appPath, const std::string& target) {
  const std::string shipped = appPath + "Default/";
  for (const char* table : DataTableNames) {
    const std::string file = std::string(table) + ".CSV";
    if (FindFile(target, file)) continue;
    const auto source = FindFile(shipped, file);
    if (!source) continue;  // not shipped with this build
    if (!CopyFileWhole(*source, target + file)) return false;
  }
  return true;
}

bool CopyShippedFiles(const std::string& appPath, const std::string& workPath, RefreshCopy refresh) {
  for (const char* name : RefreshFiles) {
    // Programs are found without ".exe", every name without regard to case.
    const auto source = FindProgram(appPath, name);
    if (!source) continue;
    const std::string fileName = FileNameOf(*source);
    // The work folder's cam-curve file holds the user's registered curves.
    const bool keep = refresh == RefreshCopy::MissingOnly ||
                      UpperAscii(name) == UpperAscii(kCamCurveFileName);
    if (keep && FindFile(workPath, fileName)) continue;
    if (!CopyFileWhole(*source, ResolveFile(workPath, fileName))) return false;
  }

  if (!RestoreDataTables(appPath, workPath)) return false;

  if (!CopyMissing(appPath, workPath, [](const std::string& name) { return EndsWithIgnoringCase(name, ".TXT"); })) {
    return false;
  }

  for (const char* folder : {"Sample/", "Template/"}) {
    const std::string to = workPath + folder;
    if (!FolderExists(to) && !MakeFolder(to)) return false;
    if (!CopyMissing(appPath + folder, to, [](const std::string&) { return true; })) return false;
  }
  return true;
}

}  // namespace zel
