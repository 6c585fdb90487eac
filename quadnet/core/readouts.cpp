/*
 * Turns the recalculated State into the texts of the window. FormatResults formats every element
 * of every parameter set through FormatElement. It then fills the gain, stability, gain-circle,
 * termination, unilateral and equivalent-circuit read-outs from the analysis in st.two and from
 * the pi and H sets. Many divisions that can meet zero or overflow go through Quotient or
 * Reciprocal, whose empty result callers print as kInfinity, kInfinite or a dash. Many power
 * ratios reach dB through Db10, which prints a dash for negative or non-finite ratios.
 */
#include "quadnet/core/readouts.h"

#include <cmath>
#include <complex>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "engine/valuetext.h"
#include "quadnet/core/device.h"
#include "quadnet/core/matrixform.h"

namespace quadnet {

// An exact zero divisor and a quotient that overflows (e.g. 1e300 / 1e-300) both give no value, so
// callers never format an infinite component.
std::optional<engine::Cplx> Quotient(engine::Cplx a, engine::Cplx b) {
  if (b == engine::Cplx(0)) return std::nullopt;
  const engine::Cplx q = a / b;
  if (!std::isfinite(q.real()) || !std::isfinite(q.imag())) return std::nullopt;
  return q;
}

// Example with z0 = 50: r = 0.5 gives 50·1.5/0.5 = 150, and r = −1 gives 0, a short. r = 1 makes
// the divisor zero, so the open circuit comes back as no value.
std::optional<engine::Cplx> ImpedanceOf(double z0, engine::Cplx r) { return Quotient(z0 * (1.0 + r), 1.0 - r); }

namespace {

using engine::Cplx;
using engine::EngFormat;
using engine::EngFormatAligned;
using engine::FieldFormat;
using engine::FixedFormat;

constexpr const char* kDash = "   -";
// 0.1 Np of image damping reads as about 0.87 dB.
constexpr double kNeperToDb = 20 / 2.30258509299404568402;  // 20·log10(e)

std::string Blank(const std::string& text) { return " " + text; }

// A power ratio in dB with 2 decimals; zero gives "-∞", a negative ratio (no
// power gain exists) a dash.
std::string Db10(double ratio) {
  // The negated comparison also catches NaN, which fails every comparison. Example: 100 gives
  // "20.00", 0 gives "-∞" and −1 gives the dash.
  if (!(ratio >= 0) || !std::isfinite(ratio)) return kDash;
  if (ratio == 0) return std::string("-") + kInfinity;
  return FixedFormat(2, 10 * std::log10(ratio));
}

// Squares the magnitude first, so 0.5 gives 10·log10(0.25) = −6.02 dB.
std::string Db20(double magnitude) { return Db10(magnitude * magnitude); }

std::string ValueOrInfinity(std::optional<double> x, int decimals) {
  // An empty value means the reciprocal did not exist, so it reads as ∞.
  return x ? EngFormat(decimals, *x) : kInfinity;
}

// Im/Re as a quality factor, "infinite" without a real part.
std::string Quality(Cplx y) {
  // A pure susceptance has no finite Q. Example: y = 1 + 2j gives 2.00.
  if (y.real() == 0) return kInfinite;
  const double q = y.imag() / y.real();
  // Covers a real part so small that the quotient overflows.
  if (!std::isfinite(q)) return kInfinite;
  return FieldFormat(7, 2, q);
}

double PhaseDeg(engine::Complex z) { return engine::CToPolar(z).b; }

// ---- the parameter sets ----

const char* const kMatrixSuffix[kElements] = {"11", "21", "12", "22"};
// Pi and tee elements carry their own names instead of an index suffix.
const char* const kPiNames[kElements] = {"Yi", "Ym", "Yr", "Yo"};
const char* const kTeeNames[kElements] = {"Zi", "Zm", "Zr", "Zo"};

// e indexes the four-entry tables, so it must be 0 to 3. A falls through to the return after the
// switch, so every enumerator yields a name.
std::string NameOf(ParamSet set, int e) {
  switch (set) {
    case ParamSet::Pi: return kPiNames[e];
    case ParamSet::Tee: return kTeeNames[e];
    case ParamSet::S: return std::string("S") + kMatrixSuffix[e];
    case ParamSet::Y: return std::string("Y") + kMatrixSuffix[e];
    case ParamSet::Z: return std::string("Z") + kMatrixSuffix[e];
    case ParamSet::H: return std::string("H") + kMatrixSuffix[e];
    case ParamSet::T: return std::string("T") + kMatrixSuffix[e];
    case ParamSet::A: break;
  }
  return std::string("A") + kMatrixSuffix[e];
}

std::string PhaseLabel(ParamSet set, int e) {
  if (set == ParamSet::Pi || set == ParamSet::Tee) return "phi(" + NameOf(set, e) + ") =";
  return std::string("phi") + kMatrixSuffix[e] + " =";
}

// Unit of an element in cartesian display.
std::string UnitOf(ParamSet set, int e) {
  constexpr const char* kOhm = "Ω";
  switch (set) {
    case ParamSet::Y:
    case ParamSet::Pi: return "S";
    case ParamSet::Z:
    case ParamSet::Tee: return kOhm;
    // H and A mix dimensions. In H, index 0 is in ohms, index 3 in siemens and the rest have no
    // unit. In A, index 2 is in ohms and index 1 in siemens.
    case ParamSet::H: return e == 0 ? kOhm : e == 3 ? "S" : "";
    case ParamSet::A: return e == 2 ? kOhm : e == 1 ? "S" : "";
    case ParamSet::S:
    case ParamSet::T: break;
  }
  return "";
}

// The diagonal of S, T and A is shown without SI prefix.
bool Plain(ParamSet set, int e) {
  return (set == ParamSet::S || set == ParamSet::T || set == ParamSet::A) && (e == 0 || e == 3);
}

// Polar display gives magnitude and phase, plus a dB read-out for S. For the pi set it adds 1/|Y|
// in ohms, which is ∞ for a zero admittance. Cartesian display gives real and imaginary parts with
// the set's unit and no read-out.
ElementTexts FormatElement(const State& st, ParamSet set, int e) {
  const engine::Complex z = ElementOf(st, set, e);
  const bool plain = Plain(set, e);
  auto number = [plain](double x) { return Blank(plain ? FieldFormat(7, 3, x) : EngFormatAligned(7, 3, x)); };
  ElementTexts t;
  const std::string name = NameOf(set, e);
  if (st.polar) {
    t.label1 = "|" + name + "| =";
    t.label2 = PhaseLabel(set, e);
    t.value1 = number(engine::CMag(z));
    t.value2 = Blank(FieldFormat(7, 2, PhaseDeg(z)));
    t.unit2 = "°";
    if (set == ParamSet::S) t.readout = "= " + Db20(engine::CMag(z)) + "dB";
    if (set == ParamSet::Pi) t.readout = "= " + ValueOrInfinity(Reciprocal(engine::CMag(z)), 2) + "Ohms";
  } else {
    t.label1 = "Re" + name + "=";
    t.label2 = "Im" + name + "=";
    t.value1 = number(engine::CRe(z));
    t.value2 = number(engine::CIm(z));
    t.unit2 = UnitOf(set, e);
  }
  return t;
}

// ---- reflection coefficients and impedances ----


std::string ImpedanceHint(double z0, Cplx r) {
  // An r of exactly 1 is an open circuit, so the hint says Z=∞ instead of dividing by zero.
  const std::optional<Cplx> z = ImpedanceOf(z0, r);
  if (!z) return std::string("equal to Z=") + kInfinity;
  const engine::Complex c = FromCplx(*z);
  return "equal to Z=" + engine::CText(c, 2, "Ohms", engine::ComplexTextForm::Polar) + "=" +
         engine::CText(c, 2, "Ohms", engine::ComplexTextForm::Rectangular);
}

// phaseWidth sets the phase field's width: the gain pages pass 5 and the optimum reflections 4.
PointTexts FormatPoint(double z0, Cplx r, int phaseWidth) {
  return {FieldFormat(6, 3, std::abs(r)), FieldFormat(phaseWidth, 1, std::arg(r) * engine::kDegPerRad),
          ImpedanceHint(z0, r)};
}

CircleTexts FormatCircle(engine::Complex centre, double radius) {
  return {FieldFormat(6, 3, engine::CMag(centre)), FieldFormat(5, 1, PhaseDeg(centre)), FieldFormat(6, 3, radius)};
}

// The point of a stability circle nearest the chart centre, as the series
// resistance above and the parallel resistance below which the port is stable.
std::string StabilityBound(double z0, engine::Complex centre, double radius) {
  const Cplx c = ToCplx(centre);
  // Moves from the origin along the centre's direction by |c| − radius. Example with z0 = 50:
  // centre 0.8 at 0° and radius 0.3 give r = 0.5 and Z = 150, so the text is Rs>150 and Rp<150.
  const Cplx r = std::polar(std::abs(c) - radius, std::arg(c));
  const std::optional<Cplx> z = ImpedanceOf(z0, r);
  std::string rs = kInfinity, rp = kInfinity;
  if (z) {
    rs = EngFormat(1, z->real());
    const std::optional<Cplx> y = Quotient(1.0, *z);
    // Rp is 1/Re(1/Z). A zero Z has no admittance and shows Rp as 0; a purely reactive Z shows ∞.
    rp = y ? ValueOrInfinity(Reciprocal(y->real()), 1) : EngFormat(1, 0);
  }
  return "stabile for Rs>" + rs + "Ohm o. Rp<" + rp + "Ohms";
}

std::string Mu(double mu) { return FieldFormat(6, 3, mu); }

std::string MuHint(double mu, const char* port) {
  if (mu >= 1) return "stable";
  // Converts μ < 1 to the VSWR (1 + μ)/(1 − μ): μ = 0.5 gives 1.5/0.5 = 3.00:1.
  return std::string("unstable for VSWR(") + port + ")=" + FixedFormat(2, (mu + 1) / (1 - mu)) + ":1";
}

// ---- equivalent circuit ----

// A branch given by its admittance y and impedance z (either may be
// infinite), in parallel form (R ∥ C or L, from y) or series form (R + L or C, from z).
Hinted FormatBranch(std::optional<Cplx> y, std::optional<Cplx> z, double omega, bool series, bool polar) {
  const engine::ComplexTextForm form = polar ? engine::ComplexTextForm::Polar : engine::ComplexTextForm::Rectangular;
  Hinted h;
  h.hint = "equal to Z=" + (z ? engine::CText(FromCplx(*z), 2, "Ohms", form) : std::string(kInfinity)) +
           " and Y=" + (y ? engine::CText(FromCplx(*y), 2, "S", form) : std::string(kInfinity));
  // Series form reads R and X from z. X ≥ 0 is an inductance X/ω, and X < 0 a capacitance
  // 1/(−X·ω). Example at ω = 1e9: z = 10 + 100j gives 10 Ohms plus 100 nH.
  if (series) {
    if (!z) {
      h.text = kInfinity;
      return h;
    }
    const std::string r = EngFormat(2, z->real()) + "Ohms + ";
    h.text = z->imag() >= 0 ? r + EngFormat(2, z->imag() / omega) + "H"
                            : r + ValueOrInfinity(Reciprocal(-z->imag() * omega), 2) + "F";
  } else {
    // Parallel form reads G and B from y: R = 1/G, B ≥ 0 is a capacitance B/ω and B < 0 an
    // inductance 1/(−B·ω). An absent y is an infinite admittance.
    if (!y) {
      h.text = EngFormat(2, 0) + "Ohms";  // a short
      return h;
    }
    const std::string r = ValueOrInfinity(Reciprocal(y->real()), 2) + "Ohms + ";
    h.text = y->imag() >= 0 ? r + EngFormat(2, y->imag() / omega) + "F"
                            : r + ValueOrInfinity(Reciprocal(-y->imag() * omega), 2) + "H";
  }
  return h;
}

Hinted FormatBranchFromY(Cplx y, double omega, bool series, bool polar) {
  // The impedance is derived here, so a zero admittance becomes an infinite series branch.
  return FormatBranch(y, Quotient(1.0, y), omega, series, polar);
}

// Bounds Gt/Gtu by the figure of merit u. Example: u = 0.1 gives 0.83 < Gt/Gtu < 1.23 and an error
// below 0.92 dB. u ≥ 1 yields no bounds.
std::string UnilateralVerdict(double u) {
  if (u >= 1) return "=> strong feedback";
  const std::optional<double> high = Reciprocal((1 - u) * (1 - u));
  return "=> " + FixedFormat(2, 1 / ((1 + u) * (1 + u))) + "< Gt/Gtu < " + (high ? FixedFormat(2, *high) : kInfinity) +
         " (Fehler < " + (high ? FixedFormat(2, 10 * std::log10(*high)) : kInfinity) + "dB)";
}

}  // namespace

std::optional<double> Reciprocal(double x) {
  // Testing 1/x, not only x, also rejects tiny x whose reciprocal overflows.
  if (x == 0 || !std::isfinite(1 / x)) return std::nullopt;
  return 1 / x;
}

FeedbackTexts FormatFeedback(const FeedbackElements& e, double omega) {
  // Evaluates the elements at the given omega without touching State. The feedbackY and feedbackZ
  // texts of FormatResults instead read the values stored by the last recalculation.
  const FeedbackQuantities q = FeedbackAt(e, omega);
  return {"equivalent to Y=" + engine::CText(FromCplx(q.Yp), 2, "S", engine::ComplexTextForm::Polar),
          "equivalent to Z=" + engine::CText(FromCplx(q.Zs), 2, "Ohm", engine::ComplexTextForm::Polar)};
}

Texts FormatResults(const State& st, bool seriesCircuit) {
  const engine::TwoPortState& two = st.two;
  const double z0 = two.Z0;
  Texts t;
  // Covers all kParamSets sets with kElements elements each, in the enum's order.
  for (int set = 0; set < kParamSets; ++set) {
    for (int e = 0; e < kElements; ++e) {
      t.sets[set].elements[e] = FormatElement(st, static_cast<ParamSet>(set), e);
    }
  }
  t.image = "Approximation : |ZL|=" + EngFormat(2, engine::CMag(st.image.Zw)) +
            "Ohms, Damping=" + FieldFormat(5, 1, engine::CRe(st.image.gamma) * kNeperToDb) + "dB";

  // Gains. The maximum stable gain with the S12 the analysis floored.
  const double msg = engine::CMag(two.S.S21) / engine::CMag(two.S.S12);
  // A zero MAG is taken to mean no maximum available gain exists. MSG, |S21|/|S12|, then replaces
  // it on the gain pages.
  const bool magExists = two.MAG != 0;
  t.mag = magExists ? Blank(EngFormatAligned(7, 2, two.MAG)) : kInfinite;
  t.magDb = magExists ? Db10(two.MAG) : kDash;
  t.msg = Blank(EngFormatAligned(7, 2, msg));
  t.msgDb = Db10(msg);
  t.mug = Blank(EngFormatAligned(7, 2, two.GUmax));
  t.mugDb = Db10(two.GUmax);
  // U is shown only when finite and positive; otherwise the text is "undefined" and its dB field a
  // dash.
  const bool uDefined = std::isfinite(two.U) && two.U > 0;
  t.u = uDefined ? Blank(EngFormatAligned(7, 2, two.U)) : "undefined";
  t.uDb = uDefined ? Db10(two.U) : kDash;
  const double delta = engine::CMag(two.DeltaS);
  // The hint appears when K > 1 but the determinant magnitude is 1 or more.
  t.k = {FieldFormat(8, 4, two.K), two.K > 1 && delta >= 1 ? "but determinant not smaller than unity" : ""};
  // Gain-bandwidth product: |h21| times the frequency.
  t.gbwp = Blank(EngFormatAligned(7, 2, engine::CMag(st.H.m21) * st.f));

  // Stability.
  t.stabilityK = FieldFormat(8, 4, two.K);
  t.delta = FieldFormat(8, 4, delta);
  t.mu1 = {Mu(two.Mu1), MuHint(two.Mu1, "Generator")};
  t.mu2 = {Mu(two.Mu2), MuHint(two.Mu2, "Load")};
  t.inputCircle = FormatCircle(two.SourceCircleCentre, two.SourceCircleRadius);
  t.outputCircle = FormatCircle(two.LoadCircleCentre, two.LoadCircleRadius);
  // With conditional stability, each port gets the resistance bounds from StabilityBound instead
  // of a blanket verdict.
  if (two.Unconditional) {
    t.verdict = "=> stable";
    t.inputStability = "stable for all input impedances";
    t.outputStability = "stable for all output impedances";
  } else {
    t.verdict = "=> instable";
    t.inputStability = StabilityBound(z0, two.SourceCircleCentre, two.SourceCircleRadius);
    t.outputStability = StabilityBound(z0, two.LoadCircleCentre, two.LoadCircleRadius);
  }

  // Gain circles.
  const double gp = two.GainTarget;
  t.gpDb = Db10(gp);
  t.gpHint = "For Gp=" + FixedFormat(2, gp) + " (equal to " + Db10(gp) + "dB)";
  // Both gain pages show the same maximum: MAG when it exists, else MSG.
  for (GainPageTexts* page : {&t.inputGain, &t.loadGain}) {
    page->maxLabel = magExists ? "Maximum Available Gain MAG" : "Maximum Stable Gain MSG";
    const double g = magExists ? two.MAG : msg;
    page->maxValue = Blank(EngFormatAligned(7, 2, g));
    page->maxDb = FieldFormat(6, 2, 10 * engine::Log10(g));
  }
  {
    // The generator point lies on the available-gain circle at angle2 degrees. The load is the
    // conjugate of the output reflection that point produces.
    const Cplx rGen = ToCplx(two.AvailableGainCircleCentre) +
                      std::polar(two.AvailableGainCircleRadius, st.angle2 / engine::kDegPerRad);
    const Cplx rLoad = std::conj(ToCplx(engine::GammaOut(two.S, FromCplx(rGen))));
    t.inputGain.circle = FormatCircle(two.AvailableGainCircleCentre, two.AvailableGainCircleRadius);
    t.inputGain.rGen = FormatPoint(z0, rGen, 5);
    t.inputGain.rLoad = FormatPoint(z0, rLoad, 5);
  }
  {
    // Mirrors the input page: the load point lies on the power-gain circle at angle1. The
    // generator is the conjugate of the resulting input reflection.
    const Cplx rLoad =
        ToCplx(two.PowerGainCircleCentre) + std::polar(two.PowerGainCircleRadius, st.angle1 / engine::kDegPerRad);
    const Cplx rGen = std::conj(ToCplx(engine::GammaIn(two.S, FromCplx(rLoad))));
    t.loadGain.circle = FormatCircle(two.PowerGainCircleCentre, two.PowerGainCircleRadius);
    t.loadGain.rGen = FormatPoint(z0, rGen, 5);
    t.loadGain.rLoad = FormatPoint(z0, rLoad, 5);
  }

  // Terminations: the voltage gain between the ports with the load, Zin, Zout.
  const Cplx yi = ToCplx(st.Pi.Yi), ym = ToCplx(st.Pi.Ym), yr = ToCplx(st.Pi.Yr), yo = ToCplx(st.Pi.Yo);
  const Cplx zg = ToCplx(two.ZS), zl = ToCplx(two.ZL);
  const std::optional<Cplx> yl = Quotient(1.0, zl);
  // Voltage gain from the pi circuit's output node: (Yr − Ym)/(YL + Yo + Yr). A zero load
  // impedance leaves no YL, so it shows ∞ and a dashed phase.
  const std::optional<Cplx> v = yl ? Quotient(yr - ym, *yl + yo + yr) : std::nullopt;
  if (v) {
    t.vMagnitude = {Blank(EngFormatAligned(7, 2, std::abs(*v))), "equal to " + Db20(std::abs(*v)) + "dB"};
    t.vPhase = FieldFormat(6, 1, std::arg(*v) * engine::kDegPerRad);
  } else {
    t.vMagnitude = {kInfinity, ""};
    t.vPhase = kDash;
  }
  const engine::Matrix2 z = ToMatrix2(two.Z);
  // Computes Zin = z11 − z12·z21/(z22 + ZL). Called again with the ports swapped and ZS, it gives
  // Zout.
  auto terminated = [](Cplx zii, Cplx zjj, Cplx product, Cplx termination, std::string& magnitude,
                       std::string& phase) {
    const std::optional<Cplx> q = Quotient(product, zjj + termination);
    if (!q) {
      magnitude = kInfinity, phase = kDash;
      return;
    }
    const Cplx zin = zii - *q;
    magnitude = Blank(EngFormatAligned(7, 2, std::abs(zin)));
    phase = FieldFormat(6, 1, std::arg(zin) * engine::kDegPerRad);
  };
  terminated(z.m11, z.m22, z.m12 * z.m21, zl, t.zinMagnitude, t.zinPhase);
  terminated(z.m22, z.m11, z.m12 * z.m21, zg, t.zoutMagnitude, t.zoutPhase);
  // Optimum reflections are shown only for K ≥ 1 with both optima defined, otherwise as dashes.
  if (two.K >= 1 && two.GammaSOptDefined && two.GammaLOptDefined) {
    t.rGopt = FormatPoint(z0, ToCplx(two.GammaSOpt), 4);
    t.rLopt = FormatPoint(z0, ToCplx(two.GammaLOpt), 4);
  } else {
    t.rGopt = {kDash, "  - ", ""};
    t.rLopt = {kDash, "  - ", ""};
  }
  const engine::Complex gammaG = engine::GammaFromZ(z0, two.ZS);
  const engine::Complex gammaL = engine::GammaFromZ(z0, two.ZL);
  // Transducer gain uses both terminations; available gain uses only the generator.
  t.powerGain = {"Power gain " + Db10(engine::TransducerGain(two.S, gammaG, gammaL)) + "dB",
                 "Verfügbare Power gain " + Db10(engine::AvailableGain(two.S, gammaG).gain) + "dB"};

  // Unilateral figures.
  const double s21Squared = engine::CMag2(two.S.S21);
  t.gu1 = Blank(EngFormatAligned(7, 2, two.GSmax));
  t.gu1Db = Db10(two.GSmax);
  t.s21Squared = Blank(EngFormatAligned(7, 2, s21Squared));
  t.s21SquaredDb = Db10(s21Squared);
  t.gu2 = Blank(EngFormatAligned(7, 2, two.GLmax));
  t.gu2Db = Db10(two.GLmax);
  // Repeats the maximum unilateral gain of the gains page.
  t.mugUnilateral = t.mug;
  t.mugUnilateralDb = t.mugDb;
  t.uFom = FieldFormat(7, 3, two.UFom);

  // Equivalent circuit.
  const double omega = st.omega;
  t.q1 = Quality(ToCplx(two.Y.m11));
  t.q2 = Quality(ToCplx(two.Y.m22));
  t.q12 = Quality(yr);
  t.input = FormatBranchFromY(yi, omega, seriesCircuit, st.polar);
  t.output = FormatBranchFromY(yo, omega, seriesCircuit, st.polar);
  t.cross = FormatBranchFromY(yr, omega, seriesCircuit, st.polar);
  // The total branch's impedance, z11 + z22 − z12 − z21. Its admittance is absent when zd is zero.
  const Cplx zd = z.m11 + z.m22 - z.m12 - z.m21;
  const std::optional<Cplx> yd = Quotient(1.0, zd);
  t.total = FormatBranch(yd, zd, omega, seriesCircuit, st.polar);
  t.qTotal = yd ? Quality(*yd) : kInfinite;
  if (seriesCircuit) {
    const std::optional<Cplx> zr = Quotient(1.0, yr);
    const std::optional<Cplx> ratio = zr ? Quotient(*zr, yi + yo) : std::nullopt;
    // |ZL| ≈ |sqrt(Zr/(Yi + Yo))|. A zero Yr or a zero Yi + Yo gives ∞.
    t.zlApproximation = "|ZL| ca. " + (ratio ? EngFormat(1, std::abs(std::sqrt(*ratio))) : kInfinity) + "Ohms";
  }
  // A pure delay τ lags the transconductance by ω·τ radians.
  t.delay = EngFormat(2, -std::arg(ym) / omega) + "s";
  t.uFomVerdict = UnilateralVerdict(two.UFom);

  // YF and ZF were stored by the last recalculation's feedback refresh.
  t.feedbackY = "equivalent to Y=" + engine::CText(two.YF, 2, "S", engine::ComplexTextForm::Polar);
  t.feedbackZ = "equivalent to Z=" + engine::CText(two.ZF, 2, "Ohm", engine::ComplexTextForm::Polar);

  // Echoes the clamped inputs the setters stored, so each field shows the value actually used.
  t.f = Blank(EngFormatAligned(7, 3, st.f));
  t.z0 = Blank(EngFormatAligned(7, 3, z0));
  t.area = Blank(EngFormatAligned(7, 3, st.area));
  t.gp = Blank(EngFormatAligned(6, 2, gp));
  t.zGenMagnitude = FieldFormat(8, 3, engine::CMag(two.ZS));
  t.zGenPhase = FieldFormat(6, 1, PhaseDeg(two.ZS));
  t.zLoadMagnitude = FieldFormat(8, 3, engine::CMag(two.ZL));
  t.zLoadPhase = FieldFormat(6, 1, PhaseDeg(two.ZL));
  return t;
}

}  // namespace quadnet
