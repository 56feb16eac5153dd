// Every program against the definition on seeded random trees of every shape.
#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "paths_gen.h"
#include "paths_reference.h"
#include "programs.h"

namespace {

// Sizes from a single vertex up to the program's cap, every shape in turn.
std::vector<PathsInput> random_inputs(unsigned seed, int cap, int count) {
  std::mt19937_64 gen(seed);
  std::vector<PathsInput> inputs;
  const int tiny[] = {1, 2, 3, 4, 5};
  for (int i = 0; i < count; ++i) {
    TreeShape shape = ALL_SHAPES[i % 6];
    int n = i < 5 ? tiny[i] : std::uniform_int_distribution<int>(2, cap)(gen);
    int m = n == 1 ? 0 : std::uniform_int_distribution<int>(0, cap)(gen);
    inputs.push_back(random_paths_input(gen, n, m, shape));
  }
  return inputs;
}

class PathsAgreement : public ::testing::TestWithParam<std::string> {};

TEST_P(PathsAgreement, MatchesTheDefinition) {
  const std::string& program = GetParam();
  int i = 0;
  for (const PathsInput& in : random_inputs(2024, size_cap(program), 36)) {
    SCOPED_TRACE("input " + std::to_string(i++) + ":\n" + (in.text().size() < 400 ? in.text() : ""));
    RunResult r = run_program(program, "paths", in.text());
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.output, paths_expected(in));
  }
}

INSTANTIATE_TEST_SUITE_P(ExactPrograms, PathsAgreement, ::testing::ValuesIn(exact_programs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The deliberate fault: ends related in the tree hung at vertex 1 are counted
// as if they were not.
TEST(PathsEndpointsOnly, CountsThePathEndsAboveEveryRoot) {
  int i = 0;
  int differs = 0;
  for (const PathsInput& in : random_inputs(77, 400, 36)) {
    SCOPED_TRACE("input " + std::to_string(i++));
    RunResult r = run_program("paths_endpoints_only", "paths", in.text());
    ASSERT_TRUE(r.ok()) << r.error;
    const std::string want = std::to_string(best_count(endpoint_root_counts(in))) + "\n";
    ASSERT_EQ(r.output, want);
    if (want != paths_expected(in)) ++differs;
  }
  EXPECT_GT(differs, 10) << "the inputs should show the fault";
}

// The fast check stands in for the definition on large trees.
TEST(PathsReference, FastCountsEqualTheDefinitionAtEveryRoot) {
  std::mt19937_64 gen(5);
  for (int i = 0; i < 300; ++i) {
    int n = std::uniform_int_distribution<int>(1, i < 250 ? 12 : 300)(gen);
    int m = n == 1 ? 0 : std::uniform_int_distribution<int>(0, 2 * n)(gen);
    PathsInput in = random_paths_input(gen, n, m, ALL_SHAPES[i % 6]);
    ASSERT_EQ(paths_root_counts_fast(in), paths_root_counts(in)) << in.text();
  }
}

}  // namespace
