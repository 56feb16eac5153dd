// Exact answer by a descending scan: candidates from the prefix limit down to
// 0, the first that leaves enough pairs wins. The sizes are sorted once; the
// largest group left after a candidate's clique is either the largest group
// less the m-1 people it gave or the largest group outside the clique.
#include "tavrin/prefix_limit.h"

int choose(std::vector<int>& d, int n, int k, long long s, int limit) {
  for (int m = limit; m >= 0; m--) {
    int mx = -1;
    if (m != 0) {
      int x = d[0] + (1 - m);
      if (x >= 0) mx = x;
    }
    if (m < n && d[m] >= mx) mx = d[m];
    if (enough_pairs(m, mx, s, k)) return m;
  }
  return -1;
}
