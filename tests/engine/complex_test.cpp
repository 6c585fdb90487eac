/*
 * Tests the engine's complex number type against hand results. A value holds either real and
 * imaginary parts or, in polar form, a magnitude a and an angle b in degrees. The cases fix which
 * form each operation returns and how polar angles are wrapped. They also cover the large finite
 * value that replaces division by zero, the principal branch of the root and logarithm, and what a
 * form byte outside the two forms reads as. The text renderings are checked last.
 */
#include "engine/complex.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// The absolute tolerance for hand results. ExpectPoint reads the real and imaginary parts, so it
// does not matter which form z is stored in.
constexpr double kTol = 1e-12;

void ExpectPoint(Complex z, double re, double im, const std::string& what) {
  EXPECT_NEAR(CRe(z), re, kTol) << what;
  EXPECT_NEAR(CIm(z), im, kTol) << what;
}

// The parts of a conjugate come from the parts of the value; they must be
// the bits CParts(CConj(z)) gives, signed zeros included.
TEST(Complex, ConjugatePartsAreTheSameBits) {
  // Compares bit patterns, so 0.0 and -0.0 count as different even though they compare equal as
  // doubles.
  const auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
  const auto check = [&](Complex z) {
    const CartesianParts expected = CParts(CConj(z));
    const CartesianParts actual = CConjParts(z, CParts(z));
    EXPECT_TRUE(same(actual.re, expected.re) && same(actual.im, expected.im))
        << static_cast<int>(z.form) << " " << z.a << " " << z.b;
  };
  // Magnitudes include negatives, signed zeros and a subnormal. Angles include signed zeros, the
  // axes, whole turns, and huge and denormal values.
  for (const double magnitude : {2.0, 0.5, -0.5, 0.0, -0.0, 1e-300, 1e-320}) {
    for (const double angle : {0.0, -0.0, 90.0, 180.0, -180.0, 270.0, 360.0, -360.0, 540.0, 1e300, 1e-300, 5e-324,
                               -5e-324, 45.0, -135.0}) {
      check(CMakePolar(magnitude, angle));
      check(CMake(magnitude, angle));
    }
    // The 200001 angles run from -3710 to 3710 degrees in steps of 0.0371, about ten turns each
    // way.
    for (int i = -100000; i <= 100000; ++i) check(CMakePolar(magnitude, i * 0.0371));
  }
}

TEST(Complex, PhaseRangeAndConversionAngles) {
  struct Case { double re, im, phase, storedPolarAngle; };
  // The same point (-1,-1) reads 225 from CPhase but is stored as -135 after CToggleForm, so the
  // two keep different angle ranges. The point (0,-2) gives -90 in both.
  const Case cases[] = {
      {-1, -1, 225, -135}, {1, -1, -45, -45}, {-1, 0, 180, 180}, {0, 0, 0, 0},
      {0, -2, -90, -90},   {0, 2, 90, 90},    {-1, 1, 135, 135}, {3, 4, 53.13010235415598, 53.13010235415598},
  };
  for (const auto& c : cases) {
    const Complex z = CMake(c.re, c.im);
    EXPECT_NEAR(CPhase(z), c.phase, kTol) << c.re << "," << c.im;
    Complex p = z;
    CToggleForm(p);
    EXPECT_EQ(p.form, ComplexForm::Polar);
    EXPECT_NEAR(p.b, c.storedPolarAngle, kTol) << c.re << "," << c.im;
    EXPECT_NEAR(p.a, std::hypot(c.re, c.im), kTol);
  }
  // A stored polar angle is moved into CPhase's range: 300 reads -60 and -100 reads 260.
  EXPECT_EQ(CPhase(CMakePolar(1, 300)), -60);
  EXPECT_EQ(CPhase(CMakePolar(1, -100)), 260);
}

TEST(Complex, ResultFormsFollowTheRules) {
  const Complex polar = CMakePolar(2, 30);
  const Complex cartesian = CMake(1, 1);
  // CMul takes the form of its first operand. CDiv of two Cartesian values still comes out polar.
  EXPECT_EQ(CMul(polar, cartesian).form, ComplexForm::Polar);
  EXPECT_EQ(CMul(cartesian, polar).form, ComplexForm::Cartesian);
  EXPECT_EQ(CAdd(polar, polar).form, ComplexForm::Cartesian);
  EXPECT_EQ(CDiv(cartesian, cartesian).form, ComplexForm::Polar);
  EXPECT_EQ(CConj(polar).form, ComplexForm::Polar);
  EXPECT_EQ(CTanh(cartesian).form, ComplexForm::Polar);
  EXPECT_EQ(CExp(polar).form, ComplexForm::Cartesian);
  // Both products are the same number whatever the form.
  ExpectPoint(CMul(polar, cartesian), CRe(CMul(cartesian, polar)), CIm(CMul(cartesian, polar)), "product");
}

