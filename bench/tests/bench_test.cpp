#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <set>
#include <stdexcept>
#include <thread>

#include "catalogue.h"
#include "judge.h"
#include "test_set.h"

// Inputs are compared index by index, so the order of the tests must repeat between runs as well
// as their contents. The size assertion comes first because again[i] would otherwise read past the
// end.
TEST(PackageTestSet, LieInsideTheLimitsAndAreStable) {
  std::vector<TestCase> full = generate_tests(false);
  std::vector<TestCase> again = generate_tests(false);
  ASSERT_EQ(full.size(), again.size());
  std::set<std::string> names, largest_tasks;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const TestCase& t = full[i];
    EXPECT_EQ(validate_input(t.task, t.input), "") << t.task << "/" << t.name;
    EXPECT_TRUE(names.insert(t.task + "/" + t.name).second) << "duplicate " << t.name;
    EXPECT_EQ(t.input, again[i].input) << t.name << " changes between runs";
    if (t.largest) largest_tasks.insert(t.task);
  }
  // The set holds task names, so several largest tests in one task count once and a task without
  // one leaves the set short.
  EXPECT_EQ(largest_tasks.size(), TASKS.size());
  for (const TestCase& t : generate_tests(true)) {
    EXPECT_TRUE(t.small);
    EXPECT_TRUE(names.count(t.task + "/" + t.name)) << t.name << " missing from the full set";
  }
}

// A renamed or dropped test makes by_name create an empty entry, whose count reads 0 and fails the
// comparison. Renaming a generated test therefore means changing its name here too.
TEST(PackageTestSet, ReachTheLimitsTheyAreNamedFor) {
  std::map<std::string, Counts> by_name;
  for (const TestCase& t : generate_tests(false)) by_name[t.task + "/" + t.name] = input_counts(t.task, t.input);
  EXPECT_EQ(by_name["conveyor/31_max_q200000"]["q"], 200000);
  EXPECT_EQ(by_name["conveyor/32_max_m100005"]["m"], 100005);
  EXPECT_EQ(by_name["conveyor/20_group5000"]["m"], 5000);
  EXPECT_EQ(by_name["tavrin/51_max_huge_sizes"]["n"], 100010);
  EXPECT_EQ(by_name["tavrin/51_max_huge_sizes"]["k"], 2147483647);
  EXPECT_EQ(by_name["paths/31_max_chain"]["n"], 200000);
  EXPECT_EQ(by_name["paths/31_max_chain"]["m"], 200000);
  EXPECT_EQ(by_name["sum/30_max_random"]["n"], 100010);
}

// Only a non-empty answer is required, not its wording. A new row should break a single rule, or
// it may be rejected for a reason other than the one it is meant to cover.
TEST(PackageValidator, RejectsInputOutsideTheLimits) {
  struct Case {
    const char* task;
    const char* input;
  } cases[] = {
      {"conveyor", "3 2 1\n1 1 3\n"},             // p > m
      {"conveyor", "3 2 1\n0 1 2 0\n"},           // position 0
      {"conveyor", "3 2 1\n0 1 4 1\n"},           // value above n
      {"conveyor", "3 2 1\n2 1 1\n"},             // type 2
      {"conveyor", "3 100006 0\n"},               // m too large
      {"conveyor", "3 2 2\n1 1 1\n"},             // cut short
      {"conveyor", "3 2 1\n1 1 1 5\n"},           // trailing number
      {"tavrin", "0 0\n"},                        // no group
      {"tavrin", "2 -1\n1 1\n"},                  // negative k
      {"tavrin", "2 1\n1 2147483648\n"},          // size beyond 32 bits
      {"tavrin", "3 1\n1 1\n"},                   // missing size
      {"paths", "3\n1 2\n2 3\n1\n2 2\n"},         // equal ends
      {"paths", "3\n1 2\n2 1\n0\n"},              // cycle
      {"paths", "2\n1 3\n0\n"},                   // vertex outside
      {"paths", "2\n1 2\n200001\n"},              // too many paths, cut short
      {"sum", "2\n1 1001\n"},                     // value above 1000
      {"sum", "0\n"},                             // empty sequence
      {"sum", "2\n1 x\n"},                        // not a number
  };
  for (const Case& c : cases) EXPECT_NE(validate_input(c.task, c.input), "") << c.task << ": " << c.input;
  // Accepted inputs guard against a validator that rejects everything. Here 3 equals n and
  // position 2 equals m, so both upper bounds are inclusive; the next input has one vertex, no
  // edges and no paths.
  EXPECT_EQ(validate_input("conveyor", "3 2 2\n0 1 2 2\n1 3 2\n"), "");
  EXPECT_EQ(validate_input("paths", "1\n0\n"), "");
}

