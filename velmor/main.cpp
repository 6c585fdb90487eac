#include <iostream>
#include <string>
#include <vector>

#include "velmor/core/commandline.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);  // output goes out in large blocks through cout alone
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = velmor::RunCommandLine(args, std::cout, std::cerr);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "velmor: the output cannot be written\n";
    return velmor::kExitError;
  }
  return status;
}
