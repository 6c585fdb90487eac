#include "engine/sparfile.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/complex.h"
#include "engine/numeric.h"
#include "engine/sparfiletoken.h"
#include "engine/textfile.h"

namespace engine {

namespace {

// Noise parameters per line after the frequency: Fmin, |Γopt|, ∠Γopt, Rn/Z0.
constexpr std::size_t kNoiseNumbers = 4;
constexpr std::size_t kSNumbers = 8;

// The text with "\n" line ends, rewritten (into `storage`) only when the
// file has CRs or a byte order mark: most files are read without a copy.
std::string_view WithLineFeeds(std::string_view bytes, std::string& storage) {
  if (bytes.find('\r') == std::string_view::npos && !bytes.starts_with("\xEF\xBB\xBF")) return bytes;
  storage = NormaliseLineEnds(bytes);
  return storage;
}

// A token that is a number in form but not a usable value: "1e400", "nan",
// "-inf". A word such as a column title is not.
bool IsUnusableNumber(std::string_view token) {
  if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  return end == token.data() + token.size() && !token.empty() && (ec != std::errc() || !std::isfinite(value));
}

// Magnitudes above this (120 dB) are no measured two-port and would carry
// the analysis past the range of doubles.
constexpr double kMaxMagnitude = 1e6;

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return u;
}

std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) tokens.push_back(s.substr(start, i - start));
  }
  return tokens;
}

std::string_view BeforeComment(std::string_view s) { return s.substr(0, s.find('!')); }

// Reads "# <unit> <parameter> <format> R <ohms>" in any order, case-blind.
// The first word that is no option ends it, so text written after the
// options (as by older versions of the one-point writer) is ignored.
// Returns false with a reason when the file holds other than S-parameters.
bool ParseOptionLine(std::string_view line, SparOptionLine& options, std::string& fault) {
  const std::vector<std::string_view> words = SplitBlanks(BeforeComment(line.substr(line.find('#') + 1)));
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string w = Upper(words[i]);
    if (w == "HZ") options.multiplier = 1;
    else if (w == "KHZ") options.multiplier = 1e3;
    else if (w == "MHZ") options.multiplier = 1e6;
    else if (w == "GHZ") options.multiplier = 1e9;
    else if (w == "MA") options.format = SparFormat::MagnitudeAngle;
    else if (w == "RI") options.format = SparFormat::RealImaginary;
    else if (w == "DB") options.format = SparFormat::DecibelAngle;
    else if (w == "S") continue;
    else if (w == "Y" || w == "Z" || w == "H" || w == "G") {
      fault = "the option line declares " + w + "-parameters; only S-parameters can be read";
      return false;
    } else if (w == "R") {
      double r = 0;
      if (i + 1 < words.size() && ParsePlainNumber(words[i + 1], r) && r > 0) {
        options.referenceImpedance = r;
        ++i;
      }
    } else {
      break;
    }
  }
  return true;
}

std::string Quoted(std::string_view line) {
  std::string_view shown = line;
  while (!shown.empty() && IsBlank(shown.front())) shown.remove_prefix(1);
  while (!shown.empty() && IsBlank(shown.back())) shown.remove_suffix(1);
  constexpr std::size_t kLongest = 80;
  std::string text = TokenForMessage(shown.substr(0, kLongest));
  if (shown.size() > kLongest) text += "...";
  return "\"" + text + "\"";
}

Complex PairToComplex(SparFormat format, double first, double second) {
  switch (format) {
    case SparFormat::RealImaginary: return CMake(first, second);
    case SparFormat::DecibelAngle: return CMakePolar(Power(10, first / 20), second);
    case SparFormat::MagnitudeAngle: break;
  }
  return CMakePolar(first, second);
}

// A reflection of magnitude exactly 1 is bent inside the unit circle, as the
// analysis divides by 1 − |S|².
void BendUnitReflection(SparFormat format, Complex& s) {
  if (format != SparFormat::RealImaginary && CMag(s) == 1) CSetMag(s, 0.9999);
}