TEST(PackageCounts, AreReadWhereTheGroupLimitsLook) {
  // For paths, m comes after the n - 1 edge lines: with n = 3 two lines are passed over before 7
  // is read. The seven paths themselves are absent, so counting must not depend on a complete
  // input.
  Counts c = input_counts("paths", "3\n1 2\n2 3\n7\n");
  EXPECT_EQ(c["n"], 3);
  EXPECT_EQ(c["m"], 7);
  c = input_counts("conveyor", "2 5000 5001\n");
  // The pointer is used after the loop, so catalogue() must return storage that outlives it.
  const Program* g5000 = nullptr;
  for (const Program& p : catalogue())
    if (p.name == "conveyor_hash_group5000") g5000 = &p;
  ASSERT_TRUE(g5000);
  EXPECT_FALSE(g5000->inside(c));
  // With m at 5000 both times, q = 5001 falls outside and q = 5000 inside, although n is far
  // larger here.
  EXPECT_TRUE(g5000->inside(input_counts("conveyor", "100000 5000 5000\n")));
}

TEST(PackageCatalogue, HoldsFortyProgramsAndOneAcceptedPerTask) {
  EXPECT_EQ(catalogue().size(), 40u);
  std::set<std::string> names;
  for (const Program& p : catalogue()) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    // Both equalities work in two directions: a group program must have a predicate and no other
    // role may, and likewise for a positive budget.
    EXPECT_EQ(p.role == Role::Group, static_cast<bool>(p.inside)) << p.name;
    EXPECT_EQ(p.role == Role::Budget, p.budget > 0) << p.name;
  }
  for (const std::string& task : TASKS) EXPECT_EQ(reference_of(task).task, task);
}

// Tokens are split on whitespace and compared as text, not as numbers, so 2 and 02 differ while
// line breaks and trailing blanks do not matter.
TEST(PackageTokens, CompareAsAJudgeDoes) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"3\n2\n", "3 2", true},      {"3\n2\n", "3\n2", true},  {"", "\n \n", true}, {"-1\n", "-1", true},
      {"3\n2\n", "3\n", false},     {"3\n", "3\n2\n", false},  {"12\n", "1 2\n", false},
      {"2\n", "02\n", false},       {"", "0\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(same_tokens(c.a, c.b), c.same) << "'" << c.a << "' vs '" << c.b << "'";
}

TEST(PackageVerdicts, ClassifyEveryWayARunCanEnd) {
  std::string expected = "4\n";
  auto exited = [](int code, const std::string& out, double seconds) {
    RunResult r;
    r.exited = true;
    r.exit_code = code;
    r.output = out;
    r.output_exists = true;
    r.seconds = seconds;
    return r;
  };
  auto signaled = [](const std::string& err) {
    RunResult r;
    r.signal = 6;
    r.error = err;
    return r;
  };
  RunResult timed = exited(0, "4\n", 2.3);
  timed.timed_out = true;
  RunResult missing = exited(0, "", 0.1);
  missing.output_exists = false;
  struct Case {
    RunResult run;
    Verdict want;
  } cases[] = {
      {exited(0, "4\n", 0.5), Verdict::OK},
      {exited(0, "5\n", 0.5), Verdict::WA},
      {missing, Verdict::WA},
      {exited(0, "4\n", 2.05), Verdict::TL},  // finished, but after the limit
      {timed, Verdict::TL},
      {exited(3, "4\n", 0.1), Verdict::RE},
      {signaled("p: p.cpp:193: int main(): Assertion `n == 2' failed.\n"), Verdict::AS},
      {signaled("terminate called after throwing an instance of 'std::bad_alloc'\n"), Verdict::ML},
      {signaled(""), Verdict::RE},
  };
  for (const Case& c : cases) EXPECT_EQ(judge(c.run, &expected, 2.0).verdict, c.want) << verdict_name(c.want);
  // No output file is no answer, where the answer is empty too, and for the
  // accepted program, whose output is the answer.
  const std::string empty;
  EXPECT_EQ(judge(missing, &empty, 2.0).verdict, Verdict::WA);
  EXPECT_EQ(judge(missing, nullptr, 2.0).verdict, Verdict::WA);
  EXPECT_EQ(judge(exited(0, "", 0.1), &empty, 2.0).verdict, Verdict::OK);
  // A crash after using most of the address-space cap is a memory verdict,
  // whatever the runtime printed; without a cap it stays RE.
  RunResult crashed = signaled("");
  crashed.signal = 11;
  crashed.peak_kib = 1800 * 1024;
  EXPECT_EQ(judge(crashed, &expected, 2.0, 2048ull << 20).verdict, Verdict::ML);
  EXPECT_EQ(judge(crashed, &expected, 2.0, 0).verdict, Verdict::RE);
  crashed.peak_kib = 100 * 1024;
  EXPECT_EQ(judge(crashed, &expected, 2.0, 2048ull << 20).verdict, Verdict::RE);
  EXPECT_EQ(judge(exited(0, "anything", 0.1), nullptr, 2.0).verdict, Verdict::OK);
}

