// Transformation of a termination impedance along a lossless line: input
// impedance, reflections and SWR, generator mismatch, and the line as a
// two-port with its shorted/open input impedances and π equivalent.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/complex.h"
#include "stubline/core/state.h"

namespace stubline {

// A reactance shown as the element that has it at f.
struct Element {
  bool inductive = false;
  double value = 0;  // henry when inductive, farad otherwise
};

struct Results {
  engine::Complex Ze;  // input impedance, ohm
  engine::Complex ra;  // reflection at the termination against Zo
  engine::Complex re;  // reflection at the input against Zo
  double swr = 1;      // from |re|
  engine::Complex rG;  // power-wave reflection between Za and ZG
  double swrG = 1;
  double mismatchLossDb = 0;  // +∞ for total reflection
  double lambda = 0;          // wavelength, m
  double nl = 0;              // s / λ
  double vph = 0;             // m/s
  double phase = 0;           // degrees

  engine::Complex zSeries;  // π equivalent branches at f, ohm
  engine::Complex zShunt;
  Element piSeries;  // at f
  Element piShunt;   // each of the two shunt branches at f
  double piCdc = 0;  // each shunt capacitance of the π at DC, F
  double piLdc = 0;  // series inductance of the π at DC, H

  double zShort = 0;  // |Zin| with the far end shorted, ohm
  Element shortElement;
  double zOpen = 0;  // |Zin| with the far end open, ohm
  Element openElement;
};

// The input fields, in the order of the window.
enum class Input { Zo, Eeff, S, F, Tpd, Za1, Za2 };

struct Hint {
  bool enabled = false;
  std::string text;
};

struct ElementText {
  std::string symbol;  // "L" or "C"
  std::string value;
  std::string unit;    // "H" or "F"
};

// Every text the window shows after a recalculation.
struct Texts {
  std::string ze1, ze2;  // |Ze| and phase, or real and imaginary part
  std::string ra1, ra2;
  std::string re1, re2;
  Hint ra1Hint, re1Hint;  // return loss on the magnitude fields
  std::string lambda;
  std::string mismatchLoss;
  std::string swr;
  std::string swrHint;  // on the SWR caption
  std::string swrG;
  std::string nl;
  std::string phase;
  std::string vph;
  std::string piLabel;  // "at 100.00MHz :"
  ElementText piSeries, piShunt;
  std::string piCdc, piLdc;
  std::string zShort;
  ElementText shortElement;
  std::string zOpen;
  ElementText openElement;
  // Inputs the trigger derived or normalised, with their new texts.
  std::vector<std::pair<Input, std::string>> writeBack;
};

// Derives the length values the trigger asks for, then every output.
Results recalculate(State& state, Trigger trigger);

// The texts of the results, in the state's display mode.
Texts FormatResults(const State& state, const Results& results, Trigger trigger);

// The text an input field shows for the current state.
std::string InputText(const State& state, Input input);

// Whether the reflections are shown as magnitude and phase.
bool ReflectionsPolar(const State& state);

}  // namespace stubline
