/*
 * Converts every point of a two-port S-parameter file into another parameter set and prints the
 * result as a tab-separated table. RunConvert parses the command line into a ConvertOptions, using
 * a reader lambda that ReadFileCommandArguments calls for each option, and requires --to. Convert
 * then reads the table and builds a ConversionSettings from the connection and reference
 * impedance. It passes each point through PointState and SetRowOf and formats the rows into a
 * buffer that is written in blocks. kSets is shared by SetFromText and ConvertHeader, so the
 * option words and the header prefixes come from one table.
 */
#include "velmor/core/convertcommand.h"

#include <string_view>

#include "engine/sparfile.h"
#include "engine/textfile.h"
#include "quadnet/core/fileconversion.h"
#include "velmor/core/analysecommand.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/options.h"

namespace velmor {

namespace {

using quadnet::ParamSet;

// One parameter set as it appears on the command line (option), in the converter (set) and in the
// header columns (column).
struct SetName {
  const char* option;
  ParamSet set;
  const char* column;  // the element prefix of the header
};

// Each set appears once, so SetFromText (first match on the option word) and ConvertHeader (last
// match on the set) both find the same entry; the chain set is spelled "abcd" on the command line
// but prefixed "A" in the header.
const SetName kSets[] = {
    {"s", ParamSet::S, "S"},   {"y", ParamSet::Y, "Y"},      {"z", ParamSet::Z, "Z"},
    {"h", ParamSet::H, "H"},   {"abcd", ParamSet::A, "A"},   {"t", ParamSet::T, "T"},
    {"pi", ParamSet::Pi, "Pi"}, {"tee", ParamSet::Tee, "Tee"},
};

// Matches are exact and case-sensitive, so "CE" or "emitter" give nullopt, which RunConvert turns
// into a usage error.
std::optional<quadnet::Stage> StageFromText(std::string_view text) {
  if (text == "ce") return quadnet::Stage::CommonEmitter;
  if (text == "cb") return quadnet::Stage::CommonBase;
  if (text == "cc") return quadnet::Stage::CommonCollector;
  return std::nullopt;
}

// An unset z0 means the file's own reference impedance is used, while set and stage start at S and
// common emitter.
struct ConvertOptions {
  std::string file;
  ParamSet set = ParamSet::S;
  quadnet::Stage stage = quadnet::Stage::CommonEmitter;
  std::optional<double> z0;
};

// Returns kExitError with a message on err if the file cannot be read or a point converts to a
// non-finite value, and kExitSuccess otherwise.
int Convert(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  const engine::Read<engine::SparData> read = engine::ReadTwoPortTable(options.file, {});
  if (!read.ok()) {
    err << "velmor: " << read.status.message << '\n';
    return kExitError;
  }
  const engine::SparData& result = read.value;
  const engine::SparTable& table = result.table;
  quadnet::ConversionSettings settings;
  settings.device.stage = options.stage;
  // --z0 overrides the target reference impedance, for example 75 instead of a file's R 50. The
  // file's own impedance is still passed to PointState separately for each point.
  settings.z0 = options.z0.value_or(result.referenceImpedance);

  // The header goes into the same buffer as the rows, so it is written by the first block flush or
  // the final write.
  std::string buffer = ConvertHeader(options.set);
  buffer.push_back('\n');
  for (const engine::SparPoint& point : table) {
    const quadnet::SetRow row =
        quadnet::SetRowOf(quadnet::PointState(settings, point, result.referenceImpedance), options.set, point.f,
                          point.line);
    // The rows already buffered are written before the error, so out holds every complete line up
    // to the failing point and stderr names that point's line in the file.
    if (!quadnet::IsFinite(row)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      err << "velmor: " << engine::PrintableText(options.file) << ", line " << point.line
          << ": the conversion of this point is not finite\n";
      return kExitError;
    }
    AppendShortestNumber(buffer, row.f);
    // Each element of the row becomes two columns, real then imaginary, following the header's
    // _re/_im order.
    for (const engine::Cplx& z : row.p) {
      buffer.push_back('\t');
      AppendShortestNumber(buffer, z.real() + 0.0);  // −0 reads as 0
      buffer.push_back('\t');
      AppendShortestNumber(buffer, z.imag() + 0.0);
    }
    buffer.push_back('\n');
    // Rows are flushed once the buffer reaches kOutputBlockBytes, which bounds memory for long
    // files. The stream is checked after each block, so a failed write stops the conversion early
    // without a message here.
    if (buffer.size() >= kOutputBlockBytes) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
      if (!out) return kExitError;  // the caller reports output that cannot be written
    }
  }
  // This writes the remaining rows. Whether this final write succeeded is left in the stream's
  // state for the caller, as at the block flush.
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return kExitSuccess;
}

}  // namespace

