// Package check: every program on every test of its task, judged against the
// task's accepted program, then the expectations of the package:
//   - the accepted programs exit 0 within the limit on every test;
//   - a group solution is OK inside its group's limits and stops by its own
//     assertion outside them;
//   - the tl program is stopped for time (or, first, for memory) somewhere
//     (full set); the wa program and every program whose answers are meant
//     to differ are WA somewhere;
//   - the exact programs are never WA (slow is fine);
//   - the program with a time budget never answers more than the accepted
//     program; on the full set it runs out of budget somewhere (answers less,
//     or is still running when the limit stops it), on the quick set it is
//     OK everywhere;
//   - nothing ends abnormally otherwise (RE, or an assertion that is not a
//     group limit).
// Each task's time limit is derived from the runs, timed alone, of the
// programs that must pass (the accepted program, and the group solutions
// inside their limits that give the accepted answer), unless --time-limit
// fixes one for all.
// Exits 0 when every expectation holds, 1 when one fails, 2 on bad usage,
// invalid tests or a chosen task without tests, 3 when the memory cap lies
// above the hard limit this process may set; stopped by SIGINT, SIGTERM or
// SIGHUP, it ends its runs, removes their folders and ends by that signal.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "harness.h"
#include "judge.h"
#include "options.h"
#include "runner.h"
#include "test_set.h"

