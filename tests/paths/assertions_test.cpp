// The group solutions at the edges of their limits, and the program that
// asserts the reopening of its files.
#include <signal.h>

#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "paths_gen.h"
#include "paths_reference.h"

namespace {

struct Limit {
  const char* program;
  int n, m;
  const char* failed;  // the expression reported, or nullptr for a normal run
};

void PrintTo(const Limit& l, std::ostream* os) { *os << l.program << " n=" << l.n << " m=" << l.m; }

const Limit LIMITS[] = {
    {"paths_zw_group1", 200, 200, nullptr},
    {"paths_zw_group1", 201, 200, "n <= 200"},
    {"paths_zw_group1", 200, 201, "m <= 200"},
    {"paths_zw_group2", 5000, 5000, nullptr},
    {"paths_zw_group2", 5001, 5000, "n <= 5000"},
    {"paths_zw_group2", 5000, 5001, "m <= 5000"},
    {"paths_zw_group3", 200000, 200000, nullptr},
    {"paths_zw_group3", 200001, 200000, "n <= 200000"},
    {"paths_zw_group3", 200000, 200001, "m <= 200000"},
};

class PathsGroupLimits : public ::testing::TestWithParam<Limit> {};

// The inputs are whole and valid apart from the count over the limit, so a
// stop can only come from the assertion on that count.
TEST_P(PathsGroupLimits, RunOrStopOnTheCountOverTheLimit) {
  const Limit& limit = GetParam();
  std::mt19937_64 gen(limit.n + limit.m);
  const PathsInput in = random_paths_input(gen, limit.n, limit.m, TreeShape::random);
  RunResult r = run_program(limit.program, "paths", in.text());
  if (!limit.failed) {
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.output, paths_expected(in));
    return;
  }
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(r.signal, SIGABRT);
  EXPECT_NE(r.error.find(std::string("Assertion `") + limit.failed + "' failed"), std::string::npos) << r.error;
  // The source by its place in the project, wherever the project was built.
  EXPECT_NE(r.error.find(std::string(limit.program) + ": paths/" + limit.program + ".cpp:"), std::string::npos)
      << r.error;
  // The files were opened before the count was read; nothing was written.
  EXPECT_TRUE(r.output_exists);
  EXPECT_EQ(r.output, "");
}

INSTANTIATE_TEST_SUITE_P(Boundaries, PathsGroupLimits, ::testing::ValuesIn(LIMITS),
                         [](const ::testing::TestParamInfo<Limit>& info) {
                           const Limit& l = info.param;
                           return std::string(l.program) + "_n" + std::to_string(l.n) + "_m" + std::to_string(l.m);
                         });

TEST(PathsQxNlogn, MissingInputStopsOnTheReopeningAssertion) {
  RunOptions options;
  options.write_input = false;
  RunResult r = run_program("paths_qx_nlogn", "paths", "", options);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(r.signal, SIGABRT);
  EXPECT_NE(r.error.find("Assertion `freopen(\"paths.in\", \"r\", stdin)' failed"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("paths_qx_nlogn: paths/paths_qx_nlogn.cpp:"), std::string::npos) << r.error;
  EXPECT_FALSE(r.output_exists) << "the output is reopened only after the input";
}

}  // namespace
