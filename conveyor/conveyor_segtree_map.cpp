// Node-list segment tree with two ordered maps in every node.

#include "conveyor/segtree_map.h"

inline void check_limits(int) {}
