// A desktop locale whose numbers use a decimal comma, as many European
// users run. scripts/setup.sh generates it. Plain tests switch the C
// library's locale to it for a while; window tests run a second time with
// LC_ALL naming it, so that the application takes it from the environment.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zel::testing_locale {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// True when the C library's current locale writes a decimal comma.
inline bool DecimalCommaActive() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

// True when this run was started with LC_ALL naming the comma locale.
inline bool CommaLocaleRun() {
  const char* all = std::getenv("LC_ALL");
  return all && std::string(all) == kCommaLocale;
}

// Switches every category of the C library's locale to the comma locale and
// back at the end. ok() is false when the machine lacks the locale.
class ScopedCommaLocale {
 public:
  ScopedCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, kCommaLocale) != nullptr && DecimalCommaActive();
  }
  ~ScopedCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

inline constexpr const char* kMissingLocale =
    "the locale de_DE.UTF-8 is not installed: scripts/setup.sh generates it";

}  // namespace zel::testing_locale
