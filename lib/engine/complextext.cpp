/*
 * Writes a complex value as text. The rectangular form is the real part, then +j or -j chosen by
 * the sign of the imaginary part, then its magnitude. The polar form is the magnitude with an
 * exp(±j phase) term, or a magnitude/phase pair in the fixed variant.
 */
#include <string>

#include "engine/complex.h"
#include "engine/valuetext.h"

namespace engine {

namespace {

constexpr const char* kMiddleDot = "\xC2\xB7";
constexpr const char* kDegree = "\xC2\xB0";

// The phase is written with one decimal fewer than the magnitude.
int PhaseDecimals(int decimals) { return decimals > 0 ? decimals - 1 : 0; }

}  // namespace

std::string CText(Complex z, int d, std::string_view unit, ComplexTextForm form) {
  const std::string u(unit);
  if (form == ComplexTextForm::Rectangular) {
    const double im = CIm(z);
    return EngFormat(d, CRe(z)) + u + (im >= 0 ? "+j" : "-j") + EngFormat(d, im >= 0 ? im : -im) + u;
  }
  // CPhase lies in [-90, 270), so -45 is written as "exp(-j" followed by 45.
  const double phase = CPhase(z);
  return EngFormat(d, CMag(z)) + u + kMiddleDot + (phase >= 0 ? "exp(j" : "exp(-j") +
         FixedFormat(PhaseDecimals(d), phase >= 0 ? phase : -phase) + kDegree + ")";
}

std::string CTextFixed(Complex z, int d, std::string_view unit, ComplexTextForm form) {
  const std::string u(unit);
  if (form == ComplexTextForm::Rectangular) {
    const double im = CIm(z);
    return FixedFormat(d, CRe(z)) + u + (im >= 0 ? "+j" : "-j") + FixedFormat(d, im >= 0 ? im : -im) + u;
  }
  // The fixed polar form writes the signed phase directly: phase -45 with d = 3 gives the
  // magnitude, "/", then -45 with two decimals.
  return FixedFormat(d, CMag(z)) + u + "/" + FixedFormat(PhaseDecimals(d), CPhase(z)) + kDegree;
}

}  // namespace engine
