#include "quadnet/core/device.h"

#include "engine/numeric.h"
#include "engine/twoportkernels.h"
#include "engine/twoportnetwork.h"
#include "quadnet/core/matrixform.h"
#include "quadnet/core/stage.h"

namespace quadnet {

using engine::Cplx;
using engine::Matrix2;

DeviceSettings SettingsOf(const State& st) { return {st.area, st.feedbackOn, st.feedback, st.stage}; }

// Yp = 1/(Rs + j(ωLs − 1/(ωCs))); Zs = 1/(1/Rp + j(ωCp − 1/(ωLp))).
FeedbackQuantities FeedbackAt(const FeedbackElements& e, double omega) {
  const Cplx zSeries(e.Rs, omega * e.Ls - 1 / (omega * e.Cs));
  const Cplx yParallel(1 / e.Rp, omega * e.Cp - 1 / (omega * e.Lp));
  return {engine::SafeDiv(1.0, zSeries), engine::SafeDiv(1.0, yParallel)};
}

// The bridging admittance is a plain sum in Y, the common-lead impedance a
// plain sum in Z, and the two commute (the bridge joins base and collector,
// which the common lead does not touch); so each is taken off with its sign
// turned. What is not exact is undoing the area factor on a device that
// carries feedback, or feedback at another frequency than it was applied at:
// hence the order, and omega, of both directions are the same here.
Matrix2 ShownFromBare(const Matrix2& bareY, const DeviceSettings& d, double omega) {
  Matrix2 y = bareY * d.area;
  if (d.feedbackOn) {
    const FeedbackQuantities q = FeedbackAt(d.feedback, omega);
    y = engine::FeedbackY(y, q.Zs, q.Yp);
  }
  return ConvertStage(y, Stage::CommonEmitter, d.stage);
}

Matrix2 BareFromShown(const Matrix2& shownY, const DeviceSettings& d, double omega) {
  Matrix2 y = ConvertStage(shownY, d.stage, Stage::CommonEmitter);
  if (d.feedbackOn) {
    const FeedbackQuantities q = FeedbackAt(d.feedback, omega);
    y = engine::FeedbackY(y, Cplx(0), -q.Yp);
    y = engine::FeedbackY(y, -q.Zs, Cplx(0));
  }
  return y * (1 / d.area);
}

void PostProcessPoint(const DeviceSettings& d, double z0, double f, engine::ScatterParams& s) {
  // Nothing to apply: the point stays exactly as read.
  if (d.area == 1 && !d.feedbackOn && d.stage == Stage::CommonEmitter) return;
  const Matrix2 bare = engine::YFromS(ToMatrix2(s), z0);
  const Matrix2 shown = ShownFromBare(bare, d, 2 * engine::kPi * f);
  s = ToScatter(engine::SFromY(shown, z0));
}

engine::SparPointHook MakePointHook(const DeviceSettings& d, double z0) {
  return [d, z0](double f, engine::ScatterParams& s) { PostProcessPoint(d, z0, f, s); };
}

}  // namespace quadnet
