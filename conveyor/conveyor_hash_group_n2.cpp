// conveyor_segtree_hash for the tests with two values.

#include <cassert>

#include "conveyor/segtree_hash.h"

inline void check_limits(int) {
  assert(n == 2);
}
