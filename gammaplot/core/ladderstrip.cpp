/*
 * Builds the texts shown around the circuit strip: each cell's value label, the hover text for the
 * generator, an element or the load, the node-table columns, and the element description in the
 * insert-position dialog. Element values pass through ClampedElement, and the hover text's
 * settings pass through ClampedSettings, before anything is formatted. Two helpers build the hover
 * texts of lumped elements and of lines. The line helper evaluates the element's S-parameters to
 * get a stub's impedance.
 */
#include "gammaplot/core/ladderstrip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "circuit/entryranges.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "gammaplot/core/impedancepage.h"

namespace gammaplot {

using namespace circuit;

namespace {

using engine::EngFormat;
using engine::FixedFormat;

using engine::kInverseThermalVoltage26mV;
using engine::kLightSpeedSixDigits;
using engine::kPi;

std::string E2(double x) { return EngFormat(2, x); }

// A node-table cell holds about seven characters: one decimal while that
// fits, then an SI prefix, then a bare power of ten.
std::string CellNumber(double x) {
  const double magnitude = std::fabs(x);
  // Below 1e4 one decimal fits, at most seven characters, as in "-9999.9".
  if (magnitude < 1e4) return FixedFormat(1, x);
  // A prefixed form longer than six characters falls through to a bare power of ten.
  if (std::string prefixed = EngFormat(1, x); prefixed.size() <= 6) return prefixed;  // up to "-999.9G"
  char buffer[32];
  // Scientific notation with precision 0 keeps one digit, so 2.6e15 becomes "3e+15" and then
  // "3E+15".
  std::string s(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 0).ptr);
  std::replace(s.begin(), s.end(), 'e', 'E');
  return s;
}

std::string RlcText(const LadderElement& e, double omega) {
  const Complex z = RlcImpedance(e, omega);
  // With Lx or Cx zero, the product under the root is zero and the quotient is infinite.
  const double fres = 1 / (2 * kPi * std::sqrt(e.Lx * e.Cx));
  const std::string tail = ", |Z(f)|=" + E2(engine::CMag(z)) + "Ohms, fres=" + E2(fres) + "Hz";
  // Each kind lists its own value first and then its two parasitics. Any kind other than resistor
  // and inductor takes the capacitor order.
  switch (e.kind) {
    case ElementKind::Resistor: return "R=" + E2(e.Rx) + "Ohms, L=" + E2(e.Lx) + "H, C=" + E2(e.Cx) + "F" + tail;
    case ElementKind::Inductor: return "L=" + E2(e.Lx) + "H, R=" + E2(e.Rx) + "Ohms, C=" + E2(e.Cx) + "F" + tail;
    default: return "C=" + E2(e.Cx) + "F, L=" + E2(e.Lx) + "H, R=" + E2(e.Rx) + "Ohms" + tail;
  }
}

std::string LineText(const LadderElement& e, const LadderSettings& settings, double omega) {
  const LineValues& l = e.line;
  std::string text = "NL=" + E2(l.NL) + ", phi=" + FixedFormat(1, l.NL * 360) + "°, Zo=" + E2(l.Zo) +
                     "Ohms, Q=" + E2(l.Q) + ", Dämpfung=" + E2(20 * std::log10(std::exp(kPi * l.NL / l.Q))) + "dB";
  // A series line stops here; the DC and impedance figures below apply only to stubs.
  if (e.series) return text;
  const double v = kLightSpeedSixDigits / std::sqrt(settings.ereff);
  // v is the phase velocity at ereff, so NL·v/f is the physical length. For example, ereff = 4
  // halves both the velocity and the length.
  const double length = l.NL * v / l.f;
  // At DC an open stub shows the capacitance length/(v·Zo), and a shorted one shows the inductance
  // Zo·length/v.
  text += l.open ? ", Cdc=" + E2(length / (v * l.Zo)) + "F" : ", Ldc=" + E2(l.Zo * length / v) + "H";
  // A shunt element's S21 is 2/(2 + Y·Zo), which gives the stub's admittance.
  const ScatterParams s = ElementS(e, settings, false, omega);
  const Complex yNorm = engine::CAddReal(engine::CRealDiv(s.S21, 2), -2);
  // yNorm is the admittance normalised to Zo, so its magnitude divided by Zo is |Y| in siemens.
  const double y = engine::CMag(yNorm) / settings.Zo;
  // A zero admittance prints as 1e20 Ohms instead of dividing by zero.
  return text + ", |Z|=" + E2(y > 0 ? 1 / y : 1e20) + "Ohms";
}

}  // namespace

std::string StripLabel(const LadderElement& raw) {
  // Labels are formatted from the clamped element, not from the raw inputs.
  const LadderElement e = ClampedElement(raw);
  switch (e.kind) {
    case ElementKind::Resistor: return E2(e.Rx) + "Ω";
    case ElementKind::Inductor: return E2(e.Lx) + "H";
    case ElementKind::Capacitor: return E2(e.Cx) + "F";
    // Shows the electrical length in whole degrees: NL = 0.25 reads "90°".
    case ElementKind::Line: return FixedFormat(0, e.line.NL * 360) + "°";
    case ElementKind::IdealXformer: return FixedFormat(1, e.v) + ":1";
    // The turns ratio is sqrt(L1/L2); for example, L1 = 4 µH and L2 = 1 µH give "2.0:1".
    case ElementKind::RealXformer: return FixedFormat(1, std::sqrt(e.xformer.L1 / e.xformer.L2)) + ":1";
    case ElementKind::SBlock: return "File";
    case ElementKind::Transistor: return EngFormat(1, e.transistor.Gm) + "S";
  }
  // Reached only for a kind value outside the listed enumerators.
  return {};
}

