#include "test_set.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

// The names double as folder names in read_tests, which visits them in this order. validate_input
// and input_counts compare against the same spellings, so a new task has to be added in all three
// places.
const std::vector<std::string> TASKS = {"conveyor", "tavrin", "paths", "sum"};

namespace {

// Draws are computed here rather than by the library's distributions, whose
// results may differ between library versions: a test must never change.
struct Gen {
  // The standard fixes the output sequence of this engine for a given seed. Each random test
  // creates its own Gen, so adding or removing one test leaves the draws of the others unchanged.
  std::mt19937_64 g;
  explicit Gen(std::uint64_t seed) : g(seed) {}
  // Takes one draw modulo the width of the range: for 3..7 the width is 5, and a draw of 12 gives
  // 3 + 2 = 5. It needs lo <= hi, because hi = lo - 1 would make the divisor zero.
  long long range(long long lo, long long hi) {  // uniform-enough in lo..hi
    return lo + static_cast<long long>(g() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // The top 53 bits, scaled by 2^-53, give a double from 0 up to but not including 1. So p = 0
  // never succeeds and p = 1 always does, which the exchanges-first test relies on.
  bool chance(double p) { return static_cast<double>(g() >> 11) * 0x1.0p-53 < p; }
  template <class T>
  void shuffle(std::vector<T>& v) {
    // Fisher-Yates from the back: slot i - 1 swaps with a random slot at or before it. A vector of
    // n elements uses n - 1 draws, and an empty one uses none.
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(range(0, static_cast<long long>(i) - 1))]);
  }
};

// Output builder whose methods return the object itself, so that a line can be written as one
// chain of calls.
struct Text {
  std::string s;
  Text& num(long long x) {
    // The longest long long has 20 characters, sign included, so to_chars cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    s.append(buf, r.ptr);
    return *this;
  }
  Text& sp() { s += ' '; return *this; }
  Text& nl() { s += '\n'; return *this; }
};

// ---------------------------------------------------------------- conveyor

struct Op {
  int t, a, b, c;  // exchange: 0 u v k; query: 1 x p
};

// The operation count in the header comes from ops itself, so the two cannot disagree.
std::string conveyor_text(int n, int m, const std::vector<Op>& ops) {
  Text t;
  t.num(n).sp().num(m).sp().num(static_cast<long long>(ops.size())).nl();
  for (const Op& op : ops) {
    t.num(op.t).sp().num(op.a).sp().num(op.b);
    // Only an exchange has a fourth number: Op{0, 1, 2, 1} becomes "0 1 2 1", while Op{1, 1, 2, 0}
    // becomes "1 1 2".
    if (op.t == 0) t.sp().num(op.c);
    t.nl();
  }
  return t.s;
}

// A row starting with 0 must have four entries and any other row three; the lengths are not
// checked. The unused field of a query is set to 0.
std::vector<Op> parse_ops(const std::vector<std::vector<int>>& rows) {
  std::vector<Op> ops;
  for (const auto& r : rows) ops.push_back(r[0] == 0 ? Op{0, r[1], r[2], r[3]} : Op{1, r[1], r[2], 0});
  return ops;
}

// Random operations: values in 1..vmax, positions from pos(), query lengths
// from len(); share of queries query_share.
template <class Pos, class Len>
std::vector<Op> random_ops(Gen& g, int vmax, int q, double query_share, Pos pos, Len len) {
  std::vector<Op> ops;
  ops.reserve(static_cast<std::size_t>(q));
  for (int i = 0; i < q; ++i) {
    // Elements in braces are evaluated from left to right, so the draws of one operation come in a
    // fixed order. As arguments of an ordinary function call they would have no such guarantee,
    // and the tests could differ between compilers.
    if (g.chance(query_share))
      ops.push_back({1, static_cast<int>(g.range(1, vmax)), len(), 0});
    else
      ops.push_back({0, static_cast<int>(g.range(1, vmax)), static_cast<int>(g.range(1, vmax)), pos()});
  }
  return ops;
}

std::string conveyor_random(std::uint64_t seed, int n, int m, int q, double query_share, int vmax = 0) {
  Gen g(seed);
  // A vmax of 0 stands for the whole range 1..n. A smaller one crowds the operations onto a few
  // values while the header still announces the full n.
  if (vmax == 0) vmax = n;
  auto ops = random_ops(
      g, vmax, q, query_share, [&] { return static_cast<int>(g.range(1, m)); },
      [&] { return static_cast<int>(g.range(0, m)); });
  return conveyor_text(n, m, ops);
}

void conveyor_tests(std::vector<TestCase>& out, bool small_only) {
  auto add = [&](const std::string& name, std::string input, bool small, bool largest = false) {
    // The input has already been built when add is called, so small_only keeps the larger tests
    // out of the list but does not save the time spent generating them.
    if (small_only && !small) return;
    out.push_back({"conveyor", name, std::move(input), small, largest});
  };

  add("01_example", conveyor_text(3, 2, parse_ops({{0, 1, 2, 1}, {0, 2, 3, 2}, {1, 1, 2}, {1, 3, 2}, {0, 1, 3, 1},
                                                   {1, 1, 1}, {1, 2, 2}, {1, 2, 0}})),
      true);
  // The left leaf's inverse map is read after it stopped being exact.
  add("02_inverse_leaf", conveyor_text(3, 2, parse_ops({{0, 1, 2, 1}, {0, 2, 3, 1}, {0, 1, 3, 2}, {1, 1, 2}})), true);
  // Erasing stale inverse entries loses one more entry than the hash variant.
  add("03_inverse_erase",
      conveyor_text(3, 3, parse_ops({{0, 3, 1, 1}, {0, 2, 1, 1}, {0, 1, 2, 2}, {0, 1, 3, 3}, {1, 2, 3}})), true);
  add("04_right_then_left", conveyor_text(3, 2, parse_ops({{0, 1, 2, 2}, {0, 1, 3, 1}, {1, 1, 2}, {1, 2, 2}, {1, 3, 2}})),
      true);
  add("05_one_position", conveyor_text(3, 1, parse_ops({{0, 1, 2, 1}, {0, 2, 3, 1}, {1, 1, 1}, {1, 2, 1}, {1, 3, 1}})),
      true);
  add("06_no_queries", conveyor_text(5, 5, parse_ops({{0, 1, 5, 3}, {0, 2, 4, 5}, {0, 5, 5, 1}})), true);
  // No operations at all: the whole text is the header line "1 1 0".
  add("07_empty", conveyor_text(1, 1, {}), true);
  add("08_undo_and_self",
      conveyor_text(6, 4, parse_ops({{0, 1, 4, 2}, {0, 2, 6, 3}, {1, 1, 4}, {0, 2, 6, 3}, {1, 2, 4}, {0, 3, 3, 1},
                                     {0, 1, 4, 2}, {1, 1, 4}, {1, 4, 4}, {1, 5, 0}, {0, 5, 6, 4}, {1, 5, 4}, {1, 6, 3}})),
      true);
  add("09_random_tiny", conveyor_random(101, 3, 3, 100, 0.3), true);
  add("10_random_100", conveyor_random(102, 100, 100, 100, 0.4), true);
  add("11_few_values_100", conveyor_random(103, 100, 100, 100, 0.4, 4), true);
  add("12_n2_small", conveyor_random(104, 2, 100, 100, 0.4), true);
  // This test and the next two each push one dimension just past a round number (101, 5001, 25001)
  // and keep the operation count low, so they still qualify as small.
  add("13_n101", conveyor_random(105, 101, 50, 50, 0.4), true);
  add("14_m5001", conveyor_random(106, 10, 5001, 20, 0.4), true);
  add("15_n25001", conveyor_random(107, 25001, 10, 20, 0.4), true);
  add("16_medium_random", conveyor_random(108, 300, 300, 3000, 0.3), true);
  {
    // Positions 65535 and 65536 lie in different halves of a 2^17-leaf tree.
    Gen g(109);
    // 70000 lies above 65536, so the next power of two is 131072. With only 60 operations the test
    // stays small in spite of its m.
    const int m = 70000;
    int centre[] = {65534, 65535, 65536, 65537};
    auto ops = random_ops(
        g, 10, 60, 0.4, [&] { return centre[g.range(0, 3)]; },
        [&] { return g.chance(0.8) ? centre[g.range(0, 3)] : static_cast<int>(g.range(0, m)); });
    add("17_halves_65536", conveyor_text(10, m, ops), true);
  }
  add("18_few_values_medium", conveyor_random(110, 50, 1000, 20000, 0.3, 6), false);

  // Group limits.
  add("20_group5000", conveyor_random(201, 5000, 5000, 5000, 0.4), false);
  add("21_group5000_wide_n", conveyor_random(202, 100000, 5000, 5000, 0.4), false);
  add("22_group25000", conveyor_random(203, 25000, 25000, 25000, 0.4), false);
  add("23_n2_largest", conveyor_random(204, 2, 100000, 100000, 0.5), false, true);
  add("24_moderate", conveyor_random(205, 1000, 1000, 20000, 0.4), false);

  // The largest tests.
  add("30_max_mixed", conveyor_random(301, 100000, 100000, 100000, 0.4), false, true);
  add("31_max_q200000", conveyor_random(302, 100000, 100000, 200000, 0.3), false, true);
  {
    Gen g(303);
    // The largest m that validate_conveyor accepts.
    const int m = 100005;
    auto ops = random_ops(
        g, 100000, 100000, 0.4,
        [&] {
          // About a third of the exchanges go to the first position, a third to the last and the
          // rest anywhere.
          long long r = g.range(0, 2);
          return r == 0 ? 1 : r == 1 ? m : static_cast<int>(g.range(1, m));
        },
        [&] { return g.chance(0.5) ? m : static_cast<int>(g.range(0, m)); });
    add("32_max_m100005", conveyor_text(100000, m, ops), false, true);
  }
  add("33_max_few_values", conveyor_random(304, 100000, 100000, 100000, 0.4, 8), false, true);
  {
    // Every exchange at a handful of positions: long leaf-to-root climbs
    // through a few crowded leaves.
    Gen g(305);
    const int m = 100000;
    auto ops = random_ops(
        g, 100000, 100000, 0.4, [&] { return static_cast<int>(g.range(1, 5)); },
        [&] { return static_cast<int>(g.range(0, m)); });
    add("34_max_few_positions", conveyor_text(100000, m, ops), false);
  }
  {
    // All exchanges first (the most map entries), then the queries.
    Gen g(306);
    const int n = 100000, m = 100000;
    // A query share of 0 makes every operation an exchange, so the length callback is there only
    // to fill the parameter and is never called. The 150000 exchanges stay under the 233016 that
    // validate_conveyor allows.
    auto ops = random_ops(
        g, n, 150000, 0.0, [&] { return static_cast<int>(g.range(1, m)); }, [&] { return 0; });
    // The share of 1 makes every operation a query, so here the position callback goes unused.
    // Lengths run from 50000 to 100000, so each query covers at least half of the positions.
    auto queries = random_ops(
        g, n, 50000, 1.0, [&] { return 1; }, [&] { return static_cast<int>(g.range(m / 2, m)); });
    ops.insert(ops.end(), queries.begin(), queries.end());
    add("35_max_exchanges_first", conveyor_text(n, m, ops), false, true);
  }
}

// ------------------------------------------------------------------ tavrin

std::string tavrin_text(long long k, const std::vector<long long>& sizes) {
  // Writes the number of groups and k on the first line, then all sizes on the second, with no
  // space after the last.
  Text t;
  t.num(static_cast<long long>(sizes.size())).sp().num(k).nl();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i) t.sp();
    t.num(sizes[i]);
  }
  t.nl();
  return t.s;
}

