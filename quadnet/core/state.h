// The two-port calculator's working set: one linear two-port at one frequency
// in eight representations, with the device settings that turn the stored
// bare device into the one shown (area factor, feedback, connection).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/complex.h"
#include "engine/matrix2.h"
#include "engine/range.h"
#include "engine/twoport.h"
#include "engine/twoportkernels.h"
#include "quadnet/core/matrixform.h"

namespace quadnet {

using engine::Complex;
using engine::TwoPortMatrix;

// The connection the shown parameters describe; the stored device is always
// the common emitter (or source).
enum class Stage : std::uint8_t { CommonEmitter, CommonBase, CommonCollector };

// What the user changed; it decides which set is the truth and in which
// order the others are derived from it.
enum class ChangeKind : std::uint8_t {
  SEdited,
  YEdited,
  ZEdited,
  HEdited,
  PiEdited,
  TeeEdited,
  TransEdited,
  ChainEdited,
  FrequencyEdited,
  TerminationEdited,
  ReferenceEdited,
  Rebuild,
  ChartOnly,
};

// The answer to "which set follows a new Z0": the other sets (S kept, so the
// physical two-port changes) or the S-parameters (re-referred, the two-port
// stays).
enum class ReferenceAnswer : std::uint8_t { Other, SParameters };

// Pi element form: input branch Yi, bridging branch Yr, output branch Yo and
// the transconductance Ym of the controlled current source, siemens.
struct PiParams {
  Complex Yi, Ym, Yr, Yo;
};

// Tee element form: input arm Zi, common arm Zr, output arm Zo and the
// transimpedance Zm of the controlled voltage source, ohm.
struct TeeParams {
  Complex Zi, Zm, Zr, Zo;
};

// Image parameters of the chain matrix.
struct ImageParams {
  Complex gamma;  // propagation constant: real part neper, imaginary part radian
  Complex Zw;     // image impedance, ohm
};

// The feedback network: a series RLC branch bridging output to input
// (voltage feedback, Yp) and a parallel RLC branch in the common lead
// (current feedback, Zs). Ohm, henry, farad.
struct FeedbackElements {
  double Rs = 100, Ls = 1e-9, Cs = 1e-15;
  double Rp = 100, Lp = 1e-12, Cp = 1e-15;
};

using Range = engine::Range;

// Entry limits.
inline constexpr Range kSMagnitudeRange{1e-12, 1e6};
inline constexpr Range kSPartRange{-1e6, 1e6};
inline constexpr Range kMagnitudeRange{1e-12, 1e12};  // Y, Z, H, Pi, Tee, T and A elements
inline constexpr Range kPartRange{-1e12, 1e12};
inline constexpr Range kPhaseRange{-360, 360};
inline constexpr Range kZ0Range{1e-6, 1e12};
inline constexpr Range kFrequencyRange{1e-6, 1e15};
inline constexpr Range kAreaRange{0.001, 10000};
inline constexpr Range kTerminationMagnitudeRange{1e-6, 1e12};
inline constexpr Range kResistorRange{1e-9, 1e12};  // Rs, Rp
inline constexpr Range kInductorRange{1e-12, 1e6};  // Ls, Lp
inline constexpr Range kCapacitorRange{1e-18, 1e3};  // Cs, Cp

// The device the calculator starts with (a bipolar transistor near 1 GHz).
inline engine::ScatterParams DefaultS() {
  return {engine::CMakePolar(0.1, -10), engine::CMakePolar(0.001, 85), engine::CMakePolar(10, 170),
          engine::CMakePolar(0.8, -10)};
}

inline engine::TwoPortState DefaultTwoPort() {
  engine::TwoPortState two;
  two.Z0 = 50;
  two.S = DefaultS();
  two.ZS = engine::CMakePolar(50, 0);  // generator
  two.ZL = engine::CMakePolar(50, 0);  // load
  two.GainTarget = 10;
  return two;
}

struct State {
  // Z0, S, Y, Z, A (chain), T and the analysis. Its ZS and ZL are the
  // generator and load impedances, GainTarget the desired gain Gp (power
  // ratio), YF and ZF the feedback quantities Yp and Zs at omega.
  engine::TwoPortState two = DefaultTwoPort();
  TwoPortMatrix H;  // H11 ohm, H12 and H21 none, H22 siemens
  PiParams Pi;
  TeeParams Tee;
  ImageParams image;

  double f = 1e9;                    // Hz
  double omega = 2e9 * 3.14159265358979323846;  // rad/s, follows f

  FeedbackElements feedback;
  bool feedbackOn = false;
  double area = 1;  // scale of the device's Y
  Stage stage = Stage::CommonEmitter;
  bool polar = true;  // display: magnitude and phase, else real and imaginary part

  // The stored truth: the bare device in common emitter, without area factor
  // and feedback, siemens. Every shown set is derived from it, and an edit of
  // a shown set is mapped back to it.
  engine::Matrix2 bareY = engine::YFromS(ToMatrix2(DefaultS()), 50);

  // Set by the first Z0 change after any other edit, cleared by every other edit.
  std::optional<ReferenceAnswer> referenceAnswer;

  // Angles (degrees) of the marked points on the load and the input gain circle.
  double angle1 = 0;
  double angle2 = 0;
};

}  // namespace quadnet
