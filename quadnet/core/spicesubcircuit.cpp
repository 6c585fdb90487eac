/*
 * Writes a table of S-parameter points as the text of a SPICE subcircuit. The text holds a header
 * comment, the .SUBCKT line, the four port resistors and then, for each of the four S-parameters,
 * a source line followed by one continuation line for each table point, in table order.
 * WriteSpiceSubcircuit builds the whole text first and hands it to ReplaceFileContents in a single
 * call.
 */
#include "quadnet/core/spicesubcircuit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>

#include "engine/atomicfile.h"
#include "engine/constants.h"
#include "engine/textfile.h"
#include "quadnet/core/matrixform.h"

namespace quadnet {

namespace {

// A magnitude of zero has no level in dB; this stands for it (|S| = 1e-20).
constexpr double kFloorDb = -400;

// Only ASCII letters, digits and underscore count; every other character is replaced.
bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

struct Source {
  const char* comment;
  const char* line;
  engine::Complex engine::ScatterParams::*element;
};

// One entry for each S-parameter: its comment line, its source line and the member read from each
// point.
const Source kSources[] = {
    {"*S11   FREQ   DB   PHASE", "E11 7 9 FREQ {V(5,3)}=", &engine::ScatterParams::S11},
    {"*S21   FREQ   DB   PHASE", "E21 6 8 FREQ {V(5,3)}=", &engine::ScatterParams::S21},
    {"*S12   FREQ   DB   PHASE", "E12 9 3 FREQ {V(4,3)}=", &engine::ScatterParams::S12},
    {"*S22   FREQ   DB   PHASE", "E22 8 3 FREQ {V(4,3)}=", &engine::ScatterParams::S22},
};

}  // namespace

std::string SubcircuitName(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  for (char& c : name) {
    if (!IsIdentifierChar(c)) c = '_';
  }
  // An empty stem starts with "_", so it becomes "X"; "_a" becomes "X_a".
  const char first = name.empty() ? '_' : name[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) name.insert(0, "X");
  return name;
}

std::string SpiceNumber(double x) {
  char buffer[32];
  // + 0.0 turns −0 into 0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x + 0.0, std::chars_format::scientific, 11);
  return {buffer, result.ptr};
}

std::string SpiceSubcircuitText(const std::string& inputPath, const engine::SparTable& table, double z0) {
  // A comment line: the file can be included into a netlist as it is.
  std::string text = "* Konvertiert aus " + engine::PrintableText(inputPath) + "\n";
  text += ".SUBCKT " + SubcircuitName(inputPath) + " 1 2 3\n";
  text += "* Port1 Port2 Common\n";
  // Example: z0 = 50 gives −50 and +100, which in series add up to +50 between each port and its
  // source node.
  text += "R1N 1 5 " + SpiceNumber(-z0) + "\n";
  text += "R1P 5 7 " + SpiceNumber(2 * z0) + "\n";
  text += "R2N 2 4 " + SpiceNumber(-z0) + "\n";
  text += "R2P 4 6 " + SpiceNumber(2 * z0) + "\n";
  for (const Source& source : kSources) {
    text += source.comment;
    text += '\n';
    text += source.line;
    text += '\n';
    for (const engine::SparPoint& point : table) {
      const engine::Cplx s = ToCplx(point.s.*source.element);
      const double magnitude = std::abs(s);
      // A zero magnitude, or one below 1e-20, is written as −400 dB; for example 1e-25 would give
      // −500 and is raised to −400.
      const double db = magnitude > 0 ? std::max(20 * std::log10(magnitude), kFloorDb) : kFloorDb;
      // std::arg gives radians in (−π, π], written here as degrees.
      text += "+( " + SpiceNumber(point.f) + ", " + SpiceNumber(db) + ", " +
              SpiceNumber(std::arg(s) * 180 / engine::kPi) + ")\n";
    }
  }
  text += ".ENDS\n";
  return text;
}

engine::Status WriteSpiceSubcircuit(const std::string& outputPath, const std::string& inputPath,
                                 const engine::SparTable& table, double z0) {
  return engine::ReplaceFileContents(outputPath, SpiceSubcircuitText(inputPath, table, z0));
}

}  // namespace quadnet
