// Segment tree object over 2^17 positions with standard hash maps per node.
// An exchange descends to its leaf and, on the way back, recomputes the two
// changed entries of every node from the forward maps of both children.
#include <cstdio>
#include <iostream>
#include <unordered_map>
#include <utility>

#include "template/template.h"

int n, m, q;

inline int get_or_self(const std::unordered_map<int, int>& map, int x) {
  std::unordered_map<int, int>::const_iterator it = map.find(x);
  return it == map.end() ? x : it->second;
}

// 0-based heap: node 0 covers positions 0..131071, node c's children are
// 2c + 1 (lo..mid) and 2c + 2 (mid + 1..hi).
struct SegTree {
  std::unordered_map<int, int> forward[262143];
  std::unordered_map<int, int> inverse[262143];

  // x after passing the positions 0..p that lie in node c's range lo..hi.
  int apply_prefix(int x, int p, int c, int lo, int hi) {
    if (p < lo) return x;
    if (p >= hi) return get_or_self(forward[c], x);
    int mid = (lo + hi) / 2;
    x = apply_prefix(x, p, 2 * c + 1, lo, mid);
    if (p >= mid + 1) x = apply_prefix(x, p, 2 * c + 2, mid + 1, hi);
    return x;
  }

  // Exchanges u and v at position pos; returns the two inputs of node c whose
  // images changed.
  std::pair<int, int> apply_exchange(int pos, int u, int v, int c, int lo, int hi) {
    if (lo == hi) {
      int fu = get_or_self(forward[c], u);
      int fv = get_or_self(forward[c], v);
      forward[c][u] = fv;
      forward[c][v] = fu;
      inverse[c][fu] = v;
      inverse[c][fv] = u;
      return std::make_pair(u, v);
    }
    int mid = (lo + hi) / 2;
    std::pair<int, int> changed;
    if (pos <= mid) {
      changed = apply_exchange(pos, u, v, 2 * c + 1, lo, mid);
    } else {
      // The left child acts first: the changed inputs are its preimages.
      changed = apply_exchange(pos, u, v, 2 * c + 2, mid + 1, hi);
      changed.first = get_or_self(inverse[2 * c + 1], changed.first);
      changed.second = get_or_self(inverse[2 * c + 1], changed.second);
    }
    int a = changed.first, b = changed.second;
    int ya = get_or_self(forward[2 * c + 2], get_or_self(forward[2 * c + 1], a));
    forward[c][a] = ya;
    inverse[c][ya] = a;
    int yb = get_or_self(forward[2 * c + 2], get_or_self(forward[2 * c + 1], b));
    forward[c][b] = yb;
    inverse[c][yb] = b;
    return changed;
  }
} seg;

int main() {
  freopen("conveyor.in", "r", stdin);
  freopen("conveyor.out", "w", stdout);
  std::ios::sync_with_stdio(false);
  scanf("%d%d%d", &n, &m, &q);
  for (int i = 0; i < q; i++) {
    int t;
    scanf("%d", &t);
    if (t != 0) {
      int x, p;
      scanf("%d%d", &x, &p);
      int y = seg.apply_prefix(x - 1, p - 1, 0, 0, 131071);
      std::cout << y + 1 << "\n";
    } else {
      int u, v, k;
      scanf("%d%d%d", &u, &v, &k);
      seg.apply_exchange(k - 1, u - 1, v - 1, 0, 0, 131071);
    }
  }
  return 0;
}
