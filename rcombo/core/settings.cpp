#include "rcombo/core/settings.h"

#include "engine/numeric.h"
#include "engine/inifile.h"
#include "rcombo/core/calculator.h"

namespace rcombo {

namespace {

struct Key {
  std::string_view name;
  std::optional<Input> input;  // none: the sweep factor
  bool element;                // stored as its resistor equivalent
};

// In the order the file is written.
constexpr Key kKeys[] = {
    {"R1", Input::X1, true},    {"R2", Input::X2, true},   {"k", Input::K, false},
    {"Ca", Input::Ca, false},   {"Cb", Input::Cb, false},  {"L", Input::L, false},
    {"Zo", Input::Zo, false},   {"Z1", Input::Z1, false},  {"Ctp", Input::Ctp, false},
    {"Ltp", Input::Ltp, false}, {"Rtp", Input::Rtp, false}, {"ftp", Input::Ftp, false},
    {"Qtp", Input::Qtp, false}, {"S1", Input::S1, true},   {"S2", Input::S2, true},
    {"S3", Input::S3, true},    {"Sweep", std::nullopt, false},
};

// The sweep factor is kept where spin steps stay sensible.
constexpr double kSweepLo = 1.0001, kSweepHi = 10;
}  // namespace

std::vector<IniValue> IniValues(const RcomboState& state) {
  std::vector<IniValue> values;
  for (const Key& key : kKeys) {
    double value = key.input ? InputValue(state, *key.input) : state.sweep;
    if (key.element) value = RescaleElement(value, state.type, ElementType::Resistor);
    values.push_back({std::string(key.name), engine::IniNumberText(value)});
  }
  return values;
}

void ReadIni(RcomboState& state, const IniLookup& lookup) {
  for (const Key& key : kKeys) {
    const std::optional<std::string> text = lookup(key.name);
    if (!text) continue;
    // An unreadable entry keeps the current value, as in every program.
    const std::optional<double> number = engine::IniNumber(*text);
    if (!number) continue;
    double value = *number;
    if (!key.input) {
      state.sweep = engine::ClampD(value, kSweepLo, kSweepHi);
      continue;
    }
    if (key.element) value = RescaleElement(value, ElementType::Resistor, state.type);
    SetInput(state, *key.input, value);
  }
}

}  // namespace rcombo
