// The package's tests: seeded generators for the four tasks, a validator that
// keeps every test inside its task's limits, and reading/writing a test
// folder laid out as <dir>/<task>/<name>.in.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TestCase {
  std::string task;   // conveyor, tavrin, paths or sum
  std::string name;   // unique within the task; orders the tests
  std::string input;  // the whole <task>.in
  bool small = false;    // part of the quick set (cheap for every program)
  bool largest = false;  // one of the task's largest tests, for the benchmark
};

extern const std::vector<std::string> TASKS;

// Every test of the package in task order, or only the quick set.
std::vector<TestCase> generate_tests(bool small_only);

// Empty when the input lies inside its task's limits, else what is wrong.
std::string validate_input(const std::string& task, const std::string& input);

// The counts that test groups are defined by, read from the input:
// conveyor n m q; tavrin n k; paths n m; sum n.
std::map<std::string, long long> input_counts(const std::string& task, const std::string& input);

// Writes <dir>/<task>/<name>.in for every test and removes every other .in
// file of the task folders, so that they hold exactly these tests; returns
// an error or "". Each file removed is added to `removed`, when given, also
// where an error follows.
std::string write_tests(const std::string& dir, const std::vector<TestCase>& tests,
                        std::vector<std::string>* removed = nullptr);

// Reads every <dir>/<task>/*.in, in task order and by name within a task.
// Tests read from a folder are all taken as full-size (not small, not largest).
// `error` says why there are none: no such folder, not a folder, one that
// cannot be read, or one that holds no tests.
std::vector<TestCase> read_tests(const std::string& dir, std::string& error);
