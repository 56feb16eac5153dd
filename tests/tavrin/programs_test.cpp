// The tavrin programs against the exhaustive reference on tiny inputs, the
// properties their methods promise, the largest count the fixed arrays hold,
// and the asserted opening of the task files.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "tavrin_gen.h"
#include "tavrin_reference.h"

namespace {

// The single integer a program wrote, after checking that it ran cleanly.
long long answer_of(const std::string& program, const TavrinInput& in) {
  RunResult r = run_program(program, "tavrin", in.text());
  EXPECT_TRUE(r.ok()) << program << " signal " << r.signal << "\n" << r.error << "\non " << in.text();
  std::vector<long long> numbers = numbers_of(r.output);
  EXPECT_EQ(numbers.size(), 1u) << program << " wrote '" << r.output << "' on " << in.text();
  EXPECT_EQ(r.output.back(), '\n') << program;
  return numbers.empty() ? LLONG_MIN : numbers[0];
}

// Largest m with m(m-1)/2 <= k whose m largest groups each hold m-1 people.
int prefix_limit(const TavrinInput& in) {
  std::vector<int> d = in.sizes;
  std::sort(d.rbegin(), d.rend());
  int m = 1;
  while (m < static_cast<int>(d.size()) && static_cast<long long>(m + 1) * m / 2 <= in.k && d[m] >= m) ++m;
  return m;
}

std::vector<TavrinInput> tiny_inputs(unsigned seed, int count) {
  std::mt19937_64 gen(seed);
  std::vector<TavrinInput> inputs;
  for (int t = 0; t < count; ++t) inputs.push_back(random_tavrin(gen));
  return inputs;
}

class ExactProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(ExactProgram, MatchesTheExhaustiveSearchOnTinyInputs) {
  for (const TavrinInput& in : tiny_inputs(56591, 250)) {
    ASSERT_EQ(answer_of(GetParam(), in), tavrin_reference(in)) << in.text();
  }
}

INSTANTIATE_TEST_SUITE_P(Tavrin, ExactProgram,
                         ::testing::Values("tavrin_qx_ok", "tavrin_descent_resort", "tavrin_descent_linear",
                                           "tavrin_multiset_pairing"));

// Beyond the reach of the search: large sizes and k near the places where the
// answer changes, so totals and pair counts need their full width.
TEST(TavrinPrograms, ExactScansAgreeWithTheAcceptedOneOnWideInputs) {
  std::mt19937_64 gen(94820);
  for (int t = 0; t < 60; ++t) {
    TavrinInput in = random_tavrin_wide(gen, t < 40 ? 12 : 300);
    const long long want = answer_of("tavrin_qx_ok", in);
    EXPECT_EQ(answer_of("tavrin_descent_linear", in), want) << in.text();
    EXPECT_EQ(answer_of("tavrin_descent_resort", in), want) << in.text();
    const long long top = answer_of("tavrin_top_candidate", in);
    if (want == -1 || want == prefix_limit(in)) EXPECT_EQ(top, want) << in.text();
    else EXPECT_EQ(top, -1) << in.text();
  }
}

// The top candidate alone: right whenever the answer is the prefix limit or
// -1, and otherwise -1 rather than some other size.
TEST(TavrinPrograms, TopCandidateIsExactOrMinusOne) {
  for (const TavrinInput& in : tiny_inputs(61993, 250)) {
    const int want = tavrin_reference(in);
    const long long got = answer_of("tavrin_top_candidate", in);
    if (want == -1 || want == prefix_limit(in)) ASSERT_EQ(got, want) << in.text();
    else ASSERT_EQ(got, -1) << in.text();
  }
}

// Every pair the greedy pass counts is a real pair, so while nothing wraps the
// pool programs never claim a larger clique than exists, and print -1 when k
// pairs cannot be formed.
TEST(TavrinPrograms, PoolGreedyNeverExceedsTheAnswer) {
  for (const TavrinInput& in : tiny_inputs(29357, 250)) {
    const int want = tavrin_reference(in);
    for (const char* program : {"tavrin_pool_greedy_sorted", "tavrin_pool_greedy"}) {
      const long long got = answer_of(program, in);
      if (want == -1) ASSERT_EQ(got, -1) << program << " on " << in.text();
      else ASSERT_TRUE(got == -1 || (got >= 1 && got <= want)) << program << " printed " << got << " on " << in.text();
    }
  }
}

// With two groups or more, the three prefix-bound programs differ only in
// widths, so on values that do not wrap they print the same.
TEST(TavrinPrograms, PrefixBoundsAgreeFromTwoGroupsOn) {
  std::mt19937_64 gen(73516);
  for (int t = 0; t < 80; ++t) {
    TavrinInput in = random_tavrin(gen, 8, 6, 30);
    if (in.sizes.size() < 2) in.sizes.push_back(3);
    const long long want = answer_of("tavrin_prefix_bound", in);
    EXPECT_EQ(answer_of("tavrin_prefix_bound_plain", in), want) << in.text();
    EXPECT_EQ(answer_of("tavrin_qx_wa", in), want) << in.text();
  }
}

TEST(TavrinPrograms, ThresholdCountIgnoresK) {
  std::mt19937_64 gen(58904);
  for (int t = 0; t < 40; ++t) {
    TavrinInput in = random_tavrin_wide(gen, t < 30 ? 10 : 200);
    const long long first = answer_of("tavrin_threshold_count", in);
    for (int k : {0, 1, in.k / 2 + 1, INT_MAX}) {
      in.k = k;
      ASSERT_EQ(answer_of("tavrin_threshold_count", in), first) << in.text();
    }
  }
}

// n = 100010 fills the fixed arrays of four programs to their last entry.
TEST(TavrinPrograms, LargestCount) {
  const int n = 100010;
  // Only the last two groups hold anyone: one pair links them, and a program
  // that lost the last entry would find no pair at all.
  TavrinInput last_two{std::vector<int>(n, 0), 1};
  last_two.sizes[n - 2] = 1;
  last_two.sizes[n - 1] = 1;
  for (const char* program : {"tavrin_qx_ok", "tavrin_qx_wa", "tavrin_pool_greedy_sorted", "tavrin_pool_greedy",
                              "tavrin_descent_linear", "tavrin_top_candidate", "tavrin_prefix_bound",
                              "tavrin_prefix_bound_plain"})
    EXPECT_EQ(answer_of(program, last_two), 2) << program;

  // Every group as large as can be: the total needs 64 bits (the 32-bit one
  // wraps to -100010), and 100 groups can be linked within k = 5000 pairs.
  TavrinInput full{std::vector<int>(n, INT_MAX), 5000};
  for (const char* program : {"tavrin_qx_ok", "tavrin_pool_greedy_sorted", "tavrin_pool_greedy",
                              "tavrin_descent_linear", "tavrin_top_candidate", "tavrin_prefix_bound",
                              "tavrin_prefix_bound_plain"})
    EXPECT_EQ(answer_of(program, full), 100) << program;
  EXPECT_EQ(answer_of("tavrin_qx_wa", full), -1);
  EXPECT_EQ(answer_of("tavrin_threshold_count", full), n + 1);
}

TEST(TavrinPrograms, AssertedOpeningStopsWithoutTheInput) {
  RunOptions options;
  options.write_input = false;
  for (const char* program : {"tavrin_qx_ok", "tavrin_qx_wa"}) {
    RunResult r = run_program(program, "tavrin", "", options);
    EXPECT_FALSE(r.exited) << program;
    EXPECT_EQ(r.signal, SIGABRT) << program;
    EXPECT_NE(r.error.find("freopen(\"tavrin.in\", \"r\", stdin)"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string(program) + ": tavrin/" + program + ".cpp:"), std::string::npos) << r.error;
    EXPECT_FALSE(r.output_exists) << program;
  }
}

}  // namespace