namespace {

struct Options {
  double time_limit = 0;  // fixed for every task when > 0; derived per task otherwise
  double margin = 2.0;    // derived limit: the slowest run of the programs that must pass times this
  long memory_mib = 256;
  bool fast = false;
  int jobs = 0;
  std::string tests_dir;
  std::string bin_dir = PROGRAM_DIR;
  std::vector<std::string> tasks;
  double reference_cap = 30.0;
};

// The command line: what each option sets in o.
OptionReader command_line(Options& o) {
  OptionReader r("package_check",
                 "package_check [--margin X | --time-limit S] [--memory-limit-mib N] [--fast] [--jobs N]\n"
                 "                     [--tests DIR] [--task NAME]... [--bin DIR] [--reference-cap S]",
                 "Runs every program of the package on every test of its task, each in a fresh folder under its\n"
                 "task's time limit and an address-space cap, judges the outputs against the task's accepted\n"
                 "program and checks what each program is expected to show. Exit status: 0 when every\n"
                 "expectation holds, 1 when one fails or the check cannot run, 2 for bad usage (an option, a\n"
                 "--tests folder that is missing, holds no tests or holds invalid ones, a chosen task without\n"
                 "tests), 3 when the memory cap lies above the hard limit (ulimit -v) and cannot be set.\n"
                 "Stopped by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it ends the runs in flight, removes their\n"
                 "folders and ends by that signal (status 128 + its number, 130 for Ctrl-C).");
  r.decimal("--margin", "X", o.margin, 0, 100,
            "each task's time limit is its slowest run that must pass times X, at least 1 s (default 2)");
  r.decimal("--time-limit", "S", o.time_limit, 0, 3600, "one fixed time limit in seconds for every task instead");
  r.whole("--memory-limit-mib", "N", o.memory_mib, 1, 1 << 20, "address-space cap of every run in MiB (default 256)");
  r.flag("--fast", o.fast, "the quick set only (a few seconds); the tl and budget rules need the full set");
  r.whole("--jobs", "N", o.jobs, 1, 1024,
          "runs at a time, apart from the runs that set the limits (default: half the cores)");
  r.text("--tests", "DIR", o.tests_dir,
         "the tests of DIR/<task>/*.in, as make_tests writes them (a quick set needs --fast too)");
  r.list("--task", "NAME", o.tasks, "only this task");
  r.text("--bin", "DIR", o.bin_dir, "the programs' folder (default: the build's)");
  r.decimal("--reference-cap", "S", o.reference_cap, 0, 3600,
            "seconds that each run setting the limits may take (default 30)");
  return r;
}

// What the reader cannot check alone. -1: go on; else the status to exit with.
int check(const OptionReader& r, Options& o) {
  if (r.given("--time-limit") && r.given("--margin"))
    return r.refuse("--time-limit and --margin exclude each other: a fixed limit takes no margin");
  const std::string unknown = unknown_task(o.tasks);
  if (!unknown.empty()) return r.refuse(unknown);
  if (o.jobs == 0) o.jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
  return r.resolve_folder(o.bin_dir, "--bin");
}

std::string counts_text(const std::string& task, const std::string& input) {
  std::string s;
  for (auto& [key, value] : input_counts(task, input)) {
    if (!s.empty()) s += ' ';
    s += key + "=" + std::to_string(value);
  }
  return s;
}

std::string cell(const Judged& j) {
  char buf[32];
  if (j.verdict == Verdict::NA) return "  --   ";
  std::snprintf(buf, sizeof buf, "%s %4.2f", verdict_name(j.verdict), j.seconds);
  return buf;
}

// "OK on all 26 tests", or "OK on 24 of 26 tests, ML on 2".
std::string verdicts_text(const std::map<Verdict, int>& seen) {
  if (seen.empty()) return "judged on no test";
  int total = 0;
  for (auto& [verdict, n] : seen) total += n;
  if (seen.size() == 1)
    return std::string(verdict_name(seen.begin()->first)) + " on all " + std::to_string(total) + " tests";
  std::string s;
  for (auto& [verdict, n] : seen) {
    if (s.empty())
      s = std::string(verdict_name(verdict)) + " on " + std::to_string(n) + " of " + std::to_string(total) + " tests";
    else
      s += ", " + std::string(verdict_name(verdict)) + " on " + std::to_string(n);
  }
  return s;
}

// Why a program meant to be wrong somewhere was not: "right on every
// test", or its verdicts where it was not judged right everywhere either.
std::string never_wrong(const std::map<Verdict, int>& seen) {
  if (seen.size() == 1 && seen.begin()->first == Verdict::OK) return "right on every test";
  return "never WA: " + verdicts_text(seen);
}

struct Failure {
  std::string program;
  std::string text;
};

int check_package(int argc, char** argv) {
  Options opt;
  OptionReader r = command_line(opt);
  if (int status = r.parse(argc, argv); status >= 0) return status;
  if (int status = check(r, opt); status >= 0) return status;
  const std::string cap_refused =
      limit_refused(RLIMIT_AS, static_cast<unsigned long long>(opt.memory_mib) << 20, "memory cap");
  if (!cap_refused.empty()) {
    r.report(cap_refused);
    return 3;
  }

  std::vector<TestCase> tests;
  if (!r.given("--tests")) {
    tests = generate_tests(opt.fast);
  } else {
    std::string error;
    tests = read_tests(opt.tests_dir, error);
    if (!error.empty()) return r.refuse("--tests '" + opt.tests_dir + "': " + error);
  }
  const std::vector<std::string> chosen = chosen_tasks(opt.tasks);
  tests.erase(std::remove_if(tests.begin(), tests.end(),
                             [&](const TestCase& t) {
                               return std::find(chosen.begin(), chosen.end(), t.task) == chosen.end();
                             }),
              tests.end());
  // Every test outside its limits is named; the last one with the usage.
  std::vector<std::string> invalid;
  for (const TestCase& t : tests) {
    std::string e = validate_input(t.task, t.input);
    if (!e.empty()) invalid.push_back("test " + t.task + "/" + t.name + " lies outside its task's limits: " + e);
  }
  if (!invalid.empty()) {
    for (std::size_t i = 0; i + 1 < invalid.size(); ++i) r.report(invalid[i]);
    return r.refuse(invalid.back());
  }

  std::vector<std::string> tasks;
  for (const std::string& task : chosen) {
    if (std::any_of(tests.begin(), tests.end(), [&](const TestCase& t) { return t.task == task; }))
      tasks.push_back(task);
    else if (!opt.tasks.empty())  // a chosen task without tests would pass on nothing
      return r.refuse("no tests of task " + task + (opt.tests_dir.empty() ? "" : " under " + opt.tests_dir));
  }

  std::vector<Failure> failures;
  const std::vector<Program>& programs = catalogue();
  std::vector<bool> present(programs.size());
  for (std::size_t p = 0; p < programs.size(); ++p) {
    present[p] = access((opt.bin_dir + "/" + programs[p].name).c_str(), X_OK) == 0;
    bool used = std::find(tasks.begin(), tasks.end(), programs[p].task) != tasks.end();
    if (used && !present[p]) failures.push_back({programs[p].name, "program not found in " + opt.bin_dir});
  }

  Limits run_opt;
  run_opt.address_space = static_cast<unsigned long long>(opt.memory_mib) << 20;

  char limit_text[128];
  if (opt.time_limit > 0)
    std::snprintf(limit_text, sizeof limit_text, "time limit %.2f s", opt.time_limit);
  else
    std::snprintf(limit_text, sizeof limit_text, "time limit per task %g x the slowest run of the programs that must pass, at least %g s",
                  opt.margin, MIN_TIME_LIMIT);
  std::printf("package check: %s, %s, address space %ld MiB, %s%s\n", counted(tests.size(), "test").c_str(),
              limit_text, opt.memory_mib, counted(static_cast<std::size_t>(opt.jobs), "parallel run").c_str(),
              opt.fast ? ", quick set" : "");
  std::fflush(stdout);

  // The programs that must pass set the limit, as a package verifier sets it
  // from every solution meant to be accepted: the accepted program on every
  // test, and each group solution on the tests inside its group's limits
  // (some are several times slower than the accepted program there). These
  // runs go one at a time: runs that share the machine slow each other down,
  // and a limit taken from them would be loose by however much they did.
  // Timed alone, the limit stands on the same footing as the runs alone that
  // confirm the decisive time-limit verdicts below. The accepted program
  // comes first, since its output is every other program's expected answer;
  // they all get a longer cap so that the others can still be judged when
  // one is slow.
  std::vector<std::size_t> ref_index(tests.size());
  for (std::size_t t = 0; t < tests.size(); ++t)
    for (std::size_t p = 0; p < programs.size(); ++p)
      if (programs[p].task == tests[t].task && programs[p].role == Role::Reference) ref_index[t] = p;

  Limits setting_opt = run_opt;
  setting_opt.time_limit =
      opt.time_limit > 0 ? std::max(opt.time_limit + 0.1, opt.reference_cap) : opt.reference_cap;
  std::vector<RunResult> ref_run(tests.size());
  std::vector<char> have_answer(tests.size(), 0);
  for (std::size_t t = 0; t < tests.size(); ++t) {
    std::size_t p = ref_index[t];
    if (!present[p]) continue;
    ref_run[t] = run_measured(opt.bin_dir + "/" + programs[p].name, tests[t].task, tests[t].input, setting_opt);
    have_answer[t] = ref_run[t].ok() && !ref_run[t].timed_out && ref_run[t].output_exists;
  }
  struct GroupRun {
    std::size_t test, program;
    RunResult run;
  };
  std::vector<GroupRun> group_runs;
  for (std::size_t t = 0; t < tests.size(); ++t)
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Program& prog = programs[p];
      if (prog.task != tests[t].task || prog.role != Role::Group || !present[p] || !have_answer[t]) continue;
      if (!prog.inside(input_counts(prog.task, tests[t].input))) continue;
      group_runs.push_back(
          {t, p, run_measured(opt.bin_dir + "/" + prog.name, tests[t].task, tests[t].input, setting_opt)});
    }

