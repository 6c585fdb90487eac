// Runs the command line in-process and finds the engine's fixture files.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "velmor/core/commandline.h"

namespace velmor {

inline std::string Fixture(const std::string& name) { return std::string(VELMOR_ENGINE_TEST_DATA) + "/" + name; }

struct Outcome {
  int status = 0;
  std::string out, err;
};

inline Outcome Velmor(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Outcome run;
  run.status = RunCommandLine(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace velmor
