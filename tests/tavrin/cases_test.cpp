// Worked cases of the tavrin task, each with the programs it applies to and
// the line they print. Programs that answer the task exactly share rows with
// the ones that answer differently, so each row shows where they part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "tavrin_reference.h"

namespace {

using Programs = std::vector<std::string>;

// The four that print the task's answer on every valid input.
const Programs exact = {"tavrin_qx_ok", "tavrin_descent_resort", "tavrin_descent_linear", "tavrin_multiset_pairing"};

Programs operator+(Programs a, const Programs& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Programs top = {"tavrin_top_candidate"};
const Programs set_pairing = {"tavrin_set_pairing"};
const Programs prefix = {"tavrin_qx_wa", "tavrin_prefix_bound", "tavrin_prefix_bound_plain"};
const Programs pool = {"tavrin_pool_greedy_sorted", "tavrin_pool_greedy"};
const Programs threshold = {"tavrin_threshold_count"};

TavrinInput same(int n, int size, int k) { return {std::vector<int>(n, size), k}; }

struct Case {
  Programs programs;
  TavrinInput input;
  const char* want;
  const char* why;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // One group: no pair can be formed.
      {exact + top + set_pairing + pool + prefix, {{5}, 0}, "1\n", "one group, no pairs"},
      {exact + set_pairing + pool + prefix, {{1}, 0}, "1\n", "one group of 1, no pairs"},
      {threshold, {{1}, 0}, "2\n", "looks at the size alone"},
      {exact + top + set_pairing, {{5}, 1}, "-1\n", "one group cannot pair"},
      {exact + Programs{"tavrin_qx_wa", "tavrin_prefix_bound"}, {{2}, 1}, "-1\n", "single-group rule"},
      {{"tavrin_prefix_bound_plain"}, {{2}, 1}, "1\n", "no single-group rule: half the total is 1"},
      {exact + threshold, {{0}, 0}, "1\n", "one empty group"},
      // No pairs at all: one group is always a clique.
      {exact, {{5, 1, 1}, 0}, "1\n", "k = 0"},
      {threshold, {{5, 1, 1}, 0}, "2\n", "second size is not above its place"},
      {exact, {{0, 0, 0}, 0}, "1\n", "empty groups are groups"},
      // Whether k pairs exist at all.
      {exact + top, {{3, 1}, 2}, "-1\n", "one pair needs the small group"},
      {prefix, {{3, 1}, 2}, "2\n", "half the total alone allows 2"},
      {exact, {{1, 1}, 1}, "2\n", "one pair links both"},
      {exact, {{1, 1}, 2}, "-1\n", "only one pair exists"},
      {exact, {{1, 1}, 7}, "-1\n", "far too many pairs"},
      {threshold, {{1, 1}, 7}, "2\n", "k ignored"},
      {exact, {{0, 0, 5}, 1}, "-1\n", "nobody outside the largest group"},
      // Cliques.
      {exact + top + set_pairing + pool, {{2, 2, 2}, 3}, "3\n", "three groups use every person"},
      {exact + top, {{3, 3, 3, 3}, 6}, "4\n", "every group linked with every other"},
      {exact, same(4, 2, 4), "2\n", "the fourth pair cannot follow a triangle"},
      {top, same(4, 2, 4), "-1\n", "fails at the prefix limit 3"},
      {prefix + set_pairing, same(4, 2, 4), "3\n", "leftovers not checked or merged"},
      {exact, {{2, 4, 2}, 4}, "2\n", "triangle leaves one group; input order"},
      {top, {{2, 4, 2}, 4}, "-1\n", "fails at the prefix limit 3"},
      {exact, {{5, 3, 3, 3}, 7}, "3\n", "prefix limit 4 fails, 3 passes"},
      {top, {{5, 3, 3, 3}, 7}, "-1\n", "fails at the prefix limit 4"},
      {exact, {{5, 3, 2}, 5}, "2\n", "prefix limit 3 fails, 2 passes"},
      {top, {{5, 3, 2}, 5}, "-1\n", "fails at the prefix limit 3"},
      // The ordered set merges equal sizes and pairs empty groups.
      {exact, {{2, 2}, 2}, "2\n", "two pairs between two groups"},
      {set_pairing, {{2, 2}, 2}, "-1\n", "equal sizes merge into one entry"},
      {exact, {{2, 1}, 2}, "-1\n", "the group of 1 holds one pair"},
      {set_pairing, {{2, 1}, 2}, "2\n", "an emptied group is paired"},
      {exact, {{1, 1, 1}, 2}, "-1\n", "three people, two pairs"},
      {set_pairing, {{1, 1, 1}, 2}, "2\n", "an emptied group is paired"},
      {exact, {{3, 2, 1}, 3}, "2\n", "three pairs, only two groups linked"},
      {set_pairing + pool, {{3, 2, 1}, 3}, "-1\n", "merged entries; greedy misses a pair"},
      // Greedy pool: the order of the working list decides.
      {exact + Programs{"tavrin_pool_greedy"}, {{3, 3, 2, 2}, 5}, "3\n", "unsorted pool pays for both pairs"},
      {{"tavrin_pool_greedy_sorted"}, {{3, 3, 2, 2}, 5}, "2\n", "sorted pass finds one pair"},
      {exact + Programs{"tavrin_pool_greedy_sorted"}, {{4, 3, 3, 2}, 6}, "3\n", "sorted pass finds them"},
      {{"tavrin_pool_greedy"}, {{4, 3, 3, 2}, 6}, "-1\n", "unsorted pass misses them"},
      // Threshold count never looks at k.
      {threshold, same(3, 3, 0), "4\n", "one more than n"},
      {threshold, same(3, 3, 3), "4\n", "one more than n"},
      {threshold, same(3, 3, 2147483647), "4\n", "one more than n"},
      // 32-bit totals and pair counts that wrap.
      {exact + Programs{"tavrin_prefix_bound", "tavrin_prefix_bound_plain"}, same(3, 1000000000, 1), "2\n",
       "64-bit total"},
      {{"tavrin_qx_wa"}, same(3, 1000000000, 1), "-1\n", "32-bit total wraps negative"},
      {{"tavrin_qx_ok", "tavrin_descent_resort", "tavrin_descent_linear", "tavrin_prefix_bound",
        "tavrin_prefix_bound_plain"},
       same(46342, 92680, 1),
       "2\n",
       "64-bit total and pair counts"},
      {{"tavrin_qx_wa"}, same(46342, 92680, 1), "46342\n", "total wraps to 9264, 46341 * 46342 wraps negative"},
      // Groups above 100000 people: the pool holds at most 100500, so it pays
      // for the 100500 pairs left after linking two groups of 100501, not for
      // the 100501 left after linking two groups of 100502.
      {exact + top + prefix + pool, same(2, 100501, 100501), "2\n", "the pool of 100500 is enough"},
      {exact + top + prefix, same(2, 100502, 100502), "2\n", "one pair links them, 100501 more follow"},
      {pool, same(2, 100502, 100502), "-1\n", "the pool is capped below the 100501 pairs left"},
      // k near 2^31: the prefix limit stops at 65536, where (m + 1)m / 2
      // first exceeds k; in 32 bits (m + 1)m wraps to 65536 there and the
      // limit would run on to n.
      {Programs{"tavrin_qx_ok", "tavrin_descent_resort", "tavrin_descent_linear"} + top +
           Programs{"tavrin_prefix_bound", "tavrin_prefix_bound_plain"},
       same(70000, 2147483647, 2147483647), "65536\n", "the pair count needs 64 bits"},
      {{"tavrin_qx_wa"}, same(70000, 2147483647, 2147483647), "-1\n", "the 32-bit total wraps to -70000"},
      // Outside the task's limits (no groups, negative k); stated behaviour.
      {{"tavrin_qx_wa"}, {{}, 0}, "1\n", "no groups, k = 0"},
      {{"tavrin_qx_wa", "tavrin_prefix_bound", "tavrin_prefix_bound_plain"}, {{}, 1}, "-1\n", "no groups, k > 0"},
      {{"tavrin_prefix_bound", "tavrin_prefix_bound_plain"}, {{}, 0}, "0\n", "no groups, k = 0"},
      {Programs{"tavrin_multiset_pairing", "tavrin_set_pairing"} + pool, {{}, 0}, "-1\n", "no groups"},
      {pool, {{1, 1}, -1}, "-1\n", "negative k"},
      {threshold, {{}, 0}, "1\n", "no groups"},
  };
  return table;
}

TEST(TavrinCases, EveryProgramOnTheWorkedCases) {
  for (const Case& c : cases()) {
    const std::string input = c.input.text();
    const std::string shown = input.size() < 80 ? input : input.substr(0, 80) + "...";
    for (const std::string& program : c.programs) {
      SCOPED_TRACE(program + " on " + shown + " (" + c.why + ")");
      RunResult r = run_program(program, "tavrin", input);
      ASSERT_TRUE(r.ok()) << "signal " << r.signal << "\n" << r.error;
      EXPECT_TRUE(r.error.empty()) << r.error;
      EXPECT_EQ(r.output, c.want);
    }
  }
}

// Rows that give the task's answer pin the references too: the closed form
// on every one, and the exhaustive search where the input is small enough.
TEST(TavrinCases, ReferenceAgreesOnTheWorkedCases) {
  int searched = 0, large = 0;
  for (const Case& c : cases()) {
    if (c.programs.empty() || c.programs[0] != "tavrin_qx_ok") continue;
    const std::string shown = c.input.text().substr(0, 40);
    EXPECT_EQ(std::to_string(tavrin_closed_form(c.input)) + "\n", c.want) << shown << " " << c.why;
    if (c.input.sizes.size() > 6 || c.input.k > 8) {
      ++large;
      continue;
    }
    EXPECT_EQ(tavrin_expected(c.input), c.want) << shown << " " << c.why;
    ++searched;
  }
  EXPECT_GT(searched, 0);
  EXPECT_GT(large, 0);
}

}  // namespace
