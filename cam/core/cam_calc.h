// The calculation of every plate cam calculator, with the follower as data.
// The six followers — link type (Cam06), translating (Cam01), sine type
// (Cam05), radian type (Cam03), tangent type (Cam04) and the plain swinging
// follower (Cam02) — differ only in the dimensions they read, their own
// checks, the swing of the arm for a displacement, the picture size and
// whether the displacement table holds the initial displacement (not in the
// plain type, whose displacement is the swing itself).
//
// CalculateCam runs the checks of the calculate button in their order, fills
// the displacement table through the motion-law engine, computes the
// roller-centre path, contour, cutter path, pressure angle and curvature and
// returns the evaluation with its label texts. A failed check comes back as
// its title and text; the result then stays as it was. The window shows the
// message through the platform layer and draws the result.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cam/core/cam_tables.h"
#include "cam/core/user_curves.h"
#include "common/format.h"

namespace zel::cam {

enum class CamFollower { Link, Translating, Sine, Radian, Tangent, Plain };

inline constexpr int kMaxSegments = 16;
inline constexpr int kSegmentSlots = 21;  // rows 1..16 used

// The dimensions of all followers; each reads only its own.
enum class CamDim { R, Rr, C, La, L1, L2, L3, C2, Lx, Ly, Rp, Rc };
struct CamDims {
  double R = 0, Rr = 0, C = 0, La = 0, L1 = 0, L2 = 0, L3 = 0, C2 = 0, Lx = 0, Ly = 0, Rp = 0,
         Rc = 0;
  double& operator[](CamDim d);
};

// The dimensions of a follower in the order of its TxtData boxes.
std::vector<CamDim> FollowerDims(CamFollower f);
// The dimensions read from the texts of the TxtData boxes (the leading
// number of each text, 0 when there is none).
CamDims DimsFromTexts(CamFollower f, const std::vector<std::string>& texts);
// The dimensions whose TxtData box is blank (nothing but blanks).
std::vector<CamDim> BlankDimsOf(CamFollower f, const std::vector<std::string>& texts);
// Whether the calculation refuses a blank box of `d`: the dimension needs a
// number other than 0, or a sibling program refuses the same box blank. A
// blank of any other dimension of the follower is taken as 0, and its box
// shows that 0.
bool BlankRefused(CamFollower f, CamDim d);
// Whether the displacement table starts at the initial displacement (all but
// the plain swinging follower).
bool TableHoldsInitialDisp(CamFollower f);
// Whether the follower swings on an arm (all but the translating one).
bool HasArm(CamFollower f);

struct CamInput {
  CamFollower follower = CamFollower::Link;
  CamDims dims;
  // The dimensions whose box was left blank: those the calculation refuses
  // blank (BlankRefused) are named in its message.
  std::vector<CamDim> BlankDims;
  double InitialDisp = 0;
  int SegmentCount = 2;
  int SameCurve = 0;  // ChkType: 1 gives every row row 1's curve
  std::array<double, kSegmentSlots> SegStart{}, SegEnd{}, SegDisp{};
  std::array<int, kSegmentSlots> SegCurve{};  // −1: no curve chosen
  int Rotation = 1;                           // 0 clockwise, 1 counter-clockwise
};

// What the evaluation frame shows.
struct CamEvaluation {
  double pressMax = -90, pressTiming = 0, pressPos = 0;
  CurvatureMinima curvature;
  std::array<std::string, 3> LblPress, LblTotu, LblOu;
  std::array<bool, 2> LblUCVisible{};  // "切下げ発生！" beside the convex and the concave row
  std::array<bool, 3> ChkOutEnabled{};  // elements 1 (roller path) and 2 (cutter path) used
};

struct CamResult {
  CamTables tables;
  int RotSign = 1;
  double ArmStartDir = 0;   // the arm's direction at the initial displacement (fixed frame)
  double CamExtent = 0;     // half-size the picture and the drawings show
  double FollowerBase = 0;  // translating follower: roller-centre height at s = 0
  double MaxLift = 0;       // largest running total of the segment displacements
  CamEvaluation evaluation;
};

struct CamMessage {
  std::string title;
  std::string text;
  bool empty() const { return text.empty(); }
};

inline constexpr const char* kSegmentCheckTitle = "工程チェック";
inline constexpr const char* kCamDataCheckTitle = "カムデータチェック";
inline constexpr const char* kUndercutText = "切下げ発生！";
inline constexpr const char* kNoConcaveText = "凹部なし  ";
inline constexpr double kNoRadius = 99999999;

// The guards this system adds to the checks (the same in all six programs).
inline constexpr const char* kSegmentCountText = "工程数は２～１６にしてください．";
inline constexpr const char* kNegativeAngleText = "開始角度か終了角度が０°未満のものがあります．";
inline constexpr const char* kCurveUnbalancedText =
    "負の加速度のないユーザーカム曲線を選択している工程があります．";
inline constexpr const char* kPinionRadiusText = "ピニオン・ピッチ半径を入力してください．";
inline constexpr const char* kCentrePassText = "ローラ中心がカム中心を通ります．";
// A value beyond what a number box takes (the key limit stops typing at ten
// million, one digit past it at most), as a data file or a paste may bring
// it, gives no cam the numbers can hold: it is refused before the
// calculation, under the title of the checks of its kind.
inline constexpr double kLargestInput = 1e8;
// The initial displacement as its box holds it: a larger number typed or
// pasted into the box is cut to the largest, and a data file's is refused.
inline constexpr NumberRange kInitialDispRange{.Most = kLargestInput};
inline constexpr const char* kInputRangeText = "数値が大き過ぎる入力があります．";
// A calculation that still meets a value it cannot give (a division by
// zero no check foresaw) shows nothing of it.
inline constexpr const char* kNoResultText = "この入力ではカムの形状が求められません．";

// Copies row 1's curve into rows 2..16 when SameCurve is 1.
void ApplySameCurve(CamInput& in);

// What segment row `row` (from 1) lacks of its curve `curve` under the
// lists of `curves`, as the segment check says it: "工程3のカム曲線が選択
// されていません．" for none chosen (a box left blank, an index below −1),
// "工程3のカム曲線（U03）が任意カム曲線のデータファイル（CamCurve1.dat）に
// ありません．" for a user curve the file does not hold (SegmentCurveItem
// names the row). Empty when the curve is there.
std::string SegmentCurveText(int row, int curve, int sameCurve, const UserCurves& curves);

// The whole calculation. `in` gets the same-curve choice applied; `result`
// is replaced only when every check passes (then the message is empty).
CamMessage CalculateCam(CamInput& in, const UserCurves& curves, CamResult& result);

// The label texts: "##0.000 " and "##0.0 ".
std::string RadiusText(double value);
std::string AngleText(double value);

}  // namespace zel::cam
