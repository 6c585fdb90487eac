// Every text the window shows after a recalculation: the eight parameter sets
// with their labels and side read-outs, the image-parameter line, and the
// read-out pages (gains, stability, gain circles, terminations, unilateral
// figures, equivalent circuit). Reciprocals that meet a zero are shown as
// "∞" and quotients without a real part as "infinite"; no text ever carries
// a NaN or the huge stand-in of a division by zero.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/matrix2.h"
#include "quadnet/core/editing.h"
#include "quadnet/core/state.h"

namespace quadnet {

inline constexpr const char* kInfinity = "∞";
inline constexpr const char* kInfinite = "infinite";

// 1/x, or nothing when x is zero or the reciprocal is not a finite double.
std::optional<double> Reciprocal(double x);

// a/b, or nothing for a zero or overflowing quotient.
std::optional<engine::Cplx> Quotient(engine::Cplx a, engine::Cplx b);

// Z0·(1 + r)/(1 − r), or nothing where it is infinite.
std::optional<engine::Cplx> ImpedanceOf(double z0, engine::Cplx r);

struct ElementTexts {
  std::string label1, label2;  // "|S11| =" and "phi11 =", or "ReS11=" and "ImS11="
  std::string value1, value2;
  std::string unit2;           // after the second field: "°", or the element's unit
  std::string readout;         // S: "= …dB"; pi: "= …Ohms"; empty otherwise and in cartesian display
};

struct SetTexts {
  std::array<ElementTexts, kElements> elements;  // in the window's order (see editing.h)
};

// A text with its hint.
struct Hinted {
  std::string text;
  std::string hint;
};

// A reflection coefficient shown as magnitude and phase, with its impedance as hint.
struct PointTexts {
  std::string magnitude, phase;
  std::string hint;  // "equal to Z=…=…"
};

struct CircleTexts {
  std::string centreMagnitude, centrePhase, radius;
};

struct GainPageTexts {
  std::string maxLabel;  // "Maximum Available Gain MAG" or "Maximum Stable Gain MSG"
  std::string maxValue, maxDb;
  CircleTexts circle;
  PointTexts rGen, rLoad;  // the marked point and its conjugate partner
};

struct Texts {
  std::array<SetTexts, kParamSets> sets;
  std::string image;  // heading of the chain page

  // "MSG, MAG, ..."
  std::string mag, magDb, msg, msgDb, mug, mugDb, u, uDb;
  Hinted k;  // hint "but determinant not smaller than unity" or empty
  std::string gbwp;

  // "Stability"
  std::string stabilityK, delta;
  Hinted mu1, mu2;
  CircleTexts inputCircle, outputCircle;
  std::string verdict;               // "=> stable" or "=> instable"
  std::string inputStability, outputStability;

  // "Gain Circles 1" (input circle) and "Gain Circles 2" (load circle)
  std::string gpDb;
  std::string gpHint;  // "For Gp=… (equal to …dB)"
  GainPageTexts inputGain, loadGain;

  // "ropt, Zin, Zout, ..."
  Hinted vMagnitude;  // hint "equal to …dB"
  std::string vPhase;
  std::string zinMagnitude, zinPhase, zoutMagnitude, zoutPhase;
  PointTexts rGopt, rLopt;
  Hinted powerGain;  // "Power gain …dB", hint "Verfügbare Power gain …dB"

  // "Unilateral"
  std::string gu1, gu1Db, s21Squared, s21SquaredDb, gu2, gu2Db, mugUnilateral, mugUnilateralDb, uFom;

  // "Equivalent Circuit"
  std::string q1, q2, q12, qTotal;
  // Input, output, cross (bridging) and total (differential) branch:
  // "R" "Ohms + " value "F" (or "H"), hint "equal to Z=… and Y=…".
  Hinted input, output, cross, total;
  std::string zlApproximation;  // series form only, else empty
  std::string delay;
  std::string uFomVerdict;  // "=> strong feedback" or the error bounds

  // Feedback dialog read-outs.
  std::string feedbackY, feedbackZ;

  // Inputs written back into their fields.
  std::string f, z0, area, gp;
  std::string zGenMagnitude, zGenPhase, zLoadMagnitude, zLoadPhase;
};

// The feedback dialog's read-outs for elements not yet taken: "equivalent to
// Y=…S" and "equivalent to Z=…Ohm" at omega (rad/s).
struct FeedbackTexts {
  std::string y, z;
};
FeedbackTexts FormatFeedback(const FeedbackElements& e, double omega);

// seriesCircuit: the equivalent-circuit page shows the series form.
Texts FormatResults(const State& st, bool seriesCircuit);

}  // namespace quadnet
