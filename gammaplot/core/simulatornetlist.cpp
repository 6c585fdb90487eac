/*
 * Builds the two input texts for the outside circuit simulator from a ladder and writes them to
 * disk. Both builders first clamp the ladder and its settings. Place then assigns each element its
 * nodes, a variable block defines the element values by name, and StatementBlock emits each
 * element's statements referring to those names. DefNPort and the sweeps close the text. Lines
 * collects the text with CR LF ends, and WriteText converts it to code page 1252 only when
 * building succeeded. The names in NetlistVariables and DeckVariables must match those that
 * Statements and LineTail refer to.
 */
#include "gammaplot/core/simulatornetlist.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "circuit/entryranges.h"
#include "engine/atomicfile.h"
#include "engine/codepage.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/textfile.h"
#include "engine/texthelpers.h"
#include "engine/valuetext.h"

namespace gammaplot {

using circuit::ElementKind;
using circuit::Ladder;
using circuit::LadderElement;
using circuit::LadderSettings;
using engine::FixedFormat;
using engine::IntText;

namespace {

// Formats a value with engine::SpiceFormat; most numbers in both texts pass through here.
std::string X(double value) { return engine::SpiceFormat(value); }

class Lines {
 public:
  void Add(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  void Blank() { Add({}); }
  // Moves the text out, leaving text_ moved-from; the builders call it once, after the last line.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Where an element sits between the nodes (node 0 is ground, node 1 the
// generator side); `nodes` is the text its statements carry.
struct Placement {
  std::string nodes;
  std::string secondary;  // the real transformer's second winding
};

struct Placed {
  std::vector<Placement> elements;  // position k at k - 1
  int outputNode = 1;
};

// Starts and ends with a blank so the pieces around it need none: Blanked({"2", "3"}) gives " 2 3
// ", and "Res R1" joined with that and "1 R=R1" reads "Res R1 2 3 1 R=R1".
std::string Blanked(std::initializer_list<std::string> parts) {
  std::string text = " ";
  for (const std::string& p : parts) text += p + " ";
  return text;
}

// Walks the ladder from the generator with n as the current node. Series elements and every
// two-port join n to n + 1 and advance n, while shunt elements hang between n and ground and leave
// n alone. For a series R, a shunt C and a series L this gives 1–2, 2–0 and 2–3, with output node
// 3.
Placed Place(const Ladder& ladder) {
  Placed placed;
  int n = 1;
  for (int k = 1; k <= ladder.count; ++k) {
    const LadderElement& e = ladder.At(k);
    Placement p;
    // Blocks face the generator with port 1; an interchanged ladder turns them round.
    const int a = ladder.interchanged ? n + 1 : n, b = ladder.interchanged ? n : n + 1;
    switch (e.kind) {
      case ElementKind::Resistor:
      case ElementKind::Inductor:
      case ElementKind::Capacitor:
        if (e.series) {
          p.nodes = Blanked({IntText(n), IntText(n + 1)});
          ++n;
        } else {
          p.nodes = Blanked({IntText(n), "0"});
        }
        break;
      case ElementKind::Line:
        if (e.series) {
          p.nodes = Blanked({IntText(n), "0", IntText(n + 1), "0"});
          ++n;
        } else if (e.line.open) {
          // The open line's far end gets its own node, "10" followed by k (element 3 gives 103),
          // which Statements ties to ground through Rdummy.
          p.nodes = Blanked({IntText(n), "0", "10" + IntText(k), "0"});
        } else {
          // A shorted stub ends on ground, so both of its far terminals are 0.
          p.nodes = Blanked({IntText(n), "0", "0", "0"});
        }
        break;
      case ElementKind::IdealXformer:
      case ElementKind::SBlock:
        p.nodes = Blanked({IntText(a), "0", IntText(b), "0"});
        ++n;
        break;
      case ElementKind::RealXformer:
        // Each winding gets its own node pair; Statements writes them as two inductors and couples
        // them by name.
        p.nodes = Blanked({IntText(a), "0"});
        p.secondary = Blanked({IntText(b), "0"});
        ++n;
        break;
      case ElementKind::Transistor:
        p.nodes = Blanked({IntText(a), IntText(b)});
        ++n;
        break;
    }
    placed.elements.push_back(std::move(p));
  }
  // An empty ladder leaves outputNode at 1.
  placed.outputNode = n;
  return placed;
}

// Attenuation in dB per metre that gives the line its loss at the nominal
// frequency: the model's exp(−π·NL/Q) over the physical length.
double LineAttenuation(const circuit::LineValues& line, double ereff) {
  // Worked example: NL = 0.25 and Q = 100 give exp(−0.00785) ≈ 0.9922, about −0.068 dB. At f = 1
  // GHz, ereff = 1 and c ≈ 3e8 m/s the length is 0.075 m, so the result is about 0.91 dB/m. NL
  // counts guided wavelengths, as the length formula shows.
  const double lossDb = 20 * std::log10(std::exp(-engine::kPi * line.NL / line.Q));
  const double length = line.NL * engine::kLightSpeedFiveDigits / (std::sqrt(ereff) * line.f);
  return -lossDb / length;
}

enum class Target { Netlist, Deck };

// The netlist refers to the variable ZL followed by k, so the line impedance can vary. The deck
// defines no ZL variable and writes Zo as a number instead. The Q follows a $ marker, the same one
// that starts the texts' comment lines.
std::string LineTail(int k, const circuit::LineValues& line, double ereff, bool series, Target target) {
  const std::string K = IntText(k);
  std::string impedance;
  if (target == Target::Deck) {
    impedance = " Z=" + X(line.Zo);
  } else {
    impedance = (series ? " Z==ZL" : " Z=ZL") + K;
  }
  return "FC=" + X(line.f) + " NF=NL" + K + " ER=" + FixedFormat(3, ereff) + impedance +
         " ATTEN=" + X(LineAttenuation(line, ereff)) + " $ Q=" + X(line.Q);
}

// A file name from the ladder goes into the text in quotes; one that could
// end the quoted text or the line is refused.
engine::Status QuotedFileName(int k, const std::string& fileName, std::string& quoted) {
  // The check runs on what Unquote returns, and quoted is set only when it passes.
  const std::string name = engine::Unquote(fileName);
  if (name.find_first_of("\r\n\"") != std::string::npos) {
    return engine::Status::Failure("Element " + IntText(k) + ": the S-parameter file name \"" +
                                   engine::PrintableText(name) +
                                   "\" holds a line break or a quote character and cannot be written");
  }
  quoted = "\"" + name + "\"";
  return {};
}

void TransistorModel(Lines& out, int k, const circuit::TransistorValues& t, const LadderSettings& settings) {
  out.Add("DefModel Transistor" + IntText(k));
  out.Add(" +2 1 2");
  out.Add(" +PARAM 1 Gm");
  out.Add("  Default Gm=" + X(t.Gm));
  out.Add("Cap Zpgk 1 2 " + X(t.Cs) + " R=" + X(t.Rs) + " L=" + X(t.Ls));
  out.Add("Ind Zsgk 0 E " + X(t.Lp) + " G=" + X(1 / t.Rp) + " C=" + X(t.Cp));
  out.Add("Res Rx 1 B " + X(t.Rb) + " L=" + X(t.Lb));
  out.Add("Res Rc Ci 2 " + X(t.Rc) + " L=" + X(t.Lc));
  out.Add("Res Re E Ei " + X(t.Re) + " L=" + X(t.Le));
  out.Add("Cap Cr B Ci " + X(t.Cr));
  // Cin is the input capacitance Gm/(2π·fT) less Cr, with conductance Gm/β: Gm = 0.1 S and fT = 1
  // GHz give about 15.9 pF before Cr is taken off.
  out.Add("Cap Cin B Ei " + X(t.Gm / (2 * engine::kPi * t.fT) - t.Cr) + " G=" + X(t.Gm / settings.Beta));
  // The simulator's model takes VT = 26 mV, as the transistor read-out does.
  out.Add("Res Rout Ci Ei " + X(settings.VAF / t.Gm * engine::kInverseThermalVoltage26mV));
  out.Add("Gm Vccs Ci Ei B Ei Gm");
  out.Add("DefEnd");
}

// Writes one element's statements on the nodes Place gave it. It refers to the values by the names
// the variable block defines, such as R3 for a resistor at position 3.
engine::Status Statements(Lines& out, int k, const LadderElement& e, const Placement& p,
                          const LadderSettings& settings, Target target) {
  const std::string K = IntText(k);
  switch (e.kind) {
    case ElementKind::Resistor:
      out.Add("Res R" + K + p.nodes + "1 R=R" + K + " L=" + X(e.Lx) + " C=" + X(e.Cx));
      break;
    case ElementKind::Inductor:
      out.Add("Ind L" + K + p.nodes + "1 L=L" + K + " R=" + X(e.Rx) + " C=" + X(e.Cx));
      break;
    case ElementKind::Capacitor:
      out.Add("Cap C" + K + p.nodes + "1 C=C" + K + " L=" + X(e.Lx) + " R=" + X(e.Rx));
      break;
    case ElementKind::Line:
      if (e.series) {
        out.Add("TLine T" + K + p.nodes + LineTail(k, e.line, settings.ereff, true, target));
      } else if (e.line.open) {
        // The open end needs a path to ground.
        out.Add("Res Rdummy" + K + " 0 10" + K + " 1G");
        out.Add("TLine Topen" + K + p.nodes + LineTail(k, e.line, settings.ereff, false, target));
      } else {
        out.Add("TLine TShort" + K + p.nodes + LineTail(k, e.line, settings.ereff, false, target));
      }
      break;
    case ElementKind::IdealXformer:
      out.Add("IdealTransformer s" + K + p.nodes + "V" + K);
      break;
    case ElementKind::RealXformer: {
      // In the deck the coupling is written as a number, since DeckVariables defines no V for a
      // real transformer; the netlist refers to V followed by k.
      const circuit::RealXformerValues& x = e.xformer;
      out.Add("Ind L1" + K + p.nodes + "L=Lpri" + K + " R=" + X(x.R1));
      // The secondary's resistance is R1 scaled by the inductance ratio: R1 = 1 Ω with L2 = 4·L1
      // gives 4 Ω.
      out.Add("Ind L2" + K + p.secondary + "L=Lsek" + K + " R=" + X(x.R1 * x.L2 / x.L1));
      // Couples this element's two windings, by their names.
      const std::string coupling = target == Target::Deck ? " " + engine::FieldFormat(6, 2, x.K) : " V" + K;
      out.Add("Muc L1" + K + " L2" + K + coupling);
      break;
    }
    case ElementKind::SBlock: {
      std::string quoted;
      const engine::Status status = QuotedFileName(k, e.block.fileName, quoted);
      // A refused file name stops at this element. The lines already added stay in out, and both
      // builders return the failure without a value.
      if (!status.ok) return status;
      out.Add("NPort NPort_" + K + " 2" + p.nodes + " load " + quoted);
      break;
    }
    case ElementKind::Transistor:
      // The model definition is written right before its instance, once per transistor, and is
      // named by k so that no two transistors share one.
      TransistorModel(out, k, e.transistor, settings);
      out.Add("Transistor" + K + " Q" + K + p.nodes + " Gm=Gm" + K);
      break;
  }
  return {};
}

engine::Status StatementBlock(Lines& out, const Ladder& ladder, const Placed& placed,
                              const LadderSettings& settings, Target target) {
  // Stops at the first failing element; placed.elements holds element k at index k − 1.
  for (int k = 1; k <= ladder.count; ++k) {
    const engine::Status status =
        Statements(out, k, ladder.At(k), placed.elements[static_cast<std::size_t>(k - 1)], settings, target);
    if (!status.ok) return status;
  }
  return {};
}

// What the netlist gives each element: name, value, tolerance in percent.
struct Variable {
  const char* name;
  double value;
  double tolerance;
};

// Each entry becomes an AplacVar line named by the entry's name followed by k. An S-parameter
// block has no variable and no tolerance.
std::vector<Variable> NetlistVariables(const LadderElement& e, const ToleranceSettings& t) {
  switch (e.kind) {
    case ElementKind::Resistor: return {{"R", e.Rx, t.resistorPercent}};
    case ElementKind::Inductor: return {{"L", e.Lx, t.inductorPercent}};
    case ElementKind::Capacitor: return {{"C", e.Cx, t.capacitorPercent}};
    case ElementKind::Line: return {{"NL", e.line.NL, t.lengthPercent}, {"ZL", e.line.Zo, t.lineImpedancePercent}};
    case ElementKind::IdealXformer: return {{"V", e.v, t.transformerPercent}};
    case ElementKind::RealXformer:
      return {{"Lpri", e.xformer.L1, t.inductorPercent},
              {"Lsek", e.xformer.L2, t.inductorPercent},
              {"V", e.xformer.K, t.transformerPercent}};
    case ElementKind::Transistor: return {{"Gm", e.transistor.Gm, t.gmPercent}};
    case ElementKind::SBlock: return {};
  }
  return {};
}

// The deck's optimisation variables (the line impedance and the coupling
// stay fixed); the tolerance field is unused.
std::vector<Variable> DeckVariables(const LadderElement& e) {
  switch (e.kind) {
    case ElementKind::Resistor: return {{"R", e.Rx, 0}};
    case ElementKind::Inductor: return {{"L", e.Lx, 0}};
    case ElementKind::Capacitor: return {{"C", e.Cx, 0}};
    case ElementKind::Line: return {{"NL", e.line.NL, 0}};
    case ElementKind::IdealXformer: return {{"V", e.v, 0}};
    case ElementKind::RealXformer: return {{"Lpri", e.xformer.L1, 0}, {"Lsek", e.xformer.L2, 0}};
    case ElementKind::Transistor: return {{"Gm", e.transistor.Gm, 0}};
    case ElementKind::SBlock: return {};
  }
  return {};
}

// The values the model evaluates: every one inside its entry range.
Ladder ClampedLadder(const Ladder& ladder) {
  // Clamping count to 0..kMaxElements keeps every At(k) in the builders' loops inside the ladder.
  // A negative count becomes 0, which NetlistText reports as an empty circuit.
  Ladder copy = ladder;
  copy.count = std::clamp(copy.count, 0, circuit::kMaxElements);
  for (int k = 1; k <= copy.count; ++k) circuit::ClampElement(copy.At(k));
  return copy;
}

double GeneratorResistance(const LadderSettings& settings) {
  // RG applies only with the RField source; otherwise Zo is used, and both texts add kAttention
  // for that case.
  return settings.generatorSource == circuit::GeneratorSource::RField ? settings.RG : settings.Zo;
}

void SweepHeader(Lines& out, std::string_view title) { out.Add("Sweep \"" + std::string(title) + "\""); }

// count must not exceed the table's five rows; the callers pass 5 or 3.
void WindowLines(Lines& out, int count) {
  static constexpr const char* kWindows[] = {"+ Window 0 smith", "+ Window 1 polar autoscale",
                                             "+ Window 2 autoscale grid", "+ Window 3 autoscale grid",
                                             "+ Window 4 autoscale grid"};
  for (int i = 0; i < count; ++i) out.Add(kWindows[i]);
}

// count must not exceed ten. The first six shows use only windows 0 to 2, which matches the call
// that opens three windows.
void ShowLines(Lines& out, int count) {
  static constexpr const char* kShows[] = {
      "  Show Window 0 RI S(1,1)",        "  Show Window 0 RI S(2,2)",        "  Show Window 1 RI S(2,1)",
      "  Show Window 1 RI S(1,2)",        "  Show Window 2 Y MagdB(S(2,1))", "  Show Window 2 Y MagdB(S(1,2))",
      "  Show Window 3 Y MagdB(S(1,1))", "  Show Window 3 Y MagdB(S(2,2))", "  Show Window 4 Y MagdB(S(2,1))",
      "  Show Window 4 Y S_K"};
  for (int i = 0; i < count; ++i) out.Add(kShows[i]);
}

constexpr const char* kAttention = "$ Attention : Look at R(Generator) and R(Load) !";

engine::Status WriteText(const std::string& path, const engine::Read<std::string>& text) {
  // A failed build is passed on without opening the file.
  if (!text.ok()) return text.status;
  return engine::ReplaceFileContents(path, engine::Utf8ToCp1252(text.value));
}

}  // namespace

engine::Read<std::string> NetlistText(const Ladder& rawLadder, const LadderSettings& rawSettings,
                                      const ToleranceSettings& tolerances) {
  engine::Read<std::string> result;
  const Ladder ladder = ClampedLadder(rawLadder);
  // Checked after clamping, so a negative count also fails here.
  if (ladder.count == 0) {
    result.status = engine::Status::Failure(kEmptyCircuitMessage);
    return result;
  }
  const LadderSettings settings = circuit::ClampedSettings(rawSettings);
  const double rg = GeneratorResistance(settings);
  const Placed placed = Place(ladder);

  Lines out;
  out.Add("$ File created by gammaplot");
  if (settings.generatorSource != circuit::GeneratorSource::RField) out.Add(kAttention);
  out.Add("$ You can also define MS lines manually!");
  out.Blank();
  out.Add("$ Characteristic impedance Zo=" + X(settings.Zo) + "Ohm");
  out.Add("$Res RG 1 0 " + X(rg));
  out.Blank();
  out.Add("$ Preparation for Monte-Carlo analysis");
  out.Add("$ Attention :  To vary parasitics you have to define further variables.");
  out.Add("$ Flat parameter distribution for MC analysis.");
  out.Add("$ S-parameter blocks, and fT and ß for transistors w/o tolerances.");
  out.Add("$ #define mctot " + IntText(tolerances.runs));
  out.Add("$ Prepare MC=mctot");
  out.Blank();
  for (int k = 1; k <= ladder.count; ++k) {
    for (const Variable& v : NetlistVariables(ladder.At(k), tolerances)) {
      // Each variable gets its tolerance in percent, with three decimals, after DEV.
      out.Add("AplacVar " + std::string(v.name) + IntText(k) + " " + X(v.value) + " DEV " +
              FixedFormat(3, v.tolerance));
    }
  }
  out.Blank();
  result.status = StatementBlock(out, ladder, placed, settings, Target::Netlist);
  if (!result.ok()) return result;
  out.Blank();
  out.Add("DefNPort Nport 2");
  // Port 1 sits between node 1 and ground with the generator resistance; port 2 sits between the
  // output node and ground with Zo.
  out.Add("+ 1 0 (" + X(rg) + ",0) " + IntText(placed.outputNode) + " 0 (" + X(settings.Zo) + ",0)");
  SweepHeader(out, "S-Parameter ");
  // Uses 301 points from 0.25·f to 1.75·f, so f = 1 GHz sweeps 250 MHz to 1.75 GHz.
  out.Add("+ LOOP 301 FREQ LIN " + X(0.25 * settings.f) + " " + X(1.75 * settings.f));
  WindowLines(out, 5);
  ShowLines(out, 10);
  out.Add("EndSweep");
  result.value = out.Take();
  return result;
}

engine::Status WriteNetlist(const std::string& path, const Ladder& ladder, const LadderSettings& settings,
                            const ToleranceSettings& tolerances) {
  return WriteText(path, NetlistText(ladder, settings, tolerances));
}

engine::Read<std::string> OptimisationDeckText(const Ladder& rawLadder, const LadderSettings& rawSettings,
                                               const OptimisationSettings& rawOptimisation) {
  engine::Read<std::string> result;
  const Ladder ladder = ClampedLadder(rawLadder);
  const LadderSettings settings = circuit::ClampedSettings(rawSettings);
  // The limits are ordered on a copy, so the caller's fmin and fmax stay as given.
  OptimisationSettings optimisation = rawOptimisation;
  OrderFrequencyLimits(optimisation);
  const double rg = GeneratorResistance(settings);
  const Placed placed = Place(ladder);

  Lines out;
  out.Add("$ File created by gammaplot");
  out.Add("$ Optimization");
  if (settings.generatorSource != circuit::GeneratorSource::RField) out.Add(kAttention);
  out.Blank();
  out.Add("$ For transistors you may need to define further variables to optimize");
  out.Add("$ feedback or other parameters (Cbe, Rb, Cbc, etc.) !");
  out.Add("$ You can also define MS lines manually!");
  out.Blank();
  for (int k = 1; k <= ladder.count; ++k) {
    const LadderElement& e = ladder.At(k);
    for (const Variable& v : DeckVariables(e)) {
      std::string line = "AplacVar " + std::string(v.name) + IntText(k) + " " + X(v.value);
      // Constant elements stay fixed. The others may move between half and twice their value, so
      // 10e-9 gets bounds of 5e-9 and 2e-8.
      if (!e.constant) line += " OPT Min=" + X(0.5 * v.value) + " Max=" + X(2 * v.value);
      out.Add(line);
    }
  }
  out.Blank();
  out.Add("$ Characteristic impedance Zo=" + engine::EngFormat(2, settings.Zo) + "Ohm");
  out.Add("$Res RG 1 0 " + engine::EngFormat(2, rg));
  out.Blank();
  result.status = StatementBlock(out, ladder, placed, settings, Target::Deck);
  if (!result.ok()) return result;
  out.Blank();
  out.Add("DefNPort Nport 2");
  out.Add("+ 1 0 (" + engine::EngFormat(2, rg) + ",0) " + IntText(placed.outputNode) + " 0 (" +
          engine::EngFormat(2, settings.Zo) + ",0)");

  // The plain sweeps use at least 201 points: points = 5 gives 201, and points = 150 gives 300.
  const std::string widePoints = IntText(std::max(2 * optimisation.points, 201));
  SweepHeader(out, "Start Simulation");
  out.Add("+ LOOP " + widePoints + " FREQ LIN " + X(optimisation.fmin) + " " + X(optimisation.fmax));
  WindowLines(out, 3);
  ShowLines(out, 6);
  out.Add("EndSweep");
  out.Blank();
  out.Add("OptimMethod=Gradient OPT_FTOL=0.0001u OPT_XTOL=0.0001m OPT_CYCLES " + IntText(optimisation.iterations));
  SweepHeader(out, "Gradient Optimization");
  // The optimiser evaluates the goals only at optimisation.points frequencies.
  out.Add("+ LOOP " + IntText(optimisation.points) + " FREQ LIN " + X(optimisation.fmin) + " " +
          X(optimisation.fmax));
  out.Add("  Goal MagdB(S(2,1)) EQ " + FixedFormat(2, optimisation.gainGoal) + " Weight=5");
  // Return loss is given as a positive goal and is negated here: RL > 10 dB asks both S(2,2) and
  // S(1,1) to stay below −10.00 dB.
  out.Add("  Goal MagdB(S(2,2)) LT " + FixedFormat(2, -optimisation.returnLossGoal) + " Weight=1");
  out.Add("  Goal MagdB(S(1,1)) LT " + FixedFormat(2, -optimisation.returnLossGoal) + " Weight=1");
  out.Add("  Goal S_k GT " + FixedFormat(3, optimisation.stabilityGoal) + " Weight=2");
  out.Add("EndSweep");
  out.Blank();
  out.Add("$ Output for optimization results");
  out.Add("Print OPTIMIZE");
  out.Blank();
  SweepHeader(out, "Optimized Circuit");
  // The check sweep widens the range by an octave each way, so 1 MHz to 1 GHz becomes 500 kHz to 2
  // GHz.
  out.Add("+ LOOP " + widePoints + " FREQ LIN " + X(0.5 * optimisation.fmin) + " " + X(2 * optimisation.fmax));
  WindowLines(out, 5);
  ShowLines(out, 10);
  out.Add("EndSweep");
  result.value = out.Take();
  return result;
}

engine::Status WriteOptimisationDeck(const std::string& path, const Ladder& ladder, const LadderSettings& settings,
                                     const OptimisationSettings& optimisation) {
  return WriteText(path, OptimisationDeckText(ladder, settings, optimisation));
}

}  // namespace gammaplot
