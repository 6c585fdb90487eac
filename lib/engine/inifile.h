// Windows-style ini text: the programs' remembered inputs ("Variablen") and
// the circuit files share this format with files written by other tools, so
// the text on disk stays byte-compatible with the classic profile API:
// code page 1252, CR LF line ends, "key=value" with the value kept exactly as
// given (leading blanks included). In memory everything is UTF-8.
//
// Reading is tolerant (UTF-8 or cp1252, LF or CR LF, a UTF-8 byte order mark);
// sections and keys are found without regard to ASCII case, and lines this
// codec does not touch (comments, blank lines, other keys) are written back
// unchanged and in their order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"

namespace engine {

class IniFile {
 public:
  // Never fails: lines that are neither a section nor a key are kept verbatim.
  static IniFile Parse(std::string_view bytes);
  // cp1252 bytes, every line ended by CR LF.
  std::string Serialize() const;

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Like the profile API: the value with blanks around it trimmed, or the
  // default when the section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // Replaces the value in place, or appends the key to its section (the
  // section is appended to the file when missing). The value is stored as is.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool EraseKey(std::string_view section, std::string_view key);
  bool EraseSection(std::string_view section);

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Line {
    std::string text;  // the whole line for comments and blank lines
    std::string key;   // empty for a line that is not "key=value"
    std::string value;
    bool isKey = false;
  };
  struct Section {
    std::string name;  // empty name and no header line for the lines before the first section
    bool hasHeader = false;
    std::vector<Line> lines;
  };
  Section* Find(std::string_view name);
  const Section* Find(std::string_view name) const;

  std::vector<Section> sections_;
};

// No such file is no failure (a program's first start): an empty ini with
// status.noFile set. A file that is there but cannot be read gives an empty
// ini and the failure.
Read<IniFile> LoadIniFile(const std::string& path);

// Writes to a temporary file beside the target and renames it over the
// target, so a failed write (full disk, no permission) leaves the old file
// as it was. Creates the folder when missing. On failure the status names
// the file and the reason.
Status SaveIniFile(const IniFile& ini, const std::string& path);

// Folder of the programs' ini files: $XDG_CONFIG_HOME/velmor, else
// ~/.config/velmor. Not created here; SaveIniFile creates it on first write.
std::string ConfigDirectory();
std::string ConfigFilePath(std::string_view fileName);

// Shortest decimal text that reads back as exactly the same double.
std::string RoundTripText(double value);

// How the programs keep numbers in their ini files: a blank and the
// round-trip text, so a restart gives back exactly the values left.
std::string IniNumberText(double value);
// A number read from an ini value; nothing when the text does not begin like
// a number (EngParse would read "abc" as 0 atto) or is not finite, so the
// caller keeps its current value.
std::optional<double> IniNumber(std::string_view text);

}  // namespace engine
