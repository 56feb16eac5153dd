/*
 * Builds trees as parent links, then draws paths over their edges. random_tree hides the
 * construction order behind shuffled labels and edges, while spine_input keeps its numbering so
 * that vertex 1 stays at the top. All draws come from the caller's generator in a fixed order, so
 * adding or moving one changes everything drawn after it.
 */
#include "paths_gen.h"

#include <algorithm>
#include <numeric>

namespace {

int draw(std::mt19937_64& gen, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }

// Parent (0-based) of every vertex 1..n-1 of the unnumbered shape.
std::vector<int> shape_parents(std::mt19937_64& gen, int n, TreeShape shape) {
  // Each parent is smaller than its vertex, so the links cannot form a cycle and all lead to
  // vertex 0.
  std::vector<int> parent(n, -1);
  const int line = std::max(1, n / 3);  // spine of the caterpillar
  for (int v = 1; v < n; ++v) {
    switch (shape) {
      case TreeShape::random: parent[v] = draw(gen, 0, v - 1); break;
      case TreeShape::deep: parent[v] = draw(gen, std::max(0, v - 3), v - 1); break;
      case TreeShape::chain: parent[v] = v - 1; break;
      case TreeShape::star: parent[v] = 0; break;
      // For n = 10 the line is 0-1-2, and vertices 3 to 9 each hang from one of those three.
      case TreeShape::caterpillar: parent[v] = v < line ? v - 1 : draw(gen, 0, line - 1); break;
      case TreeShape::binary: parent[v] = (v - 1) / 2; break;
    }
  }
  return parent;
}

std::vector<std::vector<int>> neighbours(const std::vector<std::pair<int, int>>& edges, int n) {
  std::vector<std::vector<int>> adj(n + 1);
  for (const auto& e : edges) {
    adj[e.first].push_back(e.second);
    adj[e.second].push_back(e.first);
  }
  return adj;
}

}  // namespace

std::vector<std::pair<int, int>> random_tree(std::mt19937_64& gen, int n, TreeShape shape) {
  const std::vector<int> parent = shape_parents(gen, n, shape);
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 1);
  std::shuffle(label.begin(), label.end(), gen);
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v < n; ++v) {
    std::pair<int, int> e{label[v], label[parent[v]]};
    if (gen() & 1) std::swap(e.first, e.second);
    edges.push_back(e);
  }
  std::shuffle(edges.begin(), edges.end(), gen);
  return edges;
}

std::vector<std::pair<int, int>> random_paths(std::mt19937_64& gen, const std::vector<std::pair<int, int>>& edges,
                                              int n, int m) {
  std::vector<std::pair<int, int>> paths;
  // With one vertex both ends would be equal forever and the loop below would not finish.
  if (n < 2) return paths;
  const auto adj = neighbours(edges, n);
  while (static_cast<int>(paths.size()) < m) {
    int a = draw(gen, 1, n), b;
    if (gen() & 1) {
      b = draw(gen, 1, n);
    } else {
      // A walk of one to four steps that does not turn straight back.
      b = a;
      // No vertex is numbered 0, so the first step is free to go anywhere.
      int prev = 0;
      for (int steps = draw(gen, 1, 4); steps > 0; --steps) {
        const auto& next = adj[b];
        int c = next[draw(gen, 0, static_cast<int>(next.size()) - 1)];
        // A refused step is still spent, so the walk may come out shorter. At a leaf turning back
        // is the only move, which can lead back to a; such a pair is dropped and drawn again.
        if (c == prev && next.size() > 1) continue;
        prev = b;
        b = c;
      }
    }
    if (a != b) paths.push_back({a, b});
  }
  return paths;
}

PathsInput random_paths_input(std::mt19937_64& gen, int n, int m, TreeShape shape) {
  PathsInput in;
  in.n = n;
  in.edges = random_tree(gen, n, shape);
  in.paths = random_paths(gen, in.edges, n, m);
  return in;
}

PathsInput chain_input(std::mt19937_64& gen, int n, int m) { return spine_input(gen, n, n, m); }

PathsInput spine_input(std::mt19937_64& gen, int n, int spine, int m) {
  PathsInput in;
  in.n = n;
  for (int v = 2; v <= spine; ++v) in.edges.push_back({v - 1, v});
  for (int v = spine + 1; v <= n; ++v) {
    // The first branch vertex has no earlier one to hang from, and the second range would be
    // empty. With spine = 4, vertex 5 hangs from 1..4, and vertex 6 from 1..4 or from 5.
    int p = (v == spine + 1 || (gen() & 1)) ? draw(gen, 1, spine) : draw(gen, spine + 1, v - 1);
    in.edges.push_back({p, v});
  }
  in.paths = random_paths(gen, in.edges, n, m);
  return in;
}
