/*
 * Holds the per-topology table read through Info, the derived quantities ωo, Qeff and the target
 * transfer ratio, and the clamping of every design input into its range.
 */
#include "tunenet/core/design.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/numeric.h"
#include "engine/range.h"

namespace tunenet {

namespace {

// Rows must follow the enum order, because Info indexes the table by enum value minus one.
constexpr std::array<TopologyInfo, kTopologyCount> kTopologies{{
    {"LC Series Tank", "Good for R1<R2", true, true, true},
    {"LC Parallel Tank", "Good for R1>R2", true, true, true},
    {"Pi Section", "universal, good for cascades", true, true, true},
    {"T Section", "", true, true, true},
    {"Transformer", "", false, true, true},
    {"TRL", "Q-factor is not adjustable", false, false, true},
    {"Passive L Section", "Damping not adjustable", false, false, true},
    {"Passive Pi/T Section", "", false, false, true},
    {"LC Balun", "Q-factor is not adjustable", false, false, true},
    {"RLopt", "", false, false, false},
    {"Leff/Ceff", "", false, false, false},
    {"Komb. LC", "", false, false, false},
    {"LC Gamma", "Good for R2<R1", true, true, true},
    {"LCCL Match", "Good for R2<R1", true, true, true},
    {"Class-E PA", "Values only valid if transistor operates nearly ideal", false, false, false},
    {"Broadband Match", "Good for R1<R2", false, false, true},
    {"Band-Pass", "Band-Pass ", false, false, false},
}};

}  // namespace

const TopologyInfo& Info(MatchTopology t) {
  // An out-of-range value falls onto the first or the last row: 0 reads SeriesTank and 99 reads
  // BandPass.
  const int i = std::clamp(static_cast<int>(t), 1, kTopologyCount) - 1;
  return kTopologies[static_cast<std::size_t>(i)];
}

double Omega(const MatchDesign& d) { return 2 * engine::kPi * d.fo; }

double Qeff(const MatchDesign& d) { return 2 / (1 / d.QL + 1 / d.QC); }

double TargetV(const MatchDesign& d) {
  // With R1 = 50 Ω and R2 = 200 Ω the balun targets √2 ≈ 1.41, where every other page targets 2.
  if (d.topology == MatchTopology::Balun) return std::sqrt(d.R2 / (2 * d.R1));
  return std::sqrt(d.R2 / d.R1);
}

void ClampInputs(MatchDesign& d) {
  using engine::Clamp;
  d.R1 = Clamp(d.R1, kResistanceRange);
  d.R2 = Clamp(d.R2, kResistanceRange);
  // The range depends on the topology, so the topology must be set before clamping.
  d.Q = Clamp(d.Q, d.topology == MatchTopology::ClassE ? kQClassERange : kQTypedRange);
  d.fo = Clamp(d.fo, kFrequencyRange);
  d.QL = Clamp(d.QL, kElementQRange);
  d.QC = Clamp(d.QC, kElementQRange);
  d.k = Clamp(d.k, kCouplingRange);
  d.er = Clamp(d.er, kErRange);
  d.v = Clamp(d.v, kPadVRange);
  // Usat is limited by the old Ub, then Ub is raised above the new Usat. Example: Ub = 12 and Usat
  // = 20 give Usat = 10.8, and Ub stays 12 since 12 ≥ 11.89.
  d.Usat = Clamp(d.Usat, {0.0, std::max(0.0, 0.9 * d.Ub)});
  d.Ub = Clamp(d.Ub, {1.1 * d.Usat + 0.01, 1e6});
  d.P = Clamp(d.P, kPowerRange);
  d.effL = Clamp(d.effL, kEffLRange);
  d.effC = Clamp(d.effC, kEffCRange);
  d.effRs = Clamp(d.effRs, kEffRsRange);
  d.kombL1 = Clamp(d.kombL1, kKombLRange);
  d.kombL2 = Clamp(d.kombL2, kKombLRange);
  d.kombC = Clamp(d.kombC, kKombCRange);
  d.bpL = Clamp(d.bpL, kBandPassLRange);
  // An integer, so it uses std::clamp on 2 … 12 rather than a Range.
  d.bpN = std::clamp(d.bpN, kMinResonators, kMaxResonators);
  d.ripple = Clamp(d.ripple, kRippleRange);
}

}  // namespace tunenet
