// Reading CamCurve1.dat and the cam programs' start-up constants
// (user_curves.h).
#include "cam/core/user_curves.h"

#include <cmath>
#include <algorithm>

#include "common/cam_curve_file.h"
#include "common/files.h"
#include "common/table_fields.h"
#include "common/textio.h"

namespace zel::cam {

namespace {

std::string Label(int n, const std::string& name) { return UserCurveNumber(n) + name; }

}  // namespace

std::string UserCurveNumber(int n) { return (n >= 0 && n < 10 ? "U0" : "U") + std::to_string(n); }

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
  while (!in.Eof()) {
    // Any record after twenty kept ones is one too many.
    if (list.UserCurveCount >= kMaxUserCurves) {
      outcome = UserCurveRead::Broken;
      break;
    }
    CamCurveRecord record;
    if (ReadCamCurveRecord(in, record) != CamRecordRead::Read) {
      outcome = UserCurveRead::Broken;  // cut off, or a breakpoint that is no number
      break;
    }
    if (record.Shape.T[5] == 0) continue;  // an empty row of the editor
    const int n = list.UserCurveCount + 1;
    const auto k = static_cast<size_t>(n);
    list.UserCurveCount = n;
    list.UserCurveLabel[k] = Label(n, record.Name);
    list.UserCurveComment[k] = record.Comment;
    list.UserCurveT[k] = record.Shape;
  }
  curves = std::move(list);
  return outcome;
}

UserCurveRead LoadUserCurves(const std::string& folder, UserCurves& curves, std::vector<int>* badLines) {
  const auto path = FindFile(folder, kUserCurveFile);
  if (!path) return UserCurveRead::Missing;
  const auto content = ReadCamCurveFile(*path, badLines);
  if (!content) {
    curves = UserCurves{};
    return UserCurveRead::Broken;
  }
  return ParseUserCurves(*content, curves);
}

std::optional<StartUpMessage> LoadStartUpCurves(const std::string& appPath,
                                                const std::string& workPath, int restrictedUser,
                                                UserCurves& curves) {
  // A file refused for a line a stray byte spoilt names that line too.
  const auto broken = [](bool ends, const std::vector<int>& lines) {
    std::string text = TableProblemText(kCamCurveFileNaming, kUserCurveFile, TableProblem::Unreadable);
    if (!lines.empty()) text += "\r\n" + TableBadLineText(kCamCurveFileNaming, kUserCurveFile, lines);
    return StartUpMessage{kCamCurveFileNaming.Title, text, ends};
  };
  const auto badLineMessage = [](const std::vector<int>& lines) -> std::optional<StartUpMessage> {
    if (lines.empty()) return std::nullopt;
    return StartUpMessage{kCamCurveFileNaming.Title,
                          TableBadLineText(kCamCurveFileNaming, kUserCurveFile, lines), false};
  };
  std::vector<int> badLines;
  // A broken file keeps its good records.
  const UserCurveRead fromProgramFolder = LoadUserCurves(appPath, curves, &badLines);
  if (restrictedUser == -1 && !workPath.empty() && workPath != appPath) {
    std::vector<int> workBadLines;
    const UserCurveRead fromWorkFolder = LoadUserCurves(workPath, curves, &workBadLines);
    if (fromWorkFolder == UserCurveRead::Broken) return broken(true, workBadLines);
    if (fromWorkFolder == UserCurveRead::Read) return badLineMessage(workBadLines);
  }
  if (fromProgramFolder == UserCurveRead::Broken) return broken(false, badLines);
  return badLineMessage(badLines);
}

CalculatorConstants CamConstants() {
  CalculatorConstants c;
  c.TemplateExt = "ZSC";
  c.ProgramId = "ZEL8CAM";
  c.ProgramTitle = "板カムの計算";
  return c;
}

}  // namespace zel::cam
