/*
 * Turns a design result into the texts of the read-out page: one field text per value in result
 * order, the optional bandwidth, transfer and Qeff fields, and, for a few topologies, whole
 * sentences built from named values. A value that carries its own text shows that text in place of
 * a number. A result that is not ok yields an empty set, whose empty texts clear the fields.
 */
#include "tunenet/core/readouts.h"

#include "engine/valuetext.h"

namespace tunenet {

namespace {

using engine::EngFormat;
using engine::EngFormatAligned;
using engine::FieldFormat;

// Searches linearly by name; the first match wins, and nullptr means the design gave no such
// value.
const ResultValue* Find(const DesignResult& r, const std::string& name) {
  for (const ResultValue& v : r.values) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

// A value inside a sentence: the field's digits without its leading blanks.
std::string Compact(const ResultValue& v) {
  if (!v.text.empty()) return v.text;
  std::string s = EngFormatAligned(7, 2, v.value);
  // Strips the alignment blanks, e.g. "  4.70n" becomes "4.70n" before the unit letter is
  // appended.
  s.erase(0, s.find_first_not_of(' '));
  return s + UnitText(v.unit);
}

}  // namespace

const char* UnitText(Unit unit) {
  switch (unit) {
    case Unit::Ohm: return "Ohms";
    case Unit::Henry: return "H";
    case Unit::Farad: return "F";
    case Unit::Hertz: return "Hz";
    case Unit::Metre: return "m";
    case Unit::Volt: return "V";
    case Unit::DbM: return "dBm";
    case Unit::Percent: return "%";
    case Unit::None: return "";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

std::string ValueFieldText(const ResultValue& v) {
  if (!v.text.empty()) return v.text;
  // Unit-free values get three fixed decimals; dBm and percent get two fixed decimals; all other
  // units use engineering notation.
  if (v.unit == Unit::None) return FieldFormat(7, 3, v.value);
  if (v.unit == Unit::DbM || v.unit == Unit::Percent) return FieldFormat(7, 2, v.value) + UnitText(v.unit);
  return EngFormatAligned(7, 2, v.value) + UnitText(v.unit);
}

ReadoutTexts FormatReadouts(const MatchDesign& d, const DesignResult& r) {
  ReadoutTexts t;
  if (!r.ok()) return t;
  for (const ResultValue& v : r.values) t.values.push_back({v.name, ValueFieldText(v)});
  if (r.bandwidthShown) t.bandwidth = EngFormatAligned(7, 2, r.bandwidth) + "Hz";
  if (r.transferShown) {
    t.v = FieldFormat(8, 4, r.v);
    t.gainDb = FieldFormat(7, 2, r.gainDb);
    t.lossDb = FieldFormat(7, 2, r.lossDb);
  }
  if (r.qeffShown) t.qeff = FieldFormat(7, 1, r.qeff);

  switch (d.topology) {
    case MatchTopology::LeffCeff: {
      const ResultValue* ceff = Find(r, "Ceff");
      const ResultValue* leff = Find(r, "Leff");
      // A value with its own text is shown as that text instead of a "Ceff=" sentence.
      if (ceff) t.lines.push_back(ceff->text.empty() ? "Ceff=" + Compact(*ceff) : ceff->text);
      if (leff) t.lines.push_back(leff->text.empty() ? "Leff=" + Compact(*leff) : leff->text);
      t.lines.push_back("at fo=" + EngFormat(2, d.fo) + "Hz (input above)");
      break;
    }
    case MatchTopology::KombLC:
      for (const char* name : {"Z(L1,fp)", "Z(L2,fs)"}) {
        if (const ResultValue* z = Find(r, name)) t.lines.push_back(std::string(name) + " = " + Compact(*z));
      }
      break;
    case MatchTopology::ClassE: {
      const ResultValue* l1 = Find(r, "L1");
      const ResultValue* uce = Find(r, "Ucemax");
      const ResultValue* eff = Find(r, "Efficiency");
      // The sentence needs both values; if either is missing it is left out.
      if (l1 && uce) t.lines.push_back("L1>" + Compact(*l1) + ", Ucemax ca. " + Compact(*uce));
      // Uses the raw number with fixed decimals rather than Compact, so the percent sign follows
      // the digits.
      if (eff) t.lines.push_back("Efficiency < " + FieldFormat(5, 1, eff->value) + "%");
      break;
    }
    case MatchTopology::BandPass:
      for (const ResultValue& v : r.values) t.lines.push_back(v.name + " = " + Compact(v));
      break;
    default:
      break;
  }
  return t;
}

}  // namespace tunenet
