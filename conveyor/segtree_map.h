// conveyor_segtree_map and its key-swap variant: the node-list frame with a
// forward and an inverse ordered map in every node. An inner node first
// erases the entries its change replaces and then writes the new ones.
// Define SEGTREE_MAP_KEYSWAP before including it for the variant whose leaf
// exchanges its inverse entries under x and y instead of under their old
// images (exact only while a position's permutation is its own inverse).
#pragma once

#include <map>
#include <utility>

#include "template/io_setup.h"

IO_SETUP("conveyor")

struct NodeMaps {
  std::map<int, int> forward;
  std::map<int, int> inverse;
};

NodeMaps node_maps[400028];

#include "conveyor/node_list_frame.h"

inline int map_get(std::map<int, int>& map, int v) {
  if (map.count(v)) return map[v];
  return v;
}

inline int forward_get(int node, int v) { return map_get(node_maps[node].forward, v); }
inline int inverse_get(int node, int v) { return map_get(node_maps[node].inverse, v); }

inline NodeChange leaf_step(int node, int x, int y) {
  std::map<int, int>& f = node_maps[node].forward;
  std::map<int, int>& inv = node_maps[node].inverse;
  // Values first exchanged here enter as explicit identity entries.
  if (!f.count(x)) {
    f[x] = x;
    inv[x] = x;
  }
  if (!f.count(y)) {
    f[y] = y;
    inv[y] = y;
  }
#ifdef SEGTREE_MAP_KEYSWAP
  std::swap(f[x], f[y]);
  std::swap(inv[x], inv[y]);
#else
  int fx = f[x];
  int fy = f[y];
  std::swap(f[x], f[y]);
  std::swap(inv[fx], inv[fy]);
#endif
  return {x, f[x], y, f[y]};
}

// Drops the entry of in and the inverse entry of its old image.
inline void erase_entry(std::map<int, int>& f, std::map<int, int>& inv, int in) {
  inv.erase(f[in]);
  f.erase(in);
}

inline void store_change(int node, const NodeChange& c) {
  std::map<int, int>& f = node_maps[node].forward;
  std::map<int, int>& inv = node_maps[node].inverse;
  erase_entry(f, inv, c.in1);
  erase_entry(f, inv, c.in2);
  f[c.in1] = c.out1;
  inv[c.out1] = c.in1;
  f[c.in2] = c.out2;
  inv[c.out2] = c.in2;
}
