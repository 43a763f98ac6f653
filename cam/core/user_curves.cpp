// Reading CamCurve1.dat and the cam programs' start-up constants
// (user_curves.h).
#include "cam/core/user_curves.h"

#include <cmath>
#include <algorithm>

#include "common/files.h"
#include "common/textio.h"

namespace zel::cam {

namespace {

// A line without its first and its last character (the enclosing quotes);
// characters, not bytes, so that a name that lost a quote keeps whole
// characters.
std::string DropEnds(const std::string& line) {
  auto charLen = [](unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2; };
  if (line.empty()) return {};
  const size_t first = std::min<size_t>(static_cast<size_t>(charLen(line[0])), line.size());
  size_t last = line.size() - 1;
  while (last > first && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80) --last;
  if (last < first) return {};
  return line.substr(first, last - first);
}

// A breakpoint as the editor writes it: a plain number (sign, digits with a
// point, an exponent), blanks around it; an empty item reads as 0. Nothing
// for any other text.
std::optional<double> NumberItem(const std::string& item) {
  size_t i = 0;
  const size_t n = item.size();
  auto blanks = [&] {
    while (i < n && (item[i] == ' ' || item[i] == '\t')) ++i;
  };
  auto digits = [&] {
    const size_t from = i;
    while (i < n && item[i] >= '0' && item[i] <= '9') ++i;
    return i - from;
  };
  blanks();
  if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < n && item[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa > 0 && i < n && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    ++i;
    if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  blanks();
  if (i != n) return std::nullopt;
  if (mantissa == 0 && item.find_first_not_of(" \t") != std::string::npos) return std::nullopt;
  const double v = Val(item);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Label(int n, const std::string& name) {
  return (n < 10 ? "U0" : "U") + std::to_string(n) + name;
}

}  // namespace

std::optional<CamCurveShape> CurveOfIndex(int index, const UserCurves& curves) {
  if (index >= 0 && index < kStandardCamCurves) return StandardCamCurve(index);
  const int n = index - (kStandardCamCurves - 1);
  if (n >= 1 && n <= curves.UserCurveCount && n <= kMaxUserCurves)
    return curves.UserCurveT[static_cast<size_t>(n)];
  return std::nullopt;
}

UserCurveRead ParseUserCurves(std::string_view content, UserCurves& curves) {
  UserCurves list;
  TextReader in{std::string(content)};
  UserCurveRead outcome = UserCurveRead::Read;
  try {
    while (!in.Eof()) {
      const int n = list.UserCurveCount + 1;
      const std::string name = DropEnds(in.LineInput());
      if (n > kMaxUserCurves) {
        outcome = UserCurveRead::Broken;
        break;
      }
      CamCurveShape t;
      bool numbers = true;
      for (double& value : t.T) {
        const auto v = NumberItem(in.InputItem());
        if (!v) {
          numbers = false;
          break;
        }
        value = *v;
      }
      if (!numbers) {
        outcome = UserCurveRead::Broken;
        break;
      }
      const std::string comment = DropEnds(in.LineInput());
      if (t.T[5] == 0) continue;  // an empty row of the editor
      const auto k = static_cast<size_t>(n);
      list.UserCurveCount = n;
      list.UserCurveLabel[k] = Label(n, name);
      list.UserCurveComment[k] = comment;
      list.UserCurveT[k] = t;
    }
  } catch (const TextReadError&) {
    outcome = UserCurveRead::Broken;  // the file ends inside a record
  }
  curves = std::move(list);
  return outcome;
}

UserCurveRead LoadUserCurves(const std::string& folder, UserCurves& curves) {
  const auto path = FindFile(folder, kUserCurveFile);
  if (!path) return UserCurveRead::Missing;
  const auto content = ReadTextFile(*path);
  if (!content) {
    curves = UserCurves{};
    return UserCurveRead::Broken;
  }
  return ParseUserCurves(*content, curves);
}

std::optional<StartUpMessage> LoadStartUpCurves(const std::string& appPath,
                                                const std::string& workPath, int restrictedUser,
                                                UserCurves& curves) {
  LoadUserCurves(appPath, curves);  // a broken file keeps its good records
  if (restrictedUser != -1 || workPath.empty() || workPath == appPath) return std::nullopt;
  if (LoadUserCurves(workPath, curves) == UserCurveRead::Broken)
    return StartUpMessage{"制限ユーザー用作業フォルダ設定", "作業フォルダの設定に失敗しました"};
  return std::nullopt;
}

CalculatorConstants CamConstants() {
  CalculatorConstants c;
  c.TemplateExt = "ZSC";
  c.ProgramId = "ZEL8CAM";
  c.ProgramTitle = "板カムの計算";
  return c;
}

}  // namespace zel::cam
