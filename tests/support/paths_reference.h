// The paths task straight from its definition, and a fast check for trees too
// large for the definition.
#pragma once

#include <string>
#include <utility>
#include <vector>

// A test of the paths task; vertices 1-based, as the input file holds them.
struct PathsInput {
  int n = 1;
  std::vector<std::pair<int, int>> edges;  // n - 1 tree edges
  std::vector<std::pair<int, int>> paths;  // path ends
  std::string text() const;                // n, the edges, m, the paths
};

// For every root (entry r - 1 for vertex r), how many paths are vertical: a
// path a-b is vertical for root r when a lies on the way from r to b or b on
// the way from r to a, by distances from a BFS at every vertex. Quadratic
// time and memory in n: keep n to a few thousand.
std::vector<int> paths_root_counts(const PathsInput& input);

// The same counts in O((n + m) log n) from one iterative walk from vertex 1:
// subtree runs of visiting order, the child on the way down found by binary
// search among a vertex's children, and a difference array over the order.
std::vector<int> paths_root_counts_fast(const PathsInput& input);

// What the program that adds 1 at both ends of every path and nothing else
// computes for every root: the number of path ends on the way from vertex 1
// down to the root (hung at vertex 1). Linear.
std::vector<int> endpoint_root_counts(const PathsInput& input);

// The largest count (the answer of the task).
int best_count(const std::vector<int>& counts);

// The answer as the output file holds it: the definition for small trees,
// the fast check beyond a few thousand vertices.
std::string paths_expected(const PathsInput& input);