// A program that never started under the cap (exec could not map its image,
// or the loader its libraries) ran out of memory there, and says so; one
// whose image fits and then crashes did start, and stays RE. Told from the
// program's segments, the exec's errno and the loader's report alone.
TEST(PackageVerdicts, AProgramThatCannotBeLoadedUnderTheCapIsML) {
  const unsigned long long MIB = 1ull << 20;
  EXPECT_GT(load_size(BIG_STATIC_PROGRAM), 64 * MIB);
  EXPECT_LT(load_size(NO_PTRACE_PROGRAM), 32 * MIB);
  EXPECT_GT(load_size(NO_PTRACE_PROGRAM), 0u);
  EXPECT_EQ(load_size("/bin/sh-no-such-file"), 0u);
  auto ended = [](bool exited, int code_or_signal, const std::string& error, int exec_error = 0) {
    RunResult r;
    r.exited = exited;
    (exited ? r.exit_code : r.signal) = code_or_signal;
    r.error = error;
    r.exec_error = exec_error;
    return r;
  };
  const std::string loader = "p: error while loading shared libraries: libc.so.6: ";
  struct Case {
    RunResult run;
    const char* program;
    unsigned long long cap;
    bool not_loaded;
  } cases[] = {
      {ended(false, SIGSEGV, ""), BIG_STATIC_PROGRAM, 32 * MIB, true},
      {ended(false, SIGSEGV, ""), BIG_STATIC_PROGRAM, 128 * MIB, false},  // it fits: a crash after it started
      {ended(false, SIGSEGV, ""), NO_PTRACE_PROGRAM, 32 * MIB, false},
      {ended(false, SIGSEGV, ""), BIG_STATIC_PROGRAM, 0, false},          // no cap, nothing to fit under
      {ended(false, SIGABRT, ""), BIG_STATIC_PROGRAM, 32 * MIB, false},
      {ended(true, 127, "", ENOMEM), NO_PTRACE_PROGRAM, 32 * MIB, true},
      {ended(true, 127, "", ENOENT), NO_PTRACE_PROGRAM, 32 * MIB, false},
      {ended(true, 127, loader + "failed to map segment from shared object"), NO_PTRACE_PROGRAM, 32 * MIB, true},
      {ended(true, 127, loader + "cannot open shared object file: No such file or directory"), NO_PTRACE_PROGRAM,
       32 * MIB, false},
      {ended(true, 127, loader + "failed to map segment from shared object"), NO_PTRACE_PROGRAM, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(not_loaded_under(c.run, c.program, c.cap), c.not_loaded)
        << c.program << " under " << (c.cap >> 20) << " MiB, signal " << c.run.signal << ", exit " << c.run.exit_code
        << ", exec errno " << c.run.exec_error << ": " << c.run.error;
  // Judged ML, with why, whether the kernel killed it or the loader exited.
  const std::string expected = "4\n";
  for (RunResult never : {ended(false, SIGSEGV, ""), ended(true, 127, loader + "failed to map segment")}) {
    never.not_loaded = true;
    const Judged j = judge(never, &expected, 2.0, 128 * MIB);
    EXPECT_EQ(j.verdict, Verdict::ML) << never.exited;
    EXPECT_EQ(j.why, "cannot be loaded under the 128 MiB cap") << never.exited;
  }
  EXPECT_EQ(judge(ended(false, SIGSEGV, ""), &expected, 2.0, 128 * MIB).why, "");
}

TEST(PackageTimeLimit, IsTheSlowestRunThatMustPassTimesTheMarginAboveTheFloor) {
  struct Case {
    std::vector<double> runs;
    double margin;
    double fixed;
    double want;
  } cases[] = {
      {{0.4, 1.18, 0.9}, 2.0, 0, 2.36},  // the slowest run counts, wherever it lies
      {{1.18, 0.4}, 2.0, 0, 2.36},
      {{1.2}, 1.5, 0, 1.8},
      {{0.5}, 2.0, 0, 1.0},               // exactly at the floor
      {{0.3, 0.01}, 2.0, 0, 1.0},         // a quick task is judged at the floor
      {{}, 2.0, 0, 1.0},                  // no answered run: the floor
      {{1.18}, 2.0, 2.0, 2.0},            // a fixed limit is used as given,
      {{3.0}, 2.0, 2.0, 2.0},             // even below the runs that must pass
      {{0.01}, 2.0, 0.5, 0.5},            // and below the floor
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(task_time_limit(c.runs, c.margin, c.fixed), c.want)
        << c.runs.size() << " runs, margin " << c.margin << ", fixed " << c.fixed;
  EXPECT_DOUBLE_EQ(task_time_limit({0.1}, 2.0, 0, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(task_time_limit({0.3}, 2.0, 0, 0.5), 0.6);
}

// A job that throws would end the process from its worker thread; instead
// the jobs not yet handed out are dropped and the exception reaches the
// caller once the running ones have ended.
TEST(PackageParallel, AJobThatThrowsReachesTheCaller) {
  std::atomic<int> ran{0}, running{0};
  const int count = 10000;
  try {
    run_parallel(count, 4, [&](int i) {
      ++running;
      ++ran;
      if (i == 3) {
        --running;
        throw std::runtime_error("job 3");
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      --running;
    });
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "job 3");
  }
  EXPECT_EQ(running, 0);  // every job handed out had ended
  EXPECT_LT(ran, count);
}
