/*
 * Turns a ladder of two-port elements into S-parameters at one frequency, then derives stability
 * and gain figures from the result. The number of elements is clamped to kMaxElements. ElementS
 * gives each element's S-matrix: lumped R, L and C, lines and stubs, transformers, S-parameter
 * blocks read from files, and a transistor model. EvaluateLadder turns each S-matrix into a
 * transfer matrix and cascades them from the generator side, recording after every step the
 * impedance seen looking back toward the generator. A block acts as a through connection until
 * LoadBlockTable or LoadBlockTables has read its file, and InterchangeLadder reverses the elements
 * and flips the flag that the element models read to swap their ports.
 */
#include "gammaplot/core/ladder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/numeric.h"
#include "engine/texthelpers.h"
#include "engine/twoportanalysis.h"
#include "engine/twoportnetwork.h"
#include "engine/twoportterminations.h"
#include "gammaplot/core/entryranges.h"

namespace gammaplot {

using namespace engine;

namespace {

// The through connection of an empty ladder, kept just off the exact values
// so that the conversions stay regular.
constexpr double kEmptyReflection = 0.00001;
constexpr double kEmptyTransmission = 0.99999;

// Keeps the chain-matrix conversion of the ideal transformer regular.
constexpr double kXformerB = 1e-4;   // ohm
constexpr double kXformerC = 1e-12;  // siemens

// Swapping S11 with S22 and S12 with S21 turns the two-port around, so that port 1 becomes port 2.
void ExchangePorts(ScatterParams& s) {
  std::swap(s.S11, s.S22);
  std::swap(s.S12, s.S21);
}

ScatterParams ChainToS(const TwoPortMatrix& chain, double zo) {
  TwoPortState state;
  state.Z0 = zo;
  state.A = chain;
  ABCDToT(state);
  TToS(state);
  return state.S;
}

// S given against one reference impedance, given against another.
ScatterParams ReReferred(const ScatterParams& s, double fromZo, double toZo) {
  // Y does not depend on the reference impedance, so going S to Y at fromZo and back at toZo
  // changes only the reference.
  TwoPortState state;
  state.Z0 = fromZo;
  state.S = s;
  SToY(state);
  state.Z0 = toZo;
  YToS(state);
  return state.S;
}

// A matched line of impedance zl with propagation exp(−γℓ), as a chain
// matrix (Pozar, Microwave Engineering, 4th ed., table 4.1). The same as
// renormalising S11 = S22 = 0, S21 = S12 = exp(−γℓ) from zl to Zo, and it
// stays accurate near a half wavelength, where the Z-parameters of a nearly
// lossless line grow without bound and the detour through them loses every digit.
ScatterParams SeriesLineS(const LineValues& line, double zo, double betaL) {
  // The attenuation is βℓ/(2Q) beside the phase βℓ; for example, βℓ = π and Q = 100 give γℓ =
  // 0.0157 + jπ.
  const Complex gammaL = CMake(betaL / (2 * line.Q), betaL);
  const Complex sinh = CSinh(gammaL);
  const Complex cosh = CCosh(gammaL);
  // Chain matrix of the line: A = D = cosh γℓ, B = Zl·sinh γℓ, C = sinh γℓ / Zl.
  return ChainToS({cosh, CScale(sinh, line.Zo), CScale(sinh, 1 / line.Zo), cosh}, zo);
}

// A stub's γℓ has twice the attenuation a series section of the same Q has.
Complex StubAdmittance(const LineValues& line, double betaL) {
  // An open stub gives Y = tanh(γℓ)/Zl and a shorted stub gives Y = 1/(Zl·tanh γℓ).
  const Complex tanh = CTanh(CMake(betaL / line.Q, betaL));
  return line.open ? CScale(tanh, 1 / line.Zo) : CInv(CScale(tanh, line.Zo));
}

ScatterParams RealXformerS(const RealXformerValues& x, double zo, bool interchanged, double omega) {
  // Mutual inductance M = K·√(L1·L2); for example, K = 0.5, L1 = 1 µH and L2 = 4 µH give M = 1 µH.
  const double m = x.K * std::sqrt(x.L1 * x.L2);
  const double r2 = x.R1 * x.L2 / x.L1;  // the secondary follows the inductance ratio
  TwoPortState state;
  state.Z0 = zo;
  // Open-circuit Z-matrix of the coupled windings: R + jωL of each winding on the diagonal and the
  // same jωM in both off-diagonal places.
  state.Z = {CMake(x.R1, omega * x.L1), CMake(0, omega * m), CMake(0, omega * m), CMake(r2, omega * x.L2)};
  ZToS(state);
  if (interchanged) ExchangePorts(state.S);
  return state.S;
}

ScatterParams BlockS(const SBlockValues& block, double zo, bool interchanged, double fe) {
  // An unloaded block, or one with an empty table, is an ideal through with S11 = S22 = 0 and S12
  // = S21 = 1.
  if (!block.loaded || block.table.working.empty()) {
    return {CMake(0, 0), CMake(1, 0), CMake(1, 0), CMake(0, 0)};
  }
  ScatterParams s = InterpolateTable(block.table.working, fe);
  // Re-referencing happens only when the file stated a reference that differs from zo; a table
  // without one is taken as given against zo.
  if (block.table.referenceStated && block.table.referenceImpedance != zo) {
    s = ReReferred(s, block.table.referenceImpedance, zo);
  }
  if (interchanged) ExchangePorts(s);
  return s;
}

// Hybrid-π model with lead resistances and inductances, a shunt feedback
// branch from output to input and a series feedback impedance in the common
// lead.
ScatterParams TransistorS(const TransistorValues& t, const LadderSettings& settings, bool interchanged,
                          double omega) {
  TwoPortState state;
  state.Z0 = settings.Zo;
  // The lead inductance of the first port and the lead R + jωL of the second are added to the
  // Z-matrix that BipolarModel produced, before it is turned into Y.
  BipolarModel(state, settings.VAF, settings.Beta, t.Rb, t.Cr, t.fT, t.Gm, omega);
  state.Z.m11 = CAddImag(state.Z.m11, omega * t.Lb);
  state.Z.m22 = CAdd(state.Z.m22, CMake(t.Rc, omega * t.Lc));
  ZToY(state);
  // Shunt feedback branch Rs + j(ωLs − 1/(ωCs)), kept as an admittance.
  state.YF = CInv(CMake(t.Rs, omega * t.Ls - 1 / (omega * t.Cs)));
  // Common-lead feedback: a parallel Rp, Cp, Lp impedance in series with Re + jωLe.
  state.ZF = CAdd(CInv(CMake(1 / t.Rp, omega * t.Cp - 1 / (omega * t.Lp))), CMake(t.Re, omega * t.Le));
  ApplyFeedback(state);
  // Swapping in Y before YToS turns the transistor around, as ExchangePorts does for S.
  if (interchanged) {
    std::swap(state.Y.m11, state.Y.m22);
    std::swap(state.Y.m12, state.Y.m21);
  }
  YToS(state);
  return state.S;
}

// The element's values inside their entry ranges. A block's table is not
// copied: it has no value to limit, and copying it at every frequency point
// would cost more than the evaluation.
ScatterParams ElementSInRange(const LadderElement& e, const LadderSettings& settings, bool interchanged,
                              double omega) {
  if (e.kind == ElementKind::SBlock) return ElementS(e, settings, interchanged, omega);
  // Value fields are copied one by one, leaving out the block, and only the copy is clamped, so
  // the ladder's own element keeps what was typed.
  LadderElement values;
  values.series = e.series;
  values.kind = e.kind;
  values.Rx = e.Rx;
  values.Lx = e.Lx;
  values.Cx = e.Cx;
  values.line = e.line;
  values.v = e.v;
  values.xformer = e.xformer;
  values.transistor = e.transistor;
  ClampElement(values);
  return ElementS(values, settings, interchanged, omega);
}

LadderFigures Figures(const ScatterParams& s, double zo, Complex zg) {
  LadderFigures figures;
  TwoPortState state;  // the analysis nudges its own copy of S
  state.Z0 = zo;
  state.S = s;
  SToY(state);
  YToZ(state);
  // S is written again after the conversions, so the analysis starts from the given s.
  state.S = s;
  state.ZS = zg;
  // Stability and gain figures are taken with the generator impedance at the input and a zo load
  // at the output.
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
  // Optimal source and load come back as reflections and become impedances only where defined;
  // otherwise ZGopt and ZLopt keep their initial values.
  if (state.GammaSOptDefined) figures.ZGopt = ZFromGamma(zo, state.GammaSOpt);
  if (state.GammaLOptDefined) figures.ZLopt = ZFromGamma(zo, state.GammaLOpt);
  const AvailableGainForSourceResult available = AvailableGainForSource(s, zo, zg);
  figures.Gav = available.gain;
  figures.ZLav = available.zL;
  figures.Zin = ZinForLoad(s, zo, CMake(zo, 0));
  return figures;
}

}  // namespace

bool IsBlock(ElementKind kind) {
  // Transformers, S-parameter blocks and transistors count as blocks; resistors, inductors,
  // capacitors and lines do not.
  return kind == ElementKind::IdealXformer || kind == ElementKind::RealXformer || kind == ElementKind::SBlock ||
         kind == ElementKind::Transistor;
}

Complex RlcImpedance(const LadderElement& e, double omega) {
  // A capacitor is the series circuit Rx + j(ωLx − 1/(ωCx)).
  if (e.kind == ElementKind::Capacitor) return CMake(e.Rx, omega * e.Lx - 1 / (omega * e.Cx));
  // Resistor and inductor: R + jωL with the parallel capacitance across both.
  return CInv(CAddImag(CInv(CMake(e.Rx, omega * e.Lx)), omega * e.Cx));
}

ScatterParams ElementS(const LadderElement& e, const LadderSettings& settings, bool interchanged, double omega) {
  const double zo = settings.Zo;
  const double fe = omega / (2 * kPi);
  switch (e.kind) {
    case ElementKind::Resistor:
    case ElementKind::Inductor:
    case ElementKind::Capacitor: {
      const Complex z = RlcImpedance(e, omega);
      // A series element enters with its impedance and a shunt element with its admittance 1/Z.
      return e.series ? SeriesElementS(zo, z) : ShuntElementS(zo, CInv(z));
    }
    case ElementKind::Line: {
      // βℓ = 2π·NL at fe = line.f and grows in proportion to frequency; for example, NL = 0.25
      // gives π/2 at line.f and π at twice line.f.
      const double betaL = 2 * kPi * e.line.NL * fe / e.line.f;
      // Every shunt line is a stub, open or shorted by its open flag; only a series line uses the
      // chain matrix.
      return e.series ? SeriesLineS(e.line, zo, betaL) : ShuntElementS(zo, StubAdmittance(e.line, betaL));
    }
    case ElementKind::IdealXformer: {
      // Interchanging turns the ratio over; for example, v = 2 becomes a = 0.5.
      const double a = interchanged ? 1 / e.v : e.v;
      return ChainToS({CMake(a, 0), CMake(kXformerB, 0), CMake(kXformerC, 0), CMake(1 / a, 0)}, zo);
    }
    case ElementKind::RealXformer: return RealXformerS(e.xformer, zo, interchanged, omega);
    case ElementKind::SBlock: return BlockS(e.block, zo, interchanged, fe);
    case ElementKind::Transistor: return TransistorS(e.transistor, settings, interchanged, omega);
  }
  // Reached only for a kind outside the cases above, which then acts as a through connection.
  return {CMake(0, 0), CMake(1, 0), CMake(1, 0), CMake(0, 0)};
}

LadderResult EvaluateLadder(const Ladder& ladder, const LadderSettings& rawSettings, Complex generatorImpedance) {
  // Settings are clamped to their entry ranges here, so callers may pass raw values.
  const LadderSettings settings = ClampedSettings(rawSettings);
  const double zo = settings.Zo;
  const double omega = 2 * kPi * settings.f * settings.n;
  const int count = std::clamp(ladder.count, 0, kMaxElements);

  LadderResult result;
  result.count = count;
  // Z[0] holds the generator impedance; each Z[k] with k ≥ 1 holds the impedance looking back into
  // the ladder after element k.
  result.Z[0] = generatorImpedance;
  const Complex gammaG = GammaFromZ(zo, generatorImpedance);

  if (count == 0) {
    result.S = {CMake(kEmptyReflection, 0), CMake(kEmptyTransmission, 0), CMake(kEmptyTransmission, 0),
                CMake(kEmptyReflection, 0)};
    result.GT = 1;
    // For an empty ladder, Z[0] becomes 0.99999·zo (for example, 49.99950 Ω at zo = 50 Ω), and the
    // figures use it instead of the generator impedance.
    result.Z[0] = CMake(kEmptyTransmission * zo, 0);
    result.gammaOut = GammaFromZ(zo, result.Z[0]);
    result.figures = Figures(result.S, zo, result.Z[0]);
    return result;
  }

  // Transfer matrices cascade by multiplication, the generator side first.
  TwoPortMatrix cascadeT{CMake(1, 0), CMake(0, 0), CMake(0, 0), CMake(1, 0)};
  // One state carries each element from S to T and the cascade product back to S, all against zo.
  TwoPortState work;
  work.Z0 = zo;
  for (int k = 1; k <= count; ++k) {
    work.S = ElementSInRange(ladder.At(k), settings, ladder.interchanged, omega);
    SToT(work);
    cascadeT = ChainProduct(cascadeT, work.T);
    work.T = cascadeT;
    TToS(work);
    result.S = work.S;
    // The S of the partial ladder, with gammaG at its input, gives the output reflection that is
    // stored as Z[k].
    result.Z[static_cast<std::size_t>(k)] = ZFromGamma(zo, GammaOut(result.S, gammaG));
  }
  result.gammaOut = GammaFromZ(zo, result.Z[static_cast<std::size_t>(count)]);
  // A load reflection of zero means the output is terminated in zo.
  result.GT = TransducerGain(result.S, gammaG, CMake(0, 0));
  result.figures = Figures(result.S, zo, generatorImpedance);
  return result;
}

// Each S entry is interpolated linearly in its real and imaginary parts. std::upper_bound needs
// the table sorted by ascending f.
ScatterParams InterpolateTable(const SparTable& table, double fe) {
  if (table.empty()) return {CMake(0, 0), CMake(1, 0), CMake(1, 0), CMake(0, 0)};
  // The negated comparisons also send a NaN fe to the first point.
  if (!(fe > table.front().f)) return table.front().s;
  if (!(fe < table.back().f)) return table.back().s;
  // Since fe lies strictly between the end frequencies, upper is a real point and is never the
  // first, so the point before it exists.
  const auto upper =
      std::upper_bound(table.begin(), table.end(), fe, [](double f, const SparPoint& p) { return f < p.f; });
  const SparPoint& b = *upper;
  const SparPoint& a = *(upper - 1);
  const double span = b.f - a.f;
  // Two points at the same frequency give span 0, and the upper one is returned instead of
  // dividing by zero.
  if (!(span > 0)) return b.s;
  // For example, points at 100 and 200 MHz with fe = 125 MHz give t = 0.25, a quarter of the way
  // from a to b.
  const double t = (fe - a.f) / span;
  const auto lerp = [t](Complex x, Complex y) { return CAdd(x, CScale(CSub(y, x), t)); };
  return {lerp(a.s.S11, b.s.S11), lerp(a.s.S12, b.s.S12), lerp(a.s.S21, b.s.S21), lerp(a.s.S22, b.s.S22)};
}

Complex GeneratorImpedance(const LadderSettings& rawSettings, Complex firstTabImpedance,
                           const GeneratorFile& generatorFile) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  switch (settings.generatorSource) {
    case GeneratorSource::FirstTab: return firstTabImpedance;
    case GeneratorSource::GeneratorFile:
      if (generatorFile.loaded && !generatorFile.table.working.empty()) {
        const ScatterParams s = InterpolateTable(generatorFile.table.working, settings.f * settings.n);
        // S22 is used only when S22 alone is chosen; every other mix of the two flags takes S11.
        const bool outputOnly = generatorFile.useS22 && !generatorFile.useS11;
        const double reference =
            generatorFile.table.referenceStated ? generatorFile.table.referenceImpedance : settings.Zo;
        return ZFromGamma(reference, outputOnly ? s.S22 : s.S11);
      }
      break;  // no file: the input field's resistance
    case GeneratorSource::RField: break;
  }
  // RField, and a generator file that is not loaded or has no points, end here with a purely
  // resistive RG.
  return CMake(settings.RG, 0);
}

