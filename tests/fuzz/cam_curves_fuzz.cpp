// The cam calculators' user cam curves, CamCurve1.dat, read as the start-up
// reads it from the program folder and from the work folder.
//
// Holds: at most twenty curves, each with a T6 that is not 0 and finite
// breakpoints, labelled "U01".. in order; a broken file in the work folder
// ends the start-up with its message, in the program folder it keeps the
// good records and is named in a message that does not end it; a line with
// a byte that is no character is named without ending it; the kept curves written again as the editor writes them read
// back into the same list; the motion-law engine takes every kept curve and
// leaves a table of finite values.
#include <cmath>
#include <cstdio>

#include "cam/core/user_curves.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::cam;
  const std::string app = fuzz::SandboxFolder("cam_curves_app");
  const std::string work = fuzz::SandboxFolder("cam_curves_work");
  fuzz::PutFile(app + kUserCurveFile, fuzz::Bytes(data, size));
  fuzz::PutFile(work + kUserCurveFile, fuzz::Bytes(data, size));

  UserCurves curves;
  std::vector<int> badLines;
  const UserCurveRead read = LoadUserCurves(app, curves, &badLines);
  const bool broken = read == UserCurveRead::Broken;
  // A line with a byte that is no character is read with "?" and named.
  const bool named = broken || !badLines.empty();
  ZEL_FUZZ_CHECK(read != UserCurveRead::Missing);
  ZEL_FUZZ_CHECK(curves.UserCurveCount >= 0 && curves.UserCurveCount <= kMaxUserCurves);
  // Each kept curve is named by the place of its record, in file order, and
  // its curve index finds it again.
  for (int n = 1; n <= curves.UserCurveCount; ++n) {
    const auto k = static_cast<size_t>(n);
    const int row = curves.UserCurveRow[k];
    ZEL_FUZZ_CHECK(row >= n && (n == 1 || row > curves.UserCurveRow[k - 1]));
    char number[16];
    std::snprintf(number, sizeof number, "U%02d", row);
    ZEL_FUZZ_CHECK(curves.UserCurveLabel[k].rfind(number, 0) == 0);
    ZEL_FUZZ_CHECK(curves.UserCurveT[k].T[5] != 0);
    for (double t : curves.UserCurveT[k].T) ZEL_FUZZ_CHECK(std::isfinite(t));
    const int index = CurveAtListPosition(kStandardCamCurves - 1 + n, curves);
    ZEL_FUZZ_CHECK(index == kStandardCamCurves - 1 + row);
    ZEL_FUZZ_CHECK(CurveListPosition(index, curves) == kStandardCamCurves - 1 + n);
    ZEL_FUZZ_CHECK(!CurveUnlisted(index, curves));
  }

  UserCurves startUp;
  const auto message = LoadStartUpCurves(app, work, -1, startUp);
  ZEL_FUZZ_CHECK(message.has_value() == named);
  ZEL_FUZZ_CHECK(!message || message->ends == broken);
  // In the program folder a broken file is named and its good records serve.
  UserCurves programFolder;
  const auto warned = LoadStartUpCurves(app, app, 0, programFolder);
  ZEL_FUZZ_CHECK(warned.has_value() == named);
  ZEL_FUZZ_CHECK(!warned || !warned->ends);
  ZEL_FUZZ_CHECK(programFolder.UserCurveCount == curves.UserCurveCount);

  // Written again as the editor writes them, rows between as empty records,
  // the same list.
  TextWriter w;
  for (int n = 1, row = 1; n <= curves.UserCurveCount; ++n, ++row) {
    const auto k = static_cast<size_t>(n);
    for (; row < curves.UserCurveRow[k]; ++row) {
      w.Line("\"\"");
      for (int t = 0; t < 6; ++t) w.Line("0");
      w.Line("\"\"");
    }
    w.Line("\"" + curves.UserCurveLabel[k].substr(UserCurveNumber(row).size()) + "\"");
    for (double t : curves.UserCurveT[k].T) w.Line(NumberText(t));
    w.Line("\"" + curves.UserCurveComment[k] + "\"");
  }
  UserCurves again;
  ZEL_FUZZ_CHECK(ParseUserCurves(w.Content(), again) == UserCurveRead::Read);
  ZEL_FUZZ_CHECK(again.UserCurveCount == curves.UserCurveCount);
  for (int n = 1; n <= curves.UserCurveCount; ++n) {
    const auto k = static_cast<size_t>(n);
    ZEL_FUZZ_CHECK(again.UserCurveLabel[k] == curves.UserCurveLabel[k]);
    ZEL_FUZZ_CHECK(again.UserCurveComment[k] == curves.UserCurveComment[k]);
    for (size_t j = 0; j < 6; ++j) {
      const double a = again.UserCurveT[k].T[j], b = curves.UserCurveT[k].T[j];
      ZEL_FUZZ_CHECK(std::fabs(a - b) <= 1e-13 * std::fabs(b));
    }
  }

  // Every kept curve through the engine, over a short segment.
  for (int n = 1; n <= curves.UserCurveCount; ++n) {
    std::vector<double> table(kCamTableSize, 0.0);
    AddCamCurveSegment(table, 10, 20, 5, *CurveOfIndex(6 + curves.UserCurveRow[static_cast<size_t>(n)], curves));
    for (double v : table) ZEL_FUZZ_CHECK(std::isfinite(v));
  }
  return 0;
}