TEST(Complex, PolarAnglesAreWrappedOnceOnly) {
  struct Case { double a1, a2, stored; };
  // Products add the angles and take one whole turn off the sum: 300+100 and 200+200 give 40, -400
  // gives -40, and 700 gives 340, which is still above 180. The sum 10 stays as it is.
  const Case cases[] = {{300, 100, 40}, {200, 200, 40}, {-300, -100, -40}, {350, 350, 340}, {-10, 20, 10}};
  for (const auto& c : cases) {
    const Complex product = CMul(CMakePolar(1, c.a1), CMakePolar(1, c.a2));
    EXPECT_DOUBLE_EQ(product.b, c.stored) << c.a1 << " + " << c.a2;
  }
  // Scaling a polar value by -1 keeps magnitude 2 and adds 180 degrees, giving 210.
  const Complex scaled = CScale(CMakePolar(2, 30), -1);
  EXPECT_EQ(scaled.form, ComplexForm::Polar);
  EXPECT_EQ(scaled.a, 2);
  EXPECT_EQ(scaled.b, 210);
  EXPECT_EQ(CInv(CMakePolar(2, 400)).b, -400);  // the reciprocal is not wrapped
}

TEST(Complex, DivisionByZeroGivesALargeFiniteValue) {
  // Division by zero gives 1e20 times the numerator's magnitude at angle 0: 1/0 is 1e20, |3+4j|/0
  // is 5e20 and 2/0 is 2e20.
  const Complex inverse = CInv(CZero);
  EXPECT_EQ(inverse.form, ComplexForm::Polar);
  EXPECT_EQ(inverse.a, 1e20);
  EXPECT_EQ(inverse.b, 0);
  EXPECT_EQ(CDiv(CMake(3, 4), CZero).a, 5e20);
  EXPECT_EQ(CRealDiv(CZero, 2).a, 2e20);
}

TEST(Complex, ArithmeticAgreesWithHandResults) {
  const Complex z1 = CMake(3, 4), z2 = CMake(1, -2);
  ExpectPoint(CAdd(z1, z2), 4, 2, "add");
  ExpectPoint(CSub(z1, z2), 2, 6, "sub");
  ExpectPoint(CMul(z1, z2), 11, -2, "mul");           // (3+4j)(1-2j) = 3-6j+4j+8
  ExpectPoint(CDiv(z1, z2), -1, 2, "div");            // (3+4j)/(1-2j) = (3+4j)(1+2j)/5
  // 1/(3+4j) = (3-4j)/25.
  ExpectPoint(CInv(z1), 0.12, -0.16, "inv");
  ExpectPoint(CConj(z1), 3, -4, "conj");
  ExpectPoint(CScale(z1, 2), 6, 8, "scale");
  ExpectPoint(CRealDiv(z1, 50), 6, -8, "50 / z");
  ExpectPoint(CAddReal(z1, 1), 4, 4, "add real");
  ExpectPoint(CAddImag(z1, 1), 3, 5, "add imag");
  ExpectPoint(CRealSub(z1, 1), -2, -4, "1 - z");
  ExpectPoint(CMakePolar(2, 90), 0, 2, "polar on the axis");
  EXPECT_EQ(CRe(CMakePolar(50, 90)), 0);  // no 3e-15 real part on the axis
  EXPECT_EQ(CMag2(z1), 25);
  EXPECT_EQ(CMag(z1), 5);
}

TEST(Complex, SettersConvertFormFirst) {
  Complex z = CMakePolar(2, 90);
  // Setting a part of a polar value turns it Cartesian first: 2 at 90 degrees is 0+2j, so setting
  // the real part gives 5+2j.
  CSetRe(z, 5);
  EXPECT_EQ(z.form, ComplexForm::Cartesian);
  ExpectPoint(z, 5, 2, "set re of polar");
  // Setting the phase turns the value polar again and keeps the magnitude hypot(5,2).
  CSetPhase(z, 0);
  EXPECT_EQ(z.form, ComplexForm::Polar);
  EXPECT_NEAR(z.a, std::hypot(5, 2), kTol);
  // Magnitude 3 at phase 0 is 3+0j.
  CSetMag(z, 3);
  ExpectPoint(z, 3, 0, "set magnitude");
  CSetIm(z, -1);
  ExpectPoint(z, 3, -1, "set im");
  // CJ is the unit imaginary value, as the swapped check shows.
  Complex other = CJ;
  CSwap(z, other);
  ExpectPoint(z, 0, 1, "swapped");
}

TEST(Complex, PrincipalRootAndLogarithmWhateverTheStoredAngle) {
  // -60 and 300 degrees are the same number; so are magnitude -4 at 120.
  for (const Complex z : {CMakePolar(4, 300), CMakePolar(4, -60), CMakePolar(4, 660), CMakePolar(-4, 120),
                          CMake(2, -2 * std::sqrt(3.0))}) {
    // The principal root of 4 at -60 degrees is 2 at -30 degrees, that is sqrt(3)-j. The
    // logarithm's imaginary part is the angle in degrees.
    ExpectPoint(CSqrt(z), std::sqrt(3.0), -1, "sqrt");
    ExpectPoint(CLnDeg(z), std::log(4.0), -60, "ln");
  }
  ExpectPoint(CSqrt(CMake(-4, 0)), 0, 2, "sqrt of -4");
  // The logarithm of zero still has a finite real part.
  EXPECT_TRUE(std::isfinite(CRe(CLnDeg(CZero))));
}

