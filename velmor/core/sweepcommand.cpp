#include "velmor/core/sweepcommand.h"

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

namespace velmor {

namespace {

// Room for one line of the table: twelve numbers and their separators.
constexpr std::size_t kLongestLine = 12 * (kLongestNumber + 1);

// One line's numbers after the frequency, in the order of the columns.
struct SweepRow {
  double numbers[11];
};

SweepRow RowOf(const circuit::LadderResult& r) {
  const engine::CartesianParts s11 = engine::CParts(r.S.S11), s21 = engine::CParts(r.S.S21),
                               s12 = engine::CParts(r.S.S12), s22 = engine::CParts(r.S.S22),
                               zout = engine::CParts(r.Z[static_cast<std::size_t>(r.count)]);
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
  const engine::Complex zg = engine::CMake(settings.RG, 0);

  const circuit::PreparedLadder prepared = circuit::PrepareLadder(ladder, settings);
  std::string buffer;
  buffer.reserve(kOutputBlockBytes + 512);
  if (options.touchstone) {
    buffer.append(engine::TouchstoneHeader(TouchstoneRemark(prepared.settings.Zo), prepared.settings.Zo, "\n"));
  } else {
    buffer.append(SweepHeader());
    buffer.push_back('\n');
  }
  for (std::int64_t i = 0; i < options.points; ++i) {
    settings.f = SweepFrequency(options, i);
    const circuit::LadderResult r =
        circuit::EvaluatePrepared(prepared, settings.f, zg, circuit::LadderDetail::CascadeOnly);
    const SweepRow row = RowOf(r);
    if (!IsFinite(row)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      err << "velmor: " << engine::PrintableText(options.file) << ": the circuit's response at " << settings.f
          << " Hz is not finite\n";
      return kExitError;
    }
    if (options.touchstone) {
      buffer.append(engine::TouchstoneDataLine(settings.f, r.S, "\n"));
    } else {
      char line[kLongestLine + 1];
      char* end = WriteShortestNumber(line, settings.f);
      for (const double x : row.numbers) {
        *end++ = '\t';
        end = WriteShortestNumber(end, x);
      }
      *end++ = '\n';
      buffer.append(line, end);
    }
    if (buffer.size() >= kOutputBlockBytes) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
      if (!out) return kExitError;  // the caller reports output that cannot be written
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return kExitSuccess;
}

}  // namespace velmor
