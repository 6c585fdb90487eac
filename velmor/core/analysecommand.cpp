#include "velmor/core/analysecommand.h"

#include <cmath>
#include <string>

#include "circuit/rereference.h"
#include "engine/complex.h"
#include "engine/textfile.h"
#include "engine/twoportanalysis.h"
#include "velmor/core/commandline.h"
#include "velmor/core/numbertext.h"

namespace velmor {

namespace {

void AppendNumber(std::string& line, double x) {
  line.push_back('\t');
  AppendShortestNumber(line, x);
}

void AppendComplex(std::string& line, engine::Complex z) {
  AppendNumber(line, engine::CRe(z));
  AppendNumber(line, engine::CIm(z));
}

}  // namespace

AnalysisRow AnalysePoint(const engine::SparPoint& point, double fileZ0, double z0) {
  AnalysisRow row;
  row.f = point.f;
  row.s = fileZ0 == z0 ? point.s : circuit::ReReferred(point.s, fileZ0, z0);

  // K, μ and the gains depend on S alone; the analysis nudges its own copy.
  engine::TwoPortState state;
  state.Z0 = z0;
  state.S = row.s;
  engine::AnalyseTwoPort(state);
  row.K = state.K;
  row.Mu1 = state.Mu1;
  row.Mu2 = state.Mu2;
  row.maxGainDb = 10 * std::log10(state.MaxGain);
  return row;
}

bool IsFinite(const AnalysisRow& row) {
  const engine::Complex s[] = {row.s.S11, row.s.S21, row.s.S12, row.s.S22};
  for (const engine::Complex& z : s) {
    if (!std::isfinite(engine::CRe(z)) || !std::isfinite(engine::CIm(z))) return false;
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
  engine::SparTable table;
  const engine::SparReadResult result = engine::ReadTwoPortTable(options.file, settings, table);
  if (!result.ok) {
    err << "velmor: " << result.message << '\n';
    return kExitError;
  }
  const double z0 = options.z0.value_or(result.referenceImpedance);

  std::string buffer;
  buffer.reserve(kOutputBlockBytes + 512);
  buffer.append(AnalyseHeader());
  buffer.push_back('\n');
  for (const engine::SparPoint& point : table) {
    const AnalysisRow row = AnalysePoint(point, result.referenceImpedance, z0);
    if (!IsFinite(row)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      err << "velmor: " << engine::PrintableText(options.file) << ", line " << point.line
          << ": the analysis of this point is not finite (S-parameters out of reach at this reference impedance)\n";
      return kExitError;
    }
    AppendShortestNumber(buffer, row.f);
    AppendComplex(buffer, row.s.S11);
    AppendComplex(buffer, row.s.S21);
    AppendComplex(buffer, row.s.S12);
    AppendComplex(buffer, row.s.S22);
    AppendNumber(buffer, row.K);
    AppendNumber(buffer, row.Mu1);
    AppendNumber(buffer, row.Mu2);
    AppendNumber(buffer, row.maxGainDb);
    buffer.push_back('\n');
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
