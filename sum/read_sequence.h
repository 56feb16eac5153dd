// Reading and the alternating sum shared by the sum programs that keep the
// sequence in a vector.
#pragma once

#include <iostream>
#include <vector>

// Reads n and then the n values by stream extraction, in input order, into a
// vector created with n zeroes right after n is read.
std::vector<int> read_sequence() {
  int n = 0;
  std::cin >> n;
  std::vector<int> v(n);
  for (int i = 0; i < n; i++) std::cin >> v[i];
  return v;
}

// v[0] - v[1] + v[2] - ...: the even indices are added, the odd subtracted.
int alternating_sum(const std::vector<int>& v) {
  int n = v.size();
  int s = 0;
  for (int j = 0; j < n; j++) s += (j % 2 == 0 ? 1 : -1) * v[j];
  return s;
}
