/*
 * Runs the ladder designer's Monte-Carlo tolerance statistics on a circuit file and prints them as
 * name and value lines. RunMonteCarlo parses options through a reader lambda passed to
 * ReadFileCommandArguments. It then builds the tolerance settings from defaults, an optional ini
 * file and --uniform, in that order. It reads the circuit, points a SweepCircuit at its ladder and
 * runs MonteCarloStatistics with a seeded random source. The output is written only if the gain
 * and return-loss summaries are all finite, and it includes the seed so a run can be repeated.
 */
#include "velmor/core/mccommand.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/complex.h"
#include "engine/inifile.h"
#include "engine/textfile.h"
#include "engine/tolerance.h"
#include "gammaplot/core/montecarlo.h"
#include "gammaplot/core/toleranceini.h"
#include "velmor/core/circuitinput.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/options.h"

namespace velmor {

namespace {

// haveSeed separates an explicit --seed 0 from no seed at all.
struct MonteCarloOptions {
  std::string file;
  std::int64_t runs = kDefaultMonteCarloRuns;
  bool haveSeed = false;
  std::uint64_t seed = 0;
  bool uniform = false;
  std::string tolerancesFile;
};

// Appends one "name<TAB>value" line with the shortest round-trip text of the value.
void PrintLine(std::string& text, const std::string& name, double value) {
  text += name;
  text.push_back('\t');
  AppendShortestNumber(text, value + 0.0);  // −0 reads as 0
  text.push_back('\n');
}

// Writes four lines for one series, such as GT_mean_dB, GT_sigma_dB, GT_min_dB and GT_max_dB.
void PrintSeries(std::string& text, const std::string& name, const gammaplot::SeriesStatistics& s) {
  PrintLine(text, name + "_mean_dB", s.mean);
  PrintLine(text, name + "_sigma_dB", s.sigma);
  PrintLine(text, name + "_min_dB", s.minimum);
  PrintLine(text, name + "_max_dB", s.maximum);
}

// Bins are numbered from 1 in the names: k = 0 gives GT_bin1_dB and GT_bin1_percent. Each of the
// kHistogramBins bins writes two lines.
void PrintHistogram(std::string& text, const std::string& name, const gammaplot::SeriesStatistics& s) {
  for (int k = 0; k < gammaplot::kHistogramBins; ++k) {
    const std::string bin = name + "_bin" + std::to_string(k + 1);
    PrintLine(text, bin + "_dB", s.binCentre[static_cast<std::size_t>(k)]);
    PrintLine(text, bin + "_percent", s.binPercent[static_cast<std::size_t>(k)]);
  }
}

// Only the four summary values are tested. The histogram arrays are not checked here.
bool Finite(const gammaplot::SeriesStatistics& s) {
  return std::isfinite(s.mean) && std::isfinite(s.sigma) && std::isfinite(s.minimum) && std::isfinite(s.maximum);
}

// Without --seed every run of the command is another sample; the seed used
// is printed so that the sample can be repeated.
std::uint64_t FreshSeed() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The first draw fills the high 32 bits and the second the low bits. XOR with the clock ticks
  // makes the seed change between runs even if random_device repeats its values.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ticks;
}

// from_chars for an unsigned type accepts only decimal digits, with no sign or spaces, and the
// whole text must be used. So "-1", "12x" and "18446744073709551616" (out of range) are all
// refused.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, seed);
  return !text.empty() && result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

const char* MonteCarloHelp() {
  return "  mc FILE.gpc [--runs N] [--seed S] [--uniform] [--tolerances FILE.ini]\n"
         "      The ladder designer's Monte-Carlo statistics of a circuit file at its\n"
         "      frequency (generator RG): every run varies the components within their\n"
         "      tolerances and evaluates the ladder. Prints a header line and\n"
         "      tab-separated name and value lines: runs, seed, f_Hz, GT_mean_dB,\n"
         "      GT_sigma_dB, GT_min_dB, GT_max_dB (transducer gain), the same for RL\n"
         "      (return loss -10*log10|r|^2), then the two ten-bin histograms as\n"
         "      GT_binK_dB (bin centre) and GT_binK_percent (share of the runs), and\n"
         "      the same for RL. Gaussian deviates are truncated at 3 sigma.\n"
         "      --runs N        1 to 10000000 runs (default 150)\n"
         "      --seed S        seed of the random source, 0 to 18446744073709551615\n"
         "                      (default: a fresh seed, printed)\n"
         "      --uniform       uniform instead of Gaussian distribution\n"
         "      --tolerances FILE.ini  the tolerances from the designer's ini keys\n"
         "                      (section Variablen: C-Toleranz, L-Toleranz, ...);\n"
         "                      default 5 % for components, 1 % and 1 degree for\n"
         "                      S-parameter blocks, parasitics varied\n";
}

int RunMonteCarlo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  MonteCarloOptions options;
  const OptionReader readOption = [&](const std::string& arg, std::size_t& i) {
    std::string value;
    if (IsOption(arg, "--runs")) {
      double n = 0;
      if (!TakeValue(args, i, "--runs", value)) return UsageError(err, "--runs needs a number of runs");
      // The count is parsed as a double, so "1k" gives 1000 runs. "2.5" fails the whole-number
      // check.
      if (!ParseOptionNumber(value, n) || n != std::floor(n) || n < 1 || n > kMaxMonteCarloRuns) {
        return UsageError(err, "--runs \"" + value + "\" is not a whole number from 1 to 10000000");
      }
      options.runs = static_cast<std::int64_t>(n);
      return kOptionTaken;
    }
    if (IsOption(arg, "--seed")) {
      if (!TakeValue(args, i, "--seed", value)) return UsageError(err, "--seed needs a whole number");
      // The seed uses ParseSeed rather than ParseOptionNumber, so every 64-bit value is exact and
      // no SI suffix is allowed.
      if (!ParseSeed(value, options.seed)) {
        return UsageError(err, "--seed \"" + value + "\" is not a whole number from 0 to 18446744073709551615");
      }
      options.haveSeed = true;
      return kOptionTaken;
    }
    if (arg == "--uniform") {
      options.uniform = true;
      return kOptionTaken;
    }
    if (IsOption(arg, "--tolerances")) {
      if (!TakeValue(args, i, "--tolerances", value) || value.empty()) {
        return UsageError(err, "--tolerances needs an ini file");
      }
      options.tolerancesFile = value;
      return kOptionTaken;
    }
    return kOptionUnknown;
  };
  const int read = ReadFileCommandArguments(args, "mc", "a circuit file", HelpText(), out, err, options.file, readOption);
  if (read != kOptionTaken) return read;

