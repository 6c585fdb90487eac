/*
 * Tests the ini codec and its disk helpers. Text is parsed from cp1252 or UTF-8, looked up and
 * changed by section and key regardless of case, and serialized back as cp1252 with CR LF. Each
 * test that touches the disk gets a fresh temporary folder from the IniFileOnDisk fixture. The
 * failed-write test lowers the process file-size limit and ignores SIGXFSZ around a single save,
 * then restores both. The environment test saves XDG_CONFIG_HOME and HOME first and puts them back
 * at its end.
 */
#include "engine/inifile.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "engine/valuetext.h"
#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using engine::IniFile;

// Binary mode keeps CR LF as they are on disk, so the bytes can be compared exactly; a missing
// file yields an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is flushed and closed at the end of this statement, so the file is complete
// before the caller reads it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class IniFileOnDisk : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_{"inifile_test"};
  // Members are initialized in declaration order, so dir_ must stay below folder_ or Dir() would
  // be called on an unbuilt folder.
  const fs::path dir_ = folder_.Dir();
};

// cp1252: 0xB4 is the acute accent of "R´", 0xB5 the micro sign, 0x80 the euro sign.
TEST(IniCodec, ReadsCp1252AndWritesItBackByteExact) {
  const std::string file =
      "[Variablen]\r\nR\xB4= 1.00k\r\nUnit=\xB5V\r\nCost=5\x80\r\n";
  // Lookups take UTF-8 names, so the cp1252 byte 0xB4 in the key is matched by U+00B4.
  const IniFile ini = IniFile::Parse(file);
  EXPECT_EQ(ini.ReadString("Variablen", "R\u00B4", "x"), "1.00k");
  EXPECT_EQ(ini.ReadString("Variablen", "Unit", "x"), "\u00B5V");
  EXPECT_EQ(ini.ReadString("Variablen", "Cost", "x"), "5\u20AC");
  // Serialize must turn the UTF-8 text back into the very same cp1252 bytes and CR LF line ends.
  EXPECT_EQ(ini.Serialize(), file);
}

TEST(IniCodec, AcceptsUtf8AndLfInputAndWritesCp1252CrLf) {
  // The byte order mark is dropped. ReadString gives "47" without its leading blanks, while
  // Serialize still writes "=  47".
  const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[Variablen]\nR\u00B4=  47\n");
  EXPECT_EQ(ini.ReadString("Variablen", "R\u00B4", ""), "47");
  EXPECT_EQ(ini.Serialize(), "[Variablen]\r\nR\xB4=  47\r\n");
}

TEST(IniCodec, FindsSectionsAndKeysWithoutRegardToCase) {
  const IniFile ini = IniFile::Parse("[VARIABLEN]\r\nUEFF= 2.00\r\n");
  EXPECT_EQ(ini.ReadString("Variablen", "Ueff", "1"), "2.00");
  EXPECT_EQ(ini.ReadString("variablen", "ueff", "1"), "2.00");
}

TEST(IniCodec, MissingSectionOrKeyGivesTheDefault) {
  const IniFile ini = IniFile::Parse("[Variablen]\r\nUeff= 2.00\r\n");
  // The default comes back verbatim, blanks included, unlike a stored value.
  EXPECT_EQ(ini.ReadString("Variablen", "Uref", "  1.00 "), "  1.00 ");
  EXPECT_EQ(ini.ReadString("Elemente", "Ueff", "d"), "d");
  // Value gives an empty optional for a missing key, which tells absence apart from an empty
  // value.
  EXPECT_FALSE(ini.Value("Variablen", "Uref").has_value());
}

TEST(IniCodec, WriteKeepsLeadingBlanksUntouchedLinesAndOrder) {
  IniFile ini = IniFile::Parse(
      "; written by hand\r\n[Other]\r\nA=1\r\n\r\n[Variablen]\r\nUeff=1\r\nRref=50\r\n");
  ini.WriteString("variablen", "RREF", "  75.00 ");  // replaced in place, key spelling kept
  ini.WriteString("Variablen", "Sweep", "  1.050 ");  // appended to its section
  ini.WriteString("New", "x", "y");                   // new section at the end
  // The comment line, the blank line in [Other] and the order of untouched keys all survive the
  // writes.
  EXPECT_EQ(ini.Serialize(),
            "; written by hand\r\n[Other]\r\nA=1\r\n\r\n[Variablen]\r\nUeff=1\r\nRref=  75.00 \r\n"
            "Sweep=  1.050 \r\n[New]\r\nx=y\r\n");
  // Keys and Sections list names in file order, with the spelling that is stored.
  EXPECT_EQ((ini.Keys("Variablen")), (std::vector<std::string>{"Ueff", "Rref", "Sweep"}));
  EXPECT_EQ((ini.Sections()), (std::vector<std::string>{"Other", "Variablen", "New"}));
}

