// Entry and exit stamps from vertex 1 and lifting by depth: every path moves
// a base count and one or two per-vertex counters, so that for any root the
// vertical paths number the base plus the counters from vertex 1 down to it.
#include <cstdio>
#include <iostream>
#include <vector>

#include "template/io_setup.h"
#include "paths/tree_input.h"

IO_SETUP("paths")

std::vector<int> adj[200007];
int up[200007][19];  // the root is its own parent, so climbs stop at 0
int tin[200007], tout[200007];
int depth[200007];
int timer;  // hands out entry and exit stamps alike
int cnt[200007];
int base;   // paths vertical when the tree hangs at vertex 1
int best;   // largest counter sum; vertex 1's own sum is 0
int n, m;

void dfs_timestamps(int v, int p, int d) {
  tin[v] = timer++;
  depth[v] = d;
  up[v][0] = p;
  for (int i = 0; i <= 17; ++i) up[v][i + 1] = up[up[v][i]][i];
  for (int c : adj[v])
    if (c != p) dfs_timestamps(c, v, d + 1);
  tout[v] = timer++;
}

bool is_ancestor(int a, int b) { return tin[a] <= tin[b] && tout[b] <= tout[a]; }

// The highest ancestor of v that is still deeper than a.
int lift_below(int a, int v) {
  for (int i = 18; i >= 0; --i)
    if (depth[up[v][i]] > depth[a]) v = up[v][i];
  return v;
}

void dfs_prefix_max(int v, int p, int acc) {
  int cur = cnt[v] + acc;
  if (cur > best) best = cur;
  for (int c : adj[v])
    if (c != p) dfs_prefix_max(c, v, cur);
}

int main() {
  std::cin >> n;
  read_edges(n, adj);
  dfs_timestamps(0, 0, 0);
  std::cin >> m;
  for (int i = 0; i < m; ++i) {
    int a, b;
    scanf("%d%d", &a, &b);
    --a, --b;
    int anc = -1, desc = -1;
    if (is_ancestor(b, a)) {
      anc = b;
      desc = a;
    } else if (is_ancestor(a, b)) {
      anc = a;
      desc = b;
    }
    if (anc != -1) {
      // Vertical at vertex 1; stops being so inside the subtree of w and is
      // vertical again below the lower end.
      ++base;
      int w = lift_below(anc, desc);
      --cnt[w];
      ++cnt[desc];
    } else {
      ++cnt[a];
      ++cnt[b];
    }
  }
  dfs_prefix_max(0, 0, 0);
  std::cout << base + best << '\n';
  return 0;
}
