/*
 * Moves the state to and from an ini file through a flat record of numbers. RecordOf flattens the
 * state into an IniRecord, turning the terminations and the bare device into magnitude and phase.
 * The table from IniNumberKeys (section, key, member pointer, accepted range) drives both the
 * writing loop and the reading loop. ReadSettings starts from the current state's record,
 * overwrites each entry that reads as a number within range, and only then hands the whole record
 * to Apply, which rebuilds every set once.
 */
#include "quadnet/core/settings.h"

#include <cmath>
#include <optional>

#include "quadnet/core/recalculate.h"

namespace quadnet {

namespace {

// Accepted range of the desired gain Gp; an entry outside it is skipped on reading.
constexpr Range kGainRange{1e-12, 1e12};
// Only finite: the marked point may have been stepped round several times.
constexpr Range kAngleRange{-1e6, 1e6};
// A bare device may be unilateral, so a zero magnitude is taken.
constexpr Range kDeviceMagnitudeRange{0, kSMagnitudeRange.hi};

// The names of the two text entries, which are written between the numeric keys rather than
// through the table.
constexpr std::string_view kFileKey = "S-Parameterdatei";
constexpr std::string_view kSeriesKey = "Serien-ESB";

// CToPolar returns the magnitude in a and the phase in b, the same pair that CMakePolar takes back
// in Apply.
IniRecord RecordOf(const State& st) {
  IniRecord r;
  r.f = st.f;
  r.Z0 = st.two.Z0;
  r.Gp = st.two.GainTarget;
  r.zGenMagnitude = engine::CMag(st.two.ZS);
  r.zGenPhase = engine::CToPolar(st.two.ZS).b;
  r.zLoadMagnitude = engine::CMag(st.two.ZL);
  r.zLoadPhase = engine::CToPolar(st.two.ZL).b;
  r.angle1 = st.angle1;
  r.angle2 = st.angle2;
  // The record holds the bare device at Z0, without the area factor, feedback or connection, so a
  // restart shows the bare device.
  const engine::ScatterParams s = BareS(st);
  auto polar = [](engine::Complex z, double& magnitude, double& phase) {
    const engine::Complex p = engine::CToPolar(z);
    magnitude = p.a;
    phase = p.b;
  };
  polar(s.S11, r.s11Magnitude, r.s11Phase);
  polar(s.S21, r.s21Magnitude, r.s21Phase);
  polar(s.S12, r.s12Magnitude, r.s12Phase);
  polar(s.S22, r.s22Magnitude, r.s22Phase);
  const FeedbackElements& e = st.feedback;
  // A chain of assignments joined by the comma operator; each feedback element is copied under its
  // own name.
  r.Rs = e.Rs, r.Cs = e.Cs, r.Ls = e.Ls, r.Rp = e.Rp, r.Cp = e.Cp, r.Lp = e.Lp;
  return r;
}

// The state takes the record; the device is given against the record's Z0.
void Apply(const IniRecord& r, State& st) {
  // Z0 is set before SetBareS because the device S read from the file is taken against the state's
  // Z0.
  st.f = r.f;
  st.two.Z0 = r.Z0;
  st.two.GainTarget = r.Gp;
  st.two.ZS = engine::CMakePolar(r.zGenMagnitude, r.zGenPhase);
  st.two.ZL = engine::CMakePolar(r.zLoadMagnitude, r.zLoadPhase);
  st.angle1 = r.angle1;
  st.angle2 = r.angle2;
  // Positional initialisation: this order (Rs, Ls, Cs, Rp, Lp, Cp), not the record's order, has to
  // follow the members of FeedbackElements.
  st.feedback = {r.Rs, r.Ls, r.Cs, r.Rp, r.Lp, r.Cp};
  // Runs last, once every other field is in place, so the single recalculation sees them all. The
  // ScatterParams are built in the order S11, S12, S21, S22.
  SetBareS(st, {engine::CMakePolar(r.s11Magnitude, r.s11Phase), engine::CMakePolar(r.s12Magnitude, r.s12Phase),
                engine::CMakePolar(r.s21Magnitude, r.s21Phase), engine::CMakePolar(r.s22Magnitude, r.s22Phase)});
}

}  // namespace

// A function-local static, built on the first call. Its order is the writing order.
const std::array<IniNumberKey, 23>& IniNumberKeys() {
  constexpr std::string_view v = kSectionVariables, pv = kSectionVoltageFeedback, sc = kSectionCurrentFeedback;
  static const std::array<IniNumberKey, 23> keys{{
      {v, "f", &IniRecord::f, kFrequencyRange},
      {v, "ZL", &IniRecord::Z0, kZ0Range},
      {v, "Gp", &IniRecord::Gp, kGainRange},
      {v, "|ZGen|", &IniRecord::zGenMagnitude, kTerminationMagnitudeRange},
      {v, "phi(ZGen)", &IniRecord::zGenPhase, kPhaseRange},
      {v, "|ZLast|", &IniRecord::zLoadMagnitude, kTerminationMagnitudeRange},
      {v, "phi(ZLast)", &IniRecord::zLoadPhase, kPhaseRange},
      {v, "rG-Sweep1", &IniRecord::angle1, kAngleRange},
      {v, "rG-Sweep2", &IniRecord::angle2, kAngleRange},
      {v, "|S11|", &IniRecord::s11Magnitude, kDeviceMagnitudeRange},
      {v, "phi(S11)", &IniRecord::s11Phase, kPhaseRange},
      {v, "|S21|", &IniRecord::s21Magnitude, kDeviceMagnitudeRange},
      {v, "phi(S21)", &IniRecord::s21Phase, kPhaseRange},
      {v, "|S12|", &IniRecord::s12Magnitude, kDeviceMagnitudeRange},
      {v, "phi(S12)", &IniRecord::s12Phase, kPhaseRange},
      {v, "|S22|", &IniRecord::s22Magnitude, kDeviceMagnitudeRange},
      {v, "phi(S22)", &IniRecord::s22Phase, kPhaseRange},
      {pv, "Rs", &IniRecord::Rs, kResistorRange},
      {pv, "Cs", &IniRecord::Cs, kCapacitorRange},
      {pv, "Ls", &IniRecord::Ls, kInductorRange},
      {sc, "Rp", &IniRecord::Rp, kResistorRange},
      {sc, "Cp", &IniRecord::Cp, kCapacitorRange},
      {sc, "Lp", &IniRecord::Lp, kInductorRange},
  }};
  return keys;
}

}  // namespace quadnet

