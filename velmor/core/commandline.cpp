/*
 * Dispatches velmor's arguments to its commands and parses the options of analyse and sweep
 * itself. RunCommandLine treats args[0] as the command. For analyse and sweep,
 * ReadFileCommandArguments hands each option to a reader lambda that fills an options struct, then
 * the command runs. Every other command receives the whole argument list. A reader returns
 * kOptionTaken, kOptionUnknown or UsageError's status, and the first bad value stops the command
 * with one message. HelpText joins this file's usage text with the other commands' help sections.
 */
#include "velmor/core/commandline.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/sparfile.h"
#include "engine/textfile.h"
#include "velmor/core/analysecommand.h"
#include "velmor/core/convertcommand.h"
#include "velmor/core/matchcommand.h"
#include "velmor/core/mccommand.h"
#include "velmor/core/netlistcommand.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/options.h"
#include "velmor/core/sweepcommand.h"

namespace velmor {

namespace {

// Only all-lowercase or all-uppercase spellings match; "Ma" yields nullopt and is reported as a
// usage error.
std::optional<engine::SparFormat> FormatFromText(std::string_view text) {
  if (text == "ma" || text == "MA") return engine::SparFormat::MagnitudeAngle;
  if (text == "ri" || text == "RI") return engine::SparFormat::RealImaginary;
  if (text == "db" || text == "DB") return engine::SparFormat::DecibelAngle;
  return std::nullopt;
}

int Analyse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  AnalyseOptions options;
  // Fills the captured options; returning kOptionUnknown leaves an argument this reader does not
  // know to ReadFileCommandArguments.
  const OptionReader readOption = [&](const std::string& arg, std::size_t& i) {
    std::string value;
    if (IsOption(arg, "--format")) {
      if (!TakeValue(args, i, "--format", value)) return UsageError(err, "--format needs ma, ri or db");
      options.format = FormatFromText(value);
      if (!options.format) return UsageError(err, "--format \"" + value + "\" is not ma, ri or db");
      return kOptionTaken;
    }
    if (IsOption(arg, "--multiplier")) {
      double m = 0;
      if (!TakeValue(args, i, "--multiplier", value)) return UsageError(err, "--multiplier needs a number");
      // The bounds come from engine constants, and the message's 1e-6 to 1e9 must follow them if
      // they change.
      if (!ParseOptionNumber(value, m) || m < engine::kMinFrequencyMultiplier ||
          m > engine::kMaxFrequencyMultiplier) {
        return UsageError(err, "--multiplier \"" + value + "\" is not a number from 1e-6 to 1e9");
      }
      options.multiplier = m;
      return kOptionTaken;
    }
    if (IsOption(arg, "--z0")) {
      double z0 = 0;
      if (!TakeValue(args, i, "--z0", value)) return UsageError(err, "--z0 needs a resistance in ohms");
      // Checked against the same limits as analysecommand.h: 0.0005 is below kMinAnalyseZ0 (1e-3)
      // and is refused, 75 is taken.
      if (!ParseOptionNumber(value, z0) || z0 < kMinAnalyseZ0 || z0 > kMaxAnalyseZ0) {
        return UsageError(err, "--z0 \"" + value + "\" is not a resistance from 1m to 1M ohms");
      }
      options.z0 = z0;
      return kOptionTaken;
    }
    return kOptionUnknown;
  };
  // Any status other than kOptionTaken, whether help or a usage error, is returned unchanged
  // without analysing.
  const int read = ReadFileCommandArguments(args, "analyse", "a file", HelpText(), out, err, options.file, readOption);
  if (read != kOptionTaken) return read;
  return RunAnalyse(options, out, err);
}

int Sweep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The ladder designer's frequency range.
  constexpr double kLowest = 1e-6, kHighest = 1e15;
  SweepOptions options;
  // From, to and points have no defaults, so their presence is tracked and checked only after all
  // options are read, which leaves their order free.
  bool haveFrom = false, haveTo = false, havePoints = false;
  const OptionReader readOption = [&](const std::string& arg, std::size_t& i) {
    std::string value;
    if (IsOption(arg, "--from") || IsOption(arg, "--to")) {
      // --from and --to share one parser; the flag chooses which field and presence flag the value
      // goes into.
      const bool from = IsOption(arg, "--from");
      const std::string name = from ? "--from" : "--to";
      double f = 0;
      if (!TakeValue(args, i, name, value)) return UsageError(err, name + " needs a frequency in Hz");
      if (!ParseOptionNumber(value, f) || f < kLowest || f > kHighest) {
        return UsageError(err, name + " \"" + value + "\" is not a frequency from 1e-6 to 1e15 Hz");
      }
      (from ? options.from : options.to) = f;
      (from ? haveFrom : haveTo) = true;
      return kOptionTaken;
    }
    if (IsOption(arg, "--points")) {
      if (!TakeValue(args, i, "--points", value)) return UsageError(err, "--points needs a number of points");
      // Reads straight into options.points and refuses anything outside kMinSweepPoints to
      // kMaxSweepPoints.
      if (!ParseWholeNumber(value, kMinSweepPoints, kMaxSweepPoints, options.points)) {
        return UsageError(err, "--points \"" + value + "\" is not a whole number from 2 to 10000000");
      }
      havePoints = true;
      return kOptionTaken;
    }
    // These flags take no value and must match exactly.
    if (arg == "--log") {
      options.logarithmic = true;
      return kOptionTaken;
    }
    if (arg == "--touchstone") {
      options.touchstone = true;
      return kOptionTaken;
    }
    if (IsOption(arg, "--harmonic")) {
      std::int64_t n = 0;
      if (!TakeValue(args, i, "--harmonic", value)) return UsageError(err, "--harmonic needs a number");
      // Narrowing to int is sound because the value has already been limited to 1 … kMaxHarmonic.
      if (!ParseWholeNumber(value, 1, kMaxHarmonic, n)) {
        return UsageError(err, "--harmonic \"" + value + "\" is not a whole number from 1 to 255");
      }
      options.harmonic = static_cast<int>(n);
      return kOptionTaken;
    }
    return kOptionUnknown;
  };
  const int read = ReadFileCommandArguments(args, "sweep", "a circuit file", HelpText(), out, err, options.file, readOption);
  if (read != kOptionTaken) return read;
  // Runs after every option is read, so a missing required option is reported even when the
  // options come in any order.
  if (!haveFrom || !haveTo) return UsageError(err, "sweep needs --from and --to");
  if (!havePoints) return UsageError(err, "sweep needs --points");
  return RunSweep(options, out, err);
}

}  // namespace

