// Decibel calculator: levels of voltages, currents and powers, amplifier
// efficiency, and reflection / VSWR / attenuator relations. Every field of a
// page is both input and output; the trigger names the field the user edited
// and decides which quantities follow from which.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/range.h"

namespace decicalc {

enum class Trigger { Refresh, U, Up, I, Uref, Rref, L, Lm, Lu, pr, Udc, Idc, P2, L2, P1, L1, r1, d };

struct State {
  // Page 1 (SI units; levels in dB, dBm, dBµV, Np)
  double U = 1;        // RMS voltage
  double Up = 1.4142135623730951;  // peak voltage of a sine
  double I = 0.02;     // RMS current U/Rref
  double Uref = 1;     // reference voltage, RMS
  double Rref = 50;    // reference resistance
  double pr = 1;       // power ratio P/Pref
  double L = 0;        // dB
  double Lm = 13.010299956639813;  // dBm
  double Lu = 120;     // dBµV
  // Page 2
  double Udc = 3;
  double Idc = 0.3;
  double P2 = 0.5;     // RF output power, W
  double L2 = 26.989700043360187;  // dBm
  double P1 = 0.001;   // RF input power, W
  double L1 = 0;       // dBm
  // Page 3
  double r1 = 0.9;     // |reflection coefficient| at the load
  double d = 1;        // attenuation of a matched attenuator, dB

  double sweep = 1.05;  // sweep factor of the spin buttons
};

// The values that are only shown. The fields that are input and output at
// once (U, L, L2, ...) stay in the state, where the trigger's chain writes them.
struct Results {
  // Page 1
  double q = 1;        // voltage ratio U/Uref
  double P = 0;        // W
  double Pref = 0;     // W
  double Np = 0;       // neper
  // Page 2
  double Pdc = 0;      // W
  double eta = 0;      // efficiency, fraction (shown in %)
  double pae = 0;      // power-added efficiency, fraction (shown in %)
  // Page 3
  double t = 0;        // |S21| of the attenuator
  double r2 = 0;       // |reflection coefficient| seen through the attenuator
  double vswr1 = 0, vswr2 = 0;
  double rl1 = 0, rl2 = 0;  // return losses, dB; -infinity for r = 0
  double loss = 0;     // mismatch loss due to r1, dB
};

using engine::Range;
inline constexpr Range kRangeU{1e-12, 1e6};
inline constexpr Range kRangeI{1e-18, 1e6};
inline constexpr Range kRangeRref{0.001, 1e12};
inline constexpr Range kRangePr{1e-12, 1e12};
inline constexpr Range kRangeLevel{-180, 180};
inline constexpr Range kRangeLu{-120, 280};
inline constexpr Range kRangeUdc{0.1, 1e6};
inline constexpr Range kRangeIdc{1e-6, 1e6};
inline constexpr Range kRangeP2{1e-12, 1e12};
inline constexpr Range kRangeP1{1e-20, 1e9};
inline constexpr Range kRangeL1{-200, 180};
inline constexpr Range kRangeR1{0, 0.99999};
inline constexpr Range kRangeD{0, 100};
inline constexpr Range kRangeSweep{1.0001, 10};

// Derives the fields the trigger's chain writes, then every shown value.
Results recalculate(State& state, Trigger trigger);

// Every field the window shows, in page order.
enum class Field {
  U, Up, I, Uref, Rref, L, Lm, Lu, pr, P, Pref, Np,
  Udc, Idc, Pdc, P2, L2, P1, L1, Eta, PAE,
  r1, d, Loss, t, VSWR1, RL1, VSWR2, RL2, r2,
  Count
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Count);

// The texts the window writes after a recalculation; a field without text is
// left as it is (the field the user is typing in, and the other pages).
struct Texts {
  std::array<std::optional<std::string>, kFieldCount> fields;
  std::optional<std::string> paeLossDamping;  // first picture label of page 2
  std::optional<std::string> paeLossSupply;   // second picture label
  std::optional<std::string> dissipated;      // "Ptot=..."
  std::optional<std::string> vswr1Hint, vswr2Hint;

  const std::optional<std::string>& operator[](Field f) const {
    return fields[static_cast<std::size_t>(f)];
  }
};

Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// Text written back into a field after a spin step, in that field's format.
std::string FieldText(Field field, double value);

// 20·log10(r) or 10·log10(p) that gives -infinity for a zero quantity
// (shown as "-∞") instead of the guarded logarithm's -1e300 sentinel.
double LevelDb(double factor, double quantity);

}  // namespace decicalc
