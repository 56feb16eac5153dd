// The five bench tools as a user meets them: a bad argument is refused with a
// reason before anything runs, in one form ("tool: reason", then the usage,
// on standard error), --help answers on standard output, a selection that
// leaves nothing to check is an error, and a tool that finds a program
// failing says so in its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "test_set.h"
#include "tool_run.h"

namespace {

// Stand-ins for programs, in one folder for --bin: the sum programs fail in
// two ways and answer in a third; paths_qx_nlogn answers 1 everywhere, so
// that paths_lifting, which does the same, passes every cap and
// paths_parent_climb, which fails, passes none.
class StandIns {
 public:
  StandIns() : dir_("tool-options-bin-") {
    write_script(dir() + "/sum_qx_ok", "exit 1\n");
    write_script(dir() + "/sum_greedy", "kill -SEGV $$\n");
    write_script(dir() + "/sum_swap_delta", "echo 0 > sum.out\n");
    write_script(dir() + "/paths_qx_nlogn", "echo 1 > paths.out\n");
    write_script(dir() + "/paths_lifting", "echo 1 > paths.out\n");
    write_script(dir() + "/paths_parent_climb", "exit 1\n");
  }
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// Every file below `dir` with its contents: what a run must leave as it was.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    std::string text;
    if (entry.is_regular_file()) read_whole_file(entry.path().string(), text);
    files[entry.path().string()] = text;
  }
  return files;
}

