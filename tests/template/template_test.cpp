#define WITH_RND
#include "template/template.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Template, GcdKeepsTheSignsOfTruncatingRemainders) {
  struct Case {
    long long a, b, want;
  };
  const long long least = std::numeric_limits<long long>::min();
  const Case cases[] = {
      {12, 18, 6}, {0, 0, 0}, {0, 7, 7}, {-4, 6, 2}, {4, -6, -2}, {-5, 0, -5},
      {least, -1, -1},   // the remainder by -1 is 0, not an overflow
      {-1, least, -1},   // reaches least % -1 after one step
      {least, 0, least}, // returned as it is, not negated
      {least, 6, -2},    // least % 6 = -2 takes the sign of least
  };
  for (const Case& c : cases) EXPECT_EQ(gcd(c.a, c.b), c.want) << c.a << ", " << c.b;
}

TEST(Template, SqrWidthsAndWrap) {
  EXPECT_EQ(sqr(65536), 4294967296LL);          // int argument, squared in 64 bits
  EXPECT_EQ(sqr(4294967296LL), 0);              // 64-bit argument wraps
  EXPECT_EQ(sqr(-3037000500LL), static_cast<long long>(9223372037000250000ULL));
  EXPECT_DOUBLE_EQ(sqr(1.5), 2.25);
  EXPECT_EQ(sqr(static_cast<long double>(3)), static_cast<long double>(9));
}

// rng and rnd share one state, so the order of these checks is the test.
TEST(Template, GeneratorAndRejectionDraws) {
  std::mt19937 fresh(960172);
  const unsigned first[] = {2272225358u, 3291629588u, 2162510231u, 625087742u};
  for (unsigned want : first) EXPECT_EQ(fresh(), want);

  // The first call discards three outputs of 2^31 and more and uses the fourth.
  EXPECT_EQ(rnd(0, 9), 2);
  std::mt19937 probe(960172);
  probe.discard(4);
  EXPECT_EQ(rng, probe) << "rnd(0, 9) must have consumed exactly four outputs";

  // A one-value range still consumes a draw.
  unsigned next;
  do {
    next = static_cast<unsigned>(probe());
  } while (next >= 2147483648u);
  EXPECT_EQ(rnd(5, 5), 5);
  EXPECT_EQ(rng, probe);

  // Later draws keep to the plain remainder of an accepted output.
  for (int i = 0; i < 1000; ++i) {
    do {
      next = static_cast<unsigned>(probe());
    } while (next >= 2147483648u);
    ASSERT_EQ(rnd(3, 17), 3 + static_cast<int>(next % 15));
  }
}

}  // namespace
