// The one evaluation path of the ladder: the window, the sweeps, velmor and
// the Monte-Carlo runs all go through it. A ladder is prepared once (values
// inside their entry ranges, S-parameter tables in cartesian form) and then
// evaluated at any number of frequencies as a cascade of chain matrices in
// std::complex: no trigonometry per element and point beyond one sine/cosine
// pair for a line, no allocation per point.
#pragma once

#include <array>
#include <vector>

#include "circuit/ladder.h"
#include "engine/matrix2.h"

namespace circuit {

using engine::Cplx;
using engine::Matrix2;

struct PreparedBlockPoint {
  double f = 0;  // Hz
  Matrix2 s;
};

struct PreparedElement {
  LadderElement values;  // inside the entry ranges; a block's table is not copied here
  std::vector<PreparedBlockPoint> table;  // a loaded SBlock's working table
  bool blockLoaded = false;
  bool referenceStated = false;
  double referenceImpedance = 50;  // ohm
};

struct PreparedLadder {
  LadderSettings settings;  // inside their ranges; f is set per point
  int count = 0;
  bool interchanged = false;
  std::array<PreparedElement, kMaxElements> elements;
};

// values inside their entry ranges when clampValues is set.
PreparedElement PrepareElement(const LadderElement& element, bool clampValues);
PreparedLadder PrepareLadder(const Ladder& ladder, const LadderSettings& settings);

// An element as a two-port in the cascade: its chain matrix and, apart, the
// determinant of that matrix (S12/S21), which multiplies along the cascade
// without the cancellation the product matrix's own determinant suffers.
struct ElementTwoPort {
  Matrix2 chain;
  Cplx det{1};
};

// S of one prepared element at omega, in reference zo.
Matrix2 PreparedElementS(const PreparedElement& element, const LadderSettings& settings, bool interchanged,
                         double omega);
ElementTwoPort PreparedElementTwoPort(const PreparedElement& element, const LadderSettings& settings,
                                      bool interchanged, double omega);

// Impedance of a resistor, inductor or capacitor with its parasitics, ohm.
Cplx RlcImpedanceAt(const LadderElement& element, double omega);

// βℓ of a line at omega: 2π·NL·(ω/2π)/f_line.
double LineBetaL(const LineValues& line, double omega);
// Chain matrix of a matched line section of impedance zl (ohm) and
// propagation exp(−(αℓ + jβℓ)).
Matrix2 LineChain(double zl, double alphaL, double betaL);
// Admittance of an open or shorted stub, siemens.
Cplx StubAdmittance(const LineValues& line, double betaL);

enum class LadderDetail { CascadeOnly, WithFigures };

// The ladder at frequency f (Hz; the prepared harmonic number applies) with
// the generator impedance zg. CascadeOnly leaves result.figures empty.
LadderResult EvaluatePrepared(const PreparedLadder& ladder, double f, Complex zg,
                              LadderDetail detail = LadderDetail::WithFigures);

// The stability and gain figures of a cascade with the generator zg as source.
LadderFigures CascadeFigures(const ScatterParams& s, double zo, Complex zg);

}  // namespace circuit