// Walks the data lines of one file, point by point.
class SparParser {
 public:
  SparParser(const std::string& fileName, std::string_view text, const SparReadSettings& settings)
      : fileName_(fileName), text_(text), cursor_(text) {
    FindOptionLine();
    result_.format = settings.format.value_or(result_.optionLine.present ? result_.optionLine.format
                                                                         : SparFormat::MagnitudeAngle);
    const double multiplier =
        settings.multiplier.value_or(result_.optionLine.present ? result_.optionLine.multiplier : 1);
    result_.multiplier = ClampD(multiplier, kMinFrequencyMultiplier, kMaxFrequencyMultiplier);
    result_.referenceImpedance = result_.optionLine.present ? result_.optionLine.referenceImpedance : 50;
    hook_ = settings.pointHook;
    cursor_.SkipLine();  // the first line is a title, whatever it holds
  }

  // The next point; false at the end of the data or on a fault (status().ok).
  bool Next(SparPoint& point) {
    if (!status_.ok || done_) return false;
    for (;;) {
      const NumberToken token = ReadNumberToken(cursor_);
      if (token.endOfFile) return Finish();
      if (token.skip && !token.comment && IsUnusableNumber(token.text)) {
        Fail(token.line, "\"" + TokenForMessage(token.text) + "\" is not a usable frequency", cursor_.CurrentLine());
        return Finish();
      }
      if (token.skip) continue;  // a comment, or a word on a title line
      if (ReadDataLine(token, point)) return true;
      if (!status_.ok || done_) return Finish();
    }
  }

  const Status& status() const { return status_; }
  // The table is left empty: the caller keeps the points it wants.
  const SparData& data() const { return result_; }

 private:
  void FindOptionLine() {
    TextCursor lines(text_);
    while (!lines.AtEnd()) {
      const int number = lines.Line();
      const std::string_view line = lines.TakeRestOfLine();
      const std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string_view::npos || line[first] != '#') continue;
      result_.optionLine.present = true;
      result_.optionLine.line = number;
      std::string fault;
      if (!ParseOptionLine(line, result_.optionLine, fault)) Fail(number, fault, line);
      return;
    }
  }

  bool ReadDataLine(const NumberToken& token, SparPoint& point) {
    const TextCursor onLine = cursor_;  // the whole line is looked up for a message only
    // The words are parsed where they stand; only the first eight are kept.
    const std::string_view rest = BeforeComment(cursor_.TakeRestOfLine());
    double numbers[kSNumbers] = {};
    std::string_view words[kSNumbers];
    std::size_t wordCount = 0;
    for (std::size_t i = 0; i < rest.size();) {
      while (i < rest.size() && IsBlank(rest[i])) ++i;
      const std::size_t start = i;
      double value = 0;
      // Most words are read in the one pass that finds their end.
      const std::size_t shortLength = ShortDecimalLength(rest.substr(start), value);
      const bool isShort = shortLength > 0 && (start + shortLength == rest.size() || IsBlank(rest[start + shortLength]));
      if (isShort) {
        i = start + shortLength;
      } else {
        while (i < rest.size() && !IsBlank(rest[i])) ++i;
      }
      if (i == start) break;
      const std::string_view word = rest.substr(start, i - start);
      if (!isShort && !ParsePlainNumber(word, value)) {
        Fail(token.line, TokenForMessage(word).insert(0, "\"") + "\" is not a number", onLine.CurrentLine());
        return false;
      }
      if (wordCount < kSNumbers) {
        numbers[wordCount] = value;
        words[wordCount] = word;
      }
      ++wordCount;
    }

    const double f = token.value * result_.multiplier;
    const bool notRising = havePrevious_ && !(f > previousF_);
    if (notRising && wordCount == kNoiseNumbers) {
      done_ = true;  // the noise-parameter block ends the S-parameters
      return false;
    }
    if (wordCount != kSNumbers) {
      Fail(token.line, "8 numbers expected after the frequency, " + std::to_string(wordCount) + " found", onLine.CurrentLine());
      return false;
    }
    if (!std::isfinite(f) || !(f > 0)) {
      Fail(token.line, "the frequency \"" + TokenForMessage(token.text) + "\" is not a finite positive frequency", onLine.CurrentLine());
      return false;
    }
    if (notRising) {
      Fail(token.line, "the frequency is not above the one before", onLine.CurrentLine());
      return false;
    }
    for (std::size_t i = 0; i < kSNumbers; i += 2) {
      const double magnitude = result_.format == SparFormat::DecibelAngle ? Power(10, numbers[i] / 20)
                               : result_.format == SparFormat::RealImaginary ? std::hypot(numbers[i], numbers[i + 1])
                                                                             : std::fabs(numbers[i]);
      if (!(magnitude <= kMaxMagnitude)) {
        Fail(token.line, "\"" + TokenForMessage(words[i]) + "\" is beyond the largest magnitude, 1e6 (120 dB)", onLine.CurrentLine());
        return false;
      }
    }

    point.f = f;
    point.line = token.line;
    point.s.S11 = PairToComplex(result_.format, numbers[0], numbers[1]);
    point.s.S21 = PairToComplex(result_.format, numbers[2], numbers[3]);
    point.s.S12 = PairToComplex(result_.format, numbers[4], numbers[5]);
    point.s.S22 = PairToComplex(result_.format, numbers[6], numbers[7]);
    BendUnitReflection(result_.format, point.s.S11);
    BendUnitReflection(result_.format, point.s.S22);
    if (hook_) hook_(point.f, point.s);
    havePrevious_ = true;
    previousF_ = f;
    ++result_.pointCount;
    return true;
  }

  bool Finish() {
    done_ = true;
    return false;
  }

  void Fail(int line, const std::string& what, std::string_view lineText) {
    status_ = Status::Failure(
        PrintableText(fileName_) + ", line " + std::to_string(line) + ": " + what + ": " + Quoted(lineText), fileName_,
        line);
  }

  const std::string& fileName_;
  std::string_view text_;
  TextCursor cursor_;
  SparData result_;
  Status status_;
  SparPointHook hook_;
  bool done_ = false;
  bool havePrevious_ = false;
  double previousF_ = 0;
};

