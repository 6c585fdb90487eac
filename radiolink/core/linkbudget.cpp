/*
 * Solves the free-space link on the shared State. recalculate takes the value its trigger names as
 * given, derives the others forward through PathGain or backward through its inverse, then
 * computes every output. FormatResults, called with the same trigger, rewrites just the inputs
 * that trigger derived.
 */
#include "radiolink/core/linkbudget.h"

#include <cmath>
#include <initializer_list>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace radiolink::link {

namespace {

double DbToPower(double db) { return std::pow(10.0, db / 10); }
// Converts watts to dBm through milliwatts: 1 W is 1000 mW, which gives 30 dBm.
double Dbm(double watts) { return 10 * engine::Log10(1000 * watts); }

// λ/(4πr) from c/f: at f = 100 MHz (λ ≈ 3 m) and r = 1000 m it is about 2.39e-4, whose square is a
// loss of about 72.4 dB. A frequency of zero or less yields 0.
double FreeSpaceFactor(const State& st) { return st.f > 0 ? kLightSpeed / st.f / (4 * engine::kPi * st.r) : 0; }

void Forward(State& st) { st.Prx = st.Ptx * PathGain(st); }
void Backward(State& st) { st.Ptx = st.Prx / PathGain(st); }

EditTexts Edits(const State& st, std::initializer_list<std::string_view> stems) {
  EditTexts edits;
  for (std::string_view stem : stems) edits.push_back({stem, InputText(st, stem)});
  return edits;
}

std::string Blank(std::string text) { return " " + text; }

}  // namespace

// The +30 turns dBW into dBm: with B = 100 kHz, NF = 4 and SNRmin = 15, −203.83 + 50 + 30 + 4 + 15
// gives about −104.8 dBm.
double Sensitivity(double B, double NF, double SNRmin) {
  return 10 * engine::Log10(kNoiseDensity300K * B) + NF + SNRmin + 30;
}

std::string NoiseReference() {
  return "noise k·T at " + engine::FixedFormat(0, kNoiseReferenceKelvin) + " K: " +
         engine::FixedFormat(2, 10 * std::log10(1000 * kNoiseDensity300K)) + " dBm/Hz";
}

double PathGain(const State& st) {
  const double dipole = st.gainMode == GainMode::Dipole ? kDipoleGainFactor : 1;
  const double gtx = DbToPower(st.Gtx) * dipole;
  const double grx = DbToPower(st.Grx) * dipole;
  const double a = FreeSpaceFactor(st);
  // With the defaults (0 dB gains, no loss, 100 MHz, 1 km) this is about 5.7e-8, so 1 W arrives as
  // about −42.4 dBm.
  return gtx * grx / DbToPower(st.D) * a * a;
}

Results recalculate(State& st, Trigger trigger) {
  switch (trigger) {
    case Trigger::Ptx:
    case Trigger::Refresh:
      st.LTX = Dbm(st.Ptx);
      Forward(st);
      st.LRX = Dbm(st.Prx);
      break;
    case Trigger::Prx:
      Backward(st);
      st.LTX = Dbm(st.Ptx);
      st.LRX = Dbm(st.Prx);
      break;
    case Trigger::LTX:
      // Turns dBm back into watts: 30 dBm gives 0.001 · 1000 = 1 W.
      st.Ptx = 0.001 * DbToPower(st.LTX);
      Forward(st);
      st.LRX = Dbm(st.Prx);
      break;
    case Trigger::LRX:
      st.Prx = 0.001 * DbToPower(st.LRX);
      Backward(st);
      st.LTX = Dbm(st.Ptx);
      break;
    case Trigger::Path:
      Forward(st);
      st.LRX = Dbm(st.Prx);
      break;
    default:  // Rref, B, NF, SNRmin: only the outputs below
      break;
  }
  Results r;
  r.sensitivity = Sensitivity(st.B, st.NF, st.SNRmin);
  r.margin = st.LRX - r.sensitivity;
  r.V = std::sqrt(st.Prx * st.Rref);
  r.Lu = 20 * engine::Log10(1e6 * r.V);
  r.tpd = st.r * engine::kInverseLightSpeedSixDigits;
  const double a = FreeSpaceFactor(st);
  r.loss = -10 * engine::Log10(a * a);
  r.lambda = kLightSpeed / st.f;
  return r;
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  switch (trigger) {
    case Trigger::Refresh:
      t.inputs = Edits(st, {"f", "D", "r", "Gtx", "Grx", "Prx", "Ptx", "Rref", "LRX", "LTX", "B", "SNR", "NF"});
      break;
    // Each case rewrites only the values its trigger derived and leaves the edited field alone, so
    // text being typed is not replaced.
    case Trigger::Ptx: t.inputs = Edits(st, {"Prx", "LRX", "LTX"}); break;
    case Trigger::Prx: t.inputs = Edits(st, {"Ptx", "LRX", "LTX"}); break;
    case Trigger::LTX: t.inputs = Edits(st, {"Prx", "Ptx", "LRX"}); break;
    case Trigger::LRX: t.inputs = Edits(st, {"Ptx", "Prx", "LTX"}); break;
    case Trigger::Path: t.inputs = Edits(st, {"Prx", "LRX"}); break;
    default: break;
  }
  t.sensitivity = Blank(engine::FieldFormat(7, 2, r.sensitivity));
  t.margin = Blank(engine::FieldFormat(6, 2, r.margin));
  t.Lu = Blank(engine::FieldFormat(7, 2, r.Lu));
  t.V = Blank(engine::EngFormatAligned(6, 2, r.V));
  t.tpd = Blank(engine::EngFormatAligned(6, 2, r.tpd));
  t.loss = Blank(engine::FieldFormat(7, 2, r.loss));
  t.lambda = Blank(engine::EngFormatAligned(6, 2, r.lambda));
  t.sensitivityHint = NoiseReference();
  return t;
}

}  // namespace radiolink::link