  struct TaskLimit {
    double seconds = 0;          // the limit every program of the task is judged at
    double slowest = 0;          // the slowest answered run of the programs that set it
    std::string slowest_run;     // which program on which test
  };
  std::map<std::string, TaskLimit> limit;
  std::printf("time limits:\n");
  for (const std::string& task : tasks) {
    TaskLimit& l = limit[task];
    std::vector<double> answered;
    auto count = [&](const RunResult& r, std::size_t t, std::size_t p) {
      answered.push_back(r.seconds);
      if (r.seconds >= l.slowest) l.slowest = r.seconds, l.slowest_run = programs[p].name + " on " + tests[t].name;
    };
    for (std::size_t t = 0; t < tests.size(); ++t) {
      if (tests[t].task != task || !have_answer[t]) continue;
      count(ref_run[t], t, ref_index[t]);
    }
    // Only a run that passes may set the limit: one that gives another answer,
    // or none, fails its expectation instead, and however long it took says
    // nothing about what a solution that passes needs.
    for (const GroupRun& g : group_runs)
      if (tests[g.test].task == task && g.run.ok() && !g.run.timed_out && g.run.output_exists &&
          same_tokens(g.run.output, ref_run[g.test].output))
        count(g.run, g.test, g.program);
    l.seconds = task_time_limit(answered, opt.margin, opt.time_limit);
    std::string basis = l.slowest_run.empty() ? "the accepted program answered no test" : l.slowest_run;
    if (opt.time_limit > 0)
      std::printf("  %-10s %.2f s, fixed (slowest run that must pass %.2f s, %s)\n", task.c_str(), l.seconds,
                  l.slowest, basis.c_str());
    else if (l.seconds > l.slowest * opt.margin)
      std::printf("  %-10s %.2f s, the floor (%g x %.2f s, %s)\n", task.c_str(), l.seconds, opt.margin, l.slowest,
                  basis.c_str());
    else
      std::printf("  %-10s %.2f s = %g x %.2f s, %s\n", task.c_str(), l.seconds, opt.margin, l.slowest, basis.c_str());
  }
  std::fflush(stdout);
  auto limit_of = [&](std::size_t t) { return limit.at(tests[t].task).seconds; };  // at(): read from worker threads

