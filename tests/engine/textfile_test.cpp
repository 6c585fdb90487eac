/*
 * These tests cover reading text files. NormaliseLineEnds and IniFile::Parse must give the same
 * lines and keys for four styles of line end. PrintableText must escape control characters and
 * turn code page 1252 bytes into UTF-8. ReadRegularFile is checked on files written to a temporary
 * folder: its size bound, symbolic links, link loops and missing files. Each failure must fill the
 * Status fields (noFile, file, message) so that the causes can be told apart.
 */
#include "engine/textfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/inifile.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

TEST(NormaliseLineEnds, EveryLineEndGivesTheSameLines) {
  // LF (Unix), CR LF (Windows), CR (old Mac) and CR CR LF (a CR LF file
  // passed through a converter that added a CR before every LF).
  const struct {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"LF", "[Element1]\nTyp=L\n\nLx=1n\n"},
      {"CR LF", "[Element1]\r\nTyp=L\r\n\r\nLx=1n\r\n"},
      {"CR", "[Element1]\rTyp=L\r\rLx=1n\r"},
      {"CR CR LF", "[Element1]\r\r\nTyp=L\r\r\n\r\r\nLx=1n\r\r\n"},
  };
  // Every style must give the same normalised text. In particular, CR CR LF must collapse to a
  // single LF and not leave a blank line between lines.
  for (const auto& c : cases) {
    EXPECT_EQ(engine::NormaliseLineEnds(c.bytes), "[Element1]\nTyp=L\n\nLx=1n\n") << c.name;
    // Parse is given the raw bytes, so it must handle all four line-end styles without
    // NormaliseLineEnds being called first.
    const engine::IniFile ini = engine::IniFile::Parse(c.bytes);
    EXPECT_EQ(ini.ReadString("Element1", "Typ", "?"), "L") << c.name;
    EXPECT_EQ(ini.Value("Element1", "Lx"), "1n") << c.name;
  }
}

TEST(PrintableText, ControlCharactersAreEscaped) {
  // Escape, bell, backspace and a C1 control (U+009B, the one-byte CSI of
  // some terminals) are never printed raw; other text stays.
  EXPECT_EQ(engine::PrintableText("a\x1B[2Jb\x07\b"), "a\\x1B[2Jb\\x07\\x08");
  // The two-byte UTF-8 form of the C1 control becomes one escape of its code point, not two
  // escapes of its bytes.
  EXPECT_EQ(engine::PrintableText("x\xC2\x9B" "1m"), "x\\x9B1m");
  // The tab is escaped as well, while the code page 1252 byte becomes its UTF-8 form.
  EXPECT_EQ(engine::PrintableText("25\xB0" "C\ttab"), "25\xC2\xB0" "C\\x09tab");  // cp1252
  EXPECT_EQ(engine::PrintableText("5 \xC2\xB5m"), "5 \xC2\xB5m");                  // UTF-8
}

// Each test gets its own temporary folder. dir_ is declared after folder_ so that it is
// initialised from a folder that already exists.
class FileOnDisk : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_{"textfile_test"};
  const fs::path dir_ = folder_.Dir();
};

TEST_F(FileOnDisk, ARegularFileIsReadWholeUpToTheBound) {
  const fs::path path = dir_ / "a.ini";
  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is read.
  std::ofstream(path, std::ios::binary) << std::string(1000, 'x');
  const engine::Read<std::string> read = engine::ReadRegularFile(path.string());
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.status.message, "");
  EXPECT_EQ(read.value, std::string(1000, 'x'));

  // The 1000-byte file passes the default bound but fails a bound of 999.
  const engine::Read<std::string> bounded = engine::ReadRegularFile(path.string(), 999);
  EXPECT_FALSE(bounded.ok());
  // noFile stays false here, which tells a file that is too large apart from a missing one. The
  // path is still reported and the value is left empty.
  EXPECT_FALSE(bounded.status.noFile);
  EXPECT_EQ(bounded.status.file, path.string());
  EXPECT_NE(bounded.status.message.find("too large"), std::string::npos) << bounded.status.message;
  EXPECT_EQ(bounded.value, "");
}

TEST_F(FileOnDisk, ALinkIsFollowedAndALoopIsNamedAsOne) {
  std::ofstream(dir_ / "real.gpc", std::ios::binary) << "[Variablen]\n";
  // The link target is relative, so it is resolved against the folder that holds the link.
  fs::create_symlink("real.gpc", dir_ / "link.gpc");
  // The two links point at each other, so following them never reaches a file.
  fs::create_symlink("loop2", dir_ / "loop1");
  fs::create_symlink("loop1", dir_ / "loop2");

  EXPECT_EQ(engine::ReadRegularFile((dir_ / "link.gpc").string()).value, "[Variablen]\n");
  const engine::Read<std::string> loop = engine::ReadRegularFile((dir_ / "loop1").string());
  EXPECT_FALSE(loop.ok());
  EXPECT_FALSE(loop.status.noFile);
  // A loop gets its own message and does not set noFile, while a missing path sets noFile and says
  // "no such file".
  EXPECT_NE(loop.status.message.find("loop of symbolic links"), std::string::npos) << loop.status.message;
  const engine::Read<std::string> missing = engine::ReadRegularFile((dir_ / "none").string());
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.status.noFile);
  EXPECT_NE(missing.status.message.find("no such file"), std::string::npos) << missing.status.message;
}

}  // namespace
