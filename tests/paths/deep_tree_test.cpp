// The O((n + m) log n) programs on the deepest trees of the task, under the
// stack limits and memory caps a judge may set: the walks go 150000 to 200000
// levels down, and under an address-space cap the stack they need must come
// out of the same memory as their tables.
#include <sys/resource.h>

#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "paths_gen.h"
#include "paths_reference.h"
#include "test_set.h"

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

// The same line with its edges listed from the far end, each end to front.
const DeepInput& reversed_chain() {
  static const DeepInput input = [] {
    std::mt19937_64 gen(11);
    PathsInput in = chain_input(gen, N, M);
    std::reverse(in.edges.begin(), in.edges.end());
    for (auto& e : in.edges) std::swap(e.first, e.second);
    return make(in);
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

struct Case {
  const char* name;
  bool hard;           // the hard stack limit at 8 MiB too
  rlim_t cap_mib;      // address-space cap; 0 for none
};

// Under the sanitizers no address-space cap can hold their shadow memory.
const Case CASES[] = {
    {"soft limit", false, 0},
    {"hard limit", true, 0},
#if !defined(__SANITIZE_ADDRESS__)
    {"hard limit, 256 MiB cap", true, 256},
    {"soft limit, 256 MiB cap", false, 256},
    {"hard limit, 512 MiB cap", true, 512},
    {"soft limit, 512 MiB cap", false, 512},
#endif
};

TEST_P(PathsDeepTrees, FinishUnderEightMebibyteStacksAndMemoryCaps) {
  const std::string& program = GetParam();
  const bool endpoints_only = program == "paths_endpoints_only";
  // On a line hung at vertex 1 every path is vertical for root 1, and both
  // ends of every path lie above the far end.
  ASSERT_EQ(chain().exact, M);
  ASSERT_EQ(chain().endpoints, 2 * M);
  ASSERT_EQ(reversed_chain().exact, M);
  for (const Case& c : CASES) {
    RunOptions options;
    options.limit_stack = true;
    options.stack_soft = 8 * MIB;
    options.stack_hard = c.hard ? 8 * MIB : RLIM_INFINITY;
    options.address_space = c.cap_mib * MIB;
    for (const DeepInput* in : {&chain(), &reversed_chain(), &spine()}) {
      SCOPED_TRACE(std::string(in == &chain() ? "chain" : in == &spine() ? "spine" : "reversed chain") + ", " +
                   c.name);
      RunResult r = run_program(program, "paths", in->text, options);
      ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
      EXPECT_EQ(r.output, std::to_string(endpoints_only ? in->endpoints : in->exact) + "\n");
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// The accepted program on the package's deepest test and its largest random
// one, under a hard 8 MiB stack and every address-space cap from the floor
// the README states for it up to 512 MiB: below the floor its stack reserve
// and its tables cannot both be had, from the floor on they always can.
TEST(PathsMemoryCaps, AcceptedProgramAnswersUnderEveryCapFromItsFloor) {
  const rlim_t FLOOR_MIB = 56;
  std::vector<std::pair<std::string, std::string>> inputs;  // name, input
  for (const TestCase& t : generate_tests(false))
    if (t.task == "paths" && (t.name == "31_max_chain" || t.name == "30_max_random")) inputs.push_back({t.name, t.input});
  ASSERT_EQ(inputs.size(), 2u);
  // The answers from the reference, read back from the package's input text.
  std::vector<std::string> answers;
  for (const auto& in : inputs) {
    std::vector<long long> x = numbers_of(in.second);
    PathsInput parsed;
    parsed.n = static_cast<int>(x[0]);
    std::size_t i = 1;
    for (int e = 1; e < parsed.n; ++e, i += 2) parsed.edges.push_back({static_cast<int>(x[i]), static_cast<int>(x[i + 1])});
    for (long long p = x[i++]; p > 0; --p, i += 2) parsed.paths.push_back({static_cast<int>(x[i]), static_cast<int>(x[i + 1])});
    answers.push_back(paths_expected(parsed));
  }
  ASSERT_EQ(answers[inputs[0].first == "31_max_chain" ? 0 : 1], "200000\n");  // vertex 1 ends the chain
  for (rlim_t cap = FLOOR_MIB; cap <= 512; cap += cap < 128 ? 4 : 16) {
    RunOptions options;
    options.limit_stack = true;
    options.stack_soft = 8 * MIB;
    options.stack_hard = 8 * MIB;
    options.address_space = cap * MIB;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      RunResult r = run_program("paths_qx_nlogn", "paths", inputs[i].second, options);
      EXPECT_TRUE(r.ok() && r.output == answers[i])
          << inputs[i].first << " under " << cap << " MiB: signal " << r.signal << ", output " << r.output << r.error;
    }
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(FastPrograms, PathsDeepTrees,
                         ::testing::Values("paths_qx_nlogn", "paths_lifting", "paths_zw_group3",
                                           "paths_endpoints_only", "paths_timestamps"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