TEST(Complex, TranscendentalFunctionsAgainstIdentities) {
  const Complex z = CMake(0.3, 0.7);
  // e^(x+jy) = e^x (cos y + j sin y)
  ExpectPoint(CExp(z), std::exp(0.3) * std::cos(0.7), std::exp(0.3) * std::sin(0.7), "exp");
  // sinh(x+jy) = sinh x cos y + j cosh x sin y; cosh(x+jy) = cosh x cos y + j sinh x sin y
  ExpectPoint(CSinh(z), std::sinh(0.3) * std::cos(0.7), std::cosh(0.3) * std::sin(0.7), "sinh");
  ExpectPoint(CCosh(z), std::cosh(0.3) * std::cos(0.7), std::sinh(0.3) * std::sin(0.7), "cosh");
  const Complex t = CTanh(z);
  const Complex expected = CDiv(CSinh(z), CCosh(z));
  ExpectPoint(t, CRe(expected), CIm(expected), "tanh");
  // arcosh of cosh(0.5 + j 0.4 rad) gives back 0.5 and 0.4 rad in degrees.
  const Complex w = CCosh(CMake(0.5, 0.4));
  // 0.4 rad is about 22.92 degrees.
  ExpectPoint(CArcoshDeg(w), 0.5, 0.4 * 180 / 3.14159265358979323846, "arcosh");
  EXPECT_EQ(CRe(CExp(CMake(-200, 0))), 0);  // limited exponential
}

TEST(Complex, FormBytesOtherThanTheTwoAreNoValue) {
  Complex bad = CMake(3, 4);
  // A form byte of 7 is neither form. CRe, CIm, CMag and CPhase read 0, while CMag2, CConj and
  // CScale still work on the stored parts. CMag2 squares a alone, so 3 gives 9.
  bad.form = static_cast<ComplexForm>(7);
  EXPECT_EQ(CRe(bad), 0);
  EXPECT_EQ(CIm(bad), 0);
  EXPECT_EQ(CMag(bad), 0);
  EXPECT_EQ(CPhase(bad), 0);
  EXPECT_EQ(CMag2(bad), 9);  // read as a polar magnitude
  EXPECT_EQ(CConj(bad).b, 4);
  EXPECT_EQ(CScale(bad, 2).a, 3);
}

TEST(CCircle, ThroughThreePoints) {
  // The points 1, j and -1 lie on the unit circle about 0.
  const auto circle = CCircle(CMake(1, 0), CMake(0, 1), CMakePolar(1, 180));
  EXPECT_TRUE(circle.ok);
  ExpectPoint(circle.centre, 0, 0, "unit circle centre");
  EXPECT_NEAR(circle.radius, 1, kTol);

  // The points (3,2), (1,4) and (-1,2) are each 2 away from (1,2).
  const auto shifted = CCircle(CMake(3, 2), CMake(1, 4), CMake(-1, 2));
  EXPECT_TRUE(shifted.ok);
  ExpectPoint(shifted.centre, 1, 2, "shifted centre");
  EXPECT_NEAR(shifted.radius, 2, kTol);

  // Collinear points give no circle: ok is false, the centre is 0 and the radius is 1.
  const auto line = CCircle(CMake(0, 0), CMake(1, 1), CMake(2, 2));
  EXPECT_FALSE(line.ok);
  ExpectPoint(line.centre, 0, 0, "collinear");
  EXPECT_EQ(line.radius, 1);
}

TEST(ComplexText, RectangularAndPolarForms) {
  struct Case { std::string actual; const char* expected; };
  // CText scales the magnitude with an engineering prefix, so 1000 becomes 1.00k and 0.02 S
  // becomes 20mS, and it writes the polar form as magnitude times exp(j angle). CTextFixed writes
  // magnitude/angle with no prefix. The value -1-j shows 225 degrees, as CPhase reads it.
  const Case cases[] = {
      {CText(CMake(1000, -2), 2, "Ohms", ComplexTextForm::Rectangular), "1.00kOhms-j2.00Ohms"},
      {CText(CMake(50, 0), 1, "", ComplexTextForm::Rectangular), "50.0+j0.0"},
      {CText(CMakePolar(50, -30), 2, "Ohms", ComplexTextForm::Polar), "50.00Ohms\xC2\xB7" "exp(-j30.0\xC2\xB0)"},
      {CText(CMake(0, 0.02), 0, "S", ComplexTextForm::Polar), " 20mS\xC2\xB7" "exp(j90\xC2\xB0)"},
      {CTextFixed(CMakePolar(0.5, -45), 2, "", ComplexTextForm::Polar), "0.50/-45.0\xC2\xB0"},
      {CTextFixed(CMake(-1.5, -2.25), 2, "Ohm", ComplexTextForm::Rectangular), "-1.50Ohm-j2.25Ohm"},
      {CTextFixed(CMake(-1, -1), 1, "", ComplexTextForm::Polar), "1.4/225\xC2\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace engine
