/*
 * Refines the slots C1, C2, L1, L2 by minimising an objective over exponent variables: each slot
 * is its base value times SaturatingExp of one variable, so the search starts at 0 and no element
 * goes negative. The objective rewards gain at fo, matches Q by phase slope or by a band-edge
 * drop, and adds topology penalties. A second, tighter run starts from the first's best point.
 */
#include "tunenet/core/refine.h"

#include <cmath>
#include <vector>

#include "tunenet/core/response.h"

namespace tunenet {

double SaturatingExp(double x) {
  if (x < -100) return 0;
  if (x <= 100) return std::exp(x);
  // The linear tail joins e^x at 100, e.g. x = 101 gives e^100 + 1.
  return std::exp(100.0) + (x - 100);
}

Slots SlotsOf(const MatchDesign& d) { return {d.C1, d.C2, d.L1, d.L2}; }

void SetSlots(MatchDesign& d, const Slots& s) {
  d.C1 = s[0];
  d.C2 = s[1];
  d.L1 = s[2];
  d.L2 = s[3];
}

double PhaseSlopeQ(const MatchDesign& d) {
  const double m = 0.025 / d.Q;
  // E.g. fo = 100 MHz and Q = 1 give m = 0.025, so the probes sit at 97.5 and 102.5 MHz.
  const double f1 = d.fo * (1 - m), f2 = d.fo * (1 + m);
  // The phase difference itself, not that of tan φ: the slope of tan φ is
  // the phase slope over cos²φ and misses the Q wherever φ(fo) is not 0.
  const double dphi = std::arg(NetworkResponse(d, f2) / NetworkResponse(d, f1));
  return -(d.fo / 2) * dphi / (f2 - f1);
}

double Objective(const MatchDesign& d) {
  const double fo = d.fo;
  double f = 0;
  // At Q ≤ 0.21 the gain is averaged over 0.9·fo, fo and fo/0.9 and no Q is matched.
  if (d.Q <= 0.21) {
    f = -(GainDb(d, 0.9 * fo) + GainDb(d, fo) + GainDb(d, fo / 0.9)) / 3;
  } else if (d.qByPhase) {
    const double miss = d.Q - PhaseSlopeQ(d);
    f = -GainDb(d, fo) + miss * miss;
  } else {
    const double g = GainDb(d, fo);
    const double drop = g - GainDb(d, fo + fo / (8 * d.Q)) - 0.25;
    f = -g + 10 * drop * drop;
  }
  auto ratio = [](double a, double b) { return (a - b) / (a + b); };
  if (d.topology == MatchTopology::Transformer && d.equalL) {
    const double w = 0.1 * d.equalLWeight, r = ratio(d.L1, d.L2);
    f += w * w * r * r;
  }
  if (d.topology == MatchTopology::Lccl) {
    const double rc = ratio(d.C1, d.C2), rl = ratio(d.L1, d.L2);
    f += rc * rc + rl * rl;
  }
  if (d.topology == MatchTopology::Transformer && d.c1Zero) {
    const double w = 0.01 * d.c1ZeroWeight, c = d.C1 * 1e22 / fo;
    f += w * w * c * c;
  }
  return f;
}

void RefineElements(MatchDesign& d) {
  const Slots base = SlotsOf(d);
  MatchDesign trial = d;
  auto elements = [&](const std::vector<double>& x) {
    Slots s;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = base[i] * SaturatingExp(x[i]);
    return s;
  };
  const ObjectiveFunction objective = [&](const std::vector<double>& x) {
    SetSlots(trial, elements(x));
    return Objective(trial);
  };
  MinimiseOptions coarse;
  coarse.maxIterations = 80;
  coarse.gradientTolerance = 1e-6;
  MinimiseOptions fine = coarse;
  fine.gradientTolerance = 1e-8;
  const MinimiseResult first = MinimiseBfgs(objective, std::vector<double>(base.size(), 0.0), coarse);
  const MinimiseResult second = MinimiseBfgs(objective, first.x, fine);
  SetSlots(d, elements(second.x));
}

}  // namespace tunenet
