// The node-list frame with the maps of all nodes in two global hash maps, one
// for every forward entry and one for every inverse entry, keyed by value and
// node together.

#include <unordered_map>
#include <utility>

#include "template/io_setup.h"

IO_SETUP("conveyor")

std::unordered_map<long long, int> forward_map;
std::unordered_map<long long, int> inverse_map;

#define NODE_LIST_WITH_NODE_ID
#include "conveyor/node_list_frame.h"

inline long long pair_key(int node, int v) { return static_cast<long long>(v) * 1000000 + node_id[node] + 1; }

inline int map_get(std::unordered_map<long long, int>& map, int node, int v) {
  long long k = pair_key(node, v);
  if (map.count(k)) return map[k];
  return v;
}

inline int forward_get(int node, int v) { return map_get(forward_map, node, v); }
inline int inverse_get(int node, int v) { return map_get(inverse_map, node, v); }

inline NodeChange leaf_step(int node, int x, int y) {
  // Values first exchanged here enter as explicit identity entries.
  if (!forward_map.count(pair_key(node, x))) {
    forward_map[pair_key(node, x)] = x;
    inverse_map[pair_key(node, x)] = x;
  }
  if (!forward_map.count(pair_key(node, y))) {
    forward_map[pair_key(node, y)] = y;
    inverse_map[pair_key(node, y)] = y;
  }
  int fx = forward_get(node, x);
  int fy = forward_get(node, y);
  std::swap(forward_map[pair_key(node, x)], forward_map[pair_key(node, y)]);
  std::swap(inverse_map[pair_key(node, fx)], inverse_map[pair_key(node, fy)]);
  return {x, forward_get(node, x), y, forward_get(node, y)};
}

inline void store_change(int node, const NodeChange& c) {
  forward_map[pair_key(node, c.in1)] = c.out1;
  inverse_map[pair_key(node, c.out1)] = c.in1;
  forward_map[pair_key(node, c.in2)] = c.out2;
  inverse_map[pair_key(node, c.out2)] = c.in2;
}

inline void check_limits(int) {}
