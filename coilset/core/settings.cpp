#include "coilset/core/settings.h"

#include <array>

namespace coilset {

namespace {

// In the order the file is written.
constexpr IniKey kKeys[] = {
    {"U1", Input::U1},   {"I1", Input::I1},   {"R1", Input::R1},   {"w1", Input::N1},    {"w2", Input::N2},
    {"L1", Input::L1},   {"L2", Input::L2},   {"L11", Input::L11}, {"L22", Input::L22},  {"L33", Input::L33},
    {"L44", Input::L44}, {"k12", Input::K12}, {"k13", Input::K13}, {"k14", Input::K14},  {"k23", Input::K23},
    {"k24", Input::K24}, {"k34", Input::K34}, {"k", Input::K},     {"k125", Input::K12c}, {"kAB", Input::KABc},
    {"LA", Input::LAc},  {"LB", Input::LBc},  {"Sweep", std::nullopt},
};

}  // namespace

std::span<const IniKey> IniKeys() { return kKeys; }

}  // namespace coilset
