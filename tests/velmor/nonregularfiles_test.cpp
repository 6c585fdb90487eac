// Every file reader of the engine, the circuit files and velmor on paths
// that are no regular file: each answers with a message naming the path, in
// bounded time, and no exception leaves it. An alarm ends the test program
// if a reader blocks (a FIFO) or reads without end (/dev/zero).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "circuit/blockfiles.h"
#include "circuit/circuitfile.h"
#include "circuit/ladder.h"
#include "engine/inifile.h"
#include "engine/sparfile.h"
#include "engine/textfile.h"
#include "support/tempfolder.h"
#include "velmor_support.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

struct Reader {
  const char* name;
  // The message the reader gives for the path; empty when it gave none.
  std::function<std::string(const std::string& path)> read;
};

std::string CircuitWithBlock(const fs::path& folder, const std::string& blockPath) {
  const fs::path path = folder / "block.gpc";
  std::ofstream(path, std::ios::binary) << "[Variablen]\r\nElemente=1\r\n[Element1]\r\nTyp=Sij\r\nDatei=" << blockPath
                                        << "\r\n";
  return path.string();
}

const Reader kReaders[] = {
    {"ReadRegularFile", [](const std::string& p) { return engine::ReadRegularFile(p).status.message; }},
    {"LoadIniFile", [](const std::string& p) { return engine::LoadIniFile(p).status.message; }},
    {"ReadTwoPortTable",
     [](const std::string& p) { return engine::ReadTwoPortTable(p, {}).status.message; }},
    {"ReadTwoPortPoint",
     [](const std::string& p) { return engine::ReadTwoPortPoint(p, {}, 1).status.message; }},
    {"ReadCircuit", [](const std::string& p) { return circuit::ReadCircuit(p, circuit::StartupCircuit()).status.message; }},
    {"AppendCircuit",
     [](const std::string& p) { return circuit::AppendCircuit(p, circuit::StartupCircuit()).status.message; }},
    {"WriteCircuit",
     [](const std::string& p) {
       const circuit::Circuit c = circuit::StartupCircuit();
       return circuit::WriteCircuit(p, c.ladder, c.settings).message;
     }},
    {"LoadBlockTable",
     [](const std::string& p) {
       circuit::SBlockValues block;
       block.fileName = p;
       return circuit::LoadBlockTable(block).message;
     }},
    {"velmor analyse",
     [](const std::string& p) {
       const Outcome run = Velmor({"analyse", p});
       return run.status == kExitError ? run.err : std::string();
     }},
    {"velmor sweep",
     [](const std::string& p) {
       const Outcome run = Velmor({"sweep", p, "--from", "1M", "--to", "2M", "--points", "2"});
       return run.status == kExitError ? run.err : std::string();
     }},
};

TEST(SpecialFiles, EveryReaderAnswersWithAMessageInBoundedTime) {
  const testsupport::TempFolder folder("velmor_special");
  const fs::path& dir = folder.Dir();
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero-link");
  fs::create_symlink("loop-b", dir / "loop-a");
  fs::create_symlink("loop-a", dir / "loop-b");
  const std::string special[] = {(dir / "folder").string(), (dir / "fifo").string(), "/dev/zero",
                                 "/proc/self/mem",          (dir / "zero-link").string(),
                                 (dir / "loop-a").string()};

  for (const Reader& reader : kReaders) {
    for (const std::string& path : special) {
      SCOPED_TRACE(std::string(reader.name) + " on " + path);
      ::alarm(60);
      std::string message;
      EXPECT_NO_THROW(message = reader.read(path));
      ::alarm(0);
      EXPECT_NE(message.find(path), std::string::npos) << message;
    }
  }

  // The same paths as the file of an S-parameter block in a circuit.
  for (const std::string& path : special) {
    SCOPED_TRACE("block file " + path);
    ::alarm(60);
    const Outcome run =
        Velmor({"sweep", CircuitWithBlock(dir, path), "--from", "1M", "--to", "2M", "--points", "2"});
    ::alarm(0);
    EXPECT_EQ(run.status, kExitError);
    EXPECT_NE(run.err.find("Datei"), std::string::npos) << run.err;
  }
}

// The reasons are told apart, so the user knows what to mend.
TEST(SpecialFiles, TheMessageSaysWhatThePathIs) {
  const testsupport::TempFolder folder("velmor_reasons");
  const fs::path& dir = folder.Dir();
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("loop-b", dir / "loop-a");
  fs::create_symlink("loop-a", dir / "loop-b");
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {(dir / "folder").string(), "is a folder"},
      {(dir / "fifo").string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {"/proc/self/mem", "cannot be read"},
      {(dir / "loop-a").string(), "loop of symbolic links"},
      {(dir / "none").string(), "no such file"},
  };
  for (const auto& c : cases) {
    const Outcome run = Velmor({"analyse", c.path});
    EXPECT_EQ(run.status, kExitError) << c.path;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace velmor
