// Harmonics and second- and third-order intermodulation products of up to
// five signals of equal level, from the stage's intercept points:
// P(n) = n·Pin − (n − 1)·IPn for the products of order n.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "radiolink/core/inputs.h"
#include "radiolink/core/plot.h"
#include "radiolink/core/state.h"

namespace radiolink::intermod {

// In the order they are listed and drawn.
enum class Block : std::uint8_t {
  Fundamental,
  SecondHarmonic,
  Difference,
  Sum,
  ThirdHarmonic,
  TwoFiMinusFj,
  TwoFjMinusFi,
  TwoFjPlusFi,
  TwoFiPlusFj,
};

Rgb BlockColour(Block block);

struct ActiveSignal {
  std::string name;  // the first twelve characters
  double f = 0;      // Hz
};

struct SignalCheck {
  bool error = false;  // an active row without a name or frequency
  std::vector<ActiveSignal> active;
  std::string status;  // the status label
};

SignalCheck CheckSignals(const std::array<Signal, kSignalCount>& table);

// The row's "Aktiv" cell toggled (the table's click); no recalculation.
void ToggleSignal(State& state, int row);

struct Product {
  Block block = Block::Fundamental;
  std::string name;
  double f = 0;      // Hz
  double level = 0;  // dBm
};

struct Results {
  SignalCheck check;
  bool computed = false;  // false: no active signal or an error; grid and graph stay
  std::vector<Product> products;
  Plot plot;  // one bar series per non-empty block, in block order
};

struct GridRow {
  std::string name, f, level, dBc;
};

struct Texts {
  EditTexts inputs;  // the refresh rewrites Ampl, IP2, IP3 and IP5
  std::string status;
  bool replaceGrid = false;  // the grid is emptied and refilled with rows
  std::vector<GridRow> rows;
};

Results recalculate(State& state, Trigger trigger);
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// An axis limit typed into the axis dialog at that end: limited to 0 … 1e11
// (x) or −120 … 120 (y), kept, and the autoscale turned off. The window then
// runs the refresh.
enum class AxisEnd : std::uint8_t { XMax, XMin, YMin, YMax };
void SetAxisLimit(State& state, AxisEnd end, double value);

// The coordinate label for the pointer at (x, y).
std::string Readout(double x, double y);

}  // namespace radiolink::intermod
