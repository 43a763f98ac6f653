// The editor's registration over a CamCurve1.dat other programs may have
// changed (cam_curve_registration.h).
#include "cam_curve/files/cam_curve_registration.h"

namespace zel::cam_curve {

namespace {

// "U03，U05".
std::string RowNumbers(const std::vector<int>& rows) {
  std::string text;
  for (const int row : rows) text += (text.empty() ? "" : "，") + UserCurveNumber(row);
  return text;
}

std::string ChangedFileText() {
  std::string text = kCamCurveFileNaming.FileKind;
  text += "（";
  text += kCamCurveFileName;
  text += "）は，この画面が読み込んだ後に他のプログラムで変更されています．";
  return text;
}

}  // namespace

std::optional<CurveFileState> ReadCurveFileState(const std::string& path) {
  const auto content = ReadCamCurveFile(path);
  if (!content) return std::nullopt;
  CurveFileState state;
  state.WholeRows = ReadCamCurveRows(*content, state.Rows, nullptr, &state.Rest);
  return state;
}

CamCurveRecord RegisteredRecord(const CamCurveBoxTexts& texts) {
  CamCurveRecord record = RecordOfTexts(texts);
  return record.HoldsCurve() ? record : CamCurveRecord{};
}

RegistrationPlan PlanRegistration(const CurveFileState& read, const CamCurveBoxRows& shown,
                                  const std::optional<CurveFileState>& now) {
  RegistrationPlan plan;
  for (size_t r = 0; r < plan.Rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    const CamCurveRecord mine = RegisteredRecord(shown[r]);
    const bool theirsChanged = now && static_cast<int>(r) < now->WholeRows && now->Rows[r] != read.Rows[r];
    // The boxes showed the row read as TextsOfCurve gives it: any other text
    // is the user's edit, a row not finished too, which the registration
    // would write empty.
    const bool mineChanged = shown[r] != TextsOfCurve(read.Rows[r]);
    if (!theirsChanged || mine == now->Rows[r]) {
      plan.Rows[r] = mine;
    } else if (!mineChanged) {
      plan.Rows[r] = now->Rows[r];
      plan.Taken.push_back(row);
    } else {
      plan.Conflicts.push_back(row);
    }
  }
  plan.Rest = now && now->WholeRows == kCamCurveRows ? now->Rest : read.Rest;
  return plan;
}

std::string TakenRowsText(const std::vector<int>& rows) {
  return ChangedFileText() + "\r\n" + RowNumbers(rows) + " は変更後のカム曲線を読み込んで登録しました．";
}

std::string ConflictRowsText(const std::vector<int>& rows) {
  return ChangedFileText() + "\r\n" + RowNumbers(rows) +
         " はこの画面でも変更されているため，登録しませんでした．\r\n"
         "この画面での変更を元に戻すか，空いている番号に移してから登録してください．";
}

}  // namespace zel::cam_curve
