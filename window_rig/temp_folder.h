// A fresh folder below the system's temporary folder (or below a parent
// given), removed afterwards.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zel {

class TempFolder {
 public:
  TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
  // A folder that cannot be made (a parent missing or not writable) throws,
  // which fails the test that wanted it with the reason.
  explicit TempFolder(const std::filesystem::path& parent) {
    std::string tmpl = (parent / "zeltest_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      throw std::system_error(errno, std::generic_category(),
                              "no temporary folder could be made below " + parent.string());
    }
    path_ = tmpl + "/";
  }
  ~TempFolder() {
    // A test may leave folders that their owner may not write in (a
    // read-only installation): root removes them all the same, any other
    // user only after giving them back the owner's rights.
    std::error_code ec;
    const auto owner = std::filesystem::perms::owner_all;
    const auto add = std::filesystem::perm_options::add;
    std::filesystem::permissions(path_, owner, add, ec);
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code entry;
      if (it->is_directory(entry) && !it->is_symlink(entry)) std::filesystem::permissions(it->path(), owner, add, entry);
    }
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zel
