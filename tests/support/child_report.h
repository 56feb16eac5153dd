// How a forked child that is to become a program tells its parent why it
// could not: through a close-on-exec pipe, which a successful exec closes
// unwritten. Header-only, for the small launcher as well.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

struct ChildFailure {
  int step;  // the caller's own numbering of its steps; -1 when the exec went through
  int err;   // errno of the step that failed
};

// In the child, where only async-signal-safe calls may run: reports the step
// that failed with the current errno, and exits with status 127.
[[noreturn]] inline void child_fails(int report, int step) {
  ChildFailure f{step, errno};
  ssize_t written = write(report, &f, sizeof f);
  (void)written;  // the parent then sees the run end with status 127
  _exit(127);
}

// In the parent, once it has closed its copy of the write end: what the
// child reported, read until the pipe ends, and closes the read end.
inline ChildFailure read_child_failure(int report) {
  ChildFailure failure{-1, 0};
  std::size_t got_bytes = 0;
  while (got_bytes < sizeof failure) {
    ssize_t n = read(report, reinterpret_cast<char*>(&failure) + got_bytes, sizeof failure - got_bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got_bytes += static_cast<std::size_t>(n);
  }
  close(report);
  if (got_bytes != sizeof failure) failure = {-1, 0};
  return failure;
}
