// Ini text, as the programs keep their inputs in it: parse, write back,
// parse again, and change a key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/codepage.h"
#include "engine/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::IniFile ini = engine::IniFile::Parse(bytes);
  const std::string once = ini.Serialize();
  // What was written reads back to the same text. Not checked for cp1252
  // bytes that also form valid UTF-8 ("Ã©"), or that begin with the bytes of
  // a byte order mark ("ï»¿", "ÿþ", "þÿ"): the tolerant reader takes those as
  // UTF-8 or UTF-16, a known limit of reading several encodings without a
  // marker of their own.
  const bool ascii = std::all_of(once.begin(), once.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const bool ambiguous = once.starts_with("\xEF\xBB\xBF") || once.starts_with("\xFF\xFE") || once.starts_with("\xFE\xFF") || (!ascii && engine::IsValidUtf8(once));
  if (!ambiguous && engine::IniFile::Parse(once).Serialize() != once) std::abort();

  for (const std::string& section : ini.Sections()) {
    for (const std::string& key : ini.Keys(section)) {
      ini.ReadString(section, key, "");
      engine::IniNumber(ini.ReadString(section, key, ""));
    }
  }
  ini.WriteString("Variablen", "Sweep", " 1.05");
  if (ini.Value("Variablen", "Sweep") != std::optional<std::string>(" 1.05")) std::abort();
  ini.EraseKey("Variablen", "Sweep");
  ini.EraseSection("Element1");
  ini.Serialize();
  return 0;
}