TEST(ToolOptions, RefuseWhatTheyCannotDoAndSayWhy) {
  const StandIns bin;
  const TempDir paths_only("tool-options-tests-");
  ASSERT_EQ(write_tests(paths_only.path(), {{"paths", "01_single_vertex", "1\n0\n"}}), "");
  // Every row runs here, beside a test of the user's own: no row may write
  // into or remove from its current folder (make_tests '' once did both).
  const TempDir here("tool-options-cwd-");
  std::filesystem::create_directories(here.path() + "/paths");
  std::ofstream(here.path() + "/paths/mine.in") << "1\n0\n";
  const std::map<std::string, std::string> before = snapshot(here.path());
  struct Row {
    const char* tool;
    // Split on spaces; '' is an empty argument, BIN the stand-ins' folder,
    // PATHS a folder of one paths test, MISSING a folder that is not there,
    // FILE a file, LONG a name longer than the system takes, SLOW a folder
    // whose sum_qx_ok answers after 0.2 s, INVALID a folder of tests of which
    // three lie outside their limits, BIG stand-ins of which sum_swap_delta
    // and paths_lifting are too large to load under 32 MiB, FITS a cap (MiB)
    // under which that program's image fits and its libraries do not.
    std::string args;
    int status;
    // On standard error for status 2, on standard output for 0, on either for 1 and 3.
    std::string says;
    std::vector<std::string> also = {};  // more it must say, where it says several things
    std::vector<Limit> limits = {};      // set for the tool, as a shell's ulimit would
  } rows[] = {
      // Names that are not the package's.
      {PACKAGE_CHECK_PROGRAM, "--task nosuch", 2, "no task named 'nosuch' (the tasks are conveyor, tavrin, paths and sum)"},
      {PACKAGE_CHECK_PROGRAM, "--fast --task nosuch", 2, "no task named 'nosuch'"},
      {STACK_NEED_PROGRAM, "--task nosuch", 2, "no task named 'nosuch'"},
      {STACK_NEED_PROGRAM, "--program nosuch", 2, "no program named 'nosuch'"},
      {BENCHMARK_PROGRAM, "--task nosuch", 2, "no task named 'nosuch'"},
      {CAP_FLOOR_PROGRAM, "--program nosuch", 2, "no program named 'nosuch'"},
      // Selections that leave nothing to check.
      {STACK_NEED_PROGRAM, "--task sum --program paths_qx_nlogn", 2, "nothing to run"},
      {CAP_FLOOR_PROGRAM, "--program sum_qx_ok", 2, "sum_qx_ok declares no stack need"},
      {PACKAGE_CHECK_PROGRAM, "--tests BIN", 2, "holds no tests"},
      {PACKAGE_CHECK_PROGRAM, "--tests MISSING", 2, "no such folder"},
      {PACKAGE_CHECK_PROGRAM, "--tests LONG", 2, "cannot read it: File name too long"},
      {PACKAGE_CHECK_PROGRAM, "--tests PATHS --task sum", 2, "no tests of task sum under"},
      // Every test outside its limits is named, not the last alone.
      {PACKAGE_CHECK_PROGRAM, "--tests INVALID", 2, "test sum/01_value_too_large lies outside its task's limits",
       {"package_check: test paths/01_equal_ends lies outside its task's limits",
        "package_check: test paths/02_cycle lies outside its task's limits"}},
      // A folder or a name is never empty: '' is not the current folder.
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --bin ''", 2, "--bin '': must not be empty"},
      {STACK_NEED_PROGRAM, "--bin ''", 2, "--bin '': must not be empty"},
      {BENCHMARK_PROGRAM, "--bin ''", 2, "--bin '': must not be empty"},
      {CAP_FLOOR_PROGRAM, "--bin ''", 2, "--bin '': must not be empty"},
      {BENCHMARK_PROGRAM, "--bin MISSING", 2, "no such folder"},
      {CAP_FLOOR_PROGRAM, "--bin FILE", 2, "not a folder"},
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --tests ''", 2, "--tests '': must not be empty"},
      {MAKE_TESTS_PROGRAM, "''", 2, "DIR '': must not be empty"},
      {MAKE_TESTS_PROGRAM, "'' --fast", 2, "DIR '': must not be empty"},
      {STACK_NEED_PROGRAM, "--task ''", 2, "--task '': must not be empty"},
      {CAP_FLOOR_PROGRAM, "--program ''", 2, "--program '': must not be empty"},
      // A number is the whole argument, in its option's range.
      {PACKAGE_CHECK_PROGRAM, "--jobs 2x", 2, "--jobs '2x': must be a whole number from 1 to 1024"},
      {PACKAGE_CHECK_PROGRAM, "--margin 2abc", 2, "--margin '2abc': must be a number above 0"},
      {BENCHMARK_PROGRAM, "--cap 5x", 2, "--cap '5x': must be a number above 0"},
      {CAP_FLOOR_PROGRAM, "--step 4abc", 2, "--step '4abc': must be a whole number"},
      {BENCHMARK_PROGRAM, "--runs 2x", 2, "--runs '2x': must be a whole number"},
      {PACKAGE_CHECK_PROGRAM, "--jobs 0", 2, "--jobs '0': must be a whole number from 1"},
      {STACK_NEED_PROGRAM, "--jobs -3", 2, "--jobs '-3': must be a whole number from 1"},
      {CAP_FLOOR_PROGRAM, "--jobs abc", 2, "--jobs 'abc': must be a whole number from 1"},
      {PACKAGE_CHECK_PROGRAM, "--time-limit 0", 2, "--time-limit '0': must be a number above 0"},
      {PACKAGE_CHECK_PROGRAM, "--margin -1", 2, "--margin '-1': must be a number above 0"},
      {PACKAGE_CHECK_PROGRAM, "--margin nan", 2, "--margin 'nan': must be a number"},
      {PACKAGE_CHECK_PROGRAM, "--reference-cap 0x10", 2, "--reference-cap '0x10': must be a number"},
      {STACK_NEED_PROGRAM, "--cap 0", 2, "--cap '0': must be a number above 0"},
      {CAP_FLOOR_PROGRAM, "--from 0", 2, "--from '0': must be a whole number from 1"},
      {CAP_FLOOR_PROGRAM, "--to 99999999999999999999", 2, "--to '99999999999999999999': out of range"},
      {CAP_FLOOR_PROGRAM, "--from 64 --to 32", 2, "--to 32 lies below --from 64"},
      {BENCHMARK_PROGRAM, "--time-limit 0", 2, "--time-limit '0': must be a number above 0"},
      {BENCHMARK_PROGRAM, "--memory-limit-mib 0", 2, "--memory-limit-mib '0': must be a whole number from 1"},
      // A run stopped before the limit cannot say it passed the limit.
      {BENCHMARK_PROGRAM, "--cap 0.3 --time-limit 2 --startup-only --startup-runs 1", 2,
       "--cap 0.3 lies below --time-limit 2: a run stopped at 0.3 s says nothing of a 2 s limit"},
      {BENCHMARK_PROGRAM, "--cap 1 --startup-only --startup-runs 1", 2, "--cap 1 lies below --time-limit 2"},
      // ... and not above it. (The rest of each command is cheap, should
      // the value be taken after all.)
      {PACKAGE_CHECK_PROGRAM, "--jobs 1025 --fast --task sum --bin BIN", 2, "--jobs '1025': must be a whole number from 1 to 1024"},
      {PACKAGE_CHECK_PROGRAM, "--margin 101 --fast --task sum --bin BIN", 2, "--margin '101': must be a number above 0, at most 100"},
      {PACKAGE_CHECK_PROGRAM, "--memory-limit-mib 1048577 --fast --task sum --bin BIN", 2, "'1048577': must be a whole number from 1 to 1048576"},
      {STACK_NEED_PROGRAM, "--cap 3601 --program sum_swap_delta --bin BIN", 2, "--cap '3601': must be a number above 0, at most 3600"},
      {CAP_FLOOR_PROGRAM, "--from 65532 --to 65537 --program paths_lifting --bin BIN", 2, "--to '65537': must be a whole number from 1 to 65536"},
      {BENCHMARK_PROGRAM, "--runs 1001 --startup-only --startup-runs 1", 2, "--runs '1001': must be a whole number from 1 to 1000"},
      // Options that exclude each other, unknown ones, missing values and operands.
      {PACKAGE_CHECK_PROGRAM, "--time-limit 3 --margin 5", 2, "--time-limit and --margin exclude each other"},
      {PACKAGE_CHECK_PROGRAM, "--bogus", 2, "unknown option --bogus"},
      {STACK_NEED_PROGRAM, "--jobs", 2, "--jobs needs a value"},
      {MAKE_TESTS_PROGRAM, "--fast", 2, "DIR is missing"},
      {MAKE_TESTS_PROGRAM, "a b", 2, "unexpected argument 'b'"},
      // A failure while running is the tool's too, and says so.
      {MAKE_TESTS_PROGRAM, "/dev/null/tests --fast", 1, "make_tests: cannot create /dev/null/tests/"},
      {MAKE_TESTS_PROGRAM, "LONG --fast", 1, "make_tests: cannot create "},
      // A cap, however short, stops the runs that set the limits; the check
      // then fails, since nothing else could be judged.
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --reference-cap 0.0004 --bin SLOW", 1,
       "accepted program gave no answer in the run that sets the limits on 01_single (stopped at its cap, 0.0004 s)"},
      // A cap the runs could not be given is refused before anything runs,
      // never printed as applied. (The sanitizers' runtime cannot start
      // under such a hard limit.)
#if !defined(__SANITIZE_ADDRESS__)
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --bin BIN", 3,
       "package_check: cannot set the 256 MiB memory cap: the hard limit is 100 MiB", {}, {{RLIMIT_AS, 100u << 20, 100u << 20}}},
      {BENCHMARK_PROGRAM, "--task sum --runs 1 --bin BIN", 3,
       "benchmark: cannot set the 256 MiB memory cap: the hard limit is 97 MiB", {}, {{RLIMIT_AS, 100000u << 10, 100000u << 10}}},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 200 --bin BIN", 3,
       "cap_floor: cannot set the 192 MiB memory cap: the hard limit is 100 MiB", {}, {{RLIMIT_AS, 100u << 20, 100u << 20}}},
