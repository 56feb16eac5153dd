// The four sum programs against the brute-force reference, on the largest
// count, and the asserted opening of the task files.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "sum_gen.h"
#include "sum_reference.h"

namespace {

// Largest alternating sum with at most one exchange, in one pass: the only
// exchanges that change the sum put a subtracted value y in an added place and
// an added value x in a subtracted one, gaining 2 (y - x).
long long best_by_extremes(const std::vector<int>& a) {
  long long s = alternating_sum(a);
  if (a.size() < 2) return s;
  int min_added = a[0], max_subtracted = a[1];
  for (std::size_t j = 0; j < a.size(); j += 2) min_added = std::min(min_added, a[j]);
  for (std::size_t j = 1; j < a.size(); j += 2) max_subtracted = std::max(max_subtracted, a[j]);
  return s + std::max(0LL, 2LL * (max_subtracted - min_added));
}

void expect_answer(const std::string& program, const std::vector<int>& a, const std::string& want) {
  RunResult r = run_program(program, "sum", sum_text(a));
  ASSERT_TRUE(r.ok()) << program << " signal " << r.signal << "\n" << r.error;
  ASSERT_EQ(r.output, want) << program << " on " << sum_text(a);
}

TEST(SumPrograms, AllFourMatchTheReferenceOnShortSequences) {
  std::mt19937_64 gen(39172);
  for (int t = 0; t < 80; ++t) {
    std::vector<int> a = random_sum_any(gen, 9);
    const std::string want = sum_expected(a);
    ASSERT_EQ(want, std::to_string(best_by_extremes(a)) + "\n") << sum_text(a);
    for (const char* program : {"sum_qx_ok", "sum_greedy", "sum_swap_delta", "sum_all_swaps"})
      expect_answer(program, a, want);
  }
}

TEST(SumPrograms, FasterOnesMatchTheReferenceOnLongerSequences) {
  std::mt19937_64 gen(64418);
  for (int t = 0; t < 30; ++t) {
    std::vector<int> a = random_sum_any(gen, 150);
    const std::string want = sum_expected(a);
    for (const char* program : {"sum_qx_ok", "sum_greedy", "sum_swap_delta"}) expect_answer(program, a, want);
  }
}

// 100010 values fill the fixed array of sum_qx_ok to its last entry; the
// extremes sit at the last added and the last subtracted place.
TEST(SumPrograms, LinearOnesOnTheLargestCount) {
  const int n = 100010;
  std::mt19937_64 gen(81735);
  std::vector<int> inputs[] = {random_sum(gen, n), std::vector<int>(n, 500), random_sum(gen, n, 5)};
  inputs[1][n - 2] = 0;
  inputs[1][n - 1] = 1000;
  for (const std::vector<int>& a : inputs) {
    const std::string want = std::to_string(best_by_extremes(a)) + "\n";
    expect_answer("sum_qx_ok", a, want);
    expect_answer("sum_greedy", a, want);
  }
  EXPECT_EQ(best_by_extremes(inputs[1]), 1000);  // S = -1000, gain 2000
}

TEST(SumPrograms, AcceptedOneStopsWhenTheInputIsMissing) {
  RunOptions options;
  options.write_input = false;
  RunResult r = run_program("sum_qx_ok", "sum", "", options);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(r.signal, SIGABRT);
  EXPECT_NE(r.error.find("freopen(TASK\".in\", \"r\", stdin)"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("sum_qx_ok"), std::string::npos) << r.error;
  EXPECT_FALSE(r.output_exists);
}

}  // namespace
