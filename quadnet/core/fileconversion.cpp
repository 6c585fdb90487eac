/*
 * Turns a table of S-parameter points into the conversion dialog's output files. PointState loads
 * each point into a fresh State. SetRowOf or GainRowOf read one set or the gains from that state,
 * and ConvertTable and GainTable do this for every point. SetFileText and GainFileText then print
 * the rows, and ConversionText picks the path for the output kind. ConvertFile names the output,
 * reads the input, builds the text and writes it, while Manipulated separately edits one S matrix
 * and returns it as a copy.
 */
#include "quadnet/core/fileconversion.h"

#include <cmath>
#include <filesystem>

#include "engine/atomicfile.h"
#include "engine/constants.h"
#include "engine/numeric.h"
#include "engine/textfile.h"
#include "engine/valuetext.h"
#include "quadnet/core/matrixform.h"
#include "quadnet/core/recalculate.h"
#include "quadnet/core/spicesubcircuit.h"

namespace quadnet {

namespace {

// Printed in place of a gain that does not exist at a point, so each gain line keeps its columns
// in order.
constexpr const char* kNoValue = "  -  ";

// Chooses between the two number styles the header describes; the same width and decimals go to
// both.
std::string Number(bool prefixes, int width, int decimals, double x) {
  return prefixes ? engine::EngFormatAligned(width, decimals, x) : engine::ExpFormatAligned(width, decimals, x);
}

// The first line of every set and gain file; the input name goes through PrintableText before it
// enters the text.
std::string Header(const std::string& inputName) {
  return "! Konvertiert aus " + engine::PrintableText(inputName) + " !\n";
}

}  // namespace

// Z0 is clamped to kZ0Range first, so a dialog value outside it is converted against the nearest
// limit. Area factor, feedback and stage are copied in before SetFilePoint, so that call sees the
// dialog's device settings rather than those of a new State.
State PointState(const ConversionSettings& c, const engine::SparPoint& point, double fileZ0) {
  State st;
  st.two.Z0 = engine::ClampD(c.z0, kZ0Range.lo, kZ0Range.hi);
  st.area = c.device.area;
  st.feedbackOn = c.device.feedbackOn;
  st.feedback = c.device.feedback;
  st.stage = c.device.stage;
  SetFilePoint(st, point.f, point.s, fileZ0);
  return st;
}

// Copies the set's four elements in window order out of the finished state; f and line pass
// through unchanged so a row can be traced back to its file line.
SetRow SetRowOf(const State& st, ParamSet set, double f, int line) {
  SetRow row;
  row.f = f;
  row.line = line;
  for (int e = 0; e < kElements; ++e) row.p[e] = ToCplx(ElementOf(st, set, e));
  return row;
}

// One fresh State per point, so nothing from one point carries over to the next; the rows keep the
// table's order and count.
std::vector<SetRow> ConvertTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c,
                                 ParamSet set) {
  std::vector<SetRow> rows;
  rows.reserve(table.size());
  for (const engine::SparPoint& point : table) {
    rows.push_back(SetRowOf(PointState(c, point, fileZ0), set, point.f, point.line));
  }
  return rows;
}

// MAG and U are kept only when positive and finite. MSG is computed here as |S21|/|S12| and
// dropped when S12 is zero or the quotient is not finite; e.g. |S21| = 4 and |S12| = 0.05 give 80.
// MUG, K, μ and the figure of merit are stored whatever their value.
GainRow GainRowOf(const State& st, double f, int line) {
  const engine::TwoPortState& two = st.two;
  GainRow row;
  row.f = f;
  row.line = line;
  if (two.MAG > 0 && std::isfinite(two.MAG)) row.mag = two.MAG;
  const double s12 = engine::CMag(two.S.S12);
  if (s12 > 0) {
    const double msg = engine::CMag(two.S.S21) / s12;
    if (std::isfinite(msg)) row.msg = msg;
  }
  if (two.U > 0 && std::isfinite(two.U)) row.u = two.U;
  row.mug = two.GUmax;
  row.k = two.K;
  row.mu = two.Mu2;
  row.uFom = two.UFom;
  return row;
}

// Same walk as ConvertTable, one fresh State per point, reading gains instead of a set.
std::vector<GainRow> GainTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c) {
  std::vector<GainRow> rows;
  rows.reserve(table.size());
  for (const engine::SparPoint& point : table) {
    rows.push_back(GainRowOf(PointState(c, point, fileZ0), point.f, point.line));
  }
  return rows;
}

// Stops at the first non-finite number: the frequency, then each element's real and imaginary
// part.
bool IsFinite(const SetRow& row) {
  if (!std::isfinite(row.f)) return false;
  for (const engine::Cplx& z : row.p) {
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return false;
  }
  return true;
}

// The Spice case leaves the switch, so it and any value outside the enumeration end at "ckt".
const char* ExtensionOf(ConversionOutput kind) {
  switch (kind) {
    case ConversionOutput::S: return "s";
    case ConversionOutput::Y: return "y";
    case ConversionOutput::Z: return "z";
    case ConversionOutput::H: return "h";
    case ConversionOutput::Pi: return "pi";
    case ConversionOutput::Tee: return "TE";
    case ConversionOutput::T: return "T";
    case ConversionOutput::A: return "A";
    case ConversionOutput::Gains: return "g";
    case ConversionOutput::Spice: break;
  }
  return "ckt";
}

