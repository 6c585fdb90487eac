// Circuit files (".gpc"): a ladder and its global settings as ini text,
// section "Variablen" and one section "Element1", "Element2", ... per
// element. The same keys keep the last circuit in the program's own ini
// file. Free of window code, so every program that hands circuits to the
// ladder designer links it.
//
// Values keep the classic layout (" 50.000", "  4.70p", "  1.50") whenever
// that text reads back as exactly the value; otherwise as many digits as
// exactness needs are written in the same style, so a save, load and save
// gives the same bytes and older files still load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit/ladder.h"
#include "engine/inifile.h"
#include "engine/status.h"

namespace circuit {

inline constexpr const char* kCircuitFileExtension = ".gpc";
inline constexpr const char* kCircuitFileFilter = "Circuit Files|*.gpc|All Files|*.*";

// The ladder as the designer keeps it. Only Zo, RG, f and ereff of the
// settings live in a circuit file; the rest are the caller's.
struct Circuit {
  Ladder ladder;
  LadderSettings settings;
};

// A read's value. A failure's status names the file and, where one is at
// fault, the section and key.
struct CircuitRead {
  Circuit circuit;  // the circuit read; the caller's own on failure
  // Values the file gives outside their entry ranges (read as the nearer
  // bound) and element types it does not know (read as R).
  std::vector<std::string> notes;
};

struct CircuitAppend {
  std::vector<std::string> notes;
  // "Warnung : Die Schaltung kann nur maximal 10 Blöcke enthalten" when the
  // file had more elements than there was room for.
  std::string warning;
  int added = 0;
  Circuit circuit;
};

// Value texts of the file.
std::string CircuitValueText(double value);  // physical values: EngFormatAligned(6, 2) style
std::string CircuitRatioText(double value);  // n1/n2 and K: FieldFormat(6, 2) style

// The circuit's keys into an ini held in memory. Keys and sections already
// there are overwritten in place; element sections above N stay. Values are
// written inside their entry ranges. blockFolder is the folder of the file
// the ini becomes: a block's relative file name is kept when it is taken
// from that folder, else its full path is written.
void PutCircuit(engine::IniFile& ini, const Ladder& ladder, const LadderSettings& settings,
                const std::string& blockFolder);

// The circuit from an ini held in memory. Missing keys take the defaults:
// the current values for Zo, RG, f, ereff; elementCountDefault for
// "Elemente". fileName names the file in messages; blockFolder is where the
// relative file names of S-parameter blocks are taken from.
engine::Read<CircuitRead> GetCircuit(const engine::IniFile& ini, const Circuit& current, std::string_view fileName,
                                     std::string_view elementCountDefault, const std::string& blockFolder);

// Writes the circuit into the file (created when missing, its other keys
// kept) all-or-nothing. A failure's status names the file and the reason.
engine::Status WriteCircuit(const std::string& path, const Ladder& ladder, const LadderSettings& settings);

// Reads a circuit file into a new record; current gives the defaults of
// missing keys, the settings the file does not hold and the position. The
// position becomes min(N, current position), at least 1. A count of
// elements above 10 is read as 10 with a note; text that is no number is
// refused.
engine::Read<CircuitRead> ReadCircuit(const std::string& path, const Circuit& current);

// Appends the file's elements after the current ones (ereff is taken from
// the file; Zo, RG, f and the interchange flag stay). At most 10 elements:
// the surplus is dropped with the warning; with 10 already nothing is added.
engine::Read<CircuitAppend> AppendCircuit(const std::string& path, const Circuit& current);

// The last circuit in the program's ini file "gammaplot.ini" (section
// "Variablen" shared with the window's other keys). Reading an ini without
// the keys gives no elements; a program without an ini file starts with
// StartupCircuit(). A bad key of the ini is repaired on its own (defaulted
// or limited, with a note naming the file and key); the rest is kept.
void PutLastCircuit(engine::IniFile& ini, const Circuit& circuit);
engine::Read<CircuitRead> GetLastCircuit(const engine::IniFile& ini, const Circuit& current);

// One series inductor of 1 nH (0.1 Ω, 1 fF) at 1 GHz, Zo = 50 Ω, Beta = 50,
// VAF = 30: the designer's circuit when it has no ini file.
Circuit StartupCircuit();

}  // namespace circuit
