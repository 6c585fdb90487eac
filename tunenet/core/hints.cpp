/*
 * Picks one fixed suggestion text from the three ticked criteria. Wide bandwidth is tested first
 * and selects the group of answers; inside each group, small elements is tested before few
 * elements.
 */
#include "tunenet/core/hints.h"

namespace tunenet {

const char* TopologySuggestion(bool fewElements, bool wideBandwidth, bool smallElements) {
  if (wideBandwidth) {
    if (fewElements && smallElements) return "There is no perfect circuit!";
    if (smallElements) return "Circuits for higher bandwidth are often more complex and therefore larger.";
    if (fewElements) {
      return "At low frequencies a transformer is well suited, otherwise a circuit cannot give both high "
             "bandwidth and low component count.";
    }
    return "For low frequencies a transformer will be a good solution, at higher frequencies the broadband match.";
  }
  // Without wide bandwidth, small elements wins over few elements when both are ticked.
  if (smallElements) {
    return "Most of the circuits are quite compact. Circuits with transformers or transmission lines are often "
           "larger.";
  }
  if (fewElements) {
    return "If Q is not critical you may use a L-match (in gammaplot/RCOMBO). Otherwise you may use the first 4 "
           "circuits or the Lambda/4 line.";
  }
  return "You may choose all topologies.";
}

}  // namespace tunenet
