// Folder and file helpers. Folders are texts ending in "/".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel {

bool FileExists(const std::string& path);    // a plain file
bool FolderExists(const std::string& path);  // a folder
// Creates one folder level; true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Appends "/" when missing (an empty text stays empty).
std::string WithSlash(const std::string& folder);
// The folder part of a path, ending in "/" ("" when the path has none).
std::string FolderOf(const std::string& path);
// The file name part of a path.
std::string FileNameOf(const std::string& path);
// True when the folder can be written (a file can be created in it).
bool FolderWritable(const std::string& folder);

// Finds `name` in `folder`: the exact name first, then a case-insensitive
// match (ASCII letters). The full path, or nothing.
std::optional<std::string> FindFile(const std::string& folder, const std::string& name);
// The index in `names` (file names, such as a folder's listing) of `name` as
// FindFile finds a file: the exact name first, then a case-insensitive match.
std::optional<size_t> FindName(const std::vector<std::string>& names, const std::string& name);
// The full path of `name` in `folder` as found by FindFile, or the exact name
// when no file matches (for writing a new file).
std::string ResolveFile(const std::string& folder, const std::string& name);

// The path on disk a path read back from a CP932 file stands for: each part
// of it that is not on disk as written taken as the entry of its folder
// whose name a CP932 file keeps alike (Cp932Form: a folder "図〜" is written
// as CP932's "図～" and read back so); a part no entry matches, and all
// after it, as written.
std::string PathOnDisk(const std::string& stored);

// Plain files of a folder, sorted by name.
std::vector<std::string> ListFiles(const std::string& folder);

// True for a bare file name: not empty, no "/" and not "." or "..".
bool IsPlainFileName(const std::string& name);
// A report template name read from a settings file, when it is a plain file
// name, so that the template is read, and a template save writes, inside the
// work folder's Template folder; else the default "Default." & extension.
std::string TemplateNameOrDefault(const std::string& name, const std::string& templateExt);
// Finds a program named as on Windows ("ZEL8_JIKU.EXE") in `folder`: the name
// without ".exe", compared without regard to case; a name without ".exe"
// (a shipped "style.css") is looked up as it stands. Nothing for a name that
// is not a plain file name or names no file.
std::optional<std::string> FindProgram(const std::string& folder, const std::string& windowsName);
// The file name FindProgram looks for: the name without ".exe".
std::string ProgramFileName(const std::string& windowsName);

}  // namespace zel
