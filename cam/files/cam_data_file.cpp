#include "cam/files/cam_data_file.h"

#include <algorithm>
#include <cmath>

#include "cam/core/cam_calc.h"
#include "common/cam_curve_file.h"
#include "common/format.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel::cam {

namespace {

// Thrown by the body reader for a file of another program; the frame's
// parser lets it pass, since it is no DataFileError.
struct NotThisKind {};

// A segment's start, end or displacement as the file holds it and the box
// shows it again: a number in the program's number form ("30.0" as 30), so
// that a file saved again is the file it was read from; a text that holds
// none (a blank, a point alone, as an undo snapshot of the boxes may hold
// it) as written, for the calculation to refuse by name rather than take
// as 0.
std::string SegmentNumberForm(const std::string& text) {
  return IsNoNumberText(text, true) ? text : NumberText(Val(text));
}

std::string SegmentText(LineCursor& in) { return SegmentNumberForm(in.BoxText()); }

// The reserved lines after the one that holds the cutter tie.
constexpr int kReservedAfterCutterTie = 4;

}  // namespace

int CutterTieLineValue(const std::optional<bool>& tied) { return tied ? (*tied ? 2 : 1) : 0; }

std::optional<bool> CutterTieOfLineValue(int value) {
  if (value == 0) return std::nullopt;
  return value == 2;
}

DataFileKind CamDataFileKind(const CamProgramProfile& profile) {
  DataFileKind kind{profile.Caption, kCamNameCheck, profile.KindTag, profile.PreviousExt,
                    DataFileTypes(profile.KindTag, profile.PreviousExt), ReservedLinesPlace::InBody};
  // Every cam file passes the name check, and the sine and tangent types
  // share their item count: the kind line tells another cam's file.
  for (const CamProgram other : AllCamPrograms()) {
    const CamProgramProfile& p = CamProfile(other);
    if (p.KindTag == profile.KindTag) continue;
    kind.OtherKindLines.push_back(p.KindTag);
    kind.OtherKindLines.push_back(p.PreviousExt);
  }
  return kind;
}

std::string ComposeCamDataFile(const CamProgramProfile& profile, const std::string& fileName,
                               const std::string& memo, const CamShownData& shown,
                               const std::string& title, const std::string& comment) {
  const int n = profile.ItemCount();
  const auto body = [&](TextWriter& w, bool previousLayout) {
    w.Item(static_cast<double>(n));
    for (int i = 0; i < n; ++i) {
      w.Line(static_cast<size_t>(i) < shown.ItemTexts.size() ? shown.ItemTexts[static_cast<size_t>(i)] : "");
    }
    w.Item(static_cast<double>(shown.Rotation));
    w.Item(static_cast<double>(shown.SegmentCount));
    // The number of the box, as the exchange layout holds it.
    w.Item(Val(shown.InitialDisp));
    w.Item(static_cast<double>(shown.SameCurve));
    for (int k = 0; k < shown.SegmentCount && k < kMaxSegments; ++k) {
      const size_t i = static_cast<size_t>(k);
      w.Line(SegmentNumberForm(shown.Sang[i]));
      w.Line(SegmentNumberForm(shown.Eang[i]));
      w.Line(SegmentNumberForm(shown.Dist[i]));
      w.Item(static_cast<double>(shown.Curve[i]));
    }
    // The previous layout has no reserved lines, and so no place for it.
    if (previousLayout) return;
    w.Line(std::to_string(CutterTieLineValue(shown.CutterTied)));
    for (int i = 0; i < kReservedAfterCutterTie; ++i) w.Line("0");
  };
  return ComposeDataFile(CamDataFileKind(profile), fileName, memo, body, title, comment);
}

bool WriteCamDataFile(const CamProgramProfile& profile, const std::string& folder, std::string& name,
                      const std::string& memo, const CamShownData& shown, const std::string& title,
                      const std::string& comment, FileForm form) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return true;
  }
  return WriteFileAtomic(folder + name, FileBytes(ComposeCamDataFile(profile, name, memo, shown, title, comment), form));
}

