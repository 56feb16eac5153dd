// Elapsed wall time in milliseconds, for programs that keep a time budget.
// Monotonic, so only differences between two readings mean anything; the
// 32-bit tick count is what the budget arithmetic works in.
#pragma once

#include <time.h>

inline int elapsed_ms() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  long long ms = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  // Wrap into 32 bits explicitly; differences stay right across a wrap.
  return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(ms)));
}
