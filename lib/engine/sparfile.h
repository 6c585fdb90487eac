// Reading two-port S-parameter text files (".spm" and Touchstone ".s2p").
//
// The first line is always skipped. Lines starting with "!" or "#", blank
// lines and text after "!" add nothing. A data line is a frequency (SI
// prefixes allowed, times the multiplier) followed by eight numbers: S11,
// S21, S12, S22 as magnitude/angle, real/imaginary or dB/angle pairs. A line
// of column titles yields no point. A noise-parameter block (five numbers a
// line, its first frequency not above the last S frequency) ends the table.
//
// A Touchstone option line ("# GHz S RI R 50") presets the format and the
// multiplier when the caller leaves them unset, and gives the reference
// impedance. A fault names the file and the line; the caller takes points
// only from a good read. Faults include a frequency that is not finite,
// positive and rising (a token such as "1e400" or "nan" is named), and a
// magnitude above 1e6 (120 dB). Only a regular file is read (see textfile.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/status.h"
#include "engine/twoport.h"

namespace engine {

enum class SparFormat : std::uint8_t {
  MagnitudeAngle = 1,  // Touchstone "MA", angles in degrees
  RealImaginary = 2,   // "RI"
  DecibelAngle = 3,    // "DB": 20·log10 |S| and degrees
};

inline constexpr double kMinFrequencyMultiplier = 1e-6;
inline constexpr double kMaxFrequencyMultiplier = 1e9;

struct SparPoint {
  double f = 0;  // Hz
  ScatterParams s;
  int line = 0;  // where in the file the point stands
};
using SparTable = std::vector<SparPoint>;

// What a Touchstone option line says; Touchstone's defaults for what it omits.
struct SparOptionLine {
  bool present = false;
  int line = 0;
  double multiplier = 1e9;  // Hz per file frequency unit
  SparFormat format = SparFormat::MagnitudeAngle;
  double referenceImpedance = 50;  // ohm
};

// Receives every point read with its frequency (Hz) and may replace its
// S-parameters, e.g. to scale or convert the device the program holds.
using SparPointHook = std::function<void(double f, ScatterParams& s)>;

struct SparReadSettings {
  std::optional<SparFormat> format;  // unset: the option line's, else magnitude/angle
  std::optional<double> multiplier;  // unset: the option line's unit, else 1; clamped to the limits above
  SparPointHook pointHook;           // optional
};

// What a read gives: the points, and what they were read with (the caller's
// settings or the presets) and against which reference impedance (option
// line, else 50). A fault's status names the file, and its line where one
// line is at fault.
struct SparData {
  SparTable table;  // for a point read, the chosen point alone
  SparOptionLine optionLine;
  SparFormat format = SparFormat::MagnitudeAngle;
  double multiplier = 1;
  double referenceImpedance = 50;
  std::size_t pointCount = 0;  // data lines read (up to the chosen one, for a point read)
};

// Every point of the file.
Read<SparData> ReadTwoPortTable(const std::string& fileName, const SparReadSettings& settings);

// The same from the file's bytes held in memory; fileName names it in messages.
Read<SparData> ParseTwoPortTable(const std::string& fileName, std::string_view bytes,
                                 const SparReadSettings& settings);

// The n-th data line (1-based; beyond the last data line the last, below 1
// the first), after the point hook, as the one point of the table.
Read<SparData> ReadTwoPortPoint(const std::string& fileName, const SparReadSettings& settings, int n);

}  // namespace engine
