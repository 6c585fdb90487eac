// One design run of the current topology: starting values, refinement of
// the optimised topologies, and every value the page shows.
#pragma once

#include <string>
#include <vector>

#include "tunenet/core/design.h"

namespace tunenet {

enum class Unit { None, Ohm, Henry, Farad, Hertz, Metre, Volt, DbM, Percent };

// One value of a page with the name it carries there. A non-empty text
// stands in the field instead of the number ("Usat>Ub", "Ceff undef. (Resonance)").
struct ResultValue {
  std::string name;
  double value = 0;  // SI units
  Unit unit = Unit::None;
  std::string text;
};

struct DesignResult {
  // Non-empty when the design is refused: the window shows it in a box and
  // keeps its previous outputs; the design record is left unchanged.
  std::string message;
  std::vector<ResultValue> values;  // the page's element values and read-outs, in page order

  bool transferShown = false;  // "v=V2/V1", "20·log(v)" and "Loss"
  double v = 0;                // |V(fo)|
  double gainDb = 0;           // 20·log10 v
  double lossDb = 0;           // −20·log10(v/vt)
  bool bandwidthShown = false; // false also clears the field (an infinite bandwidth)
  double bandwidth = 0;        // Hz
  bool qeffShown = false;
  double qeff = 0;

  bool ok() const { return message.empty(); }
};

// Designs d's topology. The element slots of d take the designed values
// (the non-dual ones: the dual only changes what is shown); a refused design
// changes nothing in d.
DesignResult DesignTopology(MatchDesign& d);

// The read-outs of an optimised page for its element slots as they are,
// without a new design: the transformer page's element fields are edited
// directly and only the response follows.
DesignResult CurrentElementReadouts(const MatchDesign& d);

// A shown inductance L as the capacitance 1/(ωo²·L) of the same reactance
// at fo, and a capacitance likewise as an inductance.
double DualValue(const MatchDesign& d, double value);

}  // namespace tunenet
