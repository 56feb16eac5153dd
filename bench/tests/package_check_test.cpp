// The package check run whole, with one program of the package swapped for a
// small shell script that behaves as a faulty or slow build of it would.
#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)  // the check's address-space cap cannot hold the sanitizers' shadow memory

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "paths_gen.h"
#include "test_set.h"

namespace {

// The build's own program of that name.
std::string real(const std::string& name) { return std::string(PROGRAM_DIR) + "/" + name; }

// A program folder for --bin: every program of the package linked from the
// build, except `replaced`, which is the given /bin/sh script.
class SwappedBin {
 public:
  SwappedBin(const std::string& replaced, const std::string& script) : dir_("package-check-bin-") {
    for (const Program& p : catalogue())
      if (p.name != replaced) std::filesystem::create_symlink(real(p.name), dir() + "/" + p.name);
    const std::string path = dir() + "/" + replaced;
    std::ofstream(path) << "#!/bin/sh\n" << script;
    chmod(path.c_str(), 0755);
  }
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

struct CheckRun {
  int status = -1;  // exit status of the check
  std::string out;  // its standard output and standard error
};

CheckRun run_check(const std::string& args) {
  CheckRun r;
  FILE* f = popen((std::string(PACKAGE_CHECK_PROGRAM) + " " + args + " 2>&1").c_str(), "r");
  if (!f) return r;
  char buf[4096];
  for (std::size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) r.out.append(buf, got);
  int status = pclose(f);
  if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
  return r;
}

// The lines of the check's output that start (after indentation) with `head`.
std::vector<std::string> lines_starting(const std::string& out, const std::string& head) {
  std::vector<std::string> found;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::size_t i = line.find_first_not_of(' ');
    if (i != std::string::npos && line.compare(i, head.size(), head) == 0) found.push_back(line);
  }
  return found;
}

// The check failed, and on `program` alone.
void expect_only_failing(const CheckRun& r, const std::string& program) {
  EXPECT_EQ(r.status, 1) << r.out;
  std::vector<std::string> failed = lines_starting(r.out, "FAILED ");
  EXPECT_FALSE(failed.empty()) << r.out;
  for (const std::string& line : failed) EXPECT_NE(line.find("FAILED " + program + ": "), std::string::npos) << line;
}

// A test folder of a few paths tests: the examples where the endpoint-only
// program is wrong (it must be WA somewhere), two group-1 tests and one of
// the largest.
class PathsTests {
 public:
  PathsTests() : dir_("package-check-tests-") {
    std::mt19937_64 gen(20240611);
    std::vector<TestCase> tests = {
        {"paths", "01_one_edge", "2\n1 2\n1\n1 2\n"},
        {"paths", "02_chain3", "3\n1 2\n2 3\n1\n1 3\n"},
        {"paths", "10_group1_random", random_paths_input(gen, 200, 200, TreeShape::random).text()},
        {"paths", "11_group1_chain", chain_input(gen, 200, 200).text()},
        {"paths", "30_max_random", random_paths_input(gen, 200000, 200000, TreeShape::random).text()},
    };
    error_ = write_tests(dir(), tests);
  }
  const std::string& dir() const { return dir_.path(); }
  const std::string& error() const { return error_; }

 private:
  TempDir dir_;
  std::string error_;
};

}  // namespace

// A budget program that the limit stops on the largest test has run out of
// its budget, however the limit compares with the budget and the accepted
// program's runs. At a fixed 3 s the limit is well past the 1.5 s budget plus
// the accepted program's pass over the largest input, yet a slow machine can
// still take it past the limit: here the script stands in for one so slow
// that it never answers there.
TEST(PackageCheckBudget, IsOutOfItsBudgetWhereTheLimitStopsIt) {
  PathsTests tests;
  ASSERT_EQ(tests.error(), "");
  SwappedBin bin("paths_random_roots", "read n < paths.in\n"
                                       "if [ \"$n\" -gt 100000 ]; then exec sleep 30; fi\n"
                                       "exec " + real("paths_random_roots") + "\n");
  CheckRun r = run_check("--task paths --time-limit 3 --jobs 4 --tests " + tests.dir() + " --bin " + bin.dir());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("all expectations hold"), std::string::npos) << r.out;
  std::vector<std::string> summary = lines_starting(r.out, "paths_random_roots ");
  ASSERT_FALSE(summary.empty()) << r.out;
  EXPECT_NE(summary.back().find("budget   OK 4  TL 1 "), std::string::npos) << summary.back();
}

// On the quick set the budget program has time to try every root: a TL
// there is a failure, confirmed by a run alone.
TEST(PackageCheckBudget, MustBeOkOnEveryQuickTest) {
  SwappedBin bin("paths_random_roots", "exec sleep 30\n");
  CheckRun r = run_check("--fast --task paths --bin " + bin.dir());
  expect_only_failing(r, "paths_random_roots");
  EXPECT_NE(r.out.find("FAILED paths_random_roots: not OK in the quick set on 01_single_vertex (TL"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("  paths_random_roots on 01_single_vertex: TL"), std::string::npos) << "not re-timed alone\n"
                                                                                             << r.out;
}

// A group solution inside its limits that answers wrongly fails, and its run,
// however slow, does not set the task's limit: 2 x 0.8 s would lift it above
// the 1 s floor.
TEST(PackageCheckTimeLimit, IsNotSetByAGroupRunWithAWrongAnswer) {
  SwappedBin bin("paths_zw_group2", "sleep 0.8\necho 123456789 > paths.out\n");
  CheckRun r = run_check("--fast --task paths --bin " + bin.dir());
  expect_only_failing(r, "paths_zw_group2");
  std::vector<std::string> limit = lines_starting(r.out, "paths      ");
  ASSERT_FALSE(limit.empty()) << r.out;
  EXPECT_EQ(limit.front().find("paths_zw_group2"), std::string::npos) << limit.front();
  EXPECT_NE(r.out.find("FAILED paths_zw_group2: not OK inside its group's limits on "), std::string::npos) << r.out;
}

#endif
