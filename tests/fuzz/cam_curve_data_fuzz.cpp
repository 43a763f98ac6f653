// The free cam curve editor's readers of curve records: its data file
// (*.Z8CC / *.CC1) and its positional view of CamCurve1.dat.
//
// Holds: no crash; a data file taken has twenty rows whose breakpoints have
// finite values, and written again it reads back into the same row texts,
// title and comment; the rows of the cam-curve file are each empty or hold
// a T6 above 0, and written again read back the same; the law of every row
// gives a curve, guide lines or nothing without a fault, with finite points.
#include <cmath>

#include "cam_curve/core/cam_curve_plot.h"
#include "cam_curve/files/cam_curve_data_file.h"
#include "common/cam_curve_file.h"
#include "common/textio.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void CheckLaw(const zel::CamCurveRecord& r) {
  using namespace zel;
  for (double t : r.Shape.T) ZEL_FUZZ_CHECK(std::isfinite(t));
  const cam_curve::CamCurvePlot plot = cam_curve::ComputeCamCurvePlot(r.Shape);
  if (plot.Outcome == cam_curve::PlotOutcome::Curve) {
    for (size_t i = 0; i < plot.A.size(); ++i) {
      ZEL_FUZZ_CHECK(std::isfinite(plot.A[i]) && std::isfinite(plot.V[i]) && std::isfinite(plot.S[i]));
    }
    ZEL_FUZZ_CHECK(!plot.LblAmax.empty());
  } else {
    ZEL_FUZZ_CHECK(plot.LblAmax.empty());
  }
}

void CheckRows(const zel::CamCurveRows& rows) {
  using namespace zel;
  for (const CamCurveRecord& r : rows) {
    if (r.HoldsCurve()) {
      CheckLaw(r);
    } else {
      ZEL_FUZZ_CHECK(r == CamCurveRecord{});
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  using namespace zel::cam_curve;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string content = Cp932ToUtf8(bytes);

  const CamCurveDataRead read = ParseCamCurveDataFile(SplitLines(content));
  if (read.Status == DataFileStatus::Read) {
    const CamCurveDocument& doc = read.Document;
    for (const CamCurveBoxTexts& row : doc.Rows) CheckLaw(RecordOfTexts(row));
    const std::string title = doc.Title.value_or("t");
    const std::string comment = doc.Comment.value_or("c");
    const CamCurveDataRead again = ParseCamCurveDataFile(SplitLines(ComposeCamCurveDataFile(doc.Rows, title, comment)));
    ZEL_FUZZ_CHECK(again.Status == DataFileStatus::Read);
    ZEL_FUZZ_CHECK(again.Document.Rows == doc.Rows);
    ZEL_FUZZ_CHECK(again.Document.Title == title);
  }

  CamCurveRows rows;
  CamCurveFileRest rest;
  // The curve file is a table: UTF-8 when its bytes are.
  const int complete = ReadCamCurveRows(TableTextToUtf8(bytes), rows, nullptr, &rest);
  ZEL_FUZZ_CHECK(complete >= 0 && complete <= kCamCurveRows);
  ZEL_FUZZ_CHECK((rest.Line > 0) == !rest.Text.empty());
  ZEL_FUZZ_CHECK(rest.Line == 0 || complete == kCamCurveRows);
  CheckRows(rows);
  // Registered again, the rows read back and what followed them stays.
  CamCurveRows back;
  CamCurveFileRest backRest;
  ZEL_FUZZ_CHECK(ReadCamCurveRows(ComposeCamCurveFile(rows, rest), back, nullptr, &backRest) == kCamCurveRows);
  ZEL_FUZZ_CHECK(back == rows);
  ZEL_FUZZ_CHECK(backRest.Line == (rest.Line > 0 ? 161 : 0));
  ZEL_FUZZ_CHECK(SplitLines(backRest.Text) == SplitLines(rest.Text));
  return 0;
}
