/*
 * Evaluates a ladder circuit read from a file at a series of frequencies and writes one line per
 * point: either a tab-separated table of the four S-parameters, transducer gain in dB and output
 * impedance, or Touchstone data lines. RunSweep prepares the ladder once and hands a row-writing
 * closure to WriteTableRows, which calls it from several threads for different rows, so the
 * closure only reads the shared prepared ladder and options. The first row holding a non-finite
 * number stops the output, and its frequency is reported to err.
 */
#include "velmor/core/sweepcommand.h"

#include <algorithm>
#include <cmath>

#include "circuit/ladder.h"
#include "circuit/laddercascade.h"
#include "engine/complex.h"
#include "engine/sparfilewriter.h"
#include "engine/textfile.h"
#include "engine/valuetext.h"
#include "velmor/core/circuitinput.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"
#include "velmor/core/tablewriter.h"

namespace velmor {

namespace {

// Room for one line of the table: twelve numbers and their separators.
constexpr std::size_t kLongestLine = 12 * (kLongestNumber + 1);

// One line's numbers after the frequency, in the order of the columns.
struct SweepRow {
  // Real and imaginary parts of S11, S21, S12 and S22, then GT in dB, then Zout's real and
  // imaginary parts.
  double numbers[11];
};

SweepRow RowOf(const circuit::LadderResult& r) {
  const engine::CartesianParts s11 = engine::CParts(r.S.S11), s21 = engine::CParts(r.S.S21),
                               s12 = engine::CParts(r.S.S12), s22 = engine::CParts(r.S.S22),
                               zout = engine::CParts(r.Z[static_cast<std::size_t>(r.count)]);
  // A GT of zero becomes minus infinity here, which IsFinite then rejects.
  return {{s11.re, s11.im, s21.re, s21.im, s12.re, s12.im, s22.re, s22.im, 10 * std::log10(r.GT), zout.re, zout.im}};
}

bool IsFinite(const SweepRow& row) {
  for (const double x : row.numbers) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

}  // namespace

const char* SweepHeader() {
  return "f_Hz\tS11_re\tS11_im\tS21_re\tS21_im\tS12_re\tS12_im\tS22_re\tS22_im\tGT_dB\tZout_re\tZout_im";
}

std::string TouchstoneRemark(double zo) {
  return "Calculated by velmor sweep : f S11 S21 S12 S22 Zo=" + engine::EngFormat(2, zo) + "Ohms";
}

double SweepFrequency(const SweepOptions& options, std::int64_t i) {
  const std::int64_t last = options.points - 1;
  // Both ends are returned as given, so rounding in t never moves them; e.g. a logarithmic sweep
  // of 5 points from 1e6 to 16e6 gives t = 0.5 at i = 2 and f = 1e6·exp(0.5·ln 16) = 4e6.
  if (i <= 0) return options.from;
  if (i >= last) return options.to;
  const double t = static_cast<double>(i) / static_cast<double>(last);
  if (options.logarithmic) return options.from * std::exp(t * std::log(options.to / options.from));
  return options.from + t * (options.to - options.from);
}

int RunSweep(const SweepOptions& options, std::ostream& out, std::ostream& err) {
  circuit::Circuit c;
  if (!ReadCommandCircuit(options.file, c, err)) return kExitError;
  const circuit::Ladder& ladder = c.ladder;

  circuit::LadderSettings settings = c.settings;
  settings.generatorSource = circuit::GeneratorSource::RField;
  settings.n = options.harmonic;
  // The generator impedance is the purely real RG from the circuit's settings.
  const engine::Complex zg = engine::CMake(settings.RG, 0);

  const circuit::PreparedLadder prepared = circuit::PrepareLadder(ladder, settings);
  if (options.touchstone) {
    out << engine::TouchstoneHeader(TouchstoneRemark(prepared.settings.Zo), prepared.settings.Zo, "\n");
  } else {
    out << SweepHeader() << '\n';
  }
  const RowWriter writeRow = [&](std::int64_t i, char* at) -> char* {
    const double f = SweepFrequency(options, i);
    const circuit::LadderResult r = circuit::EvaluatePrepared(prepared, f, zg, circuit::LadderDetail::CascadeOnly);
    const SweepRow row = RowOf(r);
    if (!IsFinite(row)) return nullptr;
    if (options.touchstone) {
      // Nine numbers of at most 25 characters: well inside a table row's room.
      const std::string line = engine::TouchstoneDataLine(f, r.S, "\n");
      // The cut at kLongestLine keeps the line inside the room WriteTableRows gives each row.
      return std::copy_n(line.data(), std::min(line.size(), kLongestLine), at);
    }
    // Twelve numbers of at most kLongestNumber characters, eleven tabs and a newline fill exactly
    // kLongestLine.
    char* end = WriteShortestNumber(at, f);
    for (const double x : row.numbers) {
      *end++ = '\t';
      end = WriteShortestNumber(end, x);
    }
    *end++ = '\n';
    return end;
  };
  const TableWritten written = WriteTableRows(options.points, kLongestLine + 1, writeRow, out);
  if (written.failedRow >= 0) {
    // The failed row's frequency is computed again from its index.
    err << "velmor: " << engine::PrintableText(options.file) << ": the circuit's response at "
        << SweepFrequency(options, written.failedRow) << " Hz is not finite\n";
    return kExitError;
  }
  if (!written.outputOk) return kExitError;  // the caller reports output that cannot be written
  return kExitSuccess;
}

}  // namespace velmor
