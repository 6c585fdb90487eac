#include "engine/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::string Failure(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string ReplaceFileContents(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot write " + path + ": its folder cannot be created (" + ec.message() + ")";

  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failure("create a file beside", path);

  // mkstemp makes the file private; the result gets the mode of the file it
  // replaces, or the usual mode of a new file.
  struct stat existing {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &existing) == 0) {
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
  if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = Failure("replace", path);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace engine