namespace quadnet {

void WriteSettings(const State& st, const WindowSettings& w, engine::IniFile& ini) {
  const IniRecord r = RecordOf(st);
  for (const IniNumberKey& k : IniNumberKeys()) {
    ini.WriteString(k.section, k.key, engine::IniNumberText(r.*k.value));
    if (k.key == "phi(S22)") {
      ini.WriteString(kSectionVariables, kFileKey, w.sparFile);
      ini.WriteString(kSectionVariables, kSeriesKey, w.seriesCircuit ? "yes" : "no");
    }
  }
}

// Starting from the current state means a missing key keeps its current value, the S-parameters
// included.
void ReadSettings(const engine::IniFile& ini, State& st, WindowSettings& w) {
  IniRecord r = RecordOf(st);
  for (const IniNumberKey& k : IniNumberKeys()) {
    const std::optional<std::string> text = ini.Value(k.section, k.key);
    if (!text) continue;
    const std::optional<double> number = engine::IniNumber(*text);
    // A bad entry keeps the value the program starts with.
    if (!number || *number < k.range.lo || *number > k.range.hi) continue;
    r.*k.value = *number;
  }
  // Apply is called once after all keys are read, so the record is applied as a whole.
  Apply(r, st);

  // The current name is the default; an empty entry also keeps it.
  const std::string file = ini.ReadString(kSectionVariables, kFileKey, w.sparFile);
  if (!file.empty()) w.sparFile = file;
  // Any text other than exactly "yes" or "no" leaves seriesCircuit unchanged.
  const std::string series = ini.ReadString(kSectionVariables, kSeriesKey, "");
  if (series == "yes") w.seriesCircuit = true;
  else if (series == "no") w.seriesCircuit = false;
}

}  // namespace quadnet
