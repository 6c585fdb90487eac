/*
 * Writes the ladder of a circuit file to standard output, either as the designer's simulator
 * netlist or, with --spice, as a SPICE netlist with an .ac sweep. RunNetlist collects the options
 * through a reader lambda, then refuses sweep options without --spice. It reads the circuit,
 * prints its notes as warnings and forces the RField generator source. The chosen generator
 * returns UTF-8 text or a failure, and successful text is converted to code page 1252 and written
 * as raw bytes.
 */
#include "velmor/core/netlistcommand.h"

#include <cmath>
#include <cstdint>

#include "circuit/circuitfile.h"
#include "engine/codepage.h"
#include "engine/textfile.h"
#include "gammaplot/core/simulatornetlist.h"
#include "gammaplot/core/spicenetlist.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/options.h"
#include "velmor/core/sweepcommand.h"

namespace velmor {

namespace {

// The ladder designer's frequency range.
constexpr double kLowest = 1e-6, kHighest = 1e15;

}  // namespace

const char* NetlistHelp() {
  return "  netlist FILE.gpc [--spice [--from HZ] [--to HZ] [--points N]]\n"
         "      Writes the ladder of a circuit file (its own Zo, RG, f, ereff and\n"
         "      interchange; transistors take Beta 50 and VAF 30) to standard output as\n"
         "      the ladder designer's simulator netlist (tolerances 5 %, 10 Monte-Carlo\n"
         "      runs), code page 1252 with CR LF line ends.\n"
         "      --spice             a SPICE netlist for \"ngspice -b\" instead: a source of\n"
         "                          AC 1 V behind RG, the load Zo on node out (GT =\n"
         "                          4*RG*|V(out)|^2/Zo) and an .ac sweep; S-parameter\n"
         "                          blocks cannot be written this way and are refused\n"
         "      --from HZ, --to HZ  first and last frequency of the .ac sweep, 1e-6 to\n"
         "                          1e15 Hz, SI prefixes allowed (default 0.25*f and\n"
         "                          1.75*f)\n"
         "      --points N          2 to 10000000 points (default 301)\n";
}

// Returns kExitSuccess after writing the netlist. It returns a UsageError status for bad options
// or an empty sweep, and kExitError for an unreadable circuit or a netlist that cannot be
// produced.
int RunNetlist(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  bool spice = false;
  // These flags let only the given values replace the ones from DefaultSpiceSweep.
  bool haveFrom = false, haveTo = false, havePoints = false;
  double from = 0, to = 0;
  std::int64_t points = 0;
  const OptionReader readOption = [&](const std::string& arg, std::size_t& i) {
    std::string value;
    if (arg == "--spice") {
      spice = true;
      return kOptionTaken;
    }
    // --from and --to share one branch. isFrom chooses both the message name and, through the
    // conditional lvalues, which variable and flag are set.
    if (IsOption(arg, "--from") || IsOption(arg, "--to")) {
      const bool isFrom = IsOption(arg, "--from");
      const std::string name = isFrom ? "--from" : "--to";
      double f = 0;
      if (!TakeValue(args, i, name, value)) return UsageError(err, name + " needs a frequency in Hz");
      if (!ParseOptionNumber(value, f) || f < kLowest || f > kHighest) {
        return UsageError(err, name + " \"" + value + "\" is not a frequency from 1e-6 to 1e15 Hz");
      }
      (isFrom ? from : to) = f;
      (isFrom ? haveFrom : haveTo) = true;
      return kOptionTaken;
    }
    if (IsOption(arg, "--points")) {
      double n = 0;
      if (!TakeValue(args, i, "--points", value)) return UsageError(err, "--points needs a number of points");
      // Both limits are cast to double so they compare with the parsed value. For example, "1.5"
      // fails the whole-number check and "20M" fails the upper limit.
      if (!ParseOptionNumber(value, n) || n != std::floor(n) || n < static_cast<double>(kMinSweepPoints) ||
          n > static_cast<double>(kMaxSweepPoints)) {
        return UsageError(err, "--points \"" + value + "\" is not a whole number from 2 to 10000000");
      }
      points = static_cast<std::int64_t>(n);
      havePoints = true;
      return kOptionTaken;
    }
    return kOptionUnknown;
  };
  const int status = ReadFileCommandArguments(args, "netlist", "a circuit file", HelpText(), out, err, file, readOption);
  if (status != kOptionTaken) return status;
  // This runs after all arguments are read, so a sweep option is refused even if it comes before
  // --spice is missing altogether.
  if (!spice && (haveFrom || haveTo || havePoints)) {
    return UsageError(err, "--from, --to and --points set the sweep of --spice");
  }

  const engine::Read<circuit::CircuitRead> read = circuit::ReadCircuit(file, circuit::StartupCircuit());
  if (!read.ok()) {
    err << "velmor: " << read.status.message << '\n';
    return kExitError;
  }
  // Notes do not stop the command or change the exit status. Each goes to err as one warning line.
  for (const std::string& note : read.value.notes) err << "velmor: warning: " << note << '\n';
  const circuit::Ladder& ladder = read.value.circuit.ladder;
  circuit::LadderSettings settings = read.value.circuit.settings;
  settings.generatorSource = circuit::GeneratorSource::RField;

  engine::Read<std::string> text;
  if (spice) {
    gammaplot::SpiceSweep sweep = gammaplot::DefaultSpiceSweep(settings);
    if (haveFrom) sweep.from = from;
    if (haveTo) sweep.to = to;
    if (havePoints) sweep.points = points;
    // The check runs after defaults and options are merged, and !(from < to) refuses equal ends
    // too. For example, --from 2k --to 1k reports "from 2000 to 1000 Hz".
    if (!(sweep.from < sweep.to)) {
      return UsageError(err, "the sweep needs --from below --to (from " + ShortestNumber(sweep.from) + " to " +
                                 ShortestNumber(sweep.to) + " Hz)");
    }
    text = gammaplot::SpiceNetlistText(ladder, settings, sweep);
  } else {
    text = gammaplot::NetlistText(ladder, settings, gammaplot::ToleranceSettings{});
  }
  // Either generator can refuse a ladder. The message is made printable and prefixed with the file
  // name.
  if (!text.ok()) {
    err << "velmor: " << engine::PrintableText(file) << ": " << engine::PrintableText(text.status.message) << '\n';
    return kExitError;
  }
  const std::string bytes = engine::Utf8ToCp1252(text.value);
  // The bytes are written unformatted, so the code-page 1252 text and its line ends reach out
  // unchanged.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return kExitSuccess;
}

}  // namespace velmor
