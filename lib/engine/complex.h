// Complex values with a form tag: every impedance, admittance, reflection
// coefficient and S-parameter of the suite. A value keeps the form it was
// built in until an operation converts it; each operation states the form
// of its result. Polar angles are in degrees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class ComplexForm : std::uint8_t { Cartesian = 0, Polar = 1 };

struct Complex {
  ComplexForm form = ComplexForm::Cartesian;
  double a = 0;  // Cartesian: real part; Polar: magnitude
  double b = 0;  // Cartesian: imaginary part; Polar: angle in degrees
};

inline constexpr Complex CJ{ComplexForm::Cartesian, 0, 1};
inline constexpr Complex CZero{ComplexForm::Cartesian, 0, 0};

// Construction, access, conversion.
Complex CMake(double re, double im);
Complex CMakePolar(double magnitude, double angleDeg);
double CRe(Complex z);
double CIm(Complex z);
// CRe and CIm at once, with one angle reduction for a polar value.
struct CartesianParts {
  double re = 0, im = 0;
};
CartesianParts CParts(Complex z);
// CParts(CConj(z)) from p = CParts(z), without another sine and cosine.
CartesianParts CConjParts(Complex z, CartesianParts p);
double CMag(Complex z);
double CMag2(Complex z);
double CPhase(Complex z);  // degrees in [-90, 270)
void CSetRe(Complex& z, double re);
void CSetIm(Complex& z, double im);
void CSetMag(Complex& z, double magnitude);
void CSetPhase(Complex& z, double angleDeg);
void CToggleForm(Complex& z);
void CSwap(Complex& z1, Complex& z2);
Complex CToCartesian(Complex z);
Complex CToPolar(Complex z);  // angle in (-180, 180] for a Cartesian operand

// Arithmetic. Angle-wrapped results lose one turn above 360 or below -360.
Complex CAdd(Complex z1, Complex z2);       // Cartesian
Complex CSub(Complex z1, Complex z2);       // Cartesian
Complex CMul(Complex z1, Complex z2);       // form of z1
Complex CDiv(Complex z1, Complex z2);       // Polar; m1 × 1e20 for a zero divisor
Complex CInv(Complex z);                    // Polar; 1e20 for zero
Complex CConj(Complex z);                   // form of z
Complex CScale(Complex z, double x);        // form of z
Complex CRealDiv(Complex z, double x);      // x / z, Polar
Complex CAddReal(Complex z, double x);      // Cartesian
Complex CAddImag(Complex z, double x);      // Cartesian
Complex CRealSub(Complex z, double x);      // x - z, Cartesian

// Transcendental functions.
Complex CExp(Complex z);        // Cartesian; the imaginary part in radians
Complex CSinh(Complex z);       // Cartesian
Complex CCosh(Complex z);       // Cartesian
Complex CTanh(Complex z);       // Polar
Complex CSqrt(Complex z);       // Polar; principal value
Complex CLnDeg(Complex z);      // Cartesian; imaginary part in degrees, principal
Complex CArcoshDeg(Complex z);  // Cartesian; imaginary part in degrees

// The circle through three points; ok is false (centre 0, radius 1) when
// they are collinear.
struct CircleThroughPoints {
  bool ok = false;
  Complex centre = CZero;
  double radius = 1;
};
CircleThroughPoints CCircle(Complex p1, Complex p2, Complex p3);

// Text forms: selector 0 writes "re+jim", 1 writes magnitude and phase.
enum class ComplexTextForm { Rectangular = 0, Polar = 1 };
std::string CText(Complex z, int decimals, std::string_view unit, ComplexTextForm form);
std::string CTextFixed(Complex z, int decimals, std::string_view unit, ComplexTextForm form);

}  // namespace engine