namespace {

// The body of `profile`'s data file, read into `d`.
BodyReader CamBodyReader(const CamProgramProfile& profile, CamData& d) {
  return [&profile, &d](LineCursor& in, bool previousLayout) {
    const int n = profile.ItemCount();
    // A count of items; another count is another cam's file.
    if (in.WholeIn(0, kMaxItems) != n) throw NotThisKind{};
    d.ItemCount = n;
    for (int i = 0; i < n; ++i) d.ItemText[static_cast<size_t>(i)] = in.BoxText();
    d.Rotation = in.WholeIn(0, 1);
    // The segment-count list holds 2 to 16.
    d.SegmentCount = in.WholeIn(2, kMaxSegments);
    d.InitialDisp = NumberText(in.Number(kInitialDispRange));
    d.SameCurve = in.WholeIn(0, 1);
    for (int k = 1; k <= d.SegmentCount; ++k) {
      const size_t s = static_cast<size_t>(k);
      d.SegStart[s] = SegmentText(in);
      d.SegEnd[s] = SegmentText(in);
      d.SegDisp[s] = SegmentText(in);
      d.SegCurve[s] = in.WholeIn(-1, kLastCurveIndex);
    }
    d.CutterTied = std::nullopt;
    if (!previousLayout) {
      d.CutterTied = CutterTieOfLineValue(in.WholeIn(0, 2));
      for (int i = 0; i < kReservedAfterCutterTie; ++i) in.Reserved();
    }
    // A file that ends here keeps the report title and comment.
    return in.AtEnd() ? BodyEnd::FileEnds : BodyEnd::Full;
  };
}

// A read through the frame (`read`: the lines parsed, or the file loaded)
// as the cam window takes it. The file's rows go into new data: a segment
// row past the file's count holds what new data hold, never a row of the
// data the file replaces, which a larger segment count would otherwise show
// and save again.
template <typename Read>
CamFileContent CamReadOf(const CamProgramProfile& profile, const CamData& previous, const Read& read) {
  CamFileContent out;
  out.Data = previous;
  CamData d = NewCamData(profile.ItemCount());
  std::optional<DataFileFrame> frame;
  try {
    frame = read(CamBodyReader(profile, d), out.Load, out.Fault);
  } catch (const NotThisKind&) {
    out.Load = DataFileStatus::Refused;
    out.Fault = {};
  }
  switch (out.Load) {
    case DataFileStatus::Read:
      out.Status = CamReadStatus::Read;
      out.Data = d;
      out.Frame = *frame;
      break;
    case DataFileStatus::Refused:
      out.Status = CamReadStatus::NotThisKind;
      break;
    default:
      out.Status = CamReadStatus::Broken;
      break;
  }
  return out;
}

}  // namespace

CamFileContent ParseCamDataFile(const CamProgramProfile& profile, const std::vector<std::string>& lines,
                                const std::string& fileName, const CamData& previous) {
  return CamReadOf(profile, previous, [&](const BodyReader& body, DataFileStatus& status, DataFileFault& fault) {
    return ParseDataFile(CamDataFileKind(profile), lines, fileName, body, &status, &fault);
  });
}

CamFileContent ReadCamDataFile(const CamProgramProfile& profile, const std::string& folder,
                               const std::string& name, const CamData& previous) {
  // Loaded by the frame, as every calculator's file is: what it cannot read
  // (a file too large, one it cannot decode) it says as it says it for all.
  return CamReadOf(profile, previous, [&](const BodyReader& body, DataFileStatus& status, DataFileFault& fault) {
    LoadedDataFile loaded = LoadDataFileFrame(CamDataFileKind(profile), folder, name, body);
    status = loaded.Status;
    fault = loaded.Fault;
    return std::move(loaded.Frame);
  });
}

std::vector<MissingRow> UnlistedCurves(const CamData& d, const UserCurves& curves) {
  std::vector<MissingRow> rows;
  const int shown = d.SameCurve == 1 ? 1 : std::clamp(d.SegmentCount, 0, kMaxSegments);
  for (int k = 1; k <= shown; ++k) {
    const int curve = d.SegCurve[static_cast<size_t>(k)];
    if (!CurveUnlisted(curve, curves)) continue;
    const std::string item = SegmentCurveItem(k, d.SameCurve);
    rows.push_back({kCamCurveFileNaming, kUserCurveFile, item, UserCurveNumber(curve - (kStandardCamCurves - 1)),
                    "カム曲線を空欄にしました（保存ではデータのまま残します）．"});
  }
  return rows;
}

}  // namespace zel::cam
