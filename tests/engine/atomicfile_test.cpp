/*
 * Tests engine::ReplaceFileContents on three cases: writing through a relative symbolic link, a
 * loop of links, and a read-only file written by an unprivileged user. Each test gets a fresh
 * temporary folder from the Writer fixture. After the call, each test reads back the bytes and
 * counts the folder's entries, so that any leftover temporary file fails the test.
 */
#include "engine/atomicfile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, without newline translation, so the comparisons see exactly
// what the writer stored.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Writer : public ::testing::Test {
 protected:
  // Counts only the folder's top level: entries inside a subfolder, such as the link under links,
  // are not counted.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}));
  }
  testsupport::TempFolder folder_{"atomicfile_test"};
  // Initialised from folder_, which works because folder_ is declared first and so is built first.
  const fs::path dir_ = folder_.Dir();
};

TEST_F(Writer, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
  const fs::path real = dir_ / "real.ini";
  std::ofstream(real, std::ios::binary) << "old";
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  fs::create_directories(dir_ / "links");
  const fs::path link = dir_ / "links" / "gammaplot.ini";
  // The target is relative to the links folder, so it names dir_/real.ini; the test later checks
  // that this text is unchanged.
  fs::create_symlink("../real.ini", link);

  // An empty message means the write succeeded.
  ASSERT_EQ(engine::ReplaceFileContents(link.string(), "new").message, "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path("../real.ini"));
  EXPECT_EQ(ReadBytes(real), "new");
  struct stat status {};
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u) << "the target keeps its permissions";
  // The two entries are real.ini and the links folder.
  EXPECT_EQ(Entries(), 2u) << "no temporary file may stay behind";
}

TEST_F(Writer, ALoopOfLinksIsReportedAndNothingIsWritten) {
  fs::create_symlink("b.gpc", dir_ / "a.gpc");
  fs::create_symlink("a.gpc", dir_ / "b.gpc");
  const std::string error = engine::ReplaceFileContents((dir_ / "a.gpc").string(), "new").message;
  EXPECT_NE(error.find("loop of symbolic links"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(dir_ / "a.gpc"));
  EXPECT_EQ(Entries(), 2u);
}

// The rename only needs the folder's write permission, so without its own
// check the writer would replace a read-only file that the user may not
// change. The tests run as root (who may write anything), so the write is
// made by a child that has become the unprivileged user "nobody".
TEST_F(Writer, AReadOnlyFileIsRefusedForAnUnprivilegedUser) {
  const fs::path path = dir_ / "circuit.gpc";
  std::ofstream(path, std::ios::binary) << "old";
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);  // the folder itself would allow the rename

  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit code 3 means the privileges could not be dropped, and the parent skips the test; _exit
    // leaves the forked copy without running exit handlers.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    const std::string error = engine::ReplaceFileContents(path.string(), "new").message;
    ::_exit(error.find("read-only") != std::string::npos && error.find("circuit.gpc") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not refused with a message naming the file";
  EXPECT_EQ(ReadBytes(path), "old");
  // Only circuit.gpc itself may remain.
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