// The most disjoint pairs whose two members come from different groups. Members of the largest
// group need partners outside it, and each pair uses two members, so both limits apply: sizes 5,
// 1, 1 give min(2, 3) = 2, and 3, 3, 3 give min(6, 4) = 4. No groups give 0.
long long max_pairs(const std::vector<long long>& sizes) {
  long long s = 0, top = 0;
  for (long long x : sizes) s += x, top = std::max(top, x);
  return std::min(s - top, s / 2);
}

// Random sizes in lo..hi; k drawn in 0..about 1.2 times what the sizes allow,
// so that some tests answer -1.
std::string tavrin_random(std::uint64_t seed, int n, long long lo, long long hi) {
  Gen g(seed);
  std::vector<long long> sizes(static_cast<std::size_t>(n));
  for (auto& x : sizes) x = g.range(lo, hi);
  // The extra fifth plus one lets k go past the feasible count even when that count is tiny: 10
  // possible pairs give a top of 10 + 2 + 1 = 13. The cap keeps k within what validate_tavrin
  // accepts.
  long long top = std::min<long long>(2147483647, max_pairs(sizes) + max_pairs(sizes) / 5 + 1);
  return tavrin_text(g.range(0, top), sizes);
}

void tavrin_tests(std::vector<TestCase>& out, bool small_only) {
  auto add = [&](const std::string& name, std::string input, bool small, bool largest = false) {
    if (small_only && !small) return;
    out.push_back({"tavrin", name, std::move(input), small, largest});
  };
  struct Case {
    const char* name;
    long long k;
    std::vector<long long> sizes;
  };
  // 2^31 - 1, the upper bound of both k and a group size in validate_tavrin.
  const long long BIG = 2147483647;
  // Many cases sit on or just past the limit given by max_pairs. Three groups of two allow min(4,
  // 3) = 3 pairs, which is exactly the k of twos_3_k3; three groups of three allow only 4, so
  // threes_3_k7 asks for too many.
  const std::vector<Case> cases = {
      {"single_k0", 0, {5}},
      {"single_k1", 1, {5}},
      {"single_2_k1", 1, {2}},
      {"single_1_k0", 0, {1}},
      {"single_0_k0", 0, {0}},
      {"big_group_3_1", 2, {3, 1}},
      {"ones_k1", 1, {1, 1}},
      {"ones_k2", 2, {1, 1}},
      {"ones_k7", 7, {1, 1}},
      {"empty_groups_k1", 1, {0, 0, 5}},
      {"zeros_k0", 0, {0, 0, 0}},
      {"twos_3_k3", 3, {2, 2, 2}},
      {"twos_4_k4", 4, {2, 2, 2, 2}},
      {"four_two_two_k4", 4, {2, 4, 2}},
      {"five_threes_k7", 7, {3, 5, 3, 3}},
      {"threes_4_k6", 6, {3, 3, 3, 3}},
      {"threes_3_k0", 0, {3, 3, 3}},
      {"threes_3_k7", 7, {3, 3, 3}},
      {"five_three_two_k5", 5, {5, 3, 2}},
      {"five_one_one_k0", 0, {5, 1, 1}},
      {"twos_2_k2", 2, {2, 2}},
      {"two_one_k2", 2, {2, 1}},
      {"ones_3_k2", 2, {1, 1, 1}},
      {"three_two_one_k3", 3, {3, 2, 1}},
      {"pool_3322_k5", 5, {3, 3, 2, 2}},
      {"pool_4332_k6", 6, {4, 3, 3, 2}},
      {"wrap_three_billions", 1, {1000000000, 1000000000, 1000000000}},
      {"max_sizes_max_k", BIG, {BIG, BIG}},
      {"max_sizes_3_max_k", BIG, {BIG, BIG, BIG}},
      {"max_k_too_many", BIG, {BIG, 1, 1}},
  };
  int index = 1;
  for (const Case& c : cases) {
    char prefix[16];
    // The number in a test's name is its place in the table, so a case inserted in the middle
    // renames all those after it. The table fills 01 to 30, and the random tests start at 40.
    std::snprintf(prefix, sizeof prefix, "%02d_", index++);
    add(prefix + std::string(c.name), tavrin_text(c.k, c.sizes), true);
  }
  add("40_random_300_a", tavrin_random(401, 300, 0, 60), true);
  add("41_random_300_b", tavrin_random(402, 300, 0, 400), true);
  add("42_random_60_small", tavrin_random(403, 60, 0, 12), true);
  add("43_random_1000_a", tavrin_random(404, 1000, 0, 50), false);
  add("44_random_1000_b", tavrin_random(405, 1000, 0, 3000), false);
  add("45_random_2000", tavrin_random(406, 2000, 0, 100), false);
  {
    // The 32-bit total wraps to 9264 and (i-1)i wraps negative at the end.
    std::vector<long long> sizes(46342, 92680);
    // 46342 * 92680 = 4294976560, which is 9264 more than 2^32. Likewise 46341 * 46342 =
    // 2147534622 goes past 2^31 - 1.
    add("50_wrap_46342", tavrin_text(1, sizes), false, true);
  }
  {
    // Huge groups and k at its largest: the prefix limit reaches 65536.
    Gen g(501);
    // 100010 is the largest group count that validate_tavrin accepts; the other full-size tests
    // use it too.
    std::vector<long long> sizes(100010);
    for (auto& x : sizes) x = g.range(BIG - 1000000, BIG);
    add("51_max_huge_sizes", tavrin_text(BIG, sizes), false, true);
  }
  {
    Gen g(502);
    std::vector<long long> sizes(100010);
    for (auto& x : sizes) x = g.range(0, BIG);
    add("52_max_random_sizes", tavrin_text(BIG - g.range(0, 1000), sizes), false, true);
  }
  {
    // 65536 groups of 65535 and nothing else: every candidate up to the
    // prefix limit is tight, and the answer needs exactly all the pairs.
    std::vector<long long> sizes(100010, 0);
    // These groups hold 65536 * 65535 = 4294901760 members, and half of that is the k of
    // 2147450880 used below, still inside the allowed range. The remaining 34474 groups stay
    // empty, and the shuffle scatters them among the full ones.
    for (int i = 0; i < 65536; ++i) sizes[static_cast<std::size_t>(i)] = 65535;
    Gen g(503);
    g.shuffle(sizes);
    add("53_max_tight_prefix", tavrin_text(2147450880LL, sizes), false, true);
  }
  {
    Gen g(504);
    std::vector<long long> sizes(100010);
    for (auto& x : sizes) x = g.range(0, 10);
    // Here k never exceeds max_pairs, unlike in tavrin_random, so the sizes can always supply the
    // pairs.
    add("54_max_small_sizes", tavrin_text(g.range(0, max_pairs(sizes)), sizes), false, true);
  }
  {
    Gen g(505);
    std::vector<long long> sizes(100010);
    for (auto& x : sizes) x = g.range(0, 1000);
    add("55_max_medium_sizes", tavrin_text(1000000, sizes), false);
  }
  {
    // One giant group that every pair must use: k needs all the others, so
    // every candidate from the prefix limit (21001) down to 3 fails and the
    // answer is 2. Slow for a scan that re-sorts per candidate.
    std::vector<long long> sizes(100010, 21000);
    // The other 100009 groups hold 100009 * 21000 = 2100189000 members, which is less than half of
    // the total. That makes it the value of max_pairs as well as the k asked for, so no member
    // outside the giant group can be spared.
    sizes[50000] = BIG;
    add("57_max_giant_group", tavrin_text(100009LL * 21000, sizes), false, true);
  }
  {
    // Almost everybody sits in one group: -1 on a full-size input.
    std::vector<long long> sizes(100010, 0);
    sizes[0] = BIG;
    // Indices 1 to 999 get one member each, so at most 999 pairs exist against the 5000 requested
    // below.
    for (int i = 1; i < 1000; ++i) sizes[static_cast<std::size_t>(i)] = 1;
    add("56_max_no_pairs", tavrin_text(5000, sizes), false);
  }
}

