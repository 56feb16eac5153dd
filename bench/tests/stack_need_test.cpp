// The stack need tool run whole: under memory caps it must lift or refuse,
// where tracing is refused it must fail, and it must find a reserve by its
// guards whatever its size, and fail a declared need that shows none.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "tool_run.h"

namespace {

// The deepest use in MiB the table shows for a program, or -1 when its row
// shows no figure ("no reserve", "no reading").
double deepest_use_mib(const std::string& output, const std::string& program, bool* lower_bound = nullptr) {
  const std::size_t at = output.find("\n  " + program + " ");
  if (at == std::string::npos) return -1;
  std::istringstream row(output.substr(at + 1, output.find('\n', at + 1) - at - 1));
  std::string name, declared, use, unit;
  row >> name >> declared;
  if (declared != "none") row >> declared;  // "<n> MiB"
  row >> use >> unit;
  if (unit != "MiB") return -1;
  const bool at_least = use.compare(0, 2, ">=") == 0;
  if (lower_bound) *lower_bound = at_least;
  if (at_least) use.erase(0, 2);
  char* end = nullptr;
  const double mib = std::strtod(use.c_str(), &end);
  return end != use.c_str() && *end == '\0' ? mib : -1;
}

// A hard cap the sanitizers' runtime still starts under (their shadow memory
// takes some 16 TiB of address space), or a judge's usual one.
#if defined(__SANITIZE_ADDRESS__)
const rlim_t HARD_CAP = rlim_t(64) << 40;
#else
const rlim_t HARD_CAP = rlim_t(4) << 30;
#endif

TEST(StackNeed, RefusesAMemoryCapItCannotLiftBeforeRunningAnything) {
  const std::string cap_mib = std::to_string(HARD_CAP >> 20) + " MiB";
  const std::string twice_mib = std::to_string((2 * HARD_CAP) >> 20) + " MiB";
  struct Case {
    std::vector<Limit> limits;
    std::string named;  // what the message must say
  } cases[] = {
      {{{RLIMIT_AS, HARD_CAP, HARD_CAP}}, "RLIMIT_AS has a hard limit of " + cap_mib},
      {{{RLIMIT_DATA, HARD_CAP, HARD_CAP}}, "RLIMIT_DATA has a hard limit of " + cap_mib},
      // The hard limit is what forbids it, not the soft one below it.
      {{{RLIMIT_AS, HARD_CAP, 2 * HARD_CAP}}, "RLIMIT_AS has a hard limit of " + twice_mib},
      // A soft cap on one that could be lifted does not hide the other.
      {{{RLIMIT_AS, HARD_CAP, RLIM_INFINITY}, {RLIMIT_DATA, HARD_CAP, HARD_CAP}},
       "RLIMIT_DATA has a hard limit of " + cap_mib},
  };
  for (const Case& c : cases) {
    ToolRun r = run_command({STACK_NEED_PROGRAM, "--program", "paths_qx_nlogn"}, c.limits);
    EXPECT_EQ(r.status, 3) << r.output();  // not 1, a measurement that failed
    EXPECT_NE(r.output().find(c.named + "; stack_need measures programs without a memory cap and cannot lift it"),
              std::string::npos)
        << r.output();
    EXPECT_EQ(r.output().find("stack need:"), std::string::npos) << "it ran something\n" << r.output();
  }
}

// The sanitizers' leak check at exit stops the process's threads by ptrace,
// which neither a process refused tracing nor one that stack_need traces
// can have: it would fail, and end the process with status 1 (the tool
// before its table is written, a measured program as a run that failed).
// Empty outside the sanitizer build.
std::vector<std::string> without_leak_check() {
#if defined(__SANITIZE_ADDRESS__)
  const char* options = std::getenv("ASAN_OPTIONS");
  return {std::string("ASAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") + "detect_leaks=0"};
#else
  return {};
#endif
}

TEST(StackNeed, FailsWhenTracingIsRefused) {
  ToolRun r = run_command({NO_PTRACE_PROGRAM, STACK_NEED_PROGRAM, "--program", "paths_qx_nlogn"}, {},
                          without_leak_check());
  if (r.status == 125) GTEST_SKIP() << "no seccomp filter on this machine: " << r.output();
  EXPECT_EQ(r.status, 1) << r.output();
  EXPECT_NE(r.output().find("no reading: ptrace(PTRACE_TRACEME) in the child: Operation not permitted"),
            std::string::npos)
      << r.output();
  EXPECT_NE(r.output().find("runs that gave no reading"), std::string::npos) << r.output();
  EXPECT_EQ(r.output().find("holds"), std::string::npos) << r.output();
}

// A program folder for --bin in which the package's programs are the stand-in.
class StandInBin {
 public:
  explicit StandInBin(const std::vector<std::string>& names) : dir_("stack-need-bin-") {
    for (const std::string& name : names) std::filesystem::create_symlink(FAKE_RESERVE_PROGRAM, dir() + "/" + name);
  }
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

TEST(StackNeed, FindsAReserveByItsGuardsWhateverItsSize) {
  // paths_qx_nlogn declares a need of some MiB; paths_zw_group1 declares none.
  StandInBin bin({"paths_qx_nlogn", "paths_zw_group1"});
  struct Case {
    const char* program;
    std::vector<std::string> env;
    int status;
    double use_mib;      // about what the row shows (plus the start-up's stack), or -1 for no figure
    const char* shows;   // text the row must carry
  } cases[] = {
      // A reserve of the need's size, not the full 256 MiB.
      {"paths_qx_nlogn", {"FAKE_RESERVE_MIB=20", "FAKE_TOUCH_MIB=2"}, 0, 2.0, "every declared need holds"},
      {"paths_qx_nlogn", {"FAKE_RESERVE_MIB=256", "FAKE_TOUCH_MIB=2"}, 0, 2.0, "every declared need holds"},
      // A declared need and no reserve: its need was met some other way.
      {"paths_qx_nlogn", {}, 1, -1, "no reserve"},
      // A mapping without the layer's guards is no reserve.
      {"paths_qx_nlogn", {"FAKE_RESERVE_MIB=20", "FAKE_TOUCH_MIB=2", "FAKE_GUARD_BYTES=4096"}, 1, -1, "no reserve"},
      {"paths_qx_nlogn", {"FAKE_RESERVE_MIB=20", "FAKE_TOUCH_MIB=2", "FAKE_GUARD_BYTES=0"}, 1, -1, "no reserve"},
      // Without a need, main may run on the original stack.
      {"paths_zw_group1", {}, 0, 0.0, "within 1 MiB"},
  };
  for (const Case& c : cases) {
    std::string label = c.program;
    for (const std::string& e : c.env) label += " " + e;
    std::vector<std::string> env = c.env;
    for (const std::string& e : without_leak_check()) env.push_back(e);
    ToolRun r = run_command({STACK_NEED_PROGRAM, "--program", c.program, "--bin", bin.dir()}, {}, env);
    EXPECT_EQ(r.status, c.status) << label << "\n" << r.output();
    EXPECT_NE(r.output().find(c.shows), std::string::npos) << label << "\n" << r.output();
    const double use = deepest_use_mib(r.output(), c.program);
    if (c.use_mib < 0) {
      EXPECT_EQ(use, -1) << label << "\n" << r.output();
      EXPECT_EQ(r.output().find("holds"), std::string::npos) << label << "\n" << r.output();
    } else {
      EXPECT_GE(use, c.use_mib) << label << "\n" << r.output();
      EXPECT_LE(use, c.use_mib + 0.5) << label << "\n" << r.output();
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizers' frames are far bigger: the depths would mean nothing

TEST(StackNeed, LiftsASoftCapAndMeasuresTheRealDepth) {
  // Left under its cap the program would meet its need by raising the soft
  // stack limit (the hard one is unlimited here), show no reserve and fail.
  const rlim_t cap = rlim_t(4) << 30;
  const Limit stack{RLIMIT_STACK, 8u << 20, RLIM_INFINITY};
  const std::vector<Limit> soft_caps[] = {
      {{RLIMIT_AS, cap, RLIM_INFINITY}, stack},
      {{RLIMIT_DATA, cap, RLIM_INFINITY}, stack},
  };
  for (const std::vector<Limit>& limits : soft_caps) {
    ToolRun r = run_command({STACK_NEED_PROGRAM, "--program", "paths_qx_nlogn"}, limits);
    const char* which = limits[0].resource == RLIMIT_AS ? "RLIMIT_AS" : "RLIMIT_DATA";
    EXPECT_EQ(r.status, 0) << which << "\n" << r.output();
    EXPECT_NE(r.output().find("every declared need holds"), std::string::npos) << which << "\n" << r.output();
    // About 9 MiB on the 200000-vertex chains with g++ -O2 on x86-64: well
    // above the 0.13 MiB of a program that never left the start-up stack.
    bool lower_bound = true;
    const double use = deepest_use_mib(r.output(), "paths_qx_nlogn", &lower_bound);
    EXPECT_GT(use, 4.0) << which << "\n" << r.output();
    EXPECT_FALSE(lower_bound) << which << "\n" << r.output();
  }
}

#endif

}  // namespace
