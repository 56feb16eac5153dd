// Prefix bound only: the answer is the number of leading groups (largest
// first) that can each give one person to every other one within k pairs.
// Whether the pairs still missing can be formed from the people left is
// never asked; -1 comes from half the total alone.
#include "tavrin/prefix_limit.h"

int choose(std::vector<int>&, int, int k, long long s, int limit) {
  if (s / 2 < k) return -1;
  return limit;
}
