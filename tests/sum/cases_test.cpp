// Worked cases of the sum task, run through every program they apply to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "sum_reference.h"

namespace {

const std::vector<std::string> all_programs = {"sum_qx_ok", "sum_greedy", "sum_swap_delta", "sum_all_swaps"};

struct Case {
  std::vector<std::string> programs;
  std::vector<int> values;
  const char* want;
  const char* why;
};

const Case cases[] = {
    {all_programs, {7}, "7\n", "one value: no exchange exists"},
    {all_programs, {0}, "0\n", "one zero"},
    {all_programs, {1000}, "1000\n", "one value at the top of the range"},
    {all_programs, {1000, 1000}, "0\n", "both at the top: no smallest added value below 1000"},
    {all_programs, {1, 5}, "4\n", "exchanging the only pair"},
    {all_programs, {5, 5}, "0\n", "two equal values"},
    {all_programs, {5, 1, 3}, "7\n", "no exchange raises the sum"},
    {all_programs, {0, 1000, 0, 1000}, "0\n", "largest possible gain"},
    {all_programs, {3, 9, 2, 8, 1}, "5\n", "last added value with the first subtracted one"},
    {all_programs, {9, 2, 1, 8}, "14\n", "neither extreme at the start"},
    {all_programs, {4, 4, 4, 4, 4}, "4\n", "all equal, odd count"},
    {all_programs, {6, 6, 6, 6}, "0\n", "all equal, even count"},
    {all_programs, {5, 5, 9, 1}, "8\n", "largest subtracted equals smallest added: no gain"},
    // A count of 0 lies outside the task; these three still answer 0.
    {{"sum_qx_ok", "sum_swap_delta", "sum_all_swaps"}, {}, "0\n", "empty sequence"},
    // Values outside 0..1000 lie outside the task too; they show where the
    // running extremes start: at 1000 and 0, or at the first elements.
    {{"sum_qx_ok"}, {-5, -3}, "8\n", "extremes start at 1000 and 0"},
    {{"sum_qx_ok"}, {2000, 3000}, "3000\n", "extremes start at 1000 and 0"},
    {{"sum_greedy"}, {-5, -3}, "2\n", "extremes start at the first elements"},
    {{"sum_greedy"}, {2000, 3000}, "1000\n", "extremes start at the first elements"},
};

TEST(SumCases, EveryProgramOnTheWorkedCases) {
  for (const Case& c : cases) {
    const std::string input = sum_text(c.values);
    for (const std::string& program : c.programs) {
      SCOPED_TRACE(program + " on " + input + "(" + c.why + ")");
      RunResult r = run_program(program, "sum", input);
      ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
      EXPECT_TRUE(r.error.empty()) << r.error;
      EXPECT_EQ(r.output, c.want);
    }
  }
}

// The worked cases inside the task's limits also pin the reference.
TEST(SumCases, ReferenceAgreesOnTheWorkedCases) {
  for (const Case& c : cases) {
    if (c.programs != all_programs) continue;
    EXPECT_EQ(sum_expected(c.values), c.want) << c.why;
  }
}

}  // namespace
