// Prefix bound only: the answer is the number of leading groups (largest
// first) that can each give one person to every other one within k pairs.
// Whether the pairs still missing can be formed from the people left is
// never asked; -1 comes from half the total alone.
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
  std::reverse(a.begin(), a.end());

  long long s = 0;
  for (int i = 0; i < n; i++) s += a[i];

  int limit = 0;
  if (!(n <= 0 || k < 0 || a[0] < 0)) {
    int m = 1;
    while (m < n && (long long)m * (m + 1) / 2 <= k && a[m] >= m) m++;
    limit = m;
  }

  int ans;
  if (s / 2 < k)
    ans = -1;
  else
    ans = limit;

  std::cout << ans << std::endl;
  return 0;
}
