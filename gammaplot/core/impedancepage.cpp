/*
 * Keeps the impedance page's values consistent. The input that changed (Z, Y, reflection,
 * frequency, voltage or current) is taken as the source, and UpdateImpedancePage recomputes the
 * other values from it; Derive then fills the series and parallel equivalents and the L-section
 * match. MakeImpedanceTexts turns a consistent page into output field strings, using short
 * scientific text or ∞ where the aligned engineering form cannot show a value. The row table at
 * the end says, for each input, how a typed or stepped entry changes one part of a complex pair
 * and which change it reports.
 */
#include "gammaplot/core/impedancepage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "circuit/entryranges.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace gammaplot {

namespace {

using engine::CMag;
using engine::CMake;
using engine::EngFormat;
using engine::EngFormatAligned;
using engine::FieldFormat;
using engine::FixedFormat;

using engine::kPi;

// Angular frequency in rad/s from the frequency in Hz.
double Omega(const ImpedancePage& p) { return 2 * kPi * p.f; }

// Values closer to zero than the floor become +floor and lose their sign, so Floor(-1e-13, 1e-12)
// is 1e-12. FloorOrEqual also replaces a value lying exactly at the floor.
double Floor(double x, double floor) { return std::fabs(x) < floor ? floor : x; }
double FloorOrEqual(double x, double floor) { return std::fabs(x) <= floor ? floor : x; }

void Derive(ImpedancePage& p) {
  const double w = Omega(p);
  const Complex z = engine::CToCartesian(p.z);
  const Complex y = engine::CToCartesian(p.y);
  // With the floor, a purely reactive Z gives Rs = 1e-12 and Gs = 1e12 rather than an infinite
  // conductance.
  p.Rs = Floor(engine::CRe(z), 1e-12);
  p.Gs = 1 / p.Rs;
  p.Gp = Floor(engine::CRe(y), 1e-12);
  p.Rp = 1 / p.Gp;
  const double b = FloorOrEqual(engine::CIm(y), 1e-12);
  // Both the inductive and the capacitive parallel equivalents of B are always computed; their
  // signs, reported later as the Positive flags, show which one is physical.
  p.Lp = -1 / (b * w);
  p.Cp = engine::CIm(y) / w;
  p.Ls = engine::CIm(z) / w;
  p.Cs = -1 / (FloorOrEqual(engine::CIm(z), 1e-12) * w);
  // The former match is passed in because LSectionMatch starts from it and keeps its values when
  // no match exists.
  p.match = LSectionMatch(p.z, p.Zo, p.match);
}

Complex GammaOf(const ImpedancePage& p) {
  // Γ = (Z − Zo)/(Z + Zo); for example, Z = 100 with Zo = 50 gives 50/150 ≈ 0.333.
  return engine::CToCartesian(engine::CDiv(engine::CAddReal(p.z, -p.Zo), engine::CAddReal(p.z, p.Zo)));
}

// |Z| is floored at 1e-30, so a zero impedance gives a huge current instead of a division by zero.
void CurrentFromVoltage(ImpedancePage& p) { p.i = p.u / std::max(CMag(p.z), 1e-30); }

std::string Aligned(double x) { return " " + EngFormatAligned(7, 3, x); }

// Scientific text with three significant digits, "1.00E+17": the form a
// field shows where the aligned text would need more room than it has.
std::string ShortScientific(double x) {
  char buffer[32];
  // Precision 2 in scientific form gives three significant digits; the lowercase e is then changed
  // to E.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 2).ptr;
  std::string s(buffer, end);
  std::replace(s.begin(), s.end(), 'e', 'E');
  return s;
}

// An output field's number: the aligned engineering text while a prefix
// letter can carry it, beyond that the short scientific one.
std::string FieldNumber(double x) {
  const std::string aligned = Aligned(x);
  // An E in the aligned text means it fell back to exponent form, and the shorter scientific text
  // is used instead.
  return aligned.find('E') == std::string::npos ? aligned : " " + ShortScientific(x);
}

// A ratio whose divisor was below its floor is infinite, not the large
// number the floor makes of it.
constexpr const char* kInfinite = " \xE2\x88\x9E";  // ∞

}  // namespace

// The angle part of z's polar form, keeping its sign.
double SignedAngle(Complex z) { return engine::CToPolar(engine::CToCartesian(z)).b; }

