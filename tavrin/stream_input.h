// Input of the programs that read with stream extraction.
#ifndef TAVRIN_STREAM_INPUT_H
#define TAVRIN_STREAM_INPUT_H

#include <cstdio>
#include <iostream>
#include <vector>

// Binds "tavrin.in" and "tavrin.out" to the standard streams (the results of
// the reopening are not looked at), extracts n and k, then the n sizes, index
// 0 first, into a vector of n zeros.
inline std::vector<int> read_input(int& n, int& k) {
  freopen("tavrin.in", "r", stdin);
  freopen("tavrin.out", "w", stdout);
  std::cin >> n >> k;
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) std::cin >> a[i];
  return a;
}

#endif
