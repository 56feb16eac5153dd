// conveyor_segtree_map whose leaves exchange their inverse entries under the
// exchanged values themselves.

#define SEGTREE_MAP_KEYSWAP
#include "conveyor/segtree_map.h"

inline void check_limits(int) {}
