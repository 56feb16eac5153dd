// Binary lifting from vertex 1 with per-vertex counters and one walk that
// takes the largest sum of counters from the top down to any vertex.
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/binary_lifting.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  dfs_lift(0, -1, 0);
  int m;
  scanf("%d", &m);
  read_paths(m, add_path);
  dfs_prefix_max(0, 0);
  std::cout << best << "\n";
  return 0;
}
