// "velmor mc": the ladder designer's Monte-Carlo statistics of a circuit file
// at its frequency, printed as tab-separated name and value lines. The runs
// are the designer's own (gammaplot/core/montecarlo.h), so a fixed seed gives
// the statistics window's numbers.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velmor {

inline constexpr std::int64_t kDefaultMonteCarloRuns = 150;
inline constexpr std::int64_t kMaxMonteCarloRuns = 10'000'000;

// Parses the arguments after "mc" (args[0] is "mc"), runs and prints.
// Returns the exit status; messages go to err.
int RunMonteCarlo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The lines of the help text that describe the command.
const char* MonteCarloHelp();

}  // namespace velmor
