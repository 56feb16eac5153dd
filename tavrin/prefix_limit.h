// Frame of the programs that sort the sizes largest first and start from the
// prefix limit: the largest m whose m largest groups can each give one person
// to every other one within k pairs. The including program defines choose(),
// which turns the sorted sizes, their total and the limit into the number it
// prints; main does the rest.
#ifndef TAVRIN_PREFIX_LIMIT_H
#define TAVRIN_PREFIX_LIMIT_H

#include <algorithm>
#include <iostream>
#include <vector>

#include "tavrin/stream_input.h"

// d holds the n sizes largest first and may be changed; s is their total.
int choose(std::vector<int>& d, int n, int k, long long s, int limit);

// Candidate m once the largest group left, mx, is known: the m largest groups
// are linked with m(m-1)/2 pairs, each giving m-1 people, and the people left
// pair off as far as they can. Everything is 64-bit.
inline bool enough_pairs(long long m, int mx, long long s, int k) {
  long long q = m * (m - 1);
  long long t = q / 2, sl = s - q;
  long long pairs = mx < sl - mx ? t + sl / 2 : t + sl - mx;
  return pairs >= k;
}

int main() {
  int n = 0, k = 0;
  std::vector<int> d = read_input(n, k);
  std::sort(d.begin(), d.end());
  std::reverse(d.begin(), d.end());

  long long s = 0;
  for (int i = 0; i < n; i++) s += d[i];

  // Both conditions hold for every smaller m once they hold for m, so the
  // limit grows from 1 until one of them fails.
  int limit = 0;
  if (!(n <= 0 || k < 0 || d[0] < 0)) {
    int m = 1;
    while (m < n && (long long)(m + 1) * m / 2 <= k && d[m] >= m) m++;
    limit = m;
  }

  std::cout << choose(d, n, k, s, limit) << std::endl;
  return 0;
}

#endif
