// General-purpose helpers that nine of the programs include as their common
// head: gcd and four sqr overloads, which none of them calls. Define WITH_RND
// before including it to get the fixed-seed generator and rnd as well; only
// the program that tries roots in random order does, so no other program
// holds or seeds a generator.
#pragma once

#include <cstdint>

// Euclid with the truncating remainder, which takes the sign of a; the result
// is not made non-negative (gcd(4, -6) = -2, gcd(-5, 0) = -5). The remainder by
// -1 is 0 for every a and is not computed: a % -1 overflows for the smallest a.
inline long long gcd(long long a, long long b) {
  while (b != 0) {
    long long t = b == -1 ? 0 : a % b;
    a = b;
    b = t;
  }
  return a;
}

// The 64-bit square wraps: it is the low 64 bits of the product.
inline long long sqr(long long x) {
  return static_cast<long long>(static_cast<unsigned long long>(x) * static_cast<unsigned long long>(x));
}
inline long long sqr(int x) { return static_cast<long long>(x) * x; }
inline double sqr(double x) { return x * x; }
inline long double sqr(long double x) { return x * x; }

#ifdef WITH_RND
#include <random>

// Standard MT19937 seeded with the standard procedure; same draws every run.
std::mt19937 rng(960172);

// Uniform over 0..2147483647 by rejection alone: outputs of 2^31 and more are
// thrown away and the first smaller one is used as it is.
struct RejectionDistribution {
  template <class Generator>
  int operator()(Generator& g) {
    for (;;) {
      std::uint32_t x = static_cast<std::uint32_t>(g());
      if (x < 2147483648u) return static_cast<int>(x);
    }
  }
};

inline int rnd(int l, int r) {
  static RejectionDistribution dist;
  int draw = dist(rng);
  int range = r - l + 1;
  return l + draw % range;
}
#endif