#endif
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 32 --bin BIN", 3,
       "cap_floor: cannot set the 8 MiB stack limit: the hard limit is 4 MiB", {}, {{RLIMIT_STACK, 4u << 20, 4u << 20}}},
      // A program that cannot even be loaded under the cap is ML, and the
      // verdict says why; the accepted program and the rest answer.
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --memory-limit-mib 32 --bin BIG", 0,
       "; cannot be loaded under the 32 MiB cap\n", {"exact    ML 10  "}},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 32 --bin BIG", 1,
       "ML, cannot be loaded under the cap at 32 MiB: every test"},
      // Its image fits there, its shared libraries do not: the loader stops it.
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from FITS --to FITS --bin BIG", 1,
       "ML, cannot be loaded under the cap at "},
      // The chosen tasks run in the package's order, each once.
      {BENCHMARK_PROGRAM, "--task sum --task sum --runs 1 --startup-runs 1 --bin BIN", 1,
       "benchmark: task sum, median of 1 run, cap 10 s per run"},
      // Help, on standard output.
      {PACKAGE_CHECK_PROGRAM, "--help", 0, "--reference-cap S"},
      {STACK_NEED_PROGRAM, "-h", 0, "--program NAME"},
      {BENCHMARK_PROGRAM, "--help", 0, "--startup-only"},
      {CAP_FLOOR_PROGRAM, "--help", 0, "--wide-step MIB"},
      {MAKE_TESTS_PROGRAM, "-h", 0, "--fast"},
      // A run that fails gives no reading of its stack, and a program failing
      // at the sweep's largest cap has no floor; beside them, stand-ins that
      // answer pass, so the failures are the programs' own.
      {STACK_NEED_PROGRAM, "--program sum_qx_ok --bin BIN", 1, "no reading: the run failed (exit status 1)"},
      {STACK_NEED_PROGRAM, "--program sum_greedy --bin BIN", 1, "no reading: the run failed (ended by signal 11)"},
      {STACK_NEED_PROGRAM, "--program sum_swap_delta --bin BIN", 0, "every declared need holds"},
      // (Steps of 4 from 32 end at 36: the last cap run, not --to, is named.)
      {CAP_FLOOR_PROGRAM, "--program paths_parent_climb --from 32 --to 38 --bin BIN", 1,
       "no floor inside the sweep (failing at its largest cap, 36 MiB): paths_parent_climb"},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 36 --bin BIN", 0, "passes from the first cap"},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 42 --bin BIN", 0,
       "cap floor: 1 program at caps 32 to 40 MiB in steps of 4 ("},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 120 --to 160 --bin BIN", 0,
       "cap floor: 1 program at caps 120 to 160 MiB in steps of 4, then of 16 from 128 ("},
  };
  const TempDir slow("tool-options-slow-");
  write_script(slow.path() + "/sum_qx_ok", "sleep 0.2; echo 0 > sum.out\n");
  const TempDir invalid("tool-options-invalid-");
  ASSERT_EQ(write_tests(invalid.path(), {{"paths", "01_equal_ends", "3\n1 2\n2 3\n1\n2 2\n"},
                                         {"paths", "02_cycle", "3\n1 2\n2 1\n0\n"},
                                         {"paths", "03_fine", "1\n0\n"},
                                         {"sum", "01_value_too_large", "2\n1 1001\n"}}),
            "");
  // A program too large to load under 32 MiB, among stand-ins that answer.
  const TempDir big("tool-options-big-");
  for (const char* name : {"sum_qx_ok", "sum_greedy", "sum_all_swaps"}) write_script(big.path() + "/" + name, "echo 0 > sum.out\n");
  write_script(big.path() + "/paths_qx_nlogn", "echo 1 > paths.out\n");
  std::filesystem::create_symlink(BIG_STATIC_PROGRAM, big.path() + "/sum_swap_delta");
  std::filesystem::create_symlink(BIG_STATIC_PROGRAM, big.path() + "/paths_lifting");
  const std::map<std::string, std::string> stands_for = {
      {"''", ""}, {"BIN", bin.dir()}, {"PATHS", paths_only.path()}, {"MISSING", paths_only.path() + "/missing"},
      {"LONG", std::string(5000, 'a')}, {"FILE", bin.dir() + "/sum_qx_ok"}, {"SLOW", slow.path()},
      {"INVALID", invalid.path()},        {"BIG", big.path()},
      // Room for the big program's image, its loader and their stack, and
      // not for its shared libraries (C's alone takes some MiB).
      {"FITS", std::to_string((load_size(BIG_STATIC_PROGRAM) + (1u << 19)) / (1u << 20) + 1)}};
  for (const Row& row : rows) {
    std::vector<std::string> argv = {row.tool};
    std::istringstream in(row.args);
    for (std::string a; in >> a;) argv.push_back(stands_for.count(a) ? stands_for.at(a) : a);
    const std::string tool = std::filesystem::path(row.tool).filename().string();
    const std::string label = tool + " " + row.args;
    ToolRun r = run_command(argv, row.limits, {}, here.path());
    EXPECT_EQ(r.status, row.status) << label << "\n" << r.output();
    const std::string& where = row.status == 2 ? r.err : row.status == 0 ? r.out : r.output();
    EXPECT_NE(where.find(row.says), std::string::npos) << label << "\n" << r.output();
    for (const std::string& more : row.also) EXPECT_NE(where.find(more), std::string::npos) << label << "\n" << r.output();
    if (!r.err.empty()) {
      EXPECT_EQ(r.err.rfind(tool + ": ", 0), 0u) << label << ": standard error does not start with the tool's name\n"
                                                  << r.err;
    }
    if (row.status == 2) {
      EXPECT_NE(r.err.find("\nusage: " + tool + " "), std::string::npos) << label << ": no usage\n" << r.err;
    }
    if (row.status == 2 || row.status == 3) {
      EXPECT_EQ(r.out, "") << label << ": refused, yet it ran\n" << r.output();
    }
    if (row.status == 0 || row.status == 2) {
      EXPECT_EQ(r.output().find("FAILED"), std::string::npos) << label;
    }
    EXPECT_EQ(snapshot(here.path()), before) << label << ": the current folder changed";
  }
}

