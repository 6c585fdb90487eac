/*
 * Computes the three pages of the decibel calculator and turns the results into the texts the
 * window shows. recalculate runs every page each time. Pages 1 and 2 get the trigger only if it is
 * one of theirs and Refresh otherwise, and page 3 always derives everything from r1 and d. The
 * page helpers write derived input fields back into State and show-only values into Results.
 * FormatResults then fills only the fields the trigger can have changed, or every field on
 * Refresh, and leaves the field being edited untouched.
 */
#include "decibel.h"

#include <cmath>
#include <limits>

#include "engine/compacttext.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace decicalc {

namespace {

using engine::Log10;
using engine::Power;

constexpr double kSqrt2 = 1.4142135623730951;

// These tests rely on each page's Trigger enumerators lying next to each other in declaration
// order, so an enumerator added between them changes which page it belongs to.
bool IsPage1(Trigger t) { return t >= Trigger::U && t <= Trigger::pr; }
bool IsPage2(Trigger t) { return t >= Trigger::Udc && t <= Trigger::L1; }
bool IsPage3(Trigger t) { return t == Trigger::r1 || t == Trigger::d; }

// A percentage of the labels under the amplifier picture: F(6,2), or
// E-notation where a tiny DC power makes it too long for the label.
std::string PercentText(double percent) {
  std::string text = engine::FieldFormat(6, 2, percent);
  return text.size() <= 9 ? text : engine::ScientificText(2, percent);
}

// dBm refers to 1 mW: 0.02 W gives 10·log10(20) = 13.01 dBm, and WattsOf(13.01) gives 0.02 W back.
double DbmOf(double watts) { return 10 * Log10(1000 * watts); }
double WattsOf(double dbm) { return 0.001 * Power(10, 0.1 * dbm); }

// The switch turns the edited field into U, and every other page-1 value then follows from U
// alone. For example, L = 6 dB with Uref = 1 V and Rref = 50 Ω gives pr = 3.98, P = 0.0796 W and U
// = 1.995 V, while Lu = 120 gives U = 1e-6·10^6 = 1 V.
void CalculatePage1(State& s, Results& r, Trigger trigger) {
  switch (trigger) {
    case Trigger::Up: s.U = s.Up / kSqrt2; break;
    case Trigger::I: s.U = s.I * s.Rref; break;
    case Trigger::L: {
      s.pr = Power(10, 0.1 * s.L);
      const double P = s.Uref * s.Uref / s.Rref * s.pr;
      s.U = std::sqrt(P * s.Rref);
      break;
    }
    case Trigger::Lm: s.U = std::sqrt(WattsOf(s.Lm) * s.Rref); break;
    case Trigger::Lu: s.U = 1e-6 * Power(10, 0.05 * s.Lu); break;
    case Trigger::pr: {
      const double P = s.pr * (s.Uref * s.Uref / s.Rref);
      s.U = std::sqrt(P * s.Rref);
      break;
    }
    default: break;  // U, Uref, Rref and refresh derive everything from U
  }
  r.Pref = s.Uref * s.Uref / s.Rref;
  s.I = s.U / s.Rref;
  r.P = s.U * s.U / s.Rref;
  s.Up = kSqrt2 * s.U;
  r.q = s.U / s.Uref;
  // The level the user has just typed stays as typed.
  if (trigger != Trigger::pr) s.pr = r.q * r.q;
  if (trigger != Trigger::L) s.L = 10 * Log10(s.pr);
  if (trigger != Trigger::Lu) s.Lu = 20 * Log10(1e6 * s.U);
  if (trigger != Trigger::Lm) s.Lm = DbmOf(r.P);
  r.Np = 0.05 * std::log(10.0) * s.L;
}

// Each wattage and its dBm level form a pair: the edited side is kept and the other follows, and
// any other trigger derives both levels from P1 and P2. With the defaults, Pdc = 0.9 W, eta =
// 0.5/0.901 = 55.5 % and pae = 0.499/0.9 = 55.4 %.
void CalculatePage2(State& s, Results& r, Trigger trigger) {
  if (trigger == Trigger::L2) {
    s.P2 = WattsOf(s.L2);
  } else {
    s.L2 = DbmOf(s.P2);
  }
  if (trigger == Trigger::L1) {
    s.P1 = WattsOf(s.L1);
  } else {
    s.L1 = DbmOf(s.P1);
  }
  r.Pdc = s.Udc * s.Idc;
  r.eta = s.P2 / (r.Pdc + s.P1);
  r.pae = (s.P2 - s.P1) / r.Pdc;
}

// The reflection passes the attenuator twice, so r2 = t²·r1. With d = 1 dB and r1 = 0.9, t =
// 0.891, r2 = 0.715, vswr1 = 1.9/0.1 = 19, rl1 = −0.92 dB and loss = 10·log10(0.19) = −7.21 dB.
void CalculatePage3(const State& s, Results& r) {
  r.t = Power(10, -0.05 * s.d);
  r.r2 = r.t * r.t * s.r1;
  r.vswr1 = (1 + s.r1) / (1 - s.r1);
  r.vswr2 = (1 + r.r2) / (1 - r.r2);
  r.rl1 = LevelDb(20, s.r1);
  r.rl2 = LevelDb(20, r.r2);
  r.loss = LevelDb(10, 1 - s.r1 * s.r1);
}

// One blank before every shown number. An infinite level is shown as "∞"
// with its sign, right-aligned in the field's width.
std::string Fixed(int width, int decimals, double x) {
  // With width 7 and a negative sign, pad is 5, so the text is a blank, five spaces and then "-∞",
  // filling the same 7 places a number would.
  if (std::isinf(x)) {
    const std::string sign = x < 0 ? "-" : "";
    const int pad = width - static_cast<int>(sign.size()) - 1;
    return " " + std::string(pad > 0 ? pad : 0, ' ') + sign + "\u221E";
  }
  return " " + engine::FieldFormat(width, decimals, x);
}

std::string Eng(double x) { return " " + engine::EngFormatAligned(7, 3, x); }

// R is the resistance that reflection r means above Zo = 50 Ω, and 2500/R is its mirror below Zo,
// since their product is 50². For r = 0.9, R = 950 Ω and 2500/R = 2.63 Ω.
std::string VswrHint(double r, bool refresh) {
  const double R = 50 * (1 + r) / (1 - r);
  const char* ohm = refresh ? "Ohms" : "Ohm";
  return "Standing wave ratio, now equal to " + engine::EngFormat(1, 2500 / R) + ohm + " to " +
         engine::EngFormat(1, R) + ohm + " (Zo=50" + ohm + ")";
}

}  // namespace

