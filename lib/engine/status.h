// How every reader and writer of the suite says whether it worked: a
// Status (a writer returns it alone) or a Read<T>, the value read together
// with its Status. No exceptions: a file the user hands a program is as
// likely to be wrong as right, and the caller decides what to show.
#pragma once

#include <string>
#include <utility>

namespace engine {

struct Status {
  bool ok = true;
  // On failure: the whole text to show, naming the file (and the line or
  // the key at fault where there is one).
  std::string message;
  std::string file;     // the file concerned, when there is one
  int line = 0;         // the line at fault; 0 when the fault is not one line's
  // There is no such file: a failure for a file the user names, no failure
  // (ok stays true) for a program's own ini file on its first start.
  bool noFile = false;

  static Status Failure(std::string message, std::string file = {}, int line = 0) {
    Status status;
    status.ok = false;
    status.message = std::move(message);
    status.file = std::move(file);
    status.line = line;
    return status;
  }
};

// A reader's answer. On failure the value is what the reader got before
// the fault (often empty) and is not to be used.
template <typename T>
struct Read {
  T value{};
  Status status;

  bool ok() const { return status.ok; }
};

}  // namespace engine
