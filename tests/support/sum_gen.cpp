/*
 * Draws values uniformly from 0..max_value; the second generator first picks a length and a range.
 */
#include "sum_gen.h"

std::vector<int> random_sum(std::mt19937_64& gen, int n, int max_value) {
  std::uniform_int_distribution<int> value(0, max_value);
  std::vector<int> a(n);
  for (int& x : a) x = value(gen);
  return a;
}

std::vector<int> random_sum_any(std::mt19937_64& gen, int max_n) {
  static const int ranges[] = {0, 1, 3, 10, 1000};
  int n = std::uniform_int_distribution<int>(1, max_n)(gen);
  // Range 0 gives all zeros, so everything ties.
  int range = ranges[std::uniform_int_distribution<int>(0, 4)(gen)];
  return random_sum(gen, n, range);
}
