// Reading of vertex pairs, shared by the paths programs: every pair is two
// 1-based vertex numbers read with "%d%d" and stored 0-based.
#pragma once

#include <cstdio>
#include <vector>

// Reads count pairs u v and links each both ways: v is appended to the list
// of u, then u to the list of v.
void read_linked_pairs(int count, std::vector<int> lists[]) {
  for (int i = 0; i < count; ++i) {
    int u, v;
    scanf("%d%d", &u, &v);
    --u, --v;
    lists[u].push_back(v);
    lists[v].push_back(u);
  }
}

// The n - 1 edges of a tree of n vertices into its neighbour lists, in input
// order; a tree of one vertex has none to read.
void read_edges(int n, std::vector<int> adj[]) {
  if (n > 1) read_linked_pairs(n - 1, adj);
}
