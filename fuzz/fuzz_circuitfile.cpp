// Circuit files (".gpc") and the circuit kept in "gammaplot.ini": read both
// ways, evaluate what was read, write it and read it back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "circuit/circuitfile.h"
#include "circuit/ladder.h"
#include "engine/complex.h"
#include "engine/inifile.h"

namespace {

void Check(const engine::Read<circuit::CircuitRead>& read) {
  if (!read.ok()) return;
  const circuit::Circuit& c = read.value.circuit;
  if (c.ladder.count < 0 || c.ladder.count > circuit::kMaxElements) std::abort();
  circuit::EvaluateLadder(c.ladder, c.settings, engine::CMake(c.settings.RG, 0));

  // Written and read again, the circuit keeps its elements and kinds.
  engine::IniFile out;
  circuit::PutCircuit(out, c.ladder, c.settings, std::string());
  const engine::Read<circuit::CircuitRead> again =
      circuit::GetCircuit(engine::IniFile::Parse(out.Serialize()), c, "again.gpc", "1", std::string());
  if (!again.ok() || again.value.circuit.ladder.count != c.ladder.count) std::abort();
  for (int k = 1; k <= c.ladder.count; ++k) {
    if (again.value.circuit.ladder.At(k).kind != c.ladder.At(k).kind) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::IniFile ini = engine::IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const circuit::Circuit start = circuit::StartupCircuit();
  Check(circuit::GetCircuit(ini, start, "fuzz.gpc", "1", std::string()));
  const engine::Read<circuit::CircuitRead> last = circuit::GetLastCircuit(ini, start);
  if (!last.ok()) std::abort();  // the program's own ini is repaired, never refused
  Check(last);
  return 0;
}
