// Pool greedy: for every candidate x, link the x largest groups (each gives
// x-1 people) and estimate greedily whether the pairs still missing can be
// formed: the groups are walked from the smallest upward and each pairs its
// people only with people left unmatched by the groups before it (the pool,
// capped at 100500). The estimate never counts a pair that cannot be formed,
// but often misses some. Every value is a 32-bit integer that wraps around.
//
// The including program defines, before including this file,
//   constexpr bool sort_work: whether the working list is sorted again
//   before the walk.
#ifndef TAVRIN_POOL_GREEDY_H
#define TAVRIN_POOL_GREEDY_H

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>

int n, k;
std::pair<int, int> groups[100500];  // (size, position), 1-based
int work[100500];                    // 1-based
long long total;

// Static initialisation: the stream library's start-up object and a cleared
// group table.
static bool init_groups() {
  static std::ios_base::Init streams;
  for (int i = 0; i < 100500; i++) groups[i] = std::make_pair(0, 0);
  return true;
}
[[maybe_unused]] static bool groups_ready = init_groups();

// Two's-complement 32-bit arithmetic, wrapping as the hardware does.
static int add32(int a, int b) { return (int)((unsigned)a + (unsigned)b); }
static int sub32(int a, int b) { return (int)((unsigned)a - (unsigned)b); }
static int mul32(int a, int b) { return (int)((unsigned)a * (unsigned)b); }

bool check_size(int x) {
  int idx = n - x + 1;  // groups[idx..n] are the x largest
  if (groups[idx].first < x - 1) return false;
  for (int j = 1; j < idx; j++) work[j] = groups[j].first;
  for (int j = idx; j <= n; j++) work[j] = groups[j].first - (x - 1);
  // Unsorted, the list is the smaller groups ascending, then the lowered
  // largest ones, also ascending.
  if (sort_work) std::sort(work + 1, work + n + 1);

  int r = sub32(k, mul32(x, x - 1) / 2);  // pairs still needed
  int s = 0, pool = 0;
  for (int j = 1; j <= n; j++) {
    int g = std::min(work[j], pool);
    s = add32(s, g);
    pool = sub32(pool, g);
    if (s >= r) return true;
    work[j] = sub32(work[j], g);
    pool = std::min(add32(pool, work[j]), 100500);
  }
  return s >= r;
}

int main() {
  freopen("tavrin.in", "r", stdin);
  freopen("tavrin.out", "w", stdout);

  scanf("%d%d", &n, &k);
  for (int i = 1; i <= n; i++) {
    scanf("%d", &work[i]);
    groups[i] = std::make_pair(work[i], i);
    total += work[i];
  }
  std::sort(groups + 1, groups + n + 1);

  int ans = -1;
  if (!(n <= 0 || k < 0)) {
    for (int j = 1;; j++) {
      if (check_size(j)) ans = j;
      if (n < j + 1) break;
      if (mul32(j, j + 1) / 2 > k) break;
    }
  }

  printf("%d\n", ans);
  return 0;
}

#endif
