/*
 * Turns a command's arguments into one file name plus calls to the command's own option reader,
 * and reports bad usage as one line on err with the error status. ReadFileCommandArguments walks
 * args from index 1 and shares its index i with the reader, which may use IsOption and TakeValue
 * and move i past a separate value.
 */
#include "velmor/core/options.h"

#include <cmath>

#include "engine/textfile.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/commandline.h"

namespace velmor {

bool IsOption(std::string_view arg, std::string_view name) {
  // The name must end the argument or be followed by '=', so "--sizes" does not match "--size".
  return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
  const std::string& arg = args[i];
  // Only the character after the name is checked, so args[i] must already match the name; "--n="
  // gives an empty value.
  if (arg.size() > name.size() && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  // A name as the last argument has no value: false, with i unchanged.
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

int UsageError(std::ostream& err, const std::string& message) {
  err << "velmor: " << engine::PrintableText(message) << " (velmor --help lists the commands)\n";
  return kExitError;
}

bool ParseWholeNumber(const std::string& text, double lo, double hi, std::int64_t& value) {
  double x = 0;
  // The bounds are inclusive, and any fraction fails the floor test.
  if (!ParseOptionNumber(text, x) || x != std::floor(x) || x < lo || x > hi) return false;
  value = static_cast<std::int64_t>(x);
  return true;
}

int ReadFileCommandArguments(const std::vector<std::string>& args, std::string_view command,
                             std::string_view fileKind, const std::string& help, std::ostream& out,
                             std::ostream& err, std::string& file, const OptionReader& readOption) {
  const std::string name(command);
  bool haveFile = false, optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Empty text, a lone "-" and everything after "--", even "--help", count as the file.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      if (haveFile) return UsageError(err, name + " takes one file, \"" + arg + "\" is a second");
      file = arg;
      haveFile = true;
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      out << help;
      return kExitSuccess;
    } else {
      const int read = readOption(arg, i);
      if (read == kOptionUnknown) return UsageError(err, "unknown option \"" + arg + "\" for " + name);
      if (read != kOptionTaken) return read;
    }
  }
  if (!haveFile) return UsageError(err, name + " needs " + std::string(fileKind));
  return kOptionTaken;
}

}  // namespace velmor
