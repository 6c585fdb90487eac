/*
 * Turns each point of a two-port S-parameter table into a row of S-parameters, stability factors
 * and maximum gain, written as tab-separated text. RunAnalyse reads the file and takes the
 * reference impedance from --z0, else from the file. It writes the header, then gives
 * WriteTableRows a row writer that analyses one point and formats it into a fixed buffer. A row
 * with any non-finite number makes the writer return null, which ends the run with a message
 * naming that point's line in the file.
 */
#include "velmor/core/analysecommand.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "circuit/rereference.h"
#include "engine/complex.h"
#include "engine/textfile.h"
#include "engine/twoportanalysis.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/tablewriter.h"

namespace velmor {

namespace {

// Room for one line of the table: thirteen numbers of at most
// kLongestNumber characters and their separators.
constexpr std::size_t kLongestLine = 13 * (kLongestNumber + 1);

// Puts a tab before every number and returns the position after the last one; the first column is
// written separately, without a tab.
char* WriteNumbers(char* at, std::initializer_list<double> numbers) {
  for (const double x : numbers) {
    *at++ = '\t';
    at = WriteShortestNumber(at, x);
  }
  return at;
}

}  // namespace

AnalysisRow AnalysePoint(const engine::SparPoint& point, double fileZ0, double z0) {
  AnalysisRow row;
  row.f = point.f;
  // Re-referral happens only when the impedances differ exactly; equal values pass the file's S
  // unchanged.
  const engine::ScatterParams s = fileZ0 == z0 ? point.s : circuit::ReReferred(point.s, fileZ0, z0);
  row.s = engine::PartsOf(s);

  // K, μ and the gains depend on S alone.
  const engine::StabilityFigures figures = engine::AnalyseStability(s, row.s);
  row.K = figures.K;
  row.Mu1 = figures.Mu1;
  row.Mu2 = figures.Mu2;
  // MaxGain is a power ratio: 100 gives 20 dB. A MaxGain of 0 gives minus infinity, which IsFinite
  // then rejects.
  row.maxGainDb = 10 * std::log10(figures.MaxGain);
  return row;
}

bool IsFinite(const AnalysisRow& row) {
  const engine::CartesianParts s[] = {row.s.S11, row.s.S21, row.s.S12, row.s.S22};
  for (const engine::CartesianParts& z : s) {
    if (!std::isfinite(z.re) || !std::isfinite(z.im)) return false;
  }
  return std::isfinite(row.f) && std::isfinite(row.K) && std::isfinite(row.Mu1) && std::isfinite(row.Mu2) &&
         std::isfinite(row.maxGainDb);
}

const char* AnalyseHeader() {
  return "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im\tK\tMu1\tMu2\tMaxGain_dB";
}

int RunAnalyse(const AnalyseOptions& options, std::ostream& out, std::ostream& err) {
  engine::SparReadSettings settings;
  settings.format = options.format;
  settings.multiplier = options.multiplier;
  const engine::Read<engine::SparData> result = engine::ReadTwoPortTable(options.file, settings);
  if (!result.ok()) {
    err << "velmor: " << result.status.message << '\n';
    return kExitError;
  }
  const engine::SparTable& table = result.value.table;
  // An explicit --z0 wins over the file's reference impedance.
  const double z0 = options.z0.value_or(result.value.referenceImpedance);

  out << AnalyseHeader() << '\n';
  const double fileZ0 = result.value.referenceImpedance;
  // The buffer size checks out: 13 numbers, 12 tabs and the newline are at most 13 ×
  // (kLongestNumber + 1) = kLongestLine characters, one below the buffer size.
  const RowWriter writeRow = [&](std::int64_t i, char* at) -> char* {
    const AnalysisRow row = AnalysePoint(table[static_cast<std::size_t>(i)], fileZ0, z0);
    if (!IsFinite(row)) return nullptr;
    char* end = WriteShortestNumber(at, row.f);
    const engine::ScatterParts& s = row.s;
    end = WriteNumbers(end, {s.S11.re, s.S11.im, s.S21.re, s.S21.im, s.S12.re, s.S12.im, s.S22.re, s.S22.im, row.K,
                             row.Mu1, row.Mu2, row.maxGainDb});
    *end++ = '\n';
    return end;
  };
  const TableWritten written =
      WriteTableRows(static_cast<std::int64_t>(table.size()), kLongestLine + 1, writeRow, out);
  // failedRow is the index of a row whose writer returned null; the message gives its line in the
  // file.
  if (written.failedRow >= 0) {
    err << "velmor: " << engine::PrintableText(options.file) << ", line "
        << table[static_cast<std::size_t>(written.failedRow)].line
        << ": the analysis of this point is not finite (S-parameters out of reach at this reference impedance)\n";
    return kExitError;
  }
  // A write failure exits with an error but no message here.
  if (!written.outputOk) return kExitError;  // the caller reports output that cannot be written
  return kExitSuccess;
}

}  // namespace velmor
