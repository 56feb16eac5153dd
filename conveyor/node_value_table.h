// One fixed open-addressing table for a map of every tree node at once: the
// entry of value v at node d sits under one 64-bit key made of both. Keys are
// never removed, so a stored key always lies before the first empty slot of
// its probe walk. The storage is meant to be a global object: it starts as
// zero pages and costs nothing until a slot is touched.
#pragma once

struct NodeValueTable {
  static const int SLOTS = 1 << 23;
  static const int MASK = SLOTS - 1;

  long long key[SLOTS + 7];  // 0 marks an empty slot
  int value[SLOTS + 7];

  static int start_slot(long long k) { return static_cast<int>(static_cast<unsigned long long>(k) & MASK); }

  int count(long long k) const {
    for (int s = start_slot(k);; s = (s + 1) & MASK) {
      if (key[s] == 0) return 0;
      if (key[s] == k) return 1;
    }
  }

  // A key not stored yet is entered with the value 0.
  int& operator[](long long k) {
    int s = start_slot(k);
    while (key[s] != 0 && key[s] != k) s = (s + 1) & MASK;
    key[s] = k;
    return value[s];
  }
};

// Never 0 and never shared by two pairs for node numbers 0..999998.
inline long long node_key(int v, int d) { return static_cast<long long>(v) * 1000000 + d + 1; }
