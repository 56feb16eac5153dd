// Recursive segment tree over positions 0..m-1 with standard hash maps per
// node. An exchange carries each node's two changed inputs and their new
// images back up through four references.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unordered_map>

// 1-based heap: node c's children are 2c (lo..mid) and 2c + 1 (mid + 1..hi).
std::unordered_map<int, int> forward[262144];
std::unordered_map<int, int> inverse[262144];
int n, m, q;

inline int get_or_self(std::unordered_map<int, int>& map, int x) {
  if (map.count(x)) return map[x];
  return x;
}

// x after passing the positions ql..qr, which lie in node c's range lo..hi.
int apply_range(int c, int lo, int hi, int ql, int qr, int x) {
  while (ql <= qr) {
    if (lo == ql && hi == qr) return get_or_self(forward[c], x);
    int mid = (lo + hi) >> 1;
    x = apply_range(2 * c, lo, mid, ql, std::min(qr, mid), x);
    lo = mid + 1;
    ql = std::max(ql, mid + 1);
    c = 2 * c + 1;
  }
  return x;
}

// On return (u, fu, v, fv) is node c's change: u now maps to fu, v to fv.
void apply_exchange(int c, int lo, int hi, int pos, int& u, int& fu, int& v, int& fv) {
  if (lo != hi) {
    int mid = (lo + hi) >> 1;
    if (mid < pos) {
      // The left sibling acts first: the changed inputs are its preimages.
      apply_exchange(2 * c + 1, mid + 1, hi, pos, u, fu, v, fv);
      u = get_or_self(inverse[2 * c], u);
      v = get_or_self(inverse[2 * c], v);
    } else {
      // The right sibling acts afterwards: the new images pass through it.
      apply_exchange(2 * c, lo, mid, pos, u, fu, v, fv);
      fu = get_or_self(forward[2 * c + 1], fu);
      fv = get_or_self(forward[2 * c + 1], fv);
    }
  } else {
    fu = get_or_self(forward[c], v);
    fv = get_or_self(forward[c], u);
  }
  forward[c][u] = fu;
  forward[c][v] = fv;
  inverse[c][fu] = u;
  inverse[c][fv] = v;
}

int main() {
  freopen("conveyor.in", "r", stdin);
  freopen("conveyor.out", "w", stdout);
  scanf("%d%d%d", &n, &m, &q);
  for (int i = 0; i < q; i++) {
    int t;
    scanf("%d", &t);
    if (t == 0) {
      int u, v, k;
      scanf("%d%d%d", &u, &v, &k);
      int a = u - 1, b = v - 1, fu = 0, fv = 0;
      apply_exchange(1, 0, m - 1, k - 1, a, fu, b, fv);
    } else if (t == 1) {
      int x, p;
      scanf("%d%d", &x, &p);
      printf("%d\n", apply_range(1, 0, m - 1, 0, p - 1, x - 1) + 1);
    }
    // Any other type takes no operands.
  }
  return 0;
}
