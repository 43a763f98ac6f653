/*
 * Answers questions about paths and names, turning filesystem errors into "absent" or an empty
 * list through error codes. A name lookup runs from FindProgram or ResolveFile through FindFile,
 * which tries the exact path and then lets FindName choose from the listing of ListFiles.
 * PathOnDisk works apart from these, walking a stored path part by part and comparing names in
 * their Cp932Form. Nothing is kept between calls, so an answer holds only for the moment it was
 * taken.
 */
#include "common/files.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "common/text_helpers.h"
#include "common/textio.h"

namespace fs = std::filesystem;

namespace zel {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool MakeFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
  // Looking again decides the outcome, because create_directory also returns false for a folder
  // that was already there.
  return FolderExists(path);
}

std::string WithSlash(const std::string& folder) {
  // An empty folder must not become "/", which would move a relative name to the root.
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

std::string FolderOf(const std::string& path) {
  const size_t p = path.find_last_of('/');
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string FileNameOf(const std::string& path) {
  const size_t p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

bool FolderWritable(const std::string& folder) {
  // Creating an entry in a folder takes search permission as well as write permission.
  return FolderExists(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> FindFile(const std::string& folder, const std::string& name) {
  const std::string dir = WithSlash(folder);
  if (FileExists(dir + name)) return dir + name;
  // For an empty folder the listing fails and comes back empty, so only the exact name, relative
  // to the current folder, can match.
  const std::vector<std::string> files = ListFiles(dir);
  if (const auto i = FindName(files, name)) return dir + files[*i];
  return std::nullopt;
}

std::optional<size_t> FindName(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  // A second pass lets an exact name later in the list win: "a.txt" in {"A.txt", "a.txt"} gives 1,
  // not 0.
  const std::string want = UpperAscii(name);
  for (size_t i = 0; i < names.size(); ++i) {
    if (UpperAscii(names[i]) == want) return i;
  }
  return std::nullopt;
}

std::string ResolveFile(const std::string& folder, const std::string& name) {
  if (auto found = FindFile(folder, name)) return *found;
  return WithSlash(folder) + name;
}

std::string PathOnDisk(const std::string& stored) {
  std::string path;
  size_t at = 0;
  for (; at < stored.size(); ++at) {
    const size_t end = std::min(stored.find('/', at), stored.size());
    const std::string part = stored.substr(at, end - at);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present. Empty parts,
    // from a leading or doubled slash, are copied through.
    if (!part.empty() && !fs::exists(fs::symlink_status(path + part, ec))) {
      const std::string form = Cp932Form(part);
      std::optional<std::string> entry;
      for (fs::directory_iterator it(path.empty() ? "." : path, ec), last; !ec && it != last; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (Cp932Form(name) == form) {
          entry = name;
          break;
        }
      }
      // Leaves `at` on the unmatched part: for "a/x/y" without an entry for x, path is "a/" and
      // the return adds "x/y".
      if (!entry) break;
      path += *entry;
    } else {
      path += part;
    }
    at = end;
    if (at < stored.size()) path += '/';
  }
  // After a last part without a slash the loop's ++at ends one past the size, where substr would
  // throw.
  return path + stored.substr(std::min(at, stored.size()));
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code keeps one unreadable entry from ending the whole listing.
    std::error_code ec2;
    if (it->is_regular_file(ec2)) names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified; sorting makes FindName's first case-insensitive match
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
         name.find('\0') == std::string::npos;
}

std::string TemplateNameOrDefault(const std::string& name, const std::string& templateExt) {
  return IsPlainFileName(name) ? name : "Default." + templateExt;
}

std::string ProgramFileName(const std::string& windowsName) {
  std::string name = windowsName;
  if (name.size() > 4 && UpperAscii(name.substr(name.size() - 4)) == ".EXE") name.resize(name.size() - 4);
  return name;
}

std::optional<std::string> FindProgram(const std::string& folder, const std::string& windowsName) {
  if (!IsPlainFileName(windowsName)) return std::nullopt;
  const std::string name = ProgramFileName(windowsName);
  // Checked again because cutting the ending can leave a folder name: "..EXE" becomes ".".
  if (!IsPlainFileName(name)) return std::nullopt;
  return FindFile(folder, name);
}

}  // namespace zel
