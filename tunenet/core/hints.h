// The topology hints: which circuits suit the criteria ticked.
#pragma once

namespace tunenet {

inline constexpr const char* kHintsStart = "Please Make your inputs.";

// The suggestion for "Few elements", "Wide bandwidth" and "Small elements".
const char* TopologySuggestion(bool fewElements, bool wideBandwidth, bool smallElements);

}  // namespace tunenet
