// The working set of the series/parallel calculator: every input of the six
// pages, in SI units, with the built-in values the program starts from.
#pragma once

#include <array>
#include <optional>

#include "engine/eseries.h"

namespace rcombo {

// Numbering as in the program's element-type choice.
enum class ElementType { Resistor = 1, Inductor = 2, Capacitor = 3 };

// Numbering as in the command line ("1" ... "6").
enum class Page { StarDelta = 1, SeriesParallel = 2, Norton = 3, Kuroda = 4, ParallelSeries = 5, Filter = 6 };

// Which element follows when the series or parallel value is typed.
enum class ModifyChoice { Element1, Element2 };

// Every input edit of the six pages.
enum class Input {
  S1, S2, S3, D1, D2, D3,             // Star-Delta
  X1, X2, Xs, Xp, K,                  // Series-Parallel
  Ca, Cb, L,                          // Norton
  Zo, Z1, ZoPrime, Z1Prime,           // Kuroda
  Ctp, Ltp, Rtp, Ftp, Qtp,            // TP-HP-BP-BS
};

// What the user changed: one of the inputs, or everything (the full
// recalculation of the current page: start, page change, "OK", type switch).
enum class Trigger {
  Full,
  S1, S2, S3, D1, D2, D3,
  X1, X2, Xs, Xp, K,
  Ca, Cb, L,
  Zo, Z1, ZoPrime, Z1Prime,
  Ctp, Ltp, Rtp, Ftp, Qtp,
};

constexpr Trigger TriggerOf(Input input) { return static_cast<Trigger>(static_cast<int>(input) + 1); }

inline constexpr int kGridRows = 8;

struct RcomboState {
  ElementType type = ElementType::Resistor;
  Page page = Page::SeriesParallel;

  // Series-Parallel page. Unit by type: ohm, henry or farad. xs and xp are
  // NaN while the combination does not exist (coupled inductors of which one
  // is not positive); their fields are blank then.
  double x1 = 1000;
  double x2 = 1000;
  double xs = 2000;
  double xp = 500;
  double k = 0;  // coupling coefficient of two inductors

  // Star-Delta page, unit by type; delta element i lies opposite star node i.
  double s1 = 1000, s2 = 1000, s3 = 1000;
  double d1 = 3000, d2 = 3000, d3 = 3000;

  // Norton page.
  double ca = 1e-9;       // farad
  double cb = 1e-9;       // farad
  double nortonL = 1e-6;  // henry

  // Kuroda page, ohm.
  double zo = 100, z1 = 100, zoPrime = 50, z1Prime = 50;

  // n x Parallel/Series page, ohm; a zero row is left out of the parallel sum.
  std::array<double, kGridRows> r = {1000, 0, 0, 0, 0, 0, 0, 0};

  // TP-HP-BP-BS page: normalised low-pass prototype values, impedance level
  // (ohm), cut-off or centre frequency (hertz), quality factor.
  double ctp = 2.0236;
  double ltp = 0.9941;
  double rtp = 200;
  double ftp = 4000;
  double qtp = 4.4444;

  engine::ESeries series1 = engine::ESeries::E12;
  engine::ESeries series2 = engine::ESeries::E12;

  ModifyChoice modify = ModifyChoice::Element1;
  // The input the user changed last; typing Xs or Xp after another input
  // asks again which element follows.
  std::optional<Input> lastChanged;

  double sweep = 1.05;  // spin-button factor
};

}  // namespace rcombo
