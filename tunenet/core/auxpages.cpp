/*
 * Computes the results of the auxiliary design pages. DesignAuxiliary picks one function per
 * d.topology. Each function reads its inputs from the MatchDesign, writes some computed parts back
 * into it (pad resistors, L and C values, band-pass arrays, a clamped Q) and returns named values
 * with units, and sometimes a bandwidth. Refusals return only a message and come before any field
 * of d is written. ChebyshevG supplies the prototype coefficients that BandPass needs.
 */
#include "tunenet/core/auxpages.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "engine/numeric.h"

namespace tunenet {

namespace {

constexpr double kSpeedOfLight = 299790000;  // m/s, as the line page has always used it
// Stands for an unlimited bandwidth on pages whose circuits are purely resistive or
// frequency-independent in the result.
constexpr double kInfiniteBandwidth = 1e30;

// Watts to dBm: 1 W gives 10·log10(1000) = 30 dBm.
double LevelDbm(double P) { return 10 * std::log10(1000 * P); }

ResultValue Value(const char* name, double value, Unit unit) { return {name, value, unit, {}}; }
// A Text result carries a message in place of a number, and its value is 0.
ResultValue Text(const char* name, Unit unit, const char* text) { return {name, 0, unit, text}; }

DesignResult Refuse(const char* message) { return DesignResult{message, {}}; }

DesignResult Trl(MatchDesign& d) {
  DesignResult r;
  const double K = std::sqrt(d.R1 * d.R2);
  d.ZL = K;
  const double q = std::max(d.R1, d.R2) / K - 1;
  r.values = {Value("ZL", K, Unit::Ohm), Value("l", kSpeedOfLight * 0.25 / (d.fo * std::sqrt(d.er)), Unit::Metre),
              Value("l/λ", 0.25, Unit::None), Value("Q", q, Unit::None)};
  r.bandwidthShown = true;
  // The floor on q keeps R1 = R2 (q = 0) from dividing by zero, giving fo/0.0001 instead.
  r.bandwidth = d.fo / std::max(q, 0.0001);
  return r;
}

DesignResult PassiveL(MatchDesign& d) {
  // The negated comparison also refuses NaN inputs, which R1 > R2 alone would let through.
  if (!(d.R1 > d.R2)) return Refuse(kNeedR2BelowR1);
  // R1 = 100 and R2 = 50 give padR1 = √(50·100) = 70.71 and padR2 = 50·√2 = 70.71.
  d.padR1 = std::sqrt((d.R1 - d.R2) * d.R1);
  d.padR2 = d.R2 * std::sqrt(d.R1 / (d.R1 - d.R2));
  DesignResult r;
  r.values = {Value("R1´", d.padR1, Unit::Ohm), Value("R2´", d.padR2, Unit::Ohm)};
  r.bandwidthShown = true;
  r.bandwidth = kInfiniteBandwidth;
  return r;
}

DesignResult PassivePad(MatchDesign& d) {
  if (!(d.R1 >= d.R2)) return Refuse(kNeedR2BelowR1);
  // a is the reciprocal of d.v. With R1 = R2 = 50 and v = 0.5: a² = 4, r = 1, R3 = 37.5 and R1´ =
  // R2´ = 150. A v of 1 or more makes a² − r ≤ 0, and the check below refuses the result.
  const double r = d.R2 / d.R1, a = 1 / d.v, a2 = a * a;
  // The 1e-18 floors keep each divisor positive. A conductance driven to zero becomes a huge
  // resistance, which the 1e15 limit then refuses.
  const double R3 = 1 / std::max(2 * a / (d.R1 * (a2 - r)), 1e-18);
  const double R1p = 1 / std::max((a2 + r) / (d.R1 * (a2 - r)) - 1 / R3, 1e-18);
  const double R2p = 1 / std::max((a2 + r) / (d.R2 * (a2 - r)) - 1 / R3, 1e-18);
  for (double x : {R1p, R2p, R3}) {
    if (!std::isfinite(x) || x < 0 || x >= 1e15) return Refuse(kUnphysicalPad);
  }
  d.padR1 = R1p;
  d.padR2 = R2p;
  d.padR3 = R3;
  // The T of the same two-port: star from delta, each arm the product of the
  // two adjacent delta resistors over their sum.
  const double sum = R1p + R2p + R3;
  DesignResult res;
  res.values = {Value("R1´", R1p, Unit::Ohm),         Value("R2´", R2p, Unit::Ohm),
                Value("R3´", R3, Unit::Ohm),          Value("R1´´", R1p * R3 / sum, Unit::Ohm),
                Value("R2´´", R2p * R3 / sum, Unit::Ohm), Value("R3´´", R1p * R2p / sum, Unit::Ohm)};
  res.bandwidthShown = true;
  res.bandwidth = kInfiniteBandwidth;
  return res;
}

DesignResult Balun(MatchDesign& d) {
  // L and C both get the reactance X = √(2·R1·R2) at ω. R1 = R2 = 50 gives X = 70.7 Ω.
  const double w = Omega(d), X = std::sqrt(2 * d.R1 * d.R2);
  d.C1 = 1 / (w * X);
  d.L1 = X / w;
  DesignResult r;
  r.values = {Value("L", d.L1, Unit::Henry), Value("C", d.C1, Unit::Farad)};
  r.bandwidthShown = true;
  r.bandwidth = kInfiniteBandwidth;
  return r;
}

// Optimum load of an output stage for the output power P: the swing over
// twice the power, for the four swing limits of the page.
DesignResult RLopt(const MatchDesign& d) {
  const double Ub = d.Ub, Us = d.Usat, twoP = 2 * d.P;
  auto load = [twoP](double swing) { return swing * swing / twoP; };
  DesignResult r;
  // Each limit that leaves no positive swing yields a text in place of a load. Ub = 12, Us = 1 and
  // P = 1 give RLopt2 = 11²/2 = 60.5 Ω.
  r.values.push_back(Ub / 2 - Us > 0 ? Value("RLopt1", load(Ub / 2 - Us), Unit::Ohm)
                                     : Text("RLopt1", Unit::Ohm, kTwoUsatAboveUb));
  r.values.push_back(Ub - Us > 0 ? Value("RLopt2", load(Ub - Us), Unit::Ohm) : Text("RLopt2", Unit::Ohm, kUsatAboveUb));
  r.values.push_back(Ub - 2 * Us > 0 ? Value("RLopt3", load(Ub - 2 * Us), Unit::Ohm)
                                     : Text("RLopt3", Unit::Ohm, kUsatAboveTwoUb));
  // RLopt4 uses twice the swing, so it is always four times RLopt2 and shares its condition.
  r.values.push_back(Ub - Us > 0 ? Value("RLopt4", load(2 * (Ub - Us)), Unit::Ohm)
                                 : Text("RLopt4", Unit::Ohm, kUsatAboveUb));
  r.values.push_back(Value("Level", LevelDbm(d.P), Unit::DbM));
  return r;
}

DesignResult LeffCeff(const MatchDesign& d) {
  const double w = Omega(d);
  DesignResult r;
  r.values = {Value("ωL/Rs", w * d.effL / d.effRs, Unit::None), Value("1/ωCRs", 1 / (w * d.effC * d.effRs), Unit::None)};
  // Ceff and Leff fold the series L and C into one element. Only an exactly zero denominator
  // counts as resonance.
  const double cDen = 1 / d.effC - w * w * d.effL;
  r.values.push_back(cDen == 0 ? Text("Ceff", Unit::Farad, "Ceff undef. (Resonance)")
                               : Value("Ceff", 1 / cDen, Unit::Farad));
  const double lDen = 1 / d.effL - w * w * d.effC;
  r.values.push_back(lDen == 0 ? Text("Leff", Unit::Henry, "Leff undef. (Resonance)")
                               : Value("Leff", 1 / lDen, Unit::Henry));
  return r;
}

DesignResult KombLC(const MatchDesign& d) {
  const double L1 = d.kombL1, L2 = d.kombL2, C = d.kombC, w = Omega(d);
  // fs is L2 resonating with C, and fp is L1+L2 with C, so fs/fp = √((L1+L2)/L2), which is at
  // least 1.
  const double fs = 1 / (2 * engine::kPi * std::sqrt(L2 * C));
  const double fp = 1 / (2 * engine::kPi * std::sqrt((L1 + L2) * C));
  const std::complex<double> zL1(0, w * L1), zBranch(0, w * L2 - 1 / (w * C));
  DesignResult r;
  r.values = {Value("fs", fs, Unit::Hertz),
              Value("fp", fp, Unit::Hertz),
              Value("fs/fp", fs / fp, Unit::None),
              Value("Z(L1,fp)", 2 * engine::kPi * fp * L1, Unit::Ohm),
              Value("Z(L2,fs)", 2 * engine::kPi * fs * L2, Unit::Ohm),
              Value("Z(fo)", std::abs(zL1 * zBranch / (zL1 + zBranch)), Unit::Ohm)};
  return r;
}

// Sokal, "Class-E RF power amplifiers", QEX Jan/Feb 2001, eqs. 1–4, with the
// shunt capacitance corrected for the finite choke L1.
DesignResult ClassE(MatchDesign& d) {
  // Q is clamped and written back before use, so the bandwidth and the component values use the
  // same Q.
  d.Q = std::clamp(d.Q, kQClassERange.lo, kQSpinRange.hi);
  const double w = Omega(d), Q = d.Q;
  DesignResult r;
  r.bandwidthShown = true;
  r.bandwidth = d.fo / Q;
  // Without a positive swing no load exists. Only the message and the level are returned, with the
  // bandwidth already set.
  if (d.Ub - d.Usat <= 0) {
    r.values = {Text("R", Unit::Ohm, kUsatAboveUb), Value("Level", LevelDbm(d.P), Unit::DbM)};
    return r;
  }
  const double R = 0.5768 * (d.Ub - d.Usat) * (d.Ub - d.Usat) / d.P;
  const double L2 = Q * R / w;
  auto shuntC = [&](double L1) { return (1 + 0.81 * Q / (Q * Q + 4)) / (5.447 * w * R) + 0.7 / (w * w * L1); };
  // A first choke of 10·R/ω yields C1. The choke is then resized so that its reactance is ten
  // times that of C1, and C1 is recomputed once with it. No further iteration follows.
  double L1 = 10 * R / w;
  double C1 = shuntC(L1);
  const double C2 = (1 + 1.11 / (Q - 1.7879)) / (w * w * L2);
  L1 = 10 / (w * w * C1);
  C1 = shuntC(L1);
  r.values = {Value("R", R, Unit::Ohm),
              Value("L2", L2, Unit::Henry),
              Value("C1", C1, Unit::Farad),
              Value("C2", C2, Unit::Farad),
              Value("L1", L1, Unit::Henry),  // the smallest choke
              Value("Ucemax", 3.56 * d.Ub - d.Usat, Unit::Volt),
              Value("Efficiency", 100 * (d.Ub - d.Usat) / d.Ub, Unit::Percent),
              Value("Level", LevelDbm(d.P), Unit::DbM)};
  return r;
}

DesignResult Broadband(MatchDesign& d) {
  // Refuses unless R2 exceeds R1, with the negated test catching NaN as well. All parts scale with
  // R1/ω and √(R2/R1).
  if (!(d.R2 > d.R1)) return Refuse(kNeedR2AboveR1);
  const double r = d.R2 / d.R1, w = Omega(d), R1 = d.R1, root = std::sqrt(r);
  const double end = r * r / 12 + 0.25;
  d.C1 = 0.45 / (w * R1);
  d.C2 = 1 / ((5.0 / 11) * r * w * R1);
  d.C3 = 0.22 * root / (w * R1);
  d.C4 = 1 / (end * R1 * w);
  d.L1 = 0.5 * root * R1 / w;
  d.L2 = 2 * root * R1 / w;
  d.L3 = R1 / (0.22 * root * w);
  d.L4 = end * R1 / w;
  DesignResult res;
  res.values = {Value("C1", d.C1, Unit::Farad), Value("C2", d.C2, Unit::Farad), Value("C3", d.C3, Unit::Farad),
                Value("C4", d.C4, Unit::Farad), Value("L1", d.L1, Unit::Henry), Value("L2", d.L2, Unit::Henry),
                Value("L3", d.L3, Unit::Henry), Value("L4", d.L4, Unit::Henry)};
  res.bandwidthShown = true;
  // r = 4 gives a bandwidth of 4.5·fo/2 = 2.25·fo.
  res.bandwidth = 4.5 * d.fo / root;
  return res;
}

// Capacitively coupled shunt resonators, all with the inductance L:
// coupling capacitors C0·k/Q, end couplings that turn R1 and R2 into the
// external resistance Re = ωL·Q·g1 (Matthaei, Young, Jones, sec. 8.11).
DesignResult BandPass(MatchDesign& d) {
  // The clamped count is written to d only when the design succeeds.
  const int n = std::clamp(d.bpN, kMinResonators, kMaxResonators);
  const std::vector<double> g = ChebyshevG(n, d.ripple);
  // C0 resonates bpL at fo. The end couplings need Re − R > 0 at both ends, so Re must exceed both
  // terminations.
  const double w = Omega(d), C0 = 1 / (w * w * d.bpL), Re = w * d.bpL * d.Q * g[0];
  if (!(Re > d.R1) || !(Re > d.R2)) return Refuse(kBandPassError);
  // n+1 couplings: index 0 and index n are the end couplings, and 1 to n−1 join neighbouring
  // resonators.
  std::vector<double> couplings(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k < n; ++k) {
    const double product = g[static_cast<std::size_t>(k - 1)] * g[static_cast<std::size_t>(k)];
    // A positive product keeps the square root real.
    if (!(product > 0)) return Refuse(kBandPassError);
    couplings[static_cast<std::size_t>(k)] = C0 / (std::sqrt(product) * d.Q);
  }
  auto endCoupling = [&](double R) { return std::sqrt(1 / ((Re - R) * w * w * R)); };
  couplings.front() = endCoupling(d.R1);
  couplings.back() = endCoupling(d.R2);
  std::vector<double> resonators(static_cast<std::size_t>(n));
  // Each resonator gives up the coupling capacitance on each side it has, so the total at each
  // node stays C0.
  for (std::size_t k = 0; k < resonators.size(); ++k) {
    double c = C0;
    if (k > 0) c -= couplings[k];
    if (k + 1 < resonators.size()) c -= couplings[k + 1];
    resonators[k] = c;
  }
  // An end coupling in series with its resistance looks like Cend·(Re − R)/Re in parallel.
  resonators.front() += (d.R1 - Re) * couplings.front() / Re;
  resonators.back() += (d.R2 - Re) * couplings.back() / Re;
  // A non-positive resonator means the couplings took more than C0, and the design is refused.
  for (double c : resonators) {
    if (!std::isfinite(c) || c <= 0) return Refuse(kBandPassError);
  }
  d.bpN = n;
  d.bpResonators = resonators;
  d.bpCouplings = couplings;
  DesignResult r;
  // Names interleave couplings and resonators. n = 2 gives C0,1, C1, C1,2, C2, C2,3.
  for (int k = 0; k <= n; ++k) {
    if (k > 0) {
      r.values.push_back({"C" + std::to_string(k), resonators[static_cast<std::size_t>(k - 1)], Unit::Farad, {}});
    }
    r.values.push_back(
        {"C" + std::to_string(k) + "," + std::to_string(k + 1), couplings[static_cast<std::size_t>(k)], Unit::Farad, {}});
  }
  r.bandwidthShown = true;
  r.bandwidth = d.fo / d.Q;
  return r;
}

}  // namespace

// Returns the n prototype values g1…gn at indices 0…n−1, each from the one before. n must be at
// least 1: the formulas divide by n, and g[0] is written unconditionally.
std::vector<double> ChebyshevG(int n, double rippleDb) {
  const double beta = std::log(1 / std::tanh(rippleDb / 17.37));
  const double gamma = std::sinh(beta / (2 * n));
  auto a = [n](int k) { return std::sin((2 * k - 1) * engine::kPi / (2 * n)); };
  auto b = [n, gamma](int k) {
    const double s = std::sin(k * engine::kPi / n);
    return gamma * gamma + s * s;
  };
  std::vector<double> g(static_cast<std::size_t>(n));
  g[0] = 2 * a(1) / gamma;
  for (int k = 2; k <= n; ++k) {
    g[static_cast<std::size_t>(k - 1)] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[static_cast<std::size_t>(k - 2)]);
  }
  return g;
}

DesignResult DesignAuxiliary(MatchDesign& d) {
  switch (d.topology) {
    case MatchTopology::Trl: return Trl(d);
    case MatchTopology::PassiveL: return PassiveL(d);
    case MatchTopology::PassivePad: return PassivePad(d);
    case MatchTopology::Balun: return Balun(d);
    case MatchTopology::RLopt: return RLopt(d);
    case MatchTopology::LeffCeff: return LeffCeff(d);
    case MatchTopology::KombLC: return KombLC(d);
    case MatchTopology::ClassE: return ClassE(d);
    case MatchTopology::Broadband: return Broadband(d);
    case MatchTopology::BandPass: return BandPass(d);
    // A topology without a page here gets an empty result: no message and no values.
    default: return {};
  }
}

}  // namespace tunenet
