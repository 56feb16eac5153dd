#include <gtest/gtest.h>

#include "conveyor/node_value_table.h"

namespace {

// Each table is about 96 MiB of zero pages, so they live as globals and each
// test that needs an empty table has its own.
NodeValueTable slots_table;
NodeValueTable wrap_table;
NodeValueTable probe_table;

TEST(NodeValueTable, KeysAndStartSlots) {
  struct Case {
    int v, d;
    long long key;
    int slot;
  } cases[] = {
      {1, 1, 1000002, 1000002},
      {9, 0, 9000001, 611393},
      {-1, 0, -999999, 7388609},
      {100000, 400027, 100000400028LL, 8192668},  // the product needs 64 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(node_key(c.v, c.d), c.key);
    EXPECT_EQ(NodeValueTable::start_slot(c.key), c.slot);
    EXPECT_EQ(slots_table.count(c.key), 0);
    slots_table[c.key] = c.v;
    EXPECT_EQ(slots_table.key[c.slot], c.key);
    EXPECT_EQ(slots_table.value[c.slot], c.v);
    EXPECT_EQ(slots_table.count(c.key), 1);
  }
}

TEST(NodeValueTable, ProbeWrapsFromLastSlotToFirst) {
  const long long last = 8388607, wrapped = last + 8388608, third = last + 2 * 8388608LL;
  ASSERT_EQ(NodeValueTable::start_slot(wrapped), 8388607);
  wrap_table[last] = 1;
  wrap_table[wrapped] = 2;
  wrap_table[third] = 3;
  EXPECT_EQ(wrap_table.key[8388607], last);
  EXPECT_EQ(wrap_table.key[0], wrapped);
  EXPECT_EQ(wrap_table.key[1], third);
  EXPECT_EQ(wrap_table.count(wrapped), 1);
  EXPECT_EQ(wrap_table.count(third), 1);
  EXPECT_EQ(wrap_table[wrapped], 2);
  EXPECT_EQ(wrap_table[third], 3);
  // An absent key of the same start walks across the wrap to the empty slot 2.
  EXPECT_EQ(wrap_table.count(last + 3 * 8388608LL), 0);
  EXPECT_EQ(wrap_table.key[2], 0);
  EXPECT_EQ(wrap_table.key[8388608], 0);  // the spare entries are never used
}

TEST(NodeValueTable, ZeroValueIsStoredAndAbsentKeyIsNot) {
  const long long zero_key = node_key(7, 3), absent_key = node_key(8, 3);
  probe_table[zero_key] = 0;
  EXPECT_EQ(probe_table.count(zero_key), 1);
  EXPECT_EQ(probe_table[zero_key], 0);

  EXPECT_EQ(probe_table.count(absent_key), 0);
  EXPECT_EQ(probe_table.key[NodeValueTable::start_slot(absent_key)], 0);
}

TEST(NodeValueTable, CollidingKeysKeepTheirOwnSlots) {
  const long long base = node_key(3, 5);
  const long long a = base + 3 * 8388608LL, b = base + 5 * 8388608LL;
  const int s = NodeValueTable::start_slot(base);
  probe_table[base] = 10;
  probe_table[a] = 11;
  probe_table[b] = 12;
  probe_table[a] = 21;  // a stored key is found again, not entered twice
  EXPECT_EQ(probe_table.key[s], base);
  EXPECT_EQ(probe_table.key[s + 1], a);
  EXPECT_EQ(probe_table.key[s + 2], b);
  EXPECT_EQ(probe_table.key[s + 3], 0);
  EXPECT_EQ(probe_table[base], 10);
  EXPECT_EQ(probe_table[a], 21);
  EXPECT_EQ(probe_table[b], 12);
  EXPECT_EQ(probe_table.count(base + 4 * 8388608LL), 0);
  EXPECT_EQ(probe_table.key[s + 3], 0);
}

}  // namespace
