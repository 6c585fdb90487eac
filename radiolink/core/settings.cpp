/*
 * Maps State to the ini section. The generic row readers and writers handle every registered
 * input, while the five signal rows are added by hand as numbered f and Name keys.
 */
#include "radiolink/core/settings.h"

#include <string>

#include "engine/valuetext.h"
#include "radiolink/core/inputs.h"

namespace radiolink {

namespace {

// Keys are one-based: row 0 becomes "f1" and row 4 becomes "Name5".
std::string Numbered(std::string_view key, int row) { return std::string(key) + std::to_string(row + 1); }

}  // namespace

void ReadSettings(State& st, const engine::IniFile& ini) {
  engine::ReadIniRows(Inputs(), st, [&ini](std::string_view key) { return ini.Value(kIniSection, key); });
  for (int i = 0; i < kSignalCount; ++i) {
    Signal& s = st.signalTable[static_cast<std::size_t>(i)];
    if (const auto f = ini.Value(kIniSection, Numbered("f", i))) {
      const engine::CheckedValue v = engine::EngParseChecked(*f);
      // A frequency text is kept only when it parses without error and is not all blanks;
      // otherwise the row keeps its default. The raw text is stored, not the parsed number.
      if (!v.error && f->find_first_not_of(' ') != std::string::npos) s.frequency = *f;
    }
    if (const auto name = ini.Value(kIniSection, Numbered("Name", i))) s.name = *name;
  }
}

void WriteSettings(const State& st, engine::IniFile& ini) {
  engine::WriteIniRows(Inputs(), st, [&](std::string_view key, const std::string& text) {
    // The signal table stands between the blocking values and the sweep factor.
    if (key == "Sweep")
      for (int i = 0; i < kSignalCount; ++i) {
        const Signal& s = st.signalTable[static_cast<std::size_t>(i)];
        ini.WriteString(kIniSection, Numbered("f", i), s.frequency);
        ini.WriteString(kIniSection, Numbered("Name", i), s.name);
      }
    ini.WriteString(kIniSection, key, text);
  });
}

}  // namespace radiolink
