// The transistor's connection: common emitter, base or collector (source,
// gate, drain). The three two-ports are views of one three-terminal device,
// read out of its indefinite admittance matrix.
#pragma once

#include "engine/matrix2.h"
#include "quadnet/core/state.h"

namespace quadnet {

// Y of the same device in the connection `to`, from its Y in `from`.
engine::Matrix2 ConvertStage(const engine::Matrix2& y, Stage from, Stage to);

}  // namespace quadnet
