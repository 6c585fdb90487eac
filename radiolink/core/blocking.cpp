#include "radiolink/core/blocking.h"

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace radiolink::blocking {

Results recalculate(State& st, Trigger) {
  // Reciprocal mixing: the blocker times the LO noise density over B lands on
  // the IF and must stay SNRmin below the wanted signal.
  return {st.Pwant - st.Pblock - st.SNRmin - 10 * engine::Log10(st.B)};
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  if (trigger == Trigger::Refresh)
    for (std::string_view stem : {"Pblock", "Pwant", "BBlock", "SNRBlock"}) t.inputs.push_back({stem, InputText(st, stem)});
  t.df = " " + engine::EngFormatAligned(7, 2, st.df);
  t.phaseNoise = " " + engine::FieldFormat(6, 2, r.phaseNoise);
  return t;
}

}  // namespace radiolink::blocking
