/*
 * Reads and writes the window's settings in one ini section. ReadSettings walks kKeys in order and
 * passes each key through Reader, which clamps a number into its range and records each key whose
 * value it had to replace, once and in first-seen order. Ub and Usat are read just after the v
 * slot because each limits the other. WriteSettings writes the same keys back: doubles as
 * round-trip text, whole numbers as plain digits. RepairNote turns the recorded keys into the
 * message shown for a mended file.
 */
#include "tunenet/core/settings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/numeric.h"
#include "tunenet/core/inputs.h"

namespace tunenet {

namespace {

// Reading and writing both use this one section, so the keys written are the keys read back.
constexpr std::string_view kSection = "Variablen";
// The key of the shared v slot is the one letter ü (0xFC in the file).
constexpr const char* kVKey = "\xC3\xBC";

// One row of the reading table: the ini key, the MatchDesign member it fills, and the range that
// member is clamped to. The pointer to member lets one loop fill every double field.
struct Key {
  const char* key;
  double MatchDesign::*field;
  Range range;
};

// Reading order. Ub and Usat limit each other and are read on their own.
constexpr Key kKeys[] = {
    {"fo", &MatchDesign::fo, kFrequencyRange},   {"Q", &MatchDesign::Q, kQTypedRange},
    {"QB(C)", &MatchDesign::QC, kElementQRange}, {"QB(L)", &MatchDesign::QL, kElementQRange},
    {"k", &MatchDesign::k, kCouplingRange},      {"L", &MatchDesign::effL, kEffLRange},
    {"R", &MatchDesign::effRs, kEffRsRange},     {"C", &MatchDesign::effC, kEffCRange},
    {"R1", &MatchDesign::R1, kResistanceRange},  {"R2", &MatchDesign::R2, kResistanceRange},
    {"er", &MatchDesign::er, kErRange},          {kVKey, &MatchDesign::v, kPadVRange},
    {"P", &MatchDesign::P, kPowerRange},         {"Ls", &MatchDesign::kombL2, kKombLRange},
    {"Lp", &MatchDesign::kombL1, kKombLRange},   {"Cs", &MatchDesign::kombC, kKombCRange},
    {"L(BP)", &MatchDesign::bpL, kBandPassLRange}, {"Ripple(BP)", &MatchDesign::ripple, kRippleRange},
};

// Wraps the file and the caller's list of mended keys. It holds both by reference, so both must
// outlive it; ReadSettings keeps all three on its own stack.
class Reader {
 public:
  Reader(const engine::IniFile& ini, std::vector<std::string>& repaired) : ini_(ini), repaired_(repaired) {}

  // The value into its range; a text that is no number keeps the current one.
  void Number(const char* key, double& value, Range range) {
    // A key the file lacks returns here without a mark, so the value keeps what it had.
    const std::optional<std::string> text = ini_.Value(kSection, key);
    if (!text) return;
    const std::optional<double> number = engine::IniNumber(*text);
    // A text that is not a number leaves the value untouched but still records the key.
    if (!number) return Repaired(key);
    value = engine::Clamp(*number, range);
    // The clamp changes only a value outside the range: a number above range.hi is stored as hi
    // and recorded; one inside is stored as read and not recorded.
    if (value != *number) Repaired(key);
  }

  // A whole number in [lo, hi]; a fraction is rounded and counts as mended.
  void Whole(const char* key, int& value, int lo, int hi) {
    // The int goes through a double so that Number's lookup, clamp and marking serve whole numbers
    // too. A missing key leaves x a whole number, so nothing is marked. A text of 3.6, if it lies
    // within [lo, hi], becomes 4 and is recorded.
    double x = value;
    Number(key, x, {static_cast<double>(lo), static_cast<double>(hi)});
    const double rounded = std::round(x);
    if (rounded != x) Repaired(key);
    value = static_cast<int>(rounded);
  }

  void Mark(const char* key) { Repaired(key); }

 private:
  // The linear search keeps each key once. For example, Ub clamped first by its own Number and
  // then by the Usat limit appears a single time.
  void Repaired(const char* key) {
    std::string name = key;
    for (const std::string& k : repaired_)
      if (k == name) return;
    repaired_.push_back(std::move(name));
  }

