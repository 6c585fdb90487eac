/*
 * Keeps ini text as a list of sections, each a list of lines, so lines that are not keys survive a
 * parse and serialise round trip in their order. Parse splits the decoded text at '\n' into
 * headers, key lines and verbatim lines. Lookups and edits match section and key names by ASCII
 * case folding and change only key lines or whole sections. The free functions load and save the
 * file, locate the config folder and convert numbers to and from ini text.
 */
#include "engine/inifile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/atomicfile.h"
#include "engine/codepage.h"
#include "engine/textfile.h"
#include "engine/valuetext.h"

namespace engine {

namespace {

// ASCII-only case folding, as the profile API compares keys.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
  const std::string text = NormaliseLineEnds(DecodeTextBytes(bytes));

  IniFile ini;
  // This headerless first section takes the lines before any "[...]". Find skips it, so no name
  // reaches it.
  ini.sections_.push_back(Section{});
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A text that ends in '\n' leaves rest empty, so no extra blank line appears at the end.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
      Section section;
      // The name is what lies between '[' and the first ']', trimmed. Anything after the ']' is
      // dropped, so "[ Werte ] ; x" is written back as "[Werte]".
      section.name = std::string(Trim(trimmed.substr(1, trimmed.find(']') - 1)));
      section.hasHeader = true;
      ini.sections_.push_back(std::move(section));
      continue;
    }
    Line entry;
    entry.text = std::string(line);
    const auto eq = line.find('=');
    // A line is a key only when a non-blank name comes before the first '=' and its first
    // non-blank character is not ';'. "=5" and "; a=b" stay verbatim. The value is everything
    // after that '=', untrimmed.
    if (eq != std::string_view::npos && !trimmed.starts_with(';') && !Trim(line.substr(0, eq)).empty()) {
      entry.isKey = true;
      entry.key = std::string(Trim(line.substr(0, eq)));
      entry.value = std::string(line.substr(eq + 1));
    }
    ini.sections_.back().lines.push_back(std::move(entry));
  }
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    if (section.hasHeader) out += "[" + section.name + "]\r\n";
    for (const Line& line : section.lines) {
      // Key lines are rebuilt from key and value, so "a = 1" is written back as "a= 1".
      out += line.isKey ? line.key + "=" + line.value : line.text;
      out += "\r\n";
    }
  }
  return Utf8ToCp1252(out);
}

IniFile::Section* IniFile::Find(std::string_view name) {
  for (Section& s : sections_) {
    // With two headers of the same name only the first is found, though both are serialised.
    if (s.hasHeader && SameName(s.name, name)) return &s;
  }
  return nullptr;
}

const IniFile::Section* IniFile::Find(std::string_view name) const {
  return const_cast<IniFile*>(this)->Find(name);
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  if (const Section* s = Find(section)) {
    for (const Line& line : s->lines) {
      if (line.isKey && SameName(line.key, key)) return line.value;
    }
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const auto value = Value(section, key);
  return value ? std::string(Trim(*value)) : std::string(defaultValue);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = Find(section);
  if (!s) {
    Section added;
    added.name = std::string(section);
    added.hasHeader = true;
    sections_.push_back(std::move(added));
    s = &sections_.back();
  }
  for (Line& line : s->lines) {
    if (line.isKey && SameName(line.key, key)) {
      line.value = std::string(value);
      return;
    }
  }
  // After the last key, so blank lines that separate sections stay at the end.
  std::size_t at = 0;
  // Lines "a=1", "; c", "b=2" and a blank give at = 3, so the new key lands before the blank. A
  // section without keys gets it at position 0.
  for (std::size_t i = 0; i < s->lines.size(); ++i) {
    if (s->lines[i].isKey) at = i + 1;
  }
  Line line;
  line.isKey = true;
  line.key = std::string(key);
  line.value = std::string(value);
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool IniFile::EraseKey(std::string_view section, std::string_view key) {
  if (Section* s = Find(section)) {
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
      if (it->isKey && SameName(it->key, key)) {
        // Only the first matching line is erased. The return comes before the erased iterator
        // would be advanced.
        s->lines.erase(it);
        return true;
      }
    }
  }
  return false;
}

bool IniFile::EraseSection(std::string_view section) {
  for (auto it = sections_.begin(); it != sections_.end(); ++it) {
    if (it->hasHeader && SameName(it->name, section)) {
      sections_.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) {
    if (s.hasHeader) names.push_back(s.name);
  }
  return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = Find(section)) {
    for (const Line& line : s->lines) {
      if (line.isKey) keys.push_back(line.key);
    }
  }
  return keys;
}

Read<IniFile> LoadIniFile(const std::string& path) {
  Read<IniFile> result;
  const Read<std::string> read = ReadRegularFile(path);
  if (read.status.noFile) {
    result.status.noFile = true;
    result.status.file = path;
  } else if (!read.ok()) {
    result.status = read.status;
  } else {
    result.value = IniFile::Parse(read.value);
    result.status.file = path;
  }
  return result;
}

Status SaveIniFile(const IniFile& ini, const std::string& path) {
  return ReplaceFileContents(path, ini.Serialize());
}

std::string ConfigDirectory() {
  std::string base;
  // XDG_CONFIG_HOME counts only as an absolute path. With neither variable usable, the folder is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0]) {
    base = std::string(home) + "/.config";
  } else {
    base = ".config";
  }
  return base + "/velmor";
}

std::string ConfigFilePath(std::string_view fileName) {
  return ConfigDirectory() + "/" + std::string(fileName);
}

std::string RoundTripText(double value) {
  std::array<char, 64> buffer{};
  // std::to_chars without a format gives the shortest round-trip form, so 0.1 becomes "0.1".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string IniNumberText(double value) { return " " + RoundTripText(value); }

std::optional<double> IniNumber(std::string_view text) {
  // The start is checked first: blanks, an optional sign, an optional '.' or ',', then a digit. So
  // " -1.5", ".5" and ",5" pass, while "abc", "-" and an empty text give nothing.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  // The whole text, leading blanks included, goes to EngParseChecked.
  const CheckedValue parsed = EngParseChecked(text);
  if (parsed.error || !std::isfinite(parsed.value)) return std::nullopt;
  return parsed.value;
}

}  // namespace engine
