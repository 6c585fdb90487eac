#include "rcombo/core/settings.h"

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "rcombo/core/calculator.h"

namespace rcombo {

namespace {

struct Key {
  std::string_view name;
  std::optional<Input> input;  // none: the sweep factor
  bool element;                // stored as its resistor equivalent
  int width;                   // of EngFormatAligned
  int decimals;
};

// In the order the file is written.
constexpr Key kKeys[] = {
    {"R1", Input::X1, true, 6, 2},    {"R2", Input::X2, true, 6, 2},   {"k", Input::K, false, 7, 3},
    {"Ca", Input::Ca, false, 6, 2},   {"Cb", Input::Cb, false, 6, 2},  {"L", Input::L, false, 7, 3},
    {"Zo", Input::Zo, false, 6, 2},   {"Z1", Input::Z1, false, 6, 2},  {"Ctp", Input::Ctp, false, 6, 2},
    {"Ltp", Input::Ltp, false, 6, 2}, {"Rtp", Input::Rtp, false, 6, 2}, {"ftp", Input::Ftp, false, 6, 2},
    {"Qtp", Input::Qtp, false, 6, 2}, {"S1", Input::S1, true, 6, 2},   {"S2", Input::S2, true, 6, 2},
    {"S3", Input::S3, true, 6, 2},    {"Sweep", std::nullopt, false, 7, 3},
};

// The sweep factor is kept where spin steps stay sensible.
constexpr double kSweepLo = 1.0001, kSweepHi = 10;
}  // namespace

std::vector<IniValue> IniValues(const RcomboState& state) {
  std::vector<IniValue> values;
  for (const Key& key : kKeys) {
    double value = key.input ? InputValue(state, *key.input) : state.sweep;
    if (key.element) value = RescaleElement(value, state.type, ElementType::Resistor);
    values.push_back({std::string(key.name), engine::EngFormatAligned(key.width, key.decimals, value)});
  }
  return values;
}

void ReadIni(RcomboState& state, const IniLookup& lookup) {
  for (const Key& key : kKeys) {
    const std::optional<std::string> text = lookup(key.name);
    if (!text) continue;
    double value = engine::EngParse(*text);
    if (!key.input) {
      state.sweep = engine::ClampD(value, kSweepLo, kSweepHi);
      continue;
    }
    if (key.element) value = RescaleElement(value, ElementType::Resistor, state.type);
    SetInput(state, *key.input, value);
  }
}

}  // namespace rcombo
