// The tavrin task straight from its statement: n groups of a_i people, exactly
// k pairs of people from different groups, nobody in two pairs; the answer is
// the largest number of groups that can be made pairwise linked, or -1 when k
// such pairs cannot be formed.
#pragma once

#include <string>
#include <vector>

struct TavrinInput {
  std::vector<int> sizes;
  int k = 0;
  std::string text() const;  // the input file: "n k" and the sizes on one line
};

// Exhaustive search over every way of forming the k pairs: each way is a
// count of pairs for every two groups, within every group's size, summing to
// k; its linked groups form a graph whose largest clique is measured. Tiny
// inputs only (at most 6 groups and k at most 8); larger ones throw.
int tavrin_reference(const TavrinInput& input);

// The reference answer as the output file holds it.
std::string tavrin_expected(const TavrinInput& input);