// ------------------------------------------------------------------- paths

struct Tree {
  int n = 1;
  // The builders below give each vertex a parent with a smaller index. That rules out cycles and
  // makes every climb end at vertex 0.
  std::vector<int> parent;  // 0-based, -1 for vertex 0
};

Tree random_tree(Gen& g, int n, int window) {  // parent among the last `window` vertices
  Tree t;
  t.n = n;
  t.parent.assign(static_cast<std::size_t>(n), -1);
  // With a window of 3, vertex 10 gets its parent from 7..9, so a small window makes a deep,
  // narrow tree. A window larger than n, such as the default 1 << 30 of paths_random, allows any
  // earlier vertex.
  for (int v = 1; v < n; ++v) t.parent[static_cast<std::size_t>(v)] = static_cast<int>(g.range(std::max(0, v - window), v - 1));
  return t;
}

Tree chain_tree(int n) {
  Tree t;
  t.n = n;
  t.parent.assign(static_cast<std::size_t>(n), -1);
  for (int v = 1; v < n; ++v) t.parent[static_cast<std::size_t>(v)] = v - 1;
  return t;
}

Tree star_tree(int n) {
  Tree t;
  t.n = n;
  t.parent.assign(static_cast<std::size_t>(n), 0);
  t.parent[0] = -1;
  return t;
}