Status NoData(const std::string& fileName) {
  return Status::Failure(PrintableText(fileName) + ": no S-parameter data lines found", fileName);
}

}  // namespace

Read<SparData> ReadTwoPortTable(const std::string& fileName, const SparReadSettings& settings) {
  const Read<std::string> file = ReadRegularFile(fileName);
  if (!file.ok()) return {.value = {}, .status = file.status};
  return ParseTwoPortTable(fileName, file.value, settings);
}

Read<SparData> ParseTwoPortTable(const std::string& fileName, std::string_view bytes,
                                 const SparReadSettings& settings) {
  std::string normalised;
  SparParser parser(fileName, WithLineFeeds(bytes, normalised), settings);
  SparTable points;
  SparPoint point;
  while (parser.Next(point)) points.push_back(point);
  Read<SparData> result{.value = parser.data(), .status = parser.status()};
  if (!result.ok()) return result;
  if (points.empty()) {
    result.status = NoData(fileName);
    return result;
  }
  result.value.table = std::move(points);
  return result;
}

Read<SparData> ReadTwoPortPoint(const std::string& fileName, const SparReadSettings& settings, int n) {
  const Read<std::string> file = ReadRegularFile(fileName);
  if (!file.ok()) return {.value = {}, .status = file.status};

  // The hook runs on the chosen point only.
  SparReadSettings withoutHook = settings;
  withoutHook.pointHook = nullptr;
  std::string normalised;
  SparParser parser(fileName, WithLineFeeds(file.value, normalised), withoutHook);
  SparPoint point, chosen;
  int read = 0;
  while (read < std::max(n, 1) && parser.Next(point)) {
    chosen = point;
    ++read;
  }
  Read<SparData> result{.value = parser.data(), .status = parser.status()};
  if (!result.ok()) return result;
  if (read == 0) {
    result.status = NoData(fileName);
    return result;
  }
  if (settings.pointHook) settings.pointHook(chosen.f, chosen.s);
  result.value.table = {chosen};
  return result;
}

}  // namespace engine
