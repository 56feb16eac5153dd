// The O((n + m) log n) programs on the deepest trees of the task, under the
// stack limits a judge may set: the walks go 150000 to 200000 levels down.
#include <sys/resource.h>

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "paths_gen.h"
#include "paths_reference.h"

namespace {

const int N = 200000;
const int M = 200000;
const rlim_t MIB = 1u << 20;

struct DeepInput {
  std::string text;
  int exact;      // the answer
  int endpoints;  // what the program counting ends only prints
};

DeepInput make(const PathsInput& in) {
  return {in.text(), best_count(paths_root_counts_fast(in)), best_count(endpoint_root_counts(in))};
}

const DeepInput& chain() {
  static const DeepInput input = [] {
    std::mt19937_64 gen(11);
    return make(chain_input(gen, N, M));
  }();
  return input;
}

const DeepInput& spine() {
  static const DeepInput input = [] {
    std::mt19937_64 gen(12);
    return make(spine_input(gen, N, 150000, M));
  }();
  return input;
}

class PathsDeepTrees : public ::testing::TestWithParam<std::string> {};

TEST_P(PathsDeepTrees, FinishUnderEightMebibyteStacks) {
  const std::string& program = GetParam();
  const bool endpoints_only = program == "paths_endpoints_only";
  // On a line hung at vertex 1 every path is vertical for root 1, and both
  // ends of every path lie above the far end.
  ASSERT_EQ(chain().exact, M);
  ASSERT_EQ(chain().endpoints, 2 * M);
  for (bool hard : {false, true}) {
    RunOptions options;
    options.limit_stack = true;
    options.stack_soft = 8 * MIB;
    options.stack_hard = hard ? 8 * MIB : RLIM_INFINITY;
    for (const DeepInput* in : {&chain(), &spine()}) {
      SCOPED_TRACE(std::string(in == &chain() ? "chain" : "spine") + (hard ? ", hard limit" : ", soft limit"));
      RunResult r = run_program(program, "paths", in->text, options);
      ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
      EXPECT_EQ(r.output, std::to_string(endpoints_only ? in->endpoints : in->exact) + "\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FastPrograms, PathsDeepTrees,
                         ::testing::Values("paths_qx_nlogn", "paths_lifting", "paths_zw_group3",
                                           "paths_endpoints_only", "paths_timestamps"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
