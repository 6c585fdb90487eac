/*
 * Wraps the cascade evaluation for callers that work in engine::Complex, chooses the generator
 * impedance from its configured source, and maintains the ladder's block tables, file names and
 * orientation. The evaluation itself stays in laddercascade; here its Cplx and Matrix2 results are
 * converted.
 */
#include "circuit/ladder.h"

#include <algorithm>
#include <cmath>

#include "circuit/entryranges.h"
#include "circuit/laddercascade.h"
#include "circuit/tableinterpolation.h"
#include "engine/numeric.h"
#include "engine/twoportterminations.h"

namespace circuit {

using namespace engine;

bool IsBlock(ElementKind kind) {
  return kind == ElementKind::IdealXformer || kind == ElementKind::RealXformer || kind == ElementKind::SBlock ||
         kind == ElementKind::Transistor;
}

Complex RlcImpedance(const LadderElement& e, double omega) {
  const Cplx z = RlcImpedanceAt(e, omega);
  return CMake(z.real(), z.imag());
}

ScatterParams ElementS(const LadderElement& e, const LadderSettings& settings, bool interchanged, double omega) {
  // Prepared with clampValues false, so this element's values are used exactly as the record holds
  // them.
  const Matrix2 s = PreparedElementS(PrepareElement(e, false), settings, interchanged, omega);
  return {CMake(s.m11.real(), s.m11.imag()), CMake(s.m12.real(), s.m12.imag()), CMake(s.m21.real(), s.m21.imag()),
          CMake(s.m22.real(), s.m22.imag())};
}

LadderResult EvaluateLadder(const Ladder& ladder, const LadderSettings& settings, Complex generatorImpedance) {
  const PreparedLadder prepared = PrepareLadder(ladder, settings);
  // Uses the prepared (clamped) frequency, not the raw settings.f.
  return EvaluatePrepared(prepared, prepared.settings.f, generatorImpedance);
}

Complex GeneratorImpedance(const LadderSettings& rawSettings, Complex firstTabImpedance,
                           const GeneratorFile& generatorFile) {
  // Clamping first keeps the RG fallback inside its range.
  const LadderSettings settings = ClampedSettings(rawSettings);
  switch (settings.generatorSource) {
    case GeneratorSource::FirstTab: return firstTabImpedance;
    case GeneratorSource::GeneratorFile:
      if (generatorFile.loaded && !generatorFile.table.working.empty()) {
        // The file is read at the harmonic frequency f·n, the same point at which the ladder is
        // evaluated.
        const ScatterParams s = InterpolateTable(generatorFile.table.working, settings.f * settings.n);
        // S22 is used only when it alone is chosen; with both ticked, S11 wins.
        const bool outputOnly = generatorFile.useS22 && !generatorFile.useS11;
        const double reference =
            generatorFile.table.referenceStated ? generatorFile.table.referenceImpedance : settings.Zo;
        return ZFromGamma(reference, outputOnly ? s.S22 : s.S11);
      }
      break;  // no file: the input field's resistance
    case GeneratorSource::RField: break;
  }
  return CMake(settings.RG, 0);
}

void RestoreBlockTables(Ladder& ladder) {
  for (LadderElement& e : ladder.elements) {
    // Only loaded SBlocks are restored, including those in slots past count.
    if (e.kind == ElementKind::SBlock && e.block.loaded) e.block.table.working = e.block.table.pristine;
  }
}

void SetBlockFileName(SBlockValues& block, std::string_view fileName) {
  // Names longer than 220 characters are truncated; clearing loaded, readFailed and the table
  // makes the next read try this name.
  block.fileName = std::string(fileName.substr(0, kMaxBlockFileNameLength));
  block.loaded = false;
  block.readFailed = false;
  block.table = SBlockTable{};
}

void InterchangeLadder(Ladder& ladder, LadderSettings& settings) {
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  // An empty ladder keeps its interchanged flag unchanged.
  if (count == 0) return;
  ladder.interchanged = !ladder.interchanged;
  std::reverse(ladder.elements.begin(), ladder.elements.begin() + count);
  if (settings.generatorSource == GeneratorSource::RField) {
    // The two settings have different ranges, so each is clamped after the swap: a Zo of 1e7
    // becomes an RG of 1e6.
    std::swap(settings.RG, settings.Zo);
    settings.RG = engine::Clamp(settings.RG, kGeneratorResistanceRange);
    settings.Zo = engine::Clamp(settings.Zo, kReferenceImpedanceRange);
  }
}

}  // namespace circuit
