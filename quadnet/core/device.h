// The bare device and the two-port shown: the stored truth is the device in
// common emitter without area factor and feedback; what is shown is derived
// from it in one order (area, then feedback, then connection), and a shown
// two-port is mapped back through the exact inverse of each step in reverse.
// So applying and removing any of them returns the device unchanged.
#pragma once

#include "engine/matrix2.h"
#include "engine/sparfile.h"
#include "engine/twoport.h"
#include "quadnet/core/state.h"

namespace quadnet {

// What turns the bare device into the shown one.
struct DeviceSettings {
  double area = 1;
  bool feedbackOn = false;
  FeedbackElements feedback;
  Stage stage = Stage::CommonEmitter;
};

DeviceSettings SettingsOf(const State& st);

struct FeedbackQuantities {
  engine::Cplx Yp;  // bridging admittance of the series RLC branch, siemens
  engine::Cplx Zs;  // common-lead impedance of the parallel RLC branch, ohm
};

// The feedback branches at omega (rad/s).
FeedbackQuantities FeedbackAt(const FeedbackElements& e, double omega);

// Y of the shown two-port at omega from the bare device's Y.
engine::Matrix2 ShownFromBare(const engine::Matrix2& bareY, const DeviceSettings& d, double omega);
// The exact inverse of ShownFromBare.
engine::Matrix2 BareFromShown(const engine::Matrix2& shownY, const DeviceSettings& d, double omega);

// The point hook for file points: a file holds the bare device in common
// emitter at its own frequency f (Hz), against the reference z0 (ohm); the
// hook replaces it by the two-port shown with the settings d.
void PostProcessPoint(const DeviceSettings& d, double z0, double f, engine::ScatterParams& s);
engine::SparPointHook MakePointHook(const DeviceSettings& d, double z0);

}  // namespace quadnet
