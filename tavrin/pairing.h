// Pair-by-pair simulation: for every candidate i, link the i largest groups
// (each gives one person to each of the other i-1), then form the pairs still
// missing one at a time, always between the two groups with the most people
// left, kept in a tree of negated sizes so that its first element is the
// group with the most people. The last candidate that gets its k pairs is
// printed.
//
// The including program defines, before including this file, the tree:
//   Tree                         an ordered container of int;
//   fill_tree(tree, w)           enters the groups of the lowered sizes w;
//   take_first(tree)             removes the first element and returns it.
#ifndef TAVRIN_PAIRING_H
#define TAVRIN_PAIRING_H

#include <algorithm>
#include <iostream>
#include <vector>

#include "tavrin/stream_input.h"

int main() {
  int n = 0, k = 0;
  std::vector<int> a = read_input(n, k);
  std::sort(a.begin(), a.end());

  int ans = -1;
  if (n > 0) {
    for (int i = 1; i <= n; i++) {
      std::vector<int> w = a;
      std::reverse(w.begin(), w.end());
      bool enough = true;
      for (int j = 0; j < i; j++) {
        w[j] -= i - 1;
        if (w[j] < 0) enough = false;
      }
      long long r = (long long)k - (long long)(i - 1) * i / 2;
      if (!enough || r < 0) continue;

      Tree left;
      fill_tree(left, w);

      bool done = r == 0;
      while (!done) {
        if (left.empty()) break;
        int x = take_first(left);
        if (left.empty()) break;
        int y = take_first(left);
        x++;
        y++;
        r--;
        if (x < 0) left.insert(x);
        if (y < 0) left.insert(y);
        if (r == 0) done = true;
      }
      if (done) ans = i;
    }
  }

  std::cout << ans << std::endl;
  return 0;
}

#endif
