#include "velmor/core/options.h"

#include "engine/textfile.h"
#include "velmor/core/commandline.h"

namespace velmor {

bool IsOption(std::string_view arg, std::string_view name) {
  return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

int UsageError(std::ostream& err, const std::string& message) {
  err << "velmor: " << engine::PrintableText(message) << " (velmor --help lists the commands)\n";
  return kExitError;
}

}  // namespace velmor
