// Cap floor: the smallest address-space cap from which each program with a
// declared stack need passes every test of its task under a hard 8 MiB stack
// limit, as a judge may set both.
//
// Under a cap the stack layer maps a reserve of the program's need, and that
// reserve counts against the cap with everything else, so below some cap the
// program fails: the reserve cannot be mapped (main stays on the 8 MiB stack
// and a deep walk overflows it) or it maps and leaves the tables too little
// (std::bad_alloc). Every program with a need runs on every test of its task
// (a group solution only inside its limits) under each cap of the sweep; a
// run passes when it gives the program's answer (the accepted answer; the
// endpoint-only program's own uncapped answer; for the budget program no more
// than the accepted answer) or is still running at the time cap. The floor
// is the cap from which every larger cap of the sweep passes every test.
//
//   cap_floor [--from 32] [--to 512] [--step 4] [--wide-step 16] [--cap S] [--jobs N] [--program NAME]...
//             [--bin DIR]
// Caps go up by --step below 128 MiB, where the floors lie, and by
// --wide-step from there on. Prints, per program, its floor and what failed
// below it. Exit status: 0 when every program has a floor inside the sweep,
// 1 when one still fails at the sweep's largest cap (its floor lies above the
// sweep, or it never passes) or the sweep cannot run, 2 for bad usage, 3
// when the sweep's largest cap or the 8 MiB stack limit lies above a hard
// limit this process may set; stopped by SIGINT, SIGTERM or SIGHUP, it ends
// its runs, removes their folders and ends by that signal.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "judge.h"
#include "options.h"
#include "test_set.h"

namespace {

const rlim_t MIB = 1u << 20;

struct Options {
  long from = 32, to = 512, step = 4, wide_step = 16;
  double cap = 3.0;
  int jobs = 0;
  std::vector<std::string> programs;
  std::string bin_dir = PROGRAM_DIR;
};

// The largest cap of a sweep, in MiB: far above any judge's, and small
// enough that the list of caps stays short.
const long MAX_CAP_MIB = 65536;

// Reads the command line into o. -1: go on; else the status to exit with.
int parse(int argc, char** argv, Options& o) {
  OptionReader r("cap_floor",
                 "cap_floor [--from MIB] [--to MIB] [--step MIB] [--wide-step MIB] [--cap S] [--jobs N]\n"
                 "                 [--program NAME]... [--bin DIR]",
                 "Finds, for each program with a declared stack need, the smallest address-space cap from which\n"
                 "it passes every test of its task under a hard 8 MiB stack limit. Exit status: 0 when every\n"
                 "program has a floor inside the sweep, 1 when one fails at the sweep's largest cap or the sweep\n"
                 "cannot run, 2 for bad usage (an option, --to below --from, a program that declares no stack\n"
                 "need), 3 when the sweep's largest cap or the 8 MiB stack limit lies above a hard limit\n"
                 "(ulimit -v, ulimit -Hs) and cannot be set. Stopped by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it\n"
                 "ends the runs in flight, removes their folders and ends by that signal (status 128 + its\n"
                 "number, 130 for Ctrl-C).");
  r.whole("--from", "MIB", o.from, 1, MAX_CAP_MIB, "the sweep's first cap (default 32)");
  r.whole("--to", "MIB", o.to, 1, MAX_CAP_MIB, "the sweep's last cap (default 512)");
  r.whole("--step", "MIB", o.step, 1, MAX_CAP_MIB, "step between caps below 128 MiB (default 4)");
  r.whole("--wide-step", "MIB", o.wide_step, 1, MAX_CAP_MIB, "step between caps from 128 MiB on (default 16)");
  r.decimal("--cap", "S", o.cap, 0, 3600, "seconds after which a run counts as passing, still running (default 3)");
  r.whole("--jobs", "N", o.jobs, 1, 1024, "runs at a time (default: half the cores)");
  r.list("--program", "NAME", o.programs, "only this program (one that declares a stack need)");
  r.text("--bin", "DIR", o.bin_dir, "the programs' folder (default: the build's)");
  int status = r.parse(argc, argv);
  if (status >= 0) return status;
  if (o.to < o.from)
    return r.refuse("--to " + std::to_string(o.to) + " lies below --from " + std::to_string(o.from));
  const std::string unknown = unknown_program(o.programs);
  if (!unknown.empty()) return r.refuse(unknown);
  const std::map<std::string, long> needs = stack_needs(STACK_NEEDS);
  std::vector<std::string> with_need;
  for (const Program& p : catalogue()) {
    auto it = needs.find(p.name);
    if (it != needs.end() && it->second > 0) with_need.push_back(p.name);
  }
  for (const std::string& name : o.programs)
    if (std::find(with_need.begin(), with_need.end(), name) == with_need.end())
      return r.refuse(name + " declares no stack need, so no cap changes how it runs (the programs with one: " +
                      joined(with_need) + ")");
  if (o.jobs == 0) o.jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) / 2);
  return r.resolve_folder(o.bin_dir, "--bin");
}

