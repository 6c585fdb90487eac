#include "tunenet/core/response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "tunenet/chain_reference.h"

namespace tunenet {
namespace {

namespace ref = reference;
using ref::C;

// A lossy design with values chosen off any match, so that every element
// shows in the response.
MatchDesign Lossy(MatchTopology t) {
  MatchDesign d;
  d.topology = t;
  d.R1 = 50;
  d.R2 = 150;
  d.fo = 14e6;
  d.QL = 40;
  d.QC = 400;  // Qeff = 72.7…
  d.C1 = 180e-12;
  d.C2 = 330e-12;
  d.L1 = 1.2e-6;
  d.L2 = 0.68e-6;
  d.k = 0.7;
  return d;
}

// The circuit of each topology from R1 to R2 as elements.
C ReferenceTransfer(const MatchDesign& d, double f) {
  const double q = Qeff(d);
  const C zL1 = ref::InductorZ(f, d.L1, q), zL2 = ref::InductorZ(f, d.L2, q);
  const C yC1 = ref::CapacitorY(f, d.C1, q), yC2 = ref::CapacitorY(f, d.C2, q);
  ref::Chain m;
  switch (d.topology) {
    case MatchTopology::SeriesTank:  // series L, series C1, shunt C2
      m = ref::Cascade({ref::Series(zL1), ref::Series(1.0 / yC1), ref::Shunt(yC2)});
      break;
    case MatchTopology::ParallelTank:  // shunt L, series C1, shunt C2
      m = ref::Cascade({ref::Shunt(1.0 / zL1), ref::Series(1.0 / yC1), ref::Shunt(yC2)});
      break;
    case MatchTopology::PiSection:  // shunt C1, series L, shunt C2
      m = ref::Cascade({ref::Shunt(yC1), ref::Series(zL1), ref::Shunt(yC2)});
      break;
    case MatchTopology::TSection:  // series L1, shunt C, series L2
      m = ref::Cascade({ref::Series(zL1), ref::Shunt(yC1), ref::Series(zL2)});
      break;
    case MatchTopology::Gamma:  // shunt L and shunt C1, series C2
      m = ref::Cascade({ref::Shunt(1.0 / zL1), ref::Shunt(yC1), ref::Series(1.0 / yC2)});
      break;
    case MatchTopology::Lccl:  // shunt L1, series C1, shunt C2, series L2
      m = ref::Cascade({ref::Shunt(1.0 / zL1), ref::Series(1.0 / yC1), ref::Shunt(yC2), ref::Series(zL2)});
      break;
    case MatchTopology::Transformer: {
      // Coupled coils: V1 = jωL1·I1 + jωM·I2, with the same loss factor on
      // every inductance; their admittance matrix plus C1 and C2 and the
      // terminations, driven by the Norton source E/R1.
      const double M = d.k * std::sqrt(d.L1 * d.L2);
      const C zM = ref::InductorZ(f, M, q);
      const C det = zL1 * zL2 - zM * zM;
      const std::array<C, 4> y{zL2 / det + yC1 + 1.0 / d.R1, -zM / det, -zM / det, zL1 / det + yC2 + 1.0 / d.R2};
      const auto v = ref::SolveNodes(y, {C(1.0 / d.R1), C(0)});  // E = 1
      return 2.0 * v[1];
    }
    default:
      ADD_FAILURE() << "no reference circuit";
      return 0;
  }
  return ref::Transfer(m, d.R1, d.R2);
}

TEST(NetworkResponse, EqualsTheChainMatrixOfEachLadder) {
  const MatchTopology topologies[] = {MatchTopology::SeriesTank, MatchTopology::ParallelTank, MatchTopology::PiSection,
                                      MatchTopology::TSection,   MatchTopology::Transformer,  MatchTopology::Gamma,
                                      MatchTopology::Lccl};
  const double factors[] = {0.1, 0.7, 0.97, 1, 1.05, 1.6, 8};
  for (MatchTopology t : topologies) {
    const MatchDesign d = Lossy(t);
    for (double k : factors) {
      const double f = k * d.fo;
      const C expected = ReferenceTransfer(d, f);
      const C got = NetworkResponse(d, f);
      EXPECT_LE(std::abs(got - expected), 1e-9 * std::abs(expected))
          << Info(t).page << " at " << f << " Hz: " << got << " against " << expected;
    }
  }
}

TEST(NetworkResponse, DualSwapsEveryElementForOneOfEqualReactanceAtFo) {
  // Every L becomes the C of equal reactance at fo and back; compare with
  // the swapped ladder built element by element (lossless, since the dual
  // carries the loss of the element it replaces).
  const double w0 = 2 * ref::kPi * 14e6;
  auto swapped = [w0](double x) { return 1 / (w0 * w0 * x); };
  for (MatchTopology t : {MatchTopology::SeriesTank, MatchTopology::PiSection, MatchTopology::Lccl}) {
    MatchDesign d = Lossy(t);
    d.QL = d.QC = 1e12;
    d.dual = true;
    MatchDesign swappedDesign = d;
    swappedDesign.dual = false;
    for (double f : {5e6, 14e6, 30e6}) {
      const double q = 1e12;
      const C zC1 = 1.0 / ref::CapacitorY(f, swapped(d.L1), q), zC2 = 1.0 / ref::CapacitorY(f, swapped(d.L2), q);
      const C zL1 = ref::InductorZ(f, swapped(d.C1), q), zL2 = ref::InductorZ(f, swapped(d.C2), q);
      ref::Chain m;
      if (t == MatchTopology::SeriesTank) {
        m = ref::Cascade({ref::Series(zC1), ref::Series(zL1), ref::Shunt(1.0 / zL2)});
      } else if (t == MatchTopology::PiSection) {
        m = ref::Cascade({ref::Shunt(1.0 / zL1), ref::Series(zC1), ref::Shunt(1.0 / zL2)});
      } else {
        m = ref::Cascade({ref::Shunt(1.0 / zC1), ref::Series(zL1), ref::Shunt(1.0 / zL2), ref::Series(zC2)});
      }
      const C expected = ref::Transfer(m, d.R1, d.R2);
      const C got = NetworkResponse(d, f);
      EXPECT_LE(std::abs(got - expected), 1e-9 * std::abs(expected)) << Info(t).page << " at " << f;
    }
  }
}

TEST(NetworkResponse, QuarterWaveLineDelays) {
  // 50 Ω to 200 Ω through 100 Ω, λ/4 at fo: the line's chain matrix
  // [cos θ, jZ sin θ; j sin θ/Z, cos θ] with the loss a = e^(−αl) per pass.
  MatchDesign d;
  d.topology = MatchTopology::Trl;
  d.R1 = 50;
  d.R2 = 200;
  d.fo = 100e6;
  d.QL = d.QC = 50;
  const double a = 1 - 1 / Qeff(d), Z = 100;
  for (double k : {0.5, 0.9, 1.0, 1.3}) {
    const double theta = (ref::kPi / 2) * k;
    const C t = std::polar(a, -theta);  // e^(−γl)
    const C ch = (1.0 / t + t) / 2.0, sh = (1.0 / t - t) / 2.0;
    const ref::Chain m{ch, Z * sh, sh / Z, ch};
    const C expected = ref::Transfer(m, d.R1, d.R2);
    const C got = NetworkResponse(d, k * d.fo);
    EXPECT_LE(std::abs(got - expected), 1e-9 * std::abs(expected)) << k;
  }
  // Lossless at fo: V = −j·R2/Z = −2j, a lag of 90°.
  d.QL = d.QC = 1e15;
  const C v = NetworkResponse(d, d.fo);
  EXPECT_NEAR(v.real(), 0, 1e-6);
  EXPECT_NEAR(v.imag(), -2, 1e-6);
}

TEST(NetworkResponse, BalunEqualsTheNodalSolutionOfItsLattice) {
  // Balanced source 2·R1 between P and N; L from P and C from N to the
  // unbalanced node U with R2, C from P and L from N to ground.
  MatchDesign d;
  d.topology = MatchTopology::Balun;
  d.R1 = 50;
  d.R2 = 200;
  d.fo = 7e6;
  d.QL = 80;
  d.QC = 300;
  d.L1 = 1.1e-6;
  d.C1 = 270e-12;
  const double q = Qeff(d);
  for (double f : {3e6, 6.9e6, 7e6, 7.2e6, 20e6}) {
    const C yL = 1.0 / ref::InductorZ(f, d.L1, q), yC = ref::CapacitorY(f, d.C1, q);
    const C G = 1 / (2 * d.R1), G2 = 1 / d.R2;
    // Nodes P, N, U; Norton source E·G from N into P, E = 1.
    C Y[3][3] = {{G + yL + yC, -G, -yL}, {-G, G + yC + yL, -yC}, {-yL, -yC, yL + yC + G2}};
    C I[3] = {G, -G, 0};
    // Gaussian elimination, three unknowns.
    for (int c = 0; c < 3; ++c) {
      for (int r = c + 1; r < 3; ++r) {
        const C m = Y[r][c] / Y[c][c];
        for (int k = c; k < 3; ++k) Y[r][k] -= m * Y[c][k];
        I[r] -= m * I[c];
      }
    }
    const C vU = I[2] / Y[2][2];
    const C expected = 2.0 * vU;
    const C got = NetworkResponse(d, f);
    EXPECT_LE(std::abs(got - expected), 1e-9 * std::abs(expected)) << f << " " << got << " " << expected;
  }
}

}  // namespace
}  // namespace tunenet
