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

// The exact answer by its closed form, for inputs of any size within the
// task's limits: -1 when k pairs cannot be formed at all; else the largest m
// whose m largest groups can be linked pairwise with one pair for every two
// of them (m(m-1)/2 <= k, each giving m-1 people) while the people left can
// still form the pairs that remain. All of it in 64 bits.
int tavrin_closed_form(const TavrinInput& input);

// The reference answer as the output file holds it.
std::string tavrin_expected(const TavrinInput& input);
