// The package check run whole, with one program of the package swapped for a
// small shell script that behaves as a faulty or slow build of it would.
#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)  // the check's address-space cap cannot hold the sanitizers' shadow memory

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "paths_gen.h"
#include "test_set.h"
#include "tool_run.h"

namespace {

// The build's own program of that name.
std::string real(const std::string& name) { return std::string(PROGRAM_DIR) + "/" + name; }

// The same path as one word of a /bin/sh script, whatever characters the
// build folder's path holds: single-quoted, each single quote inside closed,
// escaped and reopened.
std::string real_word(const std::string& name) {
  std::string word = "'";
  for (char c : real(name)) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// A program folder for --bin: every program of the package linked from the
// build, except `replaced`, which is the given /bin/sh script.
class SwappedBin {
 public:
  SwappedBin(const std::string& replaced, const std::string& script) : dir_("package-check-bin-") {
    for (const Program& p : catalogue())
      if (p.name != replaced) std::filesystem::create_symlink(real(p.name), dir() + "/" + p.name);
    write_script(dir() + "/" + replaced, script);
  }
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// The check with the given option words, split on spaces. A word that is a
// key of `folders` stands for that folder, passed as one argument whatever
// its path holds.
ToolRun run_check(const std::string& words, const std::map<std::string, std::string>& folders) {
  std::vector<std::string> argv = {PACKAGE_CHECK_PROGRAM};
  std::istringstream in(words);
  for (std::string a; in >> a;) argv.push_back(folders.count(a) ? folders.at(a) : a);
  return run_command(argv);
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
void expect_only_failing(const ToolRun& r, const std::string& program) {
  EXPECT_EQ(r.status, 1) << r.output();
  std::vector<std::string> failed = lines_starting(r.output(), "FAILED ");
  EXPECT_FALSE(failed.empty()) << r.output();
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
                                       "exec " + real_word("paths_random_roots") + "\n");
  ToolRun r = run_check("--task paths --time-limit 3 --jobs 4 --tests TESTS --bin BIN",
                        {{"TESTS", tests.dir()}, {"BIN", bin.dir()}});
  EXPECT_EQ(r.status, 0) << r.output();
  EXPECT_NE(r.output().find("all expectations hold"), std::string::npos) << r.output();
  std::vector<std::string> summary = lines_starting(r.output(), "paths_random_roots ");
  ASSERT_FALSE(summary.empty()) << r.output();
  EXPECT_NE(summary.back().find("budget   OK 4  TL 1 "), std::string::npos) << summary.back();
}

// On the quick set the budget program has time to try every root: a TL
// there is a failure, confirmed by a run alone.
TEST(PackageCheckBudget, MustBeOkOnEveryQuickTest) {
  SwappedBin bin("paths_random_roots", "exec sleep 30\n");
  ToolRun r = run_check("--fast --task paths --bin BIN", {{"BIN", bin.dir()}});
  expect_only_failing(r, "paths_random_roots");
  EXPECT_NE(r.output().find("FAILED paths_random_roots: not OK in the quick set on 01_single_vertex (TL"), std::string::npos)
      << r.output();
  EXPECT_NE(r.output().find("  paths_random_roots on 01_single_vertex: TL"), std::string::npos) << "not re-timed alone\n"
                                                                                             << r.output();
}

// A group solution inside its limits that answers wrongly fails, and its run,
// however slow, does not set the task's limit: 2 x 0.8 s would lift it above
// the 1 s floor.
TEST(PackageCheckTimeLimit, IsNotSetByAGroupRunWithAWrongAnswer) {
  SwappedBin bin("paths_zw_group2", "sleep 0.8\necho 123456789 > paths.out\n");
  ToolRun r = run_check("--fast --task paths --bin BIN", {{"BIN", bin.dir()}});
  expect_only_failing(r, "paths_zw_group2");
  std::vector<std::string> limit = lines_starting(r.output(), "paths      ");
  ASSERT_FALSE(limit.empty()) << r.output();
  EXPECT_EQ(limit.front().find("paths_zw_group2"), std::string::npos) << limit.front();
  EXPECT_NE(r.output().find("FAILED paths_zw_group2: not OK inside its group's limits on "), std::string::npos) << r.output();
}

// Every expectation the check applies, each broken by one program swapped
// for a script: the check must fail, name that program alone and say which
// rule it broke. Where a rule is for the full set only (the tl program, the
// budget program running out), the quick set is read from a folder without
// --fast, so that the rule applies while the runs stay quick.
TEST(PackageCheckRules, EachFailsTheProgramThatBreaksIt) {
  const TempDir quick("package-check-quick-");
  ASSERT_EQ(write_tests(quick.path(), generate_tests(true)), "");
  // Prints another program's limit assertion and aborts as a failed one does.
  const std::string other_assertion =
      "echo \"conveyor_hash_group_n2: conveyor/conveyor_hash_group_n2.cpp:9: int main(): Assertion "
      "\\`n == 2' failed.\" >&2\nkill -ABRT $$\n";
  const std::string inside100 = "read n m q < conveyor.in\nif [ $n -le 100 ] && [ $m -le 100 ] && [ $q -le 100 ]; then exec " +
                                real_word("conveyor_hash_group100") + "; fi\n";
  struct Row {
    std::string program;  // swapped for the script
    std::string script;
    std::string args;     // QUICK stands for the quick set's folder
    std::string says;     // what the failure must say
  } rows[] = {
      // The accepted program answers every test: one without an output file
      // is no answer, even where the answer is empty.
      {"korvex_ok_myhashtable", real_word("korvex_ok_myhashtable") + "\n[ -s conveyor.out ] || rm conveyor.out\n",
       "--fast --task conveyor", "accepted program not OK on 06_no_queries (WA"},
      // A group solution answers every test inside its limits ...
      {"conveyor_hash_group100", "echo 0 > conveyor.out\n", "--fast --task conveyor",
       "not OK inside its group's limits on 01_example"},
      // ... and stops outside them, by its own assertion, not by answering
      // or by another's.
      {"conveyor_hash_group100", inside100 + "exec " + real_word("korvex_ok_myhashtable") + "\n",
       "--fast --task conveyor", "did not stop by its limit assertion on 13_n101 (OK"},
      {"conveyor_hash_group100", inside100 + other_assertion, "--fast --task conveyor",
       "did not stop by its limit assertion on 13_n101 (AS"},
      // The tl program is stopped by the time limit or the memory cap
      // somewhere, and is never wrong.
      {"korvex_tl_unordered", "exec " + real_word("korvex_ok_myhashtable") + "\n", "--tests QUICK --task conveyor",
       "tagged tl but within the time limit and the memory cap on every test"},
      {"korvex_tl_unordered", "echo 0 > conveyor.out\n", "--fast --task conveyor",
       "exact program gave a wrong answer on 01_example"},
      // The wa program and the programs meant to differ are wrong somewhere.
      {"tavrin_qx_wa", "exec " + real_word("tavrin_qx_ok") + "\n", "--fast --task tavrin",
       "tagged wa but right on every test"},
      {"tavrin_top_candidate", "exec " + real_word("tavrin_qx_ok") + "\n", "--fast --task tavrin",
       "meant to differ but right on every test"},
      {"paths_endpoints_only", "exec " + real_word("paths_qx_nlogn") + "\n", "--fast --task paths",
       "meant to differ but right on every test"},
      // One that never answered was not right either, and is not called so.
      {"tavrin_top_candidate", "kill -SEGV $$\n", "--fast --task tavrin", "meant to differ but never WA: RE on all 33 tests"},
      // An exact program is never wrong; writing no file where the answer
      // is empty is wrong too.
      {"sum_greedy", real_word("sum_greedy") + "\necho 1 >> sum.out\n", "--fast --task sum",
       "exact program gave a wrong answer on 01_single"},
      {"conveyor_segtree_hash", real_word("conveyor_segtree_hash") + "\n[ -s conveyor.out ] || rm conveyor.out\n",
       "--fast --task conveyor", "exact program gave a wrong answer on 06_no_queries (WA"},
      // The budget program never answers more than the accepted one, and on
      // the full set it runs out of its budget somewhere.
      {"paths_random_roots", real_word("paths_qx_nlogn") + "\nread x < paths.out\necho $((x + 1)) > paths.out\n",
       "--fast --task paths", "answered more than the accepted program on 01_single_vertex"},
      {"paths_random_roots", "exec " + real_word("paths_qx_nlogn") + "\n", "--tests QUICK --task paths",
       "never ran out of its time budget: OK on all 16 tests"},
      // Nothing crashes, and only a group solution stops by an assertion.
      {"sum_swap_delta", "kill -SEGV $$\n", "--fast --task sum", "ended abnormally on 01_single (RE"},
      {"sum_all_swaps", other_assertion, "--fast --task sum", "stopped by an assertion on 01_single (AS"},
  };
  for (const Row& row : rows) {
    SwappedBin bin(row.program, row.script);
    ToolRun r = run_check(row.args + " --bin BIN", {{"QUICK", quick.path()}, {"BIN", bin.dir()}});
    SCOPED_TRACE(row.program + " " + row.args + ": " + row.says);
    expect_only_failing(r, row.program);
    EXPECT_NE(r.output().find("FAILED " + row.program + ": " + row.says), std::string::npos) << r.output();
  }
}

#endif
