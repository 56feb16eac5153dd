// Stack need: how deep each program's stack really goes on the package's
// tests, against the need its build declares.
//
// Every program runs without a memory cap: the tool lifts the soft limits of
// RLIMIT_AS and RLIMIT_DATA for itself and so for every run, and refuses to
// start where a hard limit forbids that, since a capped program takes only
// its declared need and the reading would measure the declaration. Without a
// cap the layer puts main on a reserve of 256 MiB, or of the program's own
// need where 256 MiB cannot be mapped; either way the reserve is an anonymous
// rw-p mapping with a 64 KiB inaccessible guard directly below and above it,
// which is how it is found, whatever its size. It is committed only where it
// is touched, so its resident size when the program ends is the deepest
// main's stack went; the original stack's size (VmStk, which only grows) adds
// what static initialisation and the start-up used below main. Both are read
// at the moment the program exits, stopped there by ptrace; a run still going
// at the time cap is read just before it is killed (a lower bound, marked
// ">=").
//
// A declared need must hold at least twice the deepest use (the margin covers
// other compilers and architectures, whose frames differ); a program that
// declares none runs on the stack the judge gives it, so its use must stay
// within an eighth of the usual 8 MiB. A program that declares a need must
// show a reserve on every run: without one the layer did not run it the way
// it is measured here. A run that gives no valid reading (tracing refused,
// /proc unreadable, ..., or a run that failed: a non-zero exit status or a
// signal, other than being stopped at the time cap) fails the whole
// measurement; the table says what was seen.
//
//   stack_need [--task NAME]... [--program NAME]... [--cap S] [--jobs N] [--bin DIR]
// Exit status: 0 every declared need holds; 1 a need is short of its margin,
// a program that declares a need showed no reserve, a run gave no valid
// reading, or a relative --bin cannot be made absolute; 2 usage, or a
// selection that leaves nothing to run; 3 the memory cap cannot be lifted (a
// finite hard limit of RLIMIT_AS or RLIMIT_DATA), checked before anything
// runs. Stopped by SIGINT, SIGTERM or SIGHUP, it ends its runs, removes
// their folders and ends by that signal; a run cut short so is not judged.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "judge.h"
#include "options.h"
#include "stop_signal.h"
#include "test_set.h"

namespace {

const unsigned long long GUARD_BYTES = 65536;  // the layer's inaccessible band at either end of a reserve
const long SHALLOW_LIMIT_KIB = 1024;           // what a program without a declared need may use

struct Options {
  std::vector<std::string> tasks;
  std::vector<std::string> programs;
  double cap = 5.0;
  int jobs = 0;
  std::string bin_dir = PROGRAM_DIR;
};

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string failed(const std::string& what, int err) { return what + ": " + std::strerror(err); }

std::string size_text(rlim_t bytes) {
  char text[64];
  if (bytes % (1u << 20) == 0)
    std::snprintf(text, sizeof text, "%llu MiB", static_cast<unsigned long long>(bytes >> 20));
  else
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  return text;
}

// Raises the soft limits of the address space and the data segment to
// infinity, for this process and so for every run it starts. Empty when
// done, else why it cannot be; then nothing has been changed.
std::string lift_memory_caps() {
  struct Cap {
    int resource;
    const char* name;
    rlimit lim;
  } caps[] = {{RLIMIT_AS, "RLIMIT_AS", {}}, {RLIMIT_DATA, "RLIMIT_DATA", {}}};
  for (Cap& c : caps) {
    if (getrlimit(c.resource, &c.lim) != 0) return failed(std::string("getrlimit(") + c.name + ")", errno);
    if (c.lim.rlim_max != RLIM_INFINITY)
      return std::string(c.name) + " has a hard limit of " + size_text(c.lim.rlim_max) +
             "; stack_need measures programs without a memory cap and cannot lift it";
  }
  for (Cap& c : caps) {
    if (c.lim.rlim_cur == RLIM_INFINITY) continue;
    c.lim.rlim_cur = RLIM_INFINITY;
    if (setrlimit(c.resource, &c.lim) != 0) return failed(std::string("setrlimit(") + c.name + ")", errno);
  }
  return "";
}

struct Mapping {
  unsigned long long from = 0, to = 0;
  std::string perms;
  bool anonymous = false;  // no file, no name
  long rss_kib = 0;
};

// The mappings of a live process, from its smaps. Empty when read, else what went wrong.
std::string read_mappings(pid_t pid, std::vector<Mapping>& maps) {
  const std::string path = "/proc/" + std::to_string(pid) + "/smaps";
  std::ifstream in(path);
  if (!in) return failed("cannot open " + path, errno);
  for (std::string line; std::getline(in, line);) {
    // A mapping's first line: from-to perms offset major:minor inode [name].
    Mapping m;
    char perms[8] = {0};
    unsigned long long offset = 0, inode = 0;
    unsigned major = 0, minor = 0;
    int end = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx %7s %llx %x:%x %llu%n", &m.from, &m.to, perms, &offset, &major, &minor,
                    &inode, &end) == 7) {
      m.perms = perms;
      m.anonymous = inode == 0 && line.find_first_not_of(" \t", static_cast<std::size_t>(end)) == std::string::npos;
      maps.push_back(m);
      continue;
    }
    long kib = 0;
    if (!maps.empty() && std::sscanf(line.c_str(), "Rss: %ld kB", &kib) == 1) maps.back().rss_kib = kib;
  }
  if (in.bad()) return "error reading " + path;
  if (maps.empty()) return "no mappings in " + path;
  return "";
}

