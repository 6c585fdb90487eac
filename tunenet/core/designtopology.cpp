#include "tunenet/core/designtopology.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/numeric.h"
#include "tunenet/core/auxpages.h"
#include "tunenet/core/refine.h"
#include "tunenet/core/response.h"
#include "tunenet/core/startvalues.h"

namespace tunenet {

namespace {

// The slots a page shows, in page order, with their names plain and dual.
enum class Slot { C1, C2, L1, L2 };
struct SlotName {
  Slot slot;
  const char* name;
  const char* dualName;
};

std::vector<SlotName> ShownSlots(MatchTopology t) {
  switch (t) {
    case MatchTopology::SeriesTank:
    case MatchTopology::ParallelTank:
    case MatchTopology::Gamma:
      return {{Slot::L1, "L", "C"}, {Slot::C1, "C1", "L1"}, {Slot::C2, "C2", "L2"}};
    case MatchTopology::PiSection:
      return {{Slot::C1, "C1", "L1"}, {Slot::L1, "L", "C"}, {Slot::C2, "C2", "L2"}};
    case MatchTopology::TSection:
      return {{Slot::L1, "L1", "C1"}, {Slot::C1, "C", "L"}, {Slot::L2, "L2", "C2"}};
    case MatchTopology::Lccl:
      return {{Slot::L1, "L1", "C1"}, {Slot::C1, "C1", "L1"}, {Slot::C2, "C2", "L2"}, {Slot::L2, "L2", "C2"}};
    case MatchTopology::Transformer:
      return {{Slot::L1, "L1", "L1"}, {Slot::L2, "L2", "L2"}, {Slot::C1, "C1", "C1"}, {Slot::C2, "C2", "C2"}};
    default:
      return {};
  }
}

double SlotValue(const MatchDesign& d, Slot s) {
  switch (s) {
    case Slot::C1: return d.C1;
    case Slot::C2: return d.C2;
    case Slot::L1: return d.L1;
    case Slot::L2: return d.L2;
  }
  return 0;
}

bool IsInductor(Slot s) { return s == Slot::L1 || s == Slot::L2; }

// The page's values for the slots as they are.
DesignResult OptimisedValues(const MatchDesign& d) {
  DesignResult result;
  const bool dual = d.dual && Info(d.topology).hasDual;
  for (const SlotName& shown : ShownSlots(d.topology)) {
    const double value = SlotValue(d, shown.slot);
    // Whatever went wrong on the way (a root of a negative number, an
    // element driven through zero) ends here, never as a NaN on the page.
    if (!std::isfinite(value) || value < 0) return DesignResult{kNegativeValues, {}};
    const bool inductor = IsInductor(shown.slot) != dual;
    result.values.push_back({dual ? shown.dualName : shown.name, dual ? DualValue(d, value) : value,
                             inductor ? Unit::Henry : Unit::Farad, {}});
  }
  result.bandwidthShown = true;
  result.bandwidth = d.fo / d.Q;
  return result;
}

// A T section whose three elements were all refined down to nothing at fo
// (series reactances and the shunt susceptance a thousandth of the
// terminations): R1 is wired to R2. The 0.25 dB target ends there just
// above the lowest Q of the T.
bool Vanished(const MatchDesign& d) {
  if (d.topology != MatchTopology::TSection) return false;
  const double w = Omega(d), small = 1e-3;
  return w * d.L1 < small * d.R1 && w * d.L2 < small * d.R2 && w * d.C1 * std::min(d.R1, d.R2) < small;
}

// The common end: transfer at fo against the ideal match, and Qeff.
void ShowTransfer(const MatchDesign& d, DesignResult& r) {
  r.transferShown = true;
  r.v = std::abs(NetworkResponse(d, d.fo));
  r.gainDb = 20 * std::log10(std::max(r.v, 1e-300));
  r.lossDb = -20 * std::log10(std::max(r.v / TargetV(d), 1e-300));
  r.qeffShown = true;
  r.qeff = Qeff(d);
  if (r.bandwidthShown && r.bandwidth >= 1e20) r.bandwidthShown = false;
}

}  // namespace

DesignResult CurrentElementReadouts(const MatchDesign& d) {
  if (!Info(d.topology).optimised) return {};
  DesignResult result = OptimisedValues(d);
  if (result.ok()) ShowTransfer(d, result);
  return result;
}

double DualValue(const MatchDesign& d, double value) {
  const double w = Omega(d);
  return 1 / (w * w * value);
}

DesignResult DesignTopology(MatchDesign& d) {
  MatchDesign work = d;
  DesignResult result;
  switch (work.topology) {
    case MatchTopology::SeriesTank:
    case MatchTopology::ParallelTank:
    case MatchTopology::PiSection:
    case MatchTopology::TSection:
    case MatchTopology::Transformer:
    case MatchTopology::Gamma:
    case MatchTopology::Lccl:
      result.message = SetStartValues(work);
      if (!result.ok()) return result;
      RefineElements(work);
      if (Vanished(work)) return DesignResult{kNegativeValues, {}};
      result = OptimisedValues(work);
      break;
    default:
      result = DesignAuxiliary(work);
      break;
  }
  if (!result.ok()) return result;
  switch (work.topology) {
    case MatchTopology::RLopt:
    case MatchTopology::LeffCeff:
    case MatchTopology::KombLC:
    case MatchTopology::ClassE:
      break;
    default:
      ShowTransfer(work, result);
      break;
  }
  d = work;
  return result;
}

}  // namespace tunenet