double LevelDb(double factor, double quantity) {
  if (quantity == 0) return -std::numeric_limits<double>::infinity();
  return factor * Log10(quantity);
}

Results recalculate(State& state, Trigger trigger) {
  Results results;
  CalculatePage1(state, results, IsPage1(trigger) ? trigger : Trigger::Refresh);
  CalculatePage2(state, results, IsPage2(trigger) ? trigger : Trigger::Refresh);
  CalculatePage3(state, results);
  return results;
}

// Levels and the page-3 ratios are 7 wide with 3 decimals, and the page-2 dBm levels use 2
// decimals. Efficiencies are stored as fractions and shown times 100, and every other field is in
// engineering notation.
std::string FieldText(Field field, double value) {
  switch (field) {
    case Field::L: case Field::Lm: case Field::Lu: case Field::Np:
    case Field::r1: case Field::d: case Field::Loss: case Field::t:
    case Field::RL1: case Field::RL2: case Field::r2:
      return Fixed(7, 3, value);
    case Field::L2: case Field::L1:
      return Fixed(7, 2, value);
    case Field::Eta: case Field::PAE:
      return Fixed(7, 2, 100 * value);
    default:
      return Eng(value);
  }
}

Texts FormatResults(const State& s, const Results& r, Trigger trigger) {
  Texts out;
  const auto put = [&](Field f, double value) {
    out.fields[static_cast<std::size_t>(f)] = FieldText(f, value);
  };
  const bool refresh = trigger == Trigger::Refresh;

  if (refresh || IsPage1(trigger)) {
    const std::pair<Field, double> page1[] = {
        {Field::U, s.U},   {Field::Up, s.Up}, {Field::I, s.I},   {Field::Uref, s.Uref},
        {Field::Rref, s.Rref}, {Field::L, s.L}, {Field::Lm, s.Lm}, {Field::Lu, s.Lu},
        {Field::pr, s.pr}, {Field::P, r.P},   {Field::Pref, r.Pref}, {Field::Np, r.Np}};
    // Trigger and field enumerators of page 1 share their names and order.
    const int edited = IsPage1(trigger) ? static_cast<int>(trigger) - static_cast<int>(Trigger::U) : -1;
    // edited is the trigger's index in page1; for example, Trigger::Lm − Trigger::U = 6 is the Lm
    // entry. That entry is skipped so the text being typed is not replaced.
    for (int i = 0; i < static_cast<int>(std::size(page1)); ++i) {
      if (i != edited) put(page1[i].first, page1[i].second);
    }
  }

  if (refresh) {
    put(Field::Udc, s.Udc);
    put(Field::Idc, s.Idc);
    put(Field::P1, s.P1);
    put(Field::P2, s.P2);
    put(Field::L1, s.L1);
    put(Field::L2, s.L2);
  }
  if (refresh || IsPage2(trigger)) {
    if (refresh || trigger == Trigger::Udc || trigger == Trigger::Idc) put(Field::Pdc, r.Pdc);
    if (trigger == Trigger::P2) put(Field::L2, s.L2);
    if (trigger == Trigger::L2) put(Field::P2, s.P2);
    if (trigger == Trigger::P1) put(Field::L1, s.L1);
    if (trigger == Trigger::L1) put(Field::P1, s.P1);
    put(Field::Eta, r.eta);
    put(Field::PAE, r.pae);
    // 0.5 dB of loss after the output leaves 10^(−0.05) = 0.8913 of P2.
    const double p2After05dB = std::pow(10.0, -0.05) * s.P2;
    // Both labels show how far PAE falls. With the defaults, 0.5 dB of output loss gives (0.5544 −
    // 0.4941)·100 = 6.03 %, and 0.1 V more supply gives 0.5544 − 0.499/0.93 = 1.79 %.
    out.paeLossDamping =
        PercentText((r.pae - (p2After05dB - s.P1) / r.Pdc) * 100) + "% PAE loss at 0.5dB";
    out.paeLossSupply =
        PercentText((r.pae - (s.P2 - s.P1) / ((s.Udc + 0.1) * s.Idc)) * 100) + "% PAE loss at 0.1V ";
    // Dissipated power is input minus output: 0.9 + 0.001 − 0.5 = 0.401 W with the defaults.
    out.dissipated = "Ptot=" + engine::EngFormat(3, r.Pdc + s.P1 - s.P2) + "W";
  }

  if (refresh || IsPage3(trigger)) {
    if (refresh) {
      put(Field::r1, s.r1);
      put(Field::d, s.d);
    }
    put(Field::Loss, r.loss);
    put(Field::t, r.t);
    put(Field::RL1, r.rl1);
    put(Field::RL2, r.rl2);
    put(Field::r2, r.r2);
    const auto vswr = [&](double v) {
      return refresh ? Fixed(7, 2, v) + ":1" : engine::FieldFormat(6, 2, v) + ":1";
    };
    out.fields[static_cast<std::size_t>(Field::VSWR1)] = vswr(r.vswr1);
    out.fields[static_cast<std::size_t>(Field::VSWR2)] = vswr(r.vswr2);
    out.vswr1Hint = VswrHint(s.r1, refresh);
    out.vswr2Hint = VswrHint(r.r2, refresh);
  }
  return out;
}

}  // namespace decicalc