// A failure while running, where a tool once threw and ended without a word
// of its own: no temporary folder can be made, or a relative --bin cannot be
// made absolute because the current folder is gone. Said, with exit status 1.
TEST(ToolOptions, FailuresWhileRunningAreSaidNotThrown) {
  const StandIns bin;
  const TempDir dir("tool-options-gone-");
  const std::string no_tmp = "TMPDIR=" + dir.path() + "/missing";
  struct Row {
    const char* tool;
    std::string args;  // BIN stands for the stand-ins' folder
    bool gone;         // run in a current folder that has been removed, else with no_tmp
    std::string says;  // how standard error starts, after the tool's name
  } rows[] = {
      {PACKAGE_CHECK_PROGRAM, "--fast --task sum --bin BIN", false, "cannot make a temporary folder "},
      {BENCHMARK_PROGRAM, "--task sum --runs 1 --bin BIN", false, "cannot make a temporary folder "},
      {CAP_FLOOR_PROGRAM, "--program paths_lifting --from 32 --to 32 --bin BIN", false, "cannot make a temporary folder "},
      {PACKAGE_CHECK_PROGRAM, "--bin bin", true, "cannot tell where --bin 'bin' is: "},
      {STACK_NEED_PROGRAM, "--bin bin", true, "cannot tell where --bin 'bin' is: "},
      {BENCHMARK_PROGRAM, "--bin bin", true, "cannot tell where --bin 'bin' is: "},
      {CAP_FLOOR_PROGRAM, "--bin bin", true, "cannot tell where --bin 'bin' is: "},
  };
  for (const Row& row : rows) {
    const std::string name = std::filesystem::path(row.tool).filename().string();
    const std::string label = name + " " + row.args + (row.gone ? " (current folder gone)" : " (" + no_tmp + ")");
    std::vector<std::string> argv = {"/bin/sh", "-c",
                                     row.gone ? "mkdir gone && cd gone && rmdir ../gone && exec \"$@\"" : "exec \"$@\"",
                                     "sh", row.tool};
    std::istringstream in(row.args);
    for (std::string a; in >> a;) argv.push_back(a == "BIN" ? bin.dir() : a);
    ToolRun r = run_command(argv, {}, row.gone ? std::vector<std::string>{} : std::vector<std::string>{no_tmp},
                            dir.path());
    EXPECT_EQ(r.status, 1) << label << "\n" << r.output();
    EXPECT_NE(r.err.find(name + ": " + row.says), std::string::npos) << label << "\n" << r.output();
    EXPECT_EQ(r.err.find("terminate"), std::string::npos) << label << "\n" << r.err;
  }
}