Tree caterpillar_tree(int n) {  // a spine of n/2 vertices, one leg at each
  Tree t;
  t.n = n;
  t.parent.assign(static_cast<std::size_t>(n), -1);
  // For n = 5 the spine is 0, 1, 2, and the legs 3 and 4 hang from 0 and 1. With an odd n the last
  // spine vertex gets no leg.
  int spine = (n + 1) / 2;
  for (int v = 1; v < spine; ++v) t.parent[static_cast<std::size_t>(v)] = v - 1;
  for (int v = spine; v < n; ++v) t.parent[static_cast<std::size_t>(v)] = v - spine;
  return t;
}

std::vector<std::pair<int, int>> random_paths(Gen& g, int n, int m) {
  std::vector<std::pair<int, int>> p;
  for (int i = 0; i < m; ++i) {
    // b is drawn from one value fewer and then moved past a, so the ends always differ without a
    // redraw: with n = 5 and a = 2, a draw of 2 becomes 3 and 3 becomes 4. This needs at least two
    // vertices.
    int a = static_cast<int>(g.range(0, n - 1)), b = static_cast<int>(g.range(0, n - 2));
    if (b >= a) ++b;
    p.push_back({a, b});
  }
  return p;
}

// Paths from a vertex to one of its ancestors (hung at vertex 0), up to
// `reach` levels above it.
std::vector<std::pair<int, int>> ancestor_paths(Gen& g, const Tree& t, int m, int reach) {
  std::vector<std::pair<int, int>> p;
  while (static_cast<int>(p.size()) < m) {
    // Vertex 0 is left out because it has no ancestor. Any other start can climb at least one
    // step, so the two ends always differ, as validate_paths demands.
    int v = static_cast<int>(g.range(1, t.n - 1));
    int steps = static_cast<int>(g.range(1, reach));
    int a = v;
    // The climb stops at vertex 0 even if steps are left over.
    for (int s = 0; s < steps && t.parent[static_cast<std::size_t>(a)] >= 0; ++s) a = t.parent[static_cast<std::size_t>(a)];
    if (g.chance(0.5)) p.push_back({v, a}); else p.push_back({a, v});
  }
  return p;
}