std::string StripHoverText(const Ladder& ladder, const LadderSettings& rawSettings, int cell, Complex generator,
                           const std::string& generatorFileName) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  // The count is clamped so that cell numbers never index past the ten elements.
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  // Cell 0 and any negative cell show the generator.
  if (cell <= 0) {
    const Complex p = engine::CToPolar(engine::CToCartesian(generator));
    std::string text = "Generator : |Z|=" + E2(engine::CMag(p)) + "Ohms, phi=" + FixedFormat(1, SignedAngle(p)) + "°";
    if (!generatorFileName.empty()) text += ", File:" + generatorFileName;
    return text;
  }
  // Any cell past the last element, including the blank cells, shows the load, whose impedance is
  // Zo.
  if (cell > count) return "Load : Z=" + E2(settings.Zo) + "Ohms";
  const LadderElement e = ClampedElement(ladder.At(cell));
  // omega is taken at f times n, the same frequency the lines' S-parameters are evaluated at.
  const double omega = 2 * kPi * settings.f * settings.n;
  switch (e.kind) {
    case ElementKind::Resistor:
    case ElementKind::Inductor:
    case ElementKind::Capacitor: return RlcText(e, omega);
    case ElementKind::Line: return LineText(e, settings, omega);
    // v is n1/n2, so the text names it so.
    case ElementKind::IdealXformer: return "N1/N2=" + E2(e.v) + ":1";
    case ElementKind::RealXformer: {
      const RealXformerValues& x = e.xformer;
      return "L1=" + E2(x.L1) + "H, L2=" + E2(x.L2) + "H, k=" + E2(x.K) + ", R1=" + E2(x.R1) +
             "Ohms, R2=" + E2(x.R1 * x.L2 / x.L1) + "Ohms";
    }
    case ElementKind::SBlock: return "File name : " + e.block.fileName;
    case ElementKind::Transistor: {
      const TransistorValues& t = e.transistor;
      // Worked example: fT = 1 GHz, Gm = 0.1 S and Beta = 100 give fß = 10 MHz and rin = 1000
      // Ohms.
      return "B=" + E2(settings.Beta) + ", fmax=" + E2(std::sqrt(t.fT / (8 * kPi * t.Rb * t.Cr))) + "Hz, fT=" +
             E2(t.fT) + "Hz, fß=" + E2(t.fT / settings.Beta) + "Hz, Cin=" + E2(t.Gm / (2 * kPi * t.fT) - t.Cr) +
             "F, rin=" + E2(settings.Beta / t.Gm) + "Ohms, rout=" + E2(kInverseThermalVoltage26mV * settings.VAF / t.Gm) +
             "Ohms";
    }
  }
  return {};
}

std::vector<NodeColumn> NodeTable(const LadderResult& result, double Zo, bool polar) {
  std::vector<NodeColumn> columns;
  // There is one column per node 1..count; node 0 gets none.
  const int count = std::clamp(result.count, 0, kMaxElements);
  for (int k = 1; k <= count; ++k) {
    const Complex z = engine::CToCartesian(result.Z[static_cast<std::size_t>(k)]);
    NodeColumn c;
    c.node = std::to_string(k);
    if (polar) {
      c.first = CellNumber(engine::CMag(z));
      c.second = FixedFormat(1, SignedAngle(z)) + "°";
    } else {
      c.first = CellNumber(engine::CRe(z));
      c.second = CellNumber(engine::CIm(z));
    }
    // Γ is taken against the Zo argument, not the settings, so the caller chooses the reference.
    const Complex gamma = engine::CDiv(engine::CAddReal(z, -Zo), engine::CAddReal(z, Zo));
    const double gammaMagnitude = engine::CMag(gamma);  // above 1 for a negative resistance
    // Magnitudes of 10 and above use the compact cell form instead of three decimals.
    c.gamma = gammaMagnitude < 10 ? FixedFormat(3, gammaMagnitude) : CellNumber(gammaMagnitude);
    // The 1e-30 floor keeps a purely reactive node from dividing by zero; its Q then shows as
    // ">500".
    const double q = std::fabs(engine::CIm(z)) / std::max(std::fabs(engine::CRe(z)), 1e-30);
    // A Q below 10 gets a leading space so that it lines up with two-digit values, as " 3.2" does
    // beside "45.0".
    c.q = q >= 500 ? ">500" : (q < 10 ? " " : "") + FixedFormat(1, q);
    columns.push_back(c);
  }
  return columns;
}

std::string InsertPositionText(const Ladder& ladder, int position) {
  // Position 1 or below, and any position beyond count + 1, is described as directly after the
  // generator.
  if (position <= 1 || position - 1 > ladder.count) return "now directly after the generator";
  // The element before the insert point is element position − 1.
  const LadderElement e = ClampedElement(ladder.At(position - 1));
  const char* where = e.series ? " series " : " shunt ";
  std::string what;
  switch (e.kind) {
    case ElementKind::Resistor: what = "the " + E2(e.Rx) + "Ohms" + where + "resistor"; break;
    case ElementKind::Inductor: what = "the " + E2(e.Lx) + "H" + where + "coil"; break;
    case ElementKind::Capacitor: what = "the " + E2(e.Cx) + "F" + where + "capacitor"; break;
    case ElementKind::Line:
      what = e.series ? "the transmission line" : std::string("the ") + (e.line.open ? "open" : "short") + " shunt line";
      break;
    case ElementKind::IdealXformer: what = "the ideal " + FixedFormat(1, e.v) + ":1 transformer"; break;
    case ElementKind::RealXformer: what = "the real transformer"; break;
    case ElementKind::SBlock: what = "the S-parameter block"; break;
    case ElementKind::Transistor: what = "the transistor"; break;
  }
  // The descriptions begin with their own article.
  return "now after " + what;
}

}  // namespace gammaplot
