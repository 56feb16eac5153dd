// Segment tree of 2^17 leaves whose nodes keep the composed permutation of
// their half-open run of positions as a forward and an inverse map. Node 1
// covers [0, 0x20000); the leaf of position k is node k + 0x20000. Position 0
// is never exchanged, so a query of 1..p may pass 0..p.
//
// The program defines, before including this header, its node map type
// NodeMap and three operations on it:
//   get_or_self(map, x)  the image stored for x, or x itself
//   holds(map, x)        whether x has an entry
//   set_entry(map, x, y) stores y as the image of x
#pragma once

#include <cstdio>

const int LEAVES = 0x20000;

struct PermNode {
  NodeMap forward;  // value -> image under the node's permutation
  NodeMap inverse;  // image -> value
};

PermNode tree[0x40000];

// x after passing, left to right, the positions of [l, r) inside [ql, qr).
int apply_range(int node, int l, int r, int ql, int qr, int x) {
  if (l >= ql && r <= qr) return get_or_self(tree[node].forward, x);
  if (r <= ql || l >= qr) return x;
  int mid = (l + r) >> 1;
  x = apply_range(2 * node, l, mid, ql, qr, x);
  return apply_range(2 * node + 1, mid, r, ql, qr, x);
}

// Exchanges the images of u and v at position k and walks up to the root.
// At every level u and v are the node's two changed inputs and fu, fv their
// old images; the new image of u is fv and that of v is fu.
void add_exchange(int k, int u, int v) {
  int w = k + LEAVES;
  PermNode& leaf = tree[w];
  if (!holds(leaf.forward, u)) {
    set_entry(leaf.forward, u, u);
    set_entry(leaf.inverse, u, u);
  }
  if (!holds(leaf.forward, v)) {
    set_entry(leaf.forward, v, v);
    set_entry(leaf.inverse, v, v);
  }
  int fu = get_or_self(leaf.forward, u);
  int fv = get_or_self(leaf.forward, v);
  set_entry(leaf.forward, u, fv);
  set_entry(leaf.inverse, fv, u);
  set_entry(leaf.forward, v, fu);
  set_entry(leaf.inverse, fu, v);
  while (w > 1) {
    int s = w ^ 1;
    if (w & 1) {
      // The left sibling acts first: the changed inputs are its preimages.
      u = get_or_self(tree[s].inverse, u);
      v = get_or_self(tree[s].inverse, v);
    } else {
      // The right sibling acts afterwards: the images pass through it.
      fv = get_or_self(tree[s].forward, fv);
      fu = get_or_self(tree[s].forward, fu);
    }
    w >>= 1;
    PermNode& node = tree[w];
    set_entry(node.forward, u, fv);
    set_entry(node.inverse, fv, u);
    set_entry(node.forward, v, fu);
    set_entry(node.inverse, fu, v);
  }
}

// Reads the counts n, m and q (n and m are not needed) and then carries out
// the q operations in input order: "0 u v k" exchanges u and v at position
// k; any other type is followed by x and p and prints where x is after the
// positions 1..p.
void run_operations() {
  int n, m, q;
  scanf("%d%d%d", &n, &m, &q);
  for (int i = 0; i < q; i++) {
    int t;
    scanf("%d", &t);
    if (t == 0) {
      int u, v, k;
      scanf("%d%d%d", &u, &v, &k);
      add_exchange(k, u, v);
    } else {
      int x, p;
      scanf("%d%d", &x, &p);
      int c = p + 1;
      printf("%d\n", apply_range(1, 0, LEAVES, 0, c, x));
    }
  }
}
