/*
 * Turns a ladder and its settings into an ngspice netlist text and writes it to a file. Netlist
 * collects CR LF lines. Each element kind has a writer (Rlc, LineWithLoss, Transistor, or inline
 * code for the transformers) that takes the element index as a name suffix, along with its ladder
 * nodes. SpiceNetlistText rejects empty ladders and S-parameter blocks, counts nodes to find the
 * output, then walks the ladder again to emit each element. WriteSpiceNetlist converts to code
 * page 1252 and replaces the file only when the text was built.
 */
#include "gammaplot/core/spicenetlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "circuit/entryranges.h"
#include "engine/atomicfile.h"
#include "engine/codepage.h"
#include "engine/constants.h"
#include "engine/textfile.h"
#include "engine/texthelpers.h"
#include "gammaplot/core/simulatornetlist.h"

namespace gammaplot {

using circuit::ElementKind;
using circuit::LadderElement;
using engine::IntText;

namespace {

// The shortest text that reads back as the same double: the model's values
// go over unrounded.
std::string Num(double x) {
  // 32 characters hold the shortest form of any double, so to_chars cannot run out of room here.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
  return std::string(buffer, end);
}

class Netlist {
 public:
  void Add(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  // One two-terminal element "name a b value".
  void Element(const std::string& name, const std::string& a, const std::string& b, const std::string& value) {
    Add(name + " " + a + " " + b + " " + value);
  }
  // Moves the text out and leaves the builder's string unspecified, so call it once, after the
  // last line.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

const char* KindName(const LadderElement& e) {
  switch (e.kind) {
    case ElementKind::Resistor: return e.series ? "series resistor" : "shunt resistor";
    case ElementKind::Inductor: return e.series ? "series inductor" : "shunt inductor";
    case ElementKind::Capacitor: return e.series ? "series capacitor" : "shunt capacitor";
    case ElementKind::Line: return e.series ? "line" : (e.line.open ? "open stub" : "shorted stub");
    case ElementKind::IdealXformer: return "ideal transformer";
    case ElementKind::RealXformer: return "transformer";
    case ElementKind::SBlock: return "S-parameter block";
    case ElementKind::Transistor: return "transistor";
  }
  // Reached only by a kind value outside the enumerators.
  return "";
}

// Resistor and inductor: R + L in series, C across both. Capacitor: R, L
// and C in series.
void Rlc(Netlist& out, const std::string& k, const LadderElement& e, const std::string& a, const std::string& b) {
  // Internal nodes are named from the element index, e.g. e3a and e3b for element 3, so they never
  // clash between elements. The resistor and inductor branch uses only the first.
  const std::string m1 = "e" + k + "a", m2 = "e" + k + "b";
  if (e.kind == ElementKind::Capacitor) {
    out.Element("R" + k, a, m1, Num(e.Rx));
    out.Element("L" + k, m1, m2, Num(e.Lx));
    out.Element("C" + k, m2, b, Num(e.Cx));
  } else {
    out.Element("R" + k, a, m1, Num(e.Rx));
    out.Element("L" + k, m1, b, Num(e.Lx));
    out.Element("C" + k, a, b, Num(e.Cx));
  }
}

// A matched T pad of transmission exp(−x), x = c·f: series arms Z·tanh(x/2),
// shunt arm Z/sinh(x). In front of a lossless line of the same impedance it
// gives the lossy line exactly, at every frequency.
void LineWithLoss(Netlist& out, const std::string& k, const circuit::LineValues& line, const std::string& a,
                  const std::string& farEnd) {
  // c is the loss exponent per hertz. At frequency f the pad's x is c·f, which ngspice evaluates
  // through its HERTZ variable.
  const double c = engine::kPi * line.NL / (line.Q * line.f);
  const std::string z = Num(line.Zo);
  const std::string in = "e" + k + "a", mid = "e" + k + "b";
  out.Element("R" + k + "A", a, in, "R={" + z + "*tanh(" + Num(c / 2) + "*hertz)}");
  // The shunt arm goes to ground between the two series arms, forming the T.
  out.Element("R" + k + "C", in, "0", "R={" + z + "/sinh(" + Num(c) + "*hertz)}");
  out.Element("R" + k + "B", in, mid, "R={" + z + "*tanh(" + Num(c / 2) + "*hertz)}");
  // The lossless line's second port is farEnd against ground. That is the next node for a series
  // line, ground for a shorted stub, or a node with nothing else on it for an open stub.
  out.Add("T" + k + " " + mid + " 0 " + farEnd + " 0 Z0=" + z + " F=" + Num(line.f) + " NL=" + Num(line.NL));
}

void Transistor(Netlist& out, const std::string& k, const circuit::TransistorValues& t,
                const circuit::LadderSettings& settings, const std::string& port1, const std::string& port2) {
  // Internal base, collector and emitter nodes, named from the element index like the other
  // writers' nodes.
  const std::string b = "e" + k + "b", c = "e" + k + "c", e = "e" + k + "e";
  // Shunt feedback from output to input: Rs, Ls, Cs in series.
  out.Element("R" + k + "FB", port1, "e" + k + "f1", Num(t.Rs));
  out.Element("L" + k + "FB", "e" + k + "f1", "e" + k + "f2", Num(t.Ls));
  out.Element("C" + k + "FB", "e" + k + "f2", port2, Num(t.Cs));
  // Lead resistances and inductances.
  out.Element("R" + k + "B", port1, "e" + k + "b1", Num(t.Rb));
  out.Element("L" + k + "B", "e" + k + "b1", b, Num(t.Lb));
  out.Element("R" + k + "C", port2, "e" + k + "c1", Num(t.Rc));
  out.Element("L" + k + "C", "e" + k + "c1", c, Num(t.Lc));
  // The intrinsic hybrid-π: Cπ = Gm/(2π·fT) − Cr, Cμ = Cr, rπ = Beta/Gm,
  // ro = VAF/(Gm·VT) with the model's VT.
  out.Element("R" + k + "PI", b, e, Num(settings.Beta / t.Gm));
  const double cpi = t.Gm / (2 * engine::kPi * t.fT) - t.Cr;
  // A Cπ of exactly zero writes no capacitor.
  if (cpi != 0) out.Element("C" + k + "PI", b, e, Num(cpi));
  out.Element("C" + k + "MU", b, c, Num(t.Cr));
  out.Element("R" + k + "O", c, e, Num(engine::kInverseThermalVoltage27C * settings.VAF / t.Gm));
  // A voltage-controlled current source of Gm from collector to emitter, controlled by V(b, e).
  out.Add("G" + k + " " + c + " " + e + " " + b + " " + e + " " + Num(t.Gm));
  // Series feedback in the common lead: Re + Le, then Rp ∥ Lp ∥ Cp to ground.
  out.Element("R" + k + "E", e, "e" + k + "e1", Num(t.Re));
  out.Element("L" + k + "E", "e" + k + "e1", "e" + k + "p", Num(t.Le));
  // Rp, Lp and Cp all sit between the same node and ground, so they are in parallel.
  out.Element("R" + k + "P", "e" + k + "p", "0", Num(t.Rp));
  out.Element("L" + k + "P", "e" + k + "p", "0", Num(t.Lp));
  out.Element("C" + k + "P", "e" + k + "p", "0", Num(t.Cp));
}

}  // namespace

SpiceSweep DefaultSpiceSweep(const circuit::LadderSettings& settings) {
  const double f = circuit::ClampedSettings(settings).f;
  // For a ladder frequency of 1 GHz this gives 250 MHz to 1.75 GHz.
  return {0.25 * f, 1.75 * f, 301};
}

engine::Read<std::string> SpiceNetlistText(const circuit::Ladder& rawLadder,
                                           const circuit::LadderSettings& rawSettings, const SpiceSweep& sweep) {
  engine::Read<std::string> result;
  // A count outside 0..kMaxElements is clamped, so a negative count reads as empty.
  const int count = std::clamp(rawLadder.count, 0, circuit::kMaxElements);
  if (count == 0) {
    result.status = engine::Status::Failure(kEmptyCircuitMessage);
    return result;
  }
  // Every element is checked before any text is built, so a block anywhere fails the whole
  // netlist.
  for (int k = 1; k <= count; ++k) {
    const LadderElement& e = rawLadder.At(k);
    if (e.kind == ElementKind::SBlock) {
      const std::string name = engine::PrintableText(engine::Unquote(e.block.fileName));
      result.status = engine::Status::Failure("Element " + IntText(k) + " is an S-parameter block (" + name +
                                              "), which a SPICE netlist cannot express");
      return result;
    }
  }
  const circuit::LadderSettings settings = circuit::ClampedSettings(rawSettings);
  const bool rField = settings.generatorSource == circuit::GeneratorSource::RField;
  // The generator resistance is RG only when the source is the RG field. Any other source uses Zo.
  const double rg = rField ? settings.RG : settings.Zo;

  // Ladder node i is "n" i; the last one is the load's, "out".
  int outputNode = 1;
  for (int k = 1; k <= count; ++k) {
    const LadderElement& e = rawLadder.At(k);
    // Each series element or block advances one node. For example, shunt, series, shunt elements
    // that are not blocks give output node 2, so the nodes are n1 and out. An all-shunt ladder
    // puts RG straight onto out.
    if (e.series || circuit::IsBlock(e.kind)) ++outputNode;
  }
  const auto node = [outputNode](int i) { return i == outputNode ? std::string("out") : "n" + IntText(i); };

  Netlist out;
  out.Add("* Ladder from gammaplot for ngspice (lossy lines use HERTZ)");
  out.Add("* A 1 V source behind RG drives the ladder, Zo loads node out: GT = 4*RG*|V(out)|^2/Zo");
  if (!rField) out.Add("* The generator impedance is taken as Zo here, not from the first tab or a file");
  out.Add("VG gen 0 DC 0 AC 1");
  out.Element("RG", "gen", node(1), Num(rg));
  int n = 1;
  for (int k = 1; k <= count; ++k) {
    const LadderElement e = circuit::ClampedElement(rawLadder.At(k));
    const std::string K = IntText(k);
    const std::string here = node(n);
    const bool block = circuit::IsBlock(e.kind);
    // A shunt element's second terminal is ground. Series elements and blocks reach the next node.
    const std::string next = e.series || block ? node(n + 1) : "0";
    // A block's port 1 faces the generator; an interchanged ladder turns it round.
    const std::string port1 = rawLadder.interchanged ? next : here, port2 = rawLadder.interchanged ? here : next;
    out.Add("* " + K + ": " + KindName(e));
    switch (e.kind) {
      case ElementKind::Resistor:
      case ElementKind::Inductor:
      case ElementKind::Capacitor: Rlc(out, K, e, here, next); break;
      case ElementKind::Line:
        if (e.series) {
          LineWithLoss(out, K, e.line, here, next);
        } else {
          LineWithLoss(out, K, e.line, here, e.line.open ? "e" + K + "open" : "0");
        }
        break;
      case ElementKind::IdealXformer: {
        // V(port1) = v·V(port2); the current into port 1 leaves port 2 times v.
        const std::string v = Num(e.v), sense = "e" + K + "i";
        // E drives port1 against the sense node with v times V(port2).
        out.Add("E" + K + " " + port1 + " " + sense + " " + port2 + " 0 " + v);
        // A zero-volt source that only measures the port-1 current for F.
        out.Add("V" + K + " " + sense + " 0 DC 0");
        out.Add("F" + K + " 0 " + port2 + " V" + K + " " + v);
        break;
      }
      case ElementKind::RealXformer: {
        const circuit::RealXformerValues& x = e.xformer;
        out.Element("R" + K + "P", port1, "e" + K + "p", Num(x.R1));
        out.Element("L" + K + "P", "e" + K + "p", "0", Num(x.L1));
        // The secondary resistance is R1 scaled by L2/L1: L2 = 4·L1 gives 4·R1.
        out.Element("R" + K + "S", port2, "e" + K + "s", Num(x.R1 * x.L2 / x.L1));
        out.Element("L" + K + "S", "e" + K + "s", "0", Num(x.L2));
        // K couples the two inductors by name, so these names must match the L lines written just
        // above.
        out.Add("K" + K + " L" + K + "P L" + K + "S " + Num(x.K));
        break;
      }
      case ElementKind::Transistor: Transistor(out, K, e.transistor, settings, port1, port2); break;
      case ElementKind::SBlock: break;  // refused above
    }
    // This must follow the same rule as the output-node count above, or the last node would not be
    // out.
    if (e.series || block) ++n;
  }
  out.Element("RLOAD", "out", "0", Num(settings.Zo));
  // The sweep values go into .ac as given: the point count, then the first and last frequency.
  out.Add(".ac lin " + IntText(sweep.points) + " " + Num(sweep.from) + " " + Num(sweep.to));
  out.Add(".end");
  result.value = out.Take();
  return result;
}

engine::Status WriteSpiceNetlist(const std::string& path, const circuit::Ladder& ladder,
                                 const circuit::LadderSettings& settings, const SpiceSweep& sweep) {
  const engine::Read<std::string> text = SpiceNetlistText(ladder, settings, sweep);
  // A failed text leaves the file untouched.
  if (!text.ok()) return text.status;
  return engine::ReplaceFileContents(path, engine::Utf8ToCp1252(text.value));
}

}  // namespace gammaplot