// The input file; vertex labels are permuted (vertex 0 keeps label 1 when
// keep_root), edges are shuffled and each is written in a random direction.
std::string paths_text(Gen& g, const Tree& t, const std::vector<std::pair<int, int>>& paths, bool relabel,
                       bool keep_root = false) {
  // label[v] is the number printed for the internal vertex v. Without relabel it is v + 1, no draw
  // is taken, and the edges stay in the order and direction of the tree.
  std::vector<int> label(static_cast<std::size_t>(t.n));
  std::iota(label.begin(), label.end(), 1);
  if (relabel) {
    g.shuffle(label);
    // Swapping with the slot that holds 1 keeps the labels a permutation: 3, 1, 2 becomes 1, 3, 2.
    // Ancestor tests need this so that their paths still run straight up when the tree is rooted
    // at vertex 1.
    if (keep_root) std::swap(label[0], *std::find(label.begin(), label.end(), 1));
  }
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v < t.n; ++v) {
    std::pair<int, int> e{label[static_cast<std::size_t>(t.parent[static_cast<std::size_t>(v)])], label[static_cast<std::size_t>(v)]};
    if (relabel && g.chance(0.5)) std::swap(e.first, e.second);
    edges.push_back(e);
  }
  if (relabel) g.shuffle(edges);
  Text x;
  x.num(t.n).nl();
  for (auto& e : edges) x.num(e.first).sp().num(e.second).nl();
  x.num(static_cast<long long>(paths.size())).nl();
  for (auto& p : paths) x.num(label[static_cast<std::size_t>(p.first)]).sp().num(label[static_cast<std::size_t>(p.second)]).nl();
  return x.s;
}

// Edges and paths are given with 1-based labels and written exactly as listed; n is not compared
// with the number of edges.
std::string paths_literal(int n, const std::vector<std::pair<int, int>>& edges, const std::vector<std::pair<int, int>>& paths) {
  Text x;
  x.num(n).nl();
  for (auto& e : edges) x.num(e.first).sp().num(e.second).nl();
  x.num(static_cast<long long>(paths.size())).nl();
  for (auto& p : paths) x.num(p.first).sp().num(p.second).nl();
  return x.s;
}

std::string paths_random(std::uint64_t seed, int n, int m, int window = 1 << 30) {
  Gen g(seed);
  // The tree, the paths and the labels draw from one generator in turn, so changing how many draws
  // an earlier step takes changes everything after it.
  Tree t = random_tree(g, n, window);
  auto p = random_paths(g, n, m);
  return paths_text(g, t, p, true);
}

