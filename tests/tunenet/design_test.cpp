#include "tunenet/core/designtopology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "tunenet/chain_reference.h"
#include "tunenet/core/refine.h"
#include "tunenet/core/response.h"
#include "tunenet/core/startvalues.h"

namespace tunenet {
namespace {

namespace ref = reference;

MatchDesign Design(MatchTopology t, double R1, double R2, double Q, double elementQ = 10000) {
  MatchDesign d;
  d.topology = t;
  d.R1 = R1;
  d.R2 = R2;
  d.Q = Q;
  d.fo = 10e6;
  d.QL = d.QC = elementQ;
  d.k = 0.5;
  return d;
}

// The −3 dB points around fo, relative to |V(fo)|, found by bisection.
double Edge(const MatchDesign& d, double direction) {
  const double g0 = GainDb(d, d.fo);
  double inside = d.fo, outside = d.fo;
  while (GainDb(d, outside) > g0 - 3) {
    inside = outside;
    outside *= direction > 0 ? 1.01 : 1 / 1.01;
    if (outside > 100 * d.fo || outside < d.fo / 100) return outside;
  }
  for (int i = 0; i < 60; ++i) {
    const double mid = (inside + outside) / 2;
    (GainDb(d, mid) > g0 - 3 ? inside : outside) = mid;
  }
  return inside;
}
double MeasuredBandwidth(const MatchDesign& d) { return Edge(d, +1) - Edge(d, -1); }

struct Case {
  MatchTopology t;
  double R1, R2;
};
const Case kOptimised[] = {
    {MatchTopology::SeriesTank, 50, 200}, {MatchTopology::ParallelTank, 200, 50}, {MatchTopology::PiSection, 50, 200},
    {MatchTopology::TSection, 50, 200},   {MatchTopology::Transformer, 50, 200},  {MatchTopology::Gamma, 200, 50},
    {MatchTopology::Lccl, 200, 50},
};

TEST(DesignTopology, LosslessDesignsReachTheIdealTransfer) {
  // Element Q 10000 still costs about Q/10000 per element, so the loaded Q
  // is kept low here; the bandwidth check below uses a narrower band.
  for (const Case& c : kOptimised) {
    MatchDesign d = Design(c.t, c.R1, c.R2, 3);
    const DesignResult r = DesignTopology(d);
    ASSERT_TRUE(r.ok()) << Info(c.t).page << ": " << r.message;
    const double vt = std::sqrt(c.R2 / c.R1);
    EXPECT_NEAR(r.v, vt, 1e-3 * vt) << Info(c.t).page;
    EXPECT_NEAR(std::abs(NetworkResponse(d, d.fo)), r.v, 1e-12) << Info(c.t).page;
    EXPECT_NEAR(r.lossDb, -20 * std::log10(r.v / vt), 1e-12);
    EXPECT_LT(r.lossDb, 0.01) << Info(c.t).page;
    EXPECT_DOUBLE_EQ(r.bandwidth, d.fo / 3);
  }
}

TEST(DesignTopology, BandwidthOfALosslessDesignIsFoOverQ) {
  for (const bool byPhase : {false, true}) {
    for (const Case& c : kOptimised) {
      MatchDesign d = Design(c.t, c.R1, c.R2, 10);
      d.qByPhase = byPhase;
      ASSERT_TRUE(DesignTopology(d).ok());
      EXPECT_NEAR(MeasuredBandwidth(d), d.fo / 10, 0.1 * d.fo / 10) << Info(c.t).page << (byPhase ? " by phase" : "");
    }
  }
}

// The loaded Q of a design from the phase slope of the test's own chain
// model: −(fo/2)·dφ/df.
double ReferencePhaseQ(const MatchDesign& d) {
  const double q = Qeff(d), df = d.fo * 1e-5;
  auto v = [&](double f) {
    const ref::C yC1 = ref::CapacitorY(f, d.C1, q), yC2 = ref::CapacitorY(f, d.C2, q);
    const ref::C zL = ref::InductorZ(f, d.L1, q);
    if (d.topology == MatchTopology::SeriesTank) {
      return ref::Transfer(ref::Cascade({ref::Series(zL), ref::Series(1.0 / yC1), ref::Shunt(yC2)}), d.R1, d.R2);
    }
    return ref::Transfer(ref::Cascade({ref::Shunt(yC1), ref::Series(zL), ref::Shunt(yC2)}), d.R1, d.R2);
  };
  return -(d.fo / 2) * std::arg(v(d.fo + df) / v(d.fo - df)) / (2 * df);
}

TEST(DesignTopology, QByPhaseSlopeReachesTheRequiredLoadedQ) {
  // With the slope of tan φ instead of φ an LC series tank for Q = 5 ended
  // near Q = 1.24.
  for (const MatchTopology t : {MatchTopology::SeriesTank, MatchTopology::PiSection}) {
    for (const double Q : {2.0, 5.0, 12.0}) {
      MatchDesign d = Design(t, 50, 200, Q, 200);
      d.qByPhase = true;
      ASSERT_TRUE(DesignTopology(d).ok());
      // The objective takes the slope as a secant over fo·(1 ± 0.025/Q), the
      // reference as a tangent: they part by a few per cent at low Q.
      EXPECT_NEAR(ReferencePhaseQ(d), Q, 0.03 * Q) << Info(t).page << " Q=" << Q;
    }
  }
}

TEST(DesignTopology, StartingValuesMatchLosslessly) {
  // The closed formulas alone, before any refinement.
  struct Start {
    MatchTopology t;
    double R1, R2, Q;
  };
  const Start starts[] = {
      {MatchTopology::SeriesTank, 50, 200, 5},
      {MatchTopology::ParallelTank, 200, 50, 5},
      {MatchTopology::Lccl, 200, 50, 4},
      {MatchTopology::Gamma, 200, 50, 5},
      {MatchTopology::Gamma, 1000, 10, 12},  // XC2/R2 = √99: the old start put ohms minus a number here
  };
  for (const Start& s : starts) {
    MatchDesign d = Design(s.t, s.R1, s.R2, s.Q, 1e15);
    ASSERT_EQ(SetStartValues(d), "");
    EXPECT_NEAR(std::abs(NetworkResponse(d, d.fo)), std::sqrt(s.R2 / s.R1), 1e-9) << Info(s.t).page;
  }
}

TEST(DesignTopology, GammaEndsAtTheIdealTransferFromItsStart) {
  for (const double Q : {11.0, 20.0, 50.0}) {
    MatchDesign d = Design(MatchTopology::Gamma, 1000, 10, Q, 1e9);
    const DesignResult r = DesignTopology(d);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_NEAR(r.v, std::sqrt(0.01), 0.002 * std::sqrt(0.01)) << Q;
  }
}

TEST(DesignTopology, RefinementRecoversLossFromLossyElements) {
  // With real element Q the starting values lose more than the refined ones.
  for (const Case& c : kOptimised) {
    MatchDesign start = Design(c.t, c.R1, c.R2, 8, 60);
    ASSERT_EQ(SetStartValues(start), "");
    MatchDesign refined = start;
    const DesignResult r = DesignTopology(refined);
    ASSERT_TRUE(r.ok());
    EXPECT_GE(r.v, std::abs(NetworkResponse(start, start.fo)) - 1e-12) << Info(c.t).page;
    EXPECT_LT(Objective(refined), Objective(start) + 1e-12) << Info(c.t).page;
  }
}

TEST(DesignTopology, RefusalsNameTheRuleAndChangeNothing) {
  struct Refusal {
    MatchTopology t;
    double R1, R2, Q;
    const char* message;
  };
  const Refusal refusals[] = {
      {MatchTopology::SeriesTank, 200, 50, 5, kNeedR2AboveR1},
      {MatchTopology::SeriesTank, 50, 50, 5, kNeedR2AboveR1},
      {MatchTopology::ParallelTank, 50, 200, 5, kNeedR1AboveR2},
      {MatchTopology::TSection, 75, 75, 5, kNeedDifferentR},
      {MatchTopology::Gamma, 50, 200, 5, kNeedR1AboveR2},
      {MatchTopology::Lccl, 50, 200, 5, kNeedR1AboveR2},
      {MatchTopology::Broadband, 200, 50, 5, kNeedR2AboveR1},
      {MatchTopology::PassiveL, 50, 200, 5, kNeedR2BelowR1},
      {MatchTopology::PassivePad, 50, 200, 5, kNeedR2BelowR1},
      // Q too low for the series tank's split inductance: C1 would be negative.
      {MatchTopology::SeriesTank, 50, 5000, 1, kNegativeValues},
      // 2·Q·R1 = √(R1·(R2 − R1)): the series tank's C1 would be infinite.
      {MatchTopology::SeriesTank, 50, 250, 1, kNegativeValues},
      // Q below √(R1/R2 − 1): the gamma's C1 would be negative.
      {MatchTopology::Gamma, 1000, 10, 5, kNegativeValues},
  };
  for (const Refusal& x : refusals) {
    MatchDesign d = Design(x.t, x.R1, x.R2, x.Q);
    d.C1 = 1e-9;
    d.L1 = 2e-6;
    const DesignResult r = DesignTopology(d);
    EXPECT_EQ(r.message, x.message) << Info(x.t).page;
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(d.C1, 1e-9);
    EXPECT_EQ(d.L1, 2e-6);
  }
  // Switching the resistances turns the refusal into a design.
  MatchDesign d = Design(MatchTopology::SeriesTank, 200, 50, 5);
  std::swap(d.R1, d.R2);
  EXPECT_TRUE(DesignTopology(d).ok());
}

TEST(DesignTopology, NoOptimisedDesignShowsANonFiniteOrNegativeValue) {
  const double resistances[] = {0.001, 1, 50, 1e4, 1e6};
  const double qs[] = {0.2, 0.5, 3, 40, 500};
  for (const Case& c : kOptimised) {
    for (double R1 : resistances) {
      for (double R2 : resistances) {
        for (double Q : qs) {
          MatchDesign d = Design(c.t, R1, R2, Q, 50);
          const DesignResult r = DesignTopology(d);
          if (!r.ok()) continue;
          for (const ResultValue& v : r.values) {
            EXPECT_TRUE(std::isfinite(v.value) && v.value >= 0)
                << Info(c.t).page << " R1=" << R1 << " R2=" << R2 << " Q=" << Q << ": " << v.name << "=" << v.value;
          }
          EXPECT_TRUE(std::isfinite(r.v) && std::isfinite(r.lossDb)) << Info(c.t).page;
        }
      }
    }
  }
}

TEST(DesignTopology, DualShowsTheElementOfEqualReactanceAndKeepsV) {
  // The refinement shapes the dual's own response, so only the ideal
  // transfer at fo is common to both.
  MatchDesign d = Design(MatchTopology::PiSection, 50, 200, 5, 1e9);
  const DesignResult plain = DesignTopology(d);
  d.dual = true;
  const DesignResult dual = DesignTopology(d);
  ASSERT_TRUE(plain.ok() && dual.ok());
  const double w = 2 * ref::kPi * d.fo;
  ASSERT_EQ(dual.values.size(), 3u);
  EXPECT_EQ(dual.values[0].name, "L1");
  EXPECT_EQ(dual.values[0].unit, Unit::Henry);
  EXPECT_DOUBLE_EQ(dual.values[0].value, 1 / (w * w * d.C1));
  EXPECT_EQ(dual.values[1].name, "C");
  EXPECT_DOUBLE_EQ(dual.values[1].value, 1 / (w * w * d.L1));
  EXPECT_EQ(dual.values[2].name, "L2");
  EXPECT_DOUBLE_EQ(dual.values[2].value, 1 / (w * w * d.C2));
  EXPECT_NEAR(dual.v, plain.v, 1e-5);
  EXPECT_NEAR(dual.v, 2, 1e-5);
}

TEST(DesignTopology, TransformerWeights) {
  MatchDesign free = Design(MatchTopology::Transformer, 50, 200, 5, 100);
  MatchDesign weightless = free;
  weightless.equalL = true;
  weightless.equalLWeight = 0;
  ASSERT_TRUE(DesignTopology(free).ok());
  ASSERT_TRUE(DesignTopology(weightless).ok());
  EXPECT_EQ(SlotsOf(free), SlotsOf(weightless));

  MatchDesign equal = Design(MatchTopology::Transformer, 50, 200, 5, 100);
  equal.equalL = true;
  equal.equalLWeight = 30;
  ASSERT_TRUE(DesignTopology(equal).ok());
  auto spread = [](const MatchDesign& d) { return std::fabs(d.L1 - d.L2) / (d.L1 + d.L2); };
  EXPECT_LT(spread(equal), 0.5 * spread(free));
}

TEST(DesignTopology, EditedTransformerElementsChangeOnlyTheResponse) {
  MatchDesign d = Design(MatchTopology::Transformer, 50, 200, 5, 100);
  const DesignResult designed = DesignTopology(d);
  ASSERT_TRUE(designed.ok());
  const DesignResult same = CurrentElementReadouts(d);
  EXPECT_EQ(same.v, designed.v);
  d.L1 *= 1.5;  // typed into "Inductance L1"
  const MatchDesign edited = d;
  const DesignResult r = CurrentElementReadouts(d);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(SlotsOf(d), SlotsOf(edited));
  EXPECT_EQ(r.values[0].value, edited.L1);
  EXPECT_NE(r.v, designed.v);
  EXPECT_EQ(r.v, std::abs(NetworkResponse(edited, edited.fo)));
}

TEST(MatchDesignInputs, ClampToTheirRanges) {
  MatchDesign d;
  d.R1 = 0;
  d.R2 = 2e6;
  d.Q = 0.1;
  d.fo = 3e10;
  d.QL = 1;
  d.QC = 1e5;
  d.k = 2;
  d.v = 1;
  d.bpN = 40;
  d.Ub = 10;
  d.Usat = 10;
  ClampInputs(d);
  EXPECT_EQ(d.R1, 0.001);
  EXPECT_EQ(d.R2, 1e6);
  EXPECT_EQ(d.Q, 0.2);
  EXPECT_EQ(d.fo, 2e10);
  EXPECT_EQ(d.QL, 5);
  EXPECT_EQ(d.QC, 10000);
  EXPECT_EQ(d.k, 1);
  EXPECT_EQ(d.v, 0.999);
  EXPECT_EQ(d.bpN, 12);
  EXPECT_EQ(d.Usat, 9);  // at most 0.9·Ub
  EXPECT_GE(d.Ub, 1.1 * d.Usat + 0.01);

  d.topology = MatchTopology::ClassE;
  d.Q = 1;
  ClampInputs(d);
  EXPECT_EQ(d.Q, 1.9);
}

// A NaN that reached the state (a file, a caller) is taken as the lower
// limit and never reaches a design.
TEST(MatchDesignInputs, ANaNBecomesTheLowerLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  MatchDesign d;
  for (double* x : {&d.R1, &d.R2, &d.Q, &d.fo, &d.QL, &d.QC, &d.k, &d.er, &d.v, &d.Ub, &d.Usat, &d.P, &d.effL,
                    &d.effC, &d.effRs, &d.kombL1, &d.kombL2, &d.kombC, &d.bpL, &d.ripple}) {
    *x = nan;
  }
  ClampInputs(d);
  EXPECT_EQ(d.R1, kResistanceRange.lo);
  EXPECT_EQ(d.Q, kQTypedRange.lo);
  EXPECT_EQ(d.fo, kFrequencyRange.lo);
  EXPECT_EQ(d.QL, kElementQRange.lo);
  EXPECT_EQ(d.v, kPadVRange.lo);
  EXPECT_EQ(d.Usat, 0);
  EXPECT_EQ(d.ripple, kRippleRange.lo);
  for (int t = 1; t <= kTopologyCount; ++t) {
    MatchDesign work = d;
    work.topology = static_cast<MatchTopology>(t);
    const DesignResult r = DesignTopology(work);
    for (const ResultValue& v : r.values) EXPECT_FALSE(std::isnan(v.value)) << Info(work.topology).page << " " << v.name;
    EXPECT_FALSE(std::isnan(r.v)) << Info(work.topology).page;
  }
}

// Below √(Rmax/Rmin − 1) no T section exists: the design says so instead of
// ending far from the match.
TEST(DesignTopology, ATSectionBelowItsLowestQIsRefusedWithTheLimit) {
  for (const auto& [R1, R2] : {std::pair{50.0, 200.0}, std::pair{200.0, 50.0}}) {
    const double qMin = std::sqrt(3.0);
    MatchDesign d = Design(MatchTopology::TSection, R1, R2, 1.7);
    const DesignResult refused = DesignTopology(d);
    EXPECT_EQ(refused.message, "Q-factor too small! Choose Q>=1.74 for these resistances!");
    EXPECT_EQ(refused.message, TSectionQMessage(qMin));
    d.Q = 1.74;  // the Q the message names is taken
    d.qByPhase = true;
    const DesignResult r = DesignTopology(d);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_NEAR(r.v, std::sqrt(R2 / R1), 0.01 * std::sqrt(R2 / R1));
    // The 0.25 dB target cannot hold the T there: its elements fade to
    // nothing and leave R1 wired to R2, which is no design either.
    d.qByPhase = false;
    d.Q = 1.9;
    EXPECT_EQ(DesignTopology(d).message, kNegativeValues);
    d.Q = 3;
    EXPECT_TRUE(DesignTopology(d).ok());
  }
}

TEST(Refinement, SaturatingExponential) {
  EXPECT_EQ(SaturatingExp(0), 1);
  EXPECT_EQ(SaturatingExp(-100.5), 0);
  EXPECT_DOUBLE_EQ(SaturatingExp(-100), std::exp(-100.0));
  EXPECT_DOUBLE_EQ(SaturatingExp(100), std::exp(100.0));
  EXPECT_DOUBLE_EQ(SaturatingExp(150), std::exp(100.0) + 50);  // linear, not e^150
  EXPECT_TRUE(std::isfinite(SaturatingExp(1e300)));
}

}  // namespace
}  // namespace tunenet
