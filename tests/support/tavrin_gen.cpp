#include "tavrin_gen.h"

#include <algorithm>
#include <climits>

namespace {

int draw(std::mt19937_64& gen, long long lo, long long hi) {
  return static_cast<int>(std::uniform_int_distribution<long long>(lo, hi)(gen));
}

int clamp_k(long long k) { return static_cast<int>(std::clamp<long long>(k, 0, INT_MAX)); }

}  // namespace

TavrinInput random_tavrin(std::mt19937_64& gen, int max_n, int max_size, int max_k) {
  TavrinInput in;
  const int n = draw(gen, 1, max_n);
  const int range = draw(gen, 0, 7) ? draw(gen, 1, max_size) : 0;
  const int low = draw(gen, 0, 1) ? (range + 1) / 2 : 0;
  long long total = 0;
  for (int i = 0; i < n; ++i) {
    in.sizes.push_back(draw(gen, low, range));
    total += in.sizes.back();
  }
  // Mostly a k from 1 up to what half the people could cover, so that
  // cliques of every size come up and not only -1; k = 0 answers 1 always.
  const long long top = draw(gen, 0, 3) ? std::min<long long>(max_k, total / 2) : max_k;
  in.k = draw(gen, 0, 7) ? draw(gen, std::min<long long>(1, max_k), std::max<long long>(1, top)) : 0;
  return in;
}

TavrinInput random_tavrin_wide(std::mt19937_64& gen, int max_n) {
  static const long long ranges[] = {1, 3, 10, 100, 1000, 1000000, 1000000000, INT_MAX};
  TavrinInput in;
  const int n = draw(gen, 1, max_n);
  const long long range = ranges[draw(gen, 0, 7)];
  // Sizes from a band at the top of the range as often as from all of it, so
  // that many groups are large together.
  const long long low = draw(gen, 0, 1) ? range / 2 : 0;
  long long total = 0, largest = 0;
  for (int i = 0; i < n; ++i) {
    in.sizes.push_back(draw(gen, low, range));
    total += in.sizes.back();
    largest = std::max<long long>(largest, in.sizes.back());
  }
  const long long most_pairs = std::min(total - largest, total / 2);
  const long long m = draw(gen, 1, n);
  switch (draw(gen, 0, 3)) {
    case 0: in.k = draw(gen, 0, 10); break;
    case 1: in.k = clamp_k(most_pairs + draw(gen, -3, 3)); break;
    case 2: in.k = clamp_k(m * (m - 1) / 2 + draw(gen, -2, 2)); break;
    default: in.k = INT_MAX - draw(gen, 0, 2); break;
  }
  return in;
}