LSection LSectionMatch(Complex zIn, double Zo, const LSection& former) {
  const Complex z = engine::CToCartesian(zIn);
  const double R = engine::CRe(z), X = engine::CIm(z);
  LSection m = former;
  // A lossless network cannot match a load that delivers power or none.
  if (!(R > 0) || !(Zo > 0)) {
    m.exists = false;
    return m;
  }
  m.exists = true;
  if (R == Zo) {
    m.picture = LSectionPicture::ShuntAtLoad;
    return m;
  }
  // When R > Zo, a shunt susceptance b at the load brings the real part of 1/(G + j(B+b)) to Zo,
  // which needs (B+b)² = G/Zo − G²; a series reactance Xs then cancels the imaginary part that
  // remains. For example, Z = 100 with Zo = 50 gives b = ±0.01, Xp = ∓100, Xs = ±50 and matchQ =
  // −1.
  if (R > Zo) {
    const Complex y = engine::CToCartesian(engine::CInv(z));
    const double G = engine::CRe(y), B = engine::CIm(y);
    // Clamping at zero absorbs a tiny negative value that rounding can leave.
    const double root = std::sqrt(std::max(G / Zo - G * G, 0.0));
    const double b[2] = {root - B, -B - root};
    double Xs[2], Xp[2], q1 = 0;
    for (int k = 0; k < 2; ++k) {
      Xp[k] = -1 / b[k];
      const Complex zp = engine::CToCartesian(engine::CInv(CMake(G, B + b[k])));
      Xs[k] = -engine::CIm(zp);
      // The Q shown is that of the first solution's intermediate impedance.
      if (k == 0) q1 = engine::CIm(zp) / engine::CRe(zp);
    }
    m.picture = LSectionPicture::ShuntAtLoad;
    m.Xs1 = Xs[0], m.Xp1 = Xp[0], m.Xs2 = Xs[1], m.Xp2 = Xp[1], m.matchQ = q1;
    return m;
  }
  // When R < Zo, a series reactance first brings the real part of the admittance to 1/Zo, which
  // needs X'² = R·Zo − R². For example, R = 25, X = 0, Zo = 50 gives xs = ±25 and Xp = ∓50, with Q
  // 1.
  const double root = std::sqrt(std::max(R * Zo - R * R, 0.0));
  const double xs[2] = {root - X, -X - root};
  double Xp[2], q1 = 0;
  for (int k = 0; k < 2; ++k) {
    const Complex zp = CMake(R, X + xs[k]);
    const double bim = engine::CIm(engine::CToCartesian(engine::CInv(zp)));
    // A shunt reactance of 1/bim has susceptance −bim and cancels the remaining susceptance.
    Xp[k] = 1 / bim;
    if (k == 0) q1 = (X + xs[k]) / R;
  }
  m.picture = LSectionPicture::SeriesAtLoad;
  m.Xs1 = xs[0], m.Xp1 = Xp[0], m.Xs2 = xs[1], m.Xp2 = Xp[1], m.matchQ = q1;
  return m;
}

// Derive reads both z and y, so y (or z) is brought up to date before Derive is called.
void UpdateImpedancePage(ImpedancePage& p, ImpedanceChange change) {
  switch (change) {
    case ImpedanceChange::ZChanged:
      p.y = engine::CToCartesian(engine::CInv(p.z));
      Derive(p);
      p.gamma = GammaOf(p);
      CurrentFromVoltage(p);
      break;
    case ImpedanceChange::YChanged:
      p.z = engine::CToCartesian(engine::CInv(p.y));
      Derive(p);
      CurrentFromVoltage(p);
      p.gamma = GammaOf(p);
      break;
    case ImpedanceChange::ReflectionChanged: {
      // |Γ| is clamped to kGammaMax, and Z = Zo(1+Γ)/(1−Γ) follows; for example, Γ = 0.333 at 0°
      // with Zo = 50 gives Z ≈ 100. The clamped Γ is kept as entered rather than recomputed from
      // Z.
      Complex g = engine::CToPolar(p.gamma);
      engine::CSetMag(g, std::clamp(CMag(g), 0.0, kGammaMax));
      p.gamma = g;
      const Complex one = CMake(1, 0);
      p.z = engine::CToCartesian(
          engine::CScale(engine::CDiv(engine::CAdd(one, g), engine::CSub(one, g)), p.Zo));
      p.y = engine::CToCartesian(engine::CInv(p.z));
      CurrentFromVoltage(p);
      Derive(p);
      break;
    }
    // Recomputes y and the derived values; Γ is not recomputed in this case.
    case ImpedanceChange::FrequencyChanged:
      p.y = engine::CToCartesian(engine::CInv(p.z));
      Derive(p);
      CurrentFromVoltage(p);
      break;
    case ImpedanceChange::VoltageChanged: CurrentFromVoltage(p); break;
    case ImpedanceChange::CurrentChanged: p.u = CMag(p.z) * p.i; break;
    case ImpedanceChange::Refresh:
      p.y = engine::CToCartesian(engine::CInv(p.z));
      Derive(p);
      CurrentFromVoltage(p);
      p.gamma = GammaOf(p);
      break;
  }
}

