// The paths programs, by what their answers are expected to be.
#pragma once

#include <string>
#include <vector>

// Exact on every input of the task (paths_random_roots only while it gets
// through every root or reaches a best one within its budget; always for
// n <= 15).
inline const std::vector<std::string>& exact_programs() {
  static const std::vector<std::string> names = {
      "paths_qx_nlogn",  "paths_timestamps",   "paths_lifting",   "paths_zw_group3",    "paths_all_roots",
      "paths_zw_group2", "paths_random_roots", "paths_zw_group1", "paths_parent_climb",
  };
  return names;
}

// Every program of the task.
inline const std::vector<std::string>& all_programs() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = exact_programs();
    all.push_back("paths_endpoints_only");
    return all;
  }();
  return names;
}

// Largest n and m each program is meant to take in reasonable time here.
inline int size_cap(const std::string& program) {
  if (program == "paths_random_roots") return 15;  // exact only while every root fits the budget
  if (program == "paths_zw_group1" || program == "paths_parent_climb") return 200;
  return 400;
}