bool is_guard(const Mapping& m) { return m.anonymous && m.perms == "---p" && m.to - m.from == GUARD_BYTES; }

struct Use {
  long kib = 0;
  bool lower_bound = false;  // read at the time cap, not at the exit
  bool reserve = false;      // main ran on a reserve of the layer
  std::string failure;       // why the run gave no reading; empty when it gave one
};

// Reads a stopped process's stack use into `use`: the resident part of its
// reserve, if it has one, and VmStk. Empty when read, else what went wrong.
std::string read_stack_use(pid_t pid, Use& use) {
  std::vector<Mapping> maps;
  std::string error = read_mappings(pid, maps);
  if (!error.empty()) return error;
  long reserve = 0;
  use.reserve = false;
  for (std::size_t i = 1; i + 1 < maps.size(); ++i) {
    const Mapping& m = maps[i];
    if (m.anonymous && m.perms == "rw-p" && is_guard(maps[i - 1]) && maps[i - 1].to == m.from &&
        is_guard(maps[i + 1]) && maps[i + 1].from == m.to) {
      use.reserve = true;
      reserve = std::max(reserve, m.rss_kib);
    }
  }
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  std::ifstream status(path);
  if (!status) return failed("cannot open " + path, errno);
  long original = -1;
  for (std::string line; std::getline(status, line);) std::sscanf(line.c_str(), "VmStk: %ld kB", &original);
  if (original < 0) return "no VmStk in " + path;
  use.kib = reserve + original;
  return "";
}

