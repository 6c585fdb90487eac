#include "engine/sparfilewriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/complex.h"
#include "engine/valuetext.h"

namespace engine {

namespace {

std::string ShortestText(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

// Angle in (−180, 180], whatever form and winding the value was kept in.
double PrincipalAngle(Complex z) { return CToPolar(CToCartesian(z)).b; }

std::string MagnitudeAngle(Complex z) {
  return " " + FieldFormat(7, 3, CMag(z)) + " " + FieldFormat(6, 2, PrincipalAngle(z));
}

std::string Reason() { return std::strerror(errno); }

// Writes to a temporary file in the target's folder, flushes it to the disk
// and renames it over the target: the target is either the old or the new
// file, never a part of one.
bool ReplaceFile(const std::string& fileName, const std::string& content, std::string& reason) {
  const std::filesystem::path target(fileName);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    reason = Reason();
    return false;
  }
  struct stat existing {};
  if (::stat(fileName.c_str(), &existing) == 0) {
    ::fchmod(fd, existing.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  std::size_t written = 0;
  bool ok = true;
  while (ok && written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else written += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) reason = Reason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = Reason();
  }
  if (ok && ::rename(temporary.c_str(), fileName.c_str()) != 0) {
    ok = false;
    reason = Reason();
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace

// The option part names the actual reference impedance after "R", so that
// other Touchstone readers (and ours) take the data against the right Z0.
std::string TwoPortPointText(double f, const ScatterParams& s, double z0) {
  std::string text = "# Hz S MA R " + ShortestText(z0) +
                     " - Stored by Two-Port : f S11 S21 S12 S22 Zo=" + EngFormat(2, z0) + "Ohms\r\n";
  text += EngFormatAligned(7, 3, f) + MagnitudeAngle(s.S11) + MagnitudeAngle(s.S21) + MagnitudeAngle(s.S12) +
          MagnitudeAngle(s.S22) + "\r\n";
  return text;
}

SparWriteResult WriteTwoPortPoint(const std::string& fileName, double f, const ScatterParams& s, double z0) {
  SparWriteResult result;
  std::string reason;
  result.ok = ReplaceFile(fileName, TwoPortPointText(f, s, z0), reason);
  if (!result.ok) result.message = fileName + ": cannot be written (" + reason + ")";
  return result;
}

}  // namespace engine
