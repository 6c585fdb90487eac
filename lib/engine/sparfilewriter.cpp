#include "engine/sparfilewriter.h"

#include <charconv>
#include <system_error>

#include "engine/atomicfile.h"
#include "engine/complex.h"
#include "engine/valuetext.h"

namespace engine {

namespace {

std::string ShortestText(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

// Angle in (−180, 180], whatever form and winding the value was kept in.
double PrincipalAngle(Complex z) { return CToPolar(CToCartesian(z)).b; }

std::string MagnitudeAngle(Complex z) {
  return " " + FieldFormat(7, 3, CMag(z)) + " " + FieldFormat(6, 2, PrincipalAngle(z));
}

}  // namespace

// The option part names the actual reference impedance after "R", so that
// other Touchstone readers (and ours) take the data against the right Z0.
std::string TwoPortPointText(double f, const ScatterParams& s, double z0) {
  std::string text = "# Hz S MA R " + ShortestText(z0) +
                     " - Stored by Two-Port : f S11 S21 S12 S22 Zo=" + EngFormat(2, z0) + "Ohms\r\n";
  text += EngFormatAligned(7, 3, f) + MagnitudeAngle(s.S11) + MagnitudeAngle(s.S21) + MagnitudeAngle(s.S12) +
          MagnitudeAngle(s.S22) + "\r\n";
  return text;
}

std::string TouchstoneHeader(std::string_view remark, double z0, std::string_view lineEnd) {
  std::string text = "! ";
  text += remark;
  text += lineEnd;
  text += "# Hz S MA R " + ShortestText(z0);
  text += lineEnd;
  return text;
}

namespace {

// Frequencies in positional notation ("1000000", not "1e+06"), still the
// shortest text that reads back exactly.
std::string FrequencyText(double f) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed);
  if (result.ec != std::errc{}) return ShortestText(f);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string TouchstoneDataLine(double f, const ScatterParams& s, std::string_view lineEnd) {
  std::string text = FrequencyText(f);
  for (const Complex z : {s.S11, s.S21, s.S12, s.S22}) {
    const Complex polar = CToPolar(CToCartesian(z));
    text += ' ';
    text += ShortestText(polar.a);
    text += ' ';
    text += ShortestText(polar.b);
  }
  text += lineEnd;
  return text;
}

Status WriteTwoPortPoint(const std::string& fileName, double f, const ScatterParams& s, double z0) {
  return ReplaceFileContents(fileName, TwoPortPointText(f, s, z0));
}

}  // namespace engine
