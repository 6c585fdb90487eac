/*
 * Turns an evaluated ladder's figures into the display strings of the status panel and the
 * information window. MakeReflectionReadout picks one of three wordings by the magnitude of the
 * output reflection. MakeLadderReadouts reuses it, then formats the gain, stability, impedance and
 * optimum-termination figures. Where a figure would not read as a sensible number, it gets an
 * "undefined" text or a bound instead.
 */
#include "gammaplot/core/ladderreadouts.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/twoportterminations.h"
#include "engine/valuetext.h"

namespace gammaplot {

using namespace circuit;

using namespace engine;

namespace {

// A gain whose dB value reaches ±1000 in magnitude shows as undefined, and for MAG the MSG is
// shown instead.
constexpr double kDbDisplayLimit = 1000;   // beyond it a gain in dB reads as undefined
// A U in dB below this floor shows as "U undefined", and so does the non-positive U mapped to
// kLogOfZero.
constexpr double kUDisplayFloor = -200;    // dB
// An output return loss above this prints as a bound instead of a number; for example |Γ| = 1e-6
// gives 120 dB.
constexpr double kReturnLossCeiling = 100;  // dB

double PowerDb(double ratio) { return 10 * Log10(ratio); }

std::string ImpedanceText(Complex z) { return CText(z, 2, "Ohms", ComplexTextForm::Rectangular); }

// With mu ≥ 1 the hint is the stable text. Otherwise the hint names the VSWR (1 + mu)/(1 − mu);
// for example mu = 0.5 gives "3.00:1".
StabilityReadout Stability(const char* name, double mu, const char* stable, const char* unstable) {
  StabilityReadout r;
  r.text = std::string(name) + FixedFormat(3, mu);
  if (mu >= 1) {
    r.hint = stable;
  } else {
    r.hint = std::string(unstable) + FixedFormat(2, (1 + mu) / (1 - mu)) + ":1";
  }
  return r;
}

}  // namespace

ReflectionReadout MakeReflectionReadout(Complex gamma) {
  const double r = CMag(gamma);
  const double returnLoss = -20 * Log10(r);
  ReflectionReadout readout;
  // Below 0.001 the magnitude is not printed. The hint and the VSWR use the values at r = 0.001
  // itself: a 60 dB return loss and (1 + 0.001)/(1 − 0.001) ≈ 1.002.
  if (r <= 0.001) {
    readout.text = "r<0.001";
    readout.hint = "equals RL better than " + FieldFormat(6, 2, 60) + "dB";
    readout.vswr = "VSWR=" + FixedFormat(2, 1.002002002002002);
  } else if (r >= 0.995) {
    readout.text = "r=" + FixedFormat(3, r);
    readout.hint = "equals RL=" + FieldFormat(5, 2, returnLoss) + "dB";
    readout.vswr = "VSWR>" + FixedFormat(2, 399);
  } else {
    readout.text = "|r|=" + FixedFormat(3, r);
    readout.hint = "equals RL=" + FieldFormat(6, 2, returnLoss) + "dB";
    readout.vswr = "VSWR=" + FixedFormat(2, (1 + r) / (1 - r));
  }
  return readout;
}

LadderReadouts MakeLadderReadouts(const LadderResult& result, Complex zg) {
  const LadderFigures& fig = result.figures;
  LadderReadouts out;
  out.reflection = MakeReflectionReadout(result.gammaOut);

  const double gtDb = PowerDb(result.GT);
  out.gt = std::fabs(gtDb) >= kDbDisplayLimit ? "GT=undef." : "GT=" + FixedFormat(3, gtDb) + "dB";
  // The hint shows |S21|² in dB beside the transducer gain.
  out.gtHint = "S21=" + FixedFormat(3, PowerDb(CMag2(result.S.S21))) + "dB";

  const double magDb = PowerDb(fig.MAG);
  // MSG is shown whenever MAG's dB value is out of range, with no range check of its own.
  out.mag = std::fabs(magDb) >= kDbDisplayLimit ? "MSG=" + FixedFormat(2, PowerDb(fig.MSG)) + "dB"
                                                : "MAG=" + FixedFormat(2, magDb) + "dB";
  out.k = "k=" + FixedFormat(3, fig.K);
  // A negative U has no power in dB.
  const double uDb = fig.U > 0 ? PowerDb(fig.U) : kLogOfZero;
  out.u = uDb < kUDisplayFloor ? "U undefined" : "U=" + FixedFormat(2, uDb) + "dB";
  out.uFom = "u=" + FixedFormat(3, fig.UFom);
  out.mu1 = Stability("μ1=", fig.mu1, "Input stability factor (stabile)",
                      "Input stability factor, instabile with VSWR(Generator)>");
  out.mu2 = Stability("μ2=", fig.mu2, "Output stability factor (stabile)",
                      "Output stability factor, instabile with VSWR(Load)>");

  out.zin = "Zin=" + ImpedanceText(fig.Zin);
  // The input reflection magnitude is taken against the generator impedance zg, not Zo.
  out.rin = "|rin|=" + FixedFormat(3, CMag(GammaFromZRef(fig.Zin, zg)));
  // Zout is the impedance at the last node, Z[count].
  out.zout = "Zout=" + ImpedanceText(result.Z[static_cast<std::size_t>(result.count)]);
  // Gav shows only when it is positive and finite; otherwise gavLoad stays empty.
  if (fig.Gav > 0 && std::isfinite(fig.Gav)) {
    out.gav = "Gav=" + FixedFormat(2, PowerDb(fig.Gav)) + "dB";
    out.gavLoad = "with ZL=" + ImpedanceText(fig.ZLav);
  } else {
    out.gav = "Gav undefined";
  }
  out.zgopt = fig.ZGoptDefined ? "ZGopt=" + ImpedanceText(fig.ZGopt) : "ZGopt undefined";
  out.zlopt = fig.ZLoptDefined ? "ZLopt=" + ImpedanceText(fig.ZLopt) : "ZLopt undefined";
  // Uses the same |Γout| as the reflection readout at the top, but with its own 100 dB cap.
  const double outputRl = -20 * Log10(CMag(result.gammaOut));
  out.outputReturnLoss =
      outputRl > kReturnLossCeiling ? "RL>100dB" : "RL=" + FixedFormat(2, outputRl) + "dB";
  return out;
}

}  // namespace gammaplot