std::string BlockFilePath(const SBlockValues& block) {
  const std::string name = Unquote(block.fileName);
  // An empty name, an empty folder or an absolute name is returned unchanged; a relative name is
  // joined to the block's folder.
  if (name.empty() || block.folder.empty() || std::filesystem::path(name).is_absolute()) return name;
  return (std::filesystem::path(block.folder) / name).string();
}

bool LoadBlockTable(SBlockValues& block) {
  const std::string path = BlockFilePath(block);
  std::error_code error;
  // A missing path, a path that is not a regular file, or an error during the check clears the
  // table and sets readFailed.
  if (!std::filesystem::is_regular_file(path, error)) {
    block.table = SBlockTable{};
    block.loaded = false;
    block.readFailed = true;
    return false;
  }
  SparReadSettings read;
  const int code = static_cast<int>(block.format);
  // Format codes outside 1..3 fall back to magnitude and angle.
  read.format = (code >= 1 && code <= 3) ? block.format : SparFormat::MagnitudeAngle;
  read.multiplier = ClampToRange(block.multiplier, kBlockMultiplierRange);
  SparTable table;
  const SparReadResult status = ReadTwoPortTable(path, read, table);
  // A read that fails, or a table with fewer than two points, counts as a failure.
  if (!status.ok || table.size() < 2) {
    block.table = SBlockTable{};
    block.loaded = false;
    block.readFailed = true;
    return false;
  }
  if (table.size() > kMaxBlockPoints) table.resize(kMaxBlockPoints);
  // pristine keeps the values as read, working is what evaluation reads, and RestoreBlockTables
  // copies pristine back over working.
  block.table.pristine = table;
  block.table.working = std::move(table);
  block.table.referenceStated = status.optionLine.present;
  block.table.referenceImpedance = status.referenceImpedance;
  block.loaded = true;
  block.readFailed = false;
  return true;
}

