#include "inifile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Code points of the cp1252 bytes 0x80..0x9F; the five undefined bytes map
// to the C1 control of the same value, as Windows' own conversion does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; false for a malformed one.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int extra = 0;
  if (b0 < 0x80) {
    c = b0;
  } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
    c = b0 & 0x1F, extra = 1;
  } else if ((b0 & 0xF0) == 0xE0) {
    c = b0 & 0x0F, extra = 2;
  } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
    c = b0 & 0x07, extra = 3;
  } else {
    return false;
  }
  if (i + extra >= text.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    return false;
  }
  i += extra + 1;
  return true;
}

bool IsValidUtf8WithHighBytes(std::string_view text) {
  bool high = false;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) high = true;
    char32_t c = 0;
    if (!DecodeUtf8(text, i, c)) return false;
  }
  return high;
}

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

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    if (!DecodeUtf8(text, i, c)) {
      out += '?';
      ++i;
      continue;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
      if (kHighControls[k] == c) mapped = static_cast<char>(0x80 + k);
    }
    out += mapped;
  }
  return out;
}

IniFile IniFile::Parse(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::string text =
      IsValidUtf8WithHighBytes(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);

  IniFile ini;
  ini.sections_.push_back(Section{});
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
      Section section;
      section.name = std::string(Trim(trimmed.substr(1, trimmed.find(']') - 1)));
      section.hasHeader = true;
      ini.sections_.push_back(std::move(section));
      continue;
    }
    Line entry;
    entry.text = std::string(line);
    const auto eq = line.find('=');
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
      out += line.isKey ? line.key + "=" + line.value : line.text;
      out += "\r\n";
    }
  }
  return Utf8ToCp1252(out);
}

IniFile::Section* IniFile::Find(std::string_view name) {
  for (Section& s : sections_) {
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

IniLoadResult LoadIniFile(const std::string& path) {
  IniLoadResult result;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;
  result.exists = true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot open " + path;
    return result;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    result.error = "cannot read " + path;
    return result;
  }
  result.ini = IniFile::Parse(bytes);
  return result;
}

std::string SaveIniFile(const IniFile& ini, const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create folder " + target.parent_path().string() + ": " + ec.message();
  }
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return "cannot create a file beside " + path + ": " + std::strerror(errno);

  const std::string bytes = ini.Serialize();
  std::string error;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; an ini file is as readable as any other.
  if (error.empty() && ::fchmod(fd, 0644) != 0) error = "cannot set the mode of " + path;
  if (error.empty() && ::fsync(fd) != 0) error = "cannot write " + path + ": " + std::strerror(errno);
  if (::close(fd) != 0 && error.empty()) error = "cannot write " + path + ": " + std::strerror(errno);
  if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
  }
  if (!error.empty()) ::unlink(temp.c_str());
  return error;
}

std::string ConfigDirectory() {
  std::string base;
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
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace engine