  gammaplot::ToleranceSettings tolerances;
  if (!options.tolerancesFile.empty()) {
    const engine::Read<engine::IniFile> ini = engine::LoadIniFile(options.tolerancesFile);
    // A missing file counts as a load that worked but set noFile, so it gets its own "no such
    // file" message. Other failures print the loader's message.
    if (!ini.ok() || ini.status.noFile) {
      err << "velmor: "
          << (ini.ok() ? engine::PrintableText(options.tolerancesFile) + ": no such file" : ini.status.message)
          << '\n';
      return kExitError;
    }
    tolerances = gammaplot::GetToleranceSettings(ini.value, tolerances);
  }
  // This is applied after the ini file, so --uniform overrides whatever distribution the file
  // sets.
  if (options.uniform) tolerances.gaussian = false;

  circuit::Circuit c;
  if (!ReadCommandCircuit(options.file, c, err)) return kExitError;
  gammaplot::SweepCircuit circuit;
  // The sweep holds a pointer into c, so c must stay alive until MonteCarloStatistics returns.
  // Both are locals of this function.
  circuit.ladder = &c.ladder;
  circuit.settings = c.settings;
  circuit.settings.generatorSource = circuit::GeneratorSource::RField;
  circuit.settings.n = 1;

  const std::uint64_t seed = options.haveSeed ? options.seed : FreshSeed();
  engine::RandomSource random(seed);
  const gammaplot::StatisticsResult s = gammaplot::MonteCarloStatistics(circuit, tolerances, random, options.runs);
  // If either series is not finite, only an error line is written and out stays empty.
  if (!Finite(s.gt) || !Finite(s.rl)) {
    err << "velmor: " << engine::PrintableText(options.file) << ": the circuit's response at " << c.settings.f
        << " Hz is not finite\n";
    return kExitError;
  }
  std::string text = "name\tvalue\n";
  PrintLine(text, "runs", static_cast<double>(options.runs));
  // The seed is written with to_string rather than PrintLine, because a double cannot hold every
  // 64-bit value exactly. For example, 2^53 + 1 would print as 2^53.
  text += "seed\t" + std::to_string(seed) + '\n';
  PrintLine(text, "f_Hz", c.settings.f);
  PrintSeries(text, "GT", s.gt);
  PrintSeries(text, "RL", s.rl);
  PrintHistogram(text, "GT", s.gt);
  PrintHistogram(text, "RL", s.rl);
  out << text;
  return kExitSuccess;
}

}  // namespace velmor
