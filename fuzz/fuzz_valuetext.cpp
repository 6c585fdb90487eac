// Engineering value text: whatever is typed into a field or stands in a
// file is parsed, and every value it gives is formatted again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/inifile.h"
#include "engine/sparfiletoken.h"
#include "engine/valuetext.h"

namespace {

void FormatEveryWay(double x) {
  engine::EngFormat(2, x);
  engine::EngFormatAligned(6, 2, x);
  engine::EngFormatAligned(7, 3, x);
  engine::EngFormatArea(6, 2, x);
  engine::ExpFormat(3, x);
  engine::ExpFormatAligned(9, 3, x);
  engine::SpiceFormat(x);
  engine::FixedFormat(2, x);
  engine::FieldFormat(6, 2, x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::CheckedValue checked = engine::EngParseChecked(text);
  // A rejected text reads 0; an overflowing one saturates at the largest double.
  if (checked.error && checked.value != 0 && std::fabs(checked.value) != std::numeric_limits<double>::max())
    std::abort();
  FormatEveryWay(checked.value);
  FormatEveryWay(engine::EngParse(text));
  double plain = 0;
  if (engine::ParsePlainNumber(text, plain)) {
    if (!std::isfinite(plain)) std::abort();
    FormatEveryWay(plain);
  }
  if (const auto number = engine::IniNumber(text)) {
    if (!std::isfinite(*number)) std::abort();
    // The ini text of a number reads back as exactly that number.
    const auto again = engine::IniNumber(engine::IniNumberText(*number));
    if (!again || *again != *number) std::abort();
  }
  engine::TokenForMessage(text);
  return 0;
}
