// The line as a one-element circuit for the ladder designer: a series line,
// a shorted or an open shunt stub at the calculator's frequency.
#pragma once

#include <string>
#include <vector>

#include "circuit/ladder.h"
#include "engine/status.h"
#include "lineparm/core/lineparameters.h"
#include "lineparm/core/state.h"

namespace lineparm {

enum class ExportKind { SeriesLine, ShortedStub, OpenStub };

struct LineModel {
  circuit::Ladder ladder;  // one line element
  circuit::LadderSettings settings;
  // What the designer's entry ranges made the model differ in; empty when it
  // is the line exactly.
  std::vector<std::string> notes;
};

// The line of the results (impedance, length in wavelengths at f, Q from the
// attenuation) as the designer's element. A lossless line gets the highest
// Q the designer accepts. A line longer than the designer's 0.4999
// wavelengths (or shorter than 0.001) is given at a whole fraction (or
// multiple) of f as the element's nominal frequency, where it is the same
// line: its electrical length and loss at f stay. The notes say so.
LineModel BuildLineModel(const State& state, const Results& results, ExportKind kind);

// Writes the model as a fresh circuit file, replacing any file of that name
// as a whole and all or nothing. A failure's status names the file and the
// reason.
engine::Status WriteLineModel(const std::string& path, const LineModel& model);

}  // namespace lineparm
