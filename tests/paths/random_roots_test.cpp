// The program that tries roots in a fixed pseudo-random order until its time
// budget is spent.
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#define WITH_RND
#include "template/template.h"

#include "harness.h"
#include "paths_reference.h"

namespace {

// The roots in the order the program tries them: one Fisher-Yates step per
// root, drawn by the template's rnd from a freshly seeded generator.
std::vector<int> root_order(int n) {
  rng.seed(960172);
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < n; ++i) std::swap(order[i], order[rnd(i, n - 1)]);
  return order;
}

TEST(PathsRandomRoots, OrderForTenVertices) {
  EXPECT_EQ(root_order(10), (std::vector<int>{2, 7, 5, 9, 8, 1, 6, 3, 0, 4}));
}

// A chain laid out so that the k-th root tried (0-based) has exactly k + 1
// vertical paths: the vertex tried last sits at one end of the line, the
// others follow in order of trial, and every path joins the end vertex to
// another one. A path from the end to the vertex at place p is vertical for
// the roots from place p on, so the answer names how many roots were tried.
PathsInput budget_chain(const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  std::vector<int> line(n);  // vertex (1-based) at each place of the line
  line[0] = order[n - 1] + 1;
  for (int p = 1; p < n; ++p) line[p] = order[p - 1] + 1;
  PathsInput in;
  in.n = n;
  for (int p = 1; p < n; ++p) in.edges.push_back({line[p - 1], line[p]});
  for (int p = 1; p < n; ++p) in.paths.push_back({line[0], line[p]});
  return in;
}

TEST(PathsRandomRoots, StopsAfterFifteenMoreThanAMultipleOfSixteenRoots) {
  const int n = 200000;
  const std::vector<int> order = root_order(n);
  const PathsInput in = budget_chain(order);
  const std::vector<int> counts = paths_root_counts_fast(in);
  for (int k = 0; k + 1 < n; ++k) ASSERT_EQ(counts[order[k]], k + 1) << "layout of the chain";

  RunOptions options;
  options.time_limit = 60;
  RunResult r = run_program("paths_random_roots", "paths", in.text(), options);
  ASSERT_TRUE(r.ok()) << r.error;
  const std::vector<long long> out = numbers_of(r.output);
  ASSERT_EQ(out.size(), 1u);
  const long long tried = out[0];
  EXPECT_GE(tried, 15);
  EXPECT_LT(tried, n - 1);
  EXPECT_EQ(tried % 16, 15) << tried << " roots tried";
  EXPECT_GT(r.seconds, 1.5) << "stopped before the budget was spent";
  EXPECT_LT(r.seconds, 15.0) << "went on long after the budget";
}

}  // namespace
