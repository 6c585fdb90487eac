/*
 * Produces the text of the parameter-table window: a title row for the chosen tab and one row per
 * file point. Each point goes through PointState as in file conversion. TableRowOf then formats
 * the gains, the pi equivalent circuit's branches, or one parameter set in polar or cartesian
 * form. A value that cannot be formed reads as kInfinity or "undef." instead of a number.
 */
#include "quadnet/core/parametertable.h"

#include <cmath>
#include <complex>
#include <optional>

#include "engine/constants.h"
#include "engine/valuetext.h"
#include "quadnet/core/readouts.h"

namespace quadnet {

namespace {

using engine::Cplx;
using engine::EngFormatAligned;
using engine::FieldFormat;

// Shown for a gain that is missing or not finite.
constexpr const char* kUndefined = "undef.";

std::string Eng(double x) { return EngFormatAligned(7, 2, x); }
// An empty value reads as infinity; callers pass one where a division had no finite result.
std::string Eng(const std::optional<double>& x) { return x ? Eng(*x) : std::string(kInfinity); }
// a/b, or nothing where it is infinite.
std::optional<double> Ratio(double a, double b) {
  // Multiplies by the reciprocal, so a b that Reciprocal refuses gives no value, and an
  // overflowing product is dropped too.
  const std::optional<double> inverse = Reciprocal(b);
  if (!inverse) return std::nullopt;
  const double q = a * *inverse;
  return std::isfinite(q) ? std::optional<double>(q) : std::nullopt;
}

std::string Phase(Cplx z) { return FieldFormat(7, 2, std::arg(z) * engine::kDegPerRad); }

// dB of a ratio; zero power reads "-∞".
std::string Db(double dbPerDecade, double ratio) {
  // 20 per decade is used for amplitudes with three decimals, 10 for power ratios with two. For
  // example, Db(10, 100) is 20.00 and Db(20, 0.5) is about −6.021.
  if (ratio <= 0 || !std::isfinite(ratio)) return std::string("-") + kInfinity;
  return FieldFormat(7, dbPerDecade == 20 ? 3 : 2, dbPerDecade * std::log10(ratio));
}

// The column titles of the matrix tabs: polar magnitude and phase, or real
// and imaginary part, each with the element's unit.
struct MatrixTitles {
  const char* letter;
  std::array<const char*, 4> units;  // of 11, 21, 12, 22
};

// Element e fills columns 1 + 2e and 2 + 2e, so the order 11, 21, 12, 22 matches the data rows;
// e.g. element 12 lands in columns 5 and 6. With sDecibel the magnitude column shows /dB instead
// of the unit.
TableRow MatrixTitleRow(const MatrixTitles& m, const TableOptions& o, bool sDecibel) {
  static const char* const kIndex[] = {"11", "21", "12", "22"};
  TableRow t;
  t[0] = "f in Hz";
  for (int e = 0; e < 4; ++e) {
    const std::string name = std::string(m.letter) + kIndex[e];
    const std::string unit = m.units[e];
    if (o.polar) {
      t[1 + 2 * e] = "|" + name + "|" + (sDecibel ? "/dB" : unit);
      t[2 + 2 * e] = std::string("phi") + kIndex[e] + "/°";
    } else {
      t[1 + 2 * e] = "Re(" + name + ")" + unit;
      t[2 + 2 * e] = "Im(" + name + ")" + unit;
    }
  }
  return t;
}

TableRow PiTitleRow(const TableOptions& o) {
  static const char* const kBranch[] = {"Yi", "Ym", "Yr", "Yo"};
  TableRow t;
  t[0] = "f in Hz";
  for (int e = 0; e < 4; ++e) {
    if (o.polar) {
      t[1 + 2 * e] = std::string("|") + kBranch[e] + "|/S";
      t[2 + 2 * e] = "phi/°";
    } else {
      t[1 + 2 * e] = std::string("Re(") + kBranch[e] + ")/S";
      t[2 + 2 * e] = std::string("Im(") + kBranch[e] + ")/S";
    }
  }
  return t;
}

TableRow CircuitTitleRow(bool elements, const TableOptions& o) {
  const auto reactive = [&](const char* y) {
    // The series form shows the reactance of 1/y; the parallel form shows the reciprocal of the
    // susceptance.
    const std::string name = o.series ? std::string("Im(1/") + y + ")" : std::string("1/Im(") + y + ")";
    return elements ? name : name + "/Ohm";
  };
  return {"f in Hz", "Ri/Ohm", reactive("Yi"), "|Ym|/S", elements ? "Tau/s" : "Phase(Ym)/°",
          "Rq/Ohm",  reactive("Yr"), "Ro/Ohm", reactive("Yo")};
}

// A branch of admittance y: its resistance and reactive part in series form
// (of Z = 1/y) or parallel form (1/Re y and 1/Im y), or the element that
// gives the reactive part at f: "…H" or "…F".
std::array<std::string, 2> Branch(Cplx y, double f, bool series, bool element) {
  // Series example at 1 GHz: ω ≈ 6.283e9, so a reactance of +62.83 Ω gives 10 nH, and a negative
  // reactance −X gives the capacitance 1/(ωX). If 1/y cannot be formed, both columns read as
  // infinity.
  const double omega = engine::kTwoPi * f;
  if (series) {
    const std::optional<Cplx> z = Quotient(1.0, y);
    if (!z) return {kInfinity, kInfinity};
    if (!element) return {Eng(z->real()), Eng(z->imag())};
    const std::string value = z->imag() >= 0 ? Eng(Ratio(z->imag(), omega)) + "H"
                                             : Eng(Reciprocal(-omega * z->imag())) + "F";
    return {Eng(z->real()), value};
  }
  // Parallel example at 1 GHz: a susceptance of −0.01 S gives 1/(ω·0.01) ≈ 15.9 nH, and a positive
  // susceptance B gives B/ω farads.
  const std::string r = Eng(Reciprocal(y.real()));
  if (!element) return {r, Eng(Reciprocal(y.imag()))};
  const std::string value = y.imag() >= 0 ? Eng(Ratio(y.imag(), omega)) + "F"
                                          : Eng(Reciprocal(-omega * y.imag())) + "H";
  return {r, value};
}

}  // namespace

// PiCircuit2 and any value outside the enumeration end at the second circuit's caption.
const char* TableTabCaption(TableTab tab) {
  switch (tab) {
    case TableTab::S: return "(S)";
    case TableTab::Y: return "(Y)";
    case TableTab::Z: return "(Z)";
    case TableTab::H: return "(H)";
    case TableTab::Pi: return "Pi-Parameters";
    case TableTab::Chain: return "Chain-Parameters";
    case TableTab::Transmission: return "Transmissions-Parameters";
    case TableTab::Gain: return "Gain";
    case TableTab::PiCircuit1: return "Pi-Equivalent Circuit1";
    case TableTab::PiCircuit2: break;
  }
  return "Pi-Equivalent Circuit2";
}

TableRow TableTitles(TableTab tab, const TableOptions& o) {
  switch (tab) {
    // Only S may show decibels, and only in polar form.
    case TableTab::S: return MatrixTitleRow({"S", {"", "", "", ""}}, o, o.polar && o.decibel);
    case TableTab::Y: return MatrixTitleRow({"Y", {"/S", "/S", "/S", "/S"}}, o, false);
    case TableTab::Z: return MatrixTitleRow({"Z", {"/Ohm", "/Ohm", "/Ohm", "/Ohm"}}, o, false);
    case TableTab::H: return MatrixTitleRow({"H", {"/Ohm", "", "", "/S"}}, o, false);
    case TableTab::Pi: return PiTitleRow(o);
    case TableTab::Chain: return MatrixTitleRow({"A", {"", "/S", "/Ohm", ""}}, o, false);
    case TableTab::Transmission: return MatrixTitleRow({"T", {"", "", "", ""}}, o, false);
    case TableTab::Gain:
      // The gain tab fills eight columns and leaves the last one blank.
      if (o.decibel) return {"f in Hz", "MAG/dB", "MSG/dB", "MUG/dB", "U/dB", "k", "µ", "u", ""};
      return {"f in Hz", "MAG", "MSG", "MUG", "U", "k", "µ", "u", ""};
    case TableTab::PiCircuit1: return CircuitTitleRow(false, o);
    case TableTab::PiCircuit2: break;
  }
  return CircuitTitleRow(true, o);
}

TableRow TableRowOf(const State& st, double f, TableTab tab, const TableOptions& o) {
  TableRow row;
  row[0] = Eng(f);
  if (tab == TableTab::Gain) {
    const GainRow g = GainRowOf(st, f, 0);
    // A gain without a finite value (|S11| = 1 makes MUG infinite) has none to show.
    const auto gain = [&](const std::optional<double>& x) {
      if (!x || !std::isfinite(*x)) return std::string(kUndefined);
      // Gains are power ratios, so decibels use 10 per decade.
      return o.decibel ? Db(10, *x) : Eng(*x);
    };
    row[1] = gain(g.mag);
    row[2] = gain(g.msg);
    // GainRow always holds a MUG, so a non-positive one is turned into an empty value here and
    // reads "undef.".
    row[3] = gain(g.mug > 0 ? std::optional<double>(g.mug) : std::nullopt);
    row[4] = gain(g.u);
    row[5] = FieldFormat(7, 3, g.k);
    row[6] = FieldFormat(7, 3, g.mu);
    row[7] = FieldFormat(7, 3, g.uFom);
    return row;
  }
  if (tab == TableTab::PiCircuit1 || tab == TableTab::PiCircuit2) {
    const bool elements = tab == TableTab::PiCircuit2;
    const SetRow pi = SetRowOf(st, ParamSet::Pi, f, 0);
    // The pi elements arrive in the order Yi, Ym, Yr, Yo.
    const Cplx yi = pi.p[0], ym = pi.p[1], yr = pi.p[2], yo = pi.p[3];
    const auto in = Branch(yi, f, o.series, elements);
    const auto cross = Branch(yr, f, o.series, elements);
    const auto out = Branch(yo, f, o.series, elements);
    row[1] = in[0], row[2] = in[1];
    // Ym is not shown as a branch, only as its magnitude and either its phase or its delay.
    row[3] = Eng(std::abs(ym));
    // The delay of a transconductance whose phase lags as a pure delay would:
    // τ = −φ/ω, φ in radians.
    row[4] = elements ? Eng(Ratio(-std::arg(ym), engine::kTwoPi * f)) + "s"
                      : Phase(ym);
    row[5] = cross[0], row[6] = cross[1];
    row[7] = out[0], row[8] = out[1];
    return row;
  }
  // Indexed by the tab's value, so the tabs before Gain must keep the order S, Y, Z, H, Pi, Chain,
  // Transmission, which maps Chain to A and Transmission to T.
  static constexpr ParamSet kSets[] = {ParamSet::S,  ParamSet::Y, ParamSet::Z, ParamSet::H,
                                       ParamSet::Pi, ParamSet::A, ParamSet::T};
  const ParamSet set = kSets[static_cast<int>(tab)];
  const SetRow r = SetRowOf(st, set, f, 0);
  for (int e = 0; e < kElements; ++e) {
    const Cplx z = r.p[e];
    std::string& first = row[1 + 2 * e];
    std::string& second = row[2 + 2 * e];
    // S is dimensionless, so it uses fixed decimals and may be shown in dB; every other set uses
    // engineering prefixes.
    if (set == ParamSet::S) {
      if (o.polar) {
        first = o.decibel ? Db(20, std::abs(z)) : FieldFormat(7, 3, std::abs(z));
        second = Phase(z);
      } else {
        first = FieldFormat(7, 3, z.real());
        second = FieldFormat(7, 3, z.imag());
      }
    } else if (o.polar) {
      first = Eng(std::abs(z));
      second = Phase(z);
    } else {
      first = Eng(z.real());
      second = Eng(z.imag());
    }
  }
  return row;
}

// Titles first, then one row per point in table order, each point with its own fresh State.
TableTexts ParameterTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c, TableTab tab,
                          const TableOptions& options) {
  TableTexts t;
  t.titles = TableTitles(tab, options);
  t.rows.reserve(table.size());
  for (const engine::SparPoint& point : table) {
    t.rows.push_back(TableRowOf(PointState(c, point, fileZ0), point.f, tab, options));
  }
  return t;
}

}  // namespace quadnet