  const engine::IniFile& ini_;
  std::vector<std::string>& repaired_;
};

}  // namespace

// The sweep factor 1.025 is the same one the window binds as its default.
WindowSettings StartSettings() {
  WindowSettings s;
  s.design = StartValues();
  s.sweep = 1.025;
  return s;
}

std::vector<std::string> ReadSettings(const engine::IniFile& ini, WindowSettings& s) {
  std::vector<std::string> repaired;
  Reader read(ini, repaired);
  MatchDesign& d = s.design;
  // The mended keys come back in this table's order, because each Number call marks as it goes.
  for (const Key& k : kKeys) {
    read.Number(k.key, d.*k.field, k.range);
    // Ub and Usat are read at the v slot's place in the order, and only once, since exactly one
    // table row points at v.
    if (k.field == &MatchDesign::v) {
      // The supply first, then the saturation voltage below 0.9 of it.
      read.Number("Ub", d.Ub, {0.01, 1e6});
      // Usat's limit comes from the Ub just read: Ub = 10 allows Usat in [0, 9].
      read.Number("Usat", d.Usat, {0, std::max(0.0, 0.9 * d.Ub)});
      const double ub = d.Ub;
      // Ub is then raised to at least 1.1·Usat + 0.01. With Ub = 0.5 and Usat = 0.45 the floor is
      // 0.505, so Ub becomes 0.505 and is recorded. With Ub = 10 and Usat = 9 the floor is 9.91
      // and Ub stays.
      d.Ub = engine::Clamp(d.Ub, {1.1 * d.Usat + 0.01, 1e6});
      if (d.Ub != ub) read.Mark("Ub");
    }
  }
  read.Whole("N(BP)", d.bpN, kMinResonators, kMaxResonators);
  read.Number("Sweep", s.sweep, kSweepRange);
  int topology = static_cast<int>(d.topology);
  // Typ is clamped to 1..kTopologyCount before the cast, so the enum holds one of the pages'
  // values.
  read.Whole("Typ", topology, 1, kTopologyCount);
  d.topology = static_cast<MatchTopology>(topology);
  // Q was read against the general range before the page was known. The narrower class-E range is
  // applied once Typ is read, and this change is not reported as a repair.
  if (d.topology == MatchTopology::ClassE) d.Q = engine::Clamp(d.Q, kQClassERange);
  return repaired;
}

void WriteSettings(engine::IniFile& ini, const WindowSettings& s) {
  const MatchDesign& d = s.design;
  auto number = [&ini](const char* key, double value) {
    ini.WriteString(kSection, key, engine::IniNumberText(value));
  };
  // Whole numbers skip IniNumberText and are written as a space followed by their decimal digits.
  auto whole = [&ini](const char* key, int value) { ini.WriteString(kSection, key, " " + std::to_string(value)); };
  number("Q", d.Q);
  number("QB(C)", d.QC);
  number("QB(L)", d.QL);
  number("fo", d.fo);
  number("k", d.k);
  number("er", d.er);
  number(kVKey, d.v);
  number("R1", d.R1);
  number("R2", d.R2);
  number("P", d.P);
  number("Ub", d.Ub);
  number("Usat", d.Usat);
  number("L", d.effL);
  number("C", d.effC);
  number("R", d.effRs);
  number("Ls", d.kombL2);
  number("Cs", d.kombC);
  number("Lp", d.kombL1);
  number("L(BP)", d.bpL);
  whole("N(BP)", d.bpN);
  number("Ripple(BP)", d.ripple);
  number("Sweep", s.sweep);
  whole("Typ", static_cast<int>(d.topology));
}

std::string RepairNote(const std::string& file, const std::vector<std::string>& keys) {
  std::string list;
  // Keys are joined with ", ": {"Q", "Ub"} gives "(Q, Ub)". An empty list would give "()", but
  // applySettings only calls this for a non-empty one.
  for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
  return file + ": values outside their ranges or not numbers were replaced (" + list +
         "). The file is mended when the settings are next saved.";
}

}  // namespace tunenet
