#include "chain/core/chain_sprockets.h"

#include <cmath>

#include "chain/core/chain_lists.h"
#include "chain/core/chain_text.h"
#include "common/format.h"
#include "common/geometry.h"

namespace zel {

SprocketResult CalcSprocketDimensions(const SprocketInputs& in) {
  SprocketResult r;
  if (in.T1 == 0 || in.T2 == 0 || in.Pitch == 0) return r;
  auto pcd = [&](int t) { return in.Pitch / SinDeg(180.0 / t); };
  auto od = [&](int t) { return (1 / TanDeg(180.0 / t) + 0.6) * in.Pitch; };
  r.PCD1 = pcd(in.T1);
  r.PCD2 = pcd(in.T2);
  r.OD1 = od(in.T1);
  r.OD2 = od(in.T2);
  r.BD1 = r.PCD1 - in.RollerDia;
  r.BD2 = r.PCD2 - in.RollerDia;
  if (in.X2 == 0 && in.Y2 == 0) return r;
  r.LblPCD1 = FormatFixedValue(r.PCD1, 4);
  r.LblPCD2 = FormatFixedValue(r.PCD2, 4);
  r.LblOD1 = FormatFixedValue(r.OD1, 4);
  r.LblOD2 = FormatFixedValue(r.OD2, 4);
  r.LblBD1 = FormatFixedValue(r.BD1, 4);
  r.LblBD2 = FormatFixedValue(r.BD2, 4);
  r.R1 = r.PCD1 / 2;
  r.R2 = r.PCD2 / 2;
  r.CentreDistance = std::sqrt(in.X2 * in.X2 + in.Y2 * in.Y2);
  r.LblJikukan = FormatFixedValue(r.CentreDistance, 4);
  const double dR = r.R2 - r.R1;
  const double D = r.CentreDistance * r.CentreDistance - dR * dR;
  if (D <= 0) return r;
  const double S = std::sqrt(D);
  const double beta = std::atan(dR / S);
  // The straight spans use the pitch-circle radii; the wraps the radius
  // T × pitch / 2π of each sprocket.
  r.ChainLength = (kPi - 2 * beta) * (in.T1 * in.Pitch / 2 / kPi) + (in.T2 * in.Pitch / 2 / kPi) * (kPi + 2 * beta) + 2 * S;
  r.BaseLinks = BaseLinksFor(r.ChainLength, in.Pitch);
  r.LblKomaBase = SignedText(r.BaseLinks);
  return r;
}

int BaseLinksFor(double chainLength, double pitch) {
  if (pitch == 0) return 0;
  const double links = std::floor(chainLength / pitch + 0.99);
  if (!(links <= kMaxBaseLinks)) return kMaxBaseLinks + 1;  // also NaN
  return links < 0 ? 0 : static_cast<int>(links);
}

LinkCountResult CalcTotalLinks(const SprocketResult& s, double pitch, const std::string& addedLinksText) {
  LinkCountResult r;
  if (s.BaseLinks > kMaxBaseLinks) {
    r.TooManyLinks = true;
    return r;
  }
  if (s.ChainLength == 0 || s.BaseLinks == 0) return r;
  r.AddedLinks = ChainWhole(addedLinksText);
  r.TotalLinks = s.BaseLinks + r.AddedLinks;
  r.MoveEntries = LinkShiftEntries(r.TotalLinks);
  r.Slack = r.TotalLinks * pitch - s.ChainLength;
  if (std::fabs(r.Slack) < 0.0001) r.Slack = 0;
  r.LblYurumi = FormatFixedValue(r.Slack, 4);
  r.OffsetLink = r.TotalLinks != 2 * (r.TotalLinks / 2);
  r.LblOffset = r.OffsetLink ? kOffsetNeeded : kOffsetNotNeeded;
  r.LblSouKoma = PlainNumberText(r.TotalLinks);
  r.LblShu = FormatFixedValue(r.TotalLinks * pitch, 5);
  return r;
}

}  // namespace zel