TEST(IniCodec, EraseKeyAndSection) {
  IniFile ini = IniFile::Parse("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  // Both erase calls match names regardless of case and report whether anything was removed, so a
  // second erase of "b" gives false.
  EXPECT_TRUE(ini.EraseKey("a", "X"));
  EXPECT_TRUE(ini.EraseSection("b"));
  EXPECT_FALSE(ini.EraseSection("b"));
  EXPECT_EQ(ini.Serialize(), "[A]\r\ny=2\r\n");
}

// Values written with the round-trip text must read back as the same double,
// or every restart would drift the inputs.
TEST(IniCodec, RoundTripTextReadsBackExactly) {
  for (const double x : {1.0, 0.02, 1.4142135623730951, 0.99999, 1e-20, 1e12, 0.22360679774997896,
                         13.010299956639813, 1.0001, 123456.789e-9}) {
    // The leading blank mirrors how values follow "=" in the file; EngParse must skip it and still
    // give the same bits.
    const std::string text = " " + engine::RoundTripText(x);
    EXPECT_EQ(engine::EngParse(text), x) << text;
  }
}

TEST_F(IniFileOnDisk, SaveCreatesTheFolderAndLoadReadsItBack) {
  // The "velmor" subfolder does not exist yet, so SaveIniFile has to create it.
  const fs::path path = dir_ / "velmor" / "decicalc.ini";
  IniFile ini;
  ini.WriteString("Variablen", "Ueff", " 1");
  // An empty message means the save succeeded.
  ASSERT_EQ(engine::SaveIniFile(ini, path.string()).message, "");
  EXPECT_EQ(ReadBytes(path), "[Variablen]\r\nUeff= 1\r\n");
  const auto loaded = engine::LoadIniFile(path.string());
  EXPECT_FALSE(loaded.status.noFile);
  EXPECT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.status.message, "");
  EXPECT_EQ(loaded.value.ReadString("Variablen", "Ueff", ""), "1");
  // Exactly one entry in the folder means the save left only the target file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator{}), 1)
      << "no temporary file may stay behind";
}

TEST_F(IniFileOnDisk, MissingFileIsNoError) {
  const auto loaded = engine::LoadIniFile((dir_ / "none.ini").string());
  // A missing file counts as ok, with noFile set and an empty IniFile, so a first start needs no
  // special case.
  EXPECT_TRUE(loaded.status.noFile);
  EXPECT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.status.message, "");
  EXPECT_TRUE(loaded.value.Sections().empty());
}

// A write that runs out of room (here: the file size limit, which stops root as
// well as any user) must leave the previous file untouched and no temporary.
TEST_F(IniFileOnDisk, FailedWriteLeavesTheOldFileIntact) {
  const fs::path path = dir_ / "decicalc.ini";
  const std::string old = "[Variablen]\r\nUeff= 1\r\n";
  WriteBytes(path, old);

  IniFile big;
  // A line such as "Key1999= 1.000\r\n" is 16 bytes, so 2000 keys come to about 30 kB, far above
  // the 4096-byte limit set below.
  for (int i = 0; i < 2000; ++i) big.WriteString("Variablen", "Key" + std::to_string(i), " 1.000");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, so the later setrlimit can raise it back to the saved value.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process on a write past the limit; while it is ignored, the write
  // fails with EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = engine::SaveIniFile(big, path.string()).message;
  // Both are restored right after the save, before any check, so later tests run without the
  // limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_NE(error, "");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

TEST(ConfigFolder, FollowsXdgConfigHomeElseHome) {
  // The strings are copied now because the pointers from getenv may no longer be valid after the
  // setenv calls below.
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string keepXdg = savedXdg ? savedXdg : "";
  const char* savedHome = std::getenv("HOME");
  const std::string keepHome = savedHome ? savedHome : "";

  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  // The "velmor" folder and the file name are appended to XDG_CONFIG_HOME.
  EXPECT_EQ(engine::ConfigFilePath("decicalc.ini"), "/tmp/cfg/velmor/decicalc.ini");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/u", 1);
  // Without XDG_CONFIG_HOME, the folder falls back to HOME plus ".config".
  EXPECT_EQ(engine::ConfigDirectory(), "/home/u/.config/velmor");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored as the XDG rules say
  EXPECT_EQ(engine::ConfigDirectory(), "/home/u/.config/velmor");

  if (savedXdg) setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  if (savedHome) setenv("HOME", keepHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace

namespace engine {
namespace {

TEST(IniNumbers, WrittenExactlyAndReadOnlyWhenTheyAreNumbers) {
  // IniNumberText must give text that IniNumber reads back to the same bits, even for 1/3 and
  // 1e300.
  for (double v : {0.1, 2.0236, -47e-12, 1.0 / 3.0, 1e300}) EXPECT_EQ(IniNumber(IniNumberText(v)), v);
  EXPECT_EQ(IniNumberText(1000), " 1000");
  struct Case { const char* text; std::optional<double> expected; };
  // "k" scales by 1000, a comma serves as the decimal point ("4,7n" is 4.7e-9), and an overflow
  // such as 1e999 gives no value rather than infinity.
  const Case cases[] = {{"  1.00k", 1000},   {"-.5", -0.5},           {"abc", std::nullopt},
                        {"", std::nullopt},  {" 1e999", std::nullopt}, {"k5", std::nullopt},
                        {"4,7n", 4.7e-9}};
  for (const auto& c : cases) EXPECT_EQ(IniNumber(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace engine
