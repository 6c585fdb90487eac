#include "quadnet/core/conversions.h"

#include <complex>

#include "engine/twoportanalysis.h"
#include "engine/twoportkernels.h"
#include "quadnet/core/matrixform.h"

namespace quadnet {

namespace {

using engine::Cplx;
using engine::SafeDiv;

}  // namespace

void SToY(State& st) { engine::SToY(st.two); }

void YToS(State& st) { engine::YToS(st.two); }

// Z·(1/Z0) = (I + S)(I − S)⁻¹ is Y·Z0 = (I − S)(I + S)⁻¹ with S negated, so the
// engine's S → Y kernel of −S, scaled by Z0 instead of 1/Z0, gives Z.
void SToZ(State& st) {
  engine::ScatterParams& s = st.two.S;
  engine::GuardSmall(s.S12);
  engine::GuardSmall(s.S21);
  engine::GuardUnit(s.S11);
  engine::GuardUnit(s.S22);
  st.two.Z = ToTwoPort(engine::unguarded::YFromS(ToMatrix2(s) * -1.0, 1 / st.two.Z0));
}

void YToZ(State& st) { engine::YToZ(st.two); }

void ZToY(State& st) { engine::ZToY(st.two); }

// Hybrid parameters: V1 = H11·I1 + H12·V2, I2 = H21·I1 + H22·V2.
void YToH(State& st) {
  TwoPortMatrix& yr = st.two.Y;
  engine::GuardSmall(yr.m12);
  engine::GuardSmall(yr.m21);
  const engine::Matrix2 y = ToMatrix2(yr);
  st.H = ToTwoPort({SafeDiv(1.0, y.m11), SafeDiv(-y.m12, y.m11), SafeDiv(y.m21, y.m11), SafeDiv(y.Det(), y.m11)});
}

void HToY(State& st) {
  engine::GuardSmall(st.H.m12);
  engine::GuardSmall(st.H.m21);
  const engine::Matrix2 h = ToMatrix2(st.H);
  st.two.Y = ToTwoPort({SafeDiv(1.0, h.m11), SafeDiv(-h.m12, h.m11), SafeDiv(h.m21, h.m11), SafeDiv(h.Det(), h.m11)});
}

// Chain parameters: V1 = A·V2 − B·I2, I1 = C·V2 − D·I2.
void YToA(State& st) {
  engine::GuardSmall(st.two.Y.m21);
  const engine::Matrix2 y = ToMatrix2(st.two.Y);
  st.two.A = ToTwoPort(
      {SafeDiv(-y.m22, y.m21), SafeDiv(-1.0, y.m21), SafeDiv(-y.Det(), y.m21), SafeDiv(-y.m11, y.m21)});
}

void AToY(State& st) {
  engine::GuardSmall(st.two.A.m12);
  const engine::Matrix2 a = ToMatrix2(st.two.A);
  st.two.Y = ToTwoPort(
      {SafeDiv(a.m22, a.m12), SafeDiv(-a.Det(), a.m12), SafeDiv(-1.0, a.m12), SafeDiv(a.m11, a.m12)});
}

// The pi of three admittances plus a current source Ym·V1 from output to
// common: Yr bridges the ports, Yi and Yo go to the common terminal.
void YToPi(State& st) {
  const engine::Matrix2 y = ToMatrix2(st.two.Y);
  st.Pi = {FromCplx(y.m11 + y.m12), FromCplx(y.m21 - y.m12), FromCplx(-y.m12), FromCplx(y.m22 + y.m12)};
}

void PiToY(State& st) {
  const Cplx yi = ToCplx(st.Pi.Yi), ym = ToCplx(st.Pi.Ym), yr = ToCplx(st.Pi.Yr), yo = ToCplx(st.Pi.Yo);
  st.two.Y = ToTwoPort({yi + yr, -yr, ym - yr, yo + yr});
}

// The tee of three impedances plus a voltage source Zm·I1 in the output arm:
// Zr is the common arm.
void ZToTee(State& st) {
  const engine::Matrix2 z = ToMatrix2(st.two.Z);
  st.Tee = {FromCplx(z.m11 - z.m12), FromCplx(z.m21 - z.m12), FromCplx(z.m12), FromCplx(z.m22 - z.m12)};
}

void TeeToZ(State& st) {
  const Cplx zi = ToCplx(st.Tee.Zi), zm = ToCplx(st.Tee.Zm), zr = ToCplx(st.Tee.Zr), zo = ToCplx(st.Tee.Zo);
  st.two.Z = ToTwoPort({zi + zr, zr, zm + zr, zo + zr});
}

void SToT(State& st) { engine::SToT(st.two); }

void TToS(State& st) { engine::TToS(st.two); }

// Image parameters of a chain matrix: cosh γ = (A + D)/2, Zw = √(B/C)
// (Matthaei, Young and Jones, Microwave Filters, sec. 3.02).
void ChainImage(State& st) {
  engine::GuardSmall(st.two.A.m21);
  const engine::Matrix2 a = ToMatrix2(st.two.A);
  const Cplx x = (a.m11 + a.m22) * 0.5;
  const Cplx gamma = std::log(x + std::sqrt(x * x - 1.0));
  st.image.gamma = engine::CMake(gamma.real(), gamma.imag());
  st.image.Zw = FromCplx(std::sqrt(SafeDiv(a.m12, a.m21)));
}

void Analyse(State& st) { engine::AnalyseTwoPort(st.two); }

}  // namespace quadnet