// For example, X = −100 at ω = 1e6 gives C = 1e-8 F; X = 0 gives an empty hint.
std::string ReactanceHint(double X, double omega) {
  if (X > 0) return "equals L=" + EngFormatAligned(6, 2, X / omega) + "H";
  if (X < 0) return "equals C=" + EngFormatAligned(6, 2, -1 / (X * omega)) + "F";
  return {};
}

ImpedanceTexts MakeImpedanceTexts(const ImpedancePage& p) {
  ImpedanceTexts t;
  const double w = Omega(p);
  const Complex gp = engine::CToPolar(engine::CToCartesian(p.gamma));
  const double g = CMag(gp);
  t.gammaMag = " " + FieldFormat(8, 4, g);
  t.gammaAngle = FixedFormat(2, SignedAngle(gp));
  // Near a match the texts are pinned to the values at |Γ| = 1e-5: VSWR ≈ 1.00002 and a return
  // loss of ">100", since −20·log10(1e-5) = 100.
  if (g <= 1e-5) {
    t.vswr = " " + FieldFormat(8, 2, 1.000020000200002);
    t.returnLoss = " >" + FieldFormat(7, 3, 100);
  } else if (g >= 0.99999) {
    // This is the VSWR at |Γ| = 0.99999, that is 1.99999/0.00001 ≈ 199999, shown as a lower bound.
    t.vswr = " >" + FieldFormat(8, 2, 199998.99999999948);
    t.returnLoss = " " + FieldFormat(7, 3, -20 * std::log10(g));
  } else {
    t.vswr = " " + FieldFormat(8, 2, (1 + g) / (1 - g));
    t.returnLoss = " " + FieldFormat(7, 3, -20 * std::log10(g));
  }
  const Complex z = engine::CToCartesian(p.z);
  const Complex y = engine::CToCartesian(p.y);
  const double G = engine::CRe(y), B = engine::CIm(y);
  constexpr double kRatioFloor = 1e-20;
  // Q = |B|/|G|. When both parts are zero the floor gives 0/1e-20, which is shown as 0 rather than
  // ∞.
  if (std::fabs(G) < kRatioFloor && B != 0) {
    t.q = kInfinite;
  } else {
    t.q = FieldNumber(std::fabs(B) / std::max(std::fabs(G), kRatioFloor));
  }
  // tan δ is the reciprocal of Q and is handled the same way with the roles of G and B swapped.
  const double tanDelta = std::fabs(G) / std::max(std::fabs(B), kRatioFloor);
  if (std::fabs(B) < kRatioFloor && G != 0) {
    t.tanDelta = kInfinite;
  } else {
    // Four decimals while they fit the field's eight characters.
    t.tanDelta = " " + (tanDelta < 1000 ? FieldFormat(8, 4, tanDelta) : ShortScientific(tanDelta));
  }
  // cos δ and sin δ from the parts of Z: exact for a pure reactance or
  // resistance, where the angle in degrees would leave 6e-17.
  const double r = engine::CRe(z), x = engine::CIm(z), magnitude = std::hypot(r, x);
  // A zero impedance is treated as purely resistive, with cos 1 and sin 0.
  const double cosDelta = magnitude > 0 ? r / magnitude : 1;
  const double sinDelta = magnitude > 0 ? x / magnitude : 0;
  t.cosDelta = " " + FieldFormat(7, 4, cosDelta);
  // The apparent power is U·I, split into effective and reactive parts by cos δ and sin δ.
  const double ui = p.u * p.i;
  t.pEff = FieldNumber(cosDelta * ui);
  t.pReac = FieldNumber(sinDelta * ui);
  t.pApp = FieldNumber(ui);
  t.Rs = FieldNumber(p.Rs), t.Gs = FieldNumber(p.Gs), t.Cs = FieldNumber(p.Cs), t.Ls = FieldNumber(p.Ls);
  t.Rp = FieldNumber(p.Rp), t.Gp = FieldNumber(p.Gp), t.Cp = FieldNumber(p.Cp), t.Lp = FieldNumber(p.Lp);
  t.CsPositive = p.Cs > 0, t.LsPositive = p.Ls > 0, t.CpPositive = p.Cp > 0, t.LpPositive = p.Lp > 0;
  // The hint gives the reactance magnitude 1/(ωCp) and is left empty when |Cp| ≤ 1e-20.
  if (std::fabs(p.Cp) > 1e-20) t.CpHint = "equals " + EngFormat(3, std::fabs(1 / (p.Cp * w))) + "Ohms";
  t.parallelR = std::fabs(G) < 1e-24 ? "infinite" : EngFormat(1, 1 / G) + "Ohms";
  // The parallel reactance is −1/B, and its sign picks "j" or "-j"; there is no text when B is
  // exactly zero.
  if (B != 0) t.parallelX = std::string(-1 / B > 0 ? "j" : "-j") + EngFormat(1, 1 / std::fabs(B)) + "Ohms";
  t.seriesR = EngFormat(1, engine::CRe(z)) + "Ohms";
  // A zero series reactance is written with "-j".
  t.seriesX = std::string(engine::CIm(z) > 0 ? "j" : "-j") + EngFormat(1, std::fabs(engine::CIm(z))) + "Ohms";
  const LSection& m = p.match;
  // Without a match the function returns early, leaving the reactance, hint and Q texts empty.
  if (!m.exists) {
    t.noMatch = "No L-section match for Re(Z) <= 0";
    return t;
  }
  // Same fallback as FieldNumber, but with the narrower 6,2 aligned width.
  const auto X = [](double x) {
    const std::string aligned = EngFormatAligned(6, 2, x);
    return " " + (aligned.find('E') == std::string::npos ? aligned : ShortScientific(x));
  };
  t.Xs1 = X(m.Xs1), t.Xp1 = X(m.Xp1), t.Xs2 = X(m.Xs2), t.Xp2 = X(m.Xp2);
  t.Xs1Hint = ReactanceHint(m.Xs1, w), t.Xp1Hint = ReactanceHint(m.Xp1, w);
  t.Xs2Hint = ReactanceHint(m.Xs2, w), t.Xp2Hint = ReactanceHint(m.Xp2, w);
  const double q = std::fabs(m.matchQ);
  // A Q of 1e5 or more shows a limit text instead of the number.
  t.matchQ = q >= 1e5 ? "Q>100.000" : "Q=" + FixedFormat(2, q);
  return t;
}

