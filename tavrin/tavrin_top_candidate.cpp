// Tests the prefix limit alone: the largest m whose m largest groups can be
// linked pairwise within k pairs is printed when the people left still make
// up the remaining pairs, otherwise -1. Smaller candidates are never tried.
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
    for (long long c = 1; m < n; c++) {
      if ((c + 1) * c / 2 > k) break;
      if (a[m] < m) break;
      m++;
    }
    limit = m;
  }

  // The clique's groups give limit-1 people each; the largest group left is
  // the largest size after that.
  if (limit >= 1)
    for (int j = 0; j < limit; j++) a[j] -= limit - 1;
  std::sort(a.begin(), a.end());
  int mx = a[n - 1];

  long long q = (long long)limit * (limit - 1);
  long long t = q / 2, sl = s - q;
  long long pairs = mx < sl - mx ? t + sl / 2 : t + sl - mx;
  int ans = pairs >= k ? limit : -1;

  std::cout << ans << std::endl;
  return 0;
}
