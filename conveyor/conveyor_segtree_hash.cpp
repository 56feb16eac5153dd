// Node-list segment tree with the maps of all nodes in two fixed global tables.

#include "conveyor/segtree_hash.h"

inline void check_limits(int) {}
