// Recalculation of the working set after an edit: the edited set is the
// truth, the others follow in a fixed order (the guards act in place, so the
// order decides which nudges are seen), the bare device follows the shown
// two-port, and the analysis runs last.
#pragma once

#include "engine/twoport.h"
#include "quadnet/core/state.h"

namespace quadnet {

void Recalculate(State& st, ChangeKind kind);

// The start-up state: the defaults with every set derived.
State DefaultState();

// The question the window asks on the first Z0 change after any other edit.
inline constexpr const char* kReferenceQuestion = "Should the S-parameters or the other ones be recalculated ?";

// True when a change of Z0 must ask the question first; false while the
// answer given is still in force (further keystrokes in the Z0 field).
bool ReferenceQuestionDue(const State& st);

// A new Z0 (clamped) with the answer to the question: Other keeps S and
// derives the rest (the two-port changes), SParameters keeps the two-port and
// re-refers S (and T) to the new Z0.
void ChangeReference(State& st, double z0, ReferenceAnswer answer);

// Inputs that are not parameter sets; each clamps its value and recalculates.
void SetFrequency(State& st, double f);
void SetAreaFactor(State& st, double area);
void StepAreaFactor(State& st, bool up);  // ×2 or ÷2 per click
void SetFeedbackOn(State& st, bool on);
void SetFeedbackElements(State& st, const FeedbackElements& e);
void SetStage(State& st, Stage stage);  // choosing the current one again changes nothing
void SetGenerator(State& st, Complex zg);  // magnitude and phase clamped
void SetLoad(State& st, Complex zl);

// The bare device in common emitter at Z0: what the ini file keeps and what
// a file point without post-processing is.
engine::ScatterParams BareS(const State& st);
// Takes S (against Z0) as the bare device and shows it with the current
// area factor, feedback and connection.
void SetBareS(State& st, const engine::ScatterParams& s);
// A point of an S-parameter file: the bare device at frequency f (Hz) given
// against the file's reference fileZ0 (ohm), re-referred to Z0.
void SetFilePoint(State& st, double f, const engine::ScatterParams& s, double fileZ0);

}  // namespace quadnet
