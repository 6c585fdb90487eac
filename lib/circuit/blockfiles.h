// Reading the S-parameter files of a ladder's blocks into the ladder. The
// evaluation never reads a file: it uses the tables a block holds, and a
// block that holds none is a through connection. So a caller loads first
// (the designer when a circuit or a file name arrives, velmor sweep before
// its first point) and evaluates afterwards.
#pragma once

#include <string>

#include "circuit/ladder.h"

namespace circuit {

// Reads the file of every SBlock that is neither loaded nor failed before.
// Returns how many reads failed (the window beeps twice for each); a failed
// block stays a through connection until its file name changes.
int LoadBlockTables(Ladder& ladder);

// Reads one block's table; true when at least two points were read. Only a
// regular file is opened.
bool LoadBlockTable(SBlockValues& block);

// The file a block reads: its name unquoted, taken from its folder when the
// name is relative.
std::string BlockFilePath(const SBlockValues& block);

}  // namespace circuit
