// The texts of a design's read-outs as the page shows them: element values
// with their unit letter, the bandwidth, v, its level, the loss and Qeff,
// and the sentences of the pages that speak in whole lines.
#pragma once

#include <string>
#include <vector>

#include "tunenet/core/design.h"
#include "tunenet/core/designtopology.h"

namespace tunenet {

struct ValueText {
  std::string name;
  std::string text;  // "  4.70nH", "Usat>Ub"
};

struct ReadoutTexts {
  std::vector<ValueText> values;  // in page order
  // Empty texts clear their fields.
  std::string bandwidth;  // "   2.00MHz"
  std::string v;          // "  2.0000"
  std::string gainDb;     // "   6.02"
  std::string lossDb;     // "   0.00"
  std::string qeff;       // " 181.8"
  std::vector<std::string> lines;  // "Ceff=165.23pF", "L1>39.78uH, Ucemax ca. 41.72V", "C1,2 = 227.72pF", …
};

// The unit letters written after a value ("H", "F", "Ohms", "Hz", "m", "V", "dBm", "%").
const char* UnitText(Unit unit);

// One value as a field shows it: EngFormatAligned(7, 2) and the unit.
std::string ValueFieldText(const ResultValue& v);

ReadoutTexts FormatReadouts(const MatchDesign& d, const DesignResult& r);

}  // namespace tunenet