// Ends a run that is not to go on, and collects it. Empty when done, else
// why it could not be (then it is left stopped, to die with this process).
std::string end_run(pid_t pid) {
  if (kill(pid, SIGKILL) != 0) return failed("kill(SIGKILL)", errno);
  for (;;) {
    int status = 0;
    pid_t got = waitpid(pid, &status, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed("waitpid", errno);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return "";
    // A kernel that still stops a killed tracee at its exit lets it go on here.
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  }
}

// What the child reports through its pipe when it cannot become the program:
// the step that failed (an index into CHILD_STEPS) and its errno.
struct ChildFailure {
  int step;
  int err;
};
enum ChildStep { STEP_CHDIR, STEP_NULL, STEP_REDIRECT, STEP_TRACEME, STEP_EXEC, CHILD_STEP_COUNT };
const char* const CHILD_STEPS[CHILD_STEP_COUNT] = {"chdir to the working folder", "opening /dev/null",
                                                   "redirecting the standard streams",
                                                   "ptrace(PTRACE_TRACEME) in the child", "exec"};

[[noreturn]] void child_fails(int report, ChildStep step) {
  ChildFailure f{step, errno};
  ssize_t written = write(report, &f, sizeof f);
  (void)written;  // nothing more to do if even this fails: the parent then sees the run end without an exit stop
  _exit(127);
}

// Runs the program on one test, traced only to be stopped at its exit.
Use measure(const std::string& path, const std::string& task, const std::string& input, double cap) {
  throw_if_stopped();  // no new run once the tool is stopping
  Use use;
  std::unique_ptr<TempDir> work;
  try {
    work = std::make_unique<TempDir>("stack-need-");
  } catch (const std::exception& e) {
    use.failure = std::string("no working folder: ") + e.what();
    return use;
  }
  const std::string& dir = work->path();
  {
    std::ofstream in(dir + "/" + task + ".in", std::ios::binary);
    in << input;
    if (!in) {
      use.failure = "cannot write " + dir + "/" + task + ".in";
      return use;
    }
  }
  // The child says through this pipe why it could not start the program;
  // exec closes it, so a pipe that ends empty means the program runs.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    use.failure = failed("pipe2", errno);
    return use;
  }
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    use.failure = failed("fork", errno);
    close(report[0]);
    close(report[1]);
    return use;
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here: the parent has threads.
    close(report[0]);
    // Ended with the thread that forks it, which waits for it below, even
    // before tracing ends it; a parent already gone would never end it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (chdir(dir.c_str()) != 0) child_fails(report[1], STEP_CHDIR);
    int null_fd = open("/dev/null", O_RDWR);
    if (null_fd < 0) child_fails(report[1], STEP_NULL);
    if (dup2(null_fd, 0) < 0 || dup2(null_fd, 1) < 0 || dup2(null_fd, 2) < 0) child_fails(report[1], STEP_REDIRECT);
    if (null_fd > 2) close(null_fd);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) child_fails(report[1], STEP_TRACEME);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    child_fails(report[1], STEP_EXEC);
  }
  close(report[1]);
  auto give_up = [&](const std::string& why) {
    use.failure = why;
    std::string left = end_run(pid);
    if (!left.empty()) use.failure += "; " + left;
  };
  ChildFailure f{};
  std::size_t got_bytes = 0;
  std::string report_error;
  while (got_bytes < sizeof f) {
    ssize_t n = read(report[0], reinterpret_cast<char*>(&f) + got_bytes, sizeof f - got_bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) report_error = failed("reading the child's report", errno);
    if (n <= 0) break;
    got_bytes += static_cast<std::size_t>(n);
  }
  close(report[0]);
  if (got_bytes > 0 || !report_error.empty()) {
    // The child is on its way out already, or must be.
    if (!report_error.empty())
      give_up(report_error);
    else if (got_bytes < sizeof f || f.step < 0 || f.step >= CHILD_STEP_COUNT)
      give_up("the child could not start the program and its report was cut short");
    else
      give_up(failed(CHILD_STEPS[f.step], f.err));
    return use;
  }

  // Stops, in order: the one after exec (tracing options are set there), any
  // signal on the way (passed on), the exit (read there); or, past the cap,
  // the SIGSTOP sent then (read there, then the run is killed).
  const double started = now();
  bool options_set = false, stop_sent = false, read_at_exit = false;
  for (;;) {
    int status = 0;
    pid_t got = waitpid(pid, &status, WNOHANG);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      give_up(failed("waitpid", errno));
      break;
    }
    if (got == 0) {
      if (stop_signal()) {
        // The tool is stopping: no reading, and no failure either.
        end_run(pid);
        throw_if_stopped();
      }
      if (!stop_sent && now() - started > cap) {
        if (kill(pid, SIGSTOP) != 0) {
          give_up(failed("kill(SIGSTOP) at the time cap", errno));
          break;
        }
        stop_sent = true;
        continue;
      }
      timespec pause{0, 200000};
      nanosleep(&pause, nullptr);
      continue;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      // A run that failed did not go the way a judged run goes: its depth
      // says nothing about the need.
      const std::string ended = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                                  : "ended by signal " + std::to_string(WTERMSIG(status));
      if (!read_at_exit)
        use.failure = "exit stop never seen (" + ended + ")";
      else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        use.failure = "the run failed (" + ended + ")";
      break;
    }
    if (!WIFSTOPPED(status)) continue;
    const int sig = WSTOPSIG(status);
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      std::string error = read_stack_use(pid, use);
      if (!error.empty()) {
        give_up("at the exit stop: " + error);
        break;
      }
      read_at_exit = true;
      if (ptrace(PTRACE_CONT, pid, nullptr, nullptr) != 0) {
        give_up(failed("PTRACE_CONT after the exit stop", errno));
        break;
      }
      continue;
    }
    if (sig == SIGSTOP && stop_sent) {
      std::string error = read_stack_use(pid, use);
      if (!error.empty()) error = "at the time cap: " + error;
      use.lower_bound = true;
      std::string left = end_run(pid);
      if (!left.empty()) error += (error.empty() ? "" : "; ") + left;
      use.failure = error;
      break;
    }
    if (!options_set && sig == SIGTRAP) {  // the stop after exec
      if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL)) !=
          0) {
        give_up(failed("PTRACE_SETOPTIONS", errno));
        break;
      }
      options_set = true;
      if (ptrace(PTRACE_CONT, pid, nullptr, nullptr) != 0) {
        give_up(failed("PTRACE_CONT after exec", errno));
        break;
      }
      continue;
    }
    if (ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(sig))) != 0) {  // pass it on
      give_up(failed("PTRACE_CONT passing on signal " + std::to_string(sig), errno));
      break;
    }
  }
  return use;
}

