/*
 * Implements arithmetic on tagged complex values. The accessors read a and b directly when the
 * form matches, and otherwise convert through the degree sine and cosine. Each operation picks the
 * form of its result: sums are Cartesian, quotients are Polar, and products follow their first
 * operand. Angles of Cartesian values come from CartesianAngle. Products and quotients pass their
 * combined angle through WrapOnce, which removes at most one turn. Roots and logarithms first
 * normalise through PrincipalPolar. No state is shared between calls.
 */
#include "engine/complex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numeric.h"

namespace engine {

namespace {

// A tag that is neither enumerator makes CRe, CIm, CMag and CPhase return zero.
bool IsCartesian(Complex z) { return z.form == ComplexForm::Cartesian; }
bool IsPolar(Complex z) { return z.form == ComplexForm::Polar; }

// Angle of (re, im) in (-180, 180], by quadrant so that the axes are exact.
double CartesianAngle(double re, double im) {
  // The origin falls through every branch and gets angle 0; for (-1, -1) the arctangent 45 minus
  // 180 gives -135.
  double angle = 0;
  if (re > 0 && im > 0) angle = ArcTanDeg(im / re);
  else if (re < 0 && im < 0) angle = ArcTanDeg(im / re) - 180;
  else if (re < 0 && im > 0) angle = ArcTanDeg(im / re) + 180;
  else if (re > 0 && im < 0) angle = ArcTanDeg(im / re);
  else if (im == 0 && re < 0) angle = 180;
  else if (im == 0 && re > 0) angle = 0;
  else if (re == 0 && im < 0) angle = -90;
  else if (re == 0 && im > 0) angle = 90;
  if (angle > 360) angle -= 360;
  return angle;
}

// Only one turn is removed: 700 becomes 340, but 900 becomes 540.
double WrapOnce(double angle) {
  if (angle > 360) angle -= 360;
  if (angle < -360) angle += 360;
  return angle;
}

// The same point with a non-negative magnitude and an angle in (-180, 180],
// so that roots and logarithms take their principal branch.
Complex PrincipalPolar(Complex z) {
  // A polar value may carry a negative magnitude; flipping its sign and adding 180 degrees keeps
  // the same point.
  Complex p = CToPolar(z);
  if (p.a < 0) {
    p.a = -p.a;
    p.b += 180;
  }
  // fmod keeps the sign of the dividend, so -190 stays -190 here and the next lines turn it into
  // 170.
  p.b = std::fmod(p.b, 360.0);
  if (p.b > 180) p.b -= 360;
  if (p.b <= -180) p.b += 360;
  return p;
}

}  // namespace

Complex CMake(double re, double im) { return {ComplexForm::Cartesian, re, im}; }
Complex CMakePolar(double magnitude, double angleDeg) { return {ComplexForm::Polar, magnitude, angleDeg}; }

double CRe(Complex z) {
  if (IsCartesian(z)) return z.a;
  if (IsPolar(z)) return z.a * CosDeg(z.b);
  return 0;
}

double CIm(Complex z) {
  if (IsCartesian(z)) return z.b;
  if (IsPolar(z)) return z.a * SinDeg(z.b);
  return 0;
}

CartesianParts CParts(Complex z) {
  if (IsCartesian(z)) return {z.a, z.b};
  if (!IsPolar(z)) return {};
  const SinCos t = SinCosDeg(z.b);
  return {z.a * t.cos, z.a * t.sin};
}

CartesianParts CConjParts(Complex z, CartesianParts p) {
  // The cosine is even and the sine odd, to the bit; only a sine that
  // SinDeg sets to +0 at whole half turns keeps its sign.
  if (IsPolar(z) && p.im == 0 && std::fmod(z.b, 180.0) == 0) return p;
  return {p.re, -p.im};
}

double CMag(Complex z) {
  if (IsCartesian(z)) return std::sqrt(z.a * z.a + z.b * z.b);
  if (IsPolar(z)) return z.a;
  return 0;
}

double CMag2(Complex z) {
  if (IsCartesian(z)) return z.a * z.a + z.b * z.b;
  return z.a * z.a;
}

// Cartesian (-1, -1) has angle -135, which is below -90, so it is reported as 225.
double CPhase(Complex z) {
  double angle = 0;
  if (IsPolar(z)) angle = z.b;
  else if (IsCartesian(z)) angle = CartesianAngle(z.a, z.b);
  else return 0;
  if (angle >= 270) angle -= 360;
  if (angle < -90) angle += 360;
  return angle;
}

Complex CToCartesian(Complex z) { return CMake(CRe(z), CIm(z)); }

Complex CToPolar(Complex z) {
  // A polar operand comes back unchanged, with its angle and the sign of its magnitude not
  // normalised.
  if (IsPolar(z)) return z;
  if (!IsCartesian(z)) return CMakePolar(0, 0);
  return CMakePolar(std::sqrt(z.a * z.a + z.b * z.b), CartesianAngle(z.a, z.b));
}

void CSetRe(Complex& z, double re) {
  // Converting first keeps the untouched part: setting the real part of polar (2, 90) keeps the
  // imaginary part 2.
  z = CToCartesian(z);
  z.a = re;
}

void CSetIm(Complex& z, double im) {
  z = CToCartesian(z);
  z.b = im;
}

void CSetMag(Complex& z, double magnitude) {
  z = CToPolar(z);
  z.a = magnitude;
}

void CSetPhase(Complex& z, double angleDeg) {
  z = CToPolar(z);
  z.b = angleDeg;
}

void CToggleForm(Complex& z) { z = IsPolar(z) ? CToCartesian(z) : CToPolar(z); }

void CSwap(Complex& z1, Complex& z2) { std::swap(z1, z2); }

Complex CAdd(Complex z1, Complex z2) { return CMake(CRe(z1) + CRe(z2), CIm(z1) + CIm(z2)); }

Complex CSub(Complex z1, Complex z2) { return CMake(CRe(z1) - CRe(z2), CIm(z1) - CIm(z2)); }

Complex CMul(Complex z1, Complex z2) {
  if (IsPolar(z1)) {
    const Complex p = CToPolar(z2);
    // Magnitudes multiply and angles add: (2, 350) times (3, 30) gives (6, 380), which is wrapped
    // to 20.
    return CMakePolar(z1.a * p.a, WrapOnce(z1.b + p.b));
  }
  const Complex c1 = CToCartesian(z1);
  const Complex c2 = CToCartesian(z2);
  return CMake(c1.a * c2.a - c1.b * c2.b, c1.a * c2.b + c1.b * c2.a);
}

Complex CDiv(Complex z1, Complex z2) {
  const Complex p1 = CToPolar(z1);
  const Complex p2 = CToPolar(z2);
  // A zero divisor has angle 0 after CToPolar, so the quotient keeps the dividend's angle.
  const double magnitude = p2.a == 0 ? p1.a * 1e20 : p1.a / p2.a;
  return CMakePolar(magnitude, WrapOnce(p1.b - p2.b));
}

Complex CInv(Complex z) {
  const Complex p = CToPolar(z);
  return CMakePolar(p.a == 0 ? 1e20 : 1 / p.a, -p.b);
}

Complex CConj(Complex z) {
  // For a polar value, negating b negates the angle, which is the conjugate of the same point.
  if (IsCartesian(z) || IsPolar(z)) z.b = -z.b;
  return z;
}

Complex CScale(Complex z, double x) {
  if (IsCartesian(z)) return CMake(z.a * x, z.b * x);
  // A factor of zero or below adds 180 degrees: polar (2, 30) scaled by -3 gives (6, 210).
  if (IsPolar(z)) return CMakePolar(z.a * std::fabs(x), WrapOnce(x > 0 ? z.b : z.b + 180));
  return z;
}

Complex CRealDiv(Complex z, double x) { return CScale(CInv(z), x); }
Complex CAddReal(Complex z, double x) { return CMake(CRe(z) + x, CIm(z)); }
Complex CAddImag(Complex z, double x) { return CMake(CRe(z), CIm(z) + x); }
Complex CRealSub(Complex z, double x) { return CMake(x - CRe(z), -CIm(z)); }

Complex CExp(Complex z) {
  const Complex c = CToCartesian(z);
  // The imaginary part goes to std::cos and std::sin as radians, not to the degree helpers.
  const double m = ExpLimited(c.a);
  return CMake(m * std::cos(c.b), m * std::sin(c.b));
}

Complex CSinh(Complex z) {
  const Complex e = CExp(z);
  // CInv(e) is the polar e^-z; CSub brings the difference back to Cartesian form before halving.
  return CScale(CSub(e, CInv(e)), 0.5);
}

Complex CCosh(Complex z) {
  const Complex e = CExp(z);
  return CScale(CAdd(e, CInv(e)), 0.5);
}

Complex CTanh(Complex z) { return CDiv(CSinh(z), CCosh(z)); }

Complex CSqrt(Complex z) {
  const Complex p = PrincipalPolar(z);
  // The principal angle is in (-180, 180], so the root's angle falls in (-90, 90].
  return CMakePolar(std::sqrt(p.a), p.b / 2);
}

Complex CLnDeg(Complex z) {
  const Complex p = PrincipalPolar(z);
  // The logarithm of zero is bent to a large finite negative number.
  return CMake(std::log(std::max(p.a, 1e-300)), p.b);
}

// arcosh z = ln(z + sqrt(z² − 1)).
Complex CArcoshDeg(Complex z) { return CLnDeg(CAdd(z, CSqrt(CAddReal(CMul(z, z), -1)))); }

CircleThroughPoints CCircle(Complex p1, Complex p2, Complex p3) {
  const double x1 = CRe(p1), y1 = CIm(p1);
  const double x2 = CRe(p2), y2 = CIm(p2);
  const double x3 = CRe(p3), y3 = CIm(p3);
  CircleThroughPoints result;
  // For (1,0), (0,1), (-1,0): d = 2, the squared radii are all 1, so the centre is (0,0) and the
  // radius is 1.
  const double d = (y1 - y3) * (x1 - x2) - (y1 - y2) * (x1 - x3);  // twice the signed area
  if (std::fabs(d) <= 1e-30) return result;
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  const double cx = 0.5 * ((s1 - s2) * (y1 - y3) - (s1 - s3) * (y1 - y2)) / d;
  const double cy = 0.5 * ((s1 - s2) * (x1 - x3) - (s1 - s3) * (x1 - x2)) / -d;
  result.ok = true;
  result.centre = CMake(cx, cy);
  result.radius = std::hypot(x1 - cx, y1 - cy);
  return result;
}

}  // namespace engine
