// Reading the S-parameter files of a ladder's blocks into the ladder. The
// evaluation never reads a file: it uses the tables a block holds, and a
// block that holds none is a through connection. So a caller loads first
// (the designer when a circuit or a file name arrives, velmor sweep before
// its first point) and evaluates afterwards.
#pragma once

#include <string>
#include <vector>

#include "circuit/ladder.h"
#include "engine/status.h"

namespace circuit {

// Reads the file of every SBlock that is neither loaded nor failed before.
// Returns the status of every read that failed, in ladder order (the window
// beeps twice for each); a failed block stays a through connection until
// its file name changes.
std::vector<engine::Status> LoadBlockTables(Ladder& ladder);

// Reads one block's table, which succeeds with at least two points; the
// block's loaded and readFailed flags follow. Only a regular file is read.
engine::Status LoadBlockTable(SBlockValues& block);

// The file a block reads: its name unquoted, taken from its folder when the
// name is relative.
std::string BlockFilePath(const SBlockValues& block);

}  // namespace circuit
