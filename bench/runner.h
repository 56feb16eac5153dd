// Runs a built program in a fresh working folder holding <task>.in, through
// the small launcher process, so that its peak memory is its own. As with
// run_program: a cap that cannot be set is thrown, never run under another
// limit; a stop of the tool ends the run and throws RunStopped; the program
// ends with the launcher and the launcher with this process.
#pragma once

#include <string>

#include "harness.h"

struct Limits {
  double time_limit = 0;          // seconds of wall time; 0 for none
  unsigned long long address_space = 0;  // bytes; 0 for no cap
};

RunResult run_measured(const std::string& program_path, const std::string& task, const std::string& input,
                       const Limits& limits);
