// The stack layer: main must carry 200000 levels of recursion under the
// limits a judge may set, and must not change what a program does otherwise.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/elapsed_clock.h"

namespace {

struct Outcome {
  std::string out;
  int status;
};

const rlim_t MIB = 1u << 20;
const rlim_t NONE = RLIM_INFINITY;

struct Limits {
  rlim_t soft = 8 * MIB;  // stack
  rlim_t hard = 8 * MIB;
  rlim_t address_space = NONE;
  rlim_t data = NONE;
};

// Runs a fixture directly under the given limits; stdout and stderr come back
// together. refuse_from_mib > 0: every mapping of that many MiB or more is
// refused, as on a machine with strict overcommit.
Outcome run_fixture(const char* program, const Limits& limits, const std::string& depth, const char* mode = nullptr,
                    int refuse_from_mib = 0) {
#ifdef REFUSE_LARGE_MAPS_NAME
  // The loader splits LD_PRELOAD at spaces with no escape, so the shim goes
  // there by its bare name, found through the library path, which splits at
  // colons only. The folder comes first; whatever path was set still follows.
  std::string library_path = REFUSE_LARGE_MAPS_DIR;
  if (const char* set = std::getenv("LD_LIBRARY_PATH"); set && *set) library_path += std::string(":") + set;
#endif
  int fds[2];
  if (pipe(fds) != 0) return {"", -1};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    rlimit stack{limits.soft, limits.hard}, as{limits.address_space, limits.address_space},
        data{limits.data, limits.data};
    if (setrlimit(RLIMIT_STACK, &stack) != 0 || setrlimit(RLIMIT_AS, &as) != 0 || setrlimit(RLIMIT_DATA, &data) != 0)
      _exit(126);
#ifdef REFUSE_LARGE_MAPS_NAME
    if (refuse_from_mib > 0 && (setenv("LD_PRELOAD", REFUSE_LARGE_MAPS_NAME, 1) != 0 ||
                                setenv("LD_LIBRARY_PATH", library_path.c_str(), 1) != 0 ||
                                setenv("REFUSE_MAPS_FROM_MIB", std::to_string(refuse_from_mib).c_str(), 1) != 0))
      _exit(126);
#else
    if (refuse_from_mib > 0) _exit(126);
#endif
    execl(program, program, depth.c_str(), mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  Outcome result{"", -1};
  char buf[4096];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(got));
  close(fds[0]);
  waitpid(pid, &result.status, 0);
  return result;
}

Outcome run_deep(rlim_t soft, rlim_t hard, const std::string& depth, const char* mode = nullptr) {
  Limits limits;
  limits.soft = soft;
  limits.hard = hard;
  return run_fixture(DEEP_RECURSION_PROGRAM, limits, depth, mode);
}

TEST(StackReserve, DeepRecursionUnderSoftLimitOnly) {
  Outcome o = run_deep(8 * MIB, RLIM_INFINITY, "200000");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "200000\n");
}

TEST(StackReserve, DeepRecursionUnderHardLimitToo) {
  Outcome o = run_deep(8 * MIB, 8 * MIB, "200000");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "200000\n");
}

TEST(StackReserve, DeepRecursionUnderTinyLimit) {
  // The reserve does not depend on the limit at all.
  Outcome o = run_deep(256 * 1024, 256 * 1024, "200000");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "200000\n");
}

TEST(StackReserve, AssertionFromTheDeepEndIsReportedAndAborts) {
  Outcome o = run_deep(8 * MIB, 8 * MIB, "100000", "abort");
  ASSERT_TRUE(WIFSIGNALED(o.status) || (WIFEXITED(o.status) && WEXITSTATUS(o.status) != 0));
  EXPECT_NE(o.out.find("100000\n"), std::string::npos);
  EXPECT_NE(o.out.find("reached < 0 && \"deep end\""), std::string::npos);
  EXPECT_NE(o.out.find(": tests/fixtures/deep_recursion.cpp:"), std::string::npos) << o.out;
}

