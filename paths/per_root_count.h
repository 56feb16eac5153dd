// Data and walk of the per-root count: one depth-first walk from a root
// counts the paths that are vertical for that root. Used by the programs that
// try every root and by the one that tries them in random order.
#pragma once

#include <vector>

#include "paths/tree_input.h"

int n;
std::vector<int> tree_adj[200179];  // tree neighbours, in input order
std::vector<int> path_adj[200179];  // other end of every path that ends here
bool on_path[200179];               // vertices on the current root path
int vertical_count;

// Adds the paths whose deeper end lies in v's subtree and whose other end is
// on the root path. Only the deeper end of a vertical path finds the other
// end marked, so each such path counts once.
void dfs_count(int v, int parent) {
  on_path[v] = true;
  for (int u : path_adj[v])
    if (on_path[u]) ++vertical_count;
  for (int c : tree_adj[v])
    if (c != parent) dfs_count(c, v);
  on_path[v] = false;
}

void read_tree() { read_edges(n, tree_adj); }

// Every path is stored at both its ends.
void read_paths(int m) {
  if (m > 0) read_linked_pairs(m, path_adj);
}

// The largest count over the roots 0, 1, ..., n - 1, one walk each; -1 for
// an empty tree.
int best_over_all_roots() {
  int best = -1;
  for (int r = 0; r < n; ++r) {
    vertical_count = 0;
    dfs_count(r, -1);
    if (vertical_count > best) best = vertical_count;
  }
  return best;
}