// This is a linear, case-sensitive search of kSets. For example, "y" gives ParamSet::Y, while "Y"
// or "a" give nullopt.
std::optional<ParamSet> SetFromText(const std::string& text) {
  for (const SetName& s : kSets) {
    if (text == s.option) return s.set;
  }
  return std::nullopt;
}

// A set that is not in kSets falls back to the prefix "S". For Pi the result is
// "f_Hz\tPi11_re\tPi11_im\tPi21_re…\tPi22_im", which is 17 columns: the frequency plus four
// elements times two parts.
std::string ConvertHeader(ParamSet set) {
  const char* prefix = "S";
  for (const SetName& s : kSets) {
    if (s.set == set) prefix = s.column;
  }
  std::string header = "f_Hz";
  // The element order 11, 21, 12, 22 must match the order of row.p that Convert writes under these
  // columns.
  for (const char* element : {"11", "21", "12", "22"}) {
    for (const char* part : {"_re", "_im"}) header += std::string("\t") + prefix + element + part;
  }
  return header;
}

const char* ConvertHelp() {
  return "  convert FILE --to s|y|z|h|abcd|t|pi|tee [--connection ce|cb|cc] [--z0 OHMS]\n"
         "      Converts every point of a two-port S-parameter file (.s2p, .spm; the\n"
         "      device in common emitter) into another parameter set, as the two-port\n"
         "      calculator does, and prints a tab-separated table: a header line\n"
         "      (f_Hz P11_re P11_im P21_re P21_im P12_re P12_im P22_re P22_im, P the\n"
         "      set: S, Y, Z, H, A, T, Pi or Tee), then one line per frequency in SI\n"
         "      units (siemens, ohms). The pi elements are printed as Yi, Ym, Yr, Yo\n"
         "      and the tee elements as Zi, Zm, Zr, Zo in the places of 11, 21, 12, 22.\n"
         "      --to SET             s, y, z, h, abcd (chain), t (transfer), pi, tee\n"
         "      --connection ce|cb|cc  the connection converted to: common emitter\n"
         "                           (default), base or collector\n"
         "      --z0 OHMS            reference impedance of S and T, 1m to 1M (default:\n"
         "                           the option line's R, else 50)\n";
}

// Returns the status from ReadFileCommandArguments if it is not kOptionTaken (help shown or a
// usage error), a usage error if --to is missing, and otherwise the result of Convert.
int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ConvertOptions options;
  bool haveSet = false;
  // Each option branch returns kOptionTaken, a UsageError status, or kOptionUnknown for arguments
  // it does not recognise. A repeated option overwrites the earlier value, so the last one wins.
  const OptionReader readOption = [&](const std::string& arg, std::size_t& i) {
    std::string value;
    if (IsOption(arg, "--to")) {
      if (!TakeValue(args, i, "--to", value)) return UsageError(err, "--to needs s, y, z, h, abcd, t, pi or tee");
      const std::optional<ParamSet> set = SetFromText(value);
      if (!set) return UsageError(err, "--to \"" + value + "\" is not s, y, z, h, abcd, t, pi or tee");
      options.set = *set;
      haveSet = true;
      return kOptionTaken;
    }
    if (IsOption(arg, "--connection")) {
      if (!TakeValue(args, i, "--connection", value)) return UsageError(err, "--connection needs ce, cb or cc");
      const std::optional<quadnet::Stage> stage = StageFromText(value);
      if (!stage) return UsageError(err, "--connection \"" + value + "\" is not ce, cb or cc");
      options.stage = *stage;
      return kOptionTaken;
    }
    if (IsOption(arg, "--z0")) {
      double z0 = 0;
      if (!TakeValue(args, i, "--z0", value)) return UsageError(err, "--z0 needs a resistance in ohms");
      // ParseOptionNumber accepts an SI suffix, so "1k" gives 1000 ohms. The bounds kMinAnalyseZ0
      // and kMaxAnalyseZ0 are inclusive.
      if (!ParseOptionNumber(value, z0) || z0 < kMinAnalyseZ0 || z0 > kMaxAnalyseZ0) {
        return UsageError(err, "--z0 \"" + value + "\" is not a resistance from 1m to 1M ohms");
      }
      options.z0 = z0;
      return kOptionTaken;
    }
    return kOptionUnknown;
  };
  const int read = ReadFileCommandArguments(args, "convert", "a file", HelpText(), out, err, options.file, readOption);
  if (read != kOptionTaken) return read;
  // --to is required even though options.set defaults to S, so the S-to-S case must be asked for
  // explicitly.
  if (!haveSet) return UsageError(err, "convert needs --to");
  return Convert(options, out, err);
}

}  // namespace velmor