// Only the file name's own extension is replaced: a dot in a folder name is
// not one, and neither is the leading dot of a hidden file.
OutputName OutputFileName(const std::string& input, ConversionOutput kind) {
  // replace_extension adds the extension when the name has none, so "data" becomes "data.s". The
  // comparison catches an input that already carries the output's extension, e.g. "amp.s"
  // converted to S, which would otherwise be overwritten by its own conversion.
  const std::filesystem::path in(input);
  if (!in.has_filename()) return {"", engine::PrintableText(input) + " names no file"};
  std::filesystem::path out = in;
  out.replace_extension(ExtensionOf(kind));
  if (out == in) {
    return {"", "The output file " + engine::PrintableText(out.string()) + " would replace its input"};
  }
  return {out.string(), ""};
}

// Each line holds the frequency, then for each element its magnitude in the chosen number style
// and its phase in degrees. The phase always uses FieldFormat, whatever prefixes says.
std::string SetFileText(const std::string& inputName, const std::vector<SetRow>& rows, bool prefixes) {
  std::string text = Header(inputName);
  for (const SetRow& row : rows) {
    text += Number(prefixes, 6, 2, row.f);
    for (const engine::Cplx& z : row.p) {
      text += ' ';
      text += Number(prefixes, 6, 3, std::abs(z));
      text += ' ';
      text += engine::FieldFormat(6, 2, std::arg(z) * 180 / engine::kPi);
    }
    text += '\n';
  }
  return text;
}

// The column list comes before the header text. MUG, k and the figure of merit are always printed;
// MAG, MSG and U print kNoValue when empty, and μ is held in the rows but not written.
std::string GainFileText(const std::string& inputName, const std::vector<GainRow>& rows, bool prefixes) {
  std::string text = "! f MAG MUG MSG Mason-G k uFOM - " + Header(inputName);
  auto optional = [prefixes](const std::optional<double>& x) {
    return x ? Number(prefixes, 6, 3, *x) : std::string(kNoValue);
  };
  for (const GainRow& row : rows) {
    text += Number(prefixes, 6, 2, row.f) + ' ' + optional(row.mag) + ' ' + Number(prefixes, 6, 3, row.mug) + ' ' +
            optional(row.msg) + ' ' + optional(row.u) + ' ' + engine::FieldFormat(6, 3, row.k) + ' ' +
            engine::FieldFormat(6, 3, row.uFom) + '\n';
  }
  return text;
}

// Spice takes the raw table against c.z0 and ignores fileZ0 and the device settings; every other
// kind goes through PointState per point. A leaves the switch and, like any unlisted value, is
// converted as the A set.
std::string ConversionText(const std::string& inputName, const engine::SparTable& table, double fileZ0,
                           ConversionOutput kind, const ConversionSettings& c, bool prefixes) {
  switch (kind) {
    case ConversionOutput::Spice: return SpiceSubcircuitText(inputName, table, c.z0);
    case ConversionOutput::Gains: return GainFileText(inputName, GainTable(table, fileZ0, c), prefixes);
    case ConversionOutput::S: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::S), prefixes);
    case ConversionOutput::Y: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::Y), prefixes);
    case ConversionOutput::Z: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::Z), prefixes);
    case ConversionOutput::H: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::H), prefixes);
    case ConversionOutput::Pi: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::Pi), prefixes);
    case ConversionOutput::Tee:
      return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::Tee), prefixes);
    case ConversionOutput::T: return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::T), prefixes);
    case ConversionOutput::A: break;
  }
  return SetFileText(inputName, ConvertTable(table, fileZ0, c, ParamSet::A), prefixes);
}

// The name is checked before the file is read, so a refused name costs no read and returns the
// empty path with the error. The hook is cleared on a copy of read, leaving the caller's settings
// as given, so only c's device settings shape each point.
ConvertFileResult ConvertFile(const std::string& input, const engine::SparReadSettings& read, ConversionOutput kind,
                              const ConversionSettings& c, bool prefixes) {
  const OutputName name = OutputFileName(input, kind);
  if (!name.error.empty()) return {name.path, engine::Status::Failure(name.error, input)};
  engine::SparReadSettings plain = read;
  plain.pointHook = nullptr;
  const engine::Read<engine::SparData> r = engine::ReadTwoPortTable(input, plain);
  if (!r.ok()) return {name.path, r.status};
  const std::string text =
      ConversionText(input, r.value.table, r.value.referenceImpedance, kind, c, prefixes);
  // The path is returned whether or not the write succeeded; the status tells which.
  return {name.path, engine::ReplaceFileContents(name.path, text)};
}

// Works on a copy. The reciprocal step touches only S12 and S21, so the symmetrical step sees S11
// and S22 as given. For example, Average with S21 = 2 and S12 = 0 sets both to 1.
engine::ScatterParams Manipulated(const engine::ScatterParams& s, const Manipulation& m) {
  engine::ScatterParams r = s;
  switch (m.reciprocal) {
    case PairOperation::Copy: r.S12 = r.S21; break;
    case PairOperation::Average: r.S12 = r.S21 = FromCplx((ToCplx(r.S21) + ToCplx(r.S12)) * 0.5); break;
    case PairOperation::None: break;
  }
  switch (m.symmetrical) {
    case PairOperation::Copy: r.S22 = r.S11; break;
    case PairOperation::Average: r.S11 = r.S22 = FromCplx((ToCplx(r.S11) + ToCplx(r.S22)) * 0.5); break;
    case PairOperation::None: break;
  }
  return r;
}

}  // namespace quadnet
