// The radio-system calculator's values: one plain record held by the main
// window and shared by its six pages (f, B, NF, SNRmin, Ampl and IP3 stand on
// more than one page). SI units; levels in dB, dBm and dBc.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/constants.h"
#include "engine/range.h"
#include "engine/valuetext.h"

namespace radiolink {

// Wavelengths and the propagation time use the six-digit speed of light; a
// resonant antenna length turned back into a frequency the five-digit one.
inline constexpr double kLightSpeed = engine::kLightSpeedSixDigits;
inline constexpr double kLengthToFrequencyLightSpeed = engine::kLightSpeedFiveDigits;

// Thermal noise density k·T with T ≈ 300.1 K (−173.83 dBm/Hz), not the 290 K
// standard (−173.98 dBm/Hz): the sensitivities users already have were
// computed with it. The pages say so in the hint of their sensitivity.
inline constexpr double kNoiseDensity300K = engine::kNoisePowerDensity;
inline constexpr double kNoiseReferenceKelvin = kNoiseDensity300K / engine::kBoltzmann;

// Antenna gains given against the half-wave dipole are multiplied by this.
inline constexpr double kDipoleGainFactor = 1.64;

enum class Page : std::uint8_t { Link, Antennas, Mixer, Intermodulation, DynamicRange, Blocking };
inline constexpr int kPageCount = 6;

// What the user changed. Refresh (the first) stands for OK, Calculate, a page
// change, a gain-mode change and the start-up; Edited for every input of the
// mixer, intermodulation, dynamic-range and blocking pages.
enum class Trigger : std::uint8_t {
  Refresh,
  Ptx,       // transmitter power typed or spun: the link forward
  Prx,       // receiver power: the link backward
  Rref,      // reference resistance: the antenna voltage only
  LTX,       // transmitter level: Ptx from it, then forward
  LRX,       // receiver level: Prx from it, then backward
  Path,      // r, Gtx, Grx, D or f on the link page: forward
  Receiver,  // B, NF or SNRmin on the link page: sensitivity and margin only
  AntennaF,  // frequency on the antenna page
  AntennaL,  // antenna length
  AntennaD,  // conductor thickness (enters no formula)
  Edited,
};

enum class GainMode : std::uint8_t { Isotropic, Dipole };

// In the order of the antenna page's radio buttons.
enum class AntennaType : std::uint8_t {
  Isotropic,
  HertzDipole,
  MonopoleEndCapacitance,
  ShortMonopole,
  QuarterWaveMonopole,
  ShortDipole,
  HalfWaveDipole,
  HalfWaveFoldedDipole,
  FullWaveDipole,
  SmallLoop,
};
inline constexpr int kAntennaTypeCount = 10;

// One row of the intermodulation signal table. Name and frequency are the
// cells' texts as typed or kept in the ini file; the frequency is read when
// the page is calculated.
struct Signal {
  std::string name;
  std::string frequency;
  bool active = false;
};
inline constexpr int kSignalCount = 5;

// Limits of the intermodulation graph kept between calculations (set by the
// autoscale or by the axis dialogs).
struct IntermodLimits {
  double xmin = 0;
  double xmax = 1;
  double ymin = -70;
  double ymax = 0;
};

// "Signal1" … "Signal5" at 1.1 … 1.5 GHz, only the first active.
inline std::array<Signal, kSignalCount> DefaultSignals() {
  std::array<Signal, kSignalCount> table;
  for (int i = 0; i < kSignalCount; ++i) {
    table[i].name = "Signal" + std::to_string(i + 1);
    table[i].frequency = engine::EngFormatAligned(7, 2, 1e9 + (i + 1) * 1e8);
  }
  table[0].active = true;
  return table;
}

struct State {
  // Link budget
  double Ptx = 1;       // transmitter power, W
  double Prx = 0;       // power at the receiver antenna, W (derived)
  double LTX = 30;      // dBm (derived)
  double LRX = 0;       // dBm (derived)
  double r = 1000;      // distance, m
  double Gtx = 0;       // dB
  double Grx = 0;       // dB
  double D = 0;         // additional loss, dB
  double Rref = 50;     // ohm
  double f = 100e6;     // Hz, also the antenna page's frequency
  double B = 100e3;     // receiver noise bandwidth, Hz (link, dynamic range, blocking)
  double NF = 4;        // noise figure, dB (link, dynamic range)
  double SNRmin = 15;   // dB (link, dynamic range, blocking)
  GainMode gainMode = GainMode::Isotropic;
  // Antennas
  double lAnt = 0.01;   // antenna length, m
  double dAnt = 0.001;  // conductor thickness, m
  AntennaType antType = AntennaType::HertzDipole;
  // Mixer
  double RFmin = 1.8e9, RFmax = 2e9;
  double LOmin = 1.7e9, LOmax = 1.8e9;
  double IFmin = 90e6, IFmax = 110e6;
  int NLO = 9;  // highest LO harmonic order
  int NHF = 3;  // highest RF harmonic order
  // Intermodulation
  double Ampl = 0;  // dBm, also the dynamic-range page's input level
  double IP2 = 30;  // dBm
  double IP3 = 20;  // dBm, also on the dynamic-range page
  double IP5 = 30;  // dBm, kept only
  std::array<Signal, kSignalCount> signalTable = DefaultSignals();
  bool withHarmonics = true;
  bool autoscale = true;
  IntermodLimits intermodLimits;
  // Dynamic range
  double P1dB = 10;  // dBm, referred to the input
  double G = 0;      // dB
  // Blocking
  double Pblock = -23;  // dBm
  double Pwant = -99;   // dBm
  double df = 200e3;    // carrier to blocker, Hz (kept only)

