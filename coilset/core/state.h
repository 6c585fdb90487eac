// The working set of the transformer calculator: the inputs of its five
// pages, in SI units, with the built-in values the program starts from.
#pragma once

#include <optional>

namespace coilset {

// Numbering as in the tab set.
enum class Page { Ideal = 1, StrayFlux = 2, FourWindings = 3, AutoTransformer = 4, CenterTap = 5 };

// Which side follows a change of the turns on the ideal-transformer page.
enum class Side { Primary, Secondary };

// Every input edit. L1, L2 and K are shared by the stray-flux and the
// auto-transformer page.
enum class Input {
  U1, U2, N1, N2, I1, I2, R1, R2,              // Ideal Transformer
  L1, L2, K,                                   // with Stray Flux, Auto Transformer
  L11, L22, L33, L44, K12, K13, K14, K23, K24, K34,  // 4 Windings
  LAc, LBc, KABc, K12c,                        // Center Tap
};

// What the user changed. The ideal-transformer page derives according to
// the field changed; the other pages depend on their inputs only, so every
// other input (and a page change) is Other. Refresh derives the secondary
// side of the ideal transformer from the primary side and rewrites every
// input ("OK", "&Calculate", "Take Values", start-up).
enum class Trigger { Refresh, U1, U2, N1, N2, I1, I2, R1, R2, Other };

struct CoilsetState {
  Page page = Page::Ideal;

  // Ideal transformer.
  double u1 = 10;    // volt
  double u2 = 1;     // volt
  double n1 = 100;   // turns
  double n2 = 10;    // turns
  double i1 = 1;     // ampere
  double i2 = 10;    // ampere
  double r1 = 1;     // ohm, input resistance
  double r2 = 0.01;  // ohm, output resistance
  double v = 0.1;    // turns ratio N2/N1
  double p = 10;     // watt, U1·I1
  Side side = Side::Secondary;
  // The input the user changed last; a change of N1 or N2 after another
  // input asks again which side follows.
  std::optional<Input> lastChanged;

  // Two coupled inductances (stray flux and auto transformer), henry.
  double l1 = 1e-6;
  double l2 = 1e-6;
  double k = 0.5;

  // Four windings: inductances in henry, couplings between windings i and j.
  double l11 = 1e-6, l22 = 1e-6, l33 = 1e-6, l44 = 1e-6;
  double k12 = 0.5, k13 = 0.5, k14 = 0.5, k23 = 0.5, k24 = 0.5, k34 = 0.5;

  // Centre tap: whole primary and secondary inductance (henry), their
  // coupling, and the coupling between the two halves of one winding.
  double lac = 1e-6;
  double lbc = 1e-6;
  double kabc = 0.9;
  double k12c = 0.5;

  double sweep = 1.02;  // spin-button factor
};

}  // namespace coilset
