#include "circuit/laddercascade.h"

#include <algorithm>
#include <cmath>

#include "circuit/entryranges.h"
#include "circuit/rereference.h"
#include "engine/numeric.h"
#include "engine/twoportanalysis.h"
#include "engine/twoportkernels.h"
#include "engine/twoportnetwork.h"
#include "engine/twoportterminations.h"

namespace circuit {

using namespace engine;

namespace {

// The through connection of an empty ladder, kept just off the exact values
// so that the conversions stay regular.
constexpr double kEmptyReflection = 0.00001;
constexpr double kEmptyTransmission = 0.99999;

Cplx ToCplx(Complex z) { return {CRe(z), CIm(z)}; }
Complex FromCplx(Cplx z) { return CMake(z.real(), z.imag()); }
ScatterParams ToScatter(const Matrix2& m) {
  return {FromCplx(m.m11), FromCplx(m.m12), FromCplx(m.m21), FromCplx(m.m22)};
}
Matrix2 ToMatrix2(const ScatterParams& s) { return {ToCplx(s.S11), ToCplx(s.S12), ToCplx(s.S21), ToCplx(s.S22)}; }

constexpr Matrix2 kThroughS{Cplx(0), Cplx(1), Cplx(1), Cplx(0)};

Cplx Reciprocal(Cplx z) { return SafeDiv(Cplx(1), z); }

// A matched line of impedance zl with propagation exp(−γℓ), γℓ = αℓ + jβℓ,
// as a chain matrix (Pozar, Microwave Engineering, 4th ed., table 4.1):
// cosh and sinh from one exponential and one sine/cosine pair.
}  // namespace

Matrix2 LineChain(double zl, double alphaL, double betaL) {
  const double e = std::exp(alphaL), ei = 1 / e;
  const double ch = 0.5 * (e + ei), sh = 0.5 * (e - ei);
  const double c = std::cos(betaL), s = std::sin(betaL);
  const Cplx cosh(ch * c, sh * s), sinh(sh * c, ch * s);
  return {cosh, sinh * zl, sinh * (1 / zl), cosh};
}

namespace {

// tanh(a + jb) = (sinh 2a + j sin 2b)/(cosh 2a + cos 2b).
Cplx Tanh(double a, double b) {
  const double e = std::exp(2 * a), ei = 1 / e;
  const double den = 0.5 * (e + ei) + std::cos(2 * b);
  return SafeDiv(Cplx(0.5 * (e - ei), std::sin(2 * b)), Cplx(den));
}

}  // namespace

// A stub's attenuation is βℓ/(2Q), as a series section's, so that Q is the
// line's quality factor everywhere (a shorted λ/4 stub resonates with it).
Cplx StubAdmittance(const LineValues& line, double betaL) {
  const Cplx t = Tanh(betaL / (2 * line.Q), betaL);
  return line.open ? t * (1 / line.Zo) : Reciprocal(t * line.Zo);
}

namespace {

Matrix2 RealXformerS(const RealXformerValues& x, double zo, bool interchanged, double omega) {
  const double m = x.K * std::sqrt(x.L1 * x.L2);
  const double r2 = x.R1 * x.L2 / x.L1;  // the secondary follows the inductance ratio
  const Matrix2 s = SFromZ({Cplx(x.R1, omega * x.L1), Cplx(0, omega * m), Cplx(0, omega * m),
                            Cplx(r2, omega * x.L2)},
                           zo);
  return interchanged ? s.PortsExchanged() : s;
}

Matrix2 InterpolatedS(const std::vector<PreparedBlockPoint>& table, double fe) {
  if (!(fe > table.front().f)) return table.front().s;
  if (!(fe < table.back().f)) return table.back().s;
  const auto upper = std::upper_bound(table.begin(), table.end(), fe,
                                      [](double f, const PreparedBlockPoint& p) { return f < p.f; });
  const PreparedBlockPoint& b = *upper;
  const PreparedBlockPoint& a = *(upper - 1);
  const double span = b.f - a.f;
  if (!(span > 0)) return b.s;
  return a.s + (b.s - a.s) * ((fe - a.f) / span);
}

Matrix2 BlockS(const PreparedElement& e, double zo, bool interchanged, double fe) {
  if (!e.blockLoaded || e.table.empty()) return kThroughS;
  Matrix2 s = InterpolatedS(e.table, fe);
  if (e.referenceStated && e.referenceImpedance != zo) s = ReReferred(s, e.referenceImpedance, zo);
  return interchanged ? s.PortsExchanged() : s;
}

// Hybrid-π model with lead resistances and inductances, a shunt feedback
// branch from output to input and a series feedback impedance in the common
// lead.
Matrix2 TransistorS(const TransistorValues& t, const LadderSettings& settings, bool interchanged, double omega) {
  Matrix2 z = ZFromY(BipolarIntrinsicY(settings.VAF, settings.Beta, t.Cr, t.fT, t.Gm, omega));
  z.m11 += Cplx(t.Rb, omega * t.Lb);
  z.m22 += Cplx(t.Rc, omega * t.Lc);
  const Cplx yf = Reciprocal(Cplx(t.Rs, omega * t.Ls - 1 / (omega * t.Cs)));
  const Cplx zf = Reciprocal(Cplx(1 / t.Rp, omega * t.Cp - 1 / (omega * t.Lp))) + Cplx(t.Re, omega * t.Le);
  Matrix2 y = FeedbackY(YFromZ(z), zf, yf);
  if (interchanged) y = y.PortsExchanged();
  return SFromY(y, settings.Zo);
}

ElementTwoPort FromS(const Matrix2& s, double zo) {
  // A reciprocal element keeps a determinant of exactly 1 (x/x need not be).
  const Cplx det = s.m12 == s.m21 ? Cplx(1) : s.m12 / GuardedSmall(s.m21);
  return {ChainFromS(s, zo), det};
}

// GT into the load Zo: |S21|²(1 − |Γg|²)/|1 − S11·Γg|² (Gonzalez, Microwave
// Transistor Amplifiers, 2nd ed., eq. 2.6.9 with ΓL = 0).
double GainIntoZo(const Matrix2& s, Cplx gammaG) {
  const double num = std::norm(s.m21) * (1 - std::norm(gammaG));
  const double den = std::norm(1.0 - s.m11 * gammaG);
  return den == 0 ? num * kZeroDivisorGain : num / den;
}

}  // namespace

Cplx RlcImpedanceAt(const LadderElement& e, double omega) {
  if (e.kind == ElementKind::Capacitor) return {e.Rx, omega * e.Lx - 1 / (omega * e.Cx)};
  // Resistor and inductor: R + jωL with the parallel capacitance across both.
  return Reciprocal(Reciprocal(Cplx(e.Rx, omega * e.Lx)) + Cplx(0, omega * e.Cx));
}

double LineBetaL(const LineValues& line, double omega) { return 2 * kPi * line.NL * (omega / (2 * kPi)) / line.f; }

PreparedElement PrepareElement(const LadderElement& e, bool clampValues) {
  PreparedElement p;
  // Every value but the block's table, which has no value to limit.
  LadderElement& v = p.values;
  v.series = e.series;
  v.kind = e.kind;
  v.Rx = e.Rx;
  v.Lx = e.Lx;
  v.Cx = e.Cx;
  v.line = e.line;
  v.v = e.v;
  v.xformer = e.xformer;
  v.transistor = e.transistor;
  if (clampValues && e.kind != ElementKind::SBlock) ClampElement(v);
  if (e.kind == ElementKind::SBlock && e.block.loaded) {
    p.blockLoaded = true;
    p.referenceStated = e.block.table.referenceStated;
    p.referenceImpedance = e.block.table.referenceImpedance;
    p.table.reserve(e.block.table.working.size());
    for (const SparPoint& point : e.block.table.working) p.table.push_back({point.f, ToMatrix2(point.s)});
  }
  return p;
}

PreparedLadder PrepareLadder(const Ladder& ladder, const LadderSettings& settings) {
  PreparedLadder prepared;
  prepared.settings = ClampedSettings(settings);
  prepared.count = std::clamp(ladder.count, 0, kMaxElements);
  prepared.interchanged = ladder.interchanged;
  for (int k = 1; k <= prepared.count; ++k) {
    prepared.elements[static_cast<std::size_t>(k - 1)] = PrepareElement(ladder.At(k), true);
  }
  return prepared;
}

Matrix2 PreparedElementS(const PreparedElement& element, const LadderSettings& settings, bool interchanged,
                         double omega) {
  const LadderElement& e = element.values;
  switch (e.kind) {
    case ElementKind::RealXformer: return RealXformerS(e.xformer, settings.Zo, interchanged, omega);
    case ElementKind::SBlock: return BlockS(element, settings.Zo, interchanged, omega / (2 * kPi));
    case ElementKind::Transistor: return TransistorS(e.transistor, settings, interchanged, omega);
    default: return SFromChain(PreparedElementTwoPort(element, settings, interchanged, omega).chain, settings.Zo);
  }
}

ElementTwoPort PreparedElementTwoPort(const PreparedElement& element, const LadderSettings& settings,
                                      bool interchanged, double omega) {
  const LadderElement& e = element.values;
  switch (e.kind) {
    case ElementKind::Resistor:
    case ElementKind::Inductor:
    case ElementKind::Capacitor: {
      const Cplx z = RlcImpedanceAt(e, omega);
      return {e.series ? SeriesChain(z) : ShuntChain(Reciprocal(z))};
    }
    case ElementKind::Line: {
      const double betaL = LineBetaL(e.line, omega);
      if (e.series) return {LineChain(e.line.Zo, betaL / (2 * e.line.Q), betaL)};
      return {ShuntChain(StubAdmittance(e.line, betaL))};
    }
    case ElementKind::IdealXformer: {
      // Exact in chain form: voltages scale by a, currents by 1/a.
      const double a = interchanged ? 1 / e.v : e.v;
      return {{Cplx(a), Cplx(0), Cplx(0), Cplx(1 / a)}};
    }
    case ElementKind::RealXformer:
    case ElementKind::SBlock:
    case ElementKind::Transistor: return FromS(PreparedElementS(element, settings, interchanged, omega), settings.Zo);
  }
  return {};
}

LadderFigures CascadeFigures(const ScatterParams& s, double zo, Complex zg) {
  LadderFigures figures;
  TwoPortState state;  // the analysis nudges its own copy of S
  state.Z0 = zo;
  state.S = s;
  SToY(state);
  YToZ(state);
  state.S = s;
  state.ZS = zg;
  state.ZL = CMake(zo, 0);
  AnalyseTwoPort(state);
  figures.K = state.K;
  figures.mu1 = state.Mu1;
  figures.mu2 = state.Mu2;
  figures.U = state.U;
  figures.UFom = state.UFom;
  figures.MAG = state.MAG;
  figures.MSG = state.MaxGain;
  figures.ZGoptDefined = state.GammaSOptDefined;
  figures.ZLoptDefined = state.GammaLOptDefined;
  if (state.GammaSOptDefined) figures.ZGopt = ZFromGamma(zo, state.GammaSOpt);
  if (state.GammaLOptDefined) figures.ZLopt = ZFromGamma(zo, state.GammaLOpt);
  const AvailableGainForSourceResult available = AvailableGainForSource(s, zo, zg);
  figures.Gav = available.gain;
  figures.ZLav = available.zL;
  figures.Zin = ZinForLoad(s, zo, CMake(zo, 0));
  return figures;
}

LadderResult EvaluatePrepared(const PreparedLadder& ladder, double f, Complex generatorImpedance,
                              LadderDetail detail) {
  LadderSettings settings = ladder.settings;
  settings.f = engine::Clamp(f, kFrequencyRange);
  const double zo = settings.Zo;
  const double omega = 2 * kPi * settings.f * settings.n;

  LadderResult result;
  result.count = ladder.count;
  result.omega = omega;
  result.Z[0] = generatorImpedance;

  if (ladder.count == 0) {
    result.S = {CMake(kEmptyReflection, 0), CMake(kEmptyTransmission, 0), CMake(kEmptyTransmission, 0),
                CMake(kEmptyReflection, 0)};
    result.GT = 1;
    result.Z[0] = CMake(kEmptyTransmission * zo, 0);
    result.gammaOut = GammaFromZ(zo, result.Z[0]);
    if (detail == LadderDetail::WithFigures) result.figures = CascadeFigures(result.S, zo, result.Z[0]);
    return result;
  }

  // Chain matrices cascade by multiplication, the generator side first; the
  // impedance looking back into the cascade from node k with the generator
  // zg at its input is (D·zg + B)/(C·zg + A).
  const Cplx zg = ToCplx(generatorImpedance);
  Matrix2 chain = Matrix2::Identity();
  Cplx det(1);
  Cplx zNode = zg;
  for (int k = 1; k <= ladder.count; ++k) {
    const ElementTwoPort element = PreparedElementTwoPort(ladder.elements[static_cast<std::size_t>(k - 1)],
                                                          settings, ladder.interchanged, omega);
    chain *= element.chain;
    det *= element.det;
    zNode = SafeDiv(chain.m22 * zg + chain.m12, chain.m21 * zg + chain.m11);
    result.Z[static_cast<std::size_t>(k)] = FromCplx(zNode);
  }
  // S12 = S21·det: the cascade's own AD − BC would cancel deep in a stop band.
  Matrix2 s = SFromChain(chain, zo);
  s.m12 = s.m21 * det;
  result.S = ToScatter(s);
  result.gammaOut = FromCplx(SafeDiv(zNode - zo, zNode + zo));
  result.GT = GainIntoZo(s, SafeDiv(zg - zo, zg + zo));
  if (detail == LadderDetail::WithFigures) result.figures = CascadeFigures(result.S, zo, generatorImpedance);
  return result;
}

}  // namespace circuit
