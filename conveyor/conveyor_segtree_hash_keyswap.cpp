// conveyor_segtree_hash whose leaves exchange their inverse entries under the
// exchanged values themselves.

#define SEGTREE_HASH_KEYSWAP
#include "conveyor/segtree_hash.h"

inline void check_limits(int) {}
