// The stack layer: main must carry 200000 levels of recursion under the
// limits a judge may set, and must not change what a program does otherwise.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/elapsed_clock.h"

namespace {

struct Outcome {
  std::string out;
  int status;
};

// Runs the fixture directly under the given stack limits; stdout and stderr
// come back together.
Outcome run_deep(rlim_t soft, rlim_t hard, const std::string& depth, const char* mode = nullptr) {
  int fds[2];
  if (pipe(fds) != 0) return {"", -1};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    rlimit lim{soft, hard};
    if (setrlimit(RLIMIT_STACK, &lim) != 0) _exit(126);
    execl(DEEP_RECURSION_PROGRAM, DEEP_RECURSION_PROGRAM, depth.c_str(), mode, static_cast<char*>(nullptr));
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

const rlim_t MIB = 1u << 20;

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
  EXPECT_NE(o.out.find("deep_recursion.cpp"), std::string::npos);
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
