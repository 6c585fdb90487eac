// Whole S-parameter files converted point by point: every point shown as the
// window shows a file point (area factor, feedback at the point's own
// frequency, connection, re-referred to the calculator's Z0) and read out in
// one parameter set or as gains; the text files of the conversion dialog;
// and the names of its output files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/matrix2.h"
#include "engine/sparfile.h"
#include "quadnet/core/device.h"
#include "quadnet/core/editing.h"
#include "quadnet/core/state.h"

namespace quadnet {

// What turns a file point into the two-port converted.
struct ConversionSettings {
  DeviceSettings device;  // the file holds the bare device in common emitter
  double z0 = 50;         // reference impedance of S and T, ohm
};

// The calculator's state showing one file point: the file's S (against
// fileZ0) taken as the bare device at the point's frequency, every set and
// the analysis derived as after a rebuild.
State PointState(const ConversionSettings& c, const engine::SparPoint& point, double fileZ0);

// One point in one set, the elements in the order 11, 21, 12, 22 (pi: Yi,
// Ym, Yr, Yo; tee: Zi, Zm, Zr, Zo), SI units.
struct SetRow {
  double f = 0;  // Hz
  std::array<engine::Cplx, kElements> p;
  int line = 0;  // the point's line in the file
};

SetRow SetRowOf(const State& st, ParamSet set, double f, int line);

std::vector<SetRow> ConvertTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c,
                                 ParamSet set);

// One point's gains (power ratios) and stability figures; what does not
// exist is left empty: MAG when K < 1, MSG when S12 is zero, U when its
// denominator vanishes or it is not positive.
struct GainRow {
  double f = 0;  // Hz
  std::optional<double> mag, msg, u;
  double mug = 0;   // maximum unilateral transducer gain
  double k = 0;     // Rollett's stability factor
  double mu = 0;    // load-plane μ
  double uFom = 0;  // unilateral figure of merit
  int line = 0;
};

GainRow GainRowOf(const State& st, double f, int line);

std::vector<GainRow> GainTable(const engine::SparTable& table, double fileZ0, const ConversionSettings& c);

// True when every number of the row is finite.
bool IsFinite(const SetRow& row);

// The output kinds of the conversion dialog.
enum class ConversionOutput : std::uint8_t { S, Y, Z, H, Pi, Tee, T, A, Gains, Spice };

// The extension of an output file: "s", "y", "z", "h", "pi", "TE", "T", "A",
// "g", "ckt".
const char* ExtensionOf(ConversionOutput kind);

struct OutputName {
  std::string path;   // empty when refused
  std::string error;  // why, naming the file
};

// The input path with only the extension of its file name replaced (or
// added, for a name without one); the folder stays. Refused when the result
// is the input itself.
OutputName OutputFileName(const std::string& input, ConversionOutput kind);

// The text of a set or gain conversion file: a header line naming the input,
// then one line per row. prefixes: numbers with SI prefixes ("1.00G"),
// else with a power of ten ("1.000E+09").
std::string SetFileText(const std::string& inputName, const std::vector<SetRow>& rows, bool prefixes);
std::string GainFileText(const std::string& inputName, const std::vector<GainRow>& rows, bool prefixes);

// The text of the output file of the chosen kind for the table read from
// inputName (against fileZ0). The SPICE subcircuit takes the file's S as read,
// without the device settings, against c.z0.
std::string ConversionText(const std::string& inputName, const engine::SparTable& table, double fileZ0,
                           ConversionOutput kind, const ConversionSettings& c, bool prefixes);

struct ConvertFileResult {
  std::string outputPath;  // what was written (or would have been)
  engine::Status status;   // why nothing was written, when it was not
};

// Reads the input file (its point hook, if any, is not used: c applies the
// device settings), names the output beside it and writes it all or nothing.
// An existing output file is replaced: asking first is the caller's part.
ConvertFileResult ConvertFile(const std::string& input, const engine::SparReadSettings& read, ConversionOutput kind,
                              const ConversionSettings& c, bool prefixes);

// The manipulation dialog's operations on S. Copy: S12 := S21 (reciprocal)
// or S22 := S11 (symmetrical); Average: both become the mean of the two.
enum class PairOperation : std::uint8_t { None, Copy, Average };

struct Manipulation {
  PairOperation reciprocal = PairOperation::None;
  PairOperation symmetrical = PairOperation::None;
};

// The reciprocal operation first, then the symmetrical one.
engine::ScatterParams Manipulated(const engine::ScatterParams& s, const Manipulation& m);

}  // namespace quadnet
