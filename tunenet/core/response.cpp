#include "tunenet/core/response.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportkernels.h"

namespace tunenet {

namespace {

using engine::Matrix2;

// 2·N/D with N and D in the node conductances G1 = 1/R1, G2 = 1/R2.
struct Terminations {
  double G1, G2;
};

// The transfer of a chain matrix between R1 and R2: E = V2·(A + B·G2 + R1·C + R1·D·G2).
Cplx TransferOfChain(const Matrix2& m, Terminations t) {
  return 2 * t.G1 / (m.m11 * t.G1 + m.m12 * t.G1 * t.G2 + m.m21 + m.m22 * t.G2);
}

Cplx Ladder(Cplx s, const MatchDesign& d, Terminations t) {
  const double L = d.L1, L1 = d.L1, L2 = d.L2, C1 = d.C1, C2 = d.C2, C = d.C1;
  const double G1 = t.G1, G2 = t.G2;
  const Cplx s2 = s * s, s3 = s2 * s, s4 = s2 * s2;
  Cplx N, D;
  switch (d.topology) {
    case MatchTopology::SeriesTank:
      N = s * C1 * G1;
      D = s3 * L * C1 * C2 * G1 + s2 * C1 * (L * G1 * G2 + C2) + s * (C2 * G1 + C1 * G2 + C1 * G1) + G1 * G2;
      break;
    case MatchTopology::ParallelTank:
      N = s2 * L * C1 * G1;
      D = s3 * L * C1 * C2 + s2 * L * (C2 * G1 + C1 * G1 + C1 * G2) + s * (L * G2 * G1 + C1 + C2) + G2;
      break;
    case MatchTopology::PiSection:
      N = G1;
      D = s3 * L * C1 * C2 + s2 * L * (C2 * G1 + C1 * G2) + s * (L * G2 * G1 + C1 + C2) + G1 + G2;
      break;
    case MatchTopology::TSection:
      N = G1;
      D = s3 * L1 * L2 * C * G1 * G2 + s2 * C * (L2 * G2 + L1 * G1) + s * (L2 * G2 * G1 + L1 * G1 * G2 + C) + G1 + G2;
      break;
    case MatchTopology::Gamma:
      N = s2 * L * C2 * G1;
      D = s3 * L * C1 * C2 + s2 * L * (C2 * G1 + C2 * G2 + C1 * G2) + s * (C2 + L * G1 * G2) + G2;
      break;
    case MatchTopology::Lccl:
      N = s2 * L1 * C1 * G1;
      D = s4 * L1 * L2 * C1 * C2 * G2 + s3 * (L1 * C1 * C2 + L1 * L2 * (C1 + C2) * G1 * G2) +
          s2 * (L1 * C1 * G1 + L1 * C1 * G2 + L1 * C2 * G1 + L2 * (C1 + C2) * G2) + s * (L1 * G1 * G2 + C1 + C2) + G2;
      break;
    case MatchTopology::Transformer: {
      // The coupled coils as their T equivalent: arms L1 − M and L2 − M, shunt M.
      const double M = d.k * std::sqrt(L1 * L2);
      const Matrix2 m = engine::ShuntChain(s * C1) * engine::SeriesChain(s * (L1 - M)) *
                        engine::ShuntChain(1.0 / (s * M)) * engine::SeriesChain(s * (L2 - M)) *
                        engine::ShuntChain(s * C2);
      return TransferOfChain(m, t);
    }
    default:
      return 0;
  }
  return 2.0 * N / D;
}

// The quarter-wave line as a two-port referred to its own impedance, then
// as the π of its admittance matrix between the terminations.
Cplx Trl(const MatchDesign& d, double f, Terminations t) {
  // The designed impedance (which the tolerance analysis scatters), or
  // √(R1·R2) before the line page has designed one.
  const double ZL = d.ZL > 0 ? d.ZL : std::sqrt(d.R1 * d.R2);
  const double theta = (engine::kPi / 2) * f / d.fo;
  const double a = 1 - 1 / Qeff(d);
  const Cplx s21 = std::polar(a, -theta);  // a delay: the phase falls with frequency
  const Matrix2 y = engine::YFromS({0, s21, s21, 0}, ZL);
  const Cplx Yi = y.m11 + y.m12, Yr = -y.m12, Yo = y.m22 + y.m12;
  const Cplx Zb = 1.0 / (Yo + t.G2);
  const Cplx Zin = 1.0 / (Yi + 1.0 / (1.0 / Yr + Zb));
  return 2.0 * (Zin / (Zin + d.R1)) * (Zb / (1.0 / Yr + Zb));
}

Cplx Balun(const MatchDesign& d, Cplx s, Terminations t) {
  // N = G·(1 − L²C²s⁴) and D share the factor 1 + s²LC, which vanishes at fo
  // for lossless elements; the reduced quotient stays finite there.
  const double G = 1 / (2 * d.R1), L = d.L1, C = d.C1, G2 = t.G2;
  const Cplx N = G * (1.0 - s * s * L * C);
  const Cplx D = s * s * L * C * (G2 + G) + 2.0 * s * (C + L * G * G2) + (G2 + G);
  return 2.0 * N / D;
}

Matrix2 SeriesL(Cplx s, double L) { return engine::SeriesChain(s * L); }
Matrix2 SeriesC(Cplx s, double C) { return engine::SeriesChain(1.0 / (s * C)); }
Matrix2 Shunt(Cplx y) { return engine::ShuntChain(y); }

Cplx Broadband(const MatchDesign& d, Cplx s, Terminations t) {
  const Matrix2 m = Shunt(s * d.C3 + 1.0 / (s * d.L3)) * SeriesL(s, d.L1) * Shunt(s * d.C1) * SeriesC(s, d.C2) *
                    Shunt(1.0 / (s * d.L2)) * engine::SeriesChain(s * d.L4 + 1.0 / (s * d.C4));
  return TransferOfChain(m, t);
}

Cplx BandPass(const MatchDesign& d, Cplx s, Terminations t) {
  const std::size_t n = d.bpResonators.size();
  if (n == 0 || d.bpCouplings.size() != n + 1) return 0;
  Matrix2 m = SeriesC(s, d.bpCouplings[0]);
  for (std::size_t k = 0; k < n; ++k) {
    m *= Shunt(s * d.bpResonators[k] + 1.0 / (s * d.bpL));
    m *= SeriesC(s, d.bpCouplings[k + 1]);
  }
  return TransferOfChain(m, t);
}

}  // namespace

Cplx NetworkResponse(const MatchDesign& d, double f) {
  const Terminations t{1 / d.R1, 1 / d.R2};
  const double q = Qeff(d);
  const double w = 2 * engine::kPi * f;
  const Cplx s(w / q, w);
  switch (d.topology) {
    case MatchTopology::SeriesTank:
    case MatchTopology::ParallelTank:
    case MatchTopology::PiSection:
    case MatchTopology::TSection:
    case MatchTopology::Gamma:
    case MatchTopology::Lccl:
      if (d.dual) {
        // At f´ = −fo²/f an inductor has the reactance of the capacitor
        // 1/(ωo²·L) at f, and a capacitor that of the inductor 1/(ωo²·C).
        const double wd = 2 * engine::kPi * (-d.fo * d.fo / f);
        return Ladder(Cplx(-wd / q, wd), d, t);
      }
      return Ladder(s, d, t);
    case MatchTopology::Transformer:
      return Ladder(s, d, t);
    case MatchTopology::Trl:
      return Trl(d, f, t);
    case MatchTopology::PassiveL: {
      const double Rp = d.padR2 * d.R2 / (d.padR2 + d.R2);
      return 2 * Rp / (Rp + d.padR1 + d.R1);
    }
    case MatchTopology::PassivePad:
      return TransferOfChain(Shunt(1 / d.padR1) * engine::SeriesChain(d.padR3) * Shunt(1 / d.padR2), t);
    case MatchTopology::Balun:
      return Balun(d, s, t);
    case MatchTopology::Broadband:
      return Broadband(d, s, t);
    case MatchTopology::BandPass:
      return BandPass(d, Cplx(0, w), t);  // ideal elements
    default:
      return 0;
  }
}

double GainDb(const MatchDesign& d, double f) {
  return 20 * std::log10(std::max(std::abs(NetworkResponse(d, f)), 1e-300));
}

}  // namespace tunenet