  double sweep = 1.05;
  Page page = Page::Link;
};

using engine::Range;

// Ranges of typed values. B's upper limit is the current f on the link and
// blocking pages; each mixer limit is bounded by the other end of its range.
inline constexpr Range kPtxRange{1e-12, 1e6};
inline constexpr Range kPrxRange{1e-18, 0.001};
inline constexpr Range kLTXRange{-180, 180};
inline constexpr Range kLRXRange{-230, 100};
inline constexpr Range kDistanceRange{0.1, 1e11};
inline constexpr Range kAntennaGainRange{-20, 120};
inline constexpr Range kLossRange{0, 100};
inline constexpr Range kRrefRange{1, 1e6};
inline constexpr Range kLinkFrequencyRange{1, 1e11};
inline constexpr Range kAntennaFrequencyRange{1, 1e12};
inline constexpr double kBandwidthMin = 1;
inline constexpr Range kWideBandwidthRange{1, 1e11};  // dynamic-range page
inline constexpr Range kLinkNFRange{0, 30};
inline constexpr Range kStageNFRange{0, 50};
inline constexpr Range kSNRRange{-10, 100};
inline constexpr Range kAntennaLengthRange{1e-4, 1000};
inline constexpr double kThicknessMin = 1e-6;
inline constexpr double kThicknessPerLength = 0.2;  // d ≤ 0.2·l
inline constexpr double kMixerFrequencyMin = 1;
inline constexpr double kMixerRFMax = 1e11, kMixerLOMax = 1e11, kMixerIFMax = 1e10;
inline constexpr int kHarmonicOrderMin = 2, kHarmonicOrderMax = 10;
inline constexpr Range kLevelRange{-100, 100};  // Ampl, IP2, IP3, IP5, P1dB
inline constexpr Range kStageGainRange{-10, 120};
inline constexpr Range kBlockingLevelRange{-200, 200};
inline constexpr Range kOffsetRange{1, 1e11};            // df, read from the ini file only
inline constexpr Range kSignalFrequencyRange{1, 1e10};   // an active signal's frequency
inline constexpr Range kSweepRange{1.0001, 10};
inline constexpr std::size_t kSignalNameLength = 12;     // characters of a name used

}  // namespace radiolink
