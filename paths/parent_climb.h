// Depth and parent below one root, and the test of one path by climbing
// parents from its deeper end. Shared by the parent-climbing programs.
#pragma once

#include <cstdio>
#include <vector>

#include "paths/tree_input.h"

int n;
std::vector<int> adj[200179];
int depth[200179];
int parent[200179];      // -1 for the root
int first_end[200179];   // path ends in the order read
int second_end[200179];

void read_tree() { read_edges(n, adj); }

void read_paths(int m) {
  if (m > 0) {
    for (int j = 0; j < m; ++j) {
      scanf("%d%d", &first_end[j], &second_end[j]);
      --first_end[j];
      --second_end[j];
    }
  }
}

void dfs_depth_parent(int v, int p, int d) {
  depth[v] = d;
  parent[v] = p;
  for (int c : adj[v])
    if (c != p) dfs_depth_parent(c, v, d + 1);
}

// 1 when one end of the path p-q is an ancestor of the other below the root
// of the last walk. Two distinct ends at the same depth are never related.
int climb_count(int p, int q) {
  if (depth[p] == depth[q]) return p == q ? 1 : 0;
  int x = p, y = q;
  if (depth[x] < depth[y]) {
    x = q;
    y = p;
  }
  do {
    x = parent[x];
  } while (depth[x] > depth[y]);
  return x == y ? 1 : 0;
}

// The largest number of climbs that succeed for one root, over the roots 0,
// 1, ..., n - 1 with the m paths read; -1 for an empty tree.
int best_over_all_roots(int m) {
  int best = -1;
  for (int r = 0; r < n; ++r) {
    dfs_depth_parent(r, -1, 0);
    int count = 0;
    for (int j = 0; j < m; ++j) count += climb_count(first_end[j], second_end[j]);
    if (count > best) best = count;
  }
  return best;
}