namespace {

using Row = ImpedanceInputTable::Row;

// Rows store the input kind as an int, so it is cast back here.
ImpedanceInput InputOf(const Row& row) { return static_cast<ImpedanceInput>(row.input); }

// A pair as its two fields show it.
struct ShownPair {
  double a = 0, b = 0;
};

ShownPair Shown(Complex value, bool polar) {
  if (polar) {
    const Complex v = engine::CToPolar(value);
    return {CMag(v), SignedAngle(v)};
  }
  const Complex v = engine::CToCartesian(value);
  return {engine::CRe(v), engine::CIm(v)};
}

// The polar magnitude is kept at 1/kImpedanceLimit or more, so it is never zero when inverted
// between Z and Y.
Complex FromShown(ShownPair p, bool polar) {
  if (polar) {
    return engine::CToCartesian(
        engine::CMakePolar(std::clamp(p.a, 1 / kImpedanceLimit, kImpedanceLimit), std::clamp(p.b, -360.0, 360.0)));
  }
  return CMake(std::clamp(p.a, -kImpedanceLimit, kImpedanceLimit), std::clamp(p.b, -kImpedanceLimit, kImpedanceLimit));
}

// The Re and Im Z inputs select z; every other input selects y.
Complex& PairOf(ImpedancePage& page, ImpedanceInput input) {
  return input == ImpedanceInput::ReZ || input == ImpedanceInput::ImZ ? page.z : page.y;
}

bool SecondOfPair(ImpedanceInput input) { return input == ImpedanceInput::ImZ || input == ImpedanceInput::ImY; }

// Only the typed part of the pair, as the current polar or Cartesian mode shows it, is replaced;
// the other part keeps its shown value. For example, in polar mode typing 45 for ImZ while |Z| =
// 50 gives z = 50∠45°.
ImpedanceChange TypedPart(ImpedancePage& page, const Row& row, std::string_view text) {
  const ImpedanceInput input = InputOf(row);
  const double typed = engine::EngParse(text);
  if (input == ImpedanceInput::GammaMag || input == ImpedanceInput::GammaAngle) {
    const bool angle = input == ImpedanceInput::GammaAngle;
    const double magnitude = angle ? CMag(page.gamma) : typed;
    const double degrees = angle ? typed : SignedAngle(page.gamma);
    page.gamma = engine::CMakePolar(std::clamp(magnitude, 0.0, kGammaMax), std::clamp(degrees, -360.0, 360.0));
    return row.trigger;
  }
  Complex& value = PairOf(page, input);
  ShownPair shown = Shown(value, page.polar);
  (SecondOfPair(input) ? shown.b : shown.a) = typed;
  value = FromShown(shown, page.polar);
  return row.trigger;
}

// The first part is multiplied or divided by the sweep factor k, so a zero part stays zero. A
// polar angle instead moves by 2(k−1) degrees, which is 0.1° at k = 1.05. The text returned is
// read back after clamping, so it shows the value actually stored.
std::optional<std::string> SteppedPart(ImpedancePage& page, const Row& row, bool up, engine::SpinFactors factors) {
  const double k = factors.sweep;
  const ImpedanceInput input = InputOf(row);
  Complex& value = PairOf(page, input);
  ShownPair shown = Shown(value, page.polar);
  if (!SecondOfPair(input)) {
    shown.a = up ? shown.a * k : shown.a / k;
  } else if (page.polar) {
    shown.b += (up ? 2 : -2) * (k - 1);
  } else {
    shown.b = up ? shown.b * k : shown.b / k;
  }
  value = FromShown(shown, page.polar);
  const ShownPair now = Shown(value, page.polar);
  return " " + EngFormatAligned(7, 3, SecondOfPair(input) ? now.b : now.a);
}

// The frame keeps these values in the ini file; the table has no custom ini rows.
double NoIniValue(const ImpedancePage&, const Row&) { return 0; }
void NoSetIniValue(ImpedancePage&, const Row&, double) {}

// Rows that name a field write to an ImpedancePage member within its range. The pair and
// reflection rows name none, because their values live in z, y or gamma.
constexpr Row kRows[] = {
    {.name = "ReZ", .spin = engine::SpinRule::Sweep, .trigger = ImpedanceChange::ZChanged,
     .input = static_cast<int>(ImpedanceInput::ReZ)},
    {.name = "ImZ", .spin = engine::SpinRule::Sweep, .trigger = ImpedanceChange::ZChanged,
     .input = static_cast<int>(ImpedanceInput::ImZ)},
    {.name = "ReY", .spin = engine::SpinRule::Sweep, .trigger = ImpedanceChange::YChanged,
     .input = static_cast<int>(ImpedanceInput::ReY)},
    {.name = "ImY", .spin = engine::SpinRule::Sweep, .trigger = ImpedanceChange::YChanged,
     .input = static_cast<int>(ImpedanceInput::ImY)},
    {.name = "f1", .field = &ImpedancePage::f, .range = circuit::kFrequencyRange,
     .spin = engine::SpinRule::FrequencySweep, .trigger = ImpedanceChange::FrequencyChanged,
     .input = static_cast<int>(ImpedanceInput::F)},
    {.name = "Zo1", .field = &ImpedancePage::Zo, .range = circuit::kReferenceImpedanceRange,
     .spin = engine::SpinRule::Sweep, .trigger = ImpedanceChange::FrequencyChanged,
     .input = static_cast<int>(ImpedanceInput::Zo)},
    {.name = "rBetrag", .trigger = ImpedanceChange::ReflectionChanged,
     .input = static_cast<int>(ImpedanceInput::GammaMag)},
    {.name = "rPhase", .trigger = ImpedanceChange::ReflectionChanged,
     .input = static_cast<int>(ImpedanceInput::GammaAngle)},
    {.name = "U", .field = &ImpedancePage::u, .range = {kVoltageMin, kVoltageMax}, .spin = engine::SpinRule::Sweep,
     .trigger = ImpedanceChange::VoltageChanged, .input = static_cast<int>(ImpedanceInput::U)},
    {.name = "I", .field = &ImpedancePage::i, .range = {kCurrentMin, kCurrentMax},
     .trigger = ImpedanceChange::CurrentChanged, .input = static_cast<int>(ImpedanceInput::I)},
};

}  // namespace

const ImpedanceInputTable& ImpedanceInputs() {
  // A function-local static, built once on the first call and shared by every caller after that.
  static const ImpedanceInputTable table{kRows, {TypedPart, SteppedPart, NoIniValue, NoSetIniValue}};
  return table;
}

}  // namespace gammaplot
