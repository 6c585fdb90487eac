// Runs the real ngspice ("ngspice -b", a test dependency) on a netlist and
// reads the node voltage V(out) of its .ac sweep from an ASCII raw file.
// Plain C++: the core tests link no Qt.
#pragma once

#include <complex>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/tempfolder.h"

namespace testsupport {

struct AcPoint {
  double f = 0;  // Hz
  std::complex<double> vOut;
};

// The netlist is a file in `folder`; ngspice's messages land in `log`. An
// empty result when ngspice fails or its output has no V(out).
inline std::vector<AcPoint> RunNgspice(const TempFolder& folder, const std::string& netlist, std::string& log) {
  const std::string command = "cd '" + folder.Path() + "' && SPICE_ASCIIRAWFILE=1 ngspice -b -r out.raw '" +
                              netlist + "' > ngspice.log 2>&1";
  const int status = std::system(command.c_str());
  log = folder.Read("ngspice.log");
  if (status != 0) return {};
  std::istringstream raw(folder.Read("out.raw"));
  std::string line;
  int variables = 0, points = 0, outIndex = -1;
  while (std::getline(raw, line)) {
    if (line.rfind("No. Variables:", 0) == 0) variables = std::stoi(line.substr(14));
    if (line.rfind("No. Points:", 0) == 0) points = std::stoi(line.substr(11));
    if (line == "Variables:") {
      for (int i = 0; i < variables && std::getline(raw, line); ++i) {
        std::istringstream fields(line);
        int index = 0;
        std::string name;
        fields >> index >> name;
        if (name == "v(out)") outIndex = index;
      }
    }
    if (line == "Values:") break;
  }
  if (outIndex < 0) return {};
  std::vector<AcPoint> result;
  for (int p = 0; p < points; ++p) {
    AcPoint point;
    for (int i = 0; i < variables; ++i) {
      std::string word;
      if (i == 0) raw >> word;  // the point's number
      raw >> word;
      const std::size_t comma = word.find(',');
      if (comma == std::string::npos) return {};
      const double re = std::stod(word.substr(0, comma)), im = std::stod(word.substr(comma + 1));
      if (i == 0) point.f = re;
      if (i == outIndex) point.vOut = {re, im};
    }
    if (!raw) return {};
    result.push_back(point);
  }
  return result;
}

}  // namespace testsupport
