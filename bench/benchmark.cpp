// Benchmark: wall time (median of several runs) and peak memory of every
// program on each of its task's largest tests, the ratio to the task's
// accepted program, the accepted programs over every test of their task, and
// the start-up cost of the stack layer. Runs one program at a time, so the
// figures are not disturbed by each other, under the address-space cap a
// judge sets (256 MiB unless --memory-limit-mib says otherwise).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "judge.h"
#include "options.h"
#include "runner.h"
#include "stop_signal.h"
#include "test_set.h"

extern char** environ;

namespace {

struct Options {
  int runs = 3;
  double cap = 10.0;
  double time_limit = 2.0;
  double margin = 1.3;
  long memory_mib = 256;
  long memory_target_mib = 256;
  int startup_runs = 400;
  std::string bin_dir = PROGRAM_DIR;
  std::vector<std::string> tasks;
  bool startup_only = false;
};

// Reads the command line into o. -1: go on; else the status to exit with.
int parse(int argc, char** argv, Options& o) {
  OptionReader r("benchmark",
                 "benchmark [--runs N] [--cap S] [--time-limit S] [--margin S] [--memory-limit-mib N]\n"
                 "                 [--memory-target-mib N] [--startup-runs N] [--bin DIR] [--task NAME]...\n"
                 "                 [--startup-only]",
                 "Times every program, one at a time, on its task's largest tests (bench/README.md names them)\n"
                 "under an address-space cap, then the accepted programs and group solutions over all their\n"
                 "tests, korvex_tl_unordered against korvex_ok_myhashtable and the stack layer's start-up cost,\n"
                 "and says whether each target is met. Exit status: 0 when every target is met, 1 when one is\n"
                 "missed or it cannot run, 2 for bad usage (an option, --cap below --time-limit), 3 when the\n"
                 "memory cap lies above the hard limit (ulimit -v) and cannot be set. Stopped by SIGINT\n"
                 "(Ctrl-C), SIGTERM or SIGHUP, it ends the run in flight, removes its folder and ends by that\n"
                 "signal (status 128 + its number, 130 for Ctrl-C).");
  r.whole("--runs", "N", o.runs, 1, 1000, "runs per program and test, of which the median is shown (default 3)");
  r.decimal("--cap", "S", o.cap, 0, 3600, "seconds after which a run is stopped (default 10)");
  r.decimal("--time-limit", "S", o.time_limit, 0, 3600, "the limit in seconds that verdicts are judged at (default 2)");
  r.decimal("--margin", "S", o.margin, 0, 3600,
            "target in seconds for the accepted programs on every test (default 1.3)");
  r.whole("--memory-limit-mib", "N", o.memory_mib, 1, 1 << 20, "address-space cap of every run in MiB (default 256)");
  r.whole("--memory-target-mib", "N", o.memory_target_mib, 1, 1 << 20,
          "target for the accepted programs' peak memory in MiB (default 256)");
  r.whole("--startup-runs", "N", o.startup_runs, 1, 1000000, "starts of each start-up probe (default 400)");
  r.text("--bin", "DIR", o.bin_dir, "the programs' folder (default: the build's)");
  r.list("--task", "NAME", o.tasks, "only this task");
  r.flag("--startup-only", o.startup_only, "only the start-up cost of the stack layer");
  int status = r.parse(argc, argv);
  if (status >= 0) return status;
  const std::string unknown = unknown_task(o.tasks);
  if (!unknown.empty()) return r.refuse(unknown);
  // A run stopped before the limit says nothing of the limit.
  if (o.cap < o.time_limit) {
    char why[160];
    std::snprintf(why, sizeof why,
                  "--cap %g lies below --time-limit %g: a run stopped at %g s says nothing of a %g s limit", o.cap,
                  o.time_limit, o.cap, o.time_limit);
    return r.refuse(why);
  }
  if (int status = r.resolve_folder(o.bin_dir, "--bin"); status >= 0) return status;
  // The start-up probes alone run with no cap.
  const std::string cap_refused =
      o.startup_only ? "" : limit_refused(RLIMIT_AS, static_cast<unsigned long long>(o.memory_mib) << 20, "memory cap");
  if (!cap_refused.empty()) {
    r.report(cap_refused);
    return 3;
  }
  return -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Measure {
  bool done = false;
  double seconds = 0;   // median of the runs, or the cap when capped
  bool capped = false;  // a run was still going at the cap
  long peak_kib = 0;    // largest over the runs
  Verdict verdict = Verdict::NA;  // judged at the time limit against the accepted answer
  std::string why;                // what the verdict alone does not say
  std::string output;
};

Options opt;

Measure measure(const Program& p, const TestCase& t, int runs, const std::string* expected) {
  Measure m;
  Limits o;
  o.time_limit = opt.cap;
  o.address_space = static_cast<unsigned long long>(opt.memory_mib) << 20;
  std::vector<double> times;
  const std::string path = opt.bin_dir + "/" + p.name;
  m.done = true;
  if (access(path.c_str(), X_OK) != 0) return m;  // missing: no figures, verdict --
  for (int r = 0; r < runs; ++r) {
    RunResult run = run_measured(path, t.task, t.input, o);
    m.peak_kib = std::max(m.peak_kib, run.peak_kib);
    Judged j = judge(run, expected, opt.time_limit, o.address_space);
    if (r == 0) {
      m.verdict = j.verdict;
      m.why = j.why;
      m.output = run.output;
    }
    if (run.timed_out) {
      m.capped = true;
      break;
    }
    times.push_back(run.seconds);
    // Far beyond the limit, one run tells all there is to tell.
    if (run.seconds > 3 * opt.time_limit) break;
    if (j.verdict != Verdict::OK && j.verdict != Verdict::WA && j.verdict != Verdict::TL) break;  // stopped early: once is enough
  }
  m.seconds = m.capped ? opt.cap : median(times);
  return m;
}

std::string time_text(const Measure& m) {
  char buf[32];
  if (m.capped)
    std::snprintf(buf, sizeof buf, ">%g s", opt.cap);
  else
    std::snprintf(buf, sizeof buf, "%.3f s", m.seconds);
  return buf;
}

// "ML (cannot be loaded under the 256 MiB cap)", or the verdict alone.
std::string verdict_text(const Measure& m) {
  return std::string(verdict_name(m.verdict)) + (m.why.empty() ? "" : " (" + m.why + ")");
}

std::string ratio_text(const Measure& m, const Measure& ref) {
  char buf[32];
  if (ref.seconds <= 0) return "-";
  std::snprintf(buf, sizeof buf, "%s%.2f", m.capped ? ">" : "", m.seconds / ref.seconds);
  return buf;
}

std::string mib(long kib) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MiB", static_cast<double>(kib) / 1024.0);
  return buf;
}

// Start-up time of one program: spawn, wait, in microseconds.
double spawn_once(const char* path) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  char* const args[] = {const_cast<char*>(path), nullptr};
  throw_if_stopped();
  if (posix_spawn(&pid, path, nullptr, nullptr, args, environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The start-up probes are spawned straight from here and inherit this
// process's limits. Lifts any soft RLIMIT_AS and RLIMIT_DATA to infinity;
// false when a hard limit stands in the way.
bool lift_address_space_caps() {
  bool lifted = true;
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit lim{};
    if (getrlimit(resource, &lim) != 0) return false;
    if (lim.rlim_cur == RLIM_INFINITY) continue;
    lim.rlim_cur = lim.rlim_max;
    lifted &= lim.rlim_max == RLIM_INFINITY && setrlimit(resource, &lim) == 0;
  }
  return lifted;
}

struct Target {
  bool pass;
  std::string text;
};

int run_benchmark(int argc, char** argv) {
  if (int status = parse(argc, argv, opt); status >= 0) return status;
  std::vector<Target> targets;

  if (!opt.startup_only) {
    std::vector<TestCase> tests = generate_tests(false);
    const std::vector<std::string> tasks = chosen_tasks(opt.tasks);
    std::printf("benchmark: %s %s, median of %s, cap %g s per run, verdicts at %.2f s, address space %ld MiB\n",
                tasks.size() == 1 ? "task" : "tasks", joined(tasks).c_str(),
                counted(static_cast<std::size_t>(opt.runs), "run").c_str(), opt.cap, opt.time_limit, opt.memory_mib);
    std::map<std::pair<std::string, std::string>, Measure> done;  // (program, test) -> figures
    auto get = [&](const Program& p, const TestCase& t, int runs) -> Measure& {
      Measure& m = done[{p.name, t.name}];
      if (m.done) return m;
      const Program& ref = reference_of(t.task);
      const std::string* expected = nullptr;
      if (p.name != ref.name) {
        Measure& r = done[{ref.name, t.name}];
        if (!r.done) r = measure(ref, t, runs, nullptr);
        expected = &r.output;
      }
      Measure got = measure(p, t, runs, expected);
      m = got;
      return m;
    };

    for (const std::string& task : tasks) {
      const Program& ref = reference_of(task);
      std::vector<const Program*> progs;
      for (const Program& p : catalogue())
        if (p.task == task) progs.push_back(&p);
      for (const TestCase& t : tests) {
        if (t.task != task || !t.largest) continue;
        std::printf("\n== %s / %s (%s)\n", task.c_str(), t.name.c_str(), std::to_string(t.input.size() / 1024).append(" KiB").c_str());
        std::printf("  %-30s %-8s %10s %12s %8s  %s\n", "program", "role", "time", "peak", "ratio", "verdict");
        std::fflush(stdout);
        const Measure& r = get(ref, t, opt.runs);
        for (const Program* p : progs) {
          const Measure& m = get(*p, t, opt.runs);
          std::printf("  %-30s %-8s %10s %12s %8s  %s\n", p->name.c_str(), role_name(p->role), time_text(m).c_str(),
                      mib(m.peak_kib).c_str(), ratio_text(m, r).c_str(), verdict_text(m).c_str());
          std::fflush(stdout);
        }
      }
    }

    // Accepted programs on every test of their task; group solutions on every
    // test inside their limits; the test with the biggest input among them is
    // timed with every run, the others with one.
    std::printf("\n== accepted programs over every test of their task, group solutions over every test inside "
                "their limits\n");
    std::printf("  %-30s %-22s %10s %-28s %12s  %s\n", "program", "biggest input", "time", "slowest test", "peak",
                "within targets");
    for (const Program& p : catalogue()) {
      if (std::find(tasks.begin(), tasks.end(), p.task) == tasks.end()) continue;
      if (p.role != Role::Reference && p.role != Role::Group) continue;
      const TestCase* largest = nullptr;
      std::vector<const TestCase*> own;
      for (const TestCase& t : tests) {
        if (t.task != p.task) continue;
        if (p.role == Role::Group && !p.inside(input_counts(t.task, t.input))) continue;
        own.push_back(&t);
        if (!largest || t.input.size() > largest->input.size()) largest = &t;
      }
      if (!largest) continue;
      double slowest = 0;
      long peak = 0;
      std::string slowest_name;
      bool all_ok = true;
      for (const TestCase* t : own) {
        const Measure& m = get(p, *t, t == largest ? opt.runs : 1);
        if (m.seconds > slowest) slowest = m.seconds, slowest_name = t->name;
        peak = std::max(peak, m.peak_kib);
        all_ok &= m.verdict == Verdict::OK;
      }
      const Measure& big = get(p, *largest, opt.runs);
      bool pass = all_ok && slowest <= opt.margin && peak <= opt.memory_target_mib * 1024;
      char slow[64];
      std::snprintf(slow, sizeof slow, "%s %.3f", slowest_name.c_str(), slowest);
      std::printf("  %-30s %-22s %10s %-28s %12s  %s\n", p.name.c_str(), largest->name.c_str(), time_text(big).c_str(),
                  slow, mib(peak).c_str(), pass ? "yes" : "NO");
      std::fflush(stdout);
      char text[512];
      std::snprintf(text, sizeof text, "%s: slowest %.3f s on %s (limit with margin %.2f s), peak %s (target %ld MiB)%s",
                    p.name.c_str(), slowest, slowest_name.c_str(), opt.margin, mib(peak).c_str(),
                    opt.memory_target_mib, all_ok ? "" : ", not OK on every test");
      targets.push_back({pass, text});
    }

    // The tl program against the accepted one on the largest conveyor tests.
    if (std::find(tasks.begin(), tasks.end(), "conveyor") != tasks.end()) {
      const Program* ok = nullptr;
      const Program* tl = nullptr;
      for (const Program& p : catalogue()) {
        if (p.name == "korvex_ok_myhashtable") ok = &p;
        if (p.name == "korvex_tl_unordered") tl = &p;
      }
      std::printf("\n== korvex_tl_unordered against korvex_ok_myhashtable\n");
      bool over = false;
      std::string worst;
      for (const TestCase& t : tests) {
        if (t.task != "conveyor" || !t.largest) continue;
        const Measure& a = get(*ok, t, opt.runs);
        const Measure& b = get(*tl, t, opt.runs);
        std::printf("  %-26s ok %10s   tl %10s %s   ratio %s\n", t.name.c_str(), time_text(a).c_str(),
                    time_text(b).c_str(), verdict_text(b).c_str(), ratio_text(b, a).c_str());
        // Stopped at the memory cap before the time limit came: rejected all the same.
        if (b.capped || b.seconds > opt.time_limit || b.verdict == Verdict::ML)
          over = true, worst = t.name + (b.verdict == Verdict::ML ? " (ML)" : "");
      }
      targets.push_back({over, over ? "korvex_tl_unordered over the time limit or the memory cap on " + worst
                                    : "korvex_tl_unordered within the time limit and the memory cap on every largest"
                                      " conveyor test"});
    }
  }

  // Start-up cost of the stack layer: the same empty program with and
  // without it, spawned alternately, with no address-space cap (address space
  // 0), so that the layer takes its full path and maps its whole reserve.
  // Under a cap it would take less, and the figure would flatter it.
  {
    bool uncapped = lift_address_space_caps();
    std::vector<double> plain, layered;
    for (int i = 0; i < 20; ++i) spawn_once(STARTUP_PLAIN), spawn_once(STARTUP_LAYERED);  // warm the caches
    for (int i = 0; i < opt.startup_runs; ++i) {
      plain.push_back(spawn_once(STARTUP_PLAIN));
      layered.push_back(spawn_once(STARTUP_LAYERED));
    }
    double a = median(plain), b = median(layered);
    std::printf("\n== stack layer start-up (%d runs each, median, %s)\n", opt.startup_runs,
                uncapped ? "address space 0: no cap, the layer maps its full reserve"
                         : "a hard address-space cap could not be lifted: the layer took its capped path");
    std::printf("  without the layer %8.1f us\n  with the layer    %8.1f us\n  difference        %8.1f us\n", a, b, b - a);
    char text[128];
    std::snprintf(text, sizeof text, "stack layer adds %.1f us to start-up%s (target under 1000 us)", b - a,
                  uncapped ? " with no address-space cap" : ", NOT measured without an address-space cap");
    targets.push_back({uncapped && b - a < 1000.0, text});
  }

  std::printf("\n== targets\n");
  int missed = 0;
  for (const Target& t : targets) {
    std::printf("  %s %s\n", t.pass ? "met   " : "MISSED", t.text.c_str());
    missed += !t.pass;
  }
  return missed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return run_tool("benchmark", argc, argv, run_benchmark); }