int LoadBlockTables(Ladder& ladder) {
  int failures = 0;
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  for (int k = 1; k <= count; ++k) {
    LadderElement& e = ladder.At(k);
    // Only blocks that are neither loaded nor already failed are read, so a failed file is not
    // tried again until SetBlockFileName clears readFailed; the count covers only this call's
    // failures.
    if (e.kind == ElementKind::SBlock && !e.block.loaded && !e.block.readFailed && !LoadBlockTable(e.block)) {
      ++failures;
    }
  }
  return failures;
}

void RestoreBlockTables(Ladder& ladder) {
  for (LadderElement& e : ladder.elements) {
    // All stored slots are walked, not just the first count, so blocks past the ladder's end are
    // restored too.
    if (e.kind == ElementKind::SBlock && e.block.loaded) e.block.table.working = e.block.table.pristine;
  }
}

void SetBlockFileName(SBlockValues& block, std::string_view fileName) {
  // The name is cut to kMaxBlockFileNameLength characters. Clearing both flags and the table makes
  // the next LoadBlockTables read the new file.
  block.fileName = std::string(fileName.substr(0, kMaxBlockFileNameLength));
  block.loaded = false;
  block.readFailed = false;
  block.table = SBlockTable{};
}

void InterchangeLadder(Ladder& ladder, LadderSettings& settings) {
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  // An empty ladder keeps its interchanged flag.
  if (count == 0) return;
  ladder.interchanged = !ladder.interchanged;
  // Only the first count elements are reversed; the input slot and later slots stay in place.
  std::reverse(ladder.elements.begin(), ladder.elements.begin() + count);
  if (settings.generatorSource == GeneratorSource::RField) {
    // With a resistive generator field, RG and Zo trade places so the terminations follow the
    // turned ladder, and each is then clamped to its own range.
    std::swap(settings.RG, settings.Zo);
    settings.RG = ClampToRange(settings.RG, kGeneratorResistanceRange);
    settings.Zo = ClampToRange(settings.Zo, kReferenceImpedanceRange);
  }
}

}  // namespace gammaplot
