// The calculation of the transmission line calculator: the line of the active
// page (a cross-section or the per-length constants), its length kept
// consistent with its propagation time and phase, and every derived quantity.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/complex.h"
#include "lineparm/core/state.h"

namespace lineparm {

struct Results {
  double ZL = 0;         // |characteristic impedance|, ohm
  engine::Complex ZLc;   // characteristic impedance, ohm (real on the geometry page)
  engine::Complex gamma; // propagation constant α + jβ, 1/m (α in nepers)
  double phaseZL = 0;    // angle of ZLc, degrees
  double vph = 0;        // phase velocity, m/s
  double eeff = 1;       // effective dielectric constant
  double shortening = 1; // √eeff
  double lambda = 0;     // wavelength at f, m
  double Lprime = 0;     // H/m
  double Cprime = 0;     // F/m
  double L = 0;          // s·L′, H
  double C = 0;          // s·C′, F
  double XL = 0;         // ω·s·L′, ohm
  double XC = 0;         // 1/(ω·s·C′), ohm
  double NL = 0;         // s/λ
  double electricalLength = 0;  // 360·NL, degrees
  double quarterWaveFrequency = 0;  // where s is a quarter wavelength, Hz
  double attenuationDb = 0;  // of the whole length s
  double skinDepth = 0;      // of copper at f, m
  // The shorted quarter-wave line near resonance as a parallel tank.
  double tankL = 0;       // H
  double tankC = 0;       // F
  bool tankHasQ = false;  // false for a lossless line
  double tankQ = 0;       // β/(2α)
  double gResistance = 0; // 1/G′, ohm
};

// The input fields, in the order of the window. The two geometry fields show
// di/da, D/a or w/h by the selected type.
enum class Input { F, S, Tpd, Phase, Er, TanD, Di, Da, D, A, W, H, Lprime, Cprime, Rprime, Gprime };

// Every text the window shows after a recalculation.
struct Texts {
  std::string ZL, lambda, vph, eeff, shortening;
  std::string Lprime, Cprime, L, C, XL, XC;
  std::string NL, electricalLength, quarterWaveFrequency;
  std::string attenuation, skinDepth, tankL, tankC;
  std::string phaseZL;        // per-length page only
  std::string gResistance;    // "=" and 1/G′, beside the configuration picture
  std::string resonatorHint;  // of the tank picture
  // Inputs the trigger derived, and on a refresh every input of the page,
  // with their new texts.
  std::vector<std::pair<Input, std::string>> writeBack;
};

// Derives the length values the trigger asks for, then every output. Values
// outside their ranges in the record are used at the nearer limit; on the
// geometry page L′ and C′ are overwritten by the cross-section's.
Results recalculate(State& state, Trigger trigger);

Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// The text an input field shows when the program rewrites it.
std::string InputText(const State& state, Input input);

// The two geometry fields of a type.
Input FirstGeometryInput(LineType type);
Input SecondGeometryInput(LineType type);

}  // namespace lineparm
