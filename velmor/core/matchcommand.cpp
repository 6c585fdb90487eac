/*
 * Designs one matching network from command-line values and prints its elements and figures as
 * name and value lines. RunMatch walks the arguments itself, since the command takes no file. It
 * starts from tunenet::StartValues, so unset options keep the calculator's defaults. Most numeric
 * options are driven by kNumberOptions, whose member pointers write straight into the MatchDesign,
 * and the have array records which were given. After parsing, it checks the required options and
 * the rules that span several options, then calls DesignTopology. The whole output is assembled in
 * one string and written only if the design succeeds.
 */
#include "velmor/core/matchcommand.h"

#include <cmath>
#include <string_view>

#include "engine/range.h"
#include "engine/textfile.h"
#include "tunenet/core/design.h"
#include "tunenet/core/designtopology.h"
#include "tunenet/core/inputs.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/options.h"

namespace velmor {

namespace {

using tunenet::MatchDesign;
using tunenet::MatchTopology;

// The options that carry a number: where it goes and its range.
struct NumberOption {
  const char* name;
  // This is a pointer to the MatchDesign member the option sets, written in RunMatch through
  // d.*o.field.
  double MatchDesign::*field;
  // Both ends are inclusive: a value is refused only if it is below lo or above hi.
  engine::Range range;
  const char* what;  // for the message: "a resistance from 0.001 to 1e6 ohms"
};

// The first four entries (--r1, --r2, --f, --q) are the required options, checked by index after
// parsing, so reordering the table changes which options are mandatory. --ub and --usat use
// literal ranges, and --usat may be 0.
const NumberOption kNumberOptions[] = {
    {"--r1", &MatchDesign::R1, tunenet::kResistanceRange, "a resistance from 0.001 to 1e6 ohms"},
    {"--r2", &MatchDesign::R2, tunenet::kResistanceRange, "a resistance from 0.001 to 1e6 ohms"},
    {"--f", &MatchDesign::fo, tunenet::kFrequencyRange, "a frequency from 1 to 2e10 Hz"},
    {"--q", &MatchDesign::Q, tunenet::kQTypedRange, "a loaded Q from 0.2 to 500"},
    {"--ql", &MatchDesign::QL, tunenet::kElementQRange, "an element Q from 5 to 10000"},
    {"--qc", &MatchDesign::QC, tunenet::kElementQRange, "an element Q from 5 to 10000"},
    {"--k", &MatchDesign::k, tunenet::kCouplingRange, "a coupling from 0.1 to 1"},
    {"--er", &MatchDesign::er, tunenet::kErRange, "a dielectric constant from 1 to 100"},
    {"--v", &MatchDesign::v, tunenet::kPadVRange, "a transmission factor from 1e-6 to 0.999"},
    {"--ub", &MatchDesign::Ub, {0.01, 1e6}, "a supply voltage from 0.01 to 1e6 V"},
    {"--usat", &MatchDesign::Usat, {0, 1e6}, "a saturation voltage from 0 to 1e6 V"},
    {"--p", &MatchDesign::P, tunenet::kPowerRange, "a power from 1e-9 to 1e9 W"},
    {"--l", &MatchDesign::effL, tunenet::kEffLRange, "an inductance from 1e-12 to 1000 H"},
    {"--c", &MatchDesign::effC, tunenet::kEffCRange, "a capacitance from 1e-15 to 1 F"},
    {"--rs", &MatchDesign::effRs, tunenet::kEffRsRange, "a resistance from 1e-6 to 1e6 ohms"},
    {"--lp", &MatchDesign::kombL1, tunenet::kKombLRange, "an inductance from 1e-12 to 1e6 H"},
    {"--ls", &MatchDesign::kombL2, tunenet::kKombLRange, "an inductance from 1e-12 to 1e6 H"},
    {"--cs", &MatchDesign::kombC, tunenet::kKombCRange, "a capacitance from 1e-15 to 1 F"},
    {"--lbp", &MatchDesign::bpL, tunenet::kBandPassLRange, "an inductance from 1e-12 to 1 H"},
    {"--ripple", &MatchDesign::ripple, tunenet::kRippleRange, "a ripple from 0.01 to 5 dB"},
};

// Appends one "name<TAB>value" line with the shortest round-trip text of the value.
void PrintLine(std::string& text, const std::string& name, double value) {
  text += name;
  text.push_back('\t');
  AppendShortestNumber(text, value + 0.0);  // a loss of −0 reads as 0
  text.push_back('\n');
}

}  // namespace

const char* MatchHelp() {
  return "  match --topology N --r1 OHMS --r2 OHMS --f HZ --q Q [--ql Q] [--qc Q] [--dual]\n"
         "        [--k K] [--er ER] [--v V] [--ub V] [--usat V] [--p W] [--l H] [--c F]\n"
         "        [--rs OHMS] [--lp H] [--ls H] [--cs F] [--lbp H] [--n N] [--ripple DB]\n"
         "      Designs a matching network from R1 to R2 at f with the loaded Q, as the\n"
         "      matching-network calculator does, and prints a header line and one\n"
         "      tab-separated line per value: every element as named on its page, in\n"
         "      SI units (H, F, ohms, m), then V (|V(fo)|), gain_dB, loss_dB,\n"
         "      bandwidth_Hz and Qeff where the page shows them. N is 1 LC series tank,\n"
         "      2 LC parallel tank, 3 pi, 4 T, 5 transformer, 6 TRL, 7 passive L,\n"
         "      8 passive pi/T, 9 LC balun, 10 RLopt, 11 Leff/Ceff, 12 Komb. LC,\n"
         "      13 LC gamma, 14 LCCL, 15 class-E PA, 16 broadband, 17 band-pass. A design\n"
         "      the calculator refuses prints its message on standard error (exit\n"
         "      status 2).\n"
         "      --r1, --r2 OHMS  0.001 to 1e6     --f HZ  1 to 2e10, SI prefixes allowed\n"
         "      --q Q            0.2 to 500 (class-E PA: 1.9 to 500)\n"
         "      --ql, --qc Q     element Q of the inductors and capacitors, 5 to 10000\n"
         "                       (default 1000)\n"
         "      --dual           every L as a C and every C as an L (topologies 1-4, 13,\n"
         "                       14)\n"
         "      --k K            transformer coupling, 0.1 to 1 (default 0.9)\n"
         "      --er ER          dielectric constant of the TRL line, 1 to 100 (default 2)\n"
         "      --v V            transmission factor of the passive pi/T, 1e-6 to 0.999\n"
         "                       (default 1e-6)\n"
         "      --ub, --usat V, --p W  supply and saturation voltage (0 to 0.9 times the\n"
         "                       supply) and output power, 1e-9 to 1e9, of RLopt and the\n"
         "                       class-E PA (default 3, 0.5 and 0.5)\n"
         "      --l H, --c F, --rs OHMS  L, C and Rs of Leff/Ceff (default 1n, 1p, 0.1)\n"
         "      --lp H, --ls H, --cs F   parallel L1, series L2 and C of Komb. LC\n"
         "                       (default 1n, 1n, 1p)\n"
         "      --lbp H, --n N, --ripple DB  band-pass inductance, 2 to 12 resonators\n"
         "                       and ripple 0.01 to 5 dB (default 10n, 3, 0.1)\n";
}

// Returns kExitSuccess after --help or a printed design, and a UsageError status or kExitError
// otherwise. Nothing is written to out on failure.
int RunMatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The window's start values, so that the same inputs give the same design.
  MatchDesign d = tunenet::StartValues();
  bool haveTopology = false;
  // These flags run parallel to kNumberOptions by index and are set when that option appears.
  bool have[std::size(kNumberOptions)] = {};
  // Parsing starts at 1 to skip "match" and stops at the first error. A --help reached before any
  // error prints the full help and ends with success, whatever else was given.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--help" || arg == "-h") {
      out << HelpText();
      return kExitSuccess;
    }
    if (arg == "--dual") {
      d.dual = true;
      continue;
    }
    if (IsOption(arg, "--n")) {
      double n = 0;
      if (!TakeValue(args, i, "--n", value)) return UsageError(err, "--n needs a number of resonators from 2 to 12");
      // The whole-number check refuses "3.5". A suffix is still parsed, so "1k" becomes 1000 and
      // fails the range check against kMinResonators to kMaxResonators.
      if (!ParseOptionNumber(value, n) || n != std::floor(n) || n < tunenet::kMinResonators ||
          n > tunenet::kMaxResonators) {
        return UsageError(err, "--n \"" + value + "\" is not a number of resonators from 2 to 12");
      }
      d.bpN = static_cast<int>(n);
      continue;
    }
    if (IsOption(arg, "--topology")) {
      double n = 0;
      if (!TakeValue(args, i, "--topology", value)) return UsageError(err, "--topology needs a number from 1 to 17");
      if (!ParseOptionNumber(value, n) || n != std::floor(n) || n < 1 || n > tunenet::kTopologyCount) {
        return UsageError(err, "--topology \"" + value + "\" is not a number from 1 to 17");
      }
      // The number is validated as 1 to kTopologyCount before the cast to MatchTopology.
      d.topology = static_cast<MatchTopology>(static_cast<int>(n));
      haveTopology = true;
      continue;
    }
    bool known = false;
    // This is a linear search that stops at the first entry IsOption matches. An option given
    // twice overwrites the earlier value.
    for (std::size_t k = 0; k < std::size(kNumberOptions); ++k) {
      const NumberOption& o = kNumberOptions[k];
      if (!IsOption(arg, o.name)) continue;
      known = true;
      double x = 0;
      if (!TakeValue(args, i, o.name, value)) return UsageError(err, std::string(o.name) + " needs " + o.what);
      if (!ParseOptionNumber(value, x) || x < o.range.lo || x > o.range.hi) {
        return UsageError(err, std::string(o.name) + " \"" + value + "\" is not " + o.what);
      }
      d.*o.field = x;
      have[k] = true;
      break;
    }
    // Any argument not matched above, including a stray positional word, ends parsing with a usage
    // error.
    if (!known) return UsageError(err, "unknown option \"" + arg + "\" for match");
  }
  if (!haveTopology) return UsageError(err, "match needs --topology");
  // Only the first four table entries are required. Every other value keeps its StartValues
  // default.
  for (std::size_t k = 0; k < 4; ++k) {
    if (!have[k]) return UsageError(err, std::string("match needs ") + kNumberOptions[k].name);
  }
  // Whether a topology has a dual form comes from tunenet::Info, not from this file.
  if (d.dual && !tunenet::Info(d.topology).hasDual) {
    return UsageError(err, "--dual applies to the topologies 1 to 4, 13 and 14 only");
  }
  // This is checked after all arguments are read, so --ub and --usat may come in either order.
  // Defaults count when they are not given. For example, --ub 3 allows --usat up to 2.7.
  if (d.Usat > 0.9 * d.Ub) return UsageError(err, "--usat must not exceed 0.9 times --ub");
  // Parsing accepted any Q in kQTypedRange, but the class-E topology needs at least
  // kQClassERange.lo, which needs this check once the topology is known.
  if (d.topology == MatchTopology::ClassE && d.Q < tunenet::kQClassERange.lo) {
    return UsageError(err, "--q of the class-E PA is from 1.9 to 500");
  }

  const tunenet::DesignResult r = tunenet::DesignTopology(d);
  // A refused design prints the calculator's own message and exits with kExitError, and no table
  // is written.
  if (!r.ok()) {
    err << "velmor: " << r.message << '\n';
    return kExitError;
  }
  std::string text = "name\tvalue\n";
  for (const tunenet::ResultValue& v : r.values) {
    // Values without text are printed as numbers. Values that carry text are printed verbatim in
    // place of a number.
    if (v.text.empty()) {
      PrintLine(text, v.name, v.value);
    } else {
      text += v.name + '\t' + v.text + '\n';
    }
  }
  // The result's flags decide which of the trailing lines appear, so their number varies by
  // topology.
  if (r.transferShown) {
    PrintLine(text, "V", r.v);
    PrintLine(text, "gain_dB", r.gainDb);
    PrintLine(text, "loss_dB", r.lossDb);
  }
  if (r.bandwidthShown) PrintLine(text, "bandwidth_Hz", r.bandwidth);
  if (r.qeffShown) PrintLine(text, "Qeff", r.qeff);
  out << text;
  return kExitSuccess;
}

}  // namespace velmor
