/*
 * Resolves a parameter set and element index to the complex value it names in the state, and
 * enters one typed number into it. A single Element template serves both the mutable and the const
 * overload of ElementOf. EnterValue clamps the number to the range for its set and mode, writes it
 * as magnitude or phase when st.polar is set and as real or imaginary part otherwise, then calls
 * Recalculate with the change kind KindOf gives for the set.
 */
#include "quadnet/core/editing.h"

#include "engine/numeric.h"
#include "quadnet/core/recalculate.h"

namespace quadnet {

namespace {

template <typename StateT, typename ComplexT>
ComplexT& Element(StateT& st, ParamSet set, int element) {
  // Index order is column first: 0 m11, 1 m21, 2 m12, 3 m22. The S, Pi and Tee switches keep the
  // same order, and any index other than 0–2 selects the fourth element.
  auto matrix = [element](auto& m) -> ComplexT& {
    switch (element) {
      case 0: return m.m11;
      case 1: return m.m21;
      case 2: return m.m12;
      default: return m.m22;
    }
  };
  switch (set) {
    case ParamSet::S:
      switch (element) {
        case 0: return st.two.S.S11;
        case 1: return st.two.S.S21;
        case 2: return st.two.S.S12;
        default: return st.two.S.S22;
      }
    case ParamSet::Y: return matrix(st.two.Y);
    case ParamSet::Z: return matrix(st.two.Z);
    case ParamSet::H: return matrix(st.H);
    case ParamSet::Pi:
      switch (element) {
        case 0: return st.Pi.Yi;
        case 1: return st.Pi.Ym;
        case 2: return st.Pi.Yr;
        default: return st.Pi.Yo;
      }
    case ParamSet::Tee:
      switch (element) {
        case 0: return st.Tee.Zi;
        case 1: return st.Tee.Zm;
        case 2: return st.Tee.Zr;
        default: return st.Tee.Zo;
      }
    case ParamSet::T: return matrix(st.two.T);
    // A leaves the switch for the shared return, as does any set without a case; KindOf ends the
    // same way with ChainEdited.
    case ParamSet::A: break;
  }
  return matrix(st.two.A);
}

}  // namespace

ChangeKind KindOf(ParamSet set) {
  switch (set) {
    case ParamSet::S: return ChangeKind::SEdited;
    case ParamSet::Y: return ChangeKind::YEdited;
    case ParamSet::Z: return ChangeKind::ZEdited;
    case ParamSet::H: return ChangeKind::HEdited;
    case ParamSet::Pi: return ChangeKind::PiEdited;
    case ParamSet::Tee: return ChangeKind::TeeEdited;
    case ParamSet::T: return ChangeKind::TransEdited;
    case ParamSet::A: break;
  }
  return ChangeKind::ChainEdited;
}

Complex& ElementOf(State& st, ParamSet set, int element) { return Element<State, Complex>(st, set, element); }

const Complex& ElementOf(const State& st, ParamSet set, int element) {
  return Element<const State, const Complex>(st, set, element);
}

void EnterValue(State& st, ParamSet set, int element, Part part, double value) {
  // S elements have their own magnitude and part ranges; every other set shares kMagnitudeRange
  // and kPartRange, while the phase range is common to all.
  const bool s = set == ParamSet::S;
  Complex& z = ElementOf(st, set, element);
  // In polar mode only the entered magnitude or phase changes; the other part of the value is
  // kept.
  if (st.polar) {
    if (part == Part::First) {
      const Range r = s ? kSMagnitudeRange : kMagnitudeRange;
      engine::CSetMag(z, engine::ClampD(value, r.lo, r.hi));
    } else {
      engine::CSetPhase(z, engine::ClampD(value, kPhaseRange.lo, kPhaseRange.hi));
    }
  } else {
    const Range r = s ? kSPartRange : kPartRange;
    const double v = engine::ClampD(value, r.lo, r.hi);
    if (part == Part::First) engine::CSetRe(z, v);
    else engine::CSetIm(z, v);
  }
  Recalculate(st, KindOf(set));
}

}  // namespace quadnet
