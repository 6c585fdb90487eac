#include "tunenet/core/startvalues.h"

#include <algorithm>
#include <cmath>

#include "engine/valuetext.h"

namespace tunenet {

double TSectionMinimumQ(double R1, double R2) {
  return std::sqrt(std::max(R1, R2) / std::min(R1, R2) - 1);
}

std::string TSectionQMessage(double qMin) {
  // Rounded up, so that the Q the message names is one that is taken.
  return "Q-factor too small! Choose Q>=" + engine::FixedFormat(2, std::ceil(qMin * 100) / 100) +
         " for these resistances!";
}

std::string SetStartValues(MatchDesign& d) {
  const double w = Omega(d), Q = d.Q, R1 = d.R1, R2 = d.R2;
  const double K = std::sqrt(R1 * R2);
  // Reactances in Ω to elements.
  auto C = [w](double X) { return 1 / (w * X); };
  auto L = [w](double X) { return X / w; };
  switch (d.topology) {
    case MatchTopology::SeriesTank: {
      // An L section (shunt C2 at the larger R2) whose series inductance is
      // split into XL and a series C1 that sets the Q.
      if (!(R2 > R1)) return kNeedR2AboveR1;
      const double XL = 2 * Q * R1;
      d.L1 = L(XL);
      d.C1 = C(XL - std::sqrt(R1 * (R2 - R1)));
      d.C2 = C(R2 * std::sqrt(R1 / (R2 - R1)));
      d.L2 = 0;
      return {};
    }
    case MatchTopology::ParallelTank: {
      if (!(R1 > R2)) return kNeedR1AboveR2;
      const double J = Q * Q + 1;
      const double XL = R1 / std::sqrt(J * R1 / R2 - 1);
      d.C2 = C(R2 / Q);
      d.L1 = L(XL);
      d.C1 = C((R1 / (Q * XL) - 1) * (Q * R2 / J));
      d.L2 = 0;
      return {};
    }
    case MatchTopology::PiSection:
      d.C1 = 2 * Q / (w * (R1 + K));
      d.C2 = 2 * Q / (w * (R2 + K));
      d.L1 = (R1 + R2 + 2 * K) / (2 * Q * w);
      d.L2 = 0;
      return {};
    case MatchTopology::TSection: {
      if (R1 == R2) return kNeedDifferentR;
      // Each half of the T is an L section; the one at the larger resistance
      // cannot have a Q below √(Rmax/Rmin − 1), and the refinement would
      // otherwise end at a network far from the match without a word.
      const double qMin = TSectionMinimumQ(R1, R2);
      if (Q < qMin) return TSectionQMessage(qMin);
      const double root = std::sqrt(R1) + std::sqrt(R2);
      d.C1 = 1 / (w * root * root);
      d.L1 = Q * R1 / w;
      d.L2 = Q * R2 / w;
      d.C2 = 0;
      return {};
    }
    case MatchTopology::Transformer: {
      const double X = R1 / (2 * Q);
      d.L1 = L(X);
      d.C1 = d.c1Zero ? 1e-4 / d.fo : C(X);
      d.C2 = d.C1 / 2;
      d.L2 = (R2 / R1) * d.L1;
      return {};
    }
    case MatchTopology::Gamma: {
      if (!(R1 > R2)) return kNeedR1AboveR2;
      // C2 in series with R2 shows the conductance 1/R1 and the susceptance
      // XC2/(R1·R2); the shunt L ∥ C1 cancels that susceptance exactly.
      const double XC2 = R2 * std::sqrt(R1 / R2 - 1);
      const double XL = R1 / Q;
      d.L1 = L(XL);
      d.C1 = C(R1 / (Q - XC2 / R2));
      d.C2 = C(XC2);
      d.L2 = 0;
      return {};
    }
    case MatchTopology::Lccl: {
      if (!(R1 > R2)) return kNeedR1AboveR2;
      const double root = std::sqrt(R2 / R1);
      d.C2 = C((R1 / Q) * root);
      d.L1 = L(R1 / Q);
      d.C1 = C((R1 / Q) * (1 - root));
      d.L2 = L((R2 / Q) * (std::sqrt(R1 / R2) - 1));
      return {};
    }
    default:
      return {};
  }
}

}  // namespace tunenet
