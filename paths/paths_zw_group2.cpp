// Every root in turn, one counting walk each; for the tests of group 2 only.
#include <cassert>
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/per_root_count.h"

int main() {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  assert(n <= 5000);
  if (n > 1) {
    for (int i = 0; i < n - 1; ++i) {
      int u, v;
      scanf("%d%d", &u, &v);
      --u, --v;
      tree_adj[u].push_back(v);
      tree_adj[v].push_back(u);
    }
  }
  int m;
  scanf("%d", &m);
  assert(m <= 5000);
  if (m > 0) {
    for (int i = 0; i < m; ++i) {
      int a, b;
      scanf("%d%d", &a, &b);
      --a, --b;
      path_adj[a].push_back(b);
      path_adj[b].push_back(a);
    }
  }
  int best = -1;
  for (int r = 0; r < n; ++r) {
    vertical_count = 0;
    dfs_count(r, -1);
    if (vertical_count > best) best = vertical_count;
  }
  std::cout << best << "\n";
  return 0;
}
