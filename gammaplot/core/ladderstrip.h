// The texts around the circuit strip: the value label of each cell, the
// status-line text for the mouse over a cell, the node table and the
// description of an element in the insert-position dialog.
#pragma once

#include <string>
#include <vector>

#include "circuit/ladder.h"

namespace gammaplot {

inline constexpr int kStripCells = 14;  // generator, ten elements, load, blanks

// The main value under the symbol of element k: "4.70pF", "90°", "2.0:1", "File", "0.1S".
std::string StripLabel(const circuit::LadderElement& element);

// Status-line text for the mouse over strip cell `cell` (0 the generator).
// `generator` is the generator impedance in use; `generatorFileName` is
// empty unless the generator comes from a file.
std::string StripHoverText(const circuit::Ladder& ladder, const circuit::LadderSettings& settings, int cell,
                           engine::Complex generator, const std::string& generatorFileName);

// One column of the node table (node k = 1..N).
struct NodeColumn {
  std::string node, first, second, gamma, q;
};
inline constexpr const char* kNodeRowTitlesCartesian[] = {"", "R =", "jX = ", "r =", "Q ="};
std::vector<NodeColumn> NodeTable(const circuit::LadderResult& result, double Zo, bool polar);

// "now directly after the generator" or "now after the " + the element
// before `position`.
std::string InsertPositionText(const circuit::Ladder& ladder, int position);

}  // namespace gammaplot
