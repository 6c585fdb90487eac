#include "velmor/core/circuitinput.h"

#include "circuit/blockfiles.h"
#include "engine/textfile.h"

namespace velmor {

bool ReadCommandCircuit(const std::string& file, circuit::Circuit& circuit, std::ostream& err) {
  // A file's missing keys take the designer's values of a first start.
  const engine::Read<circuit::CircuitRead> read = circuit::ReadCircuit(file, circuit::StartupCircuit());
  if (!read.ok()) {
    err << "velmor: " << read.status.message << '\n';
    return false;
  }
  for (const std::string& note : read.value.notes) err << "velmor: warning: " << note << '\n';

  circuit = read.value.circuit;
  circuit::Ladder& ladder = circuit.ladder;
  for (int k = 1; k <= ladder.count; ++k) {
    circuit::LadderElement& e = ladder.At(k);
    if (e.kind == circuit::ElementKind::SBlock && !circuit::LoadBlockTable(e.block).ok) {
      // A block that cannot be read would silently become a through connection.
      err << "velmor: " << engine::PrintableText(file) << ": [Element" << k
          << "] Datei: " << engine::PrintableText(circuit::BlockFilePath(e.block))
          << " cannot be read as an S-parameter file of at least two points\n";
      return false;
    }
  }
  return true;
}

}  // namespace velmor
