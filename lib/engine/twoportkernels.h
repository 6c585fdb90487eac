// Two-port parameter conversions as pure functions of a Matrix2: S, Y, Z,
// chain (ABCD) and transfer (T, as in twoport.h), with the numerical guards of
// the record-based conversions applied to their own copies of the inputs.
// Pozar, Microwave Engineering, 4th ed., table 4.2.
#pragma once

#include "engine/matrix2.h"

namespace engine {

inline constexpr double kSmallFloor = 1e-8;
// A zero divisor gives the dividend times this instead of an infinity.
inline constexpr double kZeroDivisorGain = 1e20;

Cplx GuardedSmall(Cplx z);  // |z| < 1e-8: 1e-8 added to the real part
Cplx GuardedUnit(Cplx g);   // ||g| − 1| < 1e-8: scaled by 0.99999999
// a/b, or a·1e20 when b is exactly zero.
Cplx SafeDiv(Cplx a, Cplx b);

// S12 and S21 floored, S11 and S22 kept off the unit circle, then Y (siemens).
Matrix2 YFromS(Matrix2 s, double z0);
// The determinant floored; an |S11| or |S22| of exactly 1 becomes 0.9999.
Matrix2 SFromY(const Matrix2& y, double z0);
Matrix2 SFromZ(const Matrix2& z, double z0);
// Inverse with the off-diagonal elements floored first.
Matrix2 ZFromY(Matrix2 y);
Matrix2 YFromZ(Matrix2 z);
Matrix2 TFromS(Matrix2 s);  // S21 floored
Matrix2 SFromT(Matrix2 t);  // T22 floored
Matrix2 TFromChain(const Matrix2& chain, double z0);
// Chain matrix of an S-parameter two-port; S21 floored.
Matrix2 ChainFromS(Matrix2 s, double z0);
// S of a chain matrix; the denominator A + B/z0 + C·z0 + D goes through SafeDiv.
Matrix2 SFromChain(const Matrix2& chain, double z0);

// Chain matrices of the two elementary two-ports.
constexpr Matrix2 SeriesChain(Cplx z) { return {Cplx(1), z, Cplx(0), Cplx(1)}; }
constexpr Matrix2 ShuntChain(Cplx y) { return {Cplx(1), Cplx(0), y, Cplx(1)}; }

// The conversions without their input guards and without bending unit
// reflections, for the record adapters, which guard and bend the record's
// own values in place.
namespace unguarded {
Matrix2 YFromS(const Matrix2& s, double z0);
Matrix2 SFromNormalisedY(const Matrix2& y);  // y = Y·z0; the determinant still floored
Matrix2 SFromNormalisedZ(const Matrix2& z);  // z = Z/z0; the determinant still floored
Matrix2 Inverse(const Matrix2& m);
Matrix2 TFromS(const Matrix2& s);
Matrix2 SFromT(const Matrix2& t);
}  // namespace unguarded

}  // namespace engine