void paths_tests(std::vector<TestCase>& out, bool small_only) {
  auto add = [&](const std::string& name, std::string input, bool small, bool largest = false) {
    if (small_only && !small) return;
    out.push_back({"paths", name, std::move(input), small, largest});
  };
  // With a single vertex there are no edge lines, and the text is just "1" and "0".
  add("01_single_vertex", paths_literal(1, {}, {}), true);
  add("02_chain3_two_paths", paths_literal(3, {{1, 2}, {2, 3}}, {{1, 3}, {2, 3}}), true);
  add("03_chain3_one_path", paths_literal(3, {{1, 2}, {2, 3}}, {{1, 3}}), true);
  add("04_star_siblings", paths_literal(4, {{1, 2}, {1, 3}, {1, 4}}, {{2, 3}, {3, 4}, {2, 4}}), true);
  add("05_one_edge", paths_literal(2, {{1, 2}}, {{1, 2}}), true);
  add("06_five_vertices", paths_literal(5, {{1, 2}, {1, 3}, {2, 4}, {2, 5}}, {{4, 5}, {3, 4}, {1, 5}}), true);
  add("07_repeated_pairs", paths_literal(4, {{1, 2}, {2, 3}, {3, 4}}, {{2, 4}, {4, 2}, {1, 3}}), true);
  add("08_no_paths", paths_literal(5, {{2, 1}, {3, 2}, {4, 2}, {5, 4}}, {}), true);
  {
    Gen g(601);
    Tree t = random_tree(g, 100, 1 << 30);
    // The paths are drawn while the arguments are evaluated, before paths_text takes its own draws
    // from the same generator.
    add("09_ancestor_paths_100", paths_text(g, t, ancestor_paths(g, t, 100, 5), true, true), true);
  }
  add("10_group1_random", paths_random(602, 200, 200), true);
  {
    Gen g(603);
    Tree t = chain_tree(200);
    add("11_group1_chain", paths_text(g, t, random_paths(g, 200, 200), false), true);
  }
  add("12_n201", paths_random(604, 201, 10), true);
  add("13_m201", paths_random(605, 150, 201), true);
  add("14_n5001", paths_random(606, 5001, 20), true);
  add("15_medium_random", paths_random(607, 1000, 1000), true);
  {
    Gen g(608);
    // A window of 3 puts vertex 999 at least 333 levels down, so climbs of up to 30 levels are
    // seldom cut short at the root.
    Tree t = random_tree(g, 1000, 3);
    add("16_medium_ancestors", paths_text(g, t, ancestor_paths(g, t, 1000, 30), true, true), true);
  }
  add("20_group2_random", paths_random(701, 5000, 5000), false);
  {
    Gen g(702);
    Tree t = chain_tree(5000);
    add("21_group2_chain", paths_text(g, t, random_paths(g, 5000, 5000), true), false);
  }
  add("22_m5001", paths_random(703, 3000, 5001), false);
  {
    Gen g(704);
    Tree t = random_tree(g, 5000, 1 << 30);
    add("23_group2_ancestors", paths_text(g, t, ancestor_paths(g, t, 5000, 8), true, true), false);
  }

  add("30_max_random", paths_random(801, 200000, 200000), false, true);
  {
    // Vertex 1 at one end: the recursion is 200000 levels deep.
    Gen g(802);
    Tree t = chain_tree(200000);
    add("31_max_chain", paths_text(g, t, random_paths(g, 200000, 200000), false), false, true);
  }
  {
    Gen g(803);
    // The same shape as the test before, but with shuffled labels, so vertex 1 can land anywhere
    // along the chain.
    Tree t = chain_tree(200000);
    add("32_max_chain_shuffled", paths_text(g, t, random_paths(g, 200000, 200000), true), false);
  }
  {
    Gen g(804);
    Tree t = star_tree(200000);
    add("33_max_star", paths_text(g, t, random_paths(g, 200000, 200000), true), false, true);
  }
  {
    Gen g(805);
    Tree t = caterpillar_tree(200000);
    add("34_max_caterpillar", paths_text(g, t, random_paths(g, 200000, 200000), true), false, true);
  }
  {
    Gen g(806);
    // Each step up skips at most 4 indices, so vertex 199999 lies at least 50000 levels deep.
    Tree t = random_tree(g, 200000, 4);
    add("35_max_deep_ancestors", paths_text(g, t, ancestor_paths(g, t, 200000, 50), true, true), false, true);
  }
}

// --------------------------------------------------------------------- sum

std::string sum_text(const std::vector<int>& a) {
  Text t;
  t.num(static_cast<long long>(a.size())).nl();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i) t.sp();
    t.num(a[i]);
  }
  t.nl();
  return t.s;
}

std::string sum_random(std::uint64_t seed, int n) {
  Gen g(seed);
  std::vector<int> a(static_cast<std::size_t>(n));
  // 0..1000 is the full value range of validate_sum.
  for (auto& x : a) x = static_cast<int>(g.range(0, 1000));
  return sum_text(a);
}

void sum_tests(std::vector<TestCase>& out, bool small_only) {
  auto add = [&](const std::string& name, std::string input, bool small, bool largest = false) {
    if (small_only && !small) return;
    out.push_back({"sum", name, std::move(input), small, largest});
  };
  add("01_single", sum_text({7}), true);
  add("02_single_zero", sum_text({0}), true);
  add("03_pair", sum_text({1, 5}), true);
  add("04_no_gain", sum_text({5, 1, 3}), true);
  add("05_extremes", sum_text({0, 1000, 0, 1000}), true);
  add("06_all_equal", sum_text({4, 4, 4, 4, 4, 4, 4}), true);
  add("07_five", sum_text({3, 9, 2, 8, 1}), true);
  add("08_tie", sum_text({6, 6, 9, 2}), true);
  add("09_random_300", sum_random(901, 300), true);
  add("10_random_301", sum_random(902, 301), true);
  add("20_random_2000", sum_random(903, 2000), false);
  add("30_max_random", sum_random(904, 100010), false, true);
  {
    std::vector<int> a(100010);
    // The values alternate 0, 1000 and, with an even count, end on 1000.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = i % 2 ? 1000 : 0;
    add("31_max_all_gain", sum_text(a), false, true);
  }
  {
    // One element fewer than the maximum makes the count odd, so the row both starts and ends with
    // 1000.
    std::vector<int> a(100009);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = i % 2 ? 0 : 1000;
    add("32_max_no_gain", sum_text(a), false);
  }
  add("33_max_equal", sum_text(std::vector<int>(100010, 1000)), false);
}

// ------------------------------------------------------------- validation

bool parse_numbers(const std::string& text, std::vector<long long>& out, std::string& error) {
  // Reads the text as one flat list, so the checkers see the order of the numbers but not how they
  // were split into lines.
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    if (p == end) break;
    long long x = 0;
    auto r = std::from_chars(p, end, x);
    // Catches text that is no number, a value too big for long long, and digits run together with
    // other characters. In "1 12a" the error names offset 2, where the bad token starts. The cast
    // is needed because isspace is undefined for negative char values.
    if (r.ec != std::errc() || (r.ptr < end && !std::isspace(static_cast<unsigned char>(*r.ptr)))) {
      error = "not a decimal integer at offset " + std::to_string(p - text.data());
      return false;
    }
    out.push_back(x);
    p = r.ptr;
  }
  return true;
}

