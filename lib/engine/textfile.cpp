#include "engine/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/codepage.h"

namespace engine {

namespace {

std::string Named(const std::string& path, const std::string& what) { return PrintableText(path) + ": " + what; }

std::string Reason(int error) { return std::strerror(error); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Read<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  Read<std::string> result;
  const auto fail = [&](const std::string& what) { result.status = Status::Failure(Named(path, what), path); };
  // Non-blocking, so opening a FIFO without a writer returns at once; the
  // descriptor is refused below before anything is read from it.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
      fail("no such file");
      result.status.noFile = true;
      return result;
    }
    if (error == ELOOP) fail("a loop of symbolic links, no file at its end");
    else if (error == EISDIR) fail("is a folder, not a file");
    else fail("cannot be opened (" + Reason(error) + ")");
    return result;
  }

  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    fail("cannot be opened (" + Reason(errno) + ")");
    return result;
  }
  if (S_ISDIR(status.st_mode)) {
    fail("is a folder, not a file");
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    fail("is not a regular file (a device, FIFO or socket)");
    return result;
  }
  const auto tooLarge = [&] {
    fail("is larger than " + std::to_string(maxBytes >> 20) + " MB, too large to be read");
  };
  if (status.st_size > 0 && static_cast<unsigned long long>(status.st_size) > maxBytes) {
    tooLarge();
    return result;
  }

  // The size may be 0 (files under /proc) or change while reading: read to
  // the end, but never past the bound.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail("cannot be read (" + Reason(errno) + ")");
      return result;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      tooLarge();
      return result;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  result.value = std::move(bytes);
  return result;
}

std::string NormaliseLineEnds(std::string_view raw) {
  if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\r') {
      text += raw[i];
      continue;
    }
    std::size_t end = i;
    while (end < raw.size() && raw[end] == '\r') ++end;
    if (end < raw.size() && raw[end] == '\n') {
      text += '\n';  // CR LF, or CR CR LF with its stray carriage return
      i = end;
    } else {
      text += '\n';  // a lone CR ends a line of its own
    }
  }
  return text;
}

std::string PrintableText(std::string_view raw) {
  const std::string text = DecodeTextBytes(raw);
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    unsigned code = 0x100;
    if (c < 0x20 || c == 0x7F) code = c;
    // C1 controls, U+0080 to U+009F, are two bytes in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      code = static_cast<unsigned char>(text[++i]);
    }
    if (code == 0x100) {
      shown += text[i];
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
    shown += escaped;
  }
  return shown;
}

}  // namespace engine