  std::vector<std::vector<Judged>> result(tests.size(), std::vector<Judged>(programs.size()));
  std::vector<std::vector<char>> judged(tests.size(), std::vector<char>(programs.size(), 0));
  for (std::size_t t = 0; t < tests.size(); ++t) {
    std::size_t p = ref_index[t];
    if (!present[p]) continue;
    result[t][p] = judge(ref_run[t], nullptr, limit_of(t), run_opt.address_space);
    judged[t][p] = 1;
    ref_run[t] = RunResult();  // its output lives on in the judged result
  }
  for (GroupRun& g : group_runs) {
    Judged& j = result[g.test][g.program];
    j = judge(g.run, &result[g.test][ref_index[g.test]].output, limit_of(g.test), run_opt.address_space);
    j.output.clear();
    judged[g.test][g.program] = 1;
  }
  group_runs.clear();

  // Killed a little after the task's limit; the verdict uses the limit itself.
  auto kill_after = [&](std::size_t t) { return limit_of(t) + 0.1; };

  std::vector<std::pair<std::size_t, std::size_t>> jobs;
  for (std::size_t t = 0; t < tests.size(); ++t)
    for (std::size_t p = 0; p < programs.size(); ++p)
      if (programs[p].task == tests[t].task && !judged[t][p] && present[p] && have_answer[t]) jobs.push_back({t, p});
  run_parallel(static_cast<int>(jobs.size()), opt.jobs, [&](int i) {
    auto [t, p] = jobs[static_cast<std::size_t>(i)];
    Limits o = run_opt;
    o.time_limit = kill_after(t);
    RunResult r = run_measured(opt.bin_dir + "/" + programs[p].name, tests[t].task, tests[t].input, o);
    const std::string& expected = result[t][ref_index[t]].output;
    result[t][p] = judge(r, &expected, limit_of(t), run_opt.address_space);
    if (programs[p].role != Role::Budget) result[t][p].output.clear();  // only its answers are compared later
  });

  // Parallel runs share the machine's memory bandwidth. Where a time-limit
  // verdict decides an expectation (the accepted programs, group solutions
  // inside their limits, the tl program, and on the quick set the budget
  // program, which must be OK there), it is confirmed by a run alone.
  std::vector<std::string> retimed;
  for (std::size_t t = 0; t < tests.size(); ++t)
    for (std::size_t p = 0; p < programs.size(); ++p) {
      Judged& j = result[t][p];
      const Program& prog = programs[p];
      if (prog.task != tests[t].task || j.verdict != Verdict::TL) continue;
      bool decides = prog.role == Role::Reference || prog.role == Role::TimeLimit ||
                     (prog.role == Role::Group && prog.inside(input_counts(prog.task, tests[t].input))) ||
                     (prog.role == Role::Budget && opt.fast);
      if (!decides) continue;
      Limits o = run_opt;
      o.time_limit = kill_after(t);
      RunResult r = run_measured(opt.bin_dir + "/" + prog.name, tests[t].task, tests[t].input, o);
      std::string expected = result[t][ref_index[t]].output;
      Judged solo = judge(r, p == ref_index[t] ? nullptr : &expected, limit_of(t), run_opt.address_space);
      if (p == ref_index[t])
        solo.output = j.output;  // the accepted answer stays the one already taken
      else if (prog.role != Role::Budget)
        solo.output.clear();  // as after the parallel runs: only the budget program's answers are compared later
      j = solo;
      char line[64];
      std::snprintf(line, sizeof line, ": %s %.3f s (limit %.2f s)", verdict_name(j.verdict), j.seconds, limit_of(t));
      retimed.push_back(prog.name + " on " + tests[t].name + line);
    }

