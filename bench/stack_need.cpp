// Stack need: how deep each program's stack really goes on the package's
// tests, against the need its build declares.
//
// Every program runs without a memory cap, so the layer puts main on its
// 256 MiB reserve. The reserve is committed only where it is touched, so its
// resident size when the program ends is the deepest main's stack went; the
// original stack's size (VmStk, which only grows) adds what static
// initialisation and the start-up used below main. Both are read at the
// moment the program exits, stopped there by ptrace; a run still going at the
// time cap is read just before it is killed (a lower bound, marked ">=").
//
// A declared need must hold at least twice the deepest use (the margin covers
// other compilers and architectures, whose frames differ); a program that
// declares none runs on the stack the judge gives it, so its use must stay
// within an eighth of the usual 8 MiB.
//
//   stack_need [--task NAME]... [--cap S] [--jobs N] [--bin DIR]
// Exits 1 when a declared need is short of its margin.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "judge.h"
#include "test_set.h"

namespace {

const long RESERVE_KIB = 256 * 1024;  // the layer's reserve without a cap
const long SHALLOW_LIMIT_KIB = 1024;  // what a program without a declared need may use

struct Options {
  std::vector<std::string> tasks;
  double cap = 5.0;
  int jobs = 0;
  std::string bin_dir = PROGRAM_DIR;
};

// The needs the build declares, "name=MiB" separated by commas.
std::map<std::string, long> declared_needs() {
  std::map<std::string, long> needs;
  std::stringstream in(STACK_NEEDS);
  for (std::string item; std::getline(in, item, ',');) {
    auto eq = item.find('=');
    if (eq != std::string::npos) needs[item.substr(0, eq)] = std::atol(item.c_str() + eq + 1);
  }
  return needs;
}

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident KiB of the reserve, and VmStk, of a live (stopped) process.
long stack_use_kib(pid_t pid) {
  long reserve = 0, original = 0;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/smaps");
  bool in_reserve = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long long from = 0, to = 0;
    char perms[8] = {0};
    if (std::sscanf(line.c_str(), "%llx-%llx %7s", &from, &to, perms) == 3 && line.find(' ') < line.find(':')) {
      in_reserve = (to - from) == static_cast<unsigned long long>(RESERVE_KIB) * 1024 && std::string(perms) == "rw-p";
      continue;
    }
    long kib = 0;
    if (in_reserve && std::sscanf(line.c_str(), "Rss: %ld kB", &kib) == 1) reserve = std::max(reserve, kib);
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) std::sscanf(line.c_str(), "VmStk: %ld kB", &original);
  return reserve + original;
}

struct Use {
  long kib = 0;
  bool lower_bound = false;  // still running at the cap
  bool ended_well = false;   // exit status 0
};

// Runs the program on one test, traced only to be stopped at its exit.
Use measure(const std::string& path, const std::string& task, const std::string& input, double cap) {
  Use use;
  const std::string dir = make_temp_dir("stack-need-");
  {
    std::ofstream in(dir + "/" + task + ".in", std::ios::binary);
    in << input;
  }
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::freopen("/dev/null", "r", stdin);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const double started = now();
  int status = 0;
  bool options_set = false;
  for (;;) {
    pid_t got = waitpid(pid, &status, WNOHANG);
    if (got < 0 && errno != EINTR) break;
    if (got == 0) {
      if (now() - started > cap && !use.lower_bound) {
        use.lower_bound = true;
        kill(pid, SIGSTOP);  // read it still, then kill it
        continue;
      }
      timespec pause{0, 200000};
      nanosleep(&pause, nullptr);
      continue;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      use.ended_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      break;
    }
    if (!WIFSTOPPED(status)) continue;
    int sig = WSTOPSIG(status);
    if (!options_set) {  // the stop at exec
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
      options_set = true;
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
      continue;
    }
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      use.kib = std::max(use.kib, stack_use_kib(pid));
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
      continue;
    }
    if (sig == SIGSTOP && use.lower_bound) {
      use.kib = std::max(use.kib, stack_use_kib(pid));
      kill(pid, SIGKILL);
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
      continue;
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(sig)));  // pass it on
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return use;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--task") o.tasks.push_back(v);
    else if (a == "--cap") o.cap = std::atof(v);
    else if (a == "--jobs") o.jobs = std::atoi(v);
    else if (a == "--bin") o.bin_dir = v;
    else return false;
  }
  if (o.jobs <= 0) o.jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) / 2);
  o.bin_dir = std::filesystem::absolute(o.bin_dir).string();
  return o.cap > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::fprintf(stderr, "usage: stack_need [--task NAME]... [--cap S] [--jobs N] [--bin DIR]\n");
    return 2;
  }
  const std::map<std::string, long> needs = declared_needs();
  std::vector<TestCase> tests = generate_tests(false);
  const std::vector<Program>& programs = catalogue();

  // Every program on every test of its task that it is meant to run
  // (a group solution only inside its limits).
  struct Job {
    std::size_t program, test;
    Use use;
  };
  std::vector<Job> jobs;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Program& prog = programs[p];
    if (!opt.tasks.empty() && std::find(opt.tasks.begin(), opt.tasks.end(), prog.task) == opt.tasks.end()) continue;
    for (std::size_t t = 0; t < tests.size(); ++t) {
      if (tests[t].task != prog.task) continue;
      if (prog.role == Role::Group && !prog.inside(input_counts(prog.task, tests[t].input))) continue;
      jobs.push_back({p, t, {}});
    }
  }
  std::printf("stack need: %zu runs, no memory cap, time cap %.1f s, %d parallel runs\n", jobs.size(), opt.cap,
              opt.jobs);
  std::fflush(stdout);
  run_parallel(static_cast<int>(jobs.size()), opt.jobs, [&](int i) {
    Job& j = jobs[static_cast<std::size_t>(i)];
    const Program& prog = programs[j.program];
    j.use = measure(opt.bin_dir + "/" + prog.name, prog.task, tests[j.test].input, opt.cap);
  });

  std::printf("\n  %-30s %9s  %-12s %-28s %s\n", "program", "declared", "deepest use", "on test", "margin");
  int short_of = 0;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Job* worst = nullptr;
    for (const Job& j : jobs)
      if (j.program == p && (!worst || j.use.kib > worst->use.kib)) worst = &j;
    if (!worst) continue;
    const Program& prog = programs[p];
    auto it = needs.find(prog.name);
    long need_mib = it == needs.end() ? 0 : it->second;
    char use[32], declared[32], margin[64];
    std::snprintf(use, sizeof use, "%s%.2f MiB", worst->use.lower_bound ? ">=" : "", worst->use.kib / 1024.0);
    std::snprintf(declared, sizeof declared, need_mib ? "%ld MiB" : "none", need_mib);
    bool holds;
    if (need_mib) {
      holds = need_mib * 1024 >= 2 * worst->use.kib;
      std::snprintf(margin, sizeof margin, "%.1fx%s", need_mib * 1024.0 / std::max(1L, worst->use.kib),
                    holds ? "" : "  SHORT (needs 2x)");
    } else {
      holds = worst->use.kib <= SHALLOW_LIMIT_KIB;
      std::snprintf(margin, sizeof margin, "%s", holds ? "within 1 MiB" : "OVER 1 MiB: declare a need");
    }
    if (!holds) ++short_of;
    std::printf("  %-30s %9s  %-12s %-28s %s\n", prog.name.c_str(), declared, use, tests[worst->test].name.c_str(),
                margin);
  }
  std::printf("\n%s\n", short_of ? "some declared needs are short of their margin" : "every declared need holds");
  return short_of ? 1 : 0;
}
