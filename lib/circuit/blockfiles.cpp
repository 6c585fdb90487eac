/*
 * Resolves the file path of each S-parameter block and reads its file into the block's pristine
 * and working tables. LoadBlockTables walks the ladder and calls LoadBlockTable only for SBlock
 * elements whose loaded and readFailed flags are both clear, so a block is read at most once until
 * those flags change. LoadBlockTable takes its path from BlockFilePath and sets both flags from
 * the outcome.
 */
#include "circuit/blockfiles.h"

#include <algorithm>
#include <filesystem>

#include "circuit/entryranges.h"
#include "engine/textfile.h"
#include "engine/texthelpers.h"

namespace circuit {

using namespace engine;

std::string BlockFilePath(const SBlockValues& block) {
  const std::string name = Unquote(block.fileName);
  // An empty name or folder, or an absolute name, is returned unquoted as it stands. Example:
  // folder /data with name amp.s2p gives /data/amp.s2p.
  if (name.empty() || block.folder.empty() || std::filesystem::path(name).is_absolute()) return name;
  return (std::filesystem::path(block.folder) / name).string();
}

Status LoadBlockTable(SBlockValues& block) {
  const std::string path = BlockFilePath(block);
  SparReadSettings settings;
  const int code = static_cast<int>(block.format);
  // A format code outside 1 to 3 falls back to magnitude and angle.
  settings.format = (code >= 1 && code <= 3) ? block.format : SparFormat::MagnitudeAngle;
  settings.multiplier = engine::Clamp(block.multiplier, kBlockMultiplierRange);
  Read<SparData> file = ReadTwoPortTable(path, settings);
  SparTable& table = file.value.table;
  // A file that parses but holds fewer than two points becomes a failure, so the block is cleared
  // below like any failed read.
  if (file.ok() && table.size() < 2) {
    file.status = Status::Failure(PrintableText(path) + ": fewer than two S-parameter points", path);
  }
  if (!file.ok()) {
    block.table = SBlockTable{};
    block.loaded = false;
    block.readFailed = true;
    return file.status;
  }
  if (table.size() > kMaxBlockPoints) table.resize(kMaxBlockPoints);
  block.table.pristine = table;
  block.table.working = std::move(table);
  block.table.referenceStated = file.value.optionLine.present;
  block.table.referenceImpedance = file.value.referenceImpedance;
  block.loaded = true;
  block.readFailed = false;
  return file.status;
}

std::vector<Status> LoadBlockTables(Ladder& ladder) {
  std::vector<Status> failures;
  // The clamp keeps the loop on positions 1 to kMaxElements whatever count holds.
  const int count = std::clamp(ladder.count, 0, kMaxElements);
  for (int k = 1; k <= count; ++k) {
    LadderElement& e = ladder.At(k);
    if (e.kind != ElementKind::SBlock || e.block.loaded || e.block.readFailed) continue;
    Status read = LoadBlockTable(e.block);
    if (!read.ok) failures.push_back(std::move(read));
  }
  return failures;
}

}  // namespace circuit
