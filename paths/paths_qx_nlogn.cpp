// Euler tour from vertex 1 with a lifting table; every path becomes at most
// three additions over runs of tour positions, and the running sum at a
// vertex's position counts the paths vertical when the tree hangs there.
#include <cassert>
#include <cstdio>
#include <vector>

#include "paths/tree_input.h"

std::vector<int> adj[200010];
int up[200010][20];  // the root is its own parent, so climbs stop at 0
int tin[200010], tout[200010];  // the subtree of v is the positions [tin, tout)
int timer;
int diff[200010];

void dfs_euler(int v, int p) {
  up[v][0] = p;
  for (int i = 0; i <= 18; ++i) up[v][i + 1] = up[up[v][i]][i];
  tin[v] = timer++;
  for (int c : adj[v])
    if (c != p) dfs_euler(c, v);
  tout[v] = timer;
}

void range_add(int l, int r, int x) {
  diff[l] += x;
  diff[r] -= x;
}

int main() {
  assert(freopen("paths.in", "r", stdin));
  assert(freopen("paths.out", "w", stdout));
  int n;
  scanf("%d", &n);
  read_edges(n, adj);
  dfs_euler(0, 0);
  int m;
  scanf("%d", &m);
  for (int i = 0; i < m; ++i) {
    int a, b;
    scanf("%d%d", &a, &b);
    --a, --b;
    int anc = -1, desc = -1;
    if (tin[a] > tin[b]) {
      if (tout[a] <= tout[b]) anc = b, desc = a;
    } else {
      if (tout[b] <= tout[a]) anc = a, desc = b;
    }
    if (anc == -1) {
      // Unrelated ends: vertical for the roots below either end.
      range_add(tin[a], tout[a], 1);
      range_add(tin[b], tout[b], 1);
      continue;
    }
    // Vertical below the lower end, and everywhere outside the subtree of
    // the upper end's child w on the way down.
    range_add(tin[desc], tout[desc], 1);
    int w = desc;
    for (int j = 19; j >= 0; --j) {
      int x = up[w][j];
      if (tin[x] > tin[anc] || tout[x] < tout[anc]) w = x;
    }
    range_add(0, n, 1);
    range_add(tin[w], tout[w], -1);
  }
  int best = -1, sum = 0;
  for (int p = 0; p < n; ++p) {
    sum += diff[p];
    if (best < sum) best = sum;
  }
  printf("%d\n", best);
  return 0;
}
