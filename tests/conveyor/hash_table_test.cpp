/*
 * Pins down an open-addressing hash table both by its answers and by its layout, reading the
 * fields SZ, cnt and v directly. The small cases fix start slots, probing and growth, so a changed
 * hash or growth rule breaks them even when lookups stay right. A long random run then compares
 * put and get with std::map, and the last test damages SZ to trip the check in get.
 */
#include "conveyor/hash_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<int, int> > Slots;

const std::pair<int, int> EMPTY(-1, 0);

TEST(HashTable, StartSlotsOfSmallTables) {
  const struct {
    int s;
    int slots[10];  // h(1) .. h(10)
  } rows[] = {
      {5, {3, 1, 1, 4, 1, 4, 4, 2, 4, 1}},
      {11, {6, 0, 5, 9, 0, 1, 9, 9, 0, 3}},
      {23, {4, 10, 10, 21, 20, 18, 9, 10, 7, 8}},
      {47, {26, 12, 9, 21, 29, 35, 39, 15, 14, 17}},
  };
  for (const auto& row : rows)
    for (int x = 1; x <= 10; x++) EXPECT_EQ(HashTable::h(x, row.s), row.slots[x - 1]) << "SZ " << row.s << " key " << x;
  EXPECT_EQ(HashTable::h(100000, 23), 16);
  EXPECT_EQ(HashTable::h(0, 5), 0);
  EXPECT_EQ(HashTable::h(-5, 5), 4);  // negative remainder corrected
}

TEST(HashTable, NewTableHasFiveEmptySlots) {
  HashTable t;
  EXPECT_EQ(t.SZ, 5);
  EXPECT_EQ(t.cnt, 0);
  EXPECT_EQ(t.v, Slots(5, EMPTY));
  EXPECT_EQ(t.get(3), -1);
}

TEST(HashTable, ProbeWrapsFromLastSlotToFirst) {
  HashTable t;
  t.put(4, 40);
  t.put(6, 60);  // also starts at slot 4
  EXPECT_EQ(t.v, (Slots{{6, 60}, EMPTY, EMPTY, EMPTY, {4, 40}}));
  EXPECT_EQ(t.get(4), 40);
  EXPECT_EQ(t.get(6), 60);
  EXPECT_EQ(t.get(1), -1);  // starts at slot 3, empty
  EXPECT_EQ(t.get(9), -1);  // starts at slot 4, probes past both keys
}

TEST(HashTable, OverwriteStillGrowsFirstThenKeepsCount) {
  HashTable t;
  t.put(2, 20);
  t.put(3, 30);
  t.put(5, 50);  // all start at slot 1
  EXPECT_EQ(t.v, (Slots{EMPTY, {2, 20}, {3, 30}, {5, 50}, EMPTY}));
  EXPECT_EQ(t.cnt, 3);
  t.put(2, 21);  // 3 * 1.5 + 1 >= 5: grows before it overwrites
  Slots want(11, EMPTY);
  // Keys 2 and 5 both start at slot 0 of 11; 2 is put back first, so 5 moves on to slot 1.
  want[0] = {2, 21};
  want[1] = {5, 50};
  want[5] = {3, 30};
  EXPECT_EQ(t.SZ, 11);
  EXPECT_EQ(t.v, want);
  EXPECT_EQ(t.cnt, 3);
  EXPECT_EQ(t.get(2), 21);
  EXPECT_EQ(t.get(3), 30);
  EXPECT_EQ(t.get(5), 50);
}

TEST(HashTable, GrowsWhenTheCallFindsItFull) {
  // 3 keys fit in 5 slots, 7 in 11, 15 in 23, 31 in 47.
  HashTable t;
  for (int x = 1; x <= 40; x++) {
    int before = t.SZ;
    t.put(x, 10 * x);
    int full = before == 5 ? 3 : before == 11 ? 7 : before == 23 ? 15 : 31;
    // The table holds x - 1 keys before the call. Key 8 finds 7 keys in 11 slots, 7 * 1.5 + 1 =
    // 11.5 >= 11, so the table grows to 23; with 6 keys the sum is only 10.
    EXPECT_EQ(t.SZ, x - 1 == full ? 2 * before + 1 : before) << "key " << x;
    EXPECT_EQ(t.cnt, x);
    EXPECT_EQ(sz(t.v), t.SZ);
  }
  EXPECT_EQ(t.SZ, 95);
  for (int x = 1; x <= 40; x++) EXPECT_EQ(t.get(x), 10 * x);
  EXPECT_EQ(t.get(41), -1);
}

// Many collisions, overwrites and growths against an ordinary map.
TEST(HashTable, AgreesWithAMapUnderMixedPuts) {
  std::mt19937 gen(7);
  HashTable t;
  std::map<int, int> want;
  for (int i = 0; i < 20000; i++) {
    int x = (int)(gen() % 3000);
    int y = (int)(gen() % 100000);
    t.put(x, y);
    want[x] = y;
    // At most two thirds of the slots are taken, so a free one is left to end the probe for a
    // missing key.
    ASSERT_LE(3 * t.cnt, 2 * t.SZ);
  }
  EXPECT_EQ(t.cnt, (int)want.size());
  // Keys from 3000 on were not put, so they must give -1.
  for (int x = 0; x < 3100; x++) {
    auto it = want.find(x);
    EXPECT_EQ(t.get(x), it == want.end() ? -1 : it->second) << "key " << x;
  }
}

// The consistency check names the source that includes the table.
TEST(HashTableDeathTest, LookupChecksSlotCountAndNamesTheProgram) {
  HashTable t;
  t.SZ = 6;
  EXPECT_DEATH(t.get(1), "hash_table_test.*sz\\(v\\) == SZ");
}

}  // namespace