// The command line: what each option sets in o.
OptionReader command_line(Options& o) {
  OptionReader r("stack_need", "stack_need [--task NAME]... [--program NAME]... [--cap S] [--jobs N] [--bin DIR]",
                 "Runs every program on every test of its task that it is meant to run (a group solution only\n"
                 "inside its limits), with no memory cap, and prints how deep its stack went against the need\n"
                 "its build declares. Exit status: 0 when every declared need holds; 1 when a need is short of\n"
                 "its margin, a run gave no valid reading (it failed, or could not be read) or a relative --bin\n"
                 "cannot be made absolute (the current folder is gone); 2 for bad usage or a selection that\n"
                 "leaves nothing to run; 3 when a hard memory limit cannot be lifted. Stopped by SIGINT\n"
                 "(Ctrl-C), SIGTERM or SIGHUP, it ends the runs in flight, removes their folders and ends by\n"
                 "that signal (status 128 + its number, 130 for Ctrl-C).");
  r.list("--task", "NAME", o.tasks, "only the programs of this task");
  r.list("--program", "NAME", o.programs, "only this program");
  r.decimal("--cap", "S", o.cap, 0, 3600, "seconds a run may take before it is read and stopped (default 5)");
  r.whole("--jobs", "N", o.jobs, 1, 1024, "runs at a time (default: half the cores)");
  r.text("--bin", "DIR", o.bin_dir, "the programs' folder (default: the build's)");
  return r;
}

// What the reader cannot check alone. -1: go on; else the status to exit with.
int check(const OptionReader& r, Options& o) {
  std::string unknown = unknown_task(o.tasks);
  if (unknown.empty()) unknown = unknown_program(o.programs);
  if (!unknown.empty()) return r.refuse(unknown);
  if (o.jobs == 0) o.jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) / 2);
  return r.resolve_folder(o.bin_dir, "--bin");
}

template <class T>
bool chosen(const std::vector<T>& filter, const T& item) {
  return filter.empty() || std::find(filter.begin(), filter.end(), item) != filter.end();
}

