// conveyor_segtree_hash for the tests with at most 25000 values, positions and
// operations.

#include <cassert>

#include "conveyor/segtree_hash.h"

inline void check_limits(int q) {
  assert(n <= 25000 && m <= 25000 && q <= 25000);
}
