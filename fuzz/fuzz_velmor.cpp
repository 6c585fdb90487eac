// The velmor command line. The input is the arguments, each ended by a NUL
// byte, then an empty argument, then the bytes of a file that the argument
// "@" names (a temporary file, so the readers run on real files too).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"

namespace {

const std::string& FilePath() {
  static const std::string path = [] {
    std::string name = "/tmp/velmor_fuzz_XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd >= 0) ::close(fd);
    return name;
  }();
  return path;
}

// Long sweeps only take time; the reading and checking is the same for few points.
bool TooLong(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string value;
    if (arg.starts_with("--points=")) value = arg.substr(9);
    else if (arg == "--points" && i + 1 < args.size()) value = args[i + 1];
    else continue;
    double n = 0;
    if (!velmor::ParseOptionNumber(value, n) || n > 2000) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::size_t at = 0;
  while (at < input.size()) {
    const std::size_t end = input.find('\0', at);
    if (end == std::string_view::npos || end == at) break;
    args.emplace_back(input.substr(at, end - at));
    at = end + 1;
  }
  const std::string_view file = at < input.size() ? input.substr(at + 1) : std::string_view{};
  if (TooLong(args)) return 0;
  {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  for (std::string& arg : args) {
    if (arg == "@") arg = FilePath();
  }

  std::ostringstream out, err;
  const int status = velmor::RunCommandLine(args, out, err);
  if (status != velmor::kExitSuccess && status != velmor::kExitError) std::abort();
  // A failure always says why; output never shows a non-finite number.
  if (status == velmor::kExitError && err.str().empty()) std::abort();
  const std::string text = out.str();
  const bool table = text.starts_with("f_Hz\t");
  if (table && (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)) std::abort();
  return 0;
}
