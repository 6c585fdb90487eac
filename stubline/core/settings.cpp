/*
 * Reads and writes the values kept in the ini file by key. IniValue reports each stored value,
 * giving Za and Ze as magnitude and phase. SetIniValue looks the key up in kIniKeys, clamps the
 * value to that key's range and stores it.
 */
#include "stubline/core/settings.h"

#include <algorithm>

#include "engine/complex.h"
#include "engine/numeric.h"

namespace stubline {

namespace {

// This is a linear search over the nine keys, and nullptr marks an unknown key.
const IniKey* Find(std::string_view key) {
  const auto it = std::find_if(kIniKeys.begin(), kIniKeys.end(), [&](const IniKey& k) { return k.key == key; });
  return it == kIniKeys.end() ? nullptr : &*it;
}

// Either part is set through the polar form. When keepPolar is false the value is converted back,
// so Za ends in cartesian form while the display is cartesian.
void SetPolarPart(engine::Complex& z, bool phase, double value, bool keepPolar) {
  z = engine::CToPolar(z);
  (phase ? z.b : z.a) = value;
  if (!keepPolar) z = engine::CToCartesian(z);
}

}  // namespace

double IniValue(const State& st, std::string_view key) {
  if (key == "s") return st.s;
  if (key == "eeff") return st.eeff;
  if (key == "f") return st.f;
  if (key == "ZL") return st.Zo;
  if (key == "r(Za)") return engine::CMag(st.Za);
  if (key == "fstr(Za)") return engine::CToPolar(st.Za).b;
  if (key == "r(Ze)") return engine::CMag(st.Ze);
  // Ze goes through cartesian before its polar phase is read, the same round trip used for the Ze
  // phase the window shows.
  if (key == "fstr(Ze)") return engine::CToPolar(engine::CToCartesian(st.Ze)).b;
  if (key == "Sweep") return st.sweep;
  return 0;
}

bool SetIniValue(State& st, std::string_view key, double value) {
  const IniKey* k = Find(key);
  if (!k) return false;
  const double v = engine::ClampD(value, k->range.lo, k->range.hi);
  if (key == "s") st.s = v;
  else if (key == "eeff") st.eeff = v;
  else if (key == "f") st.f = v;
  else if (key == "ZL") st.Zo = v;
  else if (key == "r(Za)") SetPolarPart(st.Za, false, v, st.polar);
  else if (key == "fstr(Za)") SetPolarPart(st.Za, true, v, st.polar);
  else if (key == "r(Ze)") SetPolarPart(st.Ze, false, v, true);
  else if (key == "fstr(Ze)") SetPolarPart(st.Ze, true, v, true);
  else if (key == "Sweep") st.sweep = v;
  return true;
}

}  // namespace stubline
