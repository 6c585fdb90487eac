// "velmor netlist": a ladder designer circuit file (".gpc") as the outside
// simulator's netlist, or with --spice as a SPICE netlist that ngspice runs
// as it is. The file's bytes go to standard output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor {

// Parses the arguments after "netlist" (args[0] is "netlist") and writes the
// netlist. Returns the exit status: 2 for bad usage, a circuit that cannot
// be read or one the netlist cannot express, with one line on err.
int RunNetlist(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The lines of the help text that describe the command.
const char* NetlistHelp();

}  // namespace velmor
