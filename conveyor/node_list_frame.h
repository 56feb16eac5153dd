// The program frame shared by the conveyor solutions whose segment tree is
// walked by node lists: a query gathers the canonical nodes of its prefix
// into node_list and maps the value through their forward maps; an exchange
// recurses from the root to the leaf of its position and, on the way back,
// stores the two changed entries of every node on the path.
//
// Include it after IO_SETUP("conveyor") and after the program's node-map
// containers, so that static initialisation binds the task files first, then
// builds the containers, then node_list. Define NODE_LIST_WITH_NODE_ID before
// including it for the programs that key their entries through node_id.
//
// The program then defines, in the same translation unit:
//   forward_get(node, v), inverse_get(node, v)  the stored image, else v itself
//   leaf_step(node, x, y)      the exchange at a leaf; returns its change
//   store_change(node, c)      writes an inner node's change c
//   check_limits(q)            runs once n, m and q are read (group limits)
#pragma once

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

int n, m;
std::vector<int> node_list;
#ifdef NODE_LIST_WITH_NODE_ID
int node_id[400028];
#endif

struct RangeQuery {
  int node, lo, hi;  // a node and its run, inclusive
  int ql, qr;        // the asked range, inclusive; empty when qr < ql
};

// The node's forward map now sends in1 to out1 and in2 to out2.
struct NodeChange {
  int in1, out1, in2, out2;
};

inline int forward_get(int node, int v);
inline int inverse_get(int node, int v);
inline NodeChange leaf_step(int node, int x, int y);
inline void store_change(int node, const NodeChange& c);
inline void check_limits(int q);

// The asked range must lie inside the node's run; callers start at the root.
inline void collect_nodes(RangeQuery r) {
  if (r.qr < r.ql) return;
  if (r.ql == r.lo && r.qr == r.hi) {
    node_list.push_back(r.node);
    return;
  }
  int mid = (r.lo + r.hi) / 2;
  collect_nodes({2 * r.node, r.lo, mid, r.ql, std::min(r.qr, mid)});
  collect_nodes({2 * r.node + 1, mid + 1, r.hi, std::max(r.ql, mid + 1), r.qr});
}

// The value after passing positions 0..pos (0-based).
inline int pass_through(int pos, int value) {
  node_list.clear();
  collect_nodes({1, 0, m - 1, 0, pos});
  for (int node : node_list) value = forward_get(node, value);
  return value;
}

inline NodeChange apply_exchange(int node, int lo, int hi, int pos, int x, int y) {
  if (lo == hi) return leaf_step(node, x, y);
  int mid = (lo + hi) / 2;
  NodeChange c;
  if (mid < pos) {
    // The left sibling acts first: the changed inputs are its preimages.
    c = apply_exchange(2 * node + 1, mid + 1, hi, pos, x, y);
    c.in1 = inverse_get(2 * node, c.in1);
    c.in2 = inverse_get(2 * node, c.in2);
  } else {
    // The right sibling acts afterwards: the new outputs pass through it.
    c = apply_exchange(2 * node, lo, mid, pos, x, y);
    c.out1 = forward_get(2 * node + 1, c.out1);
    c.out2 = forward_get(2 * node + 1, c.out2);
  }
  store_change(node, c);
  return c;
}

inline void add_exchange(int x, int y, int pos) { apply_exchange(1, 0, m - 1, pos, x, y); }

int main() {
  int q;
  std::cin >> n >> m >> q;
  check_limits(q);
#ifdef NODE_LIST_WITH_NODE_ID
  for (int k = 0; k <= 4 * m + 4; ++k) node_id[k] = k;
#endif
  for (int i = 0; i < q; ++i) {
    int t;
    scanf("%d", &t);
    if (t == 0) {
      int x, y, z;
      scanf("%d%d%d", &x, &y, &z);
      add_exchange(x, y, z - 1);
    } else {
      int a, b;
      scanf("%d%d", &a, &b);
      printf("%d\n", pass_through(b - 1, a));
    }
  }
  return 0;
}
