/*
 * Turns a design record into a ladder circuit for export. CanExport decides which topologies have
 * a ladder. ExportedCircuit fills the settings from R1, R2, fo and er, then appends the elements
 * in page order through Builder::Rlc, which adds each element's loss resistance from QL or QC and
 * swaps L and C when the dual applies. The transformer, the line and the Komb. LC branch are
 * assembled by hand. The class-E stage runs DesignAuxiliary again on a copy and picks its values
 * out by name.
 */
#include "tunenet/core/circuitexport.h"

#include <cmath>
#include <initializer_list>

#include "tunenet/core/auxpages.h"
#include "tunenet/core/designtopology.h"

namespace tunenet {

namespace {

using circuit::ElementKind;
using circuit::LadderElement;

enum class Kind { L, C, R };
enum class Place { Series, Shunt };

struct Part {
  Place place;
  Kind kind;
  double value;
};

class Builder {
 public:
  // ωo is computed once here. d_ is a reference, so a Builder must not outlive the design it was
  // built from.
  explicit Builder(const MatchDesign& d) : d_(d), w_(Omega(d)) {}

  // Resistors pass through unchanged even with dual set. Example: L = 1 µH at fo = 10 MHz with QL
  // = 100 gives Rx = 2π·1e7·1e-6/100 ≈ 0.63 Ω.
  LadderElement Rlc(Part p, bool dual) const {
    Kind kind = p.kind;
    double value = p.value;
    if (dual && kind != Kind::R) {
      // The same reactance at fo of the other kind: 1/(ωo²·L) and 1/(ωo²·C).
      kind = kind == Kind::L ? Kind::C : Kind::L;
      value = DualValue(d_, value);
    }
    LadderElement e;
    e.series = p.place == Place::Series;
    e.constant = false;  // the designer may optimise every element
    // Both reactive slots get tiny placeholders; the switch then overwrites the one that matches
    // the element's kind.
    e.Lx = 1e-12;
    e.Cx = 1e-15;
    switch (kind) {
      case Kind::L:
        e.kind = ElementKind::Inductor;
        e.Lx = value;
        e.Rx = w_ * value / d_.QL;
        break;
      case Kind::C:
        e.kind = ElementKind::Capacitor;
        e.Cx = value;
        // Example: 100 pF at 10 MHz with QC = 1000 gives Rx = 1/(6.28e7·1e-10·1000) ≈ 0.16 Ω.
        e.Rx = 1 / (w_ * value * d_.QC);
        break;
      case Kind::R:
        e.kind = ElementKind::Resistor;
        e.Rx = value;
        break;
    }
    return e;
  }

