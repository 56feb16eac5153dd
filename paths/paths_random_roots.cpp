// The per-root count over the roots in a fixed pseudo-random order, until the
// time budget of 1500 ms (counted from the start of main) is used up.
#include <cstdio>
#include <iostream>
#include <utility>

#define WITH_RND
#include "template/template.h"
#include "platform/elapsed_clock.h"
#include "paths/per_root_count.h"

int main() {
  int start = elapsed_ms();
  freopen("paths.in", "r", stdin);
  freopen("paths.out", "w", stdout);
  scanf("%d", &n);
  read_tree();
  int m;
  scanf("%d", &m);
  read_paths(m);
  if (n <= 0) {
    std::cout << -1 << "\n";
    return 0;
  }
  int order[200179];
  for (int i = 0; i < n; ++i) order[i] = i;
  int best = -1;
  int i = 0;
  for (;;) {
    // One Fisher-Yates step per root: the root is drawn among those not tried.
    int j = rnd(i, n - 1);
    std::swap(order[i], order[j]);
    vertical_count = 0;
    dfs_count(order[i], -1);
    if (vertical_count > best) best = vertical_count;
    ++i;
    if (i >= n) break;
    // The clock is read once per 16 roots; the difference wraps with the
    // 32-bit tick count.
    if ((i & 15) == 15) {
      int now = elapsed_ms();
      if (static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(start)) > 1500) break;
    }
  }
  std::cout << best << "\n";
  return 0;
}