RunOptions limits(long cap_mib, double time_cap) {
  RunOptions r;
  r.limit_stack = true;
  r.stack_soft = 8 * MIB;
  r.stack_hard = 8 * MIB;
  r.address_space = static_cast<rlim_t>(cap_mib) * MIB;
  r.time_limit = time_cap;
  return r;
}

// How a run ended, in a few words.
std::string how(const RunResult& r) {
  if (r.timed_out) return "running";
  if (r.not_loaded) return "ML, cannot be loaded under the cap";  // the loader's own stop is an exit too
  if (r.exited) return r.exit_code == 0 ? "answered" : "exit " + std::to_string(r.exit_code);
  if (r.error.find("bad_alloc") != std::string::npos) return "std::bad_alloc";
  if (r.signal == 11) return "SIGSEGV";
  return "signal " + std::to_string(r.signal);
}

// Caps of the sweep as runs of neighbours: "32, 48-52".
std::string cap_ranges(const std::set<long>& seen, const std::vector<long>& caps) {
  std::string out;
  for (std::size_t i = 0; i < caps.size(); ++i) {
    if (!seen.count(caps[i])) continue;
    std::size_t k = i;
    while (k + 1 < caps.size() && seen.count(caps[k + 1])) ++k;
    if (!out.empty()) out += ", ";
    out += std::to_string(caps[i]) + (k > i ? "-" + std::to_string(caps[k]) : "");
    i = k;
  }
  return out;
}

// The caps a sweep runs, as its header names them: "caps 32 to 40 MiB in
// steps of 4", "caps 32 to 512 MiB in steps of 4, then of 16 from 128".
std::string sweep_text(const std::vector<long>& caps, long step, long wide_step) {
  if (caps.size() == 1) return "cap " + std::to_string(caps[0]) + " MiB";
  std::string s = "caps " + std::to_string(caps.front()) + " to " + std::to_string(caps.back()) + " MiB in steps of ";
  std::size_t wide = 0;  // the first cap the wide step is taken from
  while (wide + 1 < caps.size() && caps[wide] < 128) ++wide;
  if (wide == 0) return s + std::to_string(wide_step);
  s += std::to_string(step);
  if (wide + 1 < caps.size()) s += ", then of " + std::to_string(wide_step) + " from " + std::to_string(caps[wide]);
  return s;
}