// Converting MonteCarloHelp to std::string makes each following + a string concatenation.
std::string HelpText() {
  return "Usage: velmor COMMAND [ARGUMENTS]\n"
         "\n"
         "Commands:\n"
         "  analyse FILE [--format ma|ri|db] [--multiplier M] [--z0 OHMS]\n"
         "      Reads a two-port S-parameter file (.s2p, .spm) and prints a tab-separated\n"
         "      table: a header line, then one line per frequency with the columns\n"
         "      f_Hz, S11_re, S11_im, S21_re, S21_im, S12_re, S12_im, S22_re, S22_im,\n"
         "      K, Mu1, Mu2 and MaxGain_dB (MAG where K >= 1, else the maximum stable\n"
         "      gain |S21/S12|).\n"
         "      --format ma|ri|db  number pairs in the file: magnitude and angle, real and\n"
         "                         imaginary part, dB and angle (default: the file's\n"
         "                         option line, else ma)\n"
         "      --multiplier M     Hz per frequency unit of the file, 1e-6 to 1e9, SI\n"
         "                         prefixes allowed (default: the option line's unit,\n"
         "                         else 1)\n"
         "      --z0 OHMS          reference impedance of the printed S-parameters and\n"
         "                         of Mu1 and Mu2, 1m to 1M; another value than the\n"
         "                         file's re-refers the data (default: the option\n"
         "                         line's R, else 50)\n"
         "  sweep FILE.gpc --from HZ --to HZ --points N [--log] [--harmonic N]\n"
         "        [--touchstone]\n"
         "      Evaluates the ladder of a circuit file (its own Zo, RG, f and interchange;\n"
         "      the generator is RG, transistors take Beta 50 and VAF 30) at N points\n"
         "      from --from to --to, both included, and prints a tab-separated table:\n"
         "      a header line, then one line per point with the columns f_Hz, S11_re,\n"
         "      S11_im, S21_re, S21_im, S12_re, S12_im, S22_re, S22_im, GT_dB (transducer\n"
         "      gain into Zo), Zout_re and Zout_im (the output impedance, ohms).\n"
         "      S-parameter blocks are read relative to the circuit file's folder.\n"
         "      --from HZ, --to HZ  first and last frequency, 1e-6 to 1e15 Hz, SI prefixes\n"
         "                          allowed (100M)\n"
         "      --points N          2 to 10000000 points\n"
         "      --log               equal frequency ratios instead of equal steps\n"
         "      --harmonic N        evaluate every element at N times the frequency of\n"
         "                          the line, 1 to 255 (default 1)\n"
         "      --touchstone        print a Touchstone 2-port file instead of the table:\n"
         "                          a remark line, the option line \"# Hz S MA R <Zo>\"\n"
         "                          and per point f in Hz with magnitude and angle\n"
         "                          (degrees) of S11, S21, S12 and S22\n"
         + std::string(MonteCarloHelp()) + MatchHelp() + ConvertHelp() + NetlistHelp() +
         "  help, --help, -h\n"
         "      Shows this text.\n"
         "\n"
         "Exit status: 0 on success; 2 for bad usage, a file that cannot be read, a\n"
         "file value that fails validation (an S-parameter frequency that is not\n"
         "finite, positive and rising, a magnitude above 1e6, a circuit value that\n"
         "is no number) or a result that would not be finite, with a one-line\n"
         "message on standard error naming the file and line or key (a circuit\n"
         "value outside its range is read as the nearer bound, and more than 10\n"
         "elements as 10, with a warning).\n";
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // With no arguments there is no command to dispatch.
  if (args.empty()) return UsageError(err, "no command given");
  const std::string& command = args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    out << HelpText();
    return kExitSuccess;
  }
  // Both spellings reach the same command.
  if (command == "analyse" || command == "analyze") return Analyse(args, out, err);
  if (command == "sweep") return Sweep(args, out, err);
  // These commands parse their own options and receive the command name as args[0].
  if (command == "match") return RunMatch(args, out, err);
  if (command == "mc") return RunMonteCarlo(args, out, err);
  if (command == "convert") return RunConvert(args, out, err);
  if (command == "netlist") return RunNetlist(args, out, err);
  // An unknown command is bad usage, reported with its name.
  return UsageError(err, "unknown command \"" + command + "\"");
}

}  // namespace velmor
