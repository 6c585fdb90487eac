// Numeric helpers shared by every calculator: guarded logarithms and powers,
// degree trigonometry, clamps, rounding to "round" numbers and the spin-button
// stepping rule.
#pragma once

#include <cstdint>

#include "engine/constants.h"

namespace engine {

// Returned by the logarithms for a zero argument instead of failing.
inline constexpr double kLogOfZero = -1e300;

double Log10Guarded(double x);  // log10 |x|; kLogOfZero below 2e-308
double Log10(double x);         // log10 |x|; kLogOfZero for exactly 0
double Power(double base, double exponent);  // |base|^exponent; Power(0, x) = 0
double ExpLimited(double x);

double SinDeg(double degrees);
double CosDeg(double degrees);
// Both at once, equal to SinDeg and CosDeg to the last bit.
struct SinCos {
  double sin = 0, cos = 1;
};
SinCos SinCosDeg(double degrees);
double TanDeg(double degrees);
double TanRad(double radians);
double ArcTanDeg(double ratio);
double Sinh(double x);
double Tanh(double x);
double Coth(double x);

int Sign(double x);
double MinD(double a, double b);
double MaxD(double a, double b);
int MinI(int a, int b);
int MaxI(int a, int b);
std::uint8_t MaxByte(std::uint8_t a, std::uint8_t b);
int ClampI(int x, int lo, int hi);
double ClampD(double x, double lo, double hi);
double ClampSym(double x, double lo, double hi);
void SwapD(double& a, double& b);

double Snap125(double mantissa);
double Round125(double x);
double CeilOneDigit(double x);
double FloorOneDigit(double x);
double CeilTwoDigits(double x);
double FloorTwoDigits(double x);

double StepUp(double value, double factor);
double StepDown(double value, double factor);
double StepAddLinear(double value, double factor);
double StepSubLinear(double value, double factor);

}  // namespace engine
