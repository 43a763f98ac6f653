// Sprocket dimensions and link count: the pitch circle, outside and bottom
// diameters of the driver sprocket (centre at the origin) and the driven
// sprocket (centre at X2, Y2), the centre distance, the length of the open
// chain path around both and the whole links that cover it; then the links
// the user adds, the slack, the offset link and the list of link shifts.
// Both steps are stateless and run inside every selection run.
#pragma once

#include <string>
#include <vector>

namespace zel {

// More base links than this are refused as a wrong centre distance.
inline constexpr int kMaxBaseLinks = 10000;
inline constexpr const char* kTooManyLinksMessage =
    "コマ数が10000を越えて異常です．軸間寸法を確認してください．";
inline constexpr const char* kTooManyLinksTitle = "コマ数チェック";

struct SprocketInputs {
  int T1 = 0, T2 = 0;       // teeth
  double Pitch = 0;         // mm
  double RollerDia = 0;     // mm
  double X2 = 0, Y2 = 0;    // driven shaft from the driver shaft, mm
};

struct SprocketResult {
  double PCD1 = 0, PCD2 = 0, OD1 = 0, OD2 = 0, BD1 = 0, BD2 = 0;
  double R1 = 0, R2 = 0;
  double CentreDistance = 0;
  double ChainLength = 0;  // 0 when not computed
  int BaseLinks = 0;
  // Label texts: empty where the value is not shown.
  std::string LblPCD1, LblPCD2, LblOD1, LblOD2, LblBD1, LblBD2, LblJikukan, LblKomaBase;
};

// CalcSprocketDimensions.
SprocketResult CalcSprocketDimensions(const SprocketInputs& in);

// The base link count of a chain path: the whole part of length / pitch +
// 0.99, held at kMaxBaseLinks + 1 for a longer path.
int BaseLinksFor(double chainLength, double pitch);

struct LinkCountResult {
  bool TooManyLinks = false;  // the message of kTooManyLinksMessage is due
  int AddedLinks = 0;
  int TotalLinks = 0;  // 0 when not computed
  double Slack = 0;    // mm, 0 when not computed
  bool OffsetLink = false;  // an odd count needs an offset link
  // The ComboMove list; empty when not rebuilt (ComboMove keeps its list).
  std::vector<std::string> MoveEntries;
  std::string LblYurumi, LblOffset, LblSouKoma, LblShu;
};

// CalcTotalLinks, with the text of ComboKomaA.
LinkCountResult CalcTotalLinks(const SprocketResult& sprockets, double pitch, const std::string& addedLinksText);

// LblOffset's texts.
inline constexpr const char* kOffsetNeeded = " オフセットリンク必要";
inline constexpr const char* kOffsetNotNeeded = " オフセットリンク不要";

}  // namespace zel
