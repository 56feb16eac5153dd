// Every root in turn: one walk for depths and parents, then every path tested
// by climbing from its deeper end.
#include <cstdio>
#include <iostream>

#include "template/template.h"
#include "paths/parent_climb.h"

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
  int m;
  scanf("%d", &m);
  if (m > 0) {
    for (int j = 0; j < m; ++j) {
      scanf("%d%d", &first_end[j], &second_end[j]);
      --first_end[j];
      --second_end[j];
    }
  }
  int best = -1;
  for (int r = 0; r < n; ++r) {
    dfs_depth_parent(r, -1, 0);
    int count = 0;
    for (int j = 0; j < m; ++j) count += climb_count(first_end[j], second_end[j]);
    if (count > best) best = count;
  }
  std::cout << best << "\n";
  return 0;
}