  // The matrix, one task at a time, in blocks of test columns.
  const std::size_t BLOCK = 10;
  for (const std::string& task : tasks) {
    std::vector<std::size_t> tt, pp;
    for (std::size_t t = 0; t < tests.size(); ++t)
      if (tests[t].task == task) tt.push_back(t);
    for (std::size_t p = 0; p < programs.size(); ++p)
      if (programs[p].task == task) pp.push_back(p);
    std::printf("\n== %s: %zu programs, %zu tests, answers from %s, time limit %.2f s\n", task.c_str(), pp.size(),
                tt.size(), reference_of(task).name.c_str(), limit.at(task).seconds);
    for (std::size_t c = 0; c < tt.size(); ++c) {
      const TestCase& t = tests[tt[c]];
      std::printf("  t%-3zu %-28s %s%s\n", c + 1, t.name.c_str(), counts_text(task, t.input).c_str(),
                  have_answer[tt[c]] ? "" : "  (no expected answer)");
    }
    for (std::size_t from = 0; from < tt.size(); from += BLOCK) {
      std::size_t to = std::min(tt.size(), from + BLOCK);
      std::printf("\n  %-30s", "program");
      for (std::size_t c = from; c < to; ++c) std::printf(" %-7s", ("t" + std::to_string(c + 1)).c_str());
      std::printf("\n");
      for (std::size_t p : pp) {
        std::printf("  %-30s", programs[p].name.c_str());
        for (std::size_t c = from; c < to; ++c) std::printf(" %-7s", cell(result[tt[c]][p]).c_str());
        std::printf("\n");
      }
    }
    std::printf("\n  %-30s %-8s %s\n", "summary", "role", "verdicts, slowest run, largest peak memory");
    for (std::size_t p : pp) {
      std::map<std::string, int> count;
      double slowest = 0;
      long peak = 0;
      std::vector<std::string> whys;  // what the verdicts do not say, once each
      for (std::size_t t : tt) {
        const Judged& j = result[t][p];
        if (j.verdict == Verdict::NA) continue;
        ++count[verdict_name(j.verdict)];
        slowest = std::max(slowest, j.seconds);
        peak = std::max(peak, j.peak_kib);
        if (!j.why.empty() && std::find(whys.begin(), whys.end(), j.why) == whys.end()) whys.push_back(j.why);
      }
      std::string s;
      for (const char* v : {"OK", "WA", "TL", "AS", "ML", "RE"})
        if (count.count(v)) s += std::string(v) + " " + std::to_string(count[v]) + "  ";
      std::string notes;
      for (const std::string& why : whys) notes += "; " + why;
      std::printf("  %-30s %-8s %s %.2f s, %.1f MiB%s\n", programs[p].name.c_str(), role_name(programs[p].role),
                  s.c_str(), slowest, static_cast<double>(peak) / 1024.0, notes.c_str());
    }
  }

  if (!retimed.empty()) {
    std::printf("\nre-timed alone (time-limit verdicts that decide an expectation):\n");
    for (const std::string& line : retimed) std::printf("  %s\n", line.c_str());
  }

