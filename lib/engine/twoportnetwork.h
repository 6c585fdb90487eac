// Two-ports built from elements: a series or shunt element, a tee of
// impedances, a cascade of chain matrices, feedback around a device and the
// bipolar transistor's hybrid-pi model.
#pragma once

#include "engine/complex.h"
#include "engine/matrix2.h"
#include "engine/twoport.h"

namespace engine {

ScatterParams SeriesElementS(double z0, Complex z);  // impedance z (ohm) in the signal path
ScatterParams ShuntElementS(double z0, Complex y);   // admittance y (siemens) to ground

// Z-parameters of a tee: arms z1 (port 1) and z2 (port 2), shunt arm z3.
TwoPortMatrix TeeNetworkZ(Complex z1, Complex z3, Complex z2);

// m·n; cascades chain matrices, the first two-port on the left.
TwoPortMatrix ChainProduct(const TwoPortMatrix& m, const TwoPortMatrix& n);

// Adds the common-lead impedance ZF (in series with the common terminal) and
// the bridging admittance YF (from port 2 to port 1) to Y.
void ApplyFeedback(TwoPortState& s);

// Fills jwCmu, YPi, Gm, Go, Y and Z with the hybrid-pi model of a bipolar
// transistor in common emitter: Early voltage va (V), current gain beta, base
// spreading resistance rbb (ohm), collector-base capacitance cmu (F),
// transition frequency fT (Hz), transconductance gm (S), omega (rad/s).
void BipolarModel(TwoPortState& s, double va, double beta, double rbb, double cmu, double fT, double gm,
                  double omega);

// The same two as pure kernels on cartesian matrices.
// Y with the common-lead impedance zf and the bridging admittance yf added.
Matrix2 FeedbackY(const Matrix2& y, Cplx zf, Cplx yf);
// Intrinsic Y of the hybrid-pi model (no base spreading resistance).
Matrix2 BipolarIntrinsicY(double va, double beta, double cmu, double fT, double gm, double omega);

}  // namespace engine