TEST(StackReserve, ExceptionLeavingMainTerminatesAsUsual) {
  // Unhandled, it must reach std::terminate and abort with the runtime's
  // report, not crash in the unwinder. An unwinder that walks past the stack
  // switch reads whatever lies above the reserve, which depends on the address
  // layout of the run, so the check is repeated over several runs.
  for (int run = 0; run < 30; ++run) {
    Outcome o = run_deep(8 * MIB, 8 * MIB, "1000", "throw");
    ASSERT_TRUE(WIFSIGNALED(o.status)) << "run " << run;
    ASSERT_EQ(WTERMSIG(o.status), SIGABRT) << "run " << run;
    ASSERT_NE(o.out.find("terminate called"), std::string::npos) << o.out;
    ASSERT_NE(o.out.find("deep end"), std::string::npos) << o.out;
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// Under a memory cap the layer takes only what the program declares (the deep
// fixture 64 MiB, the shallow one nothing), and nothing at all where the
// stack limit already allows it. The fixture reports where main ran (with
// the reserve's size) and the soft stack limit it saw. (Not under the
// sanitizers, whose shadow memory does not fit a cap.)
struct CapCase {
  const char* what;
  const char* program;
  Limits limits;
  const char* depth;
  const char* expected;  // levels reached, stack, soft limit in MiB
  int refuse_from_mib;   // mappings this large are refused (0: none)
};

TEST(StackReserve, UnderAMemoryCapTakesOnlyWhatTheProgramNeeds) {
  const CapCase cases[] = {
      {"no cap: the full reserve", DEEP_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, NONE, NONE}, "200000",
       "200000 reserve:256 8", 0},
      {"no cap, no need: the full reserve all the same", SHALLOW_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, NONE, NONE},
       "200000", "200000 reserve:256 8", 0},
      {"address-space cap, hard 8 MiB stack: a reserve of the need", DEEP_RECURSION_PROGRAM,
       {8 * MIB, 8 * MIB, 256 * MIB, NONE}, "200000", "200000 reserve:64 8", 0},
      {"data cap counts the reserve too", DEEP_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, NONE, 256 * MIB}, "200000",
       "200000 reserve:64 8", 0},
      {"cap, soft limit short but hard unlimited: the soft limit is raised", DEEP_RECURSION_PROGRAM,
       {8 * MIB, NONE, 256 * MIB, NONE}, "200000", "200000 original 64", 0},
      {"cap, soft short, hard just enough", DEEP_RECURSION_PROGRAM, {8 * MIB, 64 * MIB, 256 * MIB, NONE}, "200000",
       "200000 original 64", 0},
      {"cap, stack limit already large", DEEP_RECURSION_PROGRAM, {128 * MIB, 128 * MIB, 256 * MIB, NONE}, "200000",
       "200000 original 128", 0},
      {"cap, unlimited stack", DEEP_RECURSION_PROGRAM, {NONE, NONE, 256 * MIB, NONE}, "200000",
       "200000 original unlimited", 0},
      {"cap, no need: the original stack", SHALLOW_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, 256 * MIB, NONE}, "1000",
       "1000 original 8", 0},
      {"cap too small for the need: the original stack", DEEP_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, 48 * MIB, NONE},
       "1000", "1000 original 8", 0},
      // No cap, but the machine will not map 256 MiB (strict overcommit):
      // the need's reserve, then the raised soft limit, then the stack given.
      {"no cap, full reserve refused: a reserve of the need", DEEP_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, NONE, NONE},
       "200000", "200000 reserve:64 8", 256},
      {"no cap, both reserves refused: the soft limit is raised", DEEP_RECURSION_PROGRAM,
       {8 * MIB, NONE, NONE, NONE}, "200000", "200000 original 64", 64},
      {"no cap, both reserves refused, hard 8 MiB stack: the original stack", DEEP_RECURSION_PROGRAM,
       {8 * MIB, 8 * MIB, NONE, NONE}, "1000", "1000 original 8", 64},
      {"no cap, full reserve refused, no need: the original stack", SHALLOW_RECURSION_PROGRAM,
       {8 * MIB, 8 * MIB, NONE, NONE}, "1000", "1000 original 8", 256},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o = run_fixture(c.program, c.limits, c.depth, "where", c.refuse_from_mib);
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, std::string(c.expected) + "\n");
  }
}

// What the layer takes under a cap does not grow with the cap, so a run that
// fits under one cap fits under every larger one: from the first cap that
// holds the reserve on, 100000 levels (about 25 MiB, beyond the 8 MiB hard
// stack limit) always pass.
TEST(StackReserve, PassingUnderACapImpliesPassingUnderEveryLargerOne) {
  rlim_t first_pass = 0;
  for (rlim_t cap = 32; cap <= 1024; cap += 8) {
    Outcome o = run_fixture(DEEP_RECURSION_PROGRAM, {8 * MIB, 8 * MIB, cap * MIB, NONE}, "100000");
    bool passed = o.status == 0 && o.out == "100000\n";
    if (passed && first_pass == 0) first_pass = cap;
    if (first_pass != 0) {
      ASSERT_TRUE(passed) << "failed under " << cap << " MiB after passing under " << first_pass;
    }
  }
  // The reserve is the declared 64 MiB, not the 256 MiB of an uncapped run.
  EXPECT_GT(first_pass, 64u);
  EXPECT_LE(first_pass, 128u);
}

// The same through a real program: the direct conveyor simulation cannot
// allocate 10^10 cells under a 2 GiB cap, and its std::bad_alloc leaves main.
// (Not under the sanitizers, whose shadow memory does not fit such a cap.)
TEST(StackReserve, OutOfMemoryInMainAbortsWithTheRuntimeReport) {
  RunOptions options;
  options.address_space = 2ull << 30;
  RunResult r = run_program("conveyor_naive", "conveyor", "100000 100000 1\n1 1 1\n", options);
  ASSERT_FALSE(r.exited);
  EXPECT_EQ(r.signal, SIGABRT);
  EXPECT_NE(r.error.find("std::bad_alloc"), std::string::npos) << r.error;
}
#endif

TEST(ElapsedClock, IsMonotonicMilliseconds) {
  int a = elapsed_ms();
  usleep(30000);
  int b = elapsed_ms();
  EXPECT_GE(b - a, 29);
  EXPECT_LT(b - a, 1000);
}

}  // namespace
