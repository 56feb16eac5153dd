// Data and walk of the per-root count: one depth-first walk from a root
// counts the paths that are vertical for that root. Used by the programs that
// try every root and by the one that tries them in random order.
#pragma once

#include <vector>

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
