// The lifting program's walks with a counter added at each end of every path
// and nothing else: a path whose one end is an ancestor of the other (hung at
// vertex 1) is counted as if its ends were unrelated.
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/binary_lifting.h"

void add_endpoints(int a, int b) {
  ++cnt[a];
  ++cnt[b];
}

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  // Still run for the pruned lists that the final walk follows.
  dfs_lift(0, -1, 0);
  int m;
  scanf("%d", &m);
  read_paths(m, add_endpoints);
  dfs_prefix_max(0, 0);
  std::cout << best << "\n";
  return 0;
}
