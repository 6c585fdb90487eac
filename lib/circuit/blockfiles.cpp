#include "circuit/blockfiles.h"

#include <algorithm>
#include <filesystem>

#include "circuit/entryranges.h"
#include "engine/texthelpers.h"

namespace circuit {

using namespace engine;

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
  read.multiplier = engine::Clamp(block.multiplier, kBlockMultiplierRange);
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

}  // namespace circuit
