// Fixture files and temporary folders for the S-parameter file tests.
#pragma once

#include <filesystem>
#include <string>

#include "support/tempfolder.h"

namespace engine::test {

// A fixture under tests/engine/data. The folder comes from the build, not
// from __FILE__, which compiler caches may rewrite to a relative path.
inline std::string DataFile(const std::string& name) {
  return (std::filesystem::path(VELMOR_ENGINE_TEST_DATA) / name).string();
}

using TempFolder = ::testsupport::TempFolder;

}  // namespace engine::test