int find_floors(int argc, char** argv) {
  Options opt;
  if (int status = parse(argc, argv, opt); status >= 0) return status;
  std::vector<long> caps;
  for (long c = opt.from; c <= opt.to; c += c < 128 ? opt.step : opt.wide_step) caps.push_back(c);
  // Every cap of the sweep, and the stack limit, as the header says, or none.
  std::string refused = limit_refused(RLIMIT_AS, static_cast<unsigned long long>(caps.back()) * MIB, "memory cap");
  if (refused.empty()) refused = limit_refused(RLIMIT_STACK, 8 * MIB, "stack limit");
  if (!refused.empty()) {
    std::fprintf(stderr, "cap_floor: %s\n", refused.c_str());
    return 3;
  }
  const std::map<std::string, long> needs = stack_needs(STACK_NEEDS);
  const std::vector<TestCase> tests = generate_tests(false);
  const std::vector<Program>& programs = catalogue();

  struct Subject {
    const Program* prog;
    long need;
    std::vector<std::size_t> tests;
    std::vector<std::string> expected;  // per test, what passes (see pass())
  };
  std::vector<Subject> subjects;
  for (const Program& p : programs) {
    auto it = needs.find(p.name);
    if (it == needs.end() || it->second == 0) continue;
    if (!opt.programs.empty() && std::find(opt.programs.begin(), opt.programs.end(), p.name) == opt.programs.end())
      continue;
    Subject s{&p, it->second, {}, {}};
    for (std::size_t t = 0; t < tests.size(); ++t)
      if (tests[t].task == p.task && (p.role != Role::Group || p.inside(input_counts(p.task, tests[t].input))))
        s.tests.push_back(t);
    subjects.push_back(s);
  }

  // The answers: the accepted program's, with no cap; the endpoint-only
  // program's own, with no cap.
  std::map<std::size_t, std::string> accepted;
  for (Subject& s : subjects) {
    const std::string& ref = reference_of(s.prog->task).name;
    s.expected.resize(s.tests.size());
    for (std::size_t i = 0; i < s.tests.size(); ++i) {
      std::size_t t = s.tests[i];
      if (!accepted.count(t))
        accepted[t] = run_program(opt.bin_dir + "/" + ref, tests[t].task, tests[t].input).output;
      s.expected[i] = s.prog->role == Role::Differs
                          ? run_program(opt.bin_dir + "/" + s.prog->name, tests[t].task, tests[t].input).output
                          : accepted[t];
    }
  }
  auto pass = [&](const Subject& s, std::size_t i, const RunResult& r) {
    if (r.timed_out) return true;
    if (!r.ok()) return false;
    if (s.prog->role != Role::Budget) return same_tokens(r.output, s.expected[i]);
    long long got = 0, want = 0;
    return first_number(r.output, got) && first_number(s.expected[i], want) && got <= want;
  };

  struct Job {
    std::size_t subject, test_index;
    long cap;
    bool passed = false;
    std::string ended;
  };
  std::vector<Job> jobs;
  for (std::size_t s = 0; s < subjects.size(); ++s)
    for (std::size_t i = 0; i < subjects[s].tests.size(); ++i)
      for (long c : caps) jobs.push_back({s, i, c, false, ""});
  std::printf("cap floor: %s at %s (%s), hard 8 MiB stack, time cap %.1f s\n",
              counted(subjects.size(), "program").c_str(), sweep_text(caps, opt.step, opt.wide_step).c_str(),
              counted(jobs.size(), "run").c_str(), opt.cap);
  std::fflush(stdout);
  run_parallel(static_cast<int>(jobs.size()), opt.jobs, [&](int k) {
    Job& j = jobs[static_cast<std::size_t>(k)];
    const Subject& s = subjects[j.subject];
    const TestCase& t = tests[s.tests[j.test_index]];
    RunResult r = run_program(opt.bin_dir + "/" + s.prog->name, t.task, t.input, limits(j.cap, opt.cap));
    j.passed = pass(s, j.test_index, r);
    j.ended = r.exited && r.exit_code == 0 && !j.passed ? "wrong answer" : how(r);
  });

  std::printf("\n  %-22s %6s  %-9s %s\n", "program", "need", "floor", "and below it");
  std::vector<std::string> no_floor;
  for (std::size_t s = 0; s < subjects.size(); ++s) {
    long last_fail = 0;
    for (const Job& j : jobs)
      if (j.subject == s && !j.passed) last_fail = std::max(last_fail, j.cap);
    long floor = 0;
    for (long c : caps)
      if (c > last_fail) {
        floor = c;
        break;
      }
    // Per test and way of failing, the caps it was seen at; tests that
    // failed the same way at the same caps go on one line.
    std::map<std::string, std::map<std::string, std::set<long>>> seen;  // test, how it ended, caps
    for (const Job& j : jobs)
      if (j.subject == s && !j.passed) seen[tests[subjects[s].tests[j.test_index]].name][j.ended].insert(j.cap);
    std::map<std::string, std::vector<std::string>> failed;  // "how at caps", tests
    for (auto& [test, ends] : seen)
      for (auto& [ended, at] : ends) failed[ended + " at " + cap_ranges(at, caps) + " MiB"].push_back(test);
    char floor_text[32];
    if (floor)
      std::snprintf(floor_text, sizeof floor_text, "%ld MiB", floor);
    else {
      std::snprintf(floor_text, sizeof floor_text, "above %ld", caps.back());
      no_floor.push_back(subjects[s].prog->name);
    }
    std::printf("  %-22s %2ld MiB  %-9s %s\n", subjects[s].prog->name.c_str(), subjects[s].need, floor_text,
                failed.empty() ? "passes from the first cap" : "");
    for (auto& [what, on] : failed) {
      std::string tests_text;
      for (const std::string& t : on) tests_text += (tests_text.empty() ? "" : ", ") + t;
      if (on.size() == subjects[s].tests.size()) tests_text = "every test";
      std::printf("      %s: %s\n", what.c_str(), tests_text.c_str());
    }
  }
  if (!no_floor.empty()) {
    std::printf("\nno floor inside the sweep (failing at its largest cap, %ld MiB): %s\n", caps.back(),
                joined(no_floor).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return run_tool("cap_floor", argc, argv, find_floors); }
