#include "engine/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/textfile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Failure(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + PrintableText(path) + ": " + std::strerror(errno);
}

// Links are followed to the file they name, so the rename below replaces
// that file and the link stays a link. A dangling link gives the path its
// target would have. False for a loop of links.
bool FollowLinks(const std::string& path, fs::path& target) {
  target = fs::path(path);
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    std::error_code ec;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return true;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return false;
}

}  // namespace

Status ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const auto failed = [&](std::string message) { return Status::Failure(std::move(message), path); };
  fs::path target;
  if (!FollowLinks(path, target)) {
    return failed("cannot write " + PrintableText(path) + ": a loop of symbolic links, no file at its end");
  }
  const std::string targetName = target.string();

  // The rename needs only the folder's permission; a file the user may not
  // write is refused here, as an editor would refuse it.
  struct stat existing {};
  const bool exists = ::stat(targetName.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    return failed("cannot write " + PrintableText(path) + ": not a regular file");
  }
  if (exists && ::faccessat(AT_FDCWD, targetName.c_str(), W_OK, AT_EACCESS) != 0) {
    return failed("cannot write " + PrintableText(path) + ": the file is read-only (" + std::strerror(errno) + ")");
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return failed("cannot write " + PrintableText(path) + ": its folder cannot be created (" + ec.message() + ")");

  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failed(Failure("create a file beside", path));

  // mkstemp makes the file private; the result gets the mode of the file it
  // replaces, or the usual mode of a new file.
  mode_t mode = 0;
  if (exists) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  std::string error;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      error = Failure("write", path);
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (error.empty() && ::fchmod(fd, mode) != 0) error = Failure("set the mode of", path);
  if (error.empty() && ::fsync(fd) != 0) error = Failure("write", path);
  if (::close(fd) != 0 && error.empty()) error = Failure("write", path);
  if (error.empty() && std::rename(temporary.c_str(), targetName.c_str()) != 0) error = Failure("replace", path);
  if (error.empty()) return Status{};
  ::unlink(temporary.c_str());
  return failed(error);
}

}  // namespace engine
