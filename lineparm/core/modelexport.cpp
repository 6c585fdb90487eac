#include "lineparm/core/modelexport.h"

#include <algorithm>
#include <cmath>

#include "engine/inifile.h"
#include "engine/valuetext.h"
#include "circuit/circuitfile.h"
#include "circuit/entryranges.h"

namespace lineparm {

namespace {

using circuit::ElementKind;

// The designer's ranges of a line's fields: length, impedance, Q, frequency.
engine::Range LineRange(int field) { return *circuit::FieldRange(ElementKind::Line, field); }

double Limited(double value, engine::Range range, const char* what, const char* unit, std::vector<std::string>& notes) {
  const double limited = engine::Clamp(value, range);
  if (limited != value) {
    notes.push_back(std::string(what) + " " + engine::EngFormat(2, value) + unit +
                    " is outside the designer's range and is written as " + engine::EngFormat(2, limited) + unit);
  }
  return limited;
}

// The writer of circuit files, in one place so its home can move.
engine::Status WriteFreshCircuit(const std::string& path, const circuit::Ladder& ladder,
                                 const circuit::LadderSettings& settings) {
  engine::IniFile fresh;
  circuit::PutCircuit(fresh, ladder, settings, "");
  return engine::SaveIniFile(fresh, path);
}

}  // namespace

LineModel BuildLineModel(const State& st, const Results& r, ExportKind kind) {
  LineModel model;
  model.settings.f = engine::Clamp(st.f, circuit::kFrequencyRange);
  model.settings.ereff = Limited(r.eeff, circuit::kEreffRange, "ereff", "", model.notes);

  circuit::LadderElement e;
  e.kind = ElementKind::Line;
  e.series = kind == ExportKind::SeriesLine;
  e.line.open = kind == ExportKind::OpenStub;
  e.constant = true;
  e.line.Zo = Limited(r.ZL, LineRange(2), "Zo", "\u03A9", model.notes);

  // Only Q and the ratio NL/f_element matter to the designer's line, so a
  // length outside its range is brought in by dividing or multiplying the
  // element's frequency by a whole number: 0.506 wavelengths at 100 MHz are
  // 0.253 at 50 MHz.
  const engine::Range nlRange = LineRange(1);
  const double f = model.settings.f;
  double fe = f;
  if (r.NL > nlRange.hi) fe = f / std::ceil(r.NL / nlRange.hi);
  if (r.NL < nlRange.lo) fe = f * std::ceil(nlRange.lo / r.NL);
  fe = engine::Clamp(fe, LineRange(4));
  e.line.f = fe;
  e.line.NL = Limited(r.NL * fe / f, nlRange, "NL", "", model.notes);
  if (fe != f) {
    model.notes.push_back("The line is " + engine::EngFormat(3, r.NL) + " wavelengths long at " +
                          engine::EngFormat(2, f) + "Hz and is written as " + engine::EngFormat(3, e.line.NL) +
                          " wavelengths at " + engine::EngFormat(2, fe) + "Hz");
  }

  const engine::Range qRange = LineRange(3);
  e.line.Q = r.tankHasQ ? Limited(r.tankQ, qRange, "Q", "", model.notes) : qRange.hi;

  model.ladder.At(1) = e;
  model.ladder.count = 1;
  model.ladder.current = 1;
  return model;
}

engine::Status WriteLineModel(const std::string& path, const LineModel& model) {
  return WriteFreshCircuit(path, model.ladder, model.settings);
}

}  // namespace lineparm
