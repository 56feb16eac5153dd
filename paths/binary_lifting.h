// The tree hung once at vertex 0, with a lifting table and per-vertex
// counters: for every root r, the paths vertical for r number the sum of the
// counters from vertex 0 down to r. Shared by the lifting programs.
#pragma once

#include <cstdio>
#include <iostream>
#include <vector>

#include "paths/tree_input.h"

int n;
std::vector<int> adj[200179];  // neighbours; children only once dfs_lift has run
int depth[200179];
int up[18][200179];            // up[i][v]: the 2^i-th ancestor of v, -1 past the root
int cnt[200179];
int best = -1;

void read_tree() { read_edges(n, adj); }

// Reads the m paths and hands the 0-based ends of each, in the order read, to
// count_path as soon as the path is read.
void read_paths(int m, void (*count_path)(int, int)) {
  if (m > 0) {
    for (int i = 0; i < m; ++i) {
      int a, b;
      scanf("%d%d", &a, &b);
      --a, --b;
      count_path(a, b);
    }
  }
}

// Fills depth and the lifting rows of v, drops the parent from v's list by
// moving the last entry into its place, and visits the children.
void dfs_lift(int v, int p, int d) {
  depth[v] = d;
  up[0][v] = p;
  int b = p;
  for (int i = 0; i <= 16; ++i) {
    if (b != -1) b = up[i][b];
    up[i + 1][v] = b;
  }
  std::vector<int>& list = adj[v];
  for (size_t k = 0; k < list.size();) {
    int c = list[k];
    if (c == p) {
      list[k] = list.back();
      list.pop_back();
    } else {
      dfs_lift(c, v, d + 1);
      ++k;
    }
  }
}

// The vertex k levels above v; k < 0 leaves v as it is. k must not exceed
// depth[v], as nothing here tests for -1.
int kth_ancestor(int v, int k) {
  for (int i = 17; i >= 0; --i) {
    if ((1 << i) <= k) {
      v = up[i][v];
      k -= 1 << i;
    }
  }
  return v;
}

// A path is vertical for the roots in the subtree of its deeper end x, and
// either for the roots outside the subtree of w (when the other end y is an
// ancestor of x and w is y's child towards x) or for those in y's subtree.
void add_path(int a, int b) {
  int x = a, y = b;
  if (depth[a] < depth[b]) {
    x = b;
    y = a;
  }
  ++cnt[x];
  int w = kth_ancestor(x, depth[x] - depth[y] - 1);
  if (up[0][w] == y) {
    ++cnt[0];
    --cnt[w];
  } else {
    ++cnt[y];
  }
}

void dfs_prefix_max(int v, int acc) {
  int cur = cnt[v] + acc;
  if (cur > best) best = cur;
  for (int c : adj[v]) dfs_prefix_max(c, cur);
}

// The whole run of the programs without group limits: hang the tree at
// vertex 1, apply count_path to every path as it is read, take the best sum.
int run_lifting(void (*count_path)(int, int)) {
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  // Also where no counter is lifted: the final walk follows the pruned lists.
  dfs_lift(0, -1, 0);
  int m;
  scanf("%d", &m);
  read_paths(m, count_path);
  dfs_prefix_max(0, 0);
  std::cout << best << "\n";
  return 0;
}
