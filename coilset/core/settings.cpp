#include "coilset/core/settings.h"

#include <array>

#include "coilset/core/calculator.h"
#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace coilset {

namespace {

enum class Format { Eng62, Field84, Eng73 };

struct Key {
  std::string_view name;
  std::optional<Input> input;  // none: the sweep factor
  Format format;
};

// In the order the file is written.
constexpr Key kKeys[] = {
    {"U1", Input::U1, Format::Eng62},     {"I1", Input::I1, Format::Eng62},    {"R1", Input::R1, Format::Eng62},
    {"w1", Input::N1, Format::Eng62},     {"w2", Input::N2, Format::Eng62},    {"L1", Input::L1, Format::Eng62},
    {"L2", Input::L2, Format::Eng62},     {"L11", Input::L11, Format::Eng62},  {"L22", Input::L22, Format::Eng62},
    {"L33", Input::L33, Format::Eng62},   {"L44", Input::L44, Format::Eng62},  {"k12", Input::K12, Format::Field84},
    {"k13", Input::K13, Format::Field84}, {"k14", Input::K14, Format::Field84}, {"k23", Input::K23, Format::Field84},
    {"k24", Input::K24, Format::Field84}, {"k34", Input::K34, Format::Field84}, {"k", Input::K, Format::Field84},
    {"k125", Input::K12c, Format::Field84}, {"kAB", Input::KABc, Format::Field84}, {"LA", Input::LAc, Format::Eng62},
    {"LB", Input::LBc, Format::Eng62},    {"Sweep", std::nullopt, Format::Eng73},
};

std::string Text(Format format, double value) {
  switch (format) {
    case Format::Eng62: return engine::EngFormatAligned(6, 2, value);
    case Format::Field84: return engine::FieldFormat(8, 4, value);
    case Format::Eng73: return engine::EngFormatAligned(7, 3, value);
  }
  return {};
}

}  // namespace

std::span<const IniKey> IniKeys() {
  static const auto keys = [] {
    std::array<IniKey, std::size(kKeys)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = {kKeys[i].name, kKeys[i].input};
    return list;
  }();
  return keys;
}

std::vector<IniValue> IniValues(const CoilsetState& state) {
  std::vector<IniValue> values;
  for (const Key& key : kKeys) {
    const double value = key.input ? InputValue(state, *key.input) : state.sweep;
    values.push_back({std::string(key.name), Text(key.format, value)});
  }
  return values;
}

void ReadIni(CoilsetState& state, const IniLookup& lookup) {
  for (const Key& key : kKeys) {
    const std::optional<std::string> text = lookup(key.name);
    if (!text) continue;
    const double value = engine::EngParse(*text);
    if (!key.input) {
      state.sweep = engine::ClampD(value, kSweepLo, kSweepHi);
      continue;
    }
    SetInput(state, *key.input, value);
  }
}

}  // namespace coilset
