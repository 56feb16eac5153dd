/*
 * Counts for each root how many paths are vertical, once from distances between all pairs and once
 * from a single walk with range additions. Both return counts indexed by 0-based vertex, so they
 * can be compared entry by entry, and paths_expected picks one by the size of the tree. Input
 * vertices are 1-based and are shifted down wherever they are used as indices.
 */
#include "paths_reference.h"

#include <algorithm>
#include <sstream>

namespace {

std::vector<std::vector<int>> neighbours(const PathsInput& input) {
  std::vector<std::vector<int>> adj(input.n);
  for (const auto& e : input.edges) {
    adj[e.first - 1].push_back(e.second - 1);
    adj[e.second - 1].push_back(e.first - 1);
  }
  return adj;
}

// dist[s * n + v]: edges between s and v.
std::vector<int> all_distances(const PathsInput& input) {
  const int n = input.n;
  const auto adj = neighbours(input);
  // The cast keeps n * n out of int arithmetic; -1 marks a vertex not reached yet.
  std::vector<int> dist(static_cast<size_t>(n) * n, -1);
  std::vector<int> queue(n);
  for (int s = 0; s < n; ++s) {
    int* d = &dist[static_cast<size_t>(s) * n];
    int head = 0, tail = 0;
    queue[tail++] = s;
    d[s] = 0;
    while (head < tail) {
      int v = queue[head++];
      for (int c : adj[v])
        if (d[c] < 0) {
          d[c] = d[v] + 1;
          queue[tail++] = c;
        }
    }
  }
  return dist;
}

}  // namespace

std::string PathsInput::text() const {
  std::ostringstream out;
  out << n << '\n';
  for (const auto& e : edges) out << e.first << ' ' << e.second << '\n';
  out << paths.size() << '\n';
  for (const auto& p : paths) out << p.first << ' ' << p.second << '\n';
  return out.str();
}

std::vector<int> paths_root_counts(const PathsInput& input) {
  const int n = input.n;
  const std::vector<int> dist = all_distances(input);
  auto d = [&](int u, int v) { return dist[static_cast<size_t>(u) * n + v]; };
  std::vector<int> counts(n, 0);
  for (int r = 0; r < n; ++r)
    for (const auto& p : input.paths) {
      int a = p.first - 1, b = p.second - 1;
      if (d(r, a) + d(a, b) == d(r, b) || d(r, b) + d(a, b) == d(r, a)) ++counts[r];
    }
  return counts;
}

std::vector<int> endpoint_root_counts(const PathsInput& input) {
  const int n = input.n;
  const auto adj = neighbours(input);
  std::vector<int> ends(n, 0);
  for (const auto& p : input.paths) {
    ++ends[p.first - 1];
    ++ends[p.second - 1];
  }
  // Breadth first from vertex 1, each vertex adding its ends to its parent's sum.
  std::vector<int> counts(n, 0), order{0};
  std::vector<bool> seen(n, false);
  seen[0] = true;
  counts[0] = ends[0];
  for (size_t head = 0; head < order.size(); ++head) {
    int v = order[head];
    for (int c : adj[v])
      if (!seen[c]) {
        seen[c] = true;
        // The parent's sum is already final here, since it was set before the parent entered the
        // queue.
        counts[c] = counts[v] + ends[c];
        order.push_back(c);
      }
  }
  return counts;
}

std::vector<int> paths_root_counts_fast(const PathsInput& input) {
  const int n = input.n;
  const auto adj = neighbours(input);
  std::vector<int> parent(n, -1), tin(n), tout(n), vertex_at(n);
  std::vector<std::vector<int>> children(n);  // in visiting order, so by tin
  // Iterative walk: a stack of (vertex, next neighbour to look at).
  std::vector<std::pair<int, size_t>> stack;
  int timer = 0;
  stack.push_back({0, 0});
  vertex_at[timer] = 0;
  tin[0] = timer++;
  while (!stack.empty()) {
    auto& top = stack.back();
    int v = top.first;
    if (top.second < adj[v].size()) {
      // The index moves on before the push below, which may reallocate the stack and leave top
      // dangling.
      int c = adj[v][top.second++];
      if (c == parent[v]) continue;
      parent[c] = v;
      children[v].push_back(c);
      vertex_at[timer] = c;
      tin[c] = timer++;
      stack.push_back({c, 0});
    } else {
      tout[v] = timer;
      stack.pop_back();
    }
  }
  std::vector<int> diff(n + 1, 0);
  auto add = [&](int l, int r, int x) {
    // Adds x to positions l..r-1. A run may end at n, hence the extra slot in diff.
    diff[l] += x;
    diff[r] -= x;
  };
  auto contains = [&](int u, int v) { return tin[u] <= tin[v] && tout[v] <= tout[u]; };
  for (const auto& p : input.paths) {
    int a = p.first - 1, b = p.second - 1;
    int anc = -1, desc = -1;
    if (contains(a, b)) anc = a, desc = b;
    else if (contains(b, a)) anc = b, desc = a;
    // Neither end is above the other, so the root must lie in the subtree of a or of b.
    if (anc < 0) {
      add(tin[a], tout[a], 1);
      add(tin[b], tout[b], 1);
      continue;
    }
    if (anc == desc) {  // both ends one vertex: trivially vertical, as the definition has it
      add(0, n, 1);
      continue;
    }
    add(tin[desc], tout[desc], 1);
    // The child of anc whose run holds tin[desc]: the last child entered no later.
    const auto& kids = children[anc];
    auto it = std::upper_bound(kids.begin(), kids.end(), tin[desc],
                               [&](int t, int child) { return t < tin[child]; });
    // desc lies strictly below anc, so some child was entered no later and it is never begin().
    int w = *(it - 1);
    add(0, n, 1);
    add(tin[w], tout[w], -1);
  }
  std::vector<int> counts(n);
  int sum = 0;
  for (int pos = 0; pos < n; ++pos) {
    sum += diff[pos];
    counts[vertex_at[pos]] = sum;
  }
  return counts;
}

int best_count(const std::vector<int>& counts) { return *std::max_element(counts.begin(), counts.end()); }

std::string paths_expected(const PathsInput& input) {
  const std::vector<int> counts = input.n <= 3000 ? paths_root_counts(input) : paths_root_counts_fast(input);
  return std::to_string(best_count(counts)) + "\n";
}
