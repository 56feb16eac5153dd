// A small int-to-int map with open addressing and linear probing, one per
// map of every tree node. It starts at five slots, grows to 2*SZ + 1 slots
// before it gets two thirds full, and never deletes. An absent key reads as -1.
#pragma once

#include <cassert>
#include <utility>
#include <vector>

#define sz(x) ((int)(x).size())

// The consistency check reports the program being compiled, not this header:
// __BASE_FILE__ names the main source file of the translation unit.
#define HASH_TABLE_ASSERT(expr) \
  ((expr) ? static_cast<void>(0) : __assert_fail(#expr, __BASE_FILE__, __LINE__, __PRETTY_FUNCTION__))

const long long HASH_MUL = 12301293;                // 0xBBB3ED
const long long HASH_XOR = 0x123a31bd4d83e75cLL;

struct HashTable {
  std::vector<std::pair<int, int> > v;  // (key, value); key -1 marks an empty slot
  int cnt;                              // keys stored
  int SZ;                               // slots

  HashTable() : cnt(0), SZ(5) { v.assign(SZ, std::make_pair(-1, 0)); }

  // Start slot of x in a table of s slots. A 32-bit key times HASH_MUL fits
  // in 64 bits, so the product cannot overflow.
  static int h(int x, int s) {
    long long t = (long long)x * HASH_MUL;
    t ^= HASH_XOR;
    long long r = t % (long long)s;
    if (r < 0) r += s;
    return (int)r;
  }

  int get(int x) const {
    HASH_TABLE_ASSERT(sz(v) == SZ);
    int i = h(x, SZ);
    for (;;) {
      if (v[i].first == -1) return -1;
      if (v[i].first == x) return v[i].second;
      if (++i == SZ) i = 0;
    }
  }

  void put(int x, int y) {
    // Tested on every call, overwrites included: 3*cnt + 2 >= 2*SZ.
    if (cnt * 1.5 + 1.0 >= SZ) grow();
    int i = h(x, SZ);
    for (;;) {
      if (v[i].first == -1) {
        v[i] = std::make_pair(x, y);
        cnt++;
        return;
      }
      if (v[i].first == x) {
        v[i].second = y;
        return;
      }
      if (++i == SZ) i = 0;
    }
  }

  void grow() {
    SZ = 2 * SZ + 1;
    std::vector<std::pair<int, int> > w(SZ, std::make_pair(-1, 0));
    for (int j = 0; j < sz(v); j++) {
      if (v[j].first == -1) continue;
      int i = h(v[j].first, SZ);
      while (w[i].first != -1)
        if (++i == SZ) i = 0;
      w[i] = v[j];
    }
    v.swap(w);
  }
};
