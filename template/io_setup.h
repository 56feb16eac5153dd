// The start-up object that binds a task's files before anything else runs.
// IO_SETUP("stem") defines the structure IoSetup and its one global instance;
// place it before the program's other globals so that it is constructed first.
// Neither reopening is checked. The generator is seeded out of habit; nothing
// draws from it.
#pragma once

#include <cstdio>
#include <cstdlib>
// The stream library starts up before IoSetup binds the files.
#include <iostream>

#define IO_SETUP(TASK_STEM)                                  \
  struct IoSetup {                                           \
    IoSetup() {                                              \
      if (!std::freopen(TASK_STEM ".in", "r", stdin)) {      \
      }                                                      \
      if (!std::freopen(TASK_STEM ".out", "w", stdout)) {    \
      }                                                      \
      std::srand(580);                                       \
    }                                                        \
    ~IoSetup() {}                                            \
  } io_setup;
