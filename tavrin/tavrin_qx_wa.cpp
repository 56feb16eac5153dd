// Prefix bound only: the answer is the number of leading groups (largest
// first) that can each give one person to every other one within k pairs.
// Whether the pairs still missing can be formed from the people left is
// never asked, and the -1 test looks at half the total alone. The total and
// the pair counts are 32-bit values that wrap around.
#include <algorithm>
#include <cassert>
#include <cstdio>

int sizes[100010];

int main() {
  assert(freopen("tavrin.in", "r", stdin));
  assert(freopen("tavrin.out", "w", stdout));

  int n = 0, k = 0;
  scanf("%d%d", &n, &k);
  for (int i = 0; i < n; i++) scanf("%d", &sizes[i]);

  if (n == 1 && k > 0) {
    puts("-1");
    return 0;
  }

  std::sort(sizes, sizes + n);
  std::reverse(sizes, sizes + n);

  if (n <= 0) {
    if (k > 0)
      puts("-1");
    else
      printf("%d\n", 1);
    return 0;
  }

  // Two's-complement wrap of the 32-bit total, made explicit.
  unsigned total = 0;
  for (int i = 0; i < n; i++) total += (unsigned)sizes[i];
  int s = (int)total;
  if (k > s / 2) {
    puts("-1");
    return 0;
  }

  int ans = 1;
  for (int i = 1; i <= n; i++) {
    int links = (int)((unsigned)(i - 1) * (unsigned)i) / 2;
    if (sizes[i - 1] >= i - 1 && k >= links) ans = i;
  }

  printf("%d\n", ans);
  return 0;
}
