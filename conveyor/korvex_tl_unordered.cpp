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
  run_operations();
  return 0;
}
