/*
 * Converts between a ladder with its global settings and ini keys: section Variablen plus one
 * ElementN section per element. PutCircuit and PutElement write the keys, and ReadCircuitKeys and
 * ReadElement read them back through a KeyReader, which keeps the first fault and a list of notes.
 * ReadCircuit, GetCircuit and AppendCircuit read in Refuse mode, where the first bad value fails
 * the whole read and the caller's circuit comes back unchanged. GetLastCircuit reads in Repair
 * mode, where bad values take defaults and only add notes. A per-kind table of numeric keys, each
 * with a default and a text style, drives both reading and writing, and written values read back
 * exactly.
 */
#include "circuit/circuitfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>

#include "circuit/blockfiles.h"
#include "circuit/entryranges.h"
#include "engine/textfile.h"
#include "engine/texthelpers.h"
#include "engine/valuetext.h"

namespace circuit {

namespace {

namespace fs = std::filesystem;
using engine::IniFile;

constexpr const char* kVariablen = "Variablen";
// A NaN default stands for the ladder frequency. ReadElement tests for it with isnan because NaN
// never compares equal.
constexpr double kLadderFrequency = std::numeric_limits<double>::quiet_NaN();  // a line's f default

enum class TextStyle { Value, Ratio };

// One numeric key of an element section, in write order, with its default.
struct ValueKey {
  const char* key;
  double fallback;  // NaN: the ladder frequency just read
  TextStyle style;
  // The field function returns a reference into the element, so one table serves both ReadElement
  // (assigning) and PutElement (reading).
  double& (*field)(LadderElement&);
};

// Each FIELD lambda captures nothing, so it converts to the plain function pointer in ValueKey.
#define FIELD(expr) [](LadderElement& e) -> double& { return e.expr; }

constexpr ValueKey kResistorKeys[] = {{"Lx", 5e-10, TextStyle::Value, FIELD(Lx)},
                                      {"Rx", 50, TextStyle::Value, FIELD(Rx)},
                                      {"Cx", 1e-14, TextStyle::Value, FIELD(Cx)}};
constexpr ValueKey kInductorKeys[] = {{"Lx", 5e-9, TextStyle::Value, FIELD(Lx)},
                                      {"Rx", 0.5, TextStyle::Value, FIELD(Rx)},
                                      {"Cx", 1e-14, TextStyle::Value, FIELD(Cx)}};
constexpr ValueKey kCapacitorKeys[] = {{"Lx", 5e-10, TextStyle::Value, FIELD(Lx)},
                                       {"Rx", 0.5, TextStyle::Value, FIELD(Rx)},
                                       {"Cx", 1e-12, TextStyle::Value, FIELD(Cx)}};
// A line without f takes the frequency passed to ReadElement, through the NaN fallback.
constexpr ValueKey kLineKeys[] = {{"NL", 0.25, TextStyle::Value, FIELD(line.NL)},
                                  {"f", kLadderFrequency, TextStyle::Value, FIELD(line.f)},
                                  {"Zo", 50, TextStyle::Value, FIELD(line.Zo)},
                                  {"Q", 100, TextStyle::Value, FIELD(line.Q)}};
constexpr ValueKey kIdealXformerKeys[] = {{"n1/n2", 1, TextStyle::Ratio, FIELD(v)}};
constexpr ValueKey kRealXformerKeys[] = {{"L1", 1e-6, TextStyle::Value, FIELD(xformer.L1)},
                                         {"L2", 1e-6, TextStyle::Value, FIELD(xformer.L2)},
                                         {"K", 0.99, TextStyle::Ratio, FIELD(xformer.K)},
                                         {"R1", 0.1, TextStyle::Value, FIELD(xformer.R1)}};
// A block has only this one numeric key. Its file name and format code are handled separately in
// ReadElement and PutElement.
constexpr ValueKey kBlockKeys[] = {{"f-Multiplikator", 1, TextStyle::Value, FIELD(block.multiplier)}};
constexpr ValueKey kTransistorKeys[] = {
    {"Gm", 0.05, TextStyle::Value, FIELD(transistor.Gm)},  {"fT", 1e10, TextStyle::Value, FIELD(transistor.fT)},
    {"Cr", 2e-13, TextStyle::Value, FIELD(transistor.Cr)}, {"Cs", 1e-15, TextStyle::Value, FIELD(transistor.Cs)},
    {"Ls", 1e-9, TextStyle::Value, FIELD(transistor.Ls)},  {"Rs", 1, TextStyle::Value, FIELD(transistor.Rs)},
    {"Cp", 1e-15, TextStyle::Value, FIELD(transistor.Cp)}, {"Rp", 0.001, TextStyle::Value, FIELD(transistor.Rp)},
    {"Lp", 1e-9, TextStyle::Value, FIELD(transistor.Lp)},  {"Rb", 1, TextStyle::Value, FIELD(transistor.Rb)},
    {"Re", 0.001, TextStyle::Value, FIELD(transistor.Re)}, {"Rc", 0.001, TextStyle::Value, FIELD(transistor.Rc)},
    {"Lb", 1e-11, TextStyle::Value, FIELD(transistor.Lb)}, {"Lc", 1e-11, TextStyle::Value, FIELD(transistor.Lc)},
    {"Le", 1e-11, TextStyle::Value, FIELD(transistor.Le)}};

#undef FIELD

// A kind outside the switch gives an empty span, so no numeric keys are read or written for it.
std::span<const ValueKey> KeysOf(ElementKind kind) {
  switch (kind) {
    case ElementKind::Resistor: return kResistorKeys;
    case ElementKind::Inductor: return kInductorKeys;
    case ElementKind::Capacitor: return kCapacitorKeys;
    case ElementKind::Line: return kLineKeys;
    case ElementKind::IdealXformer: return kIdealXformerKeys;
    case ElementKind::RealXformer: return kRealXformerKeys;
    case ElementKind::SBlock: return kBlockKeys;
    case ElementKind::Transistor: return kTransistorKeys;
  }
  return {};
}

std::string TypText(const LadderElement& e) {
  switch (e.kind) {
    case ElementKind::Resistor: return "R";
    case ElementKind::Inductor: return "L";
    case ElementKind::Capacitor: return "C";
    // The open flag selects Topen or Tshort, and KindFromTyp reads both back.
    case ElementKind::Line: return e.line.open ? "Topen" : "Tshort";
    case ElementKind::IdealXformer: return "Tr";
    case ElementKind::RealXformer: return "RTr";
    case ElementKind::SBlock: return "Sij";
    case ElementKind::Transistor: return "Transistor";
  }
  return "R";
}

// open is reset first, so only "Topen" sets it, and a plain "T" reads as a short line. Unknown
// text returns false after setting the kind to resistor.
bool KindFromTyp(const std::string& typ, ElementKind& kind, bool& open) {
  open = false;
  if (typ == "R") kind = ElementKind::Resistor;
  else if (typ == "L") kind = ElementKind::Inductor;
  else if (typ == "C") kind = ElementKind::Capacitor;
  else if (typ == "T" || typ == "Tshort" || typ == "Topen") kind = ElementKind::Line, open = typ == "Topen";
  else if (typ == "Tr") kind = ElementKind::IdealXformer;
  else if (typ == "RTr") kind = ElementKind::RealXformer;
  else if (typ == "Sij") kind = ElementKind::SBlock;
  else if (typ == "Transistor") kind = ElementKind::Transistor;
  else {
    kind = ElementKind::Resistor;
    return false;
  }
  return true;
}

std::string ElementSection(int position) { return "Element" + std::to_string(position); }

// A number as the files hold it: digits first (after a sign or a decimal
// separator), SI prefixes and exponents allowed, finite. EngParse alone would
// read "abc" as 0 atto.
bool ParseFileNumber(std::string_view text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // The first character that is not a sign, dot or comma must be a digit at index 0 to 2.
  // Examples: "-.5" passes with its digit at index 2, "+-.5" fails at index 3, and "k5" fails
  // because 'k' is no digit.
  const std::size_t first = text.find_first_not_of("+-.,");
  if (first == std::string_view::npos || first > 2 || text[first] < '0' || text[first] > '9') return false;
  const engine::CheckedValue checked = engine::EngParseChecked(text);
  // A parse error, infinity or NaN rejects the text. value is changed only on success.
  if (checked.error || !std::isfinite(checked.value)) return false;
  value = checked.value;
  return true;
}

// Equality is exact, so a text that rounds the value fails here and sends the writers to their
// exact fallbacks.
bool ReadsBackAs(const std::string& text, double value) {
  double read = 0;
  return ParseFileNumber(text, read) && read == value;
}

std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

const char* PrefixLetter(int scale) {
  static constexpr const char* kLetters[] = {"a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T"};
  // scale is a multiple of 3 from -18 to 12. For example, -12 gives index 2 ("p") and 0 gives
  // index 6 (no prefix).
  return kLetters[(scale + 18) / 3];
}

// The shortest digits that read back exactly, placed around an SI prefix
// like EngFormatAligned places them: decimal shifts only, so nothing is
// rounded on the way.
std::string ExactValueText(double value) {
  char buffer[64];
  // Scientific to_chars without a precision gives the shortest digits that round-trip.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::string sci(buffer, end);
  const std::size_t e = sci.find('e');
  const int exponent = std::stoi(sci.substr(e + 1));
  // The exponent is floored to a multiple of 3. For example, -10 gives -12 and 4 gives 3.
  const int scale = 3 * static_cast<int>(std::floor(exponent / 3.0));
  // Beyond the a to T prefixes, the plain scientific text is used, padded to six characters.
  if (scale < -18 || scale > 12) return PadLeft(sci, 6);

  const bool negative = sci[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') digits += sci[i];
  }
  // Trace for 4.7e-12: the digits are "47", the exponent -12 and the scale -12. With one integer
  // digit, the digits are padded to "470", the text becomes "4.70", and the result is "  4.70p".
  // For 4.712e-12 the result is " 4.712p".
  const std::size_t integerDigits = static_cast<std::size_t>(exponent - scale + 1);  // 1 to 3
  // At least two digits follow the point, which keeps the two-decimal layout.
  if (digits.size() < integerDigits + 2) digits.append(integerDigits + 2 - digits.size(), '0');
  std::string text = (negative ? "-" : "") + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
  return PadLeft(text, 6) + PrefixLetter(scale);
}

std::string ValueText(double value, TextStyle style) {
  return style == TextStyle::Ratio ? CircuitRatioText(value) : CircuitValueText(value);
}

// Trailing slashes are dropped after lexical normalising, so "/a/b/" and "/a/./b" compare equal.
// The disk is never consulted.
std::string Normalised(const std::string& folder) {
  if (folder.empty()) return folder;
  std::string text = fs::path(folder).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The block's file name as the file at blockFolder must hold it to find the
// same table.
std::string BlockNameFor(const SBlockValues& block, const std::string& blockFolder) {
  const std::string name = engine::Unquote(block.fileName);
  // The stored name is written unchanged when the folder or name is empty, the name is absolute or
  // contains a wildcard, or the block's folder equals the target folder. Otherwise the
  // folder-joined path is written, so the table is still found from the new file's folder.
  if (block.folder.empty() || name.empty() || fs::path(name).is_absolute() ||
      name.find_first_of("*?") != std::string::npos || Normalised(block.folder) == Normalised(blockFolder)) {
    return block.fileName;
  }
  return BlockFilePath(block);
}

std::string FolderOf(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(fs::path(path), error);
  // If absolute() fails, the path is used as given, so a relative path yields a relative parent.
  if (error) full = fs::path(path);
  return full.parent_path().string();
}

bool HasSection(const IniFile& ini, std::string_view name) {
  for (const std::string& section : ini.Sections()) {
    // Section names are matched case-insensitively, character by character.
    if (section.size() == name.size() &&
        std::equal(section.begin(), section.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return true;
    }
  }
  return false;
}

// How a value that cannot be used is met: a circuit file the user opens is
// refused with a message (the circuit in memory stays); the program's own
// ini is repaired key by key, so one bad key never costs the whole circuit.
enum class BadValues { Refuse, Repair };

// Reads keys of one file, collecting the first fault and the notes.
class KeyReader {
 public:
  KeyReader(const IniFile& ini, std::string_view fileName, BadValues bad = BadValues::Refuse)
      : ini_(ini), fileName_(engine::PrintableText(fileName)), bad_(bad) {}

  bool Repairs() const { return bad_ == BadValues::Repair; }

  bool Failed() const { return !message_.empty(); }
  const std::string& Message() const { return message_; }
  std::vector<std::string>& Notes() { return notes_; }

  // Only the first fault is kept; later calls leave the message as it is.
  void Fail(const std::string& what) {
    if (message_.empty()) message_ = fileName_ + ": " + what;
  }

  // A number, the fallback when the key is missing; clamped into range.
  double Number(const std::string& section, const char* key, double fallback, engine::Range range) {
    // Presence is tested first, so a missing key returns the fallback silently. A key that is
    // present but empty goes to the parser and counts as not a number.
    const std::optional<std::string> raw = ini_.Value(section, key);
    if (!raw) return fallback;
    const std::string text = ini_.ReadString(section, key, "");
    double value = 0;
    if (!ParseFileNumber(text, value)) {
      if (Repairs()) {
        Note("[" + section + "] " + key + "=\"" + engine::PrintableText(text) + "\" is not a number and is read as " +
             engine::RoundTripText(fallback));
      } else {
        Fail("[" + section + "] " + key + "=\"" + engine::PrintableText(text) + "\" is not a number");
      }
      return fallback;
    }
    const double clamped = engine::Clamp(value, range);
    // An out-of-range number is accepted as clamped in both modes and only noted.
    if (clamped != value) NoteClamped(section, key, text, clamped);
    return clamped;
  }

  // An unclamped number (the element's values are clamped with their kind).
  double Number(const std::string& section, const char* key, double fallback) {
    // The range spans every finite double, so only text that is no number is caught here.
    return Number(section, key, fallback, {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()});
  }

  // A whole number from lo to hi. A count above hi is cut to hi with a note
  // (a file from elsewhere may hold more than this program can); anything
  // else that is not a whole number in range is refused, or repaired to
  // `repaired` when repairing.
  int Count(const std::string& section, const char* key, std::string_view fallback, int lo, int hi, int repaired) {
    // Unlike Number, a missing key reads the fallback text, which then passes the same checks.
    const std::string text = ini_.ReadString(section, key, fallback);
    double value = 0;
    const bool number = ParseFileNumber(text, value);
    // With lo 0 and hi 10: "3" is returned as 3, while "12" and "12.5" are cut to 10 with a note.
    // "2.5", "-1" and "abc" fail, or become `repaired` when repairing.
    if (number && value == std::floor(value) && value >= lo && value <= hi) return static_cast<int>(value);
    if (number && value > hi) {
      Note("[" + section + "] " + key + "=" + engine::PrintableText(text) + " is more than " + std::to_string(hi) +
           " and is read as " + std::to_string(hi));
      return hi;
    }
    const std::string what = "[" + section + "] " + key + "=\"" + engine::PrintableText(text) +
                             "\" is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!Repairs()) {
      Fail(what);
      // lo is only a placeholder; callers stop on Failed().
      return lo;
    }
    Note(what + " and is read as " + std::to_string(repaired));
    return repaired;
  }

  void NoteClamped(const std::string& section, const std::string& key, const std::string& text, double read) {
    Note("[" + section + "] " + key + "=" + engine::PrintableText(text) + " lies outside its range and is read as " +
         engine::RoundTripText(read));
  }

  void Note(const std::string& what) { notes_.push_back(fileName_ + ": " + what); }

  const IniFile& Ini() const { return ini_; }
  const std::string& FileName() const { return fileName_; }

 private:
  const IniFile& ini_;
  std::string fileName_;
  std::string message_;
  std::vector<std::string> notes_;
  BadValues bad_;
};

// The number format of a block's file, 1 to 3; another code is read as 1
// with a note, as the reader's default.
int SpmTyp(KeyReader& reader, const std::string& section) {
  const std::string text = reader.Ini().ReadString(section, "SPM-Typ", "1");
  double value = 0;
  // Only exactly 1, 2 or 3 passes. Any other text is noted in both modes and never fails the read.
  if (ParseFileNumber(text, value) && (value == 1 || value == 2 || value == 3)) return static_cast<int>(value);
  reader.Note("[" + section + "] SPM-Typ=" + engine::PrintableText(text) +
              " is not a format code from 1 to 3 and is read as 1 (magnitude and angle)");
  return 1;
}

LadderElement ReadElement(KeyReader& reader, int position, double ladderF, const std::string& blockFolder) {
  const IniFile& ini = reader.Ini();
  const std::string section = ElementSection(position);
  LadderElement e;
  // In Refuse mode a missing section fails the read. In Repair mode reading continues and every
  // key takes its default.
  if (!HasSection(ini, section)) {
    if (!reader.Repairs()) {
      reader.Fail("section [" + section + "] is missing");
      return e;
    }
    // Read on: every key is missing, so the element takes the defaults.
    reader.Note("section [" + section + "] is missing; the element is read as a series resistor of 50 ohm");
  }
  // Any Anordnung other than exactly "series" reads as shunt. Any Optimierung other than exactly
  // "nein" clears constant, the same texts PutElement writes.
  e.series = ini.ReadString(section, "Anordnung", "series") == "series";
  e.constant = ini.ReadString(section, "Optimierung", "nein") == "nein";
  const std::string typ = ini.ReadString(section, "Typ", "R");
  // An unknown Typ is only noted, in both modes, and the element continues as a resistor with the
  // resistor's keys.
  if (!KindFromTyp(typ, e.kind, e.line.open)) {
    reader.Note("[" + section + "] Typ=" + engine::PrintableText(typ) + " is not an element type and is read as R");
  }
  for (const ValueKey& key : KeysOf(e.kind)) {
    // The NaN default is replaced by ladderF, the frequency the caller passes in.
    const double fallback = std::isnan(key.fallback) ? ladderF : key.fallback;
    key.field(e) = reader.Number(section, key.key, fallback);
  }
  if (e.kind == ElementKind::SBlock) {
    SetBlockFileName(e.block, ini.ReadString(section, "Datei", "*.spm"));
    // Relative block names will resolve against blockFolder. No table is read here.
    e.block.folder = blockFolder;
    e.block.format = static_cast<engine::SparFormat>(SpmTyp(reader, section));
  }

  // Every value inside its entry range, with a note for each one moved.
  const LadderElement clamped = ClampedElement(e);
  // The clamped copy is compared key by key with the values as read, so that each moved value gets
  // a note quoting its raw text (empty when the key was missing).
  LadderElement probe = clamped;
  for (const ValueKey& key : KeysOf(e.kind)) {
    const double before = key.field(e);
    const double after = key.field(probe);
    // A line length of exactly a quarter wave steps aside by the entry rule.
    const bool quarterWave = e.kind == ElementKind::Line && std::string_view(key.key) == "NL" && before == 0.25;
    if (before != after && !quarterWave) {
      reader.NoteClamped(section, key.key, ini.ReadString(section, key.key, ""), after);
    }
  }
  return clamped;
}

void PutElement(IniFile& ini, int position, const LadderElement& element, const std::string& blockFolder) {
  const std::string section = ElementSection(position);
  // Values are clamped before writing, so a later read finds them in range.
  LadderElement e = ClampedElement(element);
  ini.WriteString(section, "Anordnung", e.series ? "series" : "shunt");
  ini.WriteString(section, "Optimierung", e.constant ? "nein" : "ja");
  ini.WriteString(section, "Typ", TypText(e));
  // A block writes only its file name, multiplier and format code, then returns before the
  // numeric-key loop.
  if (e.kind == ElementKind::SBlock) {
    ini.WriteString(section, "Datei", BlockNameFor(e.block, blockFolder));
    ini.WriteString(section, "f-Multiplikator", CircuitValueText(e.block.multiplier));
    const int code = static_cast<int>(e.block.format);
    // A code outside 1 to 3 is written as 1, matching what SpmTyp reads for a bad code.
    ini.WriteString(section, "SPM-Typ", engine::IntText(code >= 1 && code <= 3 ? code : 1));
    return;
  }
  for (const ValueKey& key : KeysOf(e.kind)) ini.WriteString(section, key.key, ValueText(key.field(e), key.style));
}

engine::Read<IniFile> LoadCircuitFile(const std::string& path) {
  engine::Read<IniFile> loaded;
  const engine::Read<std::string> read = engine::ReadRegularFile(path);
  if (!read.ok()) {
    loaded.status = read.status;
    return loaded;
  }
  // Without a Variablen section the parsed ini is still kept in value, but the status is a
  // failure.
  loaded.value = IniFile::Parse(read.value);
  if (!HasSection(loaded.value, kVariablen)) {
    loaded.status =
        engine::Status::Failure(engine::PrintableText(path) + ": not a circuit file (no section [Variablen])", path);
  }
  return loaded;
}

// For example, current 7 with count 3 gives 3. Count 0 gives 1 because the max is taken last.
int ClampedPosition(int current, int count) { return std::max(1, std::min(count, current)); }

}  // namespace

std::string CircuitValueText(double value) {
  std::string classic = engine::EngFormatAligned(6, 2, value);
  // The two-decimal text is used only when it reads back as exactly the value; otherwise the
  // shortest exact digits are written.
  if (ReadsBackAs(classic, value)) return classic;
  return ExactValueText(value);
}

std::string CircuitRatioText(double value) {
  std::string classic = engine::FieldFormat(6, 2, value);
  if (ReadsBackAs(classic, value)) return classic;
  // Fixed to_chars without a precision writes the shortest exact text. The buffer has room for any
  // finite double written in full.
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  return PadLeft(std::string(buffer, end), 6);
}

void PutCircuit(IniFile& ini, const Ladder& ladder, const LadderSettings& rawSettings,
                const std::string& blockFolder) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  // The Elemente key always matches the number of element sections written here.
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  ini.WriteString(kVariablen, "Zo", CircuitValueText(settings.Zo));
  ini.WriteString(kVariablen, "RG", CircuitValueText(settings.RG));
  ini.WriteString(kVariablen, "f", CircuitValueText(settings.f));
  ini.WriteString(kVariablen, "ereff", CircuitValueText(settings.ereff));
  ini.WriteString(kVariablen, "Elemente", engine::IntText(count));
  ini.WriteString(kVariablen, "Schaltung vertauscht", engine::YesNoText(ladder.interchanged));
  for (int k = 1; k <= count; ++k) PutElement(ini, k, ladder.At(k), blockFolder);
}

namespace {

engine::Read<CircuitRead> ReadCircuitKeys(const IniFile& ini, const Circuit& current, std::string_view fileName,
                                          std::string_view elementCountDefault, const std::string& blockFolder,
                                          BadValues bad) {
  engine::Read<CircuitRead> result;
  // The result starts as the caller's circuit and is replaced only on success, so every failure
  // returns it untouched. status.file names the file even when the read succeeds.
  result.value.circuit = current;
  result.status.file = std::string(fileName);
  KeyReader reader(ini, fileName, bad);
  if (!HasSection(ini, kVariablen)) {
    result.status = engine::Status::Failure(
        engine::PrintableText(fileName) + ": not a circuit file (no section [Variablen])", std::string(fileName));
    return result;
  }

  Circuit read;
  read.settings = current.settings;
  LadderSettings& s = read.settings;
  // Each default is the caller's value clamped into range, so a missing key cannot bring in an
  // out-of-range value.
  s.Zo = reader.Number(kVariablen, "Zo", engine::Clamp(current.settings.Zo, kReferenceImpedanceRange),
                       kReferenceImpedanceRange);
  s.RG = reader.Number(kVariablen, "RG", engine::Clamp(current.settings.RG, kGeneratorResistanceRange),
                       kGeneratorResistanceRange);
  s.f = reader.Number(kVariablen, "f", engine::Clamp(current.settings.f, kFrequencyRange), kFrequencyRange);
  s.ereff = reader.Number(kVariablen, "ereff", engine::Clamp(current.settings.ereff, kEreffRange), kEreffRange);
  // Only the exact text "Ja" sets the interchange flag.
  read.ladder.interchanged = ini.ReadString(kVariablen, "Schaltung vertauscht", "Nein") == "Ja";
  const int count = reader.Count(kVariablen, "Elemente", elementCountDefault, 0, kMaxElements, 0);

  // Reading stops at the first failed element. In Repair mode Failed() stays false, so all count
  // elements are read.
  for (int k = 1; k <= count && !reader.Failed(); ++k) {
    // s.f is the frequency just read and clamped, so lines without f take the file's own
    // frequency.
    read.ladder.At(k) = ReadElement(reader, k, s.f, blockFolder);
  }
  if (reader.Failed()) {
    result.status = engine::Status::Failure(reader.Message(), std::string(fileName));
    return result;
  }
  read.ladder.count = count;
  read.ladder.current = ClampedPosition(current.ladder.current, count);
  // Notes are returned only with a successful read.
  result.value.notes = std::move(reader.Notes());
  result.value.circuit = std::move(read);
  return result;
}

}  // namespace

engine::Read<CircuitRead> GetCircuit(const IniFile& ini, const Circuit& current, std::string_view fileName,
                                     std::string_view elementCountDefault, const std::string& blockFolder) {
  return ReadCircuitKeys(ini, current, fileName, elementCountDefault, blockFolder, BadValues::Refuse);
}

engine::Status WriteCircuit(const std::string& path, const Ladder& ladder, const LadderSettings& settings) {
  // The file's other keys are kept, so one that cannot be read is not replaced.
  engine::Read<IniFile> existing = engine::LoadIniFile(path);
  if (!existing.ok()) return existing.status;
  IniFile ini = std::move(existing.value);
  PutCircuit(ini, ladder, settings, FolderOf(path));
  return engine::SaveIniFile(ini, path);
}

engine::Read<CircuitRead> ReadCircuit(const std::string& path, const Circuit& current) {
  const engine::Read<IniFile> file = LoadCircuitFile(path);
  if (!file.ok()) return {.value = {.circuit = current, .notes = {}}, .status = file.status};
  // In a circuit file, a missing Elemente key reads as one element.
  return GetCircuit(file.value, current, path, "1", FolderOf(path));
}

engine::Read<CircuitAppend> AppendCircuit(const std::string& path, const Circuit& current) {
  engine::Read<CircuitAppend> result;
  result.value.circuit = current;
  result.status.file = path;
  const int have = std::clamp(current.ladder.count, 0, kMaxElements);
  // With the ladder full, the file is not even opened; the circuit returns unchanged with no
  // warning.
  if (have >= kMaxElements) return result;
  const engine::Read<IniFile> file = LoadCircuitFile(path);
  if (!file.ok()) {
    result.status = file.status;
    return result;
  }
  // Refuse mode: the first bad key fails the append and leaves the circuit as it was.
  KeyReader reader(file.value, path);
  Circuit joined = current;
  joined.settings.ereff =
      reader.Number(kVariablen, "ereff", engine::Clamp(current.settings.ereff, kEreffRange), kEreffRange);
  const int count = reader.Count(kVariablen, "Elemente", "1", 0, kMaxElements, 0);
  const int take = std::min(count, kMaxElements - have);
  const std::string folder = FolderOf(path);
  for (int k = 1; k <= take && !reader.Failed(); ++k) {
    // The file's Element1 to Elementtake go to the positions after the current elements. Lines
    // without f take the current circuit's frequency because the file's f is never read. Example:
    // have 7 and a file count of 5 give take 3; Element1 to Element3 land at positions 8 to 10,
    // and the warning is set.
    joined.ladder.At(have + k) = ReadElement(reader, k, engine::Clamp(current.settings.f, kFrequencyRange), folder);
  }
  if (reader.Failed()) {
    result.status = engine::Status::Failure(reader.Message(), path);
    return result;
  }
  // count was already cut to kMaxElements by Count, with a note, so the warning reports only what
  // did not fit after the existing elements.
  if (count > take) {
    result.value.warning = "Warnung : Die Schaltung kann nur maximal " + std::to_string(kMaxElements) +
                     " Bl\xC3\xB6" "cke enthalten";
  }
  joined.ladder.count = have + take;
  joined.ladder.current = ClampedPosition(current.ladder.current, joined.ladder.count);
  result.value.added = take;
  result.value.notes = std::move(reader.Notes());
  result.value.circuit = std::move(joined);
  return result;
}

void PutLastCircuit(IniFile& ini, const Circuit& circuit) {
  // The ini's folder is not where the circuit's blocks came from: full paths.
  PutCircuit(ini, circuit.ladder, circuit.settings, std::string());
}

engine::Read<CircuitRead> GetLastCircuit(const IniFile& ini, const Circuit& current) {
  // An ini without Variablen yields the startup circuit with an empty status. Otherwise the ini is
  // read in Repair mode, where a missing Elemente gives no elements and an empty block folder
  // keeps block paths as written.
  if (!HasSection(ini, kVariablen)) return {.value = {.circuit = StartupCircuit(), .notes = {}}, .status = {}};
  return ReadCircuitKeys(ini, current, "gammaplot.ini", "0", std::string(), BadValues::Repair);
}

// Beta and VAF are set only here. No circuit key holds them, so reads carry them over from the
// caller's settings.
Circuit StartupCircuit() {
  Circuit c;
  c.settings.f = 1e9;
  c.settings.Zo = 50;
  c.settings.RG = 50;
  c.settings.ereff = 1;
  c.settings.Beta = 50;
  c.settings.VAF = 30;
  LadderElement& e = c.ladder.At(1);
  e.kind = ElementKind::Inductor;
  e.series = true;
  e.Lx = 1e-9;
  e.Rx = 0.1;
  e.Cx = 1e-15;
  c.ladder.count = 1;
  c.ladder.current = 1;
  return c;
}

}  // namespace circuit
