// The wire-diameter search of the compression and torsion springs: the
// candidates (the material's range in 0.01 mm steps, or the sizes of the
// wire-diameter list within that range), the target stress (fixed, or a
// percentage of each candidate's allowable stress) and the first candidate
// that meets it.
//
// Each spring hands in its own trial: the calculation of one spring for a
// candidate diameter, reporting the stress the target is compared with and
// the allowable stress at that diameter. The search knows nothing else of
// the spring, so both calculators share it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "spring/common/spring_material.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"

namespace zel {

// The outcome of one trial.
struct WireTrial {
  // Not empty: the calculation refused the candidate in a way that ends the
  // whole search with this message.
  SpringMessage Message;
  // False: the candidate can never meet the target (a spring index not
  // above 1, a diameter of 0, a stress not above 0 ...); the search goes on.
  bool Eligible = true;
  // The stress compared with the target (kgf/mm²), and the allowable stress
  // at the candidate diameter (kgf/mm²), which a percentage target uses.
  double Stress = 0;
  double AllowStress = 0;
};

// Runs the spring's calculation for wire diameter `d` (mm); the spring keeps
// the values of its last trial.
using WireTrialFunction = std::function<WireTrial(double d)>;

struct WireSearchInput {
  bool FromList = false;            // ChkSenkei: the list instead of the steps
  const WireDiameterList* Wires = nullptr;
  double MinDia = 0, MaxDia = 0;    // the material's range (mm)
  double TypedTarget = 0;           // the value of TxtStress as typed
  double UnitFactor = 1;            // divides a typed stress
  bool TargetIsPercent = false;     // WireBasis 0: % of each allowable stress
};

// The search over the wire-diameter range of `material`: from the list
// `wires` when `fromList`, towards the target typed as `typedTarget` (a
// percentage of each allowable stress when `targetIsPercent`, else a stress
// in the unit system of `unitFactor`).
WireSearchInput WireSearchOver(const SpringMaterial& material, const WireDiameterList& wires, bool fromList,
                               const std::string& typedTarget, double unitFactor, bool targetIsPercent);

struct WireSearchResult {
  // Empty when a diameter was accepted; else the message of a trial that
  // ended the search, or "適合する線径が見つかりませんでした．" titled
  // "ばね計算".
  SpringMessage Message;
  double WireDia = 0;   // the last candidate tried (the accepted one on success)
  double Target = 0;    // the target stress at the end (kgf/mm²)
  int Trials = 0;       // candidates calculated
  bool Accepted() const { return Message.Empty(); }
};

// The step search stops after at most this many trials.
inline constexpr long kMaxWireSearchTrials = 1000000;

// Only diameters within the material's range (ends included) are tried, the
// smallest first: the range in 0.01 mm steps from its smallest diameter, or
// the list's entries that lie in the range, in increasing order. The first
// candidate that is eligible and whose stress lies strictly below the target
// is accepted; when none is, the search fails. Trials 0.01 mm apart are
// computed from the hundredths rather than summed, so the candidates are the
// doubles of their decimals.
WireSearchResult SearchWireDiameter(const WireSearchInput& input, const WireTrialFunction& trial);

// Step `j` (0 the smallest diameter) of the step search for a range: the
// smallest diameter plus j hundredths of a millimetre, the largest diameter
// itself where a step lands on it. For tests and for the search.
double WireStepCandidate(double minDia, double maxDia, long j);

// The list's entries within the range, in increasing order.
std::vector<double> WireListCandidates(const WireDiameterList& wires, double minDia, double maxDia);

}  // namespace zel