 private:
  const MatchDesign& d_;
  double w_;
};

// The element is written at the current count, and only then does count grow by one.
void Add(circuit::Ladder& ladder, const LadderElement& e) { ladder.elements[static_cast<std::size_t>(ladder.count++)] = e; }

}  // namespace

bool CanExport(MatchTopology t) {
  switch (t) {
    case MatchTopology::Balun:
    case MatchTopology::RLopt:
    case MatchTopology::LeffCeff:
    case MatchTopology::BandPass: return false;
    default: return true;
  }
}

engine::Read<circuit::Circuit> ExportedCircuit(const MatchDesign& d) {
  engine::Read<circuit::Circuit> out;
  if (!CanExport(d.topology)) {
    out.status = engine::Status::Failure(kExportNotSupported);
    return out;
  }
  circuit::Circuit& c = out.value;
  // R2 becomes the reference load and R1 the generator resistance.
  c.settings.Zo = d.R2;
  c.settings.RG = d.R1;
  c.settings.f = d.fo;
  c.settings.ereff = d.er;
  c.ladder.interchanged = false;
  const Builder b(d);
  // The dual is honoured only where the page has the box, so a flag left set by another page swaps
  // nothing.
  const bool dual = d.dual && Info(d.topology).hasDual;
  auto parts = [&](std::initializer_list<Part> list) {
    for (const Part& p : list) Add(c.ladder, b.Rlc(p, dual));
  };
  constexpr Place S = Place::Series, P = Place::Shunt;
  constexpr Kind L = Kind::L, C = Kind::C, R = Kind::R;
  switch (d.topology) {
    case MatchTopology::SeriesTank: parts({{S, L, d.L1}, {S, C, d.C1}, {P, C, d.C2}}); break;
    case MatchTopology::ParallelTank: parts({{P, L, d.L1}, {S, C, d.C1}, {P, C, d.C2}}); break;
    case MatchTopology::PiSection: parts({{P, C, d.C1}, {S, L, d.L1}, {P, C, d.C2}}); break;
    case MatchTopology::TSection: parts({{S, L, d.L1}, {P, C, d.C1}, {S, L, d.L2}}); break;
    case MatchTopology::Gamma: parts({{P, L, d.L1}, {P, C, d.C1}, {S, C, d.C2}}); break;
    case MatchTopology::Lccl: parts({{P, L, d.L1}, {S, C, d.C1}, {P, C, d.C2}, {S, L, d.L2}}); break;
    case MatchTopology::Transformer: {
      // Passing false keeps both capacitors as capacitors whatever d.dual holds.
      Add(c.ladder, b.Rlc({P, C, d.C1}, false));
      LadderElement t;
      t.kind = ElementKind::RealXformer;
      t.series = false;
      t.constant = false;
      t.xformer.L1 = d.L1;
      t.xformer.L2 = d.L2;
      // The primary winding's loss comes from QL at fo, in the same way as a plain inductor.
      t.xformer.R1 = Omega(d) * d.L1 / d.QL;
      t.xformer.K = d.k;
      Add(c.ladder, t);
      Add(c.ladder, b.Rlc({P, C, d.C2}, false));
      break;
    }
    case MatchTopology::Trl: {
      LadderElement line;
      line.kind = ElementKind::Line;
      line.series = true;
      line.constant = false;
      // A quarter-wave line at fo. With no ZL it takes √(R1·R2): 50 Ω and 200 Ω give 100 Ω.
      line.line.NL = 0.25;
      line.line.f = d.fo;
      line.line.Zo = d.ZL > 0 ? d.ZL : std::sqrt(d.R1 * d.R2);
      // Example: QL = 100 and QC = 1000 give a line Q of about 182.
      line.line.Q = Qeff(d);
      Add(c.ladder, line);
      break;
    }
    case MatchTopology::PassiveL: parts({{S, R, d.padR1}, {P, R, d.padR2}}); break;
    case MatchTopology::PassivePad: parts({{P, R, d.padR1}, {S, R, d.padR3}, {P, R, d.padR2}}); break;
    case MatchTopology::KombLC: {
      parts({{P, L, d.kombL1}});
      // The series branch L2–C as one capacitor with its series inductance.
      LadderElement branch = b.Rlc({P, C, d.kombC}, false);
      branch.Lx = d.kombL2;
      branch.Rx = 0.001;
      Add(c.ladder, branch);
      break;
    }
    case MatchTopology::ClassE: {
      // DesignAuxiliary takes a non-const reference, so it works on a copy and the const d stays
      // untouched.
      MatchDesign work = d;
      const DesignResult r = DesignAuxiliary(work);
      // A name that is not found yields a default ResultValue: value 0 and empty text.
      auto value = [&r](const char* name) {
        for (const ResultValue& v : r.values)
          if (v.name == name) return v;
        return ResultValue{};
      };
      const ResultValue load = value("R");
      // Refuses when the load field holds text instead of a number, or when its value is not
      // positive; a NaN also fails this test.
      if (!load.text.empty() || !(load.value > 0)) {
        out.status = engine::Status::Failure(load.text.empty() ? std::string(kExportNotSupported)
                                                               : "No circuit to export: " + load.text);
        return out;
      }
      // The class-E load resistance replaces both the reference load and the generator resistance.
      c.settings.Zo = c.settings.RG = load.value;
      parts({{P, C, value("C1").value}, {P, L, value("L1").value}, {S, L, value("L2").value}, {S, C, value("C2").value}});
      break;
    }
    case MatchTopology::Broadband:
      parts({{P, C, d.C3}, {P, L, d.L3}, {S, L, d.L1}, {P, C, d.C1}, {S, C, d.C2}, {P, L, d.L2}, {S, L, d.L4},
             {S, C, d.C4}});
      break;
    // Every exportable topology has a case above. Any other value returns an empty ladder with the
    // default status.
    default: break;
  }
  return out;
}

}  // namespace tunenet
