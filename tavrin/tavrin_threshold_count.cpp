// Looks at the sizes alone and never at k: one more than the number of
// leading groups, largest first, whose size exceeds their 0-based place.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
  freopen("tavrin.in", "r", stdin);
  freopen("tavrin.out", "w", stdout);

  int n = 0, k = 0;
  std::cin >> n >> k;
  std::vector<int> a(n);
  for (int i = 0; i < n; i++) std::cin >> a[i];
  std::sort(a.begin(), a.end());

  int c = 0;
  if (n > 0)
    while (c < n && a[n - 1 - c] > c) c++;

  std::cout << c + 1 << std::endl;
  return 0;
}
