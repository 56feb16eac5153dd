// Exact answer by a descending scan: candidates from the prefix limit down to
// 0, the first that leaves enough pairs wins. The largest group left after a
// candidate's clique is found the plain way: restore the sorted sizes, take
// m-1 people from each of the m largest groups and sort again.
#include "tavrin/prefix_limit.h"

int choose(std::vector<int>& d, int n, int k, long long s, int limit) {
  std::vector<int> saved = d;
  for (int m = limit; m >= 0; m--) {
    d = saved;
    for (int j = 0; j < m; j++) d[j] += 1 - m;
    std::sort(d.begin(), d.end());
    if (enough_pairs(m, d[n - 1], s, k)) return m;
  }
  return -1;
}
