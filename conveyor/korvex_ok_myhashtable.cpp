// Accepted conveyor solution: leaf-to-root segment tree whose node maps are
// the hand-written open-addressing HashTable.
#include <cassert>
#include <cstdio>

#include "conveyor/hash_table.h"

typedef HashTable NodeMap;

// No key or value of the task is -1, so the table's "absent" is unambiguous.
inline int get_or_self(const NodeMap& map, int x) {
  int y = map.get(x);
  return y == -1 ? x : y;
}
inline bool holds(const NodeMap& map, int x) { return map.get(x) != -1; }
inline void set_entry(NodeMap& map, int x, int y) { map.put(x, y); }

#include "conveyor/leaf_to_root.h"

int main() {
  assert(freopen("conveyor.in", "r", stdin));
  assert(freopen("conveyor.out", "w", stdout));
  run_operations();
  return 0;
}
