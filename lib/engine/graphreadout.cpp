/*
 * Builds the status-panel text for a pointer position on the graphs. The dB level is turned into a
 * power ratio 10^(g/10), a voltage or reflection ratio 10^(g/20), and a VSWR.
 */
#include "engine/graphreadout.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace engine {

std::string GainReadout(double f, double g, bool showGT, bool showRL) {
  const std::string head = "Position : f=" + EngFormat(2, f) + "Hz, ";
  const std::string level = FixedFormat(2, g);
  // At g = -20 dB the power ratio is 0.01 and r is 0.1, which gives a VSWR of 1.1/0.9, written as
  // "1.22".
  const double ratio = std::pow(10.0, g / 10);
  const double r = std::pow(10.0, 0.05 * g);
  // A reflection of magnitude 1 or more (a level at or above 0 dB) has no
  // finite VSWR; only the level is shown then.
  const bool total = r >= 1 - 1e-6;
  const std::string vswr = total ? "" : FixedFormat(2, (1 + r) / (1 - r));
  if (showGT && showRL) {
    const std::string gt = head + "Gain=" + level + "dB (" + EngFormat(2, ratio) + ")";
    if (total) return gt + ", Return Loss=" + level + "dB";
    return gt + ", Return Loss=" + level + "dB (VSWR=" + vswr + ":1)";
  }
  if (showRL) {
    if (total) return head + "Return Loss=" + level + "dB";
    return head + "Return Loss=" + level + "dB equals VSWR=" + vswr + ":1, |r|=" + FixedFormat(3, r) + ")";
  }
  return head + "Gain=" + level + "dB equals " + EngFormat(2, ratio);
}

std::string TransferReadout(double f, double y, bool gtMode, double v, double vt) {
  const std::string head = "Position : f=" + EngFormat(2, f) + "Hz, ";
  // GT mode shows the power ratio and the deviation from 20·log10(v/vt); V mode shows the voltage
  // ratio and the deviation from 20·log10(v).
  if (gtMode) {
    return head + "GT=" + FixedFormat(3, y) + "dB (" + EngFormat(2, std::pow(10.0, y / 10)) +
           "), GT-GTo=" + FixedFormat(3, y - 20 * Log10(v / vt)) + "dB";
  }
  return head + "Vu=" + FixedFormat(3, y) + "dB (" + EngFormat(2, std::pow(10.0, y / 20)) +
         "), Vu-Vuo=" + FixedFormat(3, y - 20 * Log10(v)) + "dB";
}

std::string PhaseReadout(double f, double phi) {
  return "Position : f=" + EngFormat(2, f) + "Hz, phi=" + FieldFormat(7, 2, phi) + "\xC2\xB0";
}

}  // namespace engine