// Written into a folder that holds another set, the task folders hold the
// new set alone: a later check would otherwise judge the mix.
TEST(ToolOptions, MakeTestsLeavesExactlyTheSetItWrote) {
  const TempDir dir("make-tests-");
  std::filesystem::create_directories(dir.path() + "/paths");
  std::filesystem::create_directories(dir.path() + "/sum");
  for (const char* file : {"/paths/99_left_over.in", "/sum/99_left_over.in", "/sum/notes.txt"})
    std::ofstream(dir.path() + file) << "1\n5\n";
  ToolRun r = run_command({MAKE_TESTS_PROGRAM, dir.path(), "--fast"});
  ASSERT_EQ(r.status, 0) << r.output();
  // A removed file may be a user's own test: each is named, the rest are not.
  for (const char* file : {"/paths/99_left_over.in", "/sum/99_left_over.in"})
    EXPECT_NE(r.out.find("removed " + dir.path() + file + ", which is not one of the package's tests\n"),
              std::string::npos)
        << r.out;
  EXPECT_EQ(r.out.find("notes.txt"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("01_example"), std::string::npos) << r.out;
  std::set<std::string> want, got;
  for (const TestCase& t : generate_tests(true)) want.insert(t.task + "/" + t.name);
  std::string error;
  for (const TestCase& t : read_tests(dir.path(), error)) got.insert(t.task + "/" + t.name);
  EXPECT_EQ(error, "");
  EXPECT_EQ(got, want);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/sum/notes.txt"));
}

}  // namespace
