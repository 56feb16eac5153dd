// conveyor_segtree_hash for the tests with at most 5000 positions and operations.

#include <cassert>

#include "conveyor/segtree_hash.h"

inline void check_limits(int q) {
  assert(m <= 5000 && q <= 5000);
}