// Returns an empty string when x is in range, bounds included. The checkers assign the result to e
// and test it in one expression, so in a chain of || the first failure stops the rest and leaves
// its message in e.
std::string check_range(const char* what, long long x, long long lo, long long hi) {
  if (x < lo || x > hi)
    return std::string(what) + " = " + std::to_string(x) + " outside " + std::to_string(lo) + ".." + std::to_string(hi);
  return "";
}

std::string validate_conveyor(const std::vector<long long>& v) {
  if (v.size() < 3) return "missing n m q";
  // n and m are checked before anything else because they serve as bounds for the operations that
  // follow.
  long long n = v[0], m = v[1], q = v[2];
  std::string e;
  if (!(e = check_range("n", n, 1, 2147483647)).empty()) return e;
  if (!(e = check_range("m", m, 1, 100005)).empty()) return e;
  if (!(e = check_range("q", q, 0, 2147483647)).empty()) return e;
  std::size_t i = 3;
  // Counted apart from q because the limit below concerns exchanges only: 36 * 233016 = 8388576
  // still fits into 2^23 = 8388608, while one more exchange would make 8388612.
  long long exchanges = 0;
  for (long long j = 0; j < q; ++j) {
    // q may be far larger than the list, so the loop gives up at the first operation that has no
    // numbers left.
    if (i >= v.size()) return "input ends in operation " + std::to_string(j + 1);
    long long t = v[i++];
    if (t == 0) {
      // i already points past the type, so the three fields are v[i] to v[i + 2]; their presence
      // has to be established before they are read.
      if (i + 3 > v.size()) return "exchange cut short";
      if (!(e = check_range("u", v[i], 1, n)).empty() || !(e = check_range("v", v[i + 1], 1, n)).empty() ||
          !(e = check_range("k", v[i + 2], 1, m)).empty())
        return e + " in operation " + std::to_string(j + 1);
      i += 3;
      ++exchanges;
    } else if (t == 1) {
      if (i + 2 > v.size()) return "query cut short";
      if (!(e = check_range("x", v[i], 1, n)).empty() || !(e = check_range("p", v[i + 1], 0, m)).empty())
        return e + " in operation " + std::to_string(j + 1);
      i += 2;
    } else {
      return "type " + std::to_string(t) + " in operation " + std::to_string(j + 1);
    }
  }
  // The global node tables take at most 36 new keys per exchange in 2^23 slots.
  if (exchanges > 233016) return "more than 233016 exchanges";
  if (i != v.size()) return "numbers after the last operation";
  return "";
}

std::string validate_tavrin(const std::vector<long long>& v) {
  if (v.size() < 2) return "missing n k";
  std::string e;
  if (!(e = check_range("n", v[0], 1, 100010)).empty()) return e;
  if (!(e = check_range("k", v[1], 0, 2147483647)).empty()) return e;
  // The two extra numbers are n and k. The exact comparison refuses both missing and surplus
  // sizes. Whether the groups can supply k pairs is not checked here, since -1 is a legitimate
  // answer.
  if (v.size() != static_cast<std::size_t>(v[0]) + 2) return "expected " + std::to_string(v[0]) + " sizes";
  for (std::size_t i = 2; i < v.size(); ++i)
    if (!(e = check_range("size", v[i], 0, 2147483647)).empty()) return e;
  return "";
}

std::string validate_paths(const std::vector<long long>& v) {
  if (v.empty()) return "missing n";
  std::string e;
  long long n = v[0];
  if (!(e = check_range("n", n, 1, 200000)).empty()) return e;
  std::size_t i = 1;
  // Room is needed for n, two ends for each of the n - 1 edges, and m: six numbers when n = 3.
  // This one test covers all reads up to and including m.
  if (v.size() < i + 2 * static_cast<std::size_t>(n - 1) + 1) return "input ends among the edges";
  std::vector<int> root(static_cast<std::size_t>(n));
  std::iota(root.begin(), root.end(), 0);
  // Finds the representative of a component and shortens the way as it goes by linking each
  // visited vertex to its grandparent. On the chain 3, 2, 1, 0 a search from 3 links 3 to 1 and
  // then stops at 0.
  auto find = [&](int x) {
    while (root[static_cast<std::size_t>(x)] != x) x = root[static_cast<std::size_t>(x)] = root[static_cast<std::size_t>(root[static_cast<std::size_t>(x)])];
    return x;
  };
  for (long long j = 0; j + 1 < n; ++j, i += 2) {
    if (!(e = check_range("edge end", v[i], 1, n)).empty() || !(e = check_range("edge end", v[i + 1], 1, n)).empty()) return e;
    int a = find(static_cast<int>(v[i] - 1)), b = find(static_cast<int>(v[i + 1] - 1));
    // An edge that joins a vertex to itself ends up here too. Since n - 1 edges without a cycle
    // always connect n vertices, no separate test for connectedness is needed.
    if (a == b) return "edge " + std::to_string(j + 1) + " closes a cycle";
    root[static_cast<std::size_t>(a)] = b;
  }
  long long m = v[i++];
  if (!(e = check_range("m", m, 0, 200000)).empty()) return e;
  // i now stands just after m, and an exact match also rejects numbers left over after the last
  // path.
  if (v.size() != i + 2 * static_cast<std::size_t>(m)) return "expected " + std::to_string(m) + " paths";
  for (long long j = 0; j < m; ++j, i += 2) {
    if (!(e = check_range("path end", v[i], 1, n)).empty() || !(e = check_range("path end", v[i + 1], 1, n)).empty()) return e;
    if (v[i] == v[i + 1]) return "path " + std::to_string(j + 1) + " has equal ends";
  }
  return "";
}

