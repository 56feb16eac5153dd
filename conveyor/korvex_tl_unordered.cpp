// The leaf-to-root segment tree with standard hash maps as node maps; the
// same answers as korvex_ok_myhashtable, but too slow for the time limit.
#include <cassert>
#include <cstdio>
#include <unordered_map>

typedef std::unordered_map<int, int> NodeMap;

inline int get_or_self(const NodeMap& map, int x) {
  NodeMap::const_iterator it = map.find(x);
  return it == map.end() ? x : it->second;
}
inline bool holds(const NodeMap& map, int x) { return map.find(x) != map.end(); }
inline void set_entry(NodeMap& map, int x, int y) { map[x] = y; }

#include "conveyor/leaf_to_root.h"

int main() {
  assert(freopen("conveyor.in", "r", stdin));
  assert(freopen("conveyor.out", "w", stdout));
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
  return 0;
}
