// All-or-nothing file writes: every file the programs write goes through here
// (or QSaveFile in the windows), so a crash or a full disk never leaves a
// half-written file in place of a good one.
#pragma once

#include <string>
#include <string_view>

#include "engine/status.h"

namespace engine {

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and
// renames it over `path`; creates the folder when missing and keeps the mode
// of a file it replaces. A symbolic link is followed: its target gets the
// bytes and the link stays. A file the user may not write is refused.
// On failure the status gives the reason naming the file, and the old file
// is left as it was.
Status ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace engine
