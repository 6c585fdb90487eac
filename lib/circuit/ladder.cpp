#include "circuit/ladder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "circuit/entryranges.h"
#include "circuit/laddercascade.h"
#include "engine/numeric.h"
#include "engine/texthelpers.h"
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
  const Matrix2 s = PreparedElementS(PrepareElement(e, false), settings, interchanged, omega);
  return {CMake(s.m11.real(), s.m11.imag()), CMake(s.m12.real(), s.m12.imag()), CMake(s.m21.real(), s.m21.imag()),
          CMake(s.m22.real(), s.m22.imag())};
}

LadderResult EvaluateLadder(const Ladder& ladder, const LadderSettings& settings, Complex generatorImpedance) {
  const PreparedLadder prepared = PrepareLadder(ladder, settings);
  return EvaluatePrepared(prepared, prepared.settings.f, generatorImpedance);
}

ScatterParams InterpolateTable(const SparTable& table, double fe) {
  if (table.empty()) return {CMake(0, 0), CMake(1, 0), CMake(1, 0), CMake(0, 0)};
  if (!(fe > table.front().f)) return table.front().s;
  if (!(fe < table.back().f)) return table.back().s;
  const auto upper =
      std::upper_bound(table.begin(), table.end(), fe, [](double f, const SparPoint& p) { return f < p.f; });
  const SparPoint& b = *upper;
  const SparPoint& a = *(upper - 1);
  const double span = b.f - a.f;
  if (!(span > 0)) return b.s;
  const double t = (fe - a.f) / span;
  const auto lerp = [t](Complex x, Complex y) { return CAdd(x, CScale(CSub(y, x), t)); };
  return {lerp(a.s.S11, b.s.S11), lerp(a.s.S12, b.s.S12), lerp(a.s.S21, b.s.S21), lerp(a.s.S22, b.s.S22)};
}

Complex GeneratorImpedance(const LadderSettings& rawSettings, Complex firstTabImpedance,
                           const GeneratorFile& generatorFile) {
  const LadderSettings settings = ClampedSettings(rawSettings);
  switch (settings.generatorSource) {
    case GeneratorSource::FirstTab: return firstTabImpedance;
    case GeneratorSource::GeneratorFile:
      if (generatorFile.loaded && !generatorFile.table.working.empty()) {
        const ScatterParams s = InterpolateTable(generatorFile.table.working, settings.f * settings.n);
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

std::string BlockFilePath(const SBlockValues& block) {
  const std::string name = Unquote(block.fileName);
  if (name.empty() || block.folder.empty() || std::filesystem::path(name).is_absolute()) return name;
  return (std::filesystem::path(block.folder) / name).string();
}

bool LoadBlockTable(SBlockValues& block) {
  const std::string path = BlockFilePath(block);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    block.table = SBlockTable{};
    block.loaded = false;
    block.readFailed = true;
    return false;
  }
  SparReadSettings read;
  const int code = static_cast<int>(block.format);
  read.format = (code >= 1 && code <= 3) ? block.format : SparFormat::MagnitudeAngle;
  read.multiplier = ClampToRange(block.multiplier, kBlockMultiplierRange);
  SparTable table;
  const SparReadResult status = ReadTwoPortTable(path, read, table);
  if (!status.ok || table.size() < 2) {
    block.table = SBlockTable{};
    block.loaded = false;
    block.readFailed = true;
    return false;
  }
  if (table.size() > kMaxBlockPoints) table.resize(kMaxBlockPoints);
  block.table.pristine = table;
  block.table.working = std::move(table);
  block.table.referenceStated = status.optionLine.present;
  block.table.referenceImpedance = status.referenceImpedance;
  block.loaded = true;
  block.readFailed = false;
  return true;
}

int LoadBlockTables(Ladder& ladder) {
  int failures = 0;
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  for (int k = 1; k <= count; ++k) {
    LadderElement& e = ladder.At(k);
    if (e.kind == ElementKind::SBlock && !e.block.loaded && !e.block.readFailed && !LoadBlockTable(e.block)) {
      ++failures;
    }
  }
  return failures;
}

void RestoreBlockTables(Ladder& ladder) {
  for (LadderElement& e : ladder.elements) {
    if (e.kind == ElementKind::SBlock && e.block.loaded) e.block.table.working = e.block.table.pristine;
  }
}

void SetBlockFileName(SBlockValues& block, std::string_view fileName) {
  block.fileName = std::string(fileName.substr(0, kMaxBlockFileNameLength));
  block.loaded = false;
  block.readFailed = false;
  block.table = SBlockTable{};
}

void InterchangeLadder(Ladder& ladder, LadderSettings& settings) {
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  if (count == 0) return;
  ladder.interchanged = !ladder.interchanged;
  std::reverse(ladder.elements.begin(), ladder.elements.begin() + count);
  if (settings.generatorSource == GeneratorSource::RField) {
    std::swap(settings.RG, settings.Zo);
    settings.RG = ClampToRange(settings.RG, kGeneratorResistanceRange);
    settings.Zo = ClampToRange(settings.Zo, kReferenceImpedanceRange);
  }
}

}  // namespace circuit
