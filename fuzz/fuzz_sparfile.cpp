// S-parameter files (".spm", Touchstone ".s2p"): the whole-table reader on
// any bytes, with the number format and multiplier the first byte picks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/complex.h"
#include "engine/sparfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  engine::SparReadSettings settings;
  if (pick & 3) settings.format = static_cast<engine::SparFormat>(pick & 3);
  static constexpr double kMultipliers[] = {1, 1e-9, 1e3, 1e6, 1e9, 1e12};
  if ((pick >> 2) & 7) settings.multiplier = kMultipliers[((pick >> 2) & 7) % 6];

  const engine::Read<engine::SparData> result = engine::ParseTwoPortTable("fuzz.s2p", bytes, settings);
  if (result.ok() != result.status.message.empty()) std::abort();  // a failure says why, a success says nothing
  const engine::SparTable& table = result.value.table;
  if (!result.ok() && !table.empty()) std::abort();  // a failed read gives no points
  double previous = 0;
  for (const engine::SparPoint& p : table) {
    // Every point read is a finite, positive, rising frequency with finite S.
    if (!std::isfinite(p.f) || !(p.f > previous)) std::abort();
    previous = p.f;
    for (const engine::Complex& s : {p.s.S11, p.s.S21, p.s.S12, p.s.S22}) {
      if (!std::isfinite(engine::CRe(s)) || !std::isfinite(engine::CIm(s))) std::abort();
    }
  }
  return 0;
}
