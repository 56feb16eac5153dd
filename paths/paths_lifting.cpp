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
  if (n > 1) {
    for (int i = 0; i < n - 1; ++i) {
      int u, v;
      scanf("%d%d", &u, &v);
      --u, --v;
      adj[u].push_back(v);
      adj[v].push_back(u);
    }
  }
  dfs_lift(0, -1, 0);
  int m;
  scanf("%d", &m);
  if (m > 0) {
    for (int i = 0; i < m; ++i) {
      int a, b;
      scanf("%d%d", &a, &b);
      --a, --b;
      add_path(a, b);
    }
  }
  dfs_prefix_max(0, 0);
  std::cout << best << "\n";
  return 0;
}