int measure_needs(int argc, char** argv) {
  Options opt;
  OptionReader r = command_line(opt);
  if (int status = r.parse(argc, argv); status >= 0) return status;
  if (int status = check(r, opt); status >= 0) return status;
  const std::vector<Program>& programs = catalogue();
  const std::vector<std::string> tasks = chosen_tasks(opt.tasks);
  if (std::none_of(programs.begin(), programs.end(), [&](const Program& p) {
        return chosen(tasks, p.task) && chosen(opt.programs, p.name);
      }))
    return r.refuse("none of the programs chosen (" + joined(opt.programs) + ") is of the tasks chosen (" +
                    joined(opt.tasks) + "): nothing to run");
  const std::string cap_error = lift_memory_caps();
  if (!cap_error.empty()) {
    r.report(cap_error);
    return 3;
  }
  const std::map<std::string, long> needs = stack_needs(STACK_NEEDS);
  std::vector<TestCase> tests = generate_tests(false);

  // Every program on every test of its task that it is meant to run
  // (a group solution only inside its limits).
  struct Job {
    std::size_t program, test;
    Use use;
  };
  std::vector<Job> jobs;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Program& prog = programs[p];
    if (!chosen(tasks, prog.task) || !chosen(opt.programs, prog.name)) continue;
    for (std::size_t t = 0; t < tests.size(); ++t) {
      if (tests[t].task != prog.task) continue;
      if (prog.role == Role::Group && !prog.inside(input_counts(prog.task, tests[t].input))) continue;
      jobs.push_back({p, t, {}});
    }
  }
  if (jobs.empty()) return r.refuse("the selection leaves no test to run");
  std::printf("stack need: %s, no memory cap, time cap %.1f s, %s\n", counted(jobs.size(), "run").c_str(), opt.cap,
              counted(static_cast<std::size_t>(opt.jobs), "parallel run").c_str());
  std::fflush(stdout);
  run_parallel(static_cast<int>(jobs.size()), opt.jobs, [&](int i) {
    Job& j = jobs[static_cast<std::size_t>(i)];
    const Program& prog = programs[j.program];
    j.use = measure(opt.bin_dir + "/" + prog.name, prog.task, tests[j.test].input, opt.cap);
  });

  std::printf("\n  %-30s %9s  %-12s %-28s %s\n", "program", "declared", "deepest use", "on test", "margin");
  int short_of = 0, without_reserve = 0, without_reading = 0;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Program& prog = programs[p];
    auto it = needs.find(prog.name);
    const long need_mib = it == needs.end() ? 0 : it->second;
    // What the row shows: the first run without a reading, else (for a
    // declared need) the first without a reserve, else the deepest.
    const Job *unread = nullptr, *bare = nullptr, *worst = nullptr;
    for (const Job& j : jobs) {
      if (j.program != p) continue;
      if (!j.use.failure.empty()) {
        if (!unread) unread = &j;
      } else if (need_mib && !j.use.reserve) {
        if (!bare) bare = &j;
      }
      if (!worst || j.use.kib > worst->use.kib) worst = &j;
    }
    if (!worst) continue;
    char use[32], declared[32];
    std::string margin;
    std::snprintf(declared, sizeof declared, need_mib ? "%ld MiB" : "none", need_mib);
    const Job* shown = worst;
    if (unread) {
      shown = unread;
      std::snprintf(use, sizeof use, "no reading");
      margin = "FAILED: no reading: " + unread->use.failure;
      ++without_reading;
    } else if (bare) {
      shown = bare;
      std::snprintf(use, sizeof use, "no reserve");
      margin = "FAILED: declares a need but main ran on no reserve";
      ++without_reserve;
    } else {
      std::snprintf(use, sizeof use, "%s%.2f MiB", worst->use.lower_bound ? ">=" : "", worst->use.kib / 1024.0);
      bool holds;
      char text[64];
      if (need_mib) {
        holds = need_mib * 1024 >= 2 * worst->use.kib;
        std::snprintf(text, sizeof text, "%.1fx%s", need_mib * 1024.0 / std::max(1L, worst->use.kib),
                      holds ? "" : "  SHORT (needs 2x)");
      } else {
        holds = worst->use.kib <= SHALLOW_LIMIT_KIB;
        std::snprintf(text, sizeof text, "%s", holds ? "within 1 MiB" : "OVER 1 MiB: declare a need");
      }
      margin = text;
      if (!holds) ++short_of;
    }
    std::printf("  %-30s %9s  %-12s %-28s %s\n", prog.name.c_str(), declared, use, tests[shown->test].name.c_str(),
                margin.c_str());
  }
  std::printf("\n");
  if (without_reading)
    std::printf("%d %s runs that gave no reading\n", without_reading,
                without_reading == 1 ? "program has" : "programs have");
  if (without_reserve)
    std::printf("%d %s a need ran without a reserve\n", without_reserve,
                without_reserve == 1 ? "program that declares" : "programs that declare");
  if (short_of) std::printf("some declared needs are short of their margin\n");
  const bool fails = without_reading || without_reserve || short_of;
  if (!fails) std::printf("every declared need holds\n");
  return fails ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return run_tool("stack_need", argc, argv, measure_needs); }
