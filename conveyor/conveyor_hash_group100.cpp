// conveyor_segtree_hash for the tests with at most 100 values, positions and
// operations.

#include <cassert>

#include "conveyor/segtree_hash.h"

inline void check_limits(int q) {
  assert(n <= 100 && m <= 100 && q <= 100);
}
