// The forty programs of the package and what each is expected to show.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

enum class Role {
  Reference,    // the task's accepted program: its answers are the expected ones
  Group,        // accepted inside its test group's limits, stops by assertion outside
  TimeLimit,    // exact answers, too slow for the largest test
  WrongAnswer,  // tagged wa: wrong on some test
  Differs,      // its answers differ from the exact ones on some inputs
  Exact,        // exact answers whatever its speed
  Budget,       // exact within its time budget, never larger, smaller once it runs out
};

using Counts = std::map<std::string, long long>;

struct Program {
  std::string name;
  std::string task;
  Role role;
  std::vector<std::string> assertions;  // group solutions: texts of their limit assertions
  std::function<bool(const Counts&)> inside;  // group solutions: the test lies inside the limits
  double budget = 0;  // budget programs: seconds from the start of main after which they stop searching
};

const std::vector<Program>& catalogue();
const Program& reference_of(const std::string& task);
const char* role_name(Role role);

// Empty when every name is a task of the package (or a program of the
// catalogue), else a message that names the first unknown one and lists the
// known ones.
std::string unknown_task(const std::vector<std::string>& names);
std::string unknown_program(const std::vector<std::string>& names);

// The tasks a tool runs: those named (every task when none is), in the
// package's order, each once however often it was named.
std::vector<std::string> chosen_tasks(const std::vector<std::string>& named);

// The stack needs in MiB that the build declares, per program, from its list
// of "name=MiB" separated by commas.
std::map<std::string, long> stack_needs(const std::string& declared);
