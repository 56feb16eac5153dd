// conveyor_segtree_hash and the programs built on it: the node-list frame
// with the forward and inverse maps of every node kept in two global
// NodeValueTables. Define SEGTREE_HASH_KEYSWAP before including it for the
// variant whose leaf exchanges its inverse entries under x and y instead of
// under their old images (exact only while a position's permutation is its
// own inverse).
// Each program's own source adds check_limits.
#pragma once

#include <utility>

#include "template/io_setup.h"

IO_SETUP("conveyor")

#include "conveyor/node_value_table.h"

NodeValueTable forward_table;
NodeValueTable inverse_table;

#define NODE_LIST_WITH_NODE_ID
#include "conveyor/node_list_frame.h"

inline long long entry_key(int node, int v) { return node_key(v, node_id[node]); }

inline int table_get(NodeValueTable& table, int node, int v) {
  long long k = entry_key(node, v);
  if (table.count(k)) return table[k];
  return v;
}

inline int forward_get(int node, int v) { return table_get(forward_table, node, v); }
inline int inverse_get(int node, int v) { return table_get(inverse_table, node, v); }

inline NodeChange leaf_step(int node, int x, int y) {
  // Values first exchanged here enter as explicit identity entries.
  if (!forward_table.count(entry_key(node, x))) {
    forward_table[entry_key(node, x)] = x;
    inverse_table[entry_key(node, x)] = x;
  }
  if (!forward_table.count(entry_key(node, y))) {
    forward_table[entry_key(node, y)] = y;
    inverse_table[entry_key(node, y)] = y;
  }
#ifdef SEGTREE_HASH_KEYSWAP
  std::swap(forward_table[entry_key(node, x)], forward_table[entry_key(node, y)]);
  std::swap(inverse_table[entry_key(node, x)], inverse_table[entry_key(node, y)]);
#else
  int fx = forward_get(node, x);
  int fy = forward_get(node, y);
  std::swap(forward_table[entry_key(node, x)], forward_table[entry_key(node, y)]);
  std::swap(inverse_table[entry_key(node, fx)], inverse_table[entry_key(node, fy)]);
#endif
  return {x, forward_get(node, x), y, forward_get(node, y)};
}

inline void store_change(int node, const NodeChange& c) {
  forward_table[entry_key(node, c.in1)] = c.out1;
  inverse_table[entry_key(node, c.out1)] = c.in1;
  forward_table[entry_key(node, c.in2)] = c.out2;
  inverse_table[entry_key(node, c.out2)] = c.in2;
}
