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

namespace {

// The entry of the kept curves numbered `number`; 0 for none.
int EntryOfNumber(int number, const UserCurves& curves) {
  const int count = std::clamp(curves.UserCurveCount, 0, kMaxUserCurves);
  for (int n = 1; n <= count; ++n) {
    if (curves.UserCurveRow[static_cast<size_t>(n)] == number) return n;
  }
  return 0;
}

// The entry of a user curve index; 0 for a standard curve, none or a number
// not registered.
int EntryOfIndex(int index, const UserCurves& curves) {
  if (index < kStandardCamCurves) return 0;
  return EntryOfNumber(index - (kStandardCamCurves - 1), curves);
}

}  // namespace

std::optional<CamCurveShape> CurveOfIndex(int index, const UserCurves& curves) {
  if (index >= 0 && index < kStandardCamCurves) return StandardCamCurve(index);
  if (const int n = EntryOfIndex(index, curves)) return curves.UserCurveT[static_cast<size_t>(n)];
  return std::nullopt;
}

int CurveListPosition(int index, const UserCurves& curves) {
  if (index >= 0 && index < kStandardCamCurves) return index;
  if (const int n = EntryOfIndex(index, curves)) return kStandardCamCurves - 1 + n;
  return -1;
}

int CurveAtListPosition(int position, const UserCurves& curves) {
  if (position >= 0 && position < kStandardCamCurves) return position;
  const int n = position - (kStandardCamCurves - 1);
  if (n >= 1 && n <= std::min(curves.UserCurveCount, kMaxUserCurves))
    return kStandardCamCurves - 1 + curves.UserCurveRow[static_cast<size_t>(n)];
  return -1;
}

bool CurveUnlisted(int index, const UserCurves& curves) {
  return index >= kStandardCamCurves && EntryOfIndex(index, curves) == 0;
}

std::string SegmentCurveItem(int row, int sameCurve) {
  return (sameCurve == 1 ? std::string("全工程") : "工程" + std::to_string(row)) + "のカム曲線";
}

UserCurveRead ParseUserCurves(std::string_view content, UserCurves& curves, int* brokenLine) {
  UserCurves list;
  TextReader in{std::string(content)};
  UserCurveRead outcome = UserCurveRead::Read;
  if (brokenLine) *brokenLine = 0;
  int number = 0;  // the record's place in the file: its row in the editor
  for (;;) {
    CamCurveRecord record;
    const size_t start = in.Offset();
    const CamRecordRead read = ReadCamCurveFileRecord(in, content, record, brokenLine);
    if (read == CamRecordRead::End) break;
    if (read == CamRecordRead::Broken) {
      outcome = UserCurveRead::Broken;  // cut off, or a breakpoint that is no number
      break;
    }
    // Any record after twenty kept ones is one too many.
    if (list.UserCurveCount >= kMaxUserCurves) {
      if (brokenLine) *brokenLine = LineOfOffset(content, content.find_first_not_of(" \t\r\n", start));
      outcome = UserCurveRead::Broken;
      break;
    }
    ++number;
    if (record.Shape.T[5] == 0) continue;  // an empty row of the editor
    const int n = list.UserCurveCount + 1;
    const auto k = static_cast<size_t>(n);
    list.UserCurveCount = n;
    list.UserCurveRow[k] = number;
    list.UserCurveLabel[k] = Label(number, record.Name);
    list.UserCurveComment[k] = record.Comment;
    list.UserCurveT[k] = record.Shape;
  }
  curves = std::move(list);
  return outcome;
}

UserCurveRead LoadUserCurves(const std::string& folder, UserCurves& curves, std::vector<int>* badLines,
                             int* brokenLine) {
  if (brokenLine) *brokenLine = 0;
  const auto path = FindFile(folder, kUserCurveFile);
  if (!path) return UserCurveRead::Missing;
  const auto content = ReadCamCurveFile(*path, badLines);
  if (!content) {
    curves = UserCurves{};
    return UserCurveRead::Broken;
  }
  return ParseUserCurves(*content, curves, brokenLine);
}

std::optional<StartUpMessage> LoadStartUpCurves(const std::string& appPath,
                                                const std::string& workPath, int restrictedUser,
                                                UserCurves& curves) {
  // A file refused names the line it broke on, and a line a stray byte
  // spoilt too.
  const auto broken = [](bool ends, const std::vector<int>& lines, int brokenLine) {
    std::string text = TableProblemText(kCamCurveFileNaming, kUserCurveFile, TableProblem::Unreadable, brokenLine);
    if (!lines.empty()) text += "\r\n" + TableBadLineText(kCamCurveFileNaming, kUserCurveFile, lines);
    return StartUpMessage{kCamCurveFileNaming.Title, text, ends};
  };
  const auto badLineMessage = [](const std::vector<int>& lines) -> std::optional<StartUpMessage> {
    if (lines.empty()) return std::nullopt;
    return StartUpMessage{kCamCurveFileNaming.Title,
                          TableBadLineText(kCamCurveFileNaming, kUserCurveFile, lines), false};
  };
  std::vector<int> badLines;
  int brokenLine = 0;
  // A broken file keeps its good records.
  const UserCurveRead fromProgramFolder = LoadUserCurves(appPath, curves, &badLines, &brokenLine);
  if (restrictedUser == -1 && !workPath.empty() && workPath != appPath) {
    std::vector<int> workBadLines;
    int workBrokenLine = 0;
    const UserCurveRead fromWorkFolder = LoadUserCurves(workPath, curves, &workBadLines, &workBrokenLine);
    if (fromWorkFolder == UserCurveRead::Broken) return broken(true, workBadLines, workBrokenLine);
    if (fromWorkFolder == UserCurveRead::Read) return badLineMessage(workBadLines);
  }
  if (fromProgramFolder == UserCurveRead::Broken) return broken(false, badLines, brokenLine);
  return badLineMessage(badLines);
}

std::string UserCurveFilesStamp(const std::string& appPath, const std::string& workPath, int restrictedUser) {
  const auto bytesOf = [](const std::string& folder) {
    const auto path = FindFile(folder, kUserCurveFile);
    const auto bytes = path ? ReadFileBytes(*path) : std::nullopt;
    return bytes ? "1" + *bytes : std::string("0");
  };
  std::string stamp = bytesOf(appPath);
  if (restrictedUser == -1 && !workPath.empty() && workPath != appPath) stamp += '\0' + bytesOf(workPath);
  return stamp;
}

CalculatorConstants CamConstants() {
  CalculatorConstants c;
  c.TemplateExt = "ZSC";
  c.ProgramId = "ZEL8CAM";
  c.ProgramTitle = "板カムの計算";
  return c;
}

}  // namespace zel::cam
