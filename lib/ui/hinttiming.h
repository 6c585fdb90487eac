// Hint (tool tip) timing of the whole application: the pause before a hint
// appears and how long it stays.
#pragma once

namespace ui {

void ApplyHintTiming(int pauseMs, int showMs);

}  // namespace ui