std::string validate_sum(const std::vector<long long>& v) {
  if (v.empty()) return "missing n";
  std::string e;
  if (!(e = check_range("n", v[0], 1, 100010)).empty()) return e;
  // The count comes first and is not one of the values, hence the one extra number.
  if (v.size() != static_cast<std::size_t>(v[0]) + 1) return "expected " + std::to_string(v[0]) + " values";
  for (std::size_t i = 1; i < v.size(); ++i)
    if (!(e = check_range("value", v[i], 0, 1000)).empty()) return e;
  return "";
}

}  // namespace

// The tests come out grouped by task and, within a task, in the order of the add calls.
std::vector<TestCase> generate_tests(bool small_only) {
  std::vector<TestCase> tests;
  conveyor_tests(tests, small_only);
  tavrin_tests(tests, small_only);
  paths_tests(tests, small_only);
  sum_tests(tests, small_only);
  return tests;
}

std::string validate_input(const std::string& task, const std::string& input) {
  std::vector<long long> v;
  std::string error;
  // A parse error is returned as it is; the range checks run only on a list that was read
  // completely.
  if (!parse_numbers(input, v, error)) return error;
  if (task == "conveyor") return validate_conveyor(v);
  if (task == "tavrin") return validate_tavrin(v);
  if (task == "paths") return validate_paths(v);
  if (task == "sum") return validate_sum(v);
  return "unknown task " + task;
}

// Reads only as far as the counts it needs and checks nothing, so it is meant for inputs already
// known to be valid. An unknown task gives an empty map.
std::map<std::string, long long> input_counts(const std::string& task, const std::string& input) {
  std::map<std::string, long long> c;
  std::istringstream in(input);
  if (task == "conveyor") {
    in >> c["n"] >> c["m"] >> c["q"];
  } else if (task == "tavrin") {
    in >> c["n"] >> c["k"];
  } else if (task == "paths") {
    long long n = 0, x = 0;
    in >> n;
    c["n"] = n;
    // m comes after the edges, so both ends of each edge are read into x and dropped: for n = 3,
    // four numbers are skipped.
    for (long long i = 0; i + 1 < n; ++i) in >> x >> x;
    in >> c["m"];
  } else if (task == "sum") {
    in >> c["n"];
  }
  return c;
}

namespace {

// Whether p is a test: <name>.in, a regular file or a link to one. A link
// that leads nowhere is none; any other failure to tell is set in ec.
bool is_test_file(const fs::path& p, std::error_code& ec) {
  if (p.extension() != ".in") return false;
  std::error_code e;
  const fs::file_status st = fs::status(p, e);
  if (st.type() == fs::file_type::not_found) return false;
  if (e) ec = e;
  return !e && fs::is_regular_file(st);
}

// The tests of one task folder, sorted; a folder that is not there holds
// none. Every step checks its error code: a folder named on the command line
// can be anything, and a throw would end the tool without a reason.
std::string test_files(const fs::path& folder, std::vector<fs::path>& files) {
  std::error_code ec;
  const fs::file_status st = fs::status(folder, ec);
  if (st.type() == fs::file_type::not_found) return "";
  if (!ec && !fs::is_directory(st)) return "";
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (is_test_file(it->path(), ec)) files.push_back(it->path());
  if (ec) return "cannot read " + folder.string() + ": " + ec.message();
  std::sort(files.begin(), files.end());
  return "";
}

}  // namespace

std::string write_tests(const std::string& dir, const std::vector<TestCase>& tests,
                        std::vector<std::string>* removed) {
  std::error_code ec;
  std::set<fs::path> written;
  for (const TestCase& t : tests) {
    fs::path folder = fs::path(dir) / t.task;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    const fs::path file = folder / (t.name + ".in");
    std::ofstream out(file, std::ios::binary);
    out << t.input;
    if (!out) return "cannot write " + file.string();
    written.insert(file);
  }
  // A test left from an earlier set would be read back with this one.
  for (const std::string& task : TASKS) {
    std::vector<fs::path> files;
    const std::string error = test_files(fs::path(dir) / task, files);
    if (!error.empty()) return error;
    for (const fs::path& f : files) {
      if (written.count(f)) continue;
      fs::remove(f, ec);
      if (ec) return "cannot remove " + f.string() + ": " + ec.message();
      if (removed) removed->push_back(f.string());
    }
  }
  return "";
}

std::vector<TestCase> read_tests(const std::string& dir, std::string& error) {
  std::vector<TestCase> tests;
  std::error_code ec;
  const fs::file_status top = fs::status(dir, ec);
  if (top.type() == fs::file_type::not_found)
    error = "no such folder";
  else if (ec)
    error = "cannot read it: " + ec.message();
  else if (!fs::is_directory(top))
    error = "not a folder";
  if (!error.empty()) return tests;
  for (const std::string& task : TASKS) {
    std::vector<fs::path> files;
    error = test_files(fs::path(dir) / task, files);
    if (!error.empty()) return {};
    for (const fs::path& f : files) {
      std::ifstream in(f, std::ios::binary);
      if (!in) {
        error = "cannot read " + f.string();
        return {};
      }
      std::ostringstream s;
      s << in.rdbuf();
      tests.push_back({task, f.stem().string(), s.str(), false, false});
    }
  }
  if (tests.empty()) error = "holds no tests (expected " + dir + "/<task>/<name>.in)";
  return tests;
}