  // Expectations.
  int checked = 0;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Program& prog = programs[p];
    if (std::find(tasks.begin(), tasks.end(), prog.task) == tasks.end() || !present[p]) continue;
    bool any_wa = false, any_tl = false, any_ml = false;
    std::map<Verdict, int> seen;  // verdict counts, for the budget program's message
    auto fail = [&](const std::string& text) { failures.push_back({prog.name, text}); };
    for (std::size_t t = 0; t < tests.size(); ++t) {
      if (tests[t].task != prog.task) continue;
      const Judged& j = result[t][p];
      if (j.verdict == Verdict::NA) continue;
      const std::string at = " on " + tests[t].name + " (" + verdict_name(j.verdict) + ", " +
                             std::to_string(j.seconds).substr(0, 5) + " s" + (j.why.empty() ? "" : ": " + j.why) + ")";
      any_wa |= j.verdict == Verdict::WA;
      any_tl |= j.verdict == Verdict::TL;
      any_ml |= j.verdict == Verdict::ML;
      ++seen[j.verdict];
      ++checked;
      if (j.verdict == Verdict::RE && prog.role != Role::Reference) fail("ended abnormally" + at + (j.error.empty() ? "" : ": " + j.error.substr(0, 200)));
      if (j.verdict == Verdict::AS && prog.role != Role::Group)
        fail("stopped by an assertion" + at + ": " + j.error.substr(0, 200));
      switch (prog.role) {
        case Role::Reference:
          if (j.verdict != Verdict::OK)
            fail("accepted program not OK" + at + (j.error.empty() ? "" : ": " + j.error.substr(0, 200)));
          else if (!have_answer[t]) {
            // OK only when re-timed: the run the answers come from was cut
            // short, and nothing else was judged on this test.
            char cap[32];
            std::snprintf(cap, sizeof cap, "%g", setting_opt.time_limit);
            fail("accepted program gave no answer in the run that sets the limits on " + tests[t].name +
                 " (stopped at its cap, " + cap + " s), so no other program was judged there");
          }
          break;
        case Role::Group: {
          bool inside = prog.inside(input_counts(prog.task, tests[t].input));
          if (inside && j.verdict != Verdict::OK) fail("not OK inside its group's limits" + at);
          if (!inside) {
            bool own = false;
            for (const std::string& a : prog.assertions)
              own |= j.error.find("`" + a + "' failed") != std::string::npos;
            if (j.verdict != Verdict::AS || !own) fail("did not stop by its limit assertion" + at);
          }
          break;
        }
        case Role::TimeLimit:
        case Role::Exact:
          if (j.verdict == Verdict::WA) fail("exact program gave a wrong answer" + at);
          break;
        case Role::Budget:
          if (j.verdict == Verdict::WA) {
            long long got = 0, want = 0;
            bool numbers = first_number(j.output, got) && first_number(result[t][ref_index[t]].output, want);
            if (!numbers || got > want) fail("answered more than the accepted program" + at);
          }
          // On the quick set it tries every root well inside its budget.
          // (RE and AS fail above already.)
          if (opt.fast && (j.verdict == Verdict::WA || j.verdict == Verdict::TL || j.verdict == Verdict::ML))
            fail("not OK in the quick set" + at);
          break;
        case Role::WrongAnswer:
        case Role::Differs:
          break;
      }
    }
    switch (prog.role) {
      case Role::TimeLimit:
        // Under the memory cap the slow program may run out of memory before
        // it runs out of time; rejected for its cost either way.
        if (!opt.fast && !any_tl && !any_ml) fail("tagged tl but within the time limit and the memory cap on every test");
        break;
      // "Right" only where it was: a program that never answered is not.
      case Role::WrongAnswer:
        if (!any_wa) fail("tagged wa but " + never_wrong(seen));
        break;
      case Role::Differs:
        if (!any_wa) fail("meant to differ but " + never_wrong(seen));
        break;
      case Role::Budget:
        // Out of budget it answers with the best root found so far, which may
        // fall short (WA); or the limit stops it first (TL), while it still
        // searches or finishes the pass it is in: on a slow or loaded machine
        // the budget and that pass together reach past the limit.
        if (!opt.fast && !any_wa && !any_tl)
          fail("never ran out of its time budget: " + verdicts_text(seen) +
               ", never short of the accepted answer and never stopped by the time limit");
        break;
      default:
        break;
    }
  }

  std::printf("\n");
  if (failures.empty() && checked == 0) failures.push_back({"package_check", "no run was judged"});
  if (failures.empty()) {
    std::printf("all expectations hold (%d judged runs)\n", checked);
    return 0;
  }
  std::printf("%zu expectation(s) failed:\n", failures.size());
  for (const Failure& f : failures) std::printf("  FAILED %s: %s\n", f.program.c_str(), f.text.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) { return run_tool("package_check", argc, argv, check_package); }
