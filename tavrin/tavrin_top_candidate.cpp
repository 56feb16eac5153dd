// Tests the prefix limit alone: the largest m whose m largest groups can be
// linked pairwise within k pairs is printed when the people left still make
// up the remaining pairs, otherwise -1. Smaller candidates are never tried.
#include "tavrin/prefix_limit.h"

int choose(std::vector<int>& d, int n, int k, long long s, int limit) {
  // The clique's groups give limit-1 people each; the largest group left is
  // the largest size after that.
  if (limit >= 1)
    for (int j = 0; j < limit; j++) d[j] -= limit - 1;
  std::sort(d.begin(), d.end());
  return enough_pairs(limit, d[n - 1], s, k) ? limit : -1;
}
